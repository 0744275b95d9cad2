#pragma once
#include "utils/timers.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

// Waiting by condition, never by the clock: a test waits for what it expects
// (with a deadline that only a fault reaches) and fires the program's timers
// itself.
namespace vt::test {

// Runs the events already queued and those they queue in turn (zero-time
// timers, posted and deferred-delete events), a few rounds deep.
inline void drainEvents(int rounds = 8) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Processes events until `done()` holds; fails, naming `what`, once `ms` pass
// without it. Use as EXPECT_TRUE / ASSERT_TRUE(waitUntil(...)).
template <typename Pred>
::testing::AssertionResult waitUntil(Pred done, const char *what = "the awaited state", int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return ::testing::AssertionFailure() << "waited " << ms << " ms in vain for " << what;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return ::testing::AssertionSuccess();
}

// No animation under `root` runs (a sheet has slid in, a scroll has ended).
// One that loops for ever, and a style's own (a busy bar's sweep), never end, so they do not count.
inline bool animationsDone(const QObject *root) {
    for (const QAbstractAnimation *a : root->findChildren<QAbstractAnimation *>())
        if (a->state() == QAbstractAnimation::Running && a->loopCount() >= 0 && !a->inherits("QStyleAnimation"))
            return false;
    return true;
}

// A timer that fires only when the test says its period has passed.
class HandTimer final : public Timer {
public:
    HandTimer(int intervalMs, bool singleShot) : m_interval(intervalMs), m_singleShot(singleShot) {}
    void start() override {
        m_active = true;
        ++m_starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    int starts() const { return m_starts; }
    // One period passes: a running timer fires. False when it was not running.
    bool elapse() {
        if (!m_active) return false;
        if (m_singleShot) m_active = false;
        emit timeout();
        return true;
    }

private:
    int m_interval;
    bool m_singleShot;
    bool m_active = false;
    int m_starts = 0;
};

// Makes HandTimers and keeps track of them, for AppServices::timers and
// the services' seams.
class HandTimers final : public Timers {
public:
    std::unique_ptr<Timer> make(int intervalMs, bool singleShot = false) const override {
        auto t = std::make_unique<HandTimer>(intervalMs, singleShot);
        m_made.append(t.get());
        return t;
    }
    // The live timers of that interval.
    QList<HandTimer *> of(int intervalMs) const {
        QList<HandTimer *> out;
        for (const QPointer<HandTimer> &t : m_made)
            if (t && t->interval() == intervalMs) out.append(t.data());
        return out;
    }
    bool anyRunning(int intervalMs) const {
        for (HandTimer *t : of(intervalMs))
            if (t->isActive()) return true;
        return false;
    }
    // One period of `intervalMs` passes: the running timers of it fire; how many did.
    int elapse(int intervalMs) const {
        int fired = 0;
        for (HandTimer *t : of(intervalMs)) fired += t->elapse() ? 1 : 0;
        return fired;
    }

private:
    mutable QList<QPointer<HandTimer>> m_made;
};

} // namespace vt::test
