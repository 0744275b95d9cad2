// Start-up of the application shell: from the root's creation to the first
// frame of the home screen, without the splash screen's own waits (the
// splash is entered at once). Reports the figure; asserts nothing.
#include "screens/home_screen.h"
#include "screens/splash_screen.h"
#include "screens/veltrana_app.h"
#include "services/assets.h"
#include "services/preferences.h"
#include "widgets/navigation_stack.h"

#include <QApplication>
#include <QCoroTask>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#if defined(__linux__)
#include <unistd.h>
#endif

namespace {

QApplication &app() {
    static int argc = 1;
    static char name[] = "bench_shell_startup";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *a = new QApplication(argc, argv);
    return *a;
}

// Milliseconds since this process started (Linux: /proc/self/stat), or -1.
double sinceProcessStart() {
#if !defined(__linux__)
    return -1;
#else
    QFile stat(QStringLiteral("/proc/self/stat")), up(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !up.open(QIODevice::ReadOnly)) return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> f = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 20) return -1;
    const double startTicks = f[19].toDouble(); // field 22 of the file
    const double uptime = up.readAll().split(' ').value(0).toDouble();
    return (uptime - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
#endif
}

struct Paints : QObject {
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

struct Phases {
    double theme = 0, splash = 0, home = 0;
};

// One start: root, theme, language, splash, home, first frame. Milliseconds.
double startOnce(Phases *phases = nullptr) {
    QElapsedTimer t;
    t.start();
    vt::AppServices s = vt::VeltranaApp::defaultServices();
    s.preferences = std::make_shared<vt::MemoryPreferences>();
    auto *root = new vt::VeltranaApp(s);
    vt::VeltranaApp::applyTheme(root->services()); // fonts from data/assets beside the program
    const double themed = t.nsecsElapsed() / 1e6;
    root->resize(1280, 720);
    root->show();
    QCoro::waitFor(root->start());
    const double started = t.nsecsElapsed() / 1e6;
    auto *splash = qobject_cast<vt::SplashScreen *>(root->navigator()->top());
    if (splash) splash->enterHome(); // the splash's waits are not counted
    QWidget *home = root->navigator()->top();
    Paints p;
    home->installEventFilter(&p);
    while (!p.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    if (phases) *phases = {themed, started - themed, ms - started};
    home->removeEventFilter(&p);
    delete root;
    QCoreApplication::processEvents();
    return ms;
}

void BM_ShellStartToHomeFrame(benchmark::State &state) {
    app();
    static bool first = true;
    if (first) {
        first = false;
        const double before = sinceProcessStart();
        Phases ph;
        const double cold = startOnce(&ph);
        std::fprintf(stderr,
                     "shell start-up (cold, first in process): %.1f ms root->home frame (theme %.1f, splash %.1f, "
                     "home to its first frame %.1f); %.1f ms since process start\n",
                     cold, ph.theme, ph.splash, ph.home, before + cold);
    }
    for (auto _ : state) {
        const double ms = startOnce();
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_ShellStartToHomeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
