/*
 * Tests the Windows updater from the server's check reply to the moment the program hands over to
 * the installer. An offer is read from JSON, the installer is streamed into a private folder under
 * time limits, its content and signature are checked, and a PowerShell script is started before
 * the process ends. Local fake servers supply the replies, while a fake verifier and a fake
 * process record what would have happened, so no test checks a real signature, starts a program or
 * exits. The install fixture connects these parts through one environment object and collects the
 * error and progress callbacks.
 */
#include "services/app_update_installer_io.h"
#include "services/app_update_service.h"
#include "services/http_client.h"
#include "support/fake_server.h"

#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::update;
using vt::test::FakeReply;
using vt::test::FakeServer;

namespace {

// Builds a body of exactly the given size that starts with head and is filled up with x. With 4096
// and the default head it is "MZ", the start of a Windows executable, followed by 4094 filler
// bytes.
QByteArray installerBytes(qint64 size, QByteArray head = "MZ") {
    QByteArray b(size, 'x');
    b.replace(0, head.size(), head);
    return b;
}

// Approves by default with the publisher name that the fixture expects, so a test changes just the
// field it wants to see refused. The path passed in is ignored; calls shows how often a check was
// made.
struct FakeVerifier final : SignatureVerifier {
    bool isSupported = true;
    SignatureCheck result{SignatureCheck::Status::Valid, QStringLiteral("Quelmar Test Signing")};
    int calls = 0;
    bool supported() const override { return isSupported; }
    SignatureCheck verify(const QString &) override {
        ++calls;
        return result;
    }
};

// Records the hand-off instead of carrying it out. An empty program means that nothing was
// started, and an exitCode of -1 means that no exit was asked for, which keeps it apart from a
// normal exit with 0.
struct FakeProcess final : ProcessControl {
    QString exe;
    bool startOk = true;
    std::function<void()> onExecutablePath; // runs when the hand-off asks for the program's path
    QString program;
    QStringList args;
    int exitCode = -1;
    QString executablePath() const override {
        if (onExecutablePath) onExecutablePath();
        return exe;
    }
    qint64 processId() const override { return 4242; }
    // The arguments are stored even when startOk is false, so a filled program shows an attempt,
    // not a success.
    bool startDetached(const QString &p, const QStringList &a) override {
        program = p;
        args = a;
        return startOk;
    }
    void exitProcess(int code) override { exitCode = code; }
};

// A fake server, a private temporary root, short time limits and the fakes.
struct InstallFixture : ::testing::Test {
    FakeServer server;
    QTemporaryDir root;
    FakeVerifier verifier;
    FakeProcess process;
    // Holds plain pointers to the verifier and process above, so a test can change those fakes
    // after SetUp and the next run sees it.
    InstallerEnvironment env;
    QStringList errors;
    QList<std::pair<double, QString>> progress;

