#include "scenes/sudarshan_chakra_scene.h"

#include "models/kundli_model.h"

#include "utils/app_theme.h"

#include <cmath>
#include <numbers>

namespace vt {

QString sudarshanToken(const QString &name) { return name.left(2); }

QString SudarshanView::token(const QString &name) const { return abbreviations.value(name, sudarshanToken(name)); }

QString SudarshanView::signAbbrev(int sign) const
{
    return abbreviations.value(signNameOfNumber(sign), sudarshanSignAbbrevs().value(sign - 1));
}

QStringList sudarshanTokenLines(const QStringList &t)
{
    if (t.isEmpty()) return {};
    if (t.size() <= 2) return {t.join(QLatin1Char(' '))};
    if (t.size() <= 4) return {t.mid(0, 2).join(QLatin1Char(' ')), t.mid(2).join(QLatin1Char(' '))};
    return {t.mid(0, 2).join(QLatin1Char(' ')), t.mid(2, 2).join(QLatin1Char(' ')), t.mid(4).join(QLatin1Char(' '))};
}

const QStringList &sudarshanSignAbbrevs()
{
    static const QStringList l = {"Ar", "Ta", "Ge", "Ca", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi"};
    return l;
}

scene::Scene sudarshanScene(const SudarshanView &v, double side, const scene::TextMeasure &measure)
{
    using namespace scene;
    Scene s;
    s.size = QSizeF(side, side);
    const QPointF c(side / 2, side / 2);
    const double R = side / 2 - 4, hub = 32;
    const QRgb stroke = AppTheme::sudarshanSpoke;
    s.add(Circle{c, R, AppTheme::sudarshanSunRing});
    s.add(Circle{c, 0.74 * R, AppTheme::sudarshanMoonRing});
    s.add(Circle{c, 0.46 * R, AppTheme::sudarshanLagnaRing});
    s.add(Circle{c, hub, AppTheme::white});
    for (double r : {R, 0.74 * R, 0.46 * R, hub}) s.add(Circle{c, r, 0, stroke, 1.2});
    s.add(Text{QStringLiteral("ॐ"), c, Anchor::Center, 18, 700, AppTheme::brownDeep});
    struct RingStyle { double token, abbr; QRgb color; double maxWidth; };
    const auto label = [&](int sign, double radius, double theta, RingStyle st, bool lagna) {
        QStringList tokens;
        if (lagna) tokens << v.abbreviations.value(QStringLiteral("Ascendant"), QStringLiteral("As"));
        for (const QString &n : v.occupants[sign - 1]) tokens << v.token(n);
        struct L { QString text; double px; int weight; QRgb color; double height; };
        QList<L> lines{{v.signAbbrev(sign), st.abbr, 700, st.color, st.abbr * 1.05}};
        for (const QString &t : sudarshanTokenLines(tokens)) lines << L{t, st.token, 600, AppTheme::black87, st.token * 1.1};
        double total = 0;
        for (const L &l : lines) total += std::max(l.height, measure(l.text, l.px, l.weight).height() * 0.85);
        const QPointF at = c + radius * QPointF(std::cos(theta), std::sin(theta));
        double y = at.y() - total / 2;
        for (const L &l : lines) {
            const double h = std::max(l.height, measure(l.text, l.px, l.weight).height() * 0.85);
            s.add(Text{l.text, QPointF(at.x(), y + h / 2), Anchor::Center, l.px, l.weight, l.color, st.maxWidth});
            y += h;
        }
    };
    for (int i = 0; i < 12; ++i) {
        const double theta = (i * 30.0 - 90.0) * std::numbers::pi / 180.0;
        const double edge = theta - 15.0 * std::numbers::pi / 180.0;
        const QPointF dir(std::cos(edge), std::sin(edge));
        s.add(Line{c + hub * dir, c + R * dir, stroke, 1.2, false, Line::Cap::Flat});
        label((v.asc + i - 1) % 12 + 1, (0.46 * R + hub) / 2, theta, {7.2, 8.2, AppTheme::brownDeep, 36}, i == 0);
        label((v.moon + i - 1) % 12 + 1, 0.60 * R, theta, {8.2, 9.2, AppTheme::sudarshanMoonInk, 55}, false);
        label((v.sun + i - 1) % 12 + 1, 0.87 * R, theta, {9.0, 10.0, AppTheme::sudarshanSunInk, 75}, false);
    }
    return s;
}

} // namespace vt
