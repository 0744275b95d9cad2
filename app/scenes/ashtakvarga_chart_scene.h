#pragma once
#include "scenes/chart_scene.h"
#include "utils/ashtakvarga_calculator.h"

#include <QMap>
#include <QString>
#include <functional>
#include <optional>

// Ashtakavarga points per sign in the North, South or Bengali style,
// coloured by strength band, with the ascendant's place marked and one house
// highlighted.
namespace vt {

struct AshtakvargaChartConfig {
    int ascSign = 1;
    QMap<int, int> points; // sign 1..12 -> bindus; a missing sign counts 0
    QString style = QStringLiteral("North");
    std::optional<int> highlightedHouse;
    std::function<void(int house, int sign, int points)> onTap; // empty: taps do nothing
    double size = 380;
    QString label;
};

struct AshtakvargaChartScene {
    // Strength bands of a sign's points.
    struct Band {
        QRgb number;
        QRgb tint;
    };
    static Band bandOf(int points);
    // The highest count a sign can hold (all seven planets and the ascendant
    // giving eight bindus each); values outside 0..this are not drawn.
    static constexpr int kMaxPoints = 56;

    // Sign 1..12 -> bindus, from the calculator's Aries-first array.
    static QMap<int, int> pointsMap(const SignBindus &bindus);

    using Translate = std::function<QString(const QString &)>;
    static scene::Scene buildScene(const AshtakvargaChartConfig &c, double side, const Translate &translate,
                                   const scene::TextMeasure &measure = scene::defaultTextMeasure());

    struct Hit {
        int house = 0, sign = 0, points = 0;
    };
    // The place a press at `pos` (square coordinates) reports; none outside the sign cells.
    static std::optional<Hit> hitAt(const AshtakvargaChartConfig &c, QPointF pos, double side);
    static int detectNorthHouse(QPointF pos, QSizeF size);
    static int detectBengaliSign(QPointF pos, QSizeF size);
    // Routes a press to the action with the house, the sign and its points.
    static void press(const AshtakvargaChartConfig &c, QPointF pos, double side);
};

} // namespace vt
