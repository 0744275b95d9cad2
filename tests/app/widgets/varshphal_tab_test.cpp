#include "widgets/varshphal_tab.h"

#include "services/local_kundli_calculator.h"
#include "services/varshphal_service.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "utils/clock.h"
#include "widgets/material_icons.h"
#include "widgets/scene_panel.h"
#include "widgets/varshphal_chart.h"

#include <QPushButton>
#include <QSlider>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;

namespace {

KundliInputPtr inputOf(const QString &dob = QStringLiteral("1990-06-15"))
{
    auto in = std::make_shared<KundliInput>();
    in->name = QStringLiteral("Test Chart");
    in->dob = dob;
    in->tob = QStringLiteral("06:45");
    in->latitude = 19.07;
    in->longitude = 72.88;
    in->timezone = 5.5;
    return in;
}

KundliResultPtr natalOf(const KundliInputPtr &in)
{
    return std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(*in));
}

VarshphalTabState stateFor(int age, const QString &section = QStringLiteral("overview"))
{
    const KundliInputPtr in = inputOf();
    VarshphalTabState s;
    s.selectedAge = age;
    s.activeSubmodule = section;
    s.cachedResult = std::make_shared<const VarshphalResult>(VarshphalService::calculateVarshphal(age, BirthMoment::fromInput(*in), *in, *natalOf(in)));
    return s;
}

// Rebuilt parts go later; let them go before looking for the new ones.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QStringList sceneTexts(const scene::Scene &sc)
{
    QStringList out;
    for (const scene::Text *t : sc.texts())
        out << t->text;
    return out;
}

} // namespace

TEST(VarshphalTabModel, BannerPillsAndAgeButtons)
{
    const VarshphalTabState s = stateFor(35);
    const VarshphalResult &r = *s.cachedResult;
    const VarshphalTabView v = varshphalTabView(s, true, QDateTime());
    ASSERT_EQ(v.tiles.size(), 4);
    EXPECT_EQ(v.tiles[0].value, QStringLiteral("2025 (Age 35)"));
    EXPECT_EQ(v.tiles[0].caption, varshphalMomentText(r.solarReturn));
    EXPECT_EQ(v.tiles[1].value, QStringLiteral("%1 (%2/20)").arg(r.yearLord).arg(r.yearLordBala.total));
    EXPECT_EQ(v.tiles[2].accent, varshphalMunthaWarns(r.munthaHouse) ? AppTheme::danger : AppTheme::sky);
    EXPECT_EQ(v.tiles[3].caption, r.isDay ? "Day Solar Return" : "Night Solar Return");
    EXPECT_EQ(v.ageBadge, "Age 35 (2025)");
    EXPECT_EQ(v.ageHeading, "Solar Return Year Selector (वर्षफल चयन)");
    EXPECT_EQ(varshphalTabView(s, false, QDateTime()).ageHeading, "Year");
    ASSERT_EQ(v.pills.size(), 5);
    EXPECT_TRUE(v.pills[0].selected);
    const int active = int(std::count_if(r.yogas.begin(), r.yogas.end(), [](auto &y) { return y.isActive; }));
    EXPECT_EQ(v.pills[2].label, QStringLiteral("16 Tajika Yogas (%1)").arg(active));
    EXPECT_TRUE(v.canDecrease && v.canIncrease);
    EXPECT_FALSE(varshphalTabView(stateFor(0), true, {}).canDecrease);
    EXPECT_FALSE(varshphalTabView(stateFor(100), true, {}).canIncrease);
    // The moment in its own zone, 12-hour clock.
    EXPECT_EQ(varshphalMomentText(QDateTime(QDate(1986, 7, 4), QTime(20, 39, 10), QTimeZone(19800))),
              "04 Jul 1986, 08:39 PM");
}