    void SetUp() override {
        // The path has blanks and brackets, as real program folders do. It is just a name here; no
        // such file is created.
        process.exe = root.filePath(QStringLiteral("Program Files (x86)/Veltrana/vardelle.exe"));
        env.settings.productBaseUrl = server.base();
        env.settings.tempParent = root.filePath(QStringLiteral("tmp"));
        QDir().mkpath(env.settings.tempParent);
        // Must equal the signer name in FakeVerifier, or every run that expects success would be
        // refused.
        env.settings.publisher = QStringLiteral("Quelmar Test Signing");
        // Far below the 2000 ms delay of the slow reply, so a timeout shows quickly and cannot be
        // mistaken for a late answer.
        env.settings.headTimeoutMs = 300;
        env.settings.idleTimeoutMs = 300;
        env.settings.exitDelayMs = 10;
        env.verifier = &verifier;
        env.process = &process;
    }
    // Runs one complete update and returns its result. Errors and progress are added to the
    // fixture's lists and not cleared here, so a test that runs several times must clear them
    // itself.
    bool run(const QString &primary, std::optional<QString> fallback = std::nullopt,
             const QString &version = QStringLiteral("2.2.0")) {
        // The updater takes the fallback first and the primary address only after the two
        // callbacks, the reverse of this helper's own order.
        return QCoro::waitFor(downloadAndInstallWindowsUpdate(
            fallback, [this](QString e) { errors << e; },
            [this](double f, QString s) { progress.append({f, s}); }, primary, version, env));
    }
    QString url(const QString &path) const { return server.url(path).toString(); }
    // One text for each progress entry, so an index found here is also valid in progress.
    QStringList statuses() const {
        QStringList out;
        for (const auto &p : progress) out << p.second;
        return out;
    }
    // Private update folders left under the temporary root.
    QStringList leftFolders() const {
        // Returns bare folder names, not paths, and leaves out plain files.
        return QDir(env.settings.tempParent).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

} // namespace

// --- The check reply ---------------------------------------------------------

TEST(UpdateReply, DefaultsAndAddressChoice) {
    UpdateSettings s;
    // The slash at the end is deliberate: the addresses built from it below must not contain a
    // double one.
    s.productBaseUrl = QStringLiteral("https://example.test/");
    // Starts as true so that the check below proves that readOffer writes false.
    bool available = true;
    // An empty object is still a readable reply. The version, download address and release notes
    // fall back to defaults, but there is no fallback address.
    auto o = readOffer(QJsonObject{}, s, &available);
    ASSERT_TRUE(o);
    EXPECT_FALSE(available);
    EXPECT_EQ(o->latestVersion, "2.1.6");
    EXPECT_EQ(o->primaryUrl, "https://example.test/downloads/Veltrana_Setup.exe");
    EXPECT_FALSE(o->fallbackUrl);
    EXPECT_EQ(o->releaseNotesUrl, "https://example.test/index.php?page=release_notes");
    EXPECT_TRUE(o->changelog.isEmpty());

    // A download_url without a mirror serves as both addresses. The installer treats equal
    // addresses as one, so this does not lead to a second attempt.
    o = readOffer(QJsonObject{{"is_update_available", true}, {"download_url", "https://a/x.exe"}}, s, &available);
    EXPECT_TRUE(available);
    EXPECT_EQ(o->primaryUrl, "https://a/x.exe");
    EXPECT_EQ(o->fallbackUrl, "https://a/x.exe");

    // The mirror takes first place and download_url becomes the fallback. Changelog entries that
    // are not text are turned into it: 7 becomes "7" and an object its compact JSON.
    o = readOffer(QJsonObject{{"mirror_download_url", "https://m/x.exe"}, {"download_url", "https://a/x.exe"},
                              {"changelog", QJsonArray{"Faster dasha", 7, QJsonObject{{"k", 1}}}}},
                  s, &available);
    EXPECT_EQ(o->primaryUrl, "https://m/x.exe");
    EXPECT_EQ(o->fallbackUrl, "https://a/x.exe");
    EXPECT_EQ(o->changelog, (QStringList{"Faster dasha", "7", "{\"k\":1}"}));
}

TEST(UpdateReply, OnlyBooleanTrueOffersAndWrongKindsAreUnreadable) {
    UpdateSettings s;
    // The text "true" and the number 1 do not count as an offer. The reply itself stays readable,
    // which is why readOffer must still return a value.
    for (const QJsonValue &flag : {QJsonValue("true"), QJsonValue(1), QJsonValue(false), QJsonValue()}) {
        bool available = true;
        ASSERT_TRUE(readOffer(QJsonObject{{"is_update_available", flag}}, s, &available));
        EXPECT_FALSE(available) << QJsonDocument(QJsonArray{flag}).toJson().toStdString();
    }
    // One field of the wrong kind makes the whole reply unreadable, instead of being replaced by
    // its default. Passing nullptr for the flag is allowed.
    for (const char *key : {"latest_version", "mirror_download_url", "release_notes_url", "changelog"})
        EXPECT_FALSE(readOffer(QJsonObject{{key, 12}}, s, nullptr)) << key;
    // download_url is taken in its text form, whatever it is.
    EXPECT_EQ(readOffer(QJsonObject{{"download_url", 12}}, s, nullptr)->fallbackUrl, "12");
}

TEST(UpdateReply, BodyIsDecodedByItsCharset) {
    // The byte e9 is é in Latin-1 but broken on its own in UTF-8, where the letter is c3 a9.
    // Without a named charset, text/html is read as Latin-1 and JSON as UTF-8; a named charset
    // overrides both.
    const QByteArray latin1 = "{\"changelog\":[\"Caf\xe9\"]}";
    EXPECT_EQ(decodeBody(latin1, "text/html"), QString::fromLatin1(latin1));
    EXPECT_EQ(decodeBody("\xc3\xa9", "application/json"), QStringLiteral("é"));
    EXPECT_EQ(decodeBody("\xc3\xa9", "text/plain; charset=utf-8"), QStringLiteral("é"));
    EXPECT_EQ(decodeBody("\xe9", "application/json; charset=ISO-8859-1"), QStringLiteral("é"));
}

TEST(UpdateRules, AddressesMustBeHttps) {
    EXPECT_TRUE(isAllowedAddress("https://veltrana.app/downloads/x.exe"));
    EXPECT_FALSE(isAllowedAddress("http://veltrana.app/downloads/x.exe"));
    EXPECT_FALSE(isAllowedAddress("ftp://veltrana.app/x.exe"));
    EXPECT_FALSE(isAllowedAddress("file:///C:/x.exe"));
    EXPECT_FALSE(isAllowedAddress(""));
    // An address in a private network gets no exception from the https rule.
    EXPECT_FALSE(isAllowedAddress("http://192.168.1.2/x.exe"));
    // Test builds reach the fake server over plain http on the loopback host only.
    EXPECT_TRUE(isAllowedAddress("http://127.0.0.1:8080/x.exe"));
}

TEST(UpdateRules, FileNamesKeepOnlySafeCharacters) {
    EXPECT_EQ(safeVersion("2.2.0-beta+7_x"), "2.2.0-beta+7_x");
    // The blank and the slash each become an underscore, so a version sent by the server cannot
    // add a folder to the path.
    EXPECT_EQ(installerFileName("2.2 beta/1"), "Veltrana_Setup_2.2_beta_1.exe");
    // Dots are kept, but the backslashes between them are replaced. What remains is a single file
    // name that no longer climbs out of its folder.
    EXPECT_EQ(scriptFileName("..\\..\\evil"), "vt_auto_update_.._.._evil.ps1");
    EXPECT_EQ(logFileName("2.2:0"), "vt_setup_2.2_0.log");
}

TEST(UpdateRules, ProgressTexts) {
    // A total of 0 means that the length is unknown, so the fraction stays at one half and the
    // text gives the size alone: 1572864 / 1048576 = 1.5 MB.
    Progress p = downloadProgress(1572864, 0);
    EXPECT_DOUBLE_EQ(p.fraction, 0.5);
    EXPECT_EQ(p.status, "Downloading update: 1.5 MB...");
    // With a known total, 524288 of 2097152 bytes is 0.25, shown as 25% and as 0.5 of 2.0 MB.
    p = downloadProgress(524288, 2097152);
    EXPECT_DOUBLE_EQ(p.fraction, 0.25);
    EXPECT_EQ(p.status, "Downloading update: 0.5 MB / 2.0 MB (25%)");
    // More than announced stays at 100 %.
    EXPECT_DOUBLE_EQ(downloadProgress(300, 200).fraction, 1.0);
}

TEST(UpdateRules, ScriptAndItsArguments) {
    // The values are, in order: script, installer, program, install folder, log, process id and
    // publisher.
    ScriptCall c{"C:\\T\\vt_auto_update_2.ps1", "C:\\T\\Veltrana_Setup_2.exe", "C:\\Program Files\\V\\vardelle.exe",
                 "C:\\Program Files\\V", "C:\\T\\vt_setup_2.log", 77, "Quelmar"};
    // PowerShell hands the values after -File to the script by position, so changing their order
    // here means changing the script's parameters as well.
    EXPECT_EQ(scriptArguments(c),
              (QStringList{"-NoProfile", "-ExecutionPolicy", "Bypass", "-WindowStyle", "Hidden", "-File",
                           c.scriptPath, c.installerPath, c.programPath, c.installDir, c.logPath, "77", "Quelmar"}));
    const QString script = updateScript();
    // It waits for this process by id, not by name, and checks the signature again.
    EXPECT_TRUE(script.contains("Get-Process -Id $ParentPid"));
    EXPECT_FALSE(script.contains("-Name"));
    EXPECT_TRUE(script.contains("Get-AuthenticodeSignature -LiteralPath $InstallerExe"));
    // The order in the script matters: a signature check placed after the installer's start would
    // come too late to stop it.
    EXPECT_LT(script.indexOf("Get-AuthenticodeSignature"), script.indexOf("Start-Process -FilePath $InstallerExe"));
    EXPECT_TRUE(script.contains("'/SP-', '/VERYSILENT', '/SUPPRESSMSGBOXES', '/NORESTART', '/CLOSEAPPLICATIONS', "
                                "'/FORCECLOSEAPPLICATIONS'"));
    // mid(6) skips the six fixed switches. The folder and the log are quoted because their paths
    // may contain blanks.
    EXPECT_EQ(installerSwitches("C:\\Program Files\\V", "C:\\T\\l.log").mid(6),
              (QStringList{"/DIR=\"C:\\Program Files\\V\"", "/LOG=\"C:\\T\\l.log\""}));
    // Both system program folders need raised rights and are recognised in any letter case. A
    // folder inside the user's own profile does not.
    EXPECT_TRUE(needsElevation("C:\\Program Files (x86)\\Veltrana"));
    EXPECT_TRUE(needsElevation("c:\\program files\\Veltrana"));
    EXPECT_FALSE(needsElevation("C:\\Users\\asha\\AppData\\Local\\Programs\\Veltrana"));
}

// --- The check against the server ----------------------------------------------

TEST(UpdateCheck, AsksWithVersionAndPlatformAndReadsTheOffer) {
    FakeServer server;
    server.on("GET", "/api/check_update.php",
              FakeReply::json(QJsonObject{{"is_update_available", true}, {"latest_version", "2.2.0"},
                                          {"changelog", QJsonArray{"New yogas"}}}));
    NetworkHttp http;
    UpdateSettings s;
    s.productBaseUrl = server.base();
    const CheckResult r = QCoro::waitFor(checkForUpdate(http, s));
    EXPECT_EQ(r.kind, CheckResult::Kind::Available);
    EXPECT_EQ(r.offer.latestVersion, "2.2.0");
    // Stops the test here if no request came in, since first() on an empty list is not allowed.
    ASSERT_EQ(server.requests().size(), 1);
    const auto req = server.requests().first();
    EXPECT_EQ(req.query.queryItemValue("version"), "2.1.6");
    EXPECT_EQ(req.query.queryItemValue("platform"), "windows");
    // The update check carries no login.
    EXPECT_TRUE(req.header("authorization").isEmpty());
}

TEST(UpdateCheck, FailureShapes) {
    struct Case {
        const char *name;
        FakeReply reply;
        CheckResult::Kind kind;
    };
    FakeReply slow = FakeReply::json(QJsonObject{{"is_update_available", true}});
    // Five times the 300 ms check limit set below, so the reply comes too late although its
    // content would be an offer.
    slow.delayMs = 1500;
    FakeReply drop;
    drop.dropConnection = true;
    // The flag decides, not the version: "9.9" with false still means up to date. An error status
    // gives ServerUnreachable even when the body holds an offer, while a timeout, a lost
    // connection or a body that cannot be read as an offer gives Offline.
    const Case cases[] = {
        {"no update", FakeReply::json(QJsonObject{{"is_update_available", false}, {"latest_version", "9.9"}}),
         CheckResult::Kind::UpToDate},
        {"server error", FakeReply::json(QJsonObject{{"is_update_available", true}}, 503),
         CheckResult::Kind::ServerUnreachable},
        {"not json", FakeReply::raw("<html>maintenance</html>", 200, "text/html"), CheckResult::Kind::Offline},
        {"json list", FakeReply::json(QJsonArray{1}), CheckResult::Kind::Offline},
        {"wrong kind", FakeReply::json(QJsonObject{{"latest_version", 3}}), CheckResult::Kind::Offline},
        {"slow", slow, CheckResult::Kind::Offline},
        {"dropped", drop, CheckResult::Kind::Offline},
    };
    for (const Case &c : cases) {
        FakeServer server;
        server.on("GET", "/api/check_update.php", c.reply);
        NetworkHttp http;
        UpdateSettings s;
        s.productBaseUrl = server.base();
        s.checkTimeoutMs = 300;
        EXPECT_EQ(QCoro::waitFor(checkForUpdate(http, s)).kind, c.kind) << c.name;
    }
}

// --- The streamed download ---------------------------------------------------------

TEST(UpdateDownload, TimeLimitsForTheHeadAndTheBody) {
    FakeServer server;
    FakeReply slow = FakeReply::raw(installerBytes(4096), 200, "application/octet-stream");
    slow.delayMs = 2000;
    server.on("GET", "/slow.exe", slow);
    FakeReply stalled = FakeReply::raw(installerBytes(200000), 200, "application/octet-stream");
    // Sends 1000 of the 200000 bytes and then goes silent with the connection open, so only a
    // limit on idle time can end it.
    stalled.stallAfterBytes = 1000;
    server.on("GET", "/stalled.exe", stalled);
    QTemporaryDir dir;
    const QString path = dir.filePath("i.exe");

    QElapsedTimer t;
    t.start();
    // The last two numbers are the head limit and the idle limit. The idle limit is long here, so
    // the head limit must be the one that ends the wait.
    DownloadOutcome d = QCoro::waitFor(downloadToFile(server.url("/slow.exe"), path, 300, 5000));
    EXPECT_EQ(d.failure, DownloadOutcome::Failure::HeadTimeout);
    // Less than the 2000 ms delay, which shows that the download gave up before the reply arrived.
    EXPECT_LT(t.elapsed(), 1500);

    // A body that keeps coming is not cut by the head limit; one that stops is.
    t.restart();
    qint64 seen = 0;
    // The limits are swapped: the head has plenty of time, and the silent body must be caught
    // after 300 ms. The callback keeps the last byte count reported.
    d = QCoro::waitFor(downloadToFile(server.url("/stalled.exe"), path, 5000, 300,
                                      [&seen](qint64 r, qint64) { seen = r; }));
    EXPECT_EQ(d.failure, DownloadOutcome::Failure::IdleTimeout);
    EXPECT_EQ(seen, 1000);
    EXPECT_LT(t.elapsed(), 1500);
}

TEST(UpdateDownload, StatusAndConnectionFailures) {
    FakeServer server;
    // The error page is large on purpose. It must be turned away by its status before any of it
    // reaches the disk.
    server.on("GET", "/gone.exe", FakeReply::raw(installerBytes(2000000), 404, "application/octet-stream"));
    FakeReply drop;
    drop.dropConnection = true;
    server.on("GET", "/drop.exe", drop);
    QTemporaryDir dir;
    DownloadOutcome d = QCoro::waitFor(downloadToFile(server.url("/gone.exe"), dir.filePath("a"), 2000, 2000));
    EXPECT_EQ(d.failure, DownloadOutcome::Failure::Status);
    EXPECT_EQ(d.status, 404);
    EXPECT_FALSE(QFile::exists(dir.filePath("a"))); // nothing written for an error page
    d = QCoro::waitFor(downloadToFile(server.url("/drop.exe"), dir.filePath("b"), 2000, 2000));
    EXPECT_EQ(d.failure, DownloadOutcome::Failure::Network);
    // Nothing is expected to listen on this port, so this covers a connection that is never made,
    // unlike the one above that is made and then dropped.
    d = QCoro::waitFor(downloadToFile(QUrl("http://127.0.0.1:9/x.exe"), dir.filePath("c"), 2000, 2000));
    EXPECT_EQ(d.failure, DownloadOutcome::Failure::Network);
}

// --- Acceptance and the hand-off -------------------------------------------------------

TEST_F(InstallFixture, AcceptedInstallerStartsTheScriptAndEndsTheProcess) {
    // Exactly the smallest accepted size, so the limit itself counts as large enough. The test of
    // refused files uses one byte less.
    server.on("GET", "/mirror.exe", FakeReply::raw(installerBytes(kMinimumInstallerBytes), 200, "application/octet-stream"));
    // The version contains a blank and a slash. It must appear unchanged in the progress text but
    // cleaned in the three file names.
    EXPECT_TRUE(run(url("/mirror.exe"), url("/mirror.exe"), "2.2 beta/1"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_EQ(server.requestsTo("/mirror.exe").size(), 1); // equal addresses: one attempt
    EXPECT_EQ(verifier.calls, 1);
    EXPECT_EQ(statuses().first(), "Connecting to Veltrana update server...");
    EXPECT_EQ(statuses().last(), "Download verified! Installing v2.2 beta/1 & restarting Veltrana...");
    EXPECT_DOUBLE_EQ(progress.last().first, 1.0);
    EXPECT_TRUE(statuses().contains("Downloading update: 1.0 MB / 1.0 MB (100%)"));

    EXPECT_EQ(process.program, "powershell.exe");
    // Six PowerShell options and their values come first, so the script's path is at index 6 and
    // its own arguments run from 7 to 12.
    ASSERT_EQ(process.args.size(), 13);
    const QString scriptPath = QDir::fromNativeSeparators(process.args[6]);
    const QString installerPath = QDir::fromNativeSeparators(process.args[7]);
    EXPECT_EQ(QFileInfo(scriptPath).fileName(), "vt_auto_update_2.2_beta_1.ps1");
    EXPECT_EQ(QFileInfo(installerPath).fileName(), "Veltrana_Setup_2.2_beta_1.exe");
    EXPECT_EQ(QFileInfo(QDir::fromNativeSeparators(process.args[10])).fileName(), "vt_setup_2.2_beta_1.log");
    EXPECT_EQ(QDir::fromNativeSeparators(process.args[8]), process.exe);
    EXPECT_EQ(QDir::fromNativeSeparators(process.args[9]), QFileInfo(process.exe).absolutePath());
    EXPECT_EQ(process.args[11], "4242");
    EXPECT_EQ(process.args[12], "Quelmar Test Signing");
    // Both files sit in a fresh folder of their own, readable by this user only.
    EXPECT_EQ(QFileInfo(scriptPath).absolutePath(), QFileInfo(installerPath).absolutePath());
    // The files must not lie directly in the shared temporary folder but in one made for this run.
    EXPECT_NE(QFileInfo(installerPath).absolutePath(), QDir(env.settings.tempParent).absolutePath());
    // Masks out the owner's rights and requires that none of the four group and other bits is set.
    EXPECT_EQ(QFileInfo(QFileInfo(installerPath).absolutePath()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(installerPath).size(), kMinimumInstallerBytes);
    QFile script(scriptPath);
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    // The script on disk must match the text checked in the script test, byte for byte once
    // decoded.
    EXPECT_EQ(QString::fromUtf8(script.readAll()), updateScript());
    EXPECT_EQ(process.exitCode, 0);
}

TEST_F(InstallFixture, RefusedFilesTryTheOtherAddressOnce) {
    struct Case {
        const char *name;
        FakeReply reply;
    };
    // One byte too short and sent without a length, so the size can only be judged by counting
    // what arrived.
    FakeReply noLength = FakeReply::raw(installerBytes(kMinimumInstallerBytes - 1), 200, "application/octet-stream");
    noLength.omitContentLength = true;
    // The error page is 10 bytes longer than the minimum, so its size cannot be what gets it
    // refused. The server error row covers a status that fails before the content matters.
    const Case cases[] = {
        {"one byte short", FakeReply::raw(installerBytes(kMinimumInstallerBytes - 1), 200, "application/octet-stream")},
        {"error page with 200", FakeReply::raw(installerBytes(kMinimumInstallerBytes + 10, "<!DOCTYPE html>"), 200,
                                               "text/html")},
        {"short without length", noLength},
        {"server error", FakeReply::raw("busy", 500, "text/plain")},
    };
    for (const Case &c : cases) {
        // The fixture lives through the whole loop, so results of the previous case would
        // otherwise be counted again.
        errors.clear();
        progress.clear();
        // A new server for each case starts its request count at zero.
        FakeServer one;
        one.on("GET", "/mirror.exe", c.reply);
        one.on("GET", "/main.exe", c.reply);
        EXPECT_FALSE(run(one.url("/mirror.exe").toString(), one.url("/main.exe").toString())) << c.name;
        // One message for the whole run, although both addresses failed.
        EXPECT_EQ(errors, QStringList{downloadFailedMessage()}) << c.name;
        // Qt's client itself may resend a GET whose connection the server closed,
        // so a body ended by closing is counted loosely.
        const auto count = [&](const char *path) { return int(one.requestsTo(path).size()); };
        if (c.reply.omitContentLength) {
            EXPECT_GE(count("/mirror.exe"), 1) << c.name;
            EXPECT_GE(count("/main.exe"), 1) << c.name;
        } else {
            EXPECT_EQ(count("/mirror.exe"), 1) << c.name;
            EXPECT_EQ(count("/main.exe"), 1) << c.name;
        }
        EXPECT_TRUE(statuses().contains("Switching to high-speed server mirror...")) << c.name;
        EXPECT_TRUE(process.program.isEmpty()) << c.name;
        EXPECT_EQ(process.exitCode, -1) << c.name;
        EXPECT_TRUE(leftFolders().isEmpty()) << c.name; // a failed attempt leaves nothing behind
    }
}

TEST_F(InstallFixture, MirrorFailsThenMainAddressServesWithoutLength) {
    // The mirror passes the head limit and stops after 5000 bytes, so the switch happens in the
    // middle of a body and the second download must start afresh.
    FakeReply stalled = FakeReply::raw(installerBytes(kMinimumInstallerBytes), 200, "application/octet-stream");
    stalled.stallAfterBytes = 5000;
    server.on("GET", "/mirror.exe", stalled);
    FakeReply noLength = FakeReply::raw(installerBytes(kMinimumInstallerBytes + 1), 200, "application/octet-stream");
    noLength.omitContentLength = true;
    server.on("GET", "/main.exe", noLength);
    EXPECT_TRUE(run(url("/mirror.exe"), url("/main.exe")));
    EXPECT_TRUE(errors.isEmpty());
    const QStringList s = statuses();
    // The mirror's own progress comes before this entry. It had a known length and is not part of
    // the check below.
    const int sw = s.indexOf("Switching to high-speed server mirror...");
    ASSERT_GE(sw, 0);
    // Without a length every chunk reports half way with the size alone.
    bool sawHalf = false;
    // The last entry is left out because it is the final message after verification, with a
    // fraction of 1.0.
    for (int i = sw + 1; i < progress.size() - 1; ++i) {
        EXPECT_DOUBLE_EQ(progress[i].first, 0.5);
        EXPECT_TRUE(progress[i].second.endsWith(" MB...")) << progress[i].second.toStdString();
        sawHalf = true;
    }
    // Without this the test would pass even if the loop had no entries to look at.
    EXPECT_TRUE(sawHalf);
    EXPECT_EQ(process.exitCode, 0);
}

TEST_F(InstallFixture, SlowHeadOnTheOnlyAddressFails) {
    FakeReply slow = FakeReply::raw(installerBytes(kMinimumInstallerBytes), 200, "application/octet-stream");
    slow.delayMs = 2000;
    server.on("GET", "/main.exe", slow);
    QElapsedTimer t;
    t.start();
    // Both addresses are the same, so the run ends after one timeout and never announces a switch
    // to the mirror.
    EXPECT_FALSE(run(url("/main.exe"), url("/main.exe")));
    EXPECT_LT(t.elapsed(), 1500);
    EXPECT_EQ(errors, QStringList{downloadFailedMessage()});
    EXPECT_FALSE(statuses().contains("Switching to high-speed server mirror..."));
}

TEST_F(InstallFixture, SignatureMustBeValidAndFromThePublisher) {
    server.on("GET", "/main.exe", FakeReply::raw(installerBytes(kMinimumInstallerBytes), 200, "application/octet-stream"));
    // The signature is valid, but the signer is not the expected publisher. Both conditions must
    // hold.
    verifier.result = {SignatureCheck::Status::Valid, QStringLiteral("Someone Else Ltd")};
    EXPECT_FALSE(run(url("/main.exe")));
    EXPECT_EQ(errors, QStringList{downloadFailedMessage()});
    errors.clear();
    verifier.result = {SignatureCheck::Status::Invalid, {}};
    EXPECT_FALSE(run(url("/main.exe")));
    // The user sees the same message as for a failed download; the signature is not mentioned as
    // the cause.
    EXPECT_EQ(errors, QStringList{downloadFailedMessage()});
    EXPECT_TRUE(process.program.isEmpty());
}

TEST_F(InstallFixture, WithoutSignatureCheckingNothingIsDownloaded) {
    verifier.isSupported = false;
    server.on("GET", "/main.exe", FakeReply::raw(installerBytes(kMinimumInstallerBytes), 200, "application/octet-stream"));
    EXPECT_FALSE(run(url("/main.exe")));
    EXPECT_EQ(errors, QStringList{unsupportedPlatformMessage()});
    // Support is checked before the network is used, so a platform that cannot verify an installer
    // does not fetch one either.
    EXPECT_TRUE(server.requests().isEmpty());
    // The platform verifier of this (non-Windows) build supports nothing.
#ifndef _WIN32
    EXPECT_FALSE(makePlatformSignatureVerifier()->supported());
#endif
}

TEST_F(InstallFixture, AddressesThatAreNotHttpsAreRefused) {
    // The host is not the loopback one, so plain http is refused along with ftp. Two bad addresses
    // still give a single message.
    EXPECT_FALSE(run("http://updates.example.test/x.exe", QStringLiteral("ftp://updates.example.test/x.exe")));
    EXPECT_EQ(errors, QStringList{insecureAddressMessage()});
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(InstallFixture, ScriptThatCannotStartIsReportedAndTheProgramKeepsRunning) {
    server.on("GET", "/main.exe", FakeReply::raw(installerBytes(kMinimumInstallerBytes), 200, "application/octet-stream"));
    // Download and verification succeed, and the last step before the exit fails. The program must
    // keep running, because nothing is there to install the update or restart it.
    process.startOk = false;
    EXPECT_FALSE(run(url("/main.exe")));
    EXPECT_EQ(errors, QStringList{scriptStartFailedMessage()});
    EXPECT_EQ(process.exitCode, -1);
    // With no script running, nothing needs the downloaded installer any more, so its folder is
    // removed.
    EXPECT_TRUE(leftFolders().isEmpty());
}

TEST_F(InstallFixture, ScriptThatCannotBeWrittenIsReportedAndTheProgramKeepsRunning) {
    server.on("GET", "/main.exe", FakeReply::raw(installerBytes(kMinimumInstallerBytes), 200, "application/octet-stream"));
    // Right before the script is written, a folder takes its name.
    process.onExecutablePath = [this] {
        // The hook runs when the private folder already exists but the script does not. A folder
        // with the script's name makes opening that file for writing fail. The version must equal
        // the default of run(), since the name is built from it.
        for (const QString &d : leftFolders())
            QDir(env.settings.tempParent).mkpath(d + QLatin1Char('/') + scriptFileName("2.2.0"));
    };
    EXPECT_FALSE(run(url("/main.exe")));
    EXPECT_EQ(errors, QStringList{scriptWriteFailedMessage()});
    EXPECT_TRUE(process.program.isEmpty());
    EXPECT_EQ(process.exitCode, -1);
}
