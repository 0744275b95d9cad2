// Outside files: only regular files are read, never past the limit whatever
// their size says, and only regular files are written over.
#include "services/outside_file.h"
#include "support/special_files.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace vt::outsidefile;

#ifndef Q_OS_WIN
// The table pairs a path and a limit with the expected status. small.txt holds 5 bytes, so a limit
// of 5 reads it and a limit of 4 gives TooLarge: the limit itself is still allowed.
TEST(OutsideFile, ReadsOnlyARegularFileAndNoMoreThanTheLimit)
{
    vt::test::SpecialFiles special;
    ASSERT_TRUE(special.make(1000));
    const QString small = special.dir.path() + "/small.txt";
    {
        // The inner scope closes the file, which flushes the five bytes before read() opens it.
        QFile f(small);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345");
    }
    const struct {
        QString path;
        qint64 limit;
        ReadStatus status;
    } cases[] = {
        {small, 5, ReadStatus::Ok},
        {small, 4, ReadStatus::TooLarge},
        {special.big, 1000, ReadStatus::TooLarge},
        {"/dev/zero", 1000, ReadStatus::NotRegular},
        {special.fifo, 1000, ReadStatus::NotRegular}, // no writer: opening does not wait
        {special.dir.path(), 1000, ReadStatus::NotRegular},
        {special.dir.path() + "/missing", 1000, ReadStatus::CannotOpen},
        // A /proc file says its size is 0; what it holds still counts.
        {"/proc/self/status", 10, ReadStatus::TooLarge},
        {"/proc/self/status", 1 << 20, ReadStatus::Ok},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ReadResult r = read(c.path, c.limit);
        EXPECT_EQ(r.status, c.status);
        // The error text is empty exactly when the read succeeded, so a caller can test either
        // one.
        EXPECT_EQ(r.ok(), r.error.isEmpty());
        if (r.ok()) {
            EXPECT_LE(r.bytes.size(), c.limit);
            EXPECT_FALSE(r.bytes.isEmpty());
        } else {
            // A failed read hands back no partial bytes, so a cut-off file cannot be taken for a
            // whole one.
            EXPECT_TRUE(r.bytes.isEmpty());
            EXPECT_TRUE(r.error.contains(c.path)) << r.error.toStdString();
        }
    }
    EXPECT_EQ(read(small, 5).bytes, "12345");
}

TEST(OutsideFile, WritesOnlyOverARegularFile)
{
    vt::test::SpecialFiles special;
    ASSERT_TRUE(special.make(0));
    // A character device, a pipe and a folder must each be refused both by the check beforehand
    // and by the write itself.
    for (const QString &path : {QStringLiteral("/dev/null"), special.fifo, special.dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(notWritableProblem(path).endsWith("not a file; nothing was written"));
        EXPECT_FALSE(writeRegular(path, "x").isEmpty());
    }
    // The refused write must leave the pipe in place, not replace it with a regular file.
    EXPECT_TRUE(QFileInfo(special.fifo).isFile() == false && QFileInfo(special.fifo).exists());
    const QString fresh = special.dir.path() + "/new.html";
    EXPECT_TRUE(notWritableProblem(fresh).isEmpty());
    // The result is the problem text, so empty means written. The second write replaces "one" and
    // does not append to it.
    EXPECT_TRUE(writeRegular(fresh, "one").isEmpty());
    EXPECT_TRUE(writeRegular(fresh, "two").isEmpty());
    EXPECT_EQ(read(fresh, 10).bytes, "two");
}
#endif
