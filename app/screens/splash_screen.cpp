/*
 * Paints the opening picture with a zoom and fade while the account start-up runs, then puts the
 * home screen in its place. Two ways lead to enterHome(): the delay timer, which starts once
 * account::init() has finished, and a mouse press, which does not wait for it. The first to
 * succeed sets m_entered and later calls do nothing. The animation writes m_fade and m_scale for
 * paintEvent() to read, while a separate tick keeps the progress bar moving after the animation
 * ends.
 */
#include "screens/splash_screen.h"

#include "screens/account_bridge.h"
#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/asset_image.h"
#include "widgets/async_guard.h"
#include "widgets/navigation_stack.h"
#include "widgets/ui_text.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace vt {

// InQuad is t squared, so the fade starts slowly: t = 0.5 gives 0.1 + 0.9 * 0.25 = 0.325.
double SplashScreen::fadeAt(double t) { return 0.1 + 0.9 * QEasingCurve(QEasingCurve::InQuad).valueForProgress(t); }
// OutCubic does most of its way early: t = 0.5 gives 0.875, so the scale is already down to
// 1.00625.
double SplashScreen::scaleAt(double t) {
    return 1.05 - 0.05 * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
}

SplashScreen::SplashScreen(const AppServices &services, std::function<QWidget *(int)> makeHome, Timing timing,
                           QWidget *parent)
    : QWidget(parent), m_services(services), m_makeHome(std::move(makeHome)), m_timing(timing) {
    setObjectName(QStringLiteral("SplashScreen"));
    setCursor(Qt::PointingHandCursor);
    // Without the picture m_picture stays null, and paintEvent() draws just the ground, the bar
    // and the hint.
    if (auto pm = assetPixmap(services.assets.get(), QStringLiteral("images/morvik_splash.jpg"))) m_picture = *pm;
    m_ctrl = new QVariantAnimation(this);
    m_ctrl->setDuration(m_timing.animationMs);
    m_ctrl->setStartValue(0.0);
    m_ctrl->setEndValue(1.0);
    connect(m_ctrl, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        const double t = v.toDouble();
        m_fade = fadeAt(t);
        m_scale = scaleAt(t);
        update();
    });
    m_ctrl->start();
    // The progress bar runs without an end; repaint it while shown.
    m_clock.start();
    m_tick.setInterval(16);
    connect(&m_tick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_tick.start();
    m_delay = services.timers->make(m_timing.delayMs, true);
    connect(m_delay.get(), &Timer::timeout, this, [this] { enterHome(); });
    // Must come after m_delay is made: init() may run to its end without suspending, and it starts
    // that timer.
    init();
}

QCoro::Task<void> SplashScreen::init() {
    auto alive = guard(this);
    const AppServices *s = &m_services;
    co_await account::init(*s);
    if (!alive) co_return;
    // A click may have entered home during the wait; the timer then ends in enterHome(), which
    // returns at m_entered.
    m_delay->start();
}

void SplashScreen::enterHome(int initialIndex) {
    if (m_entered) return;
    NavigationStack *nav = NavigationStack::of(this);
    // Returns before m_entered is set, so a call made while the splash is not in a navigator does
    // not use up the one entry.
    if (!nav || nav->indexOf(this) < 0) return;
    m_entered = true;
    m_tick.stop();
    m_delay->stop();
    m_ctrl->stop();
    nav->replaceTop(m_makeHome(initialIndex), m_timing.fadeMs);
}

void SplashScreen::mousePressEvent(QMouseEvent *e) {
    e->accept();
    enterHome();
}

void SplashScreen::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), AppTheme::color(AppTheme::splashBg));
    const QSizeF area = size();
    if (!m_picture.isNull()) {
        // Cover: cropped to fill, centred, drawn at the current scale and opacity.
        // The covering picture is scaled once per size; a frame only shrinks it a little.
        const qreal dpr = devicePixelRatioF();
        if (m_cover.isNull() || m_coverFor != size()) {
            QSizeF s = m_picture.deviceIndependentSize();
            // Grows the picture until it covers both sides: 1600x900 in an area of 1000x800
            // becomes about 1422x800, and some 211 px fall off left and right.
            s.scale(area, Qt::KeepAspectRatioByExpanding);
            // Scaled to physical pixels for a sharp result; setting the ratio below brings the
            // logical size back to s.
            m_cover = m_picture.scaled((s * dpr).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_cover.setDevicePixelRatio(dpr);
            m_coverFor = size();
        }
        const QSizeF s = m_cover.deviceIndependentSize() * m_scale;
        const QRectF target(QPointF((area.width() - s.width()) / 2, (area.height() - s.height()) / 2), s);
        p.setOpacity(m_fade);
        p.drawPixmap(target, m_cover, QRectF(m_cover.rect()));
    }
    // Indeterminate bar and hint near the bottom edge.
    p.setOpacity(m_fade);
    // Counted up from the bottom: margin 12, hint 22, gap 8, bar 2, so the bar's top is at
    // height() - 44.
    const QRectF bar((width() - 220) / 2.0, height() - 12 - 22 - 8 - 2, 220, 2);
    QPainterPath clip;
    clip.addRoundedRect(bar, 4, 4);
    p.fillPath(clip, AppTheme::color(AppTheme::splashTrack));
    const double phase = std::fmod(m_clock.elapsed() / 1400.0, 1.0);
    const double segW = 80;
    // The segment starts wholly left of the bar and ends wholly right of it, so the restart is not
    // seen. After 2100 ms the phase is 0.5 and its left edge is 70 px into the bar.
    QRectF seg(bar.left() - segW + phase * (bar.width() + segW), bar.top(), segW, bar.height());
    p.save();
    p.setClipPath(clip);
    p.fillRect(seg.intersected(bar), AppTheme::color(AppTheme::goldPale));
    p.restore();
    QFont f = AppTheme::font(12, QFont::Normal, true);
    p.setFont(f);
    const QRectF textRect(24, height() - 12 - 22, width() - 48, 22);
    const QString hint = ui::tr(QStringLiteral("Click anywhere or wait to enter..."));
    p.setPen(AppTheme::color(AppTheme::textShadow));
    // The shadow goes first, one pixel lower, so that the hint is drawn over it.
    p.drawText(textRect.translated(0, 1), Qt::AlignCenter, hint);
    p.setPen(AppTheme::color(AppTheme::splashHint));
    p.drawText(textRect, Qt::AlignCenter, hint);
}

} // namespace vt
