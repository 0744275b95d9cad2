#pragma once
#include "scenes/chart_scene.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <utility>

// The Divisional module's painted pieces as scenes: the sidebar's list of
// vargas and the right column's tiles. Texts come in the interface language.
namespace vt {

struct VargaListEntry {
    QString key, name, theme;
    bool selected = false;
};

// A rounded row per varga, its key in a badge, name and theme cut to one line
// each; the selected row tinted and marked. Each row's rectangle comes with
// the key "varga:<key>".
std::pair<scene::Scene, QList<std::pair<QRectF, QString>>> vargaListScene(const QList<VargaListEntry> &entries,
                                                                           double width);

struct VargaPlanetTable {
    QStringList heads;       // planet, D1 sign, varga sign, house
    QList<QStringList> rows; // four cells each
    QString emptyText;       // empty: no line under the rows
};
// Columns 3 : 4 : 4 : 2, every other row's cells on cream.
scene::Scene vargaPlanetTableScene(const VargaPlanetTable &table, double width);

// The yogas as amber pills two to a row, each row as tall as its taller pill.
scene::Scene vargaYogasScene(const QString &heading, const QStringList &yogas, double width);
// The heading over one paragraph per line.
scene::Scene vargaSynthesisScene(const QString &heading, const QStringList &lines, double width);
// The heading over each paragraph in a quoted box.
scene::Scene vargaCommentaryScene(const QString &heading, const QStringList &paragraphs, double width);

} // namespace vt
