#include "screens/daily/panchang_art.h"

#include "utils/app_theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QtMath>

namespace vt::panchang {

namespace {

// A temple spire (shikhara) standing on the ground line at `x`.
QPainterPath _spire(qreal x, qreal ground, qreal w, qreal h)
{
    QPainterPath p;
    p.moveTo(x - w / 2, ground);
    p.lineTo(x - w / 2, ground - h * 0.35);
    p.cubicTo(x - w * 0.45, ground - h * 0.75, x - w * 0.15, ground - h * 0.92, x, ground - h);
    p.cubicTo(x + w * 0.15, ground - h * 0.92, x + w * 0.45, ground - h * 0.75, x + w / 2, ground - h * 0.35);
    p.lineTo(x + w / 2, ground);
    p.closeSubpath();
    // The finial (kalasha) and its flag pole.
    p.addEllipse(QPointF(x, ground - h - w * 0.06), w * 0.06, w * 0.06);
    p.addRect(QRectF(x - 1.5, ground - h - w * 0.32, 3, w * 0.26));
    return p;
}

} // namespace

QPixmap drawnHeaderPicture(QSize size)
{
    // Every opening of the page asks again: draw it once per size.
    const QString key = QStringLiteral("vt:panchangDawn:%1x%2").arg(size.width()).arg(size.height());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QPixmap pm(size);
    const qreal w = size.width(), h = size.height();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, AppTheme::color(AppTheme::dawnSkyTop));
    sky.setColorAt(0.55, AppTheme::color(AppTheme::dawnSkyMid));
    sky.setColorAt(1.0, AppTheme::color(AppTheme::dawnHorizon));
    p.fillRect(pm.rect(), sky);

    // Stars: a fixed scatter over the upper sky, the same in every picture.
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::color(AppTheme::dawnStar));
    quint32 seed = 20260101u;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 90; ++i) {
        const qreal x = next() * w, y = next() * h * 0.5, r = 0.6 + next() * 1.6;
        p.drawEllipse(QPointF(x, y), r, r);
    }

    // The waning crescent, upper left.
    const QPointF moon(w * 0.14, h * 0.22);
    const qreal mr = h * 0.08;
    QPainterPath disc, bite;
    disc.addEllipse(moon, mr, mr);
    bite.addEllipse(moon + QPointF(-mr * 0.45, -mr * 0.15), mr, mr);
    p.setBrush(AppTheme::color(AppTheme::dawnMoon));
    p.drawPath(disc.subtracted(bite));

    // The sun rising behind the spires, with its glow and rays.
    const qreal ground = h * 0.9;
    const QPointF sun(w * 0.62, ground);
    const qreal sr = h * 0.2;
    QRadialGradient glow(sun, sr * 3.2);
    glow.setColorAt(0.0, AppTheme::color(AppTheme::dawnGlow));
    glow.setColorAt(1.0, Qt::transparent);
    p.setBrush(glow);
    p.drawEllipse(sun, sr * 3.2, sr * 3.2);
    QColor ray = AppTheme::color(AppTheme::dawnSun);
    ray.setAlpha(90);
    p.setPen(QPen(ray, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 12; ++i) {
        const qreal a = M_PI + i * M_PI / 12;
        p.drawLine(sun + QPointF(std::cos(a), std::sin(a)) * sr * 1.25, sun + QPointF(std::cos(a), std::sin(a)) * sr * 2.1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::color(AppTheme::dawnSun));
    p.drawEllipse(sun, sr, sr);

    // The skyline: spires of several heights on one ground band.
    p.setBrush(AppTheme::color(AppTheme::dawnSkyline));
    p.drawRect(QRectF(0, ground, w, h - ground));
    struct Spire {
        qreal at, width, height;
    };
    const Spire spires[] = {{0.05, 0.05, 0.22}, {0.11, 0.035, 0.14}, {0.2, 0.06, 0.3},   {0.27, 0.04, 0.17},
                            {0.36, 0.05, 0.2},  {0.47, 0.07, 0.38}, {0.55, 0.04, 0.18}, {0.71, 0.05, 0.24},
                            {0.8, 0.08, 0.42},  {0.88, 0.04, 0.16}, {0.95, 0.05, 0.25}};
    for (const Spire &s : spires)
        p.drawPath(_spire(s.at * w, ground + 1, s.width * w, s.height * h));
    p.end();
    QPixmapCache::insert(key, pm);
    return pm;
}

} // namespace vt::panchang
