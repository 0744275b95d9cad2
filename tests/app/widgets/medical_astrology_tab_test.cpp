/*
 * Exercises the medical astrology pages from their plain helper functions up to the whole tab
 * widget. Fixture charts, a fixed birth and a fixed clock go through the analysis service, and the
 * reading that comes out feeds the body map, the section documents and the tab. Painted output is
 * checked through the text, polygon and hit entries of the laid-out scenes, so most checks compare
 * data and not pixels. The tab tests share the process-wide translation service, so a test that
 * changes the language sets English again before it ends.
 */
#include "services/local_kundli_calculator.h"
#include "services/medical_astrology_service.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/waits.h"
#include "support/view_shot.h"
#include "utils/astro_calc.h"
#include "utils/clock.h"
#include "widgets/charts/d60_karmic_chart.h"
#include "widgets/modules/medical_astrology/medical_astrology_chart.h"
#include "widgets/modules/medical_astrology/medical_astrology_sections.h"
#include "widgets/modules/medical_astrology/medical_astrology_tab.h"
#include "widgets/modules/medical_astrology/medical_astrology_tab_model.h"
#include "scenes/medical_body_map_scene.h"
#include "widgets/modules/medical_astrology/medical_doc.h"

#include <QCoroTask>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

// Decodes as UTF-8 because the literals hold bullets, degree signs, dashes and Hindi text, which a
// Latin-1 conversion would garble.
QString s(const char *t) { return QString::fromUtf8(t); }

const FixedClock &testClock()
{
    // Static, so the returned reference stays valid for the whole run, whatever holds on to it.
    // The date lies inside the Jupiter period of 2021 to 2037 that the Libra chart stores, and
    // after the 1990 birth used below.
    static const FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
    return clock;
}

KundliInputPtr inputOn(const char *dob)
{
    // Only the birth date varies; the time stays 06:30 even for an empty or unreadable date, and
    // the remaining fields keep their defaults.
    KundliInput in;
    in.dob = s(dob);
    in.tob = s("06:30");
    return std::make_shared<const KundliInput>(in);
}

// The fixture's Libra chart with stored dashas, and a Scorpio chart crowded in houses 6, 8 and 12.
KundliResultPtr libraChart()
{
    KundliResult c = normalChart();
    // The two periods share the boundary date in 2021, so they join with no gap.
    c.dashas = {{s("Rahu"), s("05/03/2003"), s("05/03/2021"), {}},
                {s("Jupiter"), s("05/03/2021"), s("05/03/2037"), {}}};
    return std::make_shared<const KundliResult>(c);
}

KundliResultPtr scorpioChart()
{
    const int a = 8;
    // Fills in the lunar mansion and its quarter on a copy of the planet. A mansion spans 360/27
    // degrees and a quarter 360/108. A fullDegree of 222 gives 222 / 13.33 = 16.65, so index 16;
    // the 8.67 degrees left over make 2.6 quarters, cut to 2, plus 1 for quarter 3. The degree
    // must stay below 360, or the index goes past the 27th mansion.
    const auto named = [](Planet p) {
        p.nakshatra = LocalKundliCalculator::nakshatraNames()[size_t(p.fullDegree / (360.0 / 27))];
        p.nakshatraPada = QString::number(int(std::fmod(p.fullDegree, 360.0 / 27) / (360.0 / 108)) + 1);
        return p;
    };
    // The placements fill houses 1, 2, 3, 6, 7, 9 and 12, with a doubled house at 1 (Sun and Mars)
    // and at 3 (Moon and Rahu).
    KundliResult c = chartOf(a, 21.0,
                             {named(chartPlanet(s("Sun"), 1, 12.0, a)), named(chartPlanet(s("Moon"), 3, 4.5, a)),
                              named(chartPlanet(s("Mars"), 1, 27.0, a)),
                              named(chartPlanet(s("Mercury"), 12, 28.0, a, false, true)),
                              named(chartPlanet(s("Jupiter"), 6, 9.0, a, true)), named(chartPlanet(s("Venus"), 2, 2.0, a)),
                              named(chartPlanet(s("Saturn"), 7, 18.0, a)), named(chartPlanet(s("Rahu"), 3, 14.0, a, true)),
                              named(chartPlanet(s("Ketu"), 9, 14.0, a, true))});
    return std::make_shared<const KundliResult>(c);
}

