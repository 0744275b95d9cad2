// The degree rule of the chart views on the pages outside the result modules:
// the AI astrologer's chart viewer, the comparison and the transit charts.
#include "screens/ai/ai_astrologer_sheet.h"
#include "screens/daily/transit_screen.h"
#include "screens/match/chart_comparison_screen.h"

#include "shell_fixture.h"
#include "support/chart_degrees.h"
#include "support/waits.h"
#include "support/view_shot.h"
#include "support/fake_server.h"
#include "utils/astro_calc.h"
#include "widgets/charts/chart_contract.h"

#include <QJsonArray>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// The texts of the chart under `root` (the newest one: a rebuilt page drops the old one later).
QList<DrawnText> chartTexts(const QWidget *root)
{
    // A null root gives an empty list, so a card that findChild could not find ends as "(no
    // chart)" instead of a crash.
    const QList<ChartView *> views = root ? root->findChildren<ChartView *>() : QList<ChartView *>();
    return views.isEmpty() ? QList<DrawnText>() : textsOf(views.last()->sceneFor(480));
}

// Returns a different text for a missing chart than the "(none)" expected for an ascendant without
// a degree, so a test waiting for "(none)" cannot pass merely because the chart is absent.
QString ascDegreeOf(const QWidget *root)
{
    const QList<DrawnText> t = chartTexts(root);
    return t.isEmpty() ? QStringLiteral("(no chart)") : shown(degreeAfter(t, QStringLiteral("As")));
}

// Cuts the fraction off instead of rounding and pads to two places: 4.9 gives "04" and 29.97 stays
// "29", never reaching 30.
QString twoDigits(double degree) { return QString::number(std::floor(degree)).rightJustified(2, QLatin1Char('0')); }

} // namespace

TEST(ChartDegreeScreens, TheAiViewerDrawsEachDivisionsOwnAscendantDegree)
{
    ThemeScope theme;
    // Nothing is selected yet, so the first check covers the division the viewer opens with. The
    // three expected values fit one degree multiplied by the division number with whole signs
    // dropped: 12.7, for instance, gives 114.3 and so 24 in D9, and 127 and so 7 in D10.
    AiEvaluatedChartsViewer v({"D1", "D9", "D10"}, std::make_shared<const KundliResult>(libraChart()));
    EXPECT_EQ(ascDegreeOf(&v), "12");
    v.select(QStringLiteral("D9"));
    EXPECT_EQ(ascDegreeOf(&v), "24");
    EXPECT_EQ(shown(degreeAfter(chartTexts(&v), QStringLiteral("Su"))), "04");
    v.select(QStringLiteral("D10"));
    EXPECT_EQ(ascDegreeOf(&v), "07");

    // NaN stands for an unknown ascendant degree. It has to stay unknown in D9 too, where a degree
    // worked out from it would mean nothing.
    AiEvaluatedChartsViewer unknown({"D1", "D9"}, std::make_shared<const KundliResult>(libraChart(std::nan(""))));
    EXPECT_EQ(ascDegreeOf(&unknown), "(none)");
    unknown.select(QStringLiteral("D9"));
    EXPECT_EQ(ascDegreeOf(&unknown), "(none)");
}

TEST(ChartDegreeScreens, ComparisonChartsDrawTheirOwnAscendantsDegrees)
{
    AppServices services = testServices();
    Window win;
    auto *page = new ChartComparisonScreen(services, ComparisonMode::Vedic);
    win.nav.push(page);
    for (const char *division : {"D1", "D9"}) {
        page->setDivision(QString::fromLatin1(division));
        drainEvents(); // the charts of the last division leave once the new ones are in
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << division << " chart " << i);
            const KundliResult &r = *page->side(i).result;
            // Signs count from 1, so one is taken off before multiplying: sign 7 at 12.7 degrees
            // lies at 192.7.
            const double lon = (r.ascendantSignNo - 1) * 30.0 + r.ascendantDegree;
            // The expected degree comes from this side's own result, so a chart drawn with the
            // other side's ascendant is caught whenever the two degrees differ.
            const double want = QLatin1String(division) == QLatin1String("D1") ? r.ascendantDegree : vargaDegree(9, lon);
            EXPECT_EQ(ascDegreeOf(page->findChild<QWidget *>(QStringLiteral("comparisonChart%1").arg(i))),
                      twoDigits(want));
        }
    }
}

TEST(ChartDegreeScreens, TransitChartsDrawTheAscendantWithoutADegree)
{
    // Declared before the screen, so it is destroyed after it and can still answer while the
    // screen lives.
    FakeServer server;
    // The position agrees with itself: Cancer starts at 90, so longitude 100.5 is 10.5 degrees
    // into the sign.
    server.on("GET", "/transit_positions.php",
              FakeReply::json(QJsonObject{{"planets", QJsonArray{QJsonObject{
                                                          {"name", "Sun"}, {"longitude", 100.5}, {"sign", "Cancer"}, {"degree", 10.5}}}}}));
    AppServices services = testServices();
    services.http = std::make_shared<NetworkHttp>();
    TransitScreen screen(services, std::make_shared<KundliResult>(libraChart()),
                         TransitScreen::Options{.transitBaseUrl = server.base()});
    // An assertion, because the checks below read charts that depend on the loaded reply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.isLoading(); }, 5000));
    // The natal lagna and the Moon's sign stand in house 1; neither has a transit degree.
    EXPECT_EQ(ascDegreeOf(screen.findChild<QWidget *>(QStringLiteral("lagnaTransitCard"))), "(none)");
    EXPECT_EQ(ascDegreeOf(screen.findChild<QWidget *>(QStringLiteral("moonTransitCard"))), "(none)");
    // The Sun keeps its degree, 10.5 cut to 10, which shows that the missing ascendant degree is
    // not a chart drawn without any degrees.
    EXPECT_EQ(shown(degreeAfter(chartTexts(screen.findChild<QWidget *>(QStringLiteral("lagnaTransitCard"))), QStringLiteral("Su"))), "10");
}
