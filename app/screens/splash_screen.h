#pragma once
#include "utils/timers.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QVariantAnimation;

// The first page of the root navigator: a picture with a short zoom-and-fade,
// while the account client starts; then (or at a click) the home screen
// replaces it with a fade.
namespace vt {

struct AppServices;

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    struct Timing {
        int animationMs = 1400;
        int delayMs = 2400; // after the account client's start
        int fadeMs = 300;
    };
    // `makeHome` builds the home screen for a tab index.
    SplashScreen(const AppServices &services, std::function<QWidget *(int)> makeHome, Timing timing,
                 QWidget *parent = nullptr);
    SplashScreen(const AppServices &services, std::function<QWidget *(int)> makeHome, QWidget *parent = nullptr)
        : SplashScreen(services, std::move(makeHome), Timing{}, parent) {}

    // Replaces the splash with the home screen once; nothing when done or no longer shown.
    void enterHome(int initialIndex = 0);
    bool entered() const { return m_entered; }
    double fade() const { return m_fade; }
    double scale() const { return m_scale; }
    // Ease-in opacity 0.1 -> 1.0 and ease-out-cubic scale 1.05 -> 1.0 at progress t in [0, 1].
    static double fadeAt(double t);
    static double scaleAt(double t);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QCoro::Task<void> init();
    const AppServices &m_services;
    std::unique_ptr<Timer> m_delay; // from the services' timers: tests end the wait by hand
    std::function<QWidget *(int)> m_makeHome;
    Timing m_timing;
    QVariantAnimation *m_ctrl;
    QTimer m_tick;
    QElapsedTimer m_clock;
    QPixmap m_picture;
    QPixmap m_cover;
    QSize m_coverFor;
    double m_fade = 0.1, m_scale = 1.05;
    bool m_entered = false;
};

} // namespace vt
