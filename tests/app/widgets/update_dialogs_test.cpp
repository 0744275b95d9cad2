/*
 * Runs the update check and download dialogs against a fake HTTP server, with link opening,
 * signature checking and process control replaced by small recording classes. Each test scripts
 * the server's replies first, then starts a check or a download from a page inside a
 * NavigationStack. The requests travel through the real NetworkHttp, and the outcome is read back
 * from the newest modal overlay, the page's snackbar or the recorders. The environment handed to
 * the code under test holds plain pointers to fixture members, so it is filled in SetUp, before
 * anything starts.
 */
#include "services/http_client.h"
#include "services/platform_channels.h"
#include "support/fake_server.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"
#include "widgets/navigation_stack.h"
#include "widgets/snackbar.h"
#include "widgets/update_dialogs.h"
#include "support/waits.h"

#include <QCoroTask>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::FakeReply;
using vt::test::FakeServer;

namespace {

// Keeps every URL handed to it and reports success, so a test can tell a link opened outside from
// one fetched through the server.
struct RecordingLauncher final : UrlLauncher {
    QList<QUrl> launched;
    QCoro::Task<bool> canLaunch(QUrl) override { co_return true; }
    QCoro::Task<PlatformResult<bool>> launchUrl(QUrl url, LaunchMode) override {
        launched << url;
        co_return PlatformResult<bool>{true, std::nullopt};
    }
};

// Accepts any file, so a test body needs no real signature. The signer's name repeats the
// publisher set in SetUp; change both together.
struct ValidSignature final : update::SignatureVerifier {
    bool supported() const override { return true; }
    update::SignatureCheck verify(const QString &) override {
        return {update::SignatureCheck::Status::Valid, QStringLiteral("Quelmar Test Signing")};
    }
};

struct NoExit final : update::ProcessControl {
    QString exe;
    // -1 means that exitProcess was not called. A completed hand-over records 0, and the failure
    // test expects -1 to be still there.
    int exitCode = -1;
    QString executablePath() const override { return exe; }
    bool startDetached(const QString &, const QStringList &) override { return true; }
    void exitProcess(int code) override { exitCode = code; }
};

// Members are destroyed in reverse order: env goes before the launcher, verifier and process it
// points to, and nav goes before the server.
struct UpdateDialogs : ::testing::Test {
    FakeServer server;
    QTemporaryDir tmp;
    RecordingLauncher launcher;
    ValidSignature verifier;
    NoExit process;
    NavigationStack nav;
    QWidget *page = new QWidget;
    UpdateEnvironment env;

    void SetUp() override {
        nav.resize(1280, 720);
        nav.push(page);
        nav.show();
        process.exe = tmp.filePath(QStringLiteral("app/vardelle.exe"));
        env.settings.productBaseUrl = server.base();
        env.settings.tempParent = tmp.path();
        env.settings.publisher = QStringLiteral("Quelmar Test Signing");
        // Short limits make a silent server fail within a test's patience, and the zero exit delay
        // lets the exit code appear as soon as the installer is handed over. RendersEachDialog
        // raises the idle limit for its own needs.
        env.settings.headTimeoutMs = 300;
        env.settings.idleTimeoutMs = 300;
        env.settings.exitDelayMs = 0;
        env.http = std::make_shared<NetworkHttp>();
        env.launcher = &launcher;
        env.verifier = &verifier;
        env.process = &process;
    }
    // Deletes the overlays directly instead of closing them, while nav still exists.
    // RendersEachDialog also calls it between pictures, so it has to work more than once in a
    // test, and with no overlay open it does nothing.
    void TearDown() override {
        for (ModalOverlay *o : ModalOverlay::openIn(&nav)) delete o;
    }
    // Runs a whole check before returning, so its dialog or snackbar can be looked up on the next
    // line. The check ends once the dialog is open; it does not wait for an answer.
    void check() { QCoro::waitFor(checkForUpdates(page, env)); }
    // Takes the last open overlay as the one in front; null when none is open.
    QWidget *dialog() const {
        const auto open = ModalOverlay::openIn(&nav);
        return open.isEmpty() ? nullptr : open.last()->content();
    }
    // Searches by object name, and the tests pass the visible caption, so the dialogs must name
    // their buttons by their captions. Null without a dialog or a match.
    QPushButton *button(const QString &name) const {
        QWidget *d = dialog();
        return d ? d->findChild<QPushButton *>(name) : nullptr;
    }
    QStringList texts(const char *objectName) const {
        QStringList out;
        if (QWidget *d = dialog())
            for (QLabel *l : d->findChildren<QLabel *>(QString::fromLatin1(objectName))) out << l->text();
        return out;
    }
    void offer(QJsonObject reply) { server.on("GET", "/api/check_update.php", FakeReply::json(reply)); }
};

} // namespace

