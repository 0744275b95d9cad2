/*
 * Draws a list of planets in a square of fixed size; the build callback reads the member list, so
 * it sees a later replacement.
 */
#include "widgets/transit_wheel.h"

namespace vt {

TransitWheel::TransitWheel(QList<Planet> planets, double, QWidget *parent)
    : SceneWidget({}, TransitWheelScene::kSide, parent), m_planets(std::move(planets))
{
    setFixedSize(int(TransitWheelScene::kSide), int(TransitWheelScene::kSide));
    setBuild([this](double side) { return TransitWheelScene::buildScene(m_planets, side); });
}

void TransitWheel::setPlanets(QList<Planet> planets)
{
    m_planets = std::move(planets);
    update();
}


} // namespace vt
