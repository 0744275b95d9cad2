// The chart comparison page: its charts from the workspace or samples, the
// mode and tab switches, swaps, the divisional charts and picked records.
#include "screens/match/chart_comparison_screen.h"
#include "screens/screen_factory.h"
#include "services/chart_comparison.h"
#include "services/chart_workspace_service.h"
#include "services/local_kundli_calculator.h"
#include "services/translation_service.h"
#include "shell_fixture.h"
#include "support/view_shot.h"
#include "utils/astro_varga_analysis_engine.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace vt;

namespace {

struct ComparisonFixture : ::testing::Test {
    AppServices services = test::testServices();
    test::Window win;
    ChartComparisonScreen *page = nullptr;

    void open(ComparisonMode mode) {
        page = new ChartComparisonScreen(services, mode);
        win.nav.push(page);
    }
    QString text(const char *name) { return page->findChild<QLabel *>(name)->text(); }
};

} // namespace

TEST_F(ComparisonFixture, WithoutOpenChartsBothSidesAreSamplesAndSwapTwiceRestores) {
    open(ComparisonMode::Medical);
    EXPECT_EQ(page->side(0).input, ChartWorkspaceService::sampleInput());
    EXPECT_EQ(page->side(1).input.name, "Sample Chart B");
    const KundliInput a = page->side(0).input, b = page->side(1).input;
    page->setTab(3);
    page->swapCharts();
    EXPECT_EQ(page->side(0).input, b);
    page->swapCharts();
    EXPECT_EQ(page->side(0).input, a);
    EXPECT_EQ(page->mode(), ComparisonMode::Medical);
    EXPECT_EQ(page->tab(), 3);
}

TEST_F(ComparisonFixture, TheDossierShowsTheModesOwnFindings) {
    open(ComparisonMode::Vedic);
    page->setTab(4);
    const ChartComparisonScreen::Side &a = page->side(0), &b = page->side(1);
    const auto vedic = ChartComparisonEngine::compareVedic(*a.result, a.input, *b.result, b.input);
    EXPECT_EQ(text("dossierScore"), QString::number(vedic.resonanceScore) + "%");
    EXPECT_EQ(text("dossierSummary"), vedic.summary);
    // No rating is computed for the other schools, so none is shown.
    page->setMode(ComparisonMode::LalKitab);
    EXPECT_EQ(text("dossierScore"), "—");
    EXPECT_EQ(text("dossierSummary"), ChartComparisonEngine::compareLalKitab(*a.result, a.input, *b.result, b.input).summary);
    EXPECT_EQ(page->tab(), 4);
}

TEST_F(ComparisonFixture, PointCardsFollowTheModeAndTab) {
    open(ComparisonMode::Vedic);
    const ChartComparisonScreen::Side &a = page->side(0), &b = page->side(1);
    page->setTab(1);
    EXPECT_EQ(page->findChildren<QWidget *>("comparisonPoint").size(),
              ChartComparisonEngine::compareVedic(*a.result, a.input, *b.result, b.input).similarities.size());
    page->setMode(ComparisonMode::Medical);
    page->setTab(2);
    EXPECT_EQ(page->findChildren<QWidget *>("comparisonPoint").size(),
              ChartComparisonEngine::compareMedical(*a.result, a.input, *b.result, b.input).contrasts.size());
}

TEST_F(ComparisonFixture, NavamsaRedrawsBothChartsWithTheirNavamsaAscendants) {
    open(ComparisonMode::Vedic);
    page->setDivision("D9");
    for (int i = 0; i < 2; ++i) {
        const int want = AstroVargaAnalysisEngine::analyzeVarga(*page->side(i).result, "D9").ascendantSign;
        EXPECT_EQ(page->findChild<QWidget *>(QStringLiteral("comparisonChart%1").arg(i))->property("ascSign").toInt(), want);
    }
}

TEST_F(ComparisonFixture, ASavedRecordIsComputedInItsOwnZone) {
    open(ComparisonMode::Vedic);
    const QJsonObject record{{"title", "Vault entry"},
                             {"form_data", QJsonObject{{"dob", "1991-02-14"}, {"tob", "23:40"}, {"place", "London"},
                                                       {"lat", 51.5074}, {"lon", -0.1278}, {"timezone", 0.0}}}};
    page->pickSavedRecord(1, record);
    EXPECT_EQ(page->side(1).input.name, "Vault entry");
    EXPECT_EQ(page->side(1).input.timezone, 0.0);
    EXPECT_EQ(*page->side(1).result,
              LocalKundliCalculator::calculateOfflineKundli("1991-02-14", 51.5074, -0.1278, "23:40", 0.0));
}

TEST(ComparisonRoute, TheShellOpensTheComparisonInTheAskedMode) {
    AppServices services = test::testServices();
    std::unique_ptr<QWidget> w(createScreen({.screen = ScreenId::ChartComparison, .mode = ComparisonMode::LalKitab}, services));
    auto *c = qobject_cast<ChartComparisonScreen *>(w.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode(), ComparisonMode::LalKitab);
}

// Each mode on its matrix and its harmonies, wide and narrow, English and Hindi.
TEST_F(ComparisonFixture, Screenshots) {
    test::ThemeScope theme;
    open(ComparisonMode::Vedic);
    const auto shots = [&](const QString &lang) {
        for (const QSize size : {QSize(1280, 720), QSize(480, 860)}) {
            // Twice: the wide layout's least width holds the first request back.
            win.nav.resize(size);
            QTest::qWait(20);
            win.nav.resize(size);
            const QString tag = QStringLiteral("_%1_%2x%3").arg(lang).arg(size.width()).arg(size.height());
            const std::pair<ComparisonMode, const char *> modes[3] = {
                {ComparisonMode::Vedic, "vedic"}, {ComparisonMode::Medical, "medical"}, {ComparisonMode::LalKitab, "lalkitab"}};
            for (const auto &[mode, name] : modes) {
                page->setMode(mode);
                for (int t : {0, 1, 3, 4}) {
                    page->setTab(t);
                    win.nav.resize(size); // a wider build before may have grown the window
                    EXPECT_FALSE(test::renderShot(&win.nav, QStringLiteral("compare_%1_tab%2").arg(name).arg(t) + tag, 120).isNull());
                }
            }
        }
    };
    shots("en");
    TranslationService::Seams seams;
    seams.preferences = std::make_shared<MemoryPreferences>();
    seams.assets = std::make_shared<FileAssets>(FileAssets::defaultRoot());
    seams.translateBaseUrl = QStringLiteral("http://127.0.0.1:9");
    TranslationService::configure(seams);
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    shots("hi");
    TranslationService::configure(TranslationService::Seams{});
}