TEST(VarshphalTabModel, SectionsReadTheKeptChart)
{
    VarshphalTabState s = stateFor(35);
    const VarshphalResult &r = *s.cachedResult;
    VarshphalTabView v = varshphalTabView(s, true, {});
    EXPECT_EQ(v.section, "overview");
    EXPECT_EQ(v.planets.rows.size(), r.varshaPlanets.size());
    for (int i = 0; i < r.varshaPlanets.size(); ++i)
        EXPECT_EQ(v.planets.highlighted[i], r.varshaPlanets[i].name == r.yearLord);
    EXPECT_EQ(v.muntha.warning, varshphalMunthaWarns(r.munthaHouse));
    EXPECT_EQ(v.muntha.tag, r.munthaQuality.section(' ', 0, 0));

    s.activeSubmodule = QStringLiteral("panchadhikari");
    v = varshphalTabView(s, true, {});
    ASSERT_EQ(v.bearers.rows.size(), 5);
    EXPECT_EQ(std::count(v.bearers.highlighted.begin(), v.bearers.highlighted.end(), true), 1);
    EXPECT_EQ(v.harsha.rows.size(), 7);
    EXPECT_EQ(varshphalGradeWord(15), "Purna");
    EXPECT_EQ(varshphalGradeWord(14), "Madhya");
    EXPECT_EQ(varshphalGradeWord(5), "Alpa");
    EXPECT_EQ(varshphalGradeWord(0), "Balaheena");

    s.activeSubmodule = QStringLiteral("yogas");
    v = varshphalTabView(s, true, {});
    ASSERT_EQ(v.yogas.size(), 16);
    for (const int n : {7, 8, 10, 11, 12, 15}) {
        EXPECT_EQ(v.yogas[n - 1].status, "INACTIVE");
        EXPECT_EQ(v.yogas[n - 1].tone, VarshphalTone::Neutral);
    }

    s.activeSubmodule = QStringLiteral("sahams");
    v = varshphalTabView(s, true, {});
    EXPECT_EQ(v.sahams.size(), 16);
    EXPECT_EQ(v.sahams[15].house, "H2");
    EXPECT_TRUE(v.sahams[15].favorable);

    // Any other key: the mudda dasha, with exactly one running period inside the year.
    s.activeSubmodule = QStringLiteral("nonsense");
    const MuddaDashaPeriod &moon = r.muddaDasha[1];
    v = varshphalTabView(s, true, moon.start.addSecs(3600));
    EXPECT_EQ(v.section, "dashas");
    ASSERT_EQ(v.dashas.size(), 9);
    EXPECT_EQ(std::count_if(v.dashas.begin(), v.dashas.end(), [](auto &d) { return d.current; }), 1);
    EXPECT_TRUE(v.dashas[1].current);
    EXPECT_EQ(v.dashas[0].title, "Sun Mudda (18.3 days)");
    // At the very start of a period neither it nor the one before runs.
    v = varshphalTabView(s, true, moon.start);
    EXPECT_EQ(std::count_if(v.dashas.begin(), v.dashas.end(), [](auto &d) { return d.current; }), 0);
    v = varshphalTabView(s, true, r.solarReturn.addYears(2));
    EXPECT_EQ(std::count_if(v.dashas.begin(), v.dashas.end(), [](auto &d) { return d.current; }), 0);
}

TEST(VarshphalTabModel, UnusableChartShowsOnlyTheReason)
{
    VarshphalTabState s;
    s.selectedAge = 30;
    const std::optional<BirthMoment> birth = BirthMoment::fromInput(*inputOf());
    s.problem = VarshphalService::inputProblem(30, birth, test::emptyChart());
    s.cachedResult = std::make_shared<const VarshphalResult>(VarshphalService::calculateVarshphal(30, birth, *inputOf(), test::emptyChart()));
    const VarshphalTabView v = varshphalTabView(s, true, {});
    EXPECT_FALSE(v.problem.isEmpty());
    EXPECT_TRUE(v.tiles.isEmpty());
    EXPECT_TRUE(v.pills.isEmpty());
}

TEST(VarshphalTabWidget, AgeChangesRecastAndKeepWhatTheyShould)
{
    test::ThemeScope theme;
    const FixedClock clock(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));
    const KundliInputPtr in = inputOf();
    const KundliResultPtr natal = natalOf(in);
    VarshphalTab tab(natal, in, clock);
    tab.resize(1280, 720);
    tab.show();
    EXPECT_EQ(tab.state().selectedAge, 36);
    const VarshphalResultPtr first = tab.state().cachedResult;
    tab.selectHouse(4);
    tab.updateAge(36); // the same age: nothing cast, the tapped house stays
    EXPECT_EQ(tab.state().cachedResult, first);
    EXPECT_EQ(tab.state().selectedHouse, 4);
    tab.updateAge(40);
    EXPECT_NE(tab.state().cachedResult, first);
    EXPECT_EQ(tab.state().cachedResult->age, 40);
    EXPECT_FALSE(tab.state().selectedHouse);
    tab.updateAge(500);
    EXPECT_EQ(tab.state().selectedAge, 100);
    EXPECT_FALSE(tab.findChild<QPushButton *>(QStringLiteral("agePlus"))->isEnabled());
    tab.findChild<QSlider *>(QStringLiteral("ageSlider"))->setValue(0);
    EXPECT_EQ(tab.state().selectedAge, 0);
    EXPECT_FALSE(tab.findChild<QPushButton *>(QStringLiteral("ageMinus"))->isEnabled());

    // The same chart objects again change nothing; a relocated chart is cast anew for the same age.
    const VarshphalResultPtr kept = tab.state().cachedResult;
    tab.setChart(natal, in);
    EXPECT_EQ(tab.state().cachedResult, kept);
    auto moved = std::make_shared<KundliInput>(*in);
    moved->latitude = 51.5;
    moved->longitude = -0.12;
    tab.setChart(natal, moved);
    EXPECT_EQ(tab.state().selectedAge, 0);
    EXPECT_NE(tab.state().cachedResult->varshaAscendant, kept->varshaAscendant);

    // A tap on the annual chart marks that house.
    auto *chart = tab.findChild<VarshphalChart *>(QStringLiteral("annualChart"));
    ASSERT_TRUE(chart);
    chart->config().onHouseTap(7);
    settle();
    EXPECT_EQ(tab.state().selectedHouse, 7);
    EXPECT_EQ(tab.findChild<VarshphalChart *>(QStringLiteral("annualChart"))->config().selectedHouse, 7);
}

