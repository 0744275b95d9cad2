// The home page and the result screen's Chart dashboard at 1280 × 720 in six
// languages whose texts run long or use other scripts: every text shows its
// glyphs and no page asks for more width than the window has. With
// VT_SHOT_DIR set the pictures are written to look at.
#include "screens/home_screen.h"
#include "screens/kundli/result_modules.h"
#include "services/local_kundli_calculator.h"
#include "shell_fixture.h"
#include "support/view_shot.h"

#include <QCoroTask>
#include <gtest/gtest.h>

using namespace vt;

TEST(LanguageShots, HomeAndChartDashboardFitInSixLanguages) {
    test::ThemeScope theme;
    AppServices services = test::testServices();
    const KundliInput in = ChartWorkspaceService::sampleInput();
    auto input = std::make_shared<const KundliInput>(in);
    auto chart = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(in));
    services.workspace->openChart(input, chart);
    TranslationService &tr = TranslationService::instance();
    for (const char *code : {"hi", "ta", "bn", "de", "fr", "vi"}) {
        const QString lang = QString::fromLatin1(code);
        QCoro::waitFor(tr.setLanguage(lang));
        {
            test::Window win;
            auto *home = new HomeScreen(services, 0);
            win.nav.push(home);
            win.nav.resize(1280, 720);
            EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, QStringLiteral("home_%1").arg(lang)));
            EXPECT_LE(home->minimumSizeHint().width(), 1280) << code;
        }
        ChartContext c = chartContextOf(services, input, chart);
        c.actions.setChartStyle = [](const QString &) {};
        c.actions.openModule = [](int) {};
        test::Window win;
        win.nav.push(new test::RecordingNavigator);
        QWidget *dashboard = buildResultModule(0, c);
        win.nav.push(dashboard);
        win.nav.resize(1280, 720);
        EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, QStringLiteral("chart_dashboard_%1").arg(lang)));
        EXPECT_LE(dashboard->minimumSizeHint().width(), 1280) << code;
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}
