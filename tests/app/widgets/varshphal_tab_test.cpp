/*
 * Tests the annual-chart tab on two levels. varshphalTabView turns a state into texts, tones and
 * flags without a widget; a result written by hand pins the exact wording, and a calculated one
 * checks the casting. The widget tests then drive a real VarshphalTab through ages, charts,
 * sections and languages, and compare result pointers to see whether it cast again. Tests that
 * build the tab fix the clock at 20 June 2026, so neither the starting age nor the running period
 * depends on the day of the run. After a rebuild, deferred deletions must run before parts are
 * looked up.
 */
#include "widgets/modules/varshphal/varshphal_tab.h"

#include "services/local_kundli_calculator.h"
#include "services/varshphal_service.h"
#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/shown_texts.h"
#include "support/waits.h"
#include "services/translation_service.h"
#include "support/view_shot.h"
#include "utils/clock.h"
#include "widgets/material_icons.h"
#include "widgets/scene_panel.h"
#include "widgets/charts/varshphal_chart.h"

#include <QCoroTask>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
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

// Calculates a new object on every call. The tab recognises an unchanged chart by its objects, so
// a test that passes the same chart twice must keep the pointer.
KundliResultPtr natalOf(const KundliInputPtr &in)
{
    return std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(*in));
}

// Casts with the real engine and fills the state a tab would hold, so the view can be tested on
// calculated data without a widget.
VarshphalTabState stateFor(int age, const QString &section = QStringLiteral("overview"))
{
    const KundliInputPtr in = inputOf();
    VarshphalTabState s;
    s.selectedAge = age;
    s.activeSubmodule = section;
    s.cachedResult = std::make_shared<const VarshphalResult>(VarshphalService::calculateVarshphal(age, BirthMoment::fromInput(*in), *in, *natalOf(in)));
    return s;
}

