#pragma once
#include "scenes/chart_scene.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

// The Planetary Deities table as a scene. Texts come in the interface language.
namespace vt {

struct DeityTableRow {
    QString body, d1Sign, divisionSign;
    bool hasDeity = false; // false: "-" and no nature
    QString deity, nature;
    QRgb natureColor = 0;
};

struct DeityTable {
    QStringList headers; // four with the division's sign column, else three
    QList<DeityTableRow> rows; // the ascendant row first
};

// The table painted at a width: the header band, then one row per body with
// the deity's name above its nature; planet rows banded.
scene::Scene deityTableScene(const DeityTable &table, double width);

} // namespace vt
