#pragma once
#include "models/kundli_model.h"
#include "scenes/sudarshan_chakra_scene.h"

#include <QList>
#include <QString>
#include <QHash>
#include <QStringList>
#include <array>

// The Sudarshan chakra of one chart: the houses read from the ascendant, the
// Moon and the Sun, as three rings of a wheel and a synthesis table. Pure.
namespace vt {

SudarshanView sudarshanView(const KundliResult &chart);

const QStringList &sudarshanHouseNames();

} // namespace vt
