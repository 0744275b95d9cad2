/*
 * Draws three concentric rings of twelve signs, counted from the ascendant, the Moon and the Sun,
 * and a table that sets the same three countings side by side for each house. Both scenes look up
 * the planets in `occupants`, indexed by sign number less one, and shorten names through `token`,
 * so a planet reads the same in the wheel and in the table. The table is built from the top down,
 * each row measured before it is painted, because its background and its badge need the final
 * height.
 */
#include "scenes/sudarshan_chakra_scene.h"

#include "models/kundli_model.h"
#include "scenes/panel_scene.h"

#include "utils/app_theme.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt {

QString sudarshanToken(const QString &name) { return name.left(2); }

// Names without an entry in the map fall back to their first two letters.
QString SudarshanView::token(const QString &name) const { return abbreviations.value(name, sudarshanToken(name)); }

QString SudarshanView::signAbbrev(int sign) const
{
    // The map is keyed by the sign's full name. The built-in short forms stand in when it has no
    // entry, and they are ordered by sign number.
    return abbreviations.value(signNameOfNumber(sign), sudarshanSignAbbrevs().value(sign - 1));
}

// Gives at most three lines, with two tokens on each of the first two and the rest on the third:
// five tokens split 2, 2, 1 and seven split 2, 2, 3.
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
    // The rings scale with the side while the hub stays at 32.
    const double R = side / 2 - 4, hub = 32;
    const QRgb stroke = AppTheme::sudarshanSpoke;
    // Painted from the largest to the smallest, since each disc covers the middle of the one
    // before and leaves only a ring of it visible.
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
        // The same height rule is used here and when the lines are placed; if the two differed,
        // the block would no longer be centred on its point.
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
        // Slice 0 points straight up and, as y grows downwards, the slices run clockwise: i = 3
        // gives 0 degrees, to the right. The dividing line lies 15 degrees before the slice's
        // middle.
        const double theta = (i * 30.0 - 90.0) * std::numbers::pi / 180.0;
        const double edge = theta - 15.0 * std::numbers::pi / 180.0;
        const QPointF dir(std::cos(edge), std::sin(edge));
        s.add(Line{c + hub * dir, c + R * dir, stroke, 1.2, false, Line::Cap::Flat});
        // The sign wraps after 12: an ascendant of 10 with i = 3 gives 12 % 12 + 1 = 1. The three
        // start signs must be in 1..12, or the lookup in `occupants` leaves its range. Each label
        // sits midway across its ring, as 0.60 is between 0.46 and 0.74, and 0.87 between 0.74 and
        // 1.
        label((v.asc + i - 1) % 12 + 1, (0.46 * R + hub) / 2, theta, {7.2, 8.2, AppTheme::brownDeep, 36}, i == 0);
        label((v.moon + i - 1) % 12 + 1, 0.60 * R, theta, {8.2, 9.2, AppTheme::sudarshanMoonInk, 55}, false);
        label((v.sun + i - 1) % 12 + 1, 0.87 * R, theta, {9.0, 10.0, AppTheme::sudarshanSunInk, 75}, false);
    }
    return s;
}

