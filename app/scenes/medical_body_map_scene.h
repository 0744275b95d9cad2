#pragma once
#include "services/medical_astrology_service.h"
#include "scenes/chart_scene.h"

#include <QList>
#include <QPolygonF>
#include <QSizeF>
#include <vector>

// The Kalapurusha figure of the body map: a standing human outline cut into
// the twelve zones of the houses, head (house 1) to feet (house 12). Each zone
// is one or two polygons (arms, legs) that are both drawn and tapped.
namespace vt {

struct BodyMapRegion {
    int house = 1;
    QPolygonF shape; // in figure units, the figure being kBodyMapUnits wide and tall
};

inline constexpr double kBodyMapWidth = 200;
inline constexpr double kBodyMapHeight = 440;

// The regions in house order (a house may own two polygons).
const std::vector<BodyMapRegion> &bodyMapRegions();

// The figure drawn into `size`: zones filled by their state (the selected
// zone teal, a stressed zone pale red with a red outline, others in skin
// tone), the house number in each region.
scene::Scene bodyMapScene(const QList<BodyZoneInfo> &zones, int selectedIndex, QSizeF size,
                          const scene::TextMeasure &measure = scene::defaultTextMeasure());

// The zone index 0..11 under `pos` in a figure drawn into `size`, or -1.
int bodyMapZoneAt(QPointF pos, QSizeF size);

} // namespace vt
