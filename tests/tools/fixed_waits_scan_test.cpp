// Tests wait for what they expect, never for a time: a scan of every test
// source for a fixed sleep or an event loop spun for a number of
// milliseconds (qWait, qSleep, msleep, this_thread::sleep_for …). A wait for
// a condition (waitUntil, QTest::qWaitFor with a predicate) is fine.
#include "support/source_dir.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The lines of `text` that wait a fixed time, comments left out.
QStringList fixedWaits(const QString &text) {
    static const QRegularExpression wait(QStringLiteral(
        R"(\bqWait\s*\(|\bqSleep\s*\(|\b(?:QThread::)?(?:msleep|usleep)\s*\(|\bsleep_(?:for|until)\s*\(|\bQThread::sleep\s*\()"));
    QStringList out;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
        if (wait.match(code).hasMatch()) out << QStringLiteral("%1: %2").arg(i + 1).arg(lines[i].trimmed());
    }
    return out;
}

} // namespace

TEST(FixedWaitsScan, NoTestWaitsAFixedTime) {
    QStringList found;
    int files = 0;
    QDirIterator it(vt::test::sourceDir() + QStringLiteral("/tests"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/fixed_waits_scan_test.cpp"))) continue; // its own examples
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const QString &hit : fixedWaits(QString::fromUtf8(f.readAll())))
            found << path.mid(vt::test::sourceDir().size() + 1) + u':' + hit;
        ++files;
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(FixedWaitsScan, FindsEachKindOfFixedWaitAndPassesConditions) {
    struct Case {
        const char *line;
        bool fixed;
    };
    const Case cases[] = {
        {"QTest::qWait(50);", true},
        {"QTest::qSleep(10);", true},
        {"QThread::msleep(5);", true},
        {"std::this_thread::sleep_for(std::chrono::milliseconds(20));", true},
        {"QThread::sleep(1);", true},
        {"ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 1000));", false},
        {"EXPECT_TRUE(test::waitUntil([&] { return shown; }));", false},
        {"// QTest::qWait(50) was here", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(!fixedWaits(QString::fromUtf8(c.line)).isEmpty(), c.fixed) << c.line;
}
