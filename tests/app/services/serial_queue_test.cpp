/*
 * Checks that coroutine sections sharing one queue run whole and in call order, even when a
 * section waits on a timer in the middle.
 */
#include "services/serial_queue.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vt;

namespace {

QCoro::Task<void> section(SerialQueue &q, QStringList &log, int n, int waitMs) {
    // The named local holds the turn across the wait below; it ends with the coroutine, which lets
    // the next section in.
    const SerialQueue::Turn turn = co_await q.enter();
    log.append(QStringLiteral("in %1").arg(n));
    QTimer t;
    t.setSingleShot(true);
    t.start(waitMs);
    co_await t; // a wait inside the section
    log.append(QStringLiteral("out %1").arg(n));
}

TEST(SerialQueue, SectionsRunOneAfterAnotherInCallOrder) {
    SerialQueue q;
    QStringList log;
    // The first waits longest: without the queue the others would finish first.
    auto a = section(q, log, 1, 60);
    auto b = section(q, log, 2, 5);
    auto c = section(q, log, 3, 0);
    EXPECT_TRUE(q.busy());
    // Section 1 already holds the turn; 2 and 3 wait.
    EXPECT_EQ(q.waiting(), 2);
    QCoro::waitFor(std::move(a));
    QCoro::waitFor(std::move(b));
    QCoro::waitFor(std::move(c));
    EXPECT_EQ(log, (QStringList{"in 1", "out 1", "in 2", "out 2", "in 3", "out 3"}));
    EXPECT_FALSE(q.busy());
}

} // namespace