TEST_F(UpdateDialogs, ViewModels) {
    update::UpdateOffer o;
    o.latestVersion = QStringLiteral("2.2 beta/1");
    o.changelog = {QStringLiteral("Faster vargas"), QStringLiteral("7")};
    const UpdateAvailableView a = updateAvailableView(o);
    EXPECT_EQ(a.subtitle, "Version 2.2 beta/1 is ready to install automatically");
    EXPECT_EQ(a.intro, "A new version of Veltrana (v2.2 beta/1) is available with updated calculation engines and "
                       "improvements.");
    EXPECT_EQ(a.bullets, (QStringList{"• Faster vargas", "• 7"}));
    // An empty changelog gives no bullets at all, not a default line.
    o.changelog.clear();
    EXPECT_TRUE(updateAvailableView(o).bullets.isEmpty());
    EXPECT_EQ(upToDateView({}).versionLine(), "You are running Veltrana Version 2.1.6.");

    UpdateProgressState s;
    UpdateProgressView v = progressView(s, QStringLiteral("2.2.0"));
    EXPECT_EQ(v.titleLine(), "Updating to Veltrana v2.2.0");
    EXPECT_EQ(v.status, "Preparing Windows auto-update...");
    EXPECT_EQ(v.note, "The app will automatically install silently and relaunch once finished.");
    EXPECT_TRUE(v.indeterminate);
    EXPECT_TRUE(v.buttons.isEmpty());
    // The error alone changes the view: the title turns, the progress goes and the two buttons
    // appear, with the rest of the state untouched.
    s.error = QStringLiteral("Boom");
    v = progressView(s, QStringLiteral("2.2.0"));
    EXPECT_EQ(v.titleLine(), "Update Download Interrupted");
    EXPECT_FALSE(v.showsProgress);
    EXPECT_EQ(v.buttons, (QStringList{"Close", "Retry Download"}));
}

TEST_F(UpdateDialogs, EitherAnswerOpensItsNotesOutsideAndCloses) {
    struct Case {
        QJsonValue available;
        const char *dialogName, *notesButton, *closeButton;
    };
    // A text "true" is not the boolean: the up-to-date dialog.
    const Case cases[] = {{"true", "upToDateDialog", "View Release Notes", "OK"},
                          {true, "updateAvailableDialog", "Release Notes", "Remind Me Later"}};
    for (const Case &c : cases) {
        // The launcher serves both rounds, so without this the second round would count two
        // launches instead of one.
        launcher.launched.clear();
        offer({{"is_update_available", c.available},
               {"latest_version", "2.2.0"},
               {"release_notes_url", server.url("/notes").toString()}});
        check();
        ASSERT_NE(dialog(), nullptr) << c.dialogName;
        EXPECT_EQ(dialog()->objectName(), c.dialogName);
        button(c.notesButton)->click();
        test::drainEvents();
        ASSERT_EQ(launcher.launched.size(), 1) << c.dialogName;
        EXPECT_EQ(launcher.launched.first(), server.url("/notes"));
        EXPECT_NE(dialog(), nullptr) << "stays open";
        button(c.closeButton)->click();
        // The close may finish after the click returns, so this polls. It also keeps the first
        // round's dialog from being taken for the second's.
        EXPECT_TRUE(test::waitUntil([&] { return dialog() == nullptr; }, "the dialog to close")) << c.dialogName;
    }
    EXPECT_TRUE(server.requestsTo("/notes").isEmpty()); // opened outside, never fetched
}

