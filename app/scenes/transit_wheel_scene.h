#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_scene.h"
#include "utils/astro_language_helper.h"

#include <QList>
#include <optional>

// The transiting planets of one moment on a fixed zodiac ring (Aries from
// the right-hand side, signs running clockwise on the screen). No houses.
namespace vt {

// The wheel's words in the interface language; empty maps keep the English
// short forms ("1 Ari", "Su").
struct TransitWheelWords {
    QString live = QStringLiteral("Live");
    QString transit = QStringLiteral("Transit"); // empty: one line
    AbbrMap planets; // by the planet's English name
    AbbrMap signs;   // by the sign's English name
};

struct TransitWheelScene {
    static constexpr double kSide = 300;
    // The ring and the planets for a square of side `side`.
    static scene::Scene buildScene(const QList<Planet> &planets, double side = kSide,
                                   const scene::TextMeasure &measure = scene::defaultTextMeasure(),
                                   const TransitWheelWords &words = {});
    // Where a planet's dot goes; none for a planet that is not drawn.
    static std::optional<QPointF> planetPoint(const Planet &p, double side = kSide);
};

} // namespace vt
