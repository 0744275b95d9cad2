#pragma once
#include "models/kundli_model.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

// The pure rules of the varga charts explorer: which chart it opens, the
// division list's filters, house meanings and the nakshatra cell.
namespace vt::varga {

// "All", "Core", "Sapta", "Dasha" and their chip labels.
const QStringList &categories();
QString categoryLabel(const QString &category);
// The reference table's keys in its order, kept by category and search.
QStringList filteredKeys(const QString &category, const QString &query);

QString houseSignificance(const QString &key, int house);

// The pada of a planet (its own text, else from its longitude), in the
// language's digits; empty when there is none.
QString padaText(const Planet &p, const QString &languageCode);

// The birth data of the newest vault record (the stored list's first map),
// else the built-in default chart's. The zone label names the zone used, and
// the gender is the record's own (empty when it has none).
KundliInput explorerInput(const std::optional<QJsonValue> &vault);

} // namespace vt::varga
