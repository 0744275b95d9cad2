/*
 * Draws the band into a pixmap kept between paint events and copies that to the screen. The pixmap
 * is made anew at the first paint and after a change of size or screen scale: picture or gradient
 * first, then the shade, both inside the clip that rounds the lower corners. The look is fixed at
 * construction, so nothing else makes the pixmap stale.
 */
#include "widgets/header_band.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vt {

HeaderBand::HeaderBand(Look look, QWidget *parent) : QWidget(parent), m_look(std::move(look)) {
    setObjectName(QStringLiteral("headerBand"));
}

void HeaderBand::paintEvent(QPaintEvent *) {
    // Scaling the picture is the costly part: drawn once per size.
    if (m_cache.size() != size() * devicePixelRatioF()) {
        m_cache = QPixmap(size() * devicePixelRatioF());
        m_cache.setDevicePixelRatio(devicePixelRatioF());
        // A new pixmap holds undefined pixels, which would show outside the rounded corners.
        m_cache.fill(Qt::transparent);
        QPainter p(&m_cache);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal r = m_look.bottomRadius;
        if (r > 0) {
            QPainterPath clip;
            clip.moveTo(0, 0);
            clip.lineTo(width(), 0);
            clip.lineTo(width(), height() - r);
            clip.quadTo(width(), height(), width() - r, height());
            clip.lineTo(r, height());
            clip.quadTo(0, height(), 0, height() - r);
            clip.closeSubpath();
            p.setClipPath(clip);
        }
        if (m_look.picture && !m_look.picture->isNull()) {
            // A 400x200 picture in a 600x200 band grows to 600x300 and loses 100 at the bottom; an
            // 800x200 one in a 400x200 band starts at x = -200.
            QSizeF s = m_look.picture->deviceIndependentSize();
            s.scale(size(), Qt::KeepAspectRatioByExpanding);
            p.drawPixmap(QRectF(QPointF((width() - s.width()) / 2, 0), s), *m_look.picture,
                         QRectF(m_look.picture->rect()));
        } else {
            QLinearGradient g(0, 0, 0, height());
            g.setColorAt(0, AppTheme::color(m_look.from));
            g.setColorAt(1, AppTheme::color(m_look.to));
            p.fillRect(rect(), g);
        }
        if (m_look.shade) {
            QLinearGradient shade(0, 0, 0, height());
            shade.setColorAt(0, AppTheme::color(AppTheme::shadeTop));
            shade.setColorAt(1, AppTheme::color(AppTheme::shadeBottom));
            p.fillRect(rect(), shade);
        }
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
}

} // namespace vt
