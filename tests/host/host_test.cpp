/*
 * Tests the desktop host from its text conversion up to the whole program. The window tests build
 * an EngineWindow from testProject, let it create a top-level window with the engine's view
 * inside, and read the outcome back through Qt and the engine's query functions. The counts of
 * live windows and the window class are shared by the whole process, so a window must be gone
 * before the next test counts. The Program tests start a copy of the built binary and judge it by
 * its exit alone. The last test is pure rectangle arithmetic.
 */
#include "engine_project.h"
#include "engine_window.h"
#include "host_main.h"
#include "platform_qt.h"
#include "win32_window.h"

#include "vt_engine/plugin_registrar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vt::host {
namespace {

// Makes bytes readable in failure messages, where invalid text would not print. The byte 0xC3
// gives d[12] and d[3], so "c3".
std::string hex(const std::string &s) {
    static const char *d = "0123456789abcdef";
    std::string out;
    // Unsigned matters: where char is signed, bytes from 0x80 up would be negative and index
    // outside the digits.
    for (unsigned char c : s) {
        out.push_back(d[c >> 4]);
        out.push_back(d[c & 15]);
    }
    return out;
}

// One unpaired surrogate empties the whole result, not just its own place: x, 0xDC00, y gives ""
// although both letters are fine. A high surrogate such as 0xD83D needs a low one right after it,
// so 'a' does not complete it. A proper pair, as for U+1F600, becomes four bytes.
TEST(Utf8FromWide, ConvertsValidTextAndRefusesUnpairedSurrogates) {
    struct Case {
        std::u16string in;
        std::string hexOut;
    } cases[] = {
        {u"", ""},
        {u"a", "61"},
        {u"b c", "622063"},
        {u"\u00FC", "c3bc"},
        {u"\u0915", "e0a495"},
        {u"\U0001F600", "f09f9880"},
        {std::u16string{char16_t(0xD800)}, ""},
        {std::u16string{u'x', char16_t(0xDC00), u'y'}, ""},
        {std::u16string{char16_t(0xD83D), u'a'}, ""},
    };
    for (const auto &c : cases) EXPECT_EQ(hex(platform::utf8FromWide(c.in.c_str())), c.hexOut) << hex(std::string(c.in.begin(), c.in.end()));
    EXPECT_EQ(platform::utf8FromWide(nullptr), "");
}

TEST(CommandLine, ArgumentsAfterTheProgramNameArriveAsUtf8AndBadOnesEmpty) {
    platform::setCommandLine({"/opt/veltrana/vardelle", "a", "b c", "\xC3\xBC", "x\xFFy", "z"});
    // The argument with the stray 0xFF keeps its place as an empty string, so "z" is still the
    // fifth. Dropping it would shift those that follow.
    EXPECT_EQ(commandLineArguments(), (std::vector<std::string>{"a", "b c", "\xC3\xBC", "", "z"}));
    platform::setCommandLine({"/opt/veltrana/vardelle"});
    EXPECT_TRUE(commandLineArguments().empty());
    // Without even a program name there is nothing to skip, and the list is simply empty.
    platform::setCommandLine({});
    EXPECT_TRUE(commandLineArguments().empty());
}

TEST(CommandLine, InvalidUtf8BecomesLoneSurrogates) {
    EXPECT_EQ(platform::wideFromArgument("\xC3\xBC"), u"\u00FC");
    EXPECT_EQ(platform::wideFromArgument("\xF0\x9F\x98\x80"), u"\U0001F600");
    // Overlong, truncated and encoded-surrogate forms are not UTF-8.
    for (const std::string bad : {"\xC0\xAF", "\xE0\xA4", "\xED\xA0\x80", "\xFF"}) {
        const auto w = platform::wideFromArgument(bad);
        ASSERT_FALSE(w.empty());
        // A unit from the low surrogate range at the very start has no high one before it, so it
        // can never form a pair. That is what makes utf8FromWide refuse the text, and how a bad
        // argument ends up empty.
        EXPECT_GE(w[0], 0xDC00) << hex(bad);
        EXPECT_EQ(platform::utf8FromWide(w.c_str()), "") << hex(bad);
    }
}

TEST(EngineProjectTest, PathsLieInTheRelativeDataFolder) {
    const EngineProject p = engineProjectFrom("data");
    EXPECT_EQ(p.assetsPath, "data/assets");
    EXPECT_EQ(p.icuDataPath, "data/icudtl.dat");
    EXPECT_EQ(p.appLibraryPath, "data/libapp.so");
    EXPECT_TRUE(p.entryPoint.empty());
    EXPECT_TRUE(p.entryArguments.empty());
}

// The usual paths with the library swapped for the test application, and two arguments, one
// outside ASCII, that the entry point must receive unchanged. Passing another path lets a test
// make the engine fail.
EngineProject testProject(std::string library = VT_TEST_APP_LIBRARY) {
    EngineProject p = engineProjectFrom("data");
    p.appLibraryPath = std::move(library);
    p.entryArguments = {"one", "\xC3\xBC"};
    return p;
}

QWidget *topLevelOf(const EngineWindow &w) { return static_cast<QWidget *>(w.handle()); }

// Scales as the window is expected to, with 96 DPI as factor 1, and cuts off the fraction. At 120
// DPI the factor is 1.25, so 1280 becomes 1600 and 10 becomes 12, not 13. Rounding here would put
// the checks a pixel off.
int scaled(int v) {
    const double f = VtGetDpiForMonitor(platform::monitorFromPoint({10, 10})) / 96.0;
    return static_cast<int>(v * f);
}

TEST(MainWindow, IsCreatedHiddenScaledWithTheEngineViewEmbeddedAfterThePlugins) {
    {
        // The inner block ends the window's life before the final checks, which expect no live
        // window and the window class unregistered.
        EngineWindow window(testProject());
        ASSERT_TRUE(window.createMainWindow(u"Veltrana", kMainWindowOrigin, kMainWindowSize));
        QWidget *top = topLevelOf(window);
        ASSERT_NE(top, nullptr);
        EXPECT_FALSE(top->isVisible());
        EXPECT_EQ(top->windowTitle(), QStringLiteral("Veltrana"));
        // 1280 x 720 at (10, 10) where the screen has room, else the screen's free area.
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize wanted(scaled(1280), scaled(720));
        // Width and height are limited separately: at 96 DPI, 1280 x 720 on a free area of 1024 x
        // 768 becomes 1024 x 720.
        EXPECT_EQ(top->size(), wanted.boundedTo(free.size()));
        EXPECT_TRUE(free.contains(QRect(top->pos(), top->size())));
        // The exact position is promised only where the wanted rectangle fits as a whole.
        // Otherwise the window may have been moved, and the containment check above has to do.
        if (free.contains(QRect(QPoint(scaled(10), scaled(10)), wanted))) {
            EXPECT_EQ(top->pos(), QPoint(scaled(10), scaled(10)));
        }
        EXPECT_EQ(Win32Window::liveWindows(), 1);
        EXPECT_TRUE(Win32Window::windowClassRegistered());

        VtEngineRef engine = VtViewControllerGetEngine(window.controller());
        // By the time createMainWindow returns, the plug-ins have been registered in this order,
        // although the application's root is not awaited until further down.
        EXPECT_EQ(vt::engine::requestedRegistrars(engine),
                  (QStringList{"ConnectivityPlugin", "FileSelectorPlugin", "FirebaseCorePlugin", "GeolocationPlugin",
                               "UrlLauncherPlugin"}));
        EXPECT_EQ(vt::engine::handledChannels(engine),
                  (QStringList{"vt.plugins/connectivity", "vt.plugins/file_selector", "vt.plugins/firebase_core",
                               "vt.plugins/geolocation", "vt.plugins/url_launcher"}));

        auto *view = static_cast<QWidget *>(window.embeddedChild());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->parentWidget(), top);
        EXPECT_EQ(view->geometry(), top->rect());
        EXPECT_EQ(vt::engine::entryArguments(), (QStringList{"one", QStringLiteral("ü")}));

        // The first frame shows the window; resizing keeps the view over the client area.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->findChild<QLabel *>(QStringLiteral("testAppRoot")); }, 2000));
        window.showMainWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return top->isVisible(); }, 2000));
        top->resize(900, 500);
        // Checked without turning the event loop: a visible widget gets its resize event inside
        // resize(), and the view must follow there and then.
        EXPECT_EQ(view->geometry(), QRect(0, 0, 900, 500));
    }
    EXPECT_EQ(Win32Window::liveWindows(), 0);
    EXPECT_FALSE(Win32Window::windowClassRegistered());
}