TEST(VarshphalTabWidget, SectionsAreDrawnAndNamed)
{
    test::ThemeScope theme;
    const FixedClock clock(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));
    const KundliInputPtr in = inputOf();
    VarshphalTab tab(natalOf(in), in, clock);
    tab.resize(1280, 720);
    tab.show();
    for (const char *key : {"panchadhikari", "yogas", "sahams", "dashas"}) {
        tab.selectSection(QString::fromLatin1(key));
        settle();
        ASSERT_TRUE(tab.findChild<QWidget *>(QStringLiteral("section:") + key)) << key;
    }
    // The running mudda period of the chosen year is marked on the painted list.
    const auto *list = tab.findChild<ScenePanel *>(QStringLiteral("paintedList"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(sceneTexts(list->sceneNow()).contains("CURRENT"));
    tab.selectSection(QStringLiteral("yogas"));
    settle();
    const QStringList texts = sceneTexts(tab.findChild<ScenePanel *>(QStringLiteral("paintedList"))->sceneNow());
    EXPECT_TRUE(texts.contains("#16"));
    EXPECT_GE(texts.count("INACTIVE"), 6);
}

TEST(VarshphalTabWidget, FixtureChartsNeverCrash)
{
    test::ThemeScope theme;
    const FixedClock clock(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));
    for (const KundliResult &c : test::allFixtureCharts()) {
        VarshphalTab tab(std::make_shared<const KundliResult>(c), inputOf(), clock);
        tab.resize(900, 700);
        tab.show();
        const bool usable = VarshphalService::inputProblem(tab.state().selectedAge, BirthMoment::fromInput(*inputOf()), c).isEmpty();
        EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("varshphalProblem"))->isVisibleTo(&tab), !usable);
        EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("section:overview")) != nullptr, usable);
        EXPECT_TRUE(test::shotShowsItsTexts(&tab, QStringLiteral("varshphal_fixture_%1").arg(c.planets.size())));
    }
}

TEST(VarshphalTabWidget, Pictures)
{
    test::ThemeScope theme;
    const FixedClock clock(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));
    const KundliInputPtr in = inputOf();
    VarshphalTab tab(natalOf(in), in, clock);
    tab.resize(1280, 720);
    tab.show();
    for (const int age : {0, 1, 35}) {
        tab.updateAge(age);
        EXPECT_TRUE(test::shotShowsItsTexts(&tab, QStringLiteral("varshphal_age%1").arg(age)));
    }
    for (const char *key : {"panchadhikari", "yogas", "sahams", "dashas"}) {
        tab.selectSection(QString::fromLatin1(key));
        EXPECT_TRUE(test::shotShowsItsTexts(&tab, QStringLiteral("varshphal_%1").arg(QLatin1String(key))));
    }
    // Narrower than 950: two tiles a row, one saham a row, the overview stacked.
    tab.resize(900, 720);
    EXPECT_FALSE(tab.isWide());
    tab.selectSection(QStringLiteral("sahams"));
    EXPECT_TRUE(test::shotShowsItsTexts(&tab, QStringLiteral("varshphal_narrow_sahams")));
    tab.selectSection(QStringLiteral("overview"));
    EXPECT_TRUE(test::shotShowsItsTexts(&tab, QStringLiteral("varshphal_narrow_overview")));
}

TEST(VarshphalTabWidget, EveryIconItNamesDraws)
{
    QStringList names = {"wb_sunny", "calendar_month", "remove", "add", "emoji_events", "menu_book", "warning",
                         "check_circle", "info_outline", "star", "wb_twilight", "schedule"};
    for (const VarshphalPill &p : varshphalPills())
        names << p.icon;
    for (const VarshphalTile &t : varshphalTabView(stateFor(35), true, {}).tiles)
        names << t.icon;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(icons::has(name));
        const QImage img = icons::pixmap(name, Qt::black, 48).toImage();
        const QString dir = qEnvironmentVariable("VT_SHOT_DIR");
        if (!dir.isEmpty())
            img.save(dir + QStringLiteral("/icon_") + name + QStringLiteral(".png"));
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                inked += qAlpha(img.pixel(x, y)) > 0;
        EXPECT_GT(inked, 40);
    }
}