MedicalAstrologyResult readingOf(const KundliResult &chart)
{
    // The birth is the same for whichever chart is passed, and the clock is fixed, so two readings
    // differ only through the chart.
    return MedicalAstrologyService::analyzeMedicalAstrology(chart, *inputOn("1990-03-05"), BirthMoment::fromInput(*inputOn("1990-03-05")), testClock());
}

QStringList docTexts(const mdoc::Doc &d)
{
    // One entry per text item, in the scene's order. Whole lists can therefore be compared for
    // equality, as the language test does.
    QStringList out;
    for (const scene::Text *t : d.scene.texts())
        out << t->text;
    return out;
}

bool anyContains(const QStringList &texts, const QString &part)
{
    // Matches a case-sensitive part of a single entry, so a phrase split over two text items is
    // not found. An empty list gives false, which means an absence check says something only next
    // to a check that finds text.
    return std::any_of(texts.begin(), texts.end(), [&](const QString &t) { return t.contains(part); });
}

} // namespace

TEST(MedicalBodyMap, TwelveZonesDrawnAndHit)
{
    const MedicalAstrologyResult r = readingOf(*libraChart());
    const QSizeF size(300, 440);
    QSet<int> houses;
    for (const BodyMapRegion &region : bodyMapRegions()) {
        // Several regions may belong to one house, so a set is used to count the distinct houses.
        houses.insert(region.house);
        // The middle of each region's bounding box of a convex part lies inside it.
        QPointF c;
        for (const QPointF &p : region.shape)
            c += p;
        c /= region.shape.size();
        // The smaller ratio fits the figure into the widget without distorting it. The space left
        // over is halved on each side below, so the test point lands where the centred figure is
        // drawn.
        const double k = std::min(size.width() / kBodyMapWidth, size.height() / kBodyMapHeight);
        const QPointF at((size.width() - kBodyMapWidth * k) / 2 + c.x() * k, (size.height() - kBodyMapHeight * k) / 2 + c.y() * k);
        // Zones are numbered from 0 and houses from 1, hence the minus one.
        EXPECT_EQ(bodyMapZoneAt(at, size), region.house - 1) << region.house;
    }
    EXPECT_EQ(houses.size(), 12);
    // A point in the corner margin belongs to no zone and reports -1.
    EXPECT_EQ(bodyMapZoneAt(QPointF(2, 2), size), -1);
    // Head above feet: the figure stands upright.
    EXPECT_LT(bodyMapRegions().front().shape.boundingRect().bottom(), bodyMapRegions().back().shape.boundingRect().top());

    // Index 3 selects house 4, the zone that the counts below expect in teal.
    const scene::Scene sc = bodyMapScene(r.bodyZones, 3, size);
    int teal = 0, stressed = 0;
    for (const scene::Item &item : sc.items)
        if (const auto *p = std::get_if<scene::Polygon>(&item)) {
            // Adding the bool counts one for each polygon with that fill.
            teal += p->fill == AppTheme::medTeal;
            stressed += p->fill == AppTheme::noticeFill;
        }
    EXPECT_EQ(teal, 1); // house 4 has one region
    int stressedRegions = 0;
    // The selected house is left out because its teal fill takes the place of the stressed one,
    // even when its zone is stressed. The count goes by region and not by house, since one house
    // can be drawn as several polygons.
    for (const BodyMapRegion &region : bodyMapRegions())
        stressedRegions += r.bodyZones[region.house - 1].stressed && region.house != 4;
    EXPECT_EQ(stressed, stressedRegions);
}

