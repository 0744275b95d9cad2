/*
 * Turns a chart into the data of a twelve-slice wheel, draws that wheel as a scene, and maps a
 * press back to a slice. sarvachanchaView picks the peak sign, the selected slice's sign and
 * house, and eight kakshya rows; sarvachanchaScene paints from the view alone. signOfSlice is the
 * single link between slice and sign, whichever way the wheel is oriented. Drawing and hit test
 * share one convention that must change together: slice 0 starts at the top and the numbers run
 * counter-clockwise.
 */
#include "widgets/sarvachancha_chakra_tab_model.h"

#include "utils/app_theme.h"

#include <cmath>
#include <numbers>

namespace vt {

namespace {
constexpr double kPi = std::numbers::pi;

// A closed band between two radii over [a0, a1] (radians), as a polygon.
QPolygonF _band(QPointF c, double r0, double r1, double a0, double a1)
{
    QPolygonF p;
    const int steps = 12;
    for (int k = 0; k <= steps; ++k) {
        const double a = a0 + (a1 - a0) * k / steps;
        p << c + r1 * QPointF(std::cos(a), std::sin(a));
    }
    // The inner arc runs backwards so the outline closes without crossing itself; with both ends
    // included each arc has 13 points.
    for (int k = steps; k >= 0; --k) {
        const double a = a0 + (a1 - a0) * k / steps;
        p << c + r0 * QPointF(std::cos(a), std::sin(a));
    }
    return p;
}
} // namespace

// Lower limits are tested from the top down, so 29 lands in the second band, 27 in the third, and
// 24 or less falls through to the last.
SavBand sarvachanchaBand(int p)
{
    if (p >= 30) return {AppTheme::chanchaStrongest, QStringLiteral("Ati-Balavan (Exceptionally Auspicious)")};
    if (p >= 28) return {AppTheme::chanchaStrong, QStringLiteral("Balavan (Strong & Productive)")};
    if (p >= 25) return {AppTheme::chanchaMiddle, QStringLiteral("Madhyama")};
    return {AppTheme::chanchaWeak, QStringLiteral("Alpa-Bala (Weak / Needs Remedies)")};
}

// Signs count from 1; a number outside 1 to 12 gives an empty string instead of reading past the
// table.
QString sarvachanchaLord(int sign)
{
    static const char *lords[12] = {"Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
                                    "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"};
    return sign >= 1 && sign <= 12 ? QString::fromLatin1(lords[sign - 1]) : QString();
}

QString sarvachanchaBhavaTitle(int house)
{
    static const QStringList t = {"Tanu (Body, Physical Vitality & Self)", "Dhana (Wealth, Family Lineage & Speech)",
                                  "Sahaja (Courage, Brothers & Initiative)", "Sukha (Mother, Conveyances, Home & Peace)",
                                  "Putra (Intelligence, Higher Wisdom & Merit)", "Ari (Health, Debts, Litigation & Obstacles)",
                                  "Jaya (Spouse, Marriage, Trade & Public)", "Randhra (Longevity, Transformation & Secrets)",
                                  "Dharma (Fortune, Divine Grace & Higher Teachings)", "Karma (Career, Executive Authority & Fame)",
                                  "Labha (Gains, Cash Flow, Networks & Ambition)", "Vyaya (Moksha, Foreign Lands & Expenses)"};
    return house >= 1 && house <= 12 ? t[house - 1] : QStringLiteral("Bhava %1").arg(house);
}

int SarvachanchaView::signOfSlice(int i) const
{
    // By house, slice 0 holds the ascendant's sign and the count wraps after 12: with ascSign 10,
    // slice 4 is (9 + 4) % 12 + 1 = 2. Otherwise slice 0 is simply sign 1.
    return houseOriented ? (av.ascSign - 1 + i) % 12 + 1 : i + 1;
}

SarvachanchaView sarvachanchaView(const KundliResult &chart, bool houseOriented, int slice, const QString &kakshyaPlanet)
{
    SarvachanchaView v;
    v.av = ashtakavargaView(chart);
    v.houseOriented = houseOriented;
    v.slice = std::clamp(slice, 0, 11);
    if (!v.av.valid) return v;
    const int a = v.av.ascSign;
    // Starting below zero lets a total of 0 count, and the strict comparison keeps the lowest sign
    // number on a tie.
    int best = -1;
    for (int s = 1; s <= 12; ++s)
        if (v.av.sav[s - 1] > best) best = v.av.sav[s - 1], v.peakSign = s, v.peakPoints = best;
    // Needs av and houseOriented already set, since signOfSlice reads both.
    v.sign = v.signOfSlice(v.slice);
    // Adding 12 keeps the difference from going negative: sign 2 with ascendant 10 gives (2 - 10 +
    // 12) % 12 + 1 = house 5.
    v.house = houseOriented ? v.slice + 1 : (v.sign - a + 12) % 12 + 1;
    QMap<QString, int> signs;
    for (const Planet &p : chart.planets)
        if (avPlanets().contains(p.name) && p.signNo >= 1 && p.signNo <= 12) signs.insert(p.name, p.signNo);
    static const char *lords[8] = {"Saturn", "Jupiter", "Mars", "Sun", "Venus", "Mercury", "Moon", "Ascendant"};
    static const char *spans[8] = {"0°00' - 3°45'", "3°45' - 7°30'", "7°30' - 11°15'", "11°15' - 15°00'",
                                   "15°00' - 18°45'", "18°45' - 22°30'", "22°30' - 26°15'", "26°15' - 30°00'"};
    for (int k = 0; k < 8; ++k) {
        const QString lord = QString::fromLatin1(lords[k]);
        const int from = lord == QLatin1String("Ascendant") ? a : signs.value(lord, 1);
        // The selected sign counted from the lord's sign, which is itself house 1; the row is
        // marked when that house is in the calculator's list for kakshyaPlanet and this lord.
        const int h = (v.sign - from + 12) % 12 + 1;
        v.kakshyas << KakshyaRow{k + 1, lord, QString::fromUtf8(spans[k]),
                                 AshtakvargaCalculator::contributionHouses(kakshyaPlanet, lord).contains(h)};
    }
    return v;
}

scene::Scene sarvachanchaScene(const SarvachanchaView &v, double W, const scene::TextMeasure &measure)
{
    using namespace scene;
    Scene s;
    s.size = QSizeF(W, W);
    const QPointF c(W / 2, W / 2);
    // The space between hub and rim is cut into eight equal rings: seven for the bindu rows and
    // the outermost for the totals. A side of 408 gives R = 200, hub = 44 and d = 19.5.
    const double R = W / 2 - 4, hub = 0.22 * R, d = (R - hub) / 8;
    // Screen y grows downwards, so falling angles go counter-clockwise. This is the slice's far
    // edge: slice 0 spans -120° to -90°, just left of the top.
    const auto start = [](int i) { return -kPi / 2 - (i + 1) * kPi / 6; };
    s.add(Circle{c, R, AppTheme::chakraPaper});
    // Fills go in first, because later items cover earlier ones; the ring lines, spokes and
    // figures must stay on top of the tints.
    for (int i = 0; i < 12; ++i) {
        const int sign = v.signOfSlice(i);
        const bool sel = i == v.slice;
        s.add(Polygon{_band(c, hub + 7 * d, R, start(i), start(i) + kPi / 6),
                      AppTheme::withAlpha(sarvachanchaBand(v.av.sav[sign - 1]).color, sel ? 220 : 150)});
        if (sel) s.add(Polygon{_band(c, hub, R, start(i), start(i) + kPi / 6), AppTheme::withAlpha(AppTheme::gold, 60), AppTheme::brownDeep, 2.5});
    }
    for (int j = 0; j <= 8; ++j) s.add(Circle{c, hub + j * d, 0, AppTheme::goldDeep, 1});
    s.add(Circle{c, R, 0, AppTheme::maroon, 2.5});
    s.add(Circle{c, hub, 0, AppTheme::maroon, 2.5});
    for (int j = 0; j < 12; ++j) {
        const double a = -kPi / 2 - j * kPi / 6;
        const QPointF dir(std::cos(a), std::sin(a));
        s.add(Line{c + hub * dir, c + R * dir, AppTheme::chakraGrid, 1, false, Line::Cap::Flat});
    }
    // Rings thinner than 20 get smaller digits; a wheel of side 408, with d = 19.5, uses 8.
    const double px = d >= 20 ? 10 : 8;
    for (int i = 0; i < 12; ++i) {
        const int sign = v.signOfSlice(i);
        const double mid = -kPi / 2 - (i + 0.5) * kPi / 6;
        const QPointF dir(std::cos(mid), std::sin(mid));
        for (int k = 1; k <= 7; ++k) {
            const int b = v.av.bavs.value(k - 1).bindus[sign - 1];
            s.add(Text{QString::number(b), c + (hub + (k - 0.5) * d) * dir, Anchor::Center, px, 700,
                       b >= 5 ? AppTheme::chanchaStrongest : AppTheme::maroon});
        }
        // The middle of the outer ring; the total sits half a digit's height above it and the sign
        // label the same distance below.
        const QPointF at = c + (hub + 7.5 * d) * dir;
        const double lh = measure(QStringLiteral("0"), 9, 700).height() * 0.5;
        // The outer band's tint decides the ink: white on the deep bands, maroon on the pale ones.
        QRgb band = AppTheme::over(AppTheme::withAlpha(sarvachanchaBand(v.av.sav[sign - 1]).color, i == v.slice ? 220 : 150),
                                   AppTheme::chakraPaper);
        // Repeats the wash laid over the selected slice. The alphas here must match those of the
        // polygons above, or the ink is chosen for a colour that is not on screen.
        if (i == v.slice) band = AppTheme::over(AppTheme::withAlpha(AppTheme::gold, 60), band);
        const QRgb ink = AppTheme::readableOn(band);
        s.add(Text{QString::number(v.av.sav[sign - 1]), at - QPointF(0, lh), Anchor::Center, 9, 700, ink});
        const QString label = v.signLabels.value(sign - 1, signNameOfNumber(sign).left(2));
        s.add(Text{label, at + QPointF(0, lh), Anchor::Center, 9, 700, ink});
    }
    // The hub's gradient, stepped in rings from its edge inwards.
    const QRgb stops[3] = {AppTheme::brownDeep, AppTheme::secondary, AppTheme::goldHover};
    for (int k = 0; k < 6; ++k) {
        const double t = k / 5.0;
        const QColor a = QColor::fromRgb(stops[t < 0.5 ? 0 : 1]), b = QColor::fromRgb(stops[t < 0.5 ? 1 : 2]);
        // Position within the current half of the gradient: k = 2 gives t = 0.4 and u = 0.8
        // between the first two stops, k = 3 gives t = 0.6 and u = 0.2 between the last two.
        const double u = t < 0.5 ? t * 2 : (t - 0.5) * 2;
        const QColor m = AppTheme::mix(a, b, u);
        // Each disc is smaller than the one before and leaves only a rim of it showing, so the
        // order from large to small matters.
        s.add(Circle{c, (hub - 1) * (1 - k / 6.0), m.rgba()});
    }
    s.add(Text{QStringLiteral("SAV 337"), c - QPointF(0, 7), Anchor::Center, 11, 700, AppTheme::chakraBar});
    const QString asc = v.signLabels.value(v.av.ascSign - 1, signNameOfNumber(v.av.ascSign).left(3));
    const QString lagna = v.lagnaLabel.isEmpty() ? QStringLiteral("Lagna: %1") : v.lagnaLabel;
    s.add(Text{lagna.arg(asc), c + QPointF(0, 7), Anchor::Center, 9, 700, AppTheme::maroon});
    return s;
}

std::optional<int> sarvachanchaSliceAt(QPointF pos, double side)
{
    const double dx = pos.x() - side / 2, dy = pos.y() - side / 2;
    const double dist = std::hypot(dx, dy);
    // Presses within 30 of the centre or beyond half the side select nothing.
    if (dist <= 30 || dist > side / 2) return std::nullopt;
    // Negating the angle makes it grow counter-clockwise, and the quarter turn puts zero at the
    // top. A press up and left at 45° gives phi = 45°, and 45 / 30 = 1.5 falls in slice 1.
    double phi = std::fmod(-std::atan2(dy, dx) - kPi / 2, 2 * kPi);
    if (phi < 0) phi += 2 * kPi;
    // The clamp catches a phi rounded up to a full turn, which would give 12.
    return std::clamp(int(std::floor(phi / (kPi / 6))), 0, 11);
}

} // namespace vt
