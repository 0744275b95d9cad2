#pragma once
#include "scenes/chart_scene.h"

#include <QList>
#include <QRgb>
#include <QString>

// The planets' strength bars as a scene. Texts come in the interface language.
namespace vt {

struct StrengthLine {
    QString planet;
    QString score;       // two decimals, or "—" for a graha the chart lacks
    double fraction = 0; // of the bar, 0..1
    QRgb color = 0;
};

// Each planet's name, its bar on a track and its score, one row per planet.
scene::Scene strengthBarsScene(const QList<StrengthLine> &lines, double width);

} // namespace vt