TEST(MedicalChartView, HouseMapsAndResidentLines)
{
    struct Case {
        const char *type;
        int house;
        bool red;
        const char *ending;
    };
    // With no residents at all, each chart type falls back on its own wording, and the colour
    // depends on the type and house alone.
    HouseMap empty;
    for (const Case c : {Case{"D1", 6, true, "Resident Grahas: None"}, Case{"D8", 1, false, "• Vitality shield"},
                         Case{"D60", 8, true, "• Severe Sanchita karmic discharge"}, Case{"D30", 3, false, "None"}}) {
        const auto line = medtab::residentLine(s(c.type), c.house, empty);
        EXPECT_EQ(line.red, c.red) << c.type;
        EXPECT_TRUE(line.text.endsWith(s(c.ending))) << line.text.toStdString();
    }
    Planet zero = chartPlanet(s("Venus"), 1, 0.0, 1);
    // Venus sits at exactly 0°, the value where the two kinds of map differ: the birth chart map
    // keeps the planet and the divisional map drops it.
    zero.fullDegree = 0;
    const KundliResult chart = chartOf(1, 10,
                                       {zero, chartPlanet(s("Lagna"), 1, 10.0, 1), chartPlanet(s("Pluto"), 4, 3.0, 1),
                                        chartPlanet(s("Saturn"), 1, 20.0, 1)});
    const HouseMap d1 = medtab::d1HouseMap(chart);
    EXPECT_EQ(d1.value(1).size(), 3); // Venus at 0°, Lagna and Saturn; never Pluto
    const int s6 = getVargaAscendantSign(chart, 6);
    int placed = 0;
    for (const auto &list : medtab::vargaHouseMap(chart, 6, s6))
        placed += list.size();
    // The two that remain are the Lagna row and Saturn; Pluto is left out here too.
    EXPECT_EQ(placed, 2); // Venus at 0° is in no division chart
    int placedD60 = 0;
    for (const auto &list : medtab::vargaHouseMap(chart, 60, 1, true))
        placedD60 += list.size();
    // The last argument turns the Lagna row off, so Saturn alone remains.
    EXPECT_EQ(placedD60, 1); // the workstation also leaves out the Lagna row

    // The view: a tap reports the house; the choices survive a new selected house.
    const auto reading = std::make_shared<const MedicalAstrologyResult>(readingOf(*libraChart()));
    // Starts at 0, which is no house number, so a tap that never arrives cannot pass for a real
    // house.
    int tapped = 0;
    MedicalAstrologyChart view(*libraChart(), reading, 1, [&](int h) { tapped = h; });
    view.choose(s("type:D8"));
    // A bare "aspects" flips the switch, while an id such as "type:D8" sets a value. The first
    // flip turns aspects off, and the one near the end of the test turns them on again.
    view.choose(s("aspects"));
    view.setSelectedHouse(8);
    EXPECT_EQ(view.choices().type, s("D8"));
    EXPECT_FALSE(view.choices().aspects);
    EXPECT_EQ(view.chartView()->config().selectedHouse, 8);
    // With aspects off, the view's config must yield no aspect lines, whatever planets it holds.
    EXPECT_TRUE(D60KarmicChartScene::resolveAspects(view.chartView()->config()).isEmpty());
    view.chartView()->config().onHouseTap(5);
    EXPECT_EQ(tapped, 5);
    const QStringList header = docTexts(medsec::chartHeader(s("t"), s("s"), view.choices(), true, 800));
    EXPECT_FALSE(header.contains(s("All Drishtis"))); // the mode pills hide with the aspects
    view.choose(s("aspects"));
    // Hiding the mode pills does not reset the mode: it is still "selected" once the aspects are
    // back.
    EXPECT_EQ(view.choices().mode, s("selected"));
}

