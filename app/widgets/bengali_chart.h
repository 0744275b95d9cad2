#pragma once
#include "widgets/chart_contract.h"
#include "widgets/chart_scene.h"

// The Bengali (East Indian) chart: a 3 x 3 grid with split corner cells,
// signs fixed and running anticlockwise from Aries at the top middle.
namespace vt {

class BengaliChart : public ChartView {
    Q_OBJECT
public:
    explicit BengaliChart(ChartInput input, QWidget *parent = nullptr, TranslationService *service = nullptr);
    scene::Scene sceneFor(double side) const override;

    using Labels = chart::ChartLabels;
    static scene::Scene buildScene(const ChartInput &input, double side, const Labels &labels,
                                   const scene::TextMeasure &measure);
    // The sign whose anchor is nearest to the press, a tie going to the lower
    // sign; sign 1 for an empty size.
    static int detectSign(QPointF pos, QSizeF size);
    // The place of sign 1..12 in a square of side `side`.
    static QPolygonF signRegion(int sign, double side);
    static QPointF signAnchor(int sign, double side);
    // The planet words of a house: every planet but an ascendant entry, with
    // its retrograde mark.
    static QStringList planetWords(const ChartInput &input, int house, const AbbrMap &planets);
};

} // namespace vt