// An annual chart set down by hand, so that every text the tab shows of it is known without the
// engine: Gemini rising at 61.31°, the Sun in the 12th (a day return), Muntha in Taurus in the 12th,
// Mercury the year lord with all four Harsha parts.
VarshphalResult handYear()
{
    VarshphalResult r;
    r.year = 2025;
    r.age = 35;
    // The zone is an offset in seconds: 19800 is +05:30.
    r.solarReturn = QDateTime(QDate(2025, 6, 15), QTime(6, 10, 24), QTimeZone(19800));
    r.isDay = true;
    r.varshaLagnaSign = r.natalLagnaSign = QStringLiteral("Gemini");
    r.varshaLagnaSignNo = 3;
    // Gemini, the third sign, starts at 60°, so this is 1.31° into it and agrees with sign number
    // 3. The banner rounds it to 61.3°.
    r.varshaAscendant = 61.31;
    r.munthaSign = QStringLiteral("Taurus");
    // Counted from the ascendant: Taurus is sign 2 and Gemini sign 3, so (2 - 3 + 12) % 12 + 1 =
    // 12.
    r.munthaHouse = 12;
    r.munthaLord = QStringLiteral("Venus");
    r.munthaQuality = QStringLiteral("Adhama / Kashtaprada (Challenging)");
    r.yearLord = QStringLiteral("Mercury");
    // The year lord gets 5 in each of four parts, 20 in total, and the other planets stay at 0.
    // This list must be filled before harshaBalaOf reads from it below.
    for (const char *name : {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"}) {
        TajikaHarshaBala b;
        b.planet = QString::fromLatin1(name);
        if (b.planet == r.yearLord)
            b.sthana = b.uchcha = b.gender = b.dinaRatri = 5;
        b.total = b.sthana + b.uchcha + b.gender + b.dinaRatri;
        r.harshaBala.append({b.planet, b});
    }
    r.yearLordBala = r.harshaBalaOf(r.yearLord);
    // The house follows from the sign and the ascendant's sign 3: the Sun in sign 2 stands in
    // house 12, which the planet table has to show.
    r.varshaPlanets = {test::chartPlanet("Sun", 2, 29.98, 3), test::chartPlanet("Moon", 10, 13.13, 3),
                       test::chartPlanet("Mercury", 3, 17.43, 3), test::chartPlanet("Saturn", 12, 7.06, 3)};
    const std::pair<const char *, const char *> bearers[] = {
        {"Munthesh", "Venus"}, {"Janam Lagnesh", "Mercury"}, {"Varsha Lagnesh", "Mercury"},
        {"Tri-Rashi Pati", "Saturn"}, {"Dina-Ratri Pati", "Venus"}};
    for (const auto &[role, planet] : bearers) {
        PanchadhikariCandidate c;
        c.role = QString::fromLatin1(role);
        c.planet = QString::fromLatin1(planet);
        c.harshaBala = r.harshaBalaOf(c.planet);
        // Chosen by role, not by planet: Mercury holds two offices, and just one of its rows may
        // be marked.
        c.isSelected = c.role == QLatin1String("Janam Lagnesh");
        r.panchadhikari.append(c);
    }
    // Active: 3 and 4 auspicious, 5 and 14 not.
    for (int n = 1; n <= 16; ++n) {
        TajikaYoga y;
        y.number = n;
        y.name = QStringLiteral("Yoga %1").arg(n);
        y.nature = n == 3 || n == 4 ? QStringLiteral("Auspicious") : QStringLiteral("Inauspicious");
        y.isActive = n == 3 || n == 4 || n == 5 || n == 14;
        r.yogas.append(y);
    }
    // The order matters to the section test, which expects the first saham, in house 8, to be
    // unfavourable and the last, in house 2, to be favourable.
    for (const int house : {8, 5, 5, 6, 2, 10, 3, 4, 5, 11, 2, 11, 5, 12, 10, 2}) {
        TajikaSaham sh;
        sh.house = house;
        sh.isFavorable = QList<int>{1, 2, 4, 5, 9, 10, 11}.contains(house);
        r.sahams.append(sh);
    }
    QDateTime start = r.solarReturn;
    // The nine lengths add up to 365.25 days, so the periods fill about one year from the solar
    // return.
    const struct {
        const char *planet;
        double days;
        int house;
    } mudda[] = {{"Sun", 18.26, 12},  {"Moon", 30.44, 8},    {"Mars", 21.31, 3},  {"Rahu", 54.79, 9}, {"Jupiter", 48.7, 1},
                 {"Saturn", 57.83, 10}, {"Mercury", 51.74, 1}, {"Ketu", 21.31, 3}, {"Venus", 60.87, 11}};
    for (const auto &[planet, days, house] : mudda) {
        MuddaDashaPeriod m;
        m.planet = QString::fromLatin1(planet);
        m.days = days;
        m.house = house;
        m.start = start;
        // Each period begins in the very second the one before ends. The Sun's 18.26 days are
        // 1577664 seconds, which leads from 15 June 06:10:24 to 3 July 12:24:48, the Moon's start
        // used in the section test.
        m.end = start = start.addSecs(qint64(std::llround(days * 86400)));
        r.muddaDasha.append(m);
    }
    return r;
}

// The age changes the selection alone; the kept result is still the hand-made one for age 35. That
// is enough to test the limits of the age buttons.
VarshphalTabState handState(int age = 35, const QString &section = QStringLiteral("overview"))
{
    VarshphalTabState s;
    s.selectedAge = age;
    s.activeSubmodule = section;
    s.cachedResult = std::make_shared<const VarshphalResult>(handYear());
    return s;
}

// Rebuilt parts go later; let them go before looking for the new ones.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Some lists are painted as one scene and have no labels, so their texts are read from the scene's
// items.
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
    const VarshphalTabState s = handState();
    // An invalid time is enough here, because none of the values checked depends on the present
    // moment.
    const VarshphalTabView v = varshphalTabView(s, true, QDateTime());
    ASSERT_EQ(v.tiles.size(), 4);
    EXPECT_EQ(v.tiles[0].value, QStringLiteral("2025 (Age 35)"));
    EXPECT_EQ(v.tiles[0].caption, "15 Jun 2025, 06:10 AM");
    EXPECT_EQ(v.tiles[1].value, "Mercury (20/20)");
    EXPECT_EQ(v.tiles[1].caption, "Purna Bala (Exceptional)");
    EXPECT_EQ(v.tiles[2].value, "Taurus (H12)");
    EXPECT_EQ(v.tiles[2].accent, AppTheme::danger); // the 12th, a house of loss
    EXPECT_EQ(v.tiles[3].value, QString::fromUtf8("Gemini 61.3°"));
    EXPECT_EQ(v.tiles[3].caption, "Day Solar Return");
    // A night return with Muntha in the 9th.
    VarshphalResult night = handYear();
    // Works on a copy, so the day chart in v keeps its values for the checks further down.
    night.isDay = false;
    night.munthaHouse = 9;
    VarshphalTabState ns = s;
    ns.cachedResult = std::make_shared<const VarshphalResult>(night);
    const VarshphalTabView nv = varshphalTabView(ns, true, QDateTime());
    EXPECT_EQ(nv.tiles[2].accent, AppTheme::sky);
    EXPECT_EQ(nv.tiles[3].caption, "Night Solar Return");
    EXPECT_EQ(v.ageBadge, "Age 35 (2025)");
    EXPECT_EQ(v.ageHeading, "Solar Return Year Selector (वर्षफल चयन)");
    // With false as the second argument the heading shrinks to one word.
    EXPECT_EQ(varshphalTabView(s, false, QDateTime()).ageHeading, "Year");
    ASSERT_EQ(v.pills.size(), 5);
    EXPECT_TRUE(v.pills[0].selected);
    // The number counts the active yogas, 3, 4, 5 and 14, while the 16 belongs to the name.
    EXPECT_EQ(v.pills[2].label, "16 Tajika Yogas (4)");
    EXPECT_TRUE(v.canDecrease && v.canIncrease);
    // Ages run from 0 to 100; at either end the button leading outwards is switched off.
    EXPECT_FALSE(varshphalTabView(handState(0), true, {}).canDecrease);
    EXPECT_FALSE(varshphalTabView(handState(100), true, {}).canIncrease);
    // The moment in its own zone, 12-hour clock.
    EXPECT_EQ(varshphalMomentText(QDateTime(QDate(1986, 7, 4), QTime(20, 39, 10), QTimeZone(19800))),
              "04 Jul 1986, 08:39 PM");
}