TEST(MedicalTabModel, InspectorRowsSightlinesAndFilters)
{
    const int a = 1;
    KundliResult chart = chartOf(a, 10, {chartPlanet(s("Jupiter"), 4, 5.0, a)});
    const MedicalAstrologyResult r = readingOf(chart);
    auto rows = medtab::inspectorRows(chart, r, 4);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].residents, QStringList{s("Jupiter (5.0°)")});
    EXPECT_FALSE(rows[0].flagged);
    EXPECT_EQ(rows[0].note, s("Direct somatic manifestation"));
    chart.planets << chartPlanet(s("Mars"), 4, 9.0, a);
    // The reading is worked out anew from the changed chart, so chart and reading agree. Mars
    // joining Jupiter in house 4 is what turns the flag on.
    EXPECT_TRUE(medtab::inspectorRows(chart, readingOf(chart), 4)[0].flagged);
    EXPECT_TRUE(medtab::housePrescriptions(3)[0].contains(s("7 Mukhi")));
    EXPECT_TRUE(medtab::housePrescriptions(3)[1].contains(s("Offer fresh water or medicine to elders in hospitals")));

    HouseMap map;
    // Aspects count houses inclusively and wrap after 12. From Saturn in 1, house 10 is the 10th
    // and house 3 the 3rd. From Mars in 12, house 3 is the 4th (12, 1, 2, 3), while house 10 is
    // the 11th, which is no aspect, so house 10 gets a single line.
    map[1] = {chartPlanet(s("Saturn"), 1, 5, 1)};
    map[12] = {chartPlanet(s("Mars"), 12, 5, 1)};
    const auto ten = medtab::d60Sightlines(10, map);
    ASSERT_EQ(ten.size(), 1);
    EXPECT_EQ(ten[0].kind, s("10th Special Aspect"));
    const auto three = medtab::d60Sightlines(3, map);
    ASSERT_EQ(three.size(), 2); // Saturn's 3rd and Mars's 4th
    EXPECT_EQ(three[1].planet, s("Mars"));
    EXPECT_EQ(three[1].kind, s("4th Special Aspect"));

    // The third column starts at exactly 1100, and a width of 699 is already down to one.
    for (const auto &[w, cols] : {std::pair{1100.0, 3}, std::pair{1099.0, 2}, std::pair{699.0, 1}})
        EXPECT_EQ(medtab::registryColumns(w), cols);
    EXPECT_TRUE(medtab::isWide(850));
    EXPECT_FALSE(medtab::isWide(849.9));
    // The accent follows the alert level: a high alert gives amber, moderate monitoring green and
    // a critical risk red.
    EXPECT_EQ(medtab::bhuktiAccent(s("1/7 Axis (Direct Mutual Opposition - Samasaptaka)"), s("HIGH ELEVATED ALERT")),
              AppTheme::amber);
    EXPECT_EQ(medtab::bhuktiAccent(s("Conjunction (Yuti in House 2)"), s("MODERATE MONITORING")), AppTheme::medGreen);
    EXPECT_EQ(medtab::bhuktiAccent(s("6/8 Axis (Shadashtaka Sambandha)"), s("CRITICAL EMERGENCY RISK")), AppTheme::medRed);
    // An empty list still gives words to print after the label, not a blank.
    EXPECT_EQ(medtab::gocharaStressPoints({}), s("None Active"));
    EXPECT_EQ(medtab::verdictStyle(s("Dynamic Free-Will Karma (Adridha Karma)")).color, AppTheme::medSlate);
    EXPECT_EQ(medtab::predictionLevelColor(s("Critical Multi-Varga Alert")), AppTheme::medRed);
    EXPECT_EQ(medtab::predictionLevelColor(s("Benefic Armor & Convalescence")), AppTheme::medGreen);
    EXPECT_EQ(medtab::predictionLevelColor(s("Guarded")), AppTheme::amber);
}

TEST(MedicalTabModel, MatrixFiltersAndSearch)
{
    const MedicalAstrologyResult r = readingOf(*scorpioChart());
    // A reference into the reading, so r has to outlive every use of m and of the counting lambda.
    const auto &m = r.lifetimeDashaMatrix;
    ASSERT_GT(m.size(), 50);
    const auto count = [&](const char *filter, const char *query) {
        return std::count_if(m.begin(), m.end(),
                             [&](const auto &row) { return medtab::matrixRowPasses(row, s(filter), s(query)); });
    };
    // Typed as a search, "viral" matches every row; used as a filter, as in the loop below, it
    // lets only the high fever risks through.
    EXPECT_EQ(count("all", "viral"), m.size());
    // A query of spaces counts as no query.
    EXPECT_EQ(count("all", "  "), m.size());
    // Periods do not overlap, so a fixed moment within the matrix has exactly one active row.
    EXPECT_EQ(count("active", ""), 1);
    // These checks run one way: a row that passes the filter must have the property. They do not
    // demand that some row passes.
    for (const auto &row : m) {
        if (medtab::matrixRowPasses(row, s("viral"), {})) {
            EXPECT_TRUE(row.viralFeverRisk.startsWith(s("CRITICAL FEBRILE ALERT")) ||
                        row.viralFeverRisk.startsWith(s("HIGH INFLAMMATORY FEVER RISK")));
        }
        if (medtab::matrixRowPasses(row, s("critical"), s("saturn"))) {
            EXPECT_TRUE(row.level == s("Critical") || row.level == s("Elevated"));
        }
        // The search ignores case and looks at both lords, so a match on either one is enough.
        if (row.mahadashaLord == s("Mars") || row.antardashaLord == s("Mars")) {
            EXPECT_TRUE(medtab::matrixRowPasses(row, s("all"), s("MARS")));
        }
    }
    // The Hindi name of Saturn finds rows as well, with no change of language beforehand.
    EXPECT_GT(count("all", "शनि"), 0);
    // A clock before birth: nothing is active.
    const FixedClock early(QDateTime(QDate(1980, 1, 1), QTime(0, 0)));
    // Chart and birth are as before; only the clock moves, to ten years before the birth, where no
    // period has begun.
    const auto before = MedicalAstrologyService::analyzeMedicalAstrology(*scorpioChart(), *inputOn("1990-03-05"), BirthMoment::fromInput(*inputOn("1990-03-05")), early);
    EXPECT_EQ(std::count_if(before.lifetimeDashaMatrix.begin(), before.lifetimeDashaMatrix.end(),
                            [](const auto &row) { return medtab::matrixRowPasses(row, s("active"), {}); }),
              0);
}

