/*
 * Renders icon glyphs as text into transparent pixmaps and wraps them as labels or icons. The
 * label and both icon functions go through pixmap, which looks in QPixmapCache first and draws
 * only on a miss.
 */
#include "widgets/material_icons.h"

#include <QPainter>
#include <QPixmapCache>

namespace vt::icons {

QLabel *label(QStringView name, int pixelSize, QColor color, QWidget *parent) {
    // A picture, not text: the application style sheet sets the text family of every widget.
    auto *l = new QLabel(parent);
    // Drawn at double density to stay sharp on dense screens: size 24 has 48 by 48 device pixels.
    l->setPixmap(pixmap(name, color, pixelSize, 2.0));
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(pixelSize, pixelSize);
    // Clicks pass through to the widget beneath, such as a clickable card.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QPixmap pixmap(QStringView name, QColor color, int pixelSize, qreal dpr) {
    // Views rebuild often and draw the same few icons: keep each rendering.
    const QString key = QStringLiteral("vticon:%1:%2:%3:%4").arg(name).arg(color.rgba()).arg(pixelSize).arg(dpr);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return cached;
    QPixmap pm(QSize(pixelSize, pixelSize) * dpr);
    // With the ratio set, painting uses logical units, so the 24 by 24 rectangle below fills the
    // 48 by 48 pixmap.
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font(pixelSize));
    p.setPen(color);
    p.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, glyph(name));
    // Painting must end before the pixmap is shared with the cache.
    p.end();
    QPixmapCache::insert(key, pm);
    return pm;
}

QIcon icon(QStringView name, QColor color, int pixelSize) {
    QIcon i;
    i.addPixmap(pixmap(name, color, pixelSize, 1.0));
    i.addPixmap(pixmap(name, color, pixelSize, 2.0));
    return i;
}

QIcon icon(QStringView name, QColor color, QColor checked, int pixelSize) {
    QIcon i;
    // Both densities are added for each state, Off in the plain colour and On in the checked one.
    for (const qreal dpr : {1.0, 2.0}) {
        i.addPixmap(pixmap(name, color, pixelSize, dpr), QIcon::Normal, QIcon::Off);
        i.addPixmap(pixmap(name, checked, pixelSize, dpr), QIcon::Normal, QIcon::On);
    }
    return i;
}

} // namespace vt::icons
