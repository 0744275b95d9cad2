// The account, settings and update views at the window widths the program
// supports, in English and in Hindi: each picture shows all its texts, and the
// pages fit the width (nothing wider than the window).
#include "support/source_dir.h"
#include "screens/about_veltrana_screen.h"
#include "screens/auth/login_screen.h"
#include "screens/auth/register_screen.h"
#include "screens/settings/language_settings_screen.h"
#include "services/http_client.h"
#include "services/translation_service.h"
#include "shell_fixture.h"
#include "support/fake_server.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"
#include "widgets/update_dialogs.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// Both tests run the same tour and differ only in the language. One preference store serves the
// screens' services and the translation service, so the two work on the same stored settings.
struct Tour : ::testing::Test {
    test::FakeServer server; // the online translation answers nothing useful
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    AppServices services = test::testServices(prefs);
    test::ThemeScope theme;

    void configure() {
        // Texts are read from the assets folder of the source tree and online translation goes to
        // the fake server, so the pictures don't depend on an outside service. The half-second
        // limit keeps a request without a useful answer from holding up the tour.
        TranslationService::configure({.preferences = prefs,
                                       .assets = std::make_shared<FileAssets>(vt::test::sourceDir() + QStringLiteral("/assets")),
                                       .http = std::make_shared<NetworkHttp>(),
                                       .translateBaseUrl = server.base(),
                                       .requestTimeoutMs = 500});
    }
    void SetUp() override { configure(); }
    void TearDown() override { configure(); }

    void tour(const QString &lang) {
        // The language has to be in place before the first page is built, because a page may take
        // its texts while it is constructed.
        QCoro::waitFor(TranslationService::instance().setLanguage(lang));
        // The table holds functions and not finished widgets, so each page is built inside the
        // loop, after the language change, and gets a window of its own.
        const std::pair<const char *, std::function<QWidget *()>> pages[] = {
            {"login", [this] { return new LoginScreen(services); }},
            {"register", [this] { return new RegisterScreen(services); }},
            {"language", [this] { return new LanguageSettingsScreen(services); }},
            {"about", [this] { return new AboutVeltranaScreen(services); }},
        };
        for (const auto &[name, make] : pages) {
            test::Window win;
            win.nav.push(new QWidget);
            QWidget *page = make();
            win.nav.push(page);
            for (int width : {800, 1024, 1280, 1920}) {
                // The height follows from the width at 16:9, so 800 gives 450 and 1920 gives 1080.
                win.nav.resize(width, width * 9 / 16);
                // Name, language and width together keep the picture names apart, for example
                // login_hi_800.
                const QString shot = QStringLiteral("%1_%2_%3").arg(QLatin1String(name), lang).arg(width);
                EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, shot)) << shot.toStdString();
                EXPECT_LE(page->minimumSizeHint().width(), width) << shot.toStdString();
            }
        }
        // The three update dialogs over a page.
        test::Window win;
        auto *page = new QWidget;
        win.nav.push(page);
        update::UpdateOffer offer;
        offer.latestVersion = QStringLiteral("2.2.0");
        offer.changelog = {QStringLiteral("Faster divisional charts"), QStringLiteral("Sade Sati timeline")};
        UpdateEnvironment env;
        for (int width : {800, 1920}) {
            win.nav.resize(width, width * 9 / 16);
            showLatestVersionDialog(page, QString(), env);
            EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, QStringLiteral("uptodate_%1_%2").arg(lang).arg(width)));
            // Deleted at once and not later through the event loop, so the next dialog's picture
            // can't still hold this one.
            for (ModalOverlay *o : ModalOverlay::openIn(&win.nav)) delete o;
            showUpdateAvailableDialog(page, offer, env);
            EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, QStringLiteral("available_%1_%2").arg(lang).arg(width)));
            for (ModalOverlay *o : ModalOverlay::openIn(&win.nav)) delete o;
        }
    }
};

} // namespace

TEST_F(Tour, EnglishAtEveryWidth) { tour(QStringLiteral("en")); }
TEST_F(Tour, HindiAtEveryWidth) { tour(QStringLiteral("hi")); }