// The cast of age 35 for the birth of 15 Jun 1990, 06:45 at Mumbai (+05:30), as worked by hand.
TEST(VarshphalTabModel, TheCastYearAsWorkedByHand)
{
    const VarshphalTabView v = varshphalTabView(stateFor(35), true, QDateTime());
    ASSERT_EQ(v.tiles.size(), 4);
    EXPECT_EQ(v.tiles[0].value, "2025 (Age 35)");
    // 35 sidereal years of 365.2564 days are 12783.97 days; 15 Jun 1990 to 15 Jun 2025 is 35 × 365 + 9
    // leap days = 12784: the Sun is back on its degree some 40 minutes before 06:45 on the birthday.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\A15 Jun 2025, 0[56]:[0-5]\\d AM\\z")).match(v.tiles[0].caption).hasMatch())
        << v.tiles[0].caption.toStdString();
    // The Sun (29.98° Taurus) rises at Mumbai near 06:01 in mid-June; 44 minutes later some 10° more
    // have risen: Gemini. Muntha moves a sign a year: Gemini + 35 = Gemini + 11 = Taurus, Venus's sign.
    EXPECT_EQ(v.muntha.natalLine, "Natal Lagna: Gemini");
    // Compares just the beginning, because the house depends on the ascendant of the return, which
    // the working above does not settle.
    EXPECT_TRUE(v.tiles[2].value.startsWith("Taurus (H")) << v.tiles[2].value.toStdString();
    EXPECT_EQ(v.muntha.lordLine, "Munthesh (Lord of Muntha): Venus");
}