TEST_F(UpdateDialogs, ServerTroubleShowsMessagesOnly) {
    // A 500 counts as an unreachable server even though its body is valid JSON. Below, a 200 whose
    // body is not JSON leads to the other message.
    server.on("GET", "/api/check_update.php", FakeReply::json(QJsonObject{}, 500));
    check();
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_NE(Snackbar::current(page), nullptr);
    EXPECT_EQ(Snackbar::current(page)->text(),
              "Unable to reach Veltrana update server. Please check internet connection.");
    server.on("GET", "/api/check_update.php", FakeReply::raw("oops", 200, "text/html"));
    check();
    EXPECT_EQ(Snackbar::current(page)->text(), "Could not check for updates. Running offline mode.");
}

TEST_F(UpdateDialogs, NothingShowsOnceTheContextIsGone) {
    FakeReply slow = FakeReply::json(QJsonObject{{"is_update_available", true}});
    // Holds the reply back long enough for the button to be deleted while the request is still
    // open.
    slow.delayMs = 100;
    server.on("GET", "/api/check_update.php", slow);
    auto *button = new QPushButton(page);
    // Started but not awaited: the coroutine runs to its first suspension, by which time the
    // progress snackbar is up. The button is the context, while the snackbar belongs to the page
    // and can still be found there.
    auto task = checkForUpdates(button, env);
    ASSERT_NE(Snackbar::current(page), nullptr);
    EXPECT_EQ(Snackbar::current(page)->text(), "Checking for Veltrana updates...");
    EXPECT_NE(Snackbar::current(page)->findChild<QWidget *>("updateCheckSpinner"), nullptr);
    delete button;
    // The reply does offer an update, so the absent dialog shows that the resumed check noticed
    // its context was gone.
    QCoro::waitFor(std::move(task));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(UpdateDialogs, UpdateFailsThenRetriesFromTheStart) {
    offer({{"is_update_available", true},
           {"latest_version", "2.2.0"},
           {"mirror_download_url", server.url("/mirror.exe").toString()},
           {"download_url", server.url("/main.exe").toString()},
           {"changelog", QJsonArray{"Bhava bala tables", 3}}});
    // Status 200 is not enough: an HTML body is refused as an installer. With the main link
    // answering 404, both sources fail.
    server.on("GET", "/mirror.exe", FakeReply::raw("<html>", 200, "text/html"));
    server.on("GET", "/main.exe", FakeReply::raw("", 404, "text/html"));
    check();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->objectName(), "updateAvailableDialog");
    EXPECT_EQ(texts("changelogLine"), (QStringList{"• Bhava bala tables", "• 3"}));
    button("Download & Update")->click();

    auto *progress = qobject_cast<UpdateProgressDialog *>(dialog());
    ASSERT_NE(progress, nullptr);
    // The download starts with the dialog; no further click is needed.
    EXPECT_TRUE(progress->state().busy);
    EXPECT_EQ(progress->button("Close"), nullptr); // no way out while it runs
    // The key goes to the overlay around the dialog, and the same dialog must still be open
    // afterwards.
    QTest::keyClick(ModalOverlay::of(progress), Qt::Key_Escape);
    EXPECT_EQ(dialog(), progress);

    // The dialog shows its description: title, status and note as the view has them.
    const auto shown = [progress](const char *name) {
        const QLabel *l = progress->findChild<QLabel *>(QString::fromLatin1(name));
        return l && l->isVisibleTo(progress) ? l->text() : QString();
    };
    EXPECT_EQ(shown("updateTitle"), progress->view().titleLine());
    EXPECT_EQ(shown("updateStatus"), progress->view().status);
    EXPECT_EQ(shown("updateNote"), progress->view().note);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->state().error.has_value(); }, 5000));
    EXPECT_EQ(shown("updateTitle"), "Update Download Interrupted");
    // The helper gives an empty string for a label that is absent or hidden, so this says the note
    // is gone.
    EXPECT_EQ(shown("updateNote"), QString());
    EXPECT_EQ(shown("updateError"), update::downloadFailedMessage());
    EXPECT_EQ(*progress->state().error, update::downloadFailedMessage());
    EXPECT_EQ(progress->view().title, "Update Download Interrupted");
    EXPECT_EQ(server.requestsTo("/mirror.exe").size(), 1);
    EXPECT_EQ(server.requestsTo("/main.exe").size(), 1);
    ASSERT_NE(progress->button("Retry Download"), nullptr);

    // Connected after the first failure, so the list holds only the steps of the retry.
    QList<std::pair<double, QString>> seen;
    QObject::connect(progress, &UpdateProgressDialog::stateChanged, progress,
                     [&] { seen.append({progress->state().progress, progress->state().status}); });
    // The click itself clears the error and announces the first two steps, 0.01 and 0.02, before
    // the event loop runs again.
    progress->button("Retry Download")->click();
    EXPECT_FALSE(progress->state().error);
    EXPECT_TRUE(progress->state().busy);
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[0], (std::pair<double, QString>{0.01, "Starting download of Veltrana v2.2.0..."}));
    EXPECT_EQ(seen[1], (std::pair<double, QString>{0.02, "Connecting to Veltrana update server..."}));
    // A second start while one runs does nothing.
    QCoro::waitFor(progress->startUpdate());
    // A second run would have announced its own first step and made this at least 3.
    EXPECT_EQ(seen.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->state().error.has_value(); }, 5000));
    // The server counts both attempts, 1 + 1 = 2: the retry asks the mirror again instead of
    // continuing with the other link.
    EXPECT_EQ(server.requestsTo("/mirror.exe").size(), 2);
    progress->button("Close")->click();
    EXPECT_TRUE(test::waitUntil([&] { return dialog() == nullptr; }, "the dialog to close"));
    EXPECT_EQ(process.exitCode, -1);
}