TEST(MedicalTabModel, RemedyOrderPutsTheRoleHoldersFirst)
{
    MedicalAstrologyResult r = readingOf(*scorpioChart());
    const auto order = medtab::remedyOrder(r);
    // Ordering must neither drop nor repeat a compared planet.
    ASSERT_EQ(order.size(), r.d1d60Comparison.size());
    // Checking each neighbouring pair is enough to show that the whole list runs from high score
    // to low.
    for (int i = 1; i < order.size(); ++i)
        EXPECT_GE(medtab::remedyScore(order[i - 1], r), medtab::remedyScore(order[i], r));
    // Equal scores keep the planet order.
    QStringList zeros;
    for (const auto &c : order)
        if (medtab::remedyScore(c, r) == 0)
            zeros << c.planet;
    // Collected from the unsorted comparison, so equality with the sorted list's zero scores shows
    // that the sort is stable.
    QStringList natural;
    for (const auto &c : r.d1d60Comparison)
        if (medtab::remedyScore(c, r) == 0)
            natural << c.planet;
    EXPECT_EQ(zeros, natural);
    // The first place goes to the rogaKaraka planet or to one that scores at least 4.
    EXPECT_EQ(order.first().planet == r.rogaKaraka || medtab::remedyScore(order.first(), r) >= 4, true);
}

TEST(MedicalSections, PredictionsFilterAndCounts)
{
    const MedicalAstrologyResult r = readingOf(*libraChart());
    const QStringList all = docTexts(medsec::predictions(r, s("all"), 1000));
    EXPECT_TRUE(anyContains(all, s("All Diagnostics (17)")));
    EXPECT_TRUE(anyContains(all, s("D1 Natal Susceptibilities (9)")));
    EXPECT_TRUE(anyContains(all, s("D1 Kalpurush Natal Disease Susceptibilities")));
    // The d1 filter drops the group heading that "all" prints but keeps the entries under it, so
    // the heading is absent while an epilepsy entry is present.
    const QStringList d1 = docTexts(medsec::predictions(r, s("d1"), 1000));
    EXPECT_FALSE(anyContains(d1, s("D1 Kalpurush Natal Disease Susceptibilities")));
    EXPECT_TRUE(anyContains(d1, s("Epilepsy, Seizures")));
    EXPECT_FALSE(anyContains(d1, s("D6 SHASHTAMSHA")));
    const QStringList d8 = docTexts(medsec::predictions(r, s("d8"), 1000));
    EXPECT_TRUE(anyContains(d8, s("D8 ASHTAMSHA")));
    EXPECT_FALSE(anyContains(d8, s("Epilepsy, Seizures")));

    const QStringList tri = docTexts(medsec::triangulation(r, 1000));
    EXPECT_TRUE(anyContains(tri, s("• Gochara Stress Points: ")));
    EXPECT_TRUE(anyContains(tri, s("E. Real-Time Transit (Gochara) Health Stress Triggers")));
    const QStringList dis = docTexts(medsec::disclaimer(1000));
    EXPECT_TRUE(anyContains(dis, s("MEDICAL SCIENCE DISCLAIMER:")));

    // Both print buttons are tappable and run the print action.
    for (const mdoc::Doc &doc : {medsec::banner(r, 1000), medsec::interactiveHeading(1000)}) {
        const bool printable = std::any_of(doc.hits.begin(), doc.hits.end(), [](const mdoc::Hit &h) { return h.id == s("print"); });
        EXPECT_TRUE(printable);
    }
    EXPECT_TRUE(anyContains(docTexts(medsec::banner(r, 1000)), s("Print Medical Report (PDF)")));
    EXPECT_TRUE(anyContains(docTexts(medsec::interactiveHeading(1000)), s("Print Health Report")));
}