TEST(VarshphalTabModel, SectionsReadTheKeptChart)
{
    // One kept chart serves the whole test. Between the views only the section key and the present
    // moment change, so a wrong row comes from the view and not from a new cast.
    VarshphalTabState s = handState();
    VarshphalTabView v = varshphalTabView(s, true, {});
    EXPECT_EQ(v.section, "overview");
    ASSERT_EQ(v.planets.rows.size(), 4);
    EXPECT_EQ(v.planets.highlighted, (QList<bool>{false, false, true, false})); // Mercury, the year lord
    EXPECT_EQ(v.planets.rows[2][0].text, QStringLiteral("★ Mercury"));
    EXPECT_EQ(v.planets.rows[0][3].text, QStringLiteral("House 12"));
    EXPECT_TRUE(v.muntha.warning);
    // The tag is the first part of the long quality text, before the slash.
    EXPECT_EQ(v.muntha.tag, "Adhama");

    s.activeSubmodule = QStringLiteral("panchadhikari");
    v = varshphalTabView(s, true, {});
    ASSERT_EQ(v.bearers.rows.size(), 5);
    // Mercury is also the third bearer, yet only the selected second row is highlighted.
    EXPECT_EQ(v.bearers.highlighted, (QList<bool>{false, true, false, false, false}));
    EXPECT_EQ(v.harsha.rows.size(), 7);
    // Tries both sides of the border at 15; 5 still has a grade above that of 0.
    EXPECT_EQ(varshphalGradeWord(15), "Purna");
    EXPECT_EQ(varshphalGradeWord(14), "Madhya");
    EXPECT_EQ(varshphalGradeWord(5), "Alpa");
    EXPECT_EQ(varshphalGradeWord(0), "Balaheena");

    s.activeSubmodule = QStringLiteral("yogas");
    v = varshphalTabView(s, true, {});
    ASSERT_EQ(v.yogas.size(), 16);
    // The hand-made chart calls these inauspicious, but an inactive yoga must look neutral
    // whatever its nature. Numbers start at 1, list positions at 0.
    for (const int n : {7, 8, 10, 11, 12, 15}) {
        EXPECT_EQ(v.yogas[n - 1].status, "INACTIVE");
        EXPECT_EQ(v.yogas[n - 1].tone, VarshphalTone::Neutral);
    }
    EXPECT_EQ(v.yogas[2].status, "ACTIVE");
    EXPECT_EQ(v.yogas[2].tone, VarshphalTone::Good);
    EXPECT_EQ(v.yogas[4].tone, VarshphalTone::Bad);

    s.activeSubmodule = QStringLiteral("sahams");
    v = varshphalTabView(s, true, {});
    EXPECT_EQ(v.sahams.size(), 16);
    EXPECT_EQ(v.sahams[15].house, "H2");
    EXPECT_TRUE(v.sahams[15].favorable);
    EXPECT_FALSE(v.sahams[0].favorable); // the 8th

    // Any other key: the mudda dasha, with exactly one running period inside the year.
    s.activeSubmodule = QStringLiteral("nonsense");
    const QDateTime moonStart(QDate(2025, 7, 3), QTime(12, 24, 48), QTimeZone(19800)); // 18.26 days after the return
    // One hour into the Moon's period, so the Sun's has ended and Mars's has not begun.
    v = varshphalTabView(s, true, moonStart.addSecs(3600));
    EXPECT_EQ(v.section, "dashas");
    ASSERT_EQ(v.dashas.size(), 9);
    EXPECT_EQ(std::count_if(v.dashas.begin(), v.dashas.end(), [](auto &d) { return d.current; }), 1);
    EXPECT_TRUE(v.dashas[1].current);
    EXPECT_EQ(v.dashas[0].title, "Sun Mudda (18.3 days)");
    EXPECT_EQ(v.dashas[0].span, QString::fromUtf8("15 Jun 2025 → 03 Jul 2025 • House 12"));
    // At the very start of a period neither it nor the one before runs.
    v = varshphalTabView(s, true, moonStart);
    // The Sun's period ends and the Moon's starts at the same second. A count of 0 means that both
    // ends are exclusive; with an inclusive one, this moment would mark a period.
    EXPECT_EQ(std::count_if(v.dashas.begin(), v.dashas.end(), [](auto &d) { return d.current; }), 0);
    // Well after the last period, which ends 365.25 days after the return of June 2025.
    v = varshphalTabView(s, true, QDateTime(QDate(2027, 6, 15), QTime(6, 0), QTimeZone(19800)));
    EXPECT_EQ(std::count_if(v.dashas.begin(), v.dashas.end(), [](auto &d) { return d.current; }), 0);
}

