#pragma once
#include "models/kundli_model.h"
#include "widgets/chart_scene.h"
#include "widgets/scene_widget.h"

#include <QList>

// The transiting planets of one moment on a fixed zodiac ring (Aries from
// the right-hand side, signs running clockwise on the screen). No houses and
// no presses; the caller hands over the planets of the moment it shows.
namespace vt {

class TransitWheel : public SceneWidget {
    Q_OBJECT
public:
    static constexpr double kSide = 300;
    // `unused` is the size the transit screen passes; the wheel is always 300 × 300.
    explicit TransitWheel(QList<Planet> planets, double unused = 150, QWidget *parent = nullptr);
    void setPlanets(QList<Planet> planets);
    const QList<Planet> &planets() const { return m_planets; }

    // The ring and the planets for a square of side `side`.
    static scene::Scene buildScene(const QList<Planet> &planets, double side = kSide,
                                   const scene::TextMeasure &measure = scene::defaultTextMeasure());
    // Where a planet's dot goes; none for a planet that is not drawn.
    static std::optional<QPointF> planetPoint(const Planet &p, double side = kSide);

private:
    QList<Planet> m_planets;
};

} // namespace vt
