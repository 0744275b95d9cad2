// Tests wait for what they expect, never for a time: a scan of every test
// source for a fixed sleep or an event loop spun for a number of
// milliseconds (qWait, qSleep, msleep, this_thread::sleep_for …). A wait for
// a condition (waitUntil, QTest::qWaitFor with a predicate) is fine. A second
// scan finds QtTest's checks, which cannot fail a GoogleTest test.
#include "support/source_dir.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The lines of `text` where `pattern` matches, comments left out.
QStringList linesMatching(const QString &text, const QRegularExpression &pattern) {
    QStringList out;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
        if (pattern.match(code).hasMatch()) out << QStringLiteral("%1: %2").arg(i + 1).arg(lines[i].trimmed());
    }
    return out;
}

// The lines of `text` that wait a fixed time.
QStringList fixedWaits(const QString &text) {
    static const QRegularExpression wait(QStringLiteral(
        R"(\bqWait\s*\(|\bqSleep\s*\(|\b(?:QThread::)?(?:msleep|usleep)\s*\(|\bsleep_(?:for|until)\s*\(|\bQThread::sleep\s*\()"));
    return linesMatching(text, wait);
}

// The lines of `text` that check with QtTest's macros: in a GoogleTest test a
// failed QVERIFY or QTRY_COMPARE only returns from the test, which then passes.
QStringList qtTestChecks(const QString &text) {
    static const QRegularExpression check(QStringLiteral(R"(\bQ(?:TRY_)?(?:VERIFY|COMPARE|FAIL|SKIP)\w*\s*\()"));
    return linesMatching(text, check);
}

// Every test source (this file's own examples left out), each with the hits of `scan`.
::testing::AssertionResult noTestSource(QStringList (*scan)(const QString &)) {
    QStringList found;
    int files = 0;
    QDirIterator it(vt::test::sourceDir() + QStringLiteral("/tests"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/fixed_waits_scan_test.cpp"))) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "cannot read " << path.toStdString();
        for (const QString &hit : scan(QString::fromUtf8(f.readAll())))
            found << path.mid(vt::test::sourceDir().size() + 1) + u':' + hit;
        ++files;
    }
    if (files < 100) return ::testing::AssertionFailure() << "only " << files << " test sources found";
    if (!found.isEmpty()) return ::testing::AssertionFailure() << found.join(u'\n').toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(FixedWaitsScan, NoTestWaitsAFixedTime) { EXPECT_TRUE(noTestSource(fixedWaits)); }

TEST(FixedWaitsScan, NoTestChecksWithQtTestMacros) { EXPECT_TRUE(noTestSource(qtTestChecks)); }

// Each kind of fixed wait and of QtTest check is found; waits for a
// condition, GoogleTest checks and comments pass.
TEST(FixedWaitsScan, FindsFixedWaitsAndQtTestChecksAndPassesTheRest) {
    struct Case {
        const char *line;
        bool fixed, qtTest;
    };
    const Case cases[] = {
        {"QTest::qWait(50);", true, false},
        {"QTest::qSleep(10);", true, false},
        {"QThread::msleep(5);", true, false},
        {"std::this_thread::sleep_for(std::chrono::milliseconds(20));", true, false},
        {"QThread::sleep(1);", true, false},
        {"QVERIFY(done);", false, true},
        {"QVERIFY2(done, \"why\");", false, true},
        {"QCOMPARE(a, b);", false, true},
        {"QTRY_VERIFY(shown());", false, true},
        {"QTRY_COMPARE_WITH_TIMEOUT(level, 1.0, 2000);", false, true},
        {"QFAIL(\"never\");", false, true},
        {"ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 1000));", false, false},
        {"EXPECT_TRUE(test::waitUntil([&] { return shown; }));", false, false},
        {"// QTest::qWait(50) was here", false, false},
        {"// QTRY_VERIFY(shown()) was here", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(!fixedWaits(QString::fromUtf8(c.line)).isEmpty(), c.fixed) << c.line;
        EXPECT_EQ(!qtTestChecks(QString::fromUtf8(c.line)).isEmpty(), c.qtTest) << c.line;
    }
}
