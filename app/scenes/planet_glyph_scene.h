#pragma once
#include "scenes/chart_scene.h"

#include <QSizeF>
#include <QString>

// The small shaded picture of a graha that heads the transit highlight card.
namespace vt {

// "saturn", "jupiter", "rahu", "ketu", "mars", "sun", "moon", "mercury" or
// "venus" by the name without regard to case; Jupiter's for any other name.
QString planetGlyphKind(const QString &planet);

// The glyph for a paint area of `size`: radii follow the width, only Saturn's
// ring heights follow the height.
scene::Scene planetGlyphScene(const QString &planet, QSizeF size);

} // namespace vt