TEST(VarshphalTabModel, UnusableChartShowsOnlyTheReason)
{
    VarshphalTabState s;
    s.selectedAge = 30;
    const std::optional<BirthMoment> birth = BirthMoment::fromInput(*inputOf());
    s.problem = VarshphalService::inputProblem(30, birth, test::emptyChart());
    // The calculation still has to return a result for a chart it cannot use. The state then holds
    // both a result and a problem, and the view must let the problem win and leave tiles and pills
    // empty.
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
    // The tab starts at the age reached in the clock's year: 2026 - 1990 = 36.
    EXPECT_EQ(tab.state().selectedAge, 36);
    // Kept to tell a new cast from a reused one: the same pointer means that nothing was
    // calculated.
    const VarshphalResultPtr first = tab.state().cachedResult;
    tab.selectHouse(4);
    tab.updateAge(36); // the same age: nothing cast, the tapped house stays
    EXPECT_EQ(tab.state().cachedResult, first);
    EXPECT_EQ(tab.state().selectedHouse, 4);
    tab.updateAge(40);
    EXPECT_NE(tab.state().cachedResult, first);
    EXPECT_EQ(tab.state().cachedResult->age, 40);
    // A new age means a new chart, so the tapped house is dropped with the old one.
    EXPECT_FALSE(tab.state().selectedHouse);
    // Beyond the limit the age is held at 100 instead of being refused.
    tab.updateAge(500);
    EXPECT_EQ(tab.state().selectedAge, 100);
    EXPECT_FALSE(tab.findChild<QPushButton *>(QStringLiteral("agePlus"))->isEnabled());
    // Setting the slider emits its change signal, so this takes the route of a user's drag.
    tab.findChild<QSlider *>(QStringLiteral("ageSlider"))->setValue(0);
    EXPECT_EQ(tab.state().selectedAge, 0);
    EXPECT_FALSE(tab.findChild<QPushButton *>(QStringLiteral("ageMinus"))->isEnabled());

    // The same chart objects again change nothing; a relocated chart is cast anew for the same age.
    const VarshphalResultPtr kept = tab.state().cachedResult;
    tab.setChart(natal, in);
    EXPECT_EQ(tab.state().cachedResult, kept);
    // A new object with the same birth moment but another place. The ascendant depends on the
    // place, so it must differ while the age stays at 0.
    auto moved = std::make_shared<KundliInput>(*in);
    moved->latitude = 51.5;
    moved->longitude = -0.12;
    tab.setChart(natal, moved);
    EXPECT_EQ(tab.state().selectedAge, 0);
    EXPECT_NE(tab.state().cachedResult->varshaAscendant, kept->varshaAscendant);

    // A tap on the annual chart marks that house.
    auto *chart = tab.findChild<VarshphalChart *>(QStringLiteral("annualChart"));
    ASSERT_TRUE(chart);
    // Calls the function the chart would call on a press, so no mouse position has to be worked
    // out.
    chart->config().onHouseTap(7);
    // The tap replaces the section, and the old chart lives on until its deferred deletion.
    // Without this step the next lookup could find the old one; for the same reason the chart is
    // searched for again below.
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
    // The fixed date lies a few days after the return for age 36, the age the tab starts with, so
    // one of the listed periods is running.
    EXPECT_TRUE(sceneTexts(list->sceneNow()).contains("CURRENT"));
    tab.selectSection(QStringLiteral("yogas"));
    settle();
    // Looked up again after settling, since the earlier list was replaced together with its
    // section.
    const QStringList texts = sceneTexts(tab.findChild<ScenePanel *>(QStringLiteral("paintedList"))->sceneNow());
    EXPECT_TRUE(texts.contains("#16"));
    // A lower bound, because here the calculation decides which yogas are active.
    EXPECT_GE(texts.count("INACTIVE"), 6);
}

