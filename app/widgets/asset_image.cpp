/*
 * Reads pictures through Assets, decodes them and keeps the pixmaps in QPixmapCache, then shapes
 * them into fixed-size labels or round crops. assetImage asks assetPixmap first and builds the
 * fallback widget only when that gives nothing. Both shaping functions render at twice the logical
 * size and set a device pixel ratio of 2, which keeps the result sharp on dense screens.
 */
#include "widgets/asset_image.h"

#include "services/assets.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace vt {

std::optional<QPixmap> assetPixmap(const Assets *assets, const QString &path) {
    if (!assets) return std::nullopt;
    QString rel = path;
    // "assets/images/a.png" and "images/a.png" end up as the same cache key and the same read.
    if (rel.startsWith(QLatin1String("assets/"))) rel = rel.mid(7);
    // Decoded once per asset folder and path; views rebuild often.
    const QString key = QStringLiteral("vtasset:%1:%2").arg(quintptr(assets)).arg(rel);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    const auto data = assets->read(rel);
    // Failures are not cached, so a missing picture is read again at the next call.
    if (!data) return std::nullopt;
    if (!pm.loadFromData(*data) || pm.isNull()) return std::nullopt;
    QPixmapCache::insert(key, pm);
    return pm;
}

QWidget *assetImage(const Assets *assets, const QString &path, int height, std::function<QWidget *()> fallback,
                    QWidget *parent, int maxWidth) {
    if (auto pm = assetPixmap(assets, path)) {
        auto *l = new QLabel(parent);
        const qreal dpr = 2.0;
        // Without maxWidth the box is 1 << 20 pixels wide, so in practice height alone sets the
        // scale: height 40 gives a picture 80 pixels high, shown as 40.
        const QSize box(maxWidth > 0 ? int(maxWidth * dpr) : 1 << 20, int(height * dpr));
        QPixmap scaled = pm->scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(dpr);
        l->setPixmap(scaled);
        l->setFixedSize(scaled.deviceIndependentSize().toSize());
        return l;
    }
    QWidget *w = fallback ? fallback() : new QWidget;
    if (parent) w->setParent(parent);
    return w;
}

QPixmap circleCrop(const QPixmap &pm, int d) {
    const qreal dpr = 2.0;
    QPixmap out(QSize(d, d) * dpr);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, d, d));
    p.setClipPath(clip);
    const QPixmap s = pm.scaled(QSize(d, d) * dpr, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Takes the centred square of the overflowing picture: with d = 40 a 200 x 100 source scales
    // to 160 x 80, and the cut starts at x = 40, y = 0.
    p.drawPixmap(QRectF(0, 0, d, d), s, QRectF((s.width() - d * dpr) / 2, (s.height() - d * dpr) / 2, d * dpr, d * dpr));
    return out;
}

} // namespace vt
