/*
 * Starts the whole application root over test services and follows it from the splash to the home
 * screen. Each test prepares its services first, since the root receives them when it is built,
 * then waits for start() before looking at the navigator's top page. The cases cover an account
 * client made on first demand, a language without a phrase file and a settings file that cannot be
 * parsed. Work that goes on after start(), such as making the client or showing a notice, is
 * awaited with a time limit.
 */
#include "screens/home_screen.h"
#include "screens/splash_screen.h"
#include "screens/veltrana_app.h"
#include "services/api_service.h"
#include "services/http_client.h"
#include "services/secret_store.h"
#include "services/translation_service.h"
#include "shell_fixture.h"
#include "support/fake_server.h"
#include "services/preferences.h"
#include "widgets/snackbar.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

TEST(VeltranaApp, TheAccountClientIsMadeByTheSplashAndOnlyOnce) {
    test::FakeServer server;
    auto prefs = std::make_shared<MemoryPreferences>();
    AppServices s = test::testServices(prefs);
    s.http = std::make_shared<NetworkHttp>();
    auto secrets = std::make_shared<MemorySecretStore>();
    int made = 0;
    s.api.lazy = std::make_shared<AppServices::LazyApi>();
    // The maker holds its own copies of these, because the client is built from plain references
    // to them. Only the counter is captured by reference.
    std::shared_ptr<Http> http = s.http;
    const Clock *clock = s.clock;
    const QString base = server.base() + QStringLiteral("/api");
    s.api.lazy->make = [&, http, prefs, clock, secrets, base] {
        ++made;
        ApiService::Config c;
        c.apiBaseUrl = base;
        c.transitBaseUrl = base;
        return std::make_shared<ApiService>(*http, *prefs, *clock, *secrets, c);
    };
    VeltranaApp root(s);
    root.resize(1280, 720);
    root.show();
    EXPECT_EQ(made, 0); // no view asked for it yet
    QCoro::waitFor(root.start());
    ASSERT_NE(qobject_cast<SplashScreen *>(root.navigator()->top()), nullptr);
    // The client may be made after start() has returned, so the count is awaited. The two get()
    // calls below must then share that client and leave the count at 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return made == 1; }, 2000));
    EXPECT_EQ(root.services().api.get(), root.services().api.get());
    EXPECT_EQ(made, 1);
    // A click enters the home screen; the splash cannot be returned to.
    QTest::mouseClick(root.navigator()->top(), Qt::LeftButton);
    EXPECT_NE(qobject_cast<HomeScreen *>(root.navigator()->top()), nullptr);
    // A depth of 1 shows that the home screen replaced the splash instead of lying on top of it.
    EXPECT_EQ(root.navigator()->depth(), 1);
}

TEST(VeltranaApp, AMissingPhraseFileStillLeadsToTheSplash) {
    auto prefs = std::make_shared<MemoryPreferences>();
    prefs->setString(QStringLiteral("app_language"), QStringLiteral("vi")); // no phrase file for it
    AppServices s = test::testServices(prefs);
    test::FakeServer server;
    TranslationService::configure({.preferences = prefs,
                                   .assets = s.assets,
                                   .http = std::make_shared<NetworkHttp>(),
                                   .translateBaseUrl = server.base(),
                                   .requestTimeoutMs = 2000});
    s.translation = &TranslationService::instance();
    VeltranaApp root(s);
    QCoro::waitFor(root.start());
    EXPECT_NE(qobject_cast<SplashScreen *>(root.navigator()->top()), nullptr);
    // The translation service outlives this test, so it is given fresh preferences that do not
    // hold the language chosen above.
    TranslationService::configure({.preferences = std::make_shared<MemoryPreferences>(),
                                   .assets = s.assets,
                                   .http = std::make_shared<NetworkHttp>(),
                                   .translateBaseUrl = server.base()});
}

TEST(VeltranaApp, ACorruptSettingsFileIsToldOnceWithWhereItWent) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The array and the object are never closed, so parsing fails. The scope around the file
        // closes it, and so writes it out, before the preferences read it.
        f.write("{\"local_saved_charts_guest\": [");
    }
    auto prefs = std::make_shared<JsonFilePreferences>(path);
    AppServices s = test::testServices(prefs);
    VeltranaApp root(s);
    root.resize(1280, 720);
    root.show();
    QCoro::waitFor(root.start());
    QTest::mouseClick(root.navigator()->top(), Qt::LeftButton);
    ASSERT_NE(qobject_cast<HomeScreen *>(root.navigator()->top()), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Snackbar::current(&root) != nullptr; }, 2000));
    const QString told = Snackbar::current(&root)->text();
    // The damaged file is kept under a new name with a varying ending, hence the pattern. The
    // notice must name that very file, in the platform's own path style.
    const QStringList aside = QDir(dir.path()).entryList({"preferences.json.corrupt-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(dir.filePath(aside[0])))) << told.toStdString();
    // The application has already fetched the notice to show it, so asking again must give
    // nothing.
    EXPECT_FALSE(setAsideNotice(*prefs)); // said once
}