// A section tap puts the new section in before the old one leaves, so the
// page keeps its scroll; a render that changes nothing the section shows
// keeps it; a language there and back leaves every text as it was.
TEST(VarshphalTabWidget, SectionTapKeepsTheScrollAndLanguageLeavesNoOldText)
{
    // Set up before the tab exists, so the language changes below need no network.
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        const FixedClock clock(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));
        const KundliInputPtr in = inputOf();
        VarshphalTab tab(natalOf(in), in, clock);
        tab.resize(1280, 600);
        tab.show();
        test::drainEvents();
        QScrollBar *bar = tab.findChild<QScrollArea *>()->verticalScrollBar();
        // The page must be able to scroll past 250; otherwise the bar would cut the value down and
        // the later comparisons would fail for the wrong reason.
        ASSERT_GT(bar->maximum(), 250);
        bar->setValue(250);
        tab.selectSection(QStringLiteral("sahams"));
        test::drainEvents();
        ASSERT_TRUE(tab.findChild<QWidget *>(QStringLiteral("section:sahams")));
        EXPECT_EQ(bar->value(), 250);
        // A QPointer turns null when its widget is deleted. The check after the next render
        // therefore notices a rebuild even if a new widget had taken the old address.
        const QPointer<QWidget> sahams = tab.findChild<QWidget *>(QStringLiteral("section:sahams"));
        tab.setChartStyle(tab.state().chartStyle); // nothing it shows changed
        test::drainEvents();
        EXPECT_TRUE(sahams);
        EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("section:sahams")), sahams.data());

        // Serves twice: the Hindi texts must differ from this list, and the texts after the return
        // to English must equal it in full.
        const QStringList english = test::shownTexts(&tab);
        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        // The language can be set before the widgets have taken it up, so the test polls the shown
        // texts.
        ASSERT_TRUE(test::waitUntil([&] { return test::shownTexts(&tab) != english; }, "the texts in Hindi"));
        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        ASSERT_TRUE(test::waitUntil([&] { return test::shownTexts(&tab) == english; }, "every text back in English"));
        EXPECT_EQ(bar->value(), 250);
    }
    // Runs once the inner block has destroyed the tab. The service is shared by the whole process,
    // so its default set-up is put back for later tests.
    TranslationService::configure(TranslationService::Seams{});
}

TEST(VarshphalTabWidget, FixtureChartsNeverCrash)
{
    test::ThemeScope theme;
    const FixedClock clock(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));
    // Only the complete chart can be cast: the empty one has no Sun, the out-of-range one no ascendant sign.
    const QList<bool> usableCharts = {true, false, false};
    const QList<KundliResult> charts = test::allFixtureCharts();
    // The loop uses one index for both lists, so a new fixture chart also needs an entry in
    // usableCharts.
    ASSERT_EQ(charts.size(), usableCharts.size());
    for (qsizetype i = 0; i < charts.size(); ++i) {
        const KundliResult &c = charts[i];
        VarshphalTab tab(std::make_shared<const KundliResult>(c), inputOf(), clock);
        tab.resize(900, 700);
        tab.show();
        const bool usable = usableCharts[i];
        // The problem notice exists in both cases and is just hidden for a usable chart, whereas
        // the overview section is not created at all for an unusable one.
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
    // Covers the birth year itself, the first return and a grown-up year. The last age, 35, stays
    // selected for the section pictures that follow.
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
    // Confirms that the narrow layout is in force before its pictures are taken.
    EXPECT_FALSE(tab.isWide());
    tab.selectSection(QStringLiteral("sahams"));
    EXPECT_TRUE(test::shotShowsItsTexts(&tab, QStringLiteral("varshphal_narrow_sahams")));
    tab.selectSection(QStringLiteral("overview"));
    EXPECT_TRUE(test::shotShowsItsTexts(&tab, QStringLiteral("varshphal_narrow_overview")));
}

TEST(VarshphalTabWidget, EveryIconItNamesDraws)
{
    // Icons used outside the pills and tiles have to be listed by hand; the two loops below add
    // the rest. An icon newly used elsewhere in the tab belongs in this list.
    QStringList names = {"wb_sunny", "calendar_month", "remove", "add", "emoji_events", "menu_book", "warning",
                         "check_circle", "info_outline", "star", "wb_twilight", "schedule"};
    for (const VarshphalPill &p : varshphalPills())
        names << p.icon;
    for (const VarshphalTile &t : varshphalTabView(stateFor(35), true, {}).tiles)
        names << t.icon;
    for (const QString &name : names) {
        // Puts the icon's name into any failure message of this round.
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(icons::has(name));
        const QImage img = icons::pixmap(name, Qt::black, 48).toImage();
        // The pictures are saved only when this variable names a directory.
        const QString dir = qEnvironmentVariable("VT_SHOT_DIR");
        if (!dir.isEmpty())
            img.save(dir + QStringLiteral("/icon_") + name + QStringLiteral(".png"));
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                inked += qAlpha(img.pixel(x, y)) > 0;
        // A 48 by 48 picture has 2304 pixels, so 40 is under 2 %: enough to reject a blank glyph,
        // and low enough for thin signs such as the minus.
        EXPECT_GT(inked, 40);
    }
}