TEST(MedicalSections, WithoutAMoonTheActivePeriodCardSaysNoneRuns)
{
    KundliResult chart = normalChart();
    // Three sources of a running period are taken away: the Moon, the stored dashas and the birth
    // moment, which is passed as nullopt.
    chart.planets.removeIf([](const Planet &p) { return p.name == s("Moon"); });
    chart.dashas.clear();
    const MedicalAstrologyResult r =
        MedicalAstrologyService::analyzeMedicalAstrology(chart, KundliInput{}, std::nullopt, testClock());
    const QStringList card = docTexts(medsec::activeDasha(r, true, 1000));
    EXPECT_TRUE(anyContains(card, s("No Vimshottari period runs")));
    EXPECT_FALSE(anyContains(card, s("ACTIVE BHUKTI")));
    EXPECT_FALSE(anyContains(card, s("days remaining")));
    const QStringList banner = docTexts(medsec::banner(r, 1000));
    EXPECT_FALSE(anyContains(banner, s("Mercury-Jupiter")));
    // Also catches a pair printed with an empty first lord, which the check before it would miss.
    EXPECT_FALSE(anyContains(banner, s("-Jupiter")));
}

// Only the Moon in the chart: every other lord has no house, so the running
// bhukti's card and the matrix cards print no relation for it.
TEST(MedicalSections, LordsMissingFromTheChartHaveNoRelation)
{
    KundliResult chart = normalChart();
    // The Moon and the birth moment stay, so periods can still be worked out although the stored
    // ones are cleared.
    chart.planets.removeIf([](const Planet &p) { return p.name != s("Moon"); });
    chart.dashas.clear();
    const KundliInput in = *inputOn("1990-03-05");
    const MedicalAstrologyResult r =
        MedicalAstrologyService::analyzeMedicalAstrology(chart, in, BirthMoment::fromInput(in), testClock());
    // Without a running period the card would show its "none runs" text, and the relation checks
    // below would test nothing.
    ASSERT_TRUE(r.activeAntardashaDetail.runs());
    const QStringList card = docTexts(medsec::activeDasha(r, true, 1000));
    EXPECT_TRUE(anyContains(card, s("Planetary Sambandha: —")));
    EXPECT_TRUE(anyContains(card, s("The chart gives no house for")));
    // Two lords without a house must not be taken for two lords in the same house, which would
    // print as a conjunction.
    EXPECT_FALSE(anyContains(card, s("Yuti")));
    int unknown = 0;
    for (const LifetimeDashaAntardashaPrognosis &row : r.lifetimeDashaMatrix) {
        if (row.mahadashaLord == s("Moon") && row.antardashaLord == s("Moon"))
            continue; // the one pair whose houses are known
        ++unknown;
        const QStringList texts = docTexts(medsec::matrixCard(row, true, 1000));
        EXPECT_TRUE(anyContains(texts, s("Sambandha: —"))) << row.mahadashaLord.toStdString();
        EXPECT_FALSE(anyContains(texts, s("Yuti"))) << row.mahadashaLord.toStdString();
    }
    // Makes sure the loop did not skip every row and pass without checking one.
    EXPECT_GT(unknown, 0);
}

TEST(MedicalTab, StateSurvivesSwitchingAndChartChanges)
{
    ThemeScope theme;
    auto chart = libraChart();
    auto input = inputOn("1990-03-05");
    MedicalAstrologyTab tab(chart, input, testClock());
    tab.resize(1280, 720);
    tab.show();
    EXPECT_EQ(tab.analysisRuns(), 1);
    EXPECT_EQ(tab.activeSubmodule(), s("interactive_charts"));
    // House 12 is zone 11: the chart and the body map share one selection, counted from 1 and from
    // 0.
    tab.selectHouse(12);
    EXPECT_EQ(tab.selectedZoneIndex(), 11);
    tab.setActiveSubmodule(s("body_map"));
    auto *chips = tab.findChild<MedicalDocView *>(s("medicalZoneChips"));
    ASSERT_TRUE(chips);
    EXPECT_TRUE(anyContains(chips->texts(), s("H12 ")));
    // A tap on the H8 chip region selects house 8 for the charts too.
    const mdoc::Doc &doc = chips->doc();
    for (const mdoc::Hit &h : doc.hits)
        if (h.id == s("zone:7")) {
            // Clicks the middle of the hit rectangle in the widget's own coordinates. The loop
            // reads the view's own hit list, so it stops right after the click, which may lay the
            // chips out again.
            QTest::mouseClick(chips, Qt::LeftButton, {}, h.rect.center().toPoint());
            break;
        }
    EXPECT_EQ(tab.selectedZoneIndex(), 7);
    EXPECT_EQ(tab.selectedHouse(), 8);
    tab.setVargaFilter(s("d6"));
    tab.setActiveSubmodule(s("active_dasha_deep"));
    tab.setMatrixSearch(s("mars"));
    const int marsRows = tab.shownMatrixRows().size();
    EXPECT_GT(marsRows, 0);
    // The search narrows the shown rows only; the reading keeps the full matrix.
    EXPECT_LT(marsRows, tab.reading().lifetimeDashaMatrix.size());
    tab.setActiveSubmodule(s("predictions"));
    EXPECT_EQ(tab.vargaFilter(), s("d6"));
    // An unknown id is accepted, not rejected: the section widget carries it in its name and shows
    // the karma text.
    tab.setActiveSubmodule(s("nowhere"));
    EXPECT_TRUE(tab.sectionWidget()->objectName().endsWith(s("nowhere")));
    EXPECT_TRUE(anyContains(static_cast<MedicalDocView *>(tab.sectionWidget())->texts(), s("THE LAW OF MANDATORY KARMA")));

    // The same pointers again cost no new analysis. A new pointer to an equal chart does, so the
    // comparison is by identity and not by content.
    tab.setChart(chart, input);
    EXPECT_EQ(tab.analysisRuns(), 1);
    tab.setChart(std::make_shared<const KundliResult>(*chart), input);
    EXPECT_EQ(tab.analysisRuns(), 2);
    // The house and the search text belong to the tab and not to the reading, so they outlast the
    // new analysis.
    EXPECT_EQ(tab.selectedHouse(), 8);
    EXPECT_EQ(tab.matrixSearch(), s("mars"));

    // One pixel on either side of the limit, the same 850 that isWide uses.
    tab.resize(849, 720);
    EXPECT_FALSE(tab.isWideLayout());
    tab.resize(850, 720);
    EXPECT_TRUE(tab.isWideLayout());
}