TEST(MainWindow, FirstFrameShowsTheWindowWithoutTheHostShowingIt) {
    EngineWindow window(testProject());
    ASSERT_TRUE(window.createMainWindow(u"Veltrana", kMainWindowOrigin, kMainWindowSize));
    QWidget *top = topLevelOf(window);
    // The offscreen platform paints only what is shown; a paint of the view counts as its frame.
    auto *view = static_cast<QWidget *>(window.embeddedChild());
    // grab() makes the view paint itself even though its window is hidden. The picture is thrown
    // away; the paint is what matters, as it counts as the first frame.
    QPixmap grab = view->grab();
    (void)grab;
    EXPECT_TRUE(QTest::qWaitFor([&] { return top->isVisible(); }, 2000));
}

TEST(MainWindow, EngineThatCannotStartFailsCreationAndShowsNothing) {
    QTemporaryDir dir;
    {
        // The temporary folder stays empty, so the library path leads nowhere and the engine
        // cannot start.
        EngineWindow window(testProject((dir.path() + QStringLiteral("/libapp.so")).toStdString()));
        EXPECT_FALSE(window.createMainWindow(u"Veltrana", kMainWindowOrigin, kMainWindowSize));
        EXPECT_EQ(window.controller(), nullptr);
        // Looks at all top-level widgets in the process while the failed window object still
        // exists, so a window shown too early would be caught.
        for (QWidget *w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    }
    EXPECT_EQ(Win32Window::liveWindows(), 0);
}

TEST(MainWindow, ClosingTheWindowDestroysTheEngineAndEndsTheLoop) {
    EngineWindow window(testProject());
    ASSERT_TRUE(window.createMainWindow(u"Veltrana", kMainWindowOrigin, kMainWindowSize));
    window.showMainWindow();
    // Without this, closing would leave the loop running until the guard ends it.
    window.setEndLoopOnClose(true);
    // A QPointer turns null when its widget is deleted, so both can be checked after the close
    // without touching freed memory.
    QPointer<QWidget> top = topLevelOf(window);
    QPointer<QWidget> view = static_cast<QWidget *>(window.embeddedChild());
    // Queued before the loop starts, so the close happens inside runMessageLoop. With top as
    // context the call is dropped should the widget be gone by then.
    QTimer::singleShot(100, top, [top] { top->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    bool timedOut = false;
    // Turns a loop that never ends into a failed check instead of a hanging test run.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(7);
    });
    guard.start(5000);
    platform::runMessageLoop();
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(window.controller(), nullptr);
    EXPECT_EQ(window.handle(), nullptr);
    EXPECT_TRUE(view.isNull());
    QCoreApplication::processEvents();
    // processEvents does not carry out deferred deletions when no loop is running, so they are
    // sent by hand before top is expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
}

TEST(MainWindow, TitleBarFollowsTheLightOrDarkPalette) {
    const QPalette original = QApplication::palette();
    EngineWindow window(testProject());
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
    // Set before the window exists, to test the state it starts with; the light palette further
    // down tests that an open window follows a change.
    QApplication::setPalette(dark);
    ASSERT_TRUE(window.createMainWindow(u"Veltrana", kMainWindowOrigin, kMainWindowSize));
    QWidget *top = topLevelOf(window);
    EXPECT_EQ(top->property("vtDarkTitleBar"), QVariant(true));
    QPalette light = original;
    light.setColor(QPalette::Window, QColor(0xF4, 0xF1, 0xEA));
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    EXPECT_EQ(top->property("vtDarkTitleBar"), QVariant(false));
    // The palette belongs to the whole application, so later tests would otherwise start with the
    // light one.
    QApplication::setPalette(original);
}

// The real program, started as the user would: a copy beside a data folder
// that holds our small test application (no services, no network).
class Program : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString program;

    void SetUp() override {
        const QString built = QStringLiteral(VT_BIN_DIR "/vardelle");
        program = dir.path() + QStringLiteral("/vardelle");
        // A copy in a folder of its own lets each test leave out or break the data without
        // touching the build.
        ASSERT_TRUE(QFile::copy(built, program));
        // Carries the execute permission over, without which the copy could not be started.
        QFile::setPermissions(program, QFile::permissions(built));
    }
    // With no contents the real test application is put in place, otherwise the given bytes. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void putAppLibrary(const QByteArray &contents = {}) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("data/assets")));
        const QString lib = dir.path() + QStringLiteral("/data/libapp.so");
        // QFile::copy refuses to overwrite, so a library from an earlier call has to go first.
        QFile::remove(lib);
        if (contents.isEmpty()) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VT_TEST_APP_LIBRARY), lib));
        } else {
            QFile f(lib);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
    }
    // The offscreen platform needs no display, and the library path lets the copy find the shared
    // libraries it no longer sits beside.
    QProcessEnvironment env() const {
        auto e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(VT_BIN_DIR));
        return e;
    }
    // Exit code, or -1 while it still runs after the wait (then it is ended).
    int run(int waitMs) {
        QTemporaryDir elsewhere;
        QProcess p;
        p.setProcessEnvironment(env());
        // An empty folder as working directory, so the relative "data" paths can work only if the
        // program finds its own folder.
        p.setWorkingDirectory(elsewhere.path());
        p.start(program, {QStringLiteral("a"), QStringLiteral("b c")});
        if (!p.waitForStarted(5000)) return -2;
        // A crash gives -3 and a failed start -2, which keeps both apart from the program's own
        // exit codes.
        if (p.waitForFinished(waitMs)) return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
};