scene::Scene sudarshanSynthesisScene(const SudarshanView &v, const SudarshanSynthesisTexts &texts, double width)
{
    constexpr double kPad = 8, kChipPx = 10;
    constexpr QRgb kHeadFill = AppTheme::sudarshanHeadFill, kHeadInk = AppTheme::sudarshanHeadInk, kChipInk = AppTheme::amberDeep, kChipFill = AppTheme::amberPale,
                   kNone = AppTheme::textMuted;
    // Percentages of the width that add up to 100. At a width of 500 the six column edges are 0,
    // 70, 180, 290, 400 and 500.
    const double stretch[] = {14, 22, 22, 22, 20};
    QList<double> x{0};
    for (double s : stretch)
        x << x.last() + width * s / 100;
    const auto room = [&](int c) { return x[c + 1] - x[c] - 2 * kPad; };
    scene::Scene sc;
    double y = 0;
    // Header.
    // A head whose longest word its column cannot hold takes a smaller size.
    double hh = 0, headPx[5];
    for (int c = 0; c < 5; ++c) {
        double widest = 0;
        for (const QString &word : texts.heads.value(c).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, panel::textWidth(word, 11, 700));
        headPx[c] = 11;
        // The width measured at 11 is scaled in proportion instead of measured again. A word 60
        // wide in a room of 54 needs 54.5 at size 10 and 51.8 at 9.5, so 9.5 is taken; 8 is the
        // least.
        while (headPx[c] > 8 && widest * headPx[c] / 11 > room(c))
            headPx[c] -= 0.5;
        hh = std::max(hh, panel::wrappedHeight(texts.heads.value(c), room(c), headPx[c], 700));
    }
    hh += 16;
    sc.add(scene::Rect{QRectF(0, 0, width, hh), kHeadFill, 0, 0, 0});
    for (int c = 0; c < 5; ++c)
        panel::addWrapped(sc, texts.heads.value(c), QPointF(x[c] + kPad, 8), room(c), headPx[c], 700, kHeadInk);
    sc.add(scene::Line{QPointF(0, hh), QPointF(width, hh), AppTheme::divider, 1, false, scene::Line::Cap::Flat});
    y = hh;
    const double chipH = panel::lineHeight(kChipPx, 700) + 4;
    // A sign's chips flow in rows across the cell; the height they take.
    const auto chips = [&](scene::Scene *out, const QStringList &planets, double left, double top, double w) {
        double cx = left, cy = top;
        for (const QString &p : planets) {
            const QString t = v.token(p);
            const double cw = panel::textWidth(t, kChipPx, 700) + 12;
            if (cx > left && cx + cw > left + w)
                cx = left, cy += chipH + 3;
            if (out) {
                out->add(scene::Rect{QRectF(cx, cy, cw, chipH), kChipFill, 0, 0, 4});
                out->add(panel::textItem(t, QPointF(cx + cw / 2, cy + chipH / 2), scene::Anchor::Center, kChipPx, 700, kChipInk));
            }
            cx += cw + 3;
        }
        return cy + chipH - top;
    };
    const double signH = panel::lineHeight(12, 600);
    for (const SudarshanRow &r : v.rows) {
        const int signs[] = {r.lagnaSign, r.moonSign, r.sunSign};
        // The house column's two lines set the least height; a sign column with more rows of chips
        // raises it.
        double h = panel::lineHeight(12, 700) + 1 + panel::lineHeight(10, 400);
        for (int i = 0; i < 3; ++i) {
            const QStringList &ps = v.occupants[signs[i] - 1];
            // Measured 8 narrower than the chips are later painted, so the painting needs no more
            // rows than were reserved.
            h = std::max(h, signH + 2 + (ps.isEmpty() ? panel::lineHeight(11, 400) : chips(nullptr, ps, 0, 0, room(i + 1))));
        }
        h += 8;
        sc.add(scene::Rect{QRectF(0, y, width, h), r.house % 2 ? AppTheme::sudarshanStripe : AppTheme::white, 0, 0, 0});
        sc.add(panel::textItem(QStringLiteral("H%1").arg(r.house), QPointF(x[0] + kPad, y + 4), scene::Anchor::TopLeft, 12, 700,
                               AppTheme::textDark));
        const QString name = panel::elided(texts.houseNames.value(r.house - 1), room(0), 10, 400);
        sc.add(panel::textItem(name, QPointF(x[0] + kPad, y + 4 + panel::lineHeight(12, 700) + 1), scene::Anchor::TopLeft, 10, 400,
                               AppTheme::textMuted));
        for (int i = 0; i < 3; ++i) {
            const double left = x[i + 1] + 4, top = y + 4;
            sc.add(panel::textItem(texts.signNames.value(signs[i] - 1), QPointF(left, top), scene::Anchor::TopLeft, 12, 600,
                                   AppTheme::textDark));
            const QStringList &ps = v.occupants[signs[i] - 1];
            if (ps.isEmpty())
                sc.add(panel::textItem(QStringLiteral("-"), QPointF(left, top + signH + 2), scene::Anchor::TopLeft, 11, 400, kNone));
            else
                chips(&sc, ps, left, top + signH + 2, x[i + 2] - x[i + 1] - 8);
        }
        // A grade without a translation is shown by its key.
        const QString grade = texts.grades.value(r.grade, r.grade) + QStringLiteral(" (%1)").arg(r.count);
        // A long grade in a narrow column takes a smaller size and stays inside the table.
        double gpx = 11;
        while (gpx > 8 && panel::textWidth(grade, gpx, 700) + 18 > x[5] - x[4] - 4)
            gpx -= 0.5;
        const double gw = panel::textWidth(grade, gpx, 700) + 18, gh = panel::lineHeight(gpx, 700) + 6;
        // Centred in the last column and held inside the table. The inner max keeps the upper
        // bound from falling below 0, which `std::clamp` does not allow.
        const QRectF badge(std::clamp((x[4] + x[5] - gw) / 2, 0.0, std::max(0.0, width - gw - 1)), y + (h - gh) / 2, gw, gh);
        sc.add(scene::Rect{badge, AppTheme::withAlpha(r.gradeColor, 25), AppTheme::withAlpha(r.gradeColor, 80), 1, 8});
        sc.add(panel::textItem(grade, badge.center(), scene::Anchor::Center, gpx, 700, r.gradeColor));
        y += h;
        sc.add(scene::Line{QPointF(0, y), QPointF(width, y), AppTheme::divider, 1, false, scene::Line::Cap::Flat});
    }
    // One more than the last row's end, so that the closing divider is not cut off.
    sc.size = QSizeF(width, y + 1);
    return sc;
}

} // namespace vt