// The chart card works out a divisional chart once per type it shows: a
// house, style or aspect tap only paints it again.
TEST(MedicalTab, TapsWorkOutEachDivisionalChartOnce)
{
    MedicalAstrologyTab tab(libraChart(), inputOn("1990-03-05"), testClock());
    tab.resize(1280, 720);
    auto *card = tab.findChild<MedicalAstrologyChart *>();
    ASSERT_TRUE(card);
    // The first run is for the chart type shown at the start.
    EXPECT_EQ(card->chartDataRuns(), 1);
    tab.selectHouse(5);
    for (const char *id : {"style:South", "aspects", "mode:all"})
        card->choose(QString::fromLatin1(id));
    EXPECT_EQ(card->chartDataRuns(), 1);
    card->choose(s("type:D6"));
    tab.selectHouse(6);
    EXPECT_EQ(card->chartDataRuns(), 2);
    // Going back to D1 adds no run, so results are kept per type and not just for the latest one.
    card->choose(s("type:D1"));
    EXPECT_EQ(card->chartDataRuns(), 2);
    EXPECT_EQ(tab.analysisRuns(), 1);
}

// A new language keeps the page, its open section and its scroll; the
// painted parts are laid out again in it, and back in English.
TEST(MedicalTab, ALanguageChangeKeepsThePageAndRetextsItsPaintedParts)
{
    useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        MedicalAstrologyTab tab(libraChart(), inputOn("1990-03-05"), testClock(), &tr);
        tab.resize(1280, 720);
        tab.show();
        tab.setActiveSubmodule(s("body_map"));
        // Lets pending events finish first, so the widgets and texts recorded next are the settled
        // ones.
        drainEvents();
        // A QPointer turns null when its widget is deleted, so a page that was rebuilt fails the
        // comparison instead of leaving a dangling pointer.
        const QPointer<QWidget> section = tab.sectionWidget();
        const QPointer<MedicalDocView> banner = tab.findChild<MedicalDocView *>(s("medicalBanner"));
        ASSERT_TRUE(section && banner);
        const QStringList english = banner->texts();
        QCoro::waitFor(tr.setLanguage(s("hi")));
        // The new texts are laid out through the event loop, so waiting for the language alone is
        // not enough before reading them.
        drainEvents();
        EXPECT_EQ(tab.sectionWidget(), section.data());
        EXPECT_EQ(tab.findChild<MedicalDocView *>(s("medicalBanner")), banner.data());
        EXPECT_NE(banner->texts(), english);
        QCoro::waitFor(tr.setLanguage(s("en")));
        drainEvents();
        EXPECT_EQ(banner->texts(), english);
        EXPECT_EQ(tab.activeSubmodule(), s("body_map"));
    }
    TranslationService::configure(TranslationService::Seams{});
}