TEST_F(Program, StartedFromAnotherFolderFindsItsDataAndKeepsRunning) {
    putAppLibrary();
    // Here -1 is the good result: the program was still running after 1500 ms. A failed start
    // would have ended with 1.
    EXPECT_EQ(run(1500), -1);
}

// Each step adds one more piece, so the program gets further before it fails. The 15000 ms are a
// ceiling; run returns as soon as the program exits.
TEST_F(Program, MissingOrBrokenDataExitsWithOne) {
    EXPECT_EQ(run(15000), 1) << "no data folder";
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("data/assets")));
    EXPECT_EQ(run(15000), 1) << "data without the application library";
    putAppLibrary("not a shared library");
    EXPECT_EQ(run(15000), 1) << "a broken application library";
}

} // namespace
} // namespace vt::host

// The main window on screens of every size: unchanged where it fits, shrunk to
// the free area where the screen is smaller, moved only as far as it must.
TEST(MainWindow, FitsTheScreensFreeArea) {
    using vt::host::Rect;
    using vt::host::fitToWorkArea;
    struct Case {
        const char *name;
        // The numbers are edges, not sizes: left, top, right, bottom. So {10, 10, 1290, 730} is
        // 1280 wide and 720 high.
        Rect window, area, expected;
    } cases[] = {
        {"room to spare", {10, 10, 1290, 730}, {0, 0, 1920, 1040}, {10, 10, 1290, 730}},
        {"small screen", {10, 10, 1290, 730}, {0, 0, 1024, 600}, {0, 0, 1024, 600}},
        {"only too wide", {10, 10, 1290, 730}, {0, 0, 1024, 768}, {0, 10, 1024, 730}},
        {"task bar at the left", {10, 10, 1290, 730}, {48, 0, 1366, 728}, {48, 8, 1328, 728}},
        {"second screen", {1930, 10, 3210, 730}, {1920, 0, 2720, 600}, {1920, 0, 2720, 600}},
        {"no area known", {10, 10, 1290, 730}, {}, {10, 10, 1290, 730}},
    };
    // With the task bar at the left, 1280 fits into the 1318 free pixels, so the window moves
    // right by 38 to 48..1328; its bottom edge at 730 is 2 too low, so it moves up to 8..728. On
    // the screen that is only too wide, the width shrinks to 1024 and the vertical edges stay. An
    // area of zeros counts as unknown and changes nothing.
    for (const Case &c : cases) {
        const Rect r = fitToWorkArea(c.window, c.area);
        EXPECT_EQ((std::vector<long>{r.left, r.top, r.right, r.bottom}),
                  (std::vector<long>{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << c.name;
    }
}
