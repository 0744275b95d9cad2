#pragma once
#include "scenes/transit_wheel_scene.h"
#include "widgets/scene_widget.h"

#include <QList>

// The view of the transit wheel, TransitWheelScene: no presses; the caller
// hands over the planets of the moment it shows.
namespace vt {

class TransitWheel : public SceneWidget {
    Q_OBJECT
public:
    // `unused` is the size the transit screen passes; the wheel is always 300 × 300.
    explicit TransitWheel(QList<Planet> planets, double unused = 150, QWidget *parent = nullptr);
    void setPlanets(QList<Planet> planets);
    const QList<Planet> &planets() const { return m_planets; }

private:
    QList<Planet> m_planets;
};

} // namespace vt
