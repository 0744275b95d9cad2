/*
 * Runs vt-gallery through the shared runTool helper and judges it by its exit code, its printed
 * text and the PNG files it leaves. Tests that expect images give the tool a temporary folder of
 * their own, so files of one run cannot pass for those of another. Each run must first exit with
 * 0; on failure the tool's error text is shown.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/tool_run.h"

namespace {

using GalleryRun = vt::test::ToolRun;

GalleryRun vtGallery(const QStringList &args)
{
    return vt::test::runTool("vt-gallery", args);
}

} // namespace

TEST(VtGalleryTool, WritesOneImagePerViewChartLanguageAndSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const GalleryRun r = vtGallery({"--out", dir.path(), "--size", "300", "--lang", "hi", "--view", "north,south"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Sorting by name makes the comparison independent of writing order, and comparing the whole
    // list also catches extra images: 2 views x 2 charts x 1 language x 1 size gives 4 files.
    const QStringList files = QDir(dir.path()).entryList({"*.png"}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"north_crowded_hi_300.png", "north_sample_hi_300.png", "south_crowded_hi_300.png",
                                  "south_sample_hi_300.png"}));
    // The PNG header: signature, then the IHDR chunk with width and height (big-endian).
    QFile png(dir.filePath("north_sample_hi_300.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const QByteArray head = png.read(24);
    ASSERT_EQ(head.size(), 24);
    EXPECT_TRUE(head.startsWith("\x89PNG"));
    auto be32 = [&](int at) {
        // The quint8 casts keep bytes of 0x80 and above from turning negative where char is
        // signed. 300 is stored as 00 00 01 2C, read as 256 + 44.
        return (quint32(quint8(head[at])) << 24) | (quint32(quint8(head[at + 1])) << 16) |
               (quint32(quint8(head[at + 2])) << 8) | quint32(quint8(head[at + 3]));
    };
    EXPECT_EQ(be32(16), 300u);
    EXPECT_EQ(be32(20), 300u);
}

TEST(VtGalleryTool, ExplainsItselfAndRefusesBadOptions)
{
    const GalleryRun help = vtGallery({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--size LIST"));
    EXPECT_TRUE(help.out.contains("made-up birth"));
    EXPECT_EQ(vtGallery({"--size", "12"}).exitCode, 2);
    EXPECT_EQ(vtGallery({"--lang", "xx"}).exitCode, 2);
    EXPECT_EQ(vtGallery({"--frobnicate"}).exitCode, 2);
    const GalleryRun list = vtGallery({"--list"});
    EXPECT_TRUE(list.out.contains("bengali\n"));
}

// Every view of the list draws its scene: one image per view and chart, each
// more than the plain ground of the window (a PNG of one colour is tiny).
TEST(VtGalleryTool, EveryListedViewDrawsItsScene)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Without SkipEmptyParts the newline after the last name would add an empty view, whose image
    // could not exist.
    const QStringList views = QString::fromUtf8(vtGallery({"--list"}).out).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(views.size(), 16);
    const GalleryRun r = vtGallery({"--out", dir.path(), "--size", "300", "--lang", "en"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const QString &view : views)
        for (const char *chart : {"sample", "crowded"}) {
            const QFileInfo png(dir.filePath(view + "_" + chart + "_en_300.png"));
            ASSERT_TRUE(png.exists()) << png.fileName().toStdString();
            EXPECT_GT(png.size(), 4000) << png.fileName().toStdString();
        }
}