TEST(MedicalTab, D60WorkstationKeepsItsChoices)
{
    MedicalAstrologyTab tab(scorpioChart(), inputOn("1990-03-05"), testClock());
    tab.resize(1280, 720);
    tab.setActiveSubmodule(s("moola_d60_karma"));
    EXPECT_EQ(tab.d60SelectedHouse(), 1);
    auto *chart = tab.findChild<D60KarmicChart *>(s("medicalD60Chart"));
    ASSERT_TRUE(chart);
    // Calls the tap callback directly, which needs no screen position for house 8.
    chart->config().onHouseTap(8);
    tab.chooseD60(s("style:South"));
    tab.chooseD60(s("aspects"));
    EXPECT_EQ(tab.d60SelectedHouse(), 8);
    auto *inspector = tab.findChild<MedicalDocView *>(s("medicalD60Inspector"));
    ASSERT_TRUE(inspector);
    EXPECT_TRUE(anyContains(inspector->texts(), s("Randhra & Sanchita Rin")));
    tab.setActiveSubmodule(s("remedies"));
    tab.setActiveSubmodule(s("moola_d60_karma"));
    // Looked up again because leaving the section may have destroyed the earlier chart widget, and
    // the old pointer must not be used after the switch.
    chart = tab.findChild<D60KarmicChart *>(s("medicalD60Chart"));
    EXPECT_EQ(chart->config().style, s("South"));
    EXPECT_FALSE(chart->config().showAspects);
    EXPECT_EQ(chart->config().selectedHouse, 8);
}

TEST(MedicalTab, EmptyChartShowsAnEmptyState)
{
    MedicalAstrologyTab tab(std::make_shared<const KundliResult>(emptyChart()), inputOn(""), testClock());
    tab.resize(1280, 720);
    auto *empty = tab.findChild<MedicalDocView *>(s("medicalEmpty"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(anyContains(empty->texts(), s("No medical reading for this chart")));
    // The banner is absent, so the empty state replaces the page and is not added to it.
    EXPECT_FALSE(tab.findChild<MedicalDocView *>(s("medicalBanner")));
    // Positions out of range and a birth date that cannot be read lead to the same empty state.
    MedicalAstrologyTab odd(std::make_shared<const KundliResult>(outOfRangeChart()), inputOn("x"), testClock());
    EXPECT_TRUE(odd.findChild<MedicalDocView *>(s("medicalEmpty")));
}

TEST(MedicalTab, PicturesInEnglishAndHindi)
{
    ThemeScope theme;
    TranslationService &tr = TranslationService::instance();
    const struct {
        const char *name;
        KundliResultPtr chart;
    } charts[] = {{"libra", libraChart()}, {"scorpio", scorpioChart()}};
    for (const char *lang : {"en", "hi"}) {
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(lang)));
        // Every chart, size and section is drawn in both languages, with a new tab for each chart
        // and size, so no choice carries over between them.
        for (const auto &c : charts)
            for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
                MedicalAstrologyTab tab(c.chart, inputOn("1990-03-05"), testClock());
                tab.resize(size);
                tab.show();
                for (const medtab::Submodule &m : medtab::submodules()) {
                    tab.setActiveSubmodule(m.id);
                    // Gives names such as medical_libra_en_1280_body_map; chart, language, width
                    // and section together keep the pictures from overwriting each other.
                    const QString base = QStringLiteral("medical_%1_%2_%3_%4")
                                             .arg(QLatin1String(c.name), QLatin1String(lang))
                                             .arg(size.width())
                                             .arg(m.id);
                    const QImage img = renderShot(&tab, base);
                    // The image is measured in device pixels: at a ratio of 2, a 1280 by 720 tab
                    // gives 2560 by 1440.
                    EXPECT_EQ(img.size(), size * img.devicePixelRatio()) << m.id.toStdString();
                    // The whole section at the tab's width, to look at below the fold.
                    QWidget *section = tab.sectionWidget();
                    ASSERT_TRUE(section);
                    const QString dir = qEnvironmentVariable("VT_SHOT_DIR");
                    // Nothing is saved when VT_SHOT_DIR is unset or empty. Otherwise the section
                    // is cut into strips 1800 high, at most four: a height of 4000 gives parts 0,
                    // 1 and 2, and whatever lies below 7200 is left out.
                    for (int part = 0; !dir.isEmpty() && part < 4 && part * 1800 < section->height(); ++part)
                        section->grab(QRect(0, part * 1800, section->width(), 1800))
                            .toImage()
                            .save(dir + QLatin1Char('/') + base + QStringLiteral("_part%1.png").arg(part));
                    EXPECT_GT(section->height(), 100) << m.id.toStdString();
                }
            }
    }
    // The service outlives this test, and other tests compare against English text.
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}

