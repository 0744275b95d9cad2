// The layer check on a small tree of its own: a clean tree passes, and each
// kind of include that points up or sideways fails, naming the file.
#include "support/source_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each Tree owns its own temporary folder, which is deleted with the object, so a forbidden
// include written for one case cannot reach the next. The constructor fills it with permitted
// includes only; a test then adds one more with write() and reads the verdict from check().
struct Tree {
    QTemporaryDir dir;

    Tree()
    {
        // The folders must exist before the first write(), because QFile creates a missing file
        // but not a missing directory.
        for (const char *folder : {"models", "utils", "services", "scenes", "reports", "widgets", "screens"})
            QDir(dir.path()).mkpath(QStringLiteral("app/") + QLatin1String(folder));
        QDir(dir.path()).mkpath(QStringLiteral("tools"));
        // What each layer may include.
        write("app/models/kundli_model.cpp", {"models/kundli_model.h", "utils/numeric.h", "utils/json_read.h"});
        // Models and utils point at each other, but not on equal terms: utils may include models,
        // while models may take only named helpers such as numeric.h and json_read.h. The first
        // failing row below, models including utils/astro_calc.h, marks that limit.
        write("app/utils/astro_calc.cpp", {"utils/numeric.h", "models/kundli_model.h"});
        write("app/services/clock.cpp", {"utils/astro_calc.h", "models/kundli_model.h", "vt_engine/engine.h"});
        write("app/scenes/north_chart_scene.cpp",
              {"scenes/chart_scene.h", "services/clock.h", "utils/astro_calc.h", "models/kundli_model.h"});
        write("app/reports/report_html.cpp", {"services/clock.h", "scenes/north_chart_scene.h"});
        write("app/widgets/card.cpp", {"services/clock.h", "scenes/chart_scene.h", "reports/report_config.h"});
        write("app/screens/home_screen.cpp", {"widgets/card.h", "reports/report_html.h"});
        write("tools/vt_chart.cpp", {"services/clock.h", "utils/astro_calc.h"});
        write("tools/vt_report.cpp", {"reports/report_html.h", "scenes/chart_scene.h"});
        write("tools/vt_gallery.cpp", {"scenes/north_chart_scene.h", "services/clock.h"});
    }
    // Appending lets a case add a line to a file the constructor already wrote, keeping its
    // permitted includes, and creates the file when it is new. The text reaches the disk when f is
    // destroyed on return, before check() starts the script.
    void write(const QString &path, std::initializer_list<const char *> includes)
    {
        QFile f(dir.filePath(path));
        // ASSERT_TRUE leaves only this function, so after a failed open the caller still goes on
        // to run the check.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        for (const char *inc : includes)
            f.write(QByteArray("#include \"") + inc + "\"\n");
    }
    // Gives the script's exit code and its standard output. The code is -1 with no text when bash
    // does not start or runs past 20 seconds, which matches neither the 0 nor the 1 that the tests
    // expect.
    std::pair<int, QString> check() const
    {
        QProcess p;
        p.start(QStringLiteral("bash"), {vt::test::sourceDir() + QStringLiteral("/scripts/check_layers.sh"),
                                         dir.filePath(QStringLiteral("app")), dir.filePath(QStringLiteral("tools"))});
        if (!p.waitForFinished(20000))
            return {-1, {}};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    }
};

TEST(CheckLayers, ACleanTreePasses)
{
    Tree t;
    const auto [code, out] = t.check();
    EXPECT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.isEmpty());
}

TEST(CheckLayers, EachIncludeAcrossALayerFails)
{
    struct Case {
        const char *file, *include;
    } cases[] = {
        {"app/models/kundli_model.h", "utils/astro_calc.h"}, // not a named helper
        {"app/models/kundli_model.h", "services/clock.h"},
        {"app/utils/astro_calc.h", "services/clock.h"},
        {"app/utils/astro_calc.h", "widgets/card.h"},
        {"app/services/clock.h", "widgets/card.h"},
        {"app/services/clock.h", "screens/home_screen.h"},
        {"app/services/clock.h", "reports/report_html.h"},
        {"app/utils/astro_calc.h", "scenes/chart_scene.h"},
        {"app/services/clock.h", "scenes/north_chart_scene.h"},
        {"app/scenes/north_chart_scene.cpp", "widgets/scene_widget.h"},
        {"app/scenes/chart_scene.h", "widgets/charts/north_chart.h"},
        {"app/scenes/north_chart_scene.h", "screens/home_screen.h"},
        {"app/scenes/north_chart_scene.cpp", "reports/report_html.h"},
        {"app/reports/report_html.cpp", "widgets/charts/north_chart.h"}, // a chart view, not its scene
        {"app/reports/report_html.h", "widgets/charts/chart_contract.h"},
        {"app/reports/quick_print.cpp", "widgets/snackbar.h"},
        {"app/reports/report_html.cpp", "screens/home_screen.h"},
        {"app/widgets/card.cpp", "screens/home_screen.h"},
        {"app/widgets/charts/north_chart.cpp", "screens/kundli/result_modules.h"}, // in a subfolder
        {"tools/vt_report.cpp", "widgets/charts/chart_contract.h"},
        {"tools/vt_chart.cpp", "widgets/charts/north_chart.h"},
        {"tools/vt_gallery.cpp", "screens/home_screen.h"},
        {"tools/vt_gallery.cpp", "widgets/charts/north_chart.h"}, // the gallery draws the scene, not the view
        {"tools/vt_report.cpp", "widgets/charts/north_chart.h"},
    };
    // A new tree for each row keeps one forbidden include per run, so an exit code of 1 can come
    // only from that row.
    for (const Case &c : cases) {
        Tree t;
        // Some rows use a folder the constructor does not make, such as app/widgets/charts; mkpath
        // also succeeds when the folder is already there.
        QDir(t.dir.path()).mkpath(QFileInfo(QString::fromLatin1(c.file)).path());
        t.write(QString::fromLatin1(c.file), {c.include});
        const auto [code, out] = t.check();
        EXPECT_EQ(code, 1) << c.file << " -> " << c.include;
        EXPECT_TRUE(out.contains(QString::fromLatin1(c.file)) && out.contains(QString::fromLatin1(c.include)))
            << out.toStdString();
    }
}

// The added include, utils/astro_calc.h, is one that tools/vt_chart.cpp may have, so the failure
// comes from where the file lies. The output has to name the script, where the layers are listed.
TEST(CheckLayers, AFolderOrToolOnNoLayerFails)
{
    for (const char *path : {"app/charts/north_scene.cpp", "tools/vt_new.cpp"}) {
        Tree t;
        QDir(t.dir.path()).mkpath(QFileInfo(QString::fromLatin1(path)).path());
        t.write(QString::fromLatin1(path), {"utils/astro_calc.h"});
        const auto [code, out] = t.check();
        EXPECT_EQ(code, 1) << path;
        EXPECT_TRUE(out.contains(QStringLiteral("scripts/check_layers.sh"))) << out.toStdString();
    }
}

} // namespace
