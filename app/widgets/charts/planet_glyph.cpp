/*
 * Paints one planet's glyph in a fixed square; the build callback reads m_planet, so storing
 * another name and repainting is enough.
 */
#include "widgets/charts/planet_glyph.h"

namespace vt {

PlanetGlyph::PlanetGlyph(const QString &planet, double side, QWidget *parent)
    : SceneWidget({}, side, parent), m_planet(planet)
{
    setBuild([this](double s) { return planetGlyphScene(m_planet, QSizeF(s, s)); });
    // A fractional side is cut to whole pixels: 74.5 gives 74.
    setFixedSize(int(side), int(side));
}

void PlanetGlyph::setPlanet(const QString &planet)
{
    if (planetGlyphKind(planet) == planetGlyphKind(m_planet) && planet == m_planet)
        return;
    m_planet = planet;
    update();
}

} // namespace vt
