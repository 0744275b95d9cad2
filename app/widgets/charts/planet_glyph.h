#pragma once
#include "scenes/planet_glyph_scene.h"
#include "widgets/scene_widget.h"

#include <QString>

// The view of a graha's glyph (planetGlyphScene) that heads the transit highlight card.
namespace vt {

class PlanetGlyph : public SceneWidget {
    Q_OBJECT
public:
    explicit PlanetGlyph(const QString &planet, double side = 74, QWidget *parent = nullptr);
    // Repaints only when the glyph changes.
    void setPlanet(const QString &planet);
    const QString &planet() const { return m_planet; }

private:
    QString m_planet;
};

} // namespace vt
