/*
 * Paints a wheel of twelve 30° slices as flat shapes stacked back to front, and maps a point on it
 * back to a slice. Painting and hit test both count slices counterclockwise from the top, so their
 * angle formulas must change together. Scores and labels are stored by sign, so each slice is
 * first turned into a sign from 1 to 12, which is then used less one as the index.
 */
#include "scenes/sarvachancha_wheel_scene.h"

#include "utils/app_theme.h"
#include "models/kundli_model.h"

#include <algorithm>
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
    // The inner arc runs backwards so the outline closes without crossing itself.
    for (int k = steps; k >= 0; --k) {
        const double a = a0 + (a1 - a0) * k / steps;
        p << c + r0 * QPointF(std::cos(a), std::sin(a));
    }
    return p;
}
} // namespace

SavBand sarvachanchaBand(int p)
{
    // The first match wins, so the limits must stay in falling order: 29 fails the first test and
    // takes the second band, while 24 falls through to the last.
    if (p >= 30) return {AppTheme::chanchaStrongest, QStringLiteral("Ati-Balavan (Exceptionally Auspicious)")};
    if (p >= 28) return {AppTheme::chanchaStrong, QStringLiteral("Balavan (Strong & Productive)")};
    if (p >= 25) return {AppTheme::chanchaMiddle, QStringLiteral("Madhyama")};
    return {AppTheme::chanchaWeak, QStringLiteral("Alpa-Bala (Weak / Needs Remedies)")};
}

int sarvachanchaSignOfSlice(int ascSign, bool houseOriented, int slice)
{
    // With ascSign 11, slice 3 gives (10 + 3) % 12 + 1 = 2; without house orientation it is sign
    // 4.
    return houseOriented ? (ascSign - 1 + slice) % 12 + 1 : slice + 1;
}

int SarvachanchaWheel::signOfSlice(int i) const { return sarvachanchaSignOfSlice(ascSign, houseOriented, i); }

scene::Scene sarvachanchaScene(const SarvachanchaWheel &v, double W, const scene::TextMeasure &measure)
{
    using namespace scene;
    Scene s;
    s.size = QSizeF(W, W);
    const QPointF c(W / 2, W / 2);
    // Eight equal rings fill the space between hub and rim: seven for the bavs rows, the outermost
    // for the sav total. A width of 408 gives R 200, hub 44 and d 19.5.
    const double R = W / 2 - 4, hub = 0.22 * R, d = (R - hub) / 8;
    // Screen y grows downwards, so subtracting turns counterclockwise. Slice 0 spans -120° to
    // -90°, just left of the top.
    const auto start = [](int i) { return -kPi / 2 - (i + 1) * kPi / 6; };
    s.add(Circle{c, R, AppTheme::chakraPaper});
    for (int i = 0; i < 12; ++i) {
        const int sign = v.signOfSlice(i);
        const bool sel = i == v.slice;
        s.add(Polygon{_band(c, hub + 7 * d, R, start(i), start(i) + kPi / 6),
                      AppTheme::withAlpha(sarvachanchaBand(v.sav[sign - 1]).color, sel ? 220 : 150)});
        // Translucent and added before the rings and spokes, so the grid still shows over the
        // selected slice.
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
    const double px = d >= 20 ? 10 : 8;
    for (int i = 0; i < 12; ++i) {
        const int sign = v.signOfSlice(i);
        const double mid = -kPi / 2 - (i + 0.5) * kPi / 6;
        const QPointF dir(std::cos(mid), std::sin(mid));
        for (int k = 1; k <= 7; ++k) {
            const int b = v.bavs.value(k - 1)[sign - 1];
            s.add(Text{QString::number(b), c + (hub + (k - 0.5) * d) * dir, Anchor::Center, px, 700,
                       b >= 5 ? AppTheme::chanchaStrongest : AppTheme::maroon});
        }
        const QPointF at = c + (hub + 7.5 * d) * dir;
        // Half a line height: moving the total up and the label down by this much stacks them
        // without overlap.
        const double lh = measure(QStringLiteral("0"), 9, 700).height() * 0.5;
        // The outer band's tint decides the ink: white on the deep bands, maroon on the pale ones.
        QRgb band = AppTheme::over(AppTheme::withAlpha(sarvachanchaBand(v.sav[sign - 1]).color, i == v.slice ? 220 : 150),
                                   AppTheme::chakraPaper);
        // Layered in the order painted above, with the same alphas, so the ink is chosen against
        // the colour actually seen.
        if (i == v.slice) band = AppTheme::over(AppTheme::withAlpha(AppTheme::gold, 60), band);
        const QRgb ink = AppTheme::readableOn(band);
        s.add(Text{QString::number(v.sav[sign - 1]), at - QPointF(0, lh), Anchor::Center, 9, 700, ink});
        const QString label = v.signLabels.value(sign - 1, signNameOfNumber(sign).left(2));
        s.add(Text{label, at + QPointF(0, lh), Anchor::Center, 9, 700, ink});
    }
    // The hub's gradient, stepped in rings from its edge inwards.
    const QRgb stops[3] = {AppTheme::brownDeep, AppTheme::secondary, AppTheme::goldHover};
    for (int k = 0; k < 6; ++k) {
        // The first half of t blends stops 0 and 1, the second half stops 1 and 2: k = 3 gives t
        // 0.6 and u 0.2. Later discs are smaller and cover the middle of earlier ones.
        const double t = k / 5.0;
        const QColor a = QColor::fromRgb(stops[t < 0.5 ? 0 : 1]), b = QColor::fromRgb(stops[t < 0.5 ? 1 : 2]);
        const double u = t < 0.5 ? t * 2 : (t - 0.5) * 2;
        const QColor m = AppTheme::mix(a, b, u);
        s.add(Circle{c, (hub - 1) * (1 - k / 6.0), m.rgba()});
    }
    s.add(Text{QStringLiteral("SAV 337"), c - QPointF(0, 7), Anchor::Center, 11, 700, AppTheme::chakraBar});
    const QString asc = v.signLabels.value(v.ascSign - 1, signNameOfNumber(v.ascSign).left(3));
    const QString lagna = v.lagnaLabel.isEmpty() ? QStringLiteral("Lagna: %1") : v.lagnaLabel;
    s.add(Text{lagna.arg(asc), c + QPointF(0, 7), Anchor::Center, 9, 700, AppTheme::maroon});
    return s;
}

std::optional<int> sarvachanchaSliceAt(QPointF pos, double side)
{
    const double dx = pos.x() - side / 2, dy = pos.y() - side / 2;
    const double dist = std::hypot(dx, dy);
    if (dist <= 30 || dist > side / 2) return std::nullopt;
    // Reverses the painting angle: a point at 45° below right gives -135°, lifted to 225°, which
    // is slice 7. The lift is needed because fmod keeps the sign.
    double phi = std::fmod(-std::atan2(dy, dx) - kPi / 2, 2 * kPi);
    if (phi < 0) phi += 2 * kPi;
    // The clamp covers rounding that brings phi up to a full turn, which would otherwise give 12.
    return std::clamp(int(std::floor(phi / (kPi / 6))), 0, 11);
}

} // namespace vt
