/*
 * Runs the font download against a fake server and a temporary folder. One path answers with a
 * real Poppins file when the source tree has one, and the others answer with HTML. Registered
 * fonts last for the whole process, so the test first asks whether the family is already there.
 */
#include "services/font_service.h"
#include "services/http_client.h"
#include "support/fake_server.h"
#include "utils/app_theme.h"
#include "support/source_dir.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::FakeReply;
using vt::test::FakeServer;

// Without Poppins among the assets the faces come from the font service and
// are kept in the download folder; a body that is not a font is not kept.
TEST(FontService, DownloadsPoppinsWhenItIsMissing) {
    if (AppTheme::poppinsLoaded()) GTEST_SKIP() << "Poppins already registered in this process";
    QFile real(vt::test::sourceDir() + QStringLiteral("/assets/fonts/Poppins-400.woff2"));
    const bool haveReal = real.open(QIODevice::ReadOnly);
    const QByteArray font = haveReal ? real.readAll() : QByteArray();
    FakeServer server;
    const auto files = FontService::poppinsDownloads();
    for (const auto &[file, path] : files)
        server.on("GET", path, FakeReply::raw(file == QLatin1String("Poppins-400.woff2") && haveReal ? font : "<html>",
                                              200, "font/woff2"));
    QTemporaryDir dir;
    NetworkHttp http;
    const bool ok = QCoro::waitFor(FontService::ensurePoppins(http, server.base(), dir.path()));
    EXPECT_EQ(server.requests().size(), files.size());
    // This body came with status 200 and a font content type, so only its content can have ruled
    // it out.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Poppins-700.woff2"))));
    // The checks above hold without a real font; those below need one.
    if (!haveReal) GTEST_SKIP() << "no Poppins file to serve";
    EXPECT_TRUE(ok);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Poppins-400.woff2"))));
    EXPECT_EQ(AppTheme::fontFamily(), QStringLiteral("Poppins"));
}
