#pragma once
#include "models/varshphal_result.h"
#include "scenes/chart_scene.h"

#include <QString>
#include <functional>
#include <optional>

// The annual (Varshphal) chart of one year: a North diamond or a South grid
// of the annual houses with the annual ascendant, the muntha and the lord of
// the year marked; the Bengali style shows only a caption. The muntha's
// mark is given in the interface language; the other texts are drawn as
// they stand.
namespace vt {

struct VarshphalChartConfig {
    VarshphalResultPtr result; // none: an empty chart
    QString style = QStringLiteral("North");
    std::optional<int> selectedHouse;
    std::function<void(int house)> onHouseTap;
    double preferredSize = 370; // not used for the side, which follows the width
    QString munthaMark = QStringLiteral("MUNTHA");
};

struct VarshphalChartScene {
    // The chart's side for an offered width: 260 to 370, 370 when unbounded.
    static double sideFor(double offeredWidth);
    // House anchors of the North boxes, as fractions of the side.
    static QPointF northHouseCentre(int house);
    // The region a selected North house fills, in pixels.
    static QPolygonF northHousePath(int house, double side);

    static scene::Scene buildScene(const VarshphalChartConfig &c, double side,
                                   const scene::TextMeasure &measure = scene::defaultTextMeasure());
    // The house a press reports; 0 where none does.
    static int houseAt(const VarshphalChartConfig &c, QPointF pos, double side);
};

} // namespace vt
