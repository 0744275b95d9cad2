/*
 * Implements the `Timer` interface on top of QTimer; the shared factory from `real()` holds no
 * state, and each timer it makes belongs to the caller.
 */
#include "utils/timers.h"

#include <QTimer>

namespace vt {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer(int intervalMs, bool singleShot) {
        m_timer.setInterval(intervalMs);
        m_timer.setSingleShot(singleShot);
        // Callers know only the interface's signal, so without this link they would never hear a
        // period end.
        connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

class QtTimers final : public Timers {
public:
    std::unique_ptr<Timer> make(int intervalMs, bool singleShot) const override {
        return std::make_unique<QtTimer>(intervalMs, singleShot);
    }
};

} // namespace

const Timers &Timers::real() {
    static const QtTimers timers;
    return timers;
}

} // namespace vt