TEST_F(UpdateDialogs, AcceptedDownloadHandsOverAndExits) {
    // A body of exactly 1 MiB that begins with MZ, the mark of a Windows executable, so it passes
    // for an installer.
    QByteArray exe(1048576, 'x');
    exe[0] = 'M';
    exe[1] = 'Z';
    update::UpdateOffer o;
    o.latestVersion = QStringLiteral("2.2.0");
    o.primaryUrl = server.url("/ok.exe").toString();
    server.on("GET", "/ok.exe", FakeReply::raw(exe, 200, "application/octet-stream"));
    UpdateProgressDialog *d = showUpdateProgressDialog(page, o, env);
    // The recorder returns from exitProcess, so the dialog outlives the exit and its final state
    // can be read below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return process.exitCode == 0; }, 5000));
    EXPECT_DOUBLE_EQ(d->state().progress, 1.0);
    EXPECT_EQ(d->state().status, "Download verified! Installing v2.2.0 & restarting Veltrana...");
    EXPECT_FALSE(d->state().error);
}

TEST_F(UpdateDialogs, RendersEachDialog) {
    test::ThemeScope theme;
    // Leaves the stalled download running long enough for its picture; with the 300 ms of SetUp it
    // could fail first. It must be set before env is passed on.
    env.settings.idleTimeoutMs = 1500;
    auto shot = [&](const QString &name) { EXPECT_TRUE(test::shotShowsItsTexts(&nav, name)); };
    offer({{"is_update_available", false}});
    check();
    shot("update_up_to_date");
    TearDown();
    offer({{"is_update_available", true},
           {"latest_version", "2.2.0"},
           {"changelog", QJsonArray{"Faster Shadbala and Bhava Bala tables", "KP significators for all 249 numbers",
                                    "Sharper chart printing"}}});
    check();
    shot("update_available");
    TearDown();
    update::UpdateOffer o;
    o.latestVersion = QStringLiteral("2.2.0");
    o.primaryUrl = server.url("/slow.exe").toString();
    FakeReply slow = FakeReply::raw(QByteArray(2000000, 'M'), 200, "application/octet-stream");
    // Stops after 700000 of 2000000 bytes, 35 %, so the bar stands partway until the idle limit
    // turns the stall into the failed dialog.
    slow.stallAfterBytes = 700000;
    server.on("GET", "/slow.exe", slow);
    UpdateProgressDialog *d = showUpdateProgressDialog(page, o, env);
    (void)QTest::qWaitFor([&] { return d->state().progress > 0.2; }, 3000);
    shot("update_progress");
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->state().error.has_value(); }, 8000));
    shot("update_failed");
    // The same failed dialog is laid out again in the narrow window, without being reopened.
    nav.resize(420, 760);
    shot("update_failed_narrow");
}
