// The Lal Kitab tab: what its frame and sections compute from the analysis,
// the painted tables and tiles, and the tab's state moving with taps.
#include "../screens/shell_fixture.h"
#include "screens/kundli/result_modules.h"
#include "screens/placeholder_screen.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/view_shot.h"
#include "utils/app_theme.h"
#include "utils/clock.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/charts/lal_kitab_chart.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab_model.h"
#include "widgets/scene_panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <QComboBox>
#include <QCoroTask>
#include <QPointer>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

using Placement = std::pair<const char *, int>;

// chartPlanet takes a sign, not a house. With the ascendant at sign 1 the two numbers agree, so
// {"Saturn", 10} lands in house 10. With an ascendant of 3 the same sign 10 would be house 8. Keep
// the ascendant at 1, or the house numbers written in these tests stop meaning houses.
KundliResult placed(std::initializer_list<Placement> planets)
{
    QList<Planet> ps;
    for (const auto &[name, house] : planets) ps << chartPlanet(QString::fromUtf8(name), house, 10.0, 1);
    return chartOf(1, 0.0, ps);
}

// Runs the real service on a hand-placed chart, so the model tests check what the view helpers
// make of true analysis output. The birth date stays at its default: the callers here read only
// results that follow from where the planets stand. Planets left out of the list are absent from
// the chart.
LalKitabAnalysis analyze(std::initializer_list<Placement> planets)
{
    return LalKitabService::analyzeKundli(placed(planets), LalKitabBirthDate{});
}

// Stands in for font metrics, so expected sizes do not depend on the fonts installed. Ten
// characters at 13 px measure 78 by 15.6. The weight argument is ignored, and the length is in
// UTF-16 units, so Devanagari vowel signs count as characters too.
scene::TextMeasure fixedMeasure()
{
    return [](const QString &t, double px, int) { return QSizeF(t.size() * px * 0.6, px * 1.2); };
}

// Keeps the order in which the scene lists its texts; the tile test relies on this when it takes
// the last one as the tile's value.
QStringList sceneTexts(const scene::Scene &s)
{
    QStringList out;
    for (const scene::Text *t : s.texts()) out << t->text;
    return out;
}

// isVisibleTo asks whether the label would show if w were shown, so this works on a widget that
// was never shown, and it leaves out labels inside a closed fold or a section that is hidden.
QStringList labelTexts(const QWidget *w)
{
    QStringList out;
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisibleTo(w)) out << l->text();
    return out;
}

// processEvents alone does not carry out deleteLater when no event loop is running, so replaced
// widgets would linger and findChild could return a stale one. The middle call deletes them, and
// the last pass handles the layout and paint events those deletions post.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The clock is a function-local static, so the reference handed to each tab stays valid for the
// whole run. Its year sets the expected ages: 2026 - 1990 = 36 for the default birth date.
const FixedClock &clock2026()
{
    static const FixedClock c(QDateTime(QDate(2026, 12, 27), QTime(1, 0), Qt::UTC));
    return c;
}

// Tests that check the starting age depend on the year given here: 1990 gives 36 and 1985 gives 41
// under a 2026 clock.
KundliInput birth(const char *dob = "1990-05-12")
{
    KundliInput in;
    in.dob = QString::fromLatin1(dob);
    in.tob = QStringLiteral("06:30"); // a birth moment reads only with its time
    return in;
}

} // namespace

// ---- the frame ----

TEST(LalKitabTabModel, MetricTilesAlertAndPills)
{
    // Dharmi (Rahu in 4) and Andha (Saturn with the Sun in 10) at once.
    const LalKitabAnalysis both = analyze({{"Rahu", 4}, {"Saturn", 10}, {"Sun", 10}, {"Ketu", 4}});
    const QList<LalKitabMetricTile> tiles = lalKitabMetricTiles(both.tevaType, both.activeDebtCount());
    ASSERT_EQ(tiles.size(), 4);
    // When both conditions hold, Dharmi wins the tile and the alert's title and text. Andha then
    // shows only through the separate showsAndhaRemedy flag, so its remedy is not lost behind the
    // Dharmi wording.
    EXPECT_EQ(tiles[0].value, QStringLiteral("Dharmi (धर्मी)"));
    EXPECT_EQ(tiles[0].color, AppTheme::success);
    const LalKitabAlert alert = lalKitabTevaAlert(both.tevaType);
    EXPECT_EQ(alert.title, QStringLiteral("Dharmi Teva Active (धर्मी कुण्डली)"));
    EXPECT_EQ(alert.text, both.tevaType.dharmiText);
    EXPECT_TRUE(alert.showsAndhaRemedy);

    // Neither special form applies to this chart, so the tiles and the alert fall back to their
    // standard wording.
    const LalKitabAnalysis clear = analyze({{"Sun", 3}, {"Jupiter", 4}});
    const QList<LalKitabMetricTile> t = lalKitabMetricTiles(clear.tevaType, clear.activeDebtCount());
    EXPECT_EQ(t[0].value, QStringLiteral("Aam Teva (आम)"));
    // A count of -1 marks a tile that shows its value text instead of a number. With no debts the
    // tile says "Clear"; with two debts, further down, it carries the count 2 and the danger
    // colour.
    EXPECT_EQ(t[1].count, -1);
    EXPECT_EQ(t[1].value, QStringLiteral("Clear (निऋण)"));
    EXPECT_EQ(t[1].color, AppTheme::success);
    // Two occupied houses, 3 and 4, leave 12 - 2 = 10 empty.
    EXPECT_EQ(t[2].count, 10);
    EXPECT_EQ(t[3].unit, QStringLiteral("Standing"));
    EXPECT_EQ(lalKitabTevaAlert(clear.tevaType).title, QStringLiteral("Standard Lal Kitab Teva"));
    EXPECT_FALSE(lalKitabTevaAlert(clear.tevaType).showsAndhaRemedy);
    // The debt count comes from the argument and is not worked out from the Teva type: the same
    // clear chart turns to danger when 2 is passed.
    EXPECT_EQ(lalKitabMetricTiles(clear.tevaType, 2)[1].count, 2);
    EXPECT_EQ(lalKitabMetricTiles(clear.tevaType, 2)[1].color, AppTheme::danger);

    // The debts pill carries the count inside its label, even when it is 0. The pill keys are the
    // same words setActiveSection takes, so a renamed key must change in both places.
    const QList<LalKitabPill> pills = lalKitabSectionPills(0);
    ASSERT_EQ(pills.size(), 7);
    EXPECT_EQ(pills[3].label, QStringLiteral("9 Debts & Doshas (0)"));
    EXPECT_EQ(pills[6].key, QStringLiteral("remedies"));

    // The widths pin both breakpoints and a 12 px gap. At 800 four tiles share the row: (800 - 3 *
    // 12) / 4 = 191. At 700 there are two: (700 - 12) / 2 = 344. At 401 still two, 194.5 each,
    // while 400 gives one tile the full width.
    struct Width {
        double inner, tile;
    } widths[] = {{800, 191}, {700, 344}, {401, 194.5}, {400, 400}};
    for (const Width &w : widths) EXPECT_DOUBLE_EQ(lalKitabMetricTileWidth(w.inner), w.tile) << w.inner;
    EXPECT_TRUE(lalKitabWideLayout(950));
    EXPECT_FALSE(lalKitabWideLayout(949));
}

// ---- the Teva section ----

TEST(LalKitabTabModel, InspectorAndHousesMatrix)
{
    const LalKitabAnalysis a = analyze({{"Saturn", 10}, {"Moon", 3}, {"Mars", 3}});
    // The inspector needs both the house map and the planet list. An occupant's phala type decides
    // its colour: Saturn in 10 is GrahaPhala and blue, while Mars in 3 is RashiPhala and amber.
    const LalKitabInspector tenth = lalKitabHouseInspector(a.houseToPlanets, a.planets, 10);
    EXPECT_EQ(tenth.heading, QStringLiteral("House 10 Inspector (Capricorn)"));
    EXPECT_EQ(tenth.lords, QStringLiteral("Pakka Lord: Saturn (शनि) • Kismat Lord: Saturn (शनि)"));
    EXPECT_EQ(tenth.significations.size(), 3);
    EXPECT_EQ(tenth.occupantsLine, QStringLiteral("Occupant Grahas (1):"));
    ASSERT_EQ(tenth.occupants.size(), 1);
    EXPECT_EQ(tenth.occupants[0].phalaType, QStringLiteral("GrahaPhala"));
    EXPECT_EQ(tenth.occupants[0].color, AppTheme::lkBlue);

    const LalKitabInspector third = lalKitabHouseInspector(a.houseToPlanets, a.planets, 3);
    ASSERT_EQ(third.occupants.size(), 2); // chart order
    EXPECT_EQ(third.occupants[0].name, QStringLiteral("Moon"));
    EXPECT_EQ(third.occupants[1].name, QStringLiteral("Mars"));
    EXPECT_EQ(third.occupants[1].color, AppTheme::amber); // RashiPhala
    // An empty house is a valid request: it gives an inspector with no occupants. House 1 is empty
    // here as well, and its awakening rule is still filled in.
    EXPECT_TRUE(lalKitabHouseInspector(a.houseToPlanets, a.planets, 5).occupants.isEmpty());
    EXPECT_EQ(lalKitabHouseInspector(a.houseToPlanets, a.planets, 1).awakeningRule,
              QStringLiteral("If empty (Soya Ghar), awaken House 1 by serving father, offering pure water to the rising Sun in "
                             "copper, or sharing sweet food with brothers."));

    // Rows run in house order from index 0, so house 3, the selected one, is rows[2] and house 12
    // is rows[11].
    const QList<LalKitabMatrixRow> rows = lalKitabHousesMatrix(a.houseToPlanets, 3);
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[2].planets, QStringList({"Moon", "Mars"}));
    EXPECT_TRUE(rows[2].selected);
    EXPECT_EQ(rows[11].label, QStringLiteral("Jupiter / Rahu (Pisces)"));
    const LalKitabLaidOut laid = lalKitabMatrixScene(rows, 600, fixedMeasure());
    // Each row yields one hit rectangle at the same index, which is how a tap finds its house: hit
    // 9 is house 10. A point below the last row belongs to no row and gives -1.
    ASSERT_EQ(laid.hits.size(), 12);
    // Houses 3 and 10 are occupied, so the sleeping mark is painted 12 - 2 = 10 times.
    EXPECT_EQ(sceneTexts(laid.scene).count(QStringLiteral("Sleeping (सोया)")), 10);
    EXPECT_EQ(lalKitabHitAt(laid, laid.hits[9].center()), 9);
    EXPECT_EQ(lalKitabHitAt(laid, QPointF(10, laid.scene.size.height() + 5)), -1);
    // Many planets in one house wrap onto a taller row.
    LalKitabMatrixRow crowded{1, QStringLiteral("Mars (Aries)"), LalKitabService::grahaNames(), false};
    EXPECT_GT(lalKitabMatrixScene({crowded}, 420, fixedMeasure()).hits[0].height(), 40);
}

// Pins the fixed record of each house. The lords are compared letter for letter and the
// significations by number, while the longer prose fields need only be present. The lord strings
// are written per house: Jupiter is "गुरु / बृहस्पति" as kismat lord of house 9 but plain "गुरु"
// for house 12, so building them from one shared name table would change the text.
TEST(LalKitabTabModel, SignificanceTable)
{
    struct Row {
        int house;
        const char *sign, *pakka, *kismat;
        int significations;
    } rows[] = {
        {1, "Aries", "Sun & Mars (सूर्य एवं मंगल)", "Mars (मंगल)", 4},
        {2, "Taurus", "Jupiter (गुरु / बृहस्पति)", "Venus (शुक्र)", 4},
        {3, "Gemini", "Mars (मंगल)", "Mercury (बुध)", 3},
        {4, "Cancer", "Moon (चन्द्रमा)", "Moon (चन्द्रमा)", 4},
        {5, "Leo", "Jupiter (गुरु / बृहस्पति)", "Sun (सूर्य)", 3},
        {6, "Virgo", "Mercury & Ketu (बुध एवं केतु)", "Mercury (बुध)", 3},
        {7, "Libra", "Venus & Mercury (शुक्र एवं बुध)", "Venus (शुक्र)", 3},
        {8, "Scorpio", "Saturn & Mars (शनि एवं मंगल)", "Mars (मंगल)", 4},
        {9, "Sagittarius", "Jupiter (गुरु / बृहस्पति)", "Jupiter (गुरु / बृहस्पति)", 3},
        {10, "Capricorn", "Saturn (शनि)", "Saturn (शनि)", 3},
        {11, "Aquarius", "Jupiter & Saturn (गुरु एवं शनि)", "Saturn (शनि)", 3},
        {12, "Pisces", "Jupiter & Rahu (गुरु एवं राहु)", "Jupiter (गुरु)", 3},
    };
    for (const Row &r : rows) {
        const LalKitabHouseSignificance &s = lalKitabHouseSignificance(r.house);
        EXPECT_EQ(s.house, r.house);
        EXPECT_EQ(s.sign, QString::fromUtf8(r.sign));
        EXPECT_EQ(s.pakkaLords, QString::fromUtf8(r.pakka));
        EXPECT_EQ(s.kismatLord, QString::fromUtf8(r.kismat));
        EXPECT_EQ(s.significations.size(), r.significations);
        for (const QString &field : {s.signDevanagari, s.bodyParts, s.bodyPartsDevanagari, s.title, s.awakeningRule,
                                     s.aspectNote, s.furtherNote})
            EXPECT_FALSE(field.isEmpty()) << r.house;
        // The space after the number matters: without it "House 1" would also be found in a rule
        // that speaks of House 10, 11 or 12.
        EXPECT_TRUE(s.awakeningRule.contains(QStringLiteral("House %1 ").arg(r.house)));
    }
    EXPECT_EQ(lalKitabHouseSignificance(1).title, QStringLiteral("Royal Gate & Golden Throne (शाही दरवाज़ा एवं राजसिंहासन)"));
    EXPECT_EQ(lalKitabHouseSignificance(1).signDevanagari, QStringLiteral("मेष (Aries)"));
}

// Covers the twelve age rows and the sleeping lines. With the Moon in 1 and the Sun in 2, the
// other ten houses sleep, and of the two planets only the Sun does.
TEST(LalKitabTabModel, NabaligRowsAndSleepingSummary)
{
    const LalKitabTevaType notNabalig = analyze({{"Moon", 1}, {"Sun", 2}}).tevaType;
    const QList<LalKitabNabaligRow> rows = lalKitabNabaligRows(notNabalig);
    ASSERT_EQ(rows.size(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(rows[i].age, QStringLiteral("Age %1").arg(i + 1));
        // For this chart the highlight rests on the first row alone; the other eleven stay plain.
        EXPECT_EQ(rows[i].highlighted, i == 0);
    }
    // The house beside an age is looked up, not counted: row 9 is Age 10, yet it names House 12.
    // Index, age and house must not be swapped for one another.
    EXPECT_EQ(rows[9].house, QStringLiteral("House 12"));
    EXPECT_EQ(lalKitabSleepingSummary(notNabalig),
              QStringList({QStringLiteral("Sleeping Houses: House 3, House 4, House 5, House 6, House 7, House 8, House 9, "
                                          "House 10, House 11, House 12"),
                           QStringLiteral("Sleeping Planets: Sun")}));
    // A default-made Teva type lists no sleeping houses or planets. The summary then shrinks to
    // one line, and the planets line is left out instead of being shown empty.
    const LalKitabTevaType full; // every house occupied, no sleeping planet
    EXPECT_EQ(lalKitabSleepingSummary(full),
              QStringList({QStringLiteral("No sleeping houses detected. All 12 houses receive active planetary activation.")}));
}

// ---- ghat chakra, debts, annual chart ----

TEST(LalKitabTabModel, GhatAndFavourableTiles)
{
    // Only the prahar is set, as the third tile reads nothing else of the record here. The ordinal
    // table is indexed by prahar - 1, so the loop must stay within 1 to 4.
    for (int prahar : {1, 2, 3, 4}) {
        LalKitabGhatChakra g;
        g.ghatPrahar = prahar;
        const char *ordinals[] = {"1st", "2nd", "3rd", "4th"};
        EXPECT_EQ(lalKitabGhatTiles(g)[2].value, QString::fromLatin1(ordinals[prahar - 1]) + QStringLiteral(" Prahar"));
    }
    // The date goes in as day, month, year. List values are joined with a comma and a space, and a
    // list of one, as the second date gives in tile 3, shows no separator.
    const QList<LalKitabTile> fav = lalKitabFavorableTiles(LalKitabService::calculateFavorablePoints({18, 12, 1973}));
    ASSERT_EQ(fav.size(), 15);
    EXPECT_EQ(fav[2].value, QStringLiteral("3, 9"));
    EXPECT_EQ(fav[3].value, QStringLiteral("2, 4"));
    EXPECT_EQ(fav[4].value, QStringLiteral("18, 21, 23, 27, 30, 32, 36, 39, 45, 54"));
    EXPECT_EQ(lalKitabFavorableTiles(LalKitabService::calculateFavorablePoints({12, 5, 1990}))[3].value, QStringLiteral("9"));
    EXPECT_EQ(fav[14].label, QStringLiteral("Favorable Liquid"));

    // Two tiles to a row when narrow, three when wide; long values cut on one line.
    const auto columnsOf = [](const LalKitabLaidOut &l) {
        // Counts the tiles whose top equals the first tile's, which is the column count as long as
        // the first row is full. It needs at least one tile, since l.hits[0] is read inside the
        // loop.
        int n = 0;
        for (const QRectF &r : l.hits) n += r.top() == l.hits[0].top() ? 1 : 0;
        return n;
    };
    const QList<LalKitabTile> tiles = lalKitabGhatTiles(LalKitabService::calculateGhatChakra(normalChart()));
    // Both scenes get the same width of 500: the flag picks two or three columns, and the width
    // does not.
    const LalKitabLaidOut narrow = lalKitabTileScene(tiles, 500, false, 0, 0, 0, fixedMeasure());
    const LalKitabLaidOut wide = lalKitabTileScene(tiles, 500, true, 0, 0, 0, fixedMeasure());
    EXPECT_EQ(columnsOf(narrow), 2);
    EXPECT_EQ(columnsOf(wide), 3);
    const QList<LalKitabTile> longValue = {{QStringLiteral("Substitute Gem (उपरत्न)"), QStringLiteral("Onyx, Aquamarine, Peridot")}};
    // The value has 25 characters, 25 * 13 * 0.6 = 195 px in this measure. A tile spanning the
    // full 240 would have 220 px for it, so the expected cut also shows that a lone tile keeps its
    // column width and does not spread over the row.
    const LalKitabLaidOut cut = lalKitabTileScene(longValue, 240, true, 0, 0, 0, fixedMeasure());
    const QString shown = sceneTexts(cut.scene).last();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
    // Measures at the tile value's own size, 13 px, and allows 10 px of padding on each side. The
    // ellipsis is part of the measured text, so it has to fit as well.
    EXPECT_LE(fixedMeasure()(shown, 13, 700).width(), cut.hits[0].width() - 20);
}

// Checks the debt banner, with none and with all nine debts active, and the two blemish cards in
// both of their forms.
TEST(LalKitabTabModel, DebtsViewAndBlemishCards)
{
    // A chart without planets activates no debt, so all nine fall into the inactive list.
    const LalKitabDebtsView none = lalKitabDebtsView(analyze({}).debts);
    EXPECT_TRUE(none.clear);
    EXPECT_EQ(none.bannerTitle, QStringLiteral("No Severe Ancestral Debts Found (निऋण कुण्डली)"));
    EXPECT_EQ(none.inactive.size(), 9);
    EXPECT_EQ(none.inactiveTitle, QStringLiteral("View Clean & Inactive Debts (9 Clear)"));

    QList<LalKitabDebt> all = analyze({}).debts;
    // Setting the flag by hand reaches a state that would be hard to build from placements. It
    // works because the view sorts debts by isActive and does not judge the chart again. The
    // inactive title stays, with a count of 0.
    for (LalKitabDebt &d : all) d.isActive = true;
    const LalKitabDebtsView every = lalKitabDebtsView(all);
    EXPECT_EQ(every.bannerTitle, QStringLiteral("9 Ancestral Debts (ऋण) Detected in Your Horoscope"));
    EXPECT_EQ(every.active.size(), 9);
    EXPECT_EQ(every.inactiveTitle, QStringLiteral("View Clean & Inactive Debts (0 Clear)"));

    // Mars in 8 makes the card afflicted and puts the house into the pill; Mars in 2 does not
    // count as Manglik.
    const LalKitabBlemishCard manglik = lalKitabManglikCard(analyze({{"Mars", 8}}).tevaType);
    EXPECT_TRUE(manglik.afflicted);
    EXPECT_EQ(manglik.pill, QStringLiteral("Manglik (House 8)"));
    const LalKitabBlemishCard calm = lalKitabManglikCard(analyze({{"Mars", 2}}).tevaType);
    EXPECT_EQ(calm.pill, QStringLiteral("Non-Manglik"));
    EXPECT_EQ(calm.lines.size(), 3);

    const LalKitabBlemishCard absent = lalKitabKaalSarpaCard(analyze({{"Mars", 2}}).tevaType);
    EXPECT_EQ(absent.pill, QStringLiteral("Absent"));
    EXPECT_EQ(absent.lines.size(), 4);
    // Rahu in 1 and Ketu in 7 enclose the other seven planets, which all stand in houses 2 to 6.
    // Moving one of them to houses 8 to 12 would break the enclosure this case needs. The card
    // then has ten lines, against four when the yoga is absent.
    const LalKitabBlemishCard present = lalKitabKaalSarpaCard(
        analyze({{"Sun", 2}, {"Moon", 3}, {"Mars", 4}, {"Mercury", 2}, {"Jupiter", 5}, {"Venus", 6}, {"Saturn", 3},
                 {"Rahu", 1}, {"Ketu", 7}})
            .tevaType);
    EXPECT_EQ(present.pill, QStringLiteral("Present"));
    EXPECT_EQ(present.lines.size(), 10);
}

// At age 1 Rahu from natal house 8 and Ketu from natal house 2 both come to annual house 8, so the
// order inside one house can be seen: it is that of the planet list.
TEST(LalKitabTabModel, AnnualHouseMapKeepsListOrder)
{
    const QList<LalKitabVarshphalPlanet> annual =
        LalKitabService::calculateAnnualChart(placed({{"Rahu", 8}, {"Ketu", 2}, {"Sun", 5}}), 1);
    const LalKitabHouseMap map = lalKitabAnnualHouseMap(annual);
    // The map has an entry for each of the twelve houses, empty ones included, so a reader can
    // look up a house without checking for its key.
    ASSERT_EQ(map.size(), 12);
    ASSERT_EQ(map.value(8).size(), 2);
    EXPECT_EQ(map.value(8)[0].name, QStringLiteral("Rahu"));
    EXPECT_EQ(map.value(8)[1].name, QStringLiteral("Ketu"));
    // Annual placements carry the word "Fixed" where a sign name would stand, and the sign number
    // equals the house number.
    EXPECT_EQ(map.value(8)[1].sign, QStringLiteral("Fixed"));
    EXPECT_EQ(map.value(8)[1].signNo, 8);
    EXPECT_EQ(map.value(5)[0].name, QStringLiteral("Sun"));
}

// The requested width is a minimum: 300 px more than the natural width is taken up exactly, while
// a request of 10 is ignored and the table keeps its natural size instead of squeezing its
// columns.
TEST(LalKitabTabModel, TableSceneStretchesItsLastColumn)
{
    LalKitabTable t;
    t.heads = {QStringLiteral("Planet"), QStringLiteral("House")};
    // The badge cell holds two texts: the planet's name, which may be in Hindi, and the short
    // letters painted in the badge, given last.
    t.rows = {{{LalKitabCell::Kind::Badge, QStringLiteral("सूर्य"), 0, 700, false, 0, QStringLiteral("Su")},
               {LalKitabCell::Kind::Pill, QStringLiteral("GrahaPhala")}}};
    const scene::Scene natural = lalKitabTableScene(t, fixedMeasure());
    const scene::Scene stretched = lalKitabTableScene(t, fixedMeasure(), natural.size.width() + 300);
    EXPECT_DOUBLE_EQ(stretched.size.width(), natural.size.width() + 300);
    EXPECT_DOUBLE_EQ(lalKitabTableScene(t, fixedMeasure(), 10).size.width(), natural.size.width());
    EXPECT_TRUE(sceneTexts(natural).contains(QStringLiteral("Su"))); // the badge keeps the English letters
    // The heading and the single row together come to 66 px; another row would add to this sum.
    EXPECT_DOUBLE_EQ(natural.size.height(), 32 + 34);
}

// ---- the view ----

TEST(LalKitabTabView, EverySectionBuildsForTheFixtureCharts)
{
    for (const KundliResult &chart : allFixtureCharts()) {
        // The input is empty on purpose: the sections must build without a birth date, and the
        // favourable points still appear below.
        LalKitabTab tab(chart, KundliInput{}, clock2026());
        tab.resize(1280, 720);
        // "unknown" is no real section, yet it must still produce a body named after it, so a
        // mistyped key leaves a widget in place and not a null one.
        for (const char *s : {"teva", "ghat", "planets", "debts", "drishti", "varshphal", "remedies", "unknown"}) {
            tab.setActiveSection(QString::fromLatin1(s));
            settle();
            const QString shown = QString::fromLatin1(s);
            EXPECT_NE(tab.findChild<QWidget *>(QStringLiteral("lkSection_") + shown), nullptr) << s;
        }
        tab.setActiveSection(QStringLiteral("planets"));
        settle();
        EXPECT_EQ(tab.findChildren<Card *>(QStringLiteral("lkPlanetCard")).size(), chart.planets.isEmpty() ? 0 : 9);
        // Only the normal chart has a Moon with a sign: the others show no ghat record as theirs.
        const bool moon = !chart.planets.isEmpty() && chart.ascendantSignNo == 7;
        tab.setActiveSection(QStringLiteral("ghat"));
        settle();
        // The two checks together say that exactly one of the widgets exists: the ghat record or
        // the note that it cannot be read.
        EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("lkGhat")) != nullptr, moon);
        EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("lkGhatUnreadable")) != nullptr, !moon);
        EXPECT_NE(tab.findChild<QWidget *>(QStringLiteral("lkFavorable")), nullptr);
        tab.setActiveSection(QStringLiteral("varshphal"));
        settle();
        EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("lkAnnualEmpty")) != nullptr, chart.planets.isEmpty());
        EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("lkAnnualYogas")) != nullptr, !chart.planets.isEmpty());
    }
}

// One long walk through the tab in which each step starts from the state the last one left, so the
// order matters. The style and house picked in the Teva section are later expected on the annual
// chart, and the age set there must outlive a change of chart.
TEST(LalKitabTabView, TapsMoveTheState)
{
    int printed = 0;
    // The print action is passed in as a callback, so a counter can stand in for the real one.
    LalKitabTab tab(normalChart(), birth(), clock2026(), [&printed] { ++printed; });
    tab.resize(1280, 900);
    tab.show();
    settle();
    // The state lists section, chart style, selected house and age; the age starts at 2026 - 1990
    // = 36.
    EXPECT_EQ(tab.state(), (LalKitabTabState{QStringLiteral("teva"), QStringLiteral("north"), 1, 36}));

    QTest::mouseClick(tab.findChild<QPushButton *>(QStringLiteral("lkPrint")), Qt::LeftButton);
    EXPECT_EQ(printed, 1);

    QTest::mouseClick(tab.findChild<QPushButton *>(QStringLiteral("lkStyle_bengali")), Qt::LeftButton);
    settle();
    EXPECT_EQ(tab.state().chartStyle, QStringLiteral("bengali"));
    EXPECT_EQ(tab.findChild<LalKitabChart *>(QStringLiteral("lkChart"))->config().style, QStringLiteral("bengali"));

    auto *matrix = tab.findChild<ScenePanel *>(QStringLiteral("lkMatrixView"));
    ASSERT_NE(matrix, nullptr);
    // Hit areas are named by row index, not by house, so "9" is house 10. hitRect is in the
    // panel's own coordinates, which is what mouseClick expects.
    QTest::mouseClick(matrix, Qt::LeftButton, {}, matrix->hitRect(QStringLiteral("9")).center().toPoint());
    settle();
    EXPECT_EQ(tab.state().selectedHouse, 10);
    EXPECT_TRUE(labelTexts(&tab).contains(QStringLiteral("House 10 Inspector (Capricorn)")));
    EXPECT_EQ(tab.findChild<LalKitabChart *>(QStringLiteral("lkChart"))->config().selectedHouse, 10);

    QTest::mouseClick(tab.findChild<QPushButton *>(QStringLiteral("lkPill_varshphal")), Qt::LeftButton);
    settle();
    EXPECT_EQ(tab.state().activeSection, QStringLiteral("varshphal"));
    auto *annual = tab.findChild<LalKitabChart *>(QStringLiteral("lkAnnualChart"));
    ASSERT_NE(annual, nullptr);
    // Style and house belong to the tab and not to one chart, so the choices made in the Teva
    // section arrive on the annual chart, which was not yet on screen then.
    EXPECT_EQ(annual->config().style, QStringLiteral("bengali"));
    EXPECT_EQ(annual->config().selectedHouse, 10);
    auto *slider = tab.findChild<QSlider *>(QStringLiteral("lkAgeSlider"));
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->value(), 36);
    // A wheel passing over the slider scrolls the page; taken, the slider follows it.
    const auto wheel = [&] {
        // A delta of -120 is one notch of the wheel downwards. sendEvent hands it straight to the
        // slider and returns when it is handled, so the value can be checked at once without
        // settling.
        const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
        QWheelEvent e(at, slider->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(slider, &e);
    };
    // Focus decides who gets the wheel. Moving it to the tab first makes sure the slider does not
    // hold it, and the value has to stay at 36.
    tab.setFocus();
    wheel();
    EXPECT_EQ(slider->value(), 36);
    slider->setFocus();
    wheel();
    // Only a change is checked, since how far one notch moves a slider depends on its step and the
    // system's scroll settings.
    EXPECT_NE(slider->value(), 36);
    // setValue emits the same valueChanged signal that a drag does. The rest of the section is
    // refreshed while the slider object has to survive, because replacing it would cut off a drag
    // in progress.
    slider->setValue(100);
    settle();
    EXPECT_EQ(tab.state().selectedAge, 100);
    EXPECT_EQ(tab.findChild<QSlider *>(QStringLiteral("lkAgeSlider")), slider); // the dragged slider stays
    EXPECT_EQ(tab.findChild<QLabel *>(QStringLiteral("lkAgeLabel"))->text(), QStringLiteral("Age 100"));
    EXPECT_EQ(tab.findChild<QLabel *>(QStringLiteral("lkYearPill"))->text(), QStringLiteral("Year 100"));
    EXPECT_EQ(tab.findChildren<Card *>(QStringLiteral("lkAnnualPlanet")).size(), 9);

    // A tap on the annual chart moves the house the Teva inspector shows; the
    // age change built the chart anew.
    annual = tab.findChild<LalKitabChart *>(QStringLiteral("lkAnnualChart"));
    ASSERT_NE(annual, nullptr);
    // Calls the chart's tap handler directly, so the test does not depend on where house 4 is
    // drawn in the Bengali style.
    annual->config().onHouseTap(4, {});
    settle();
    EXPECT_EQ(tab.state().selectedHouse, 4);
    tab.setActiveSection(QStringLiteral("teva"));
    settle();
    EXPECT_TRUE(labelTexts(&tab).contains(QStringLiteral("House 4 Inspector (Cancer)")));

    // A new chart keeps the section, style, house and age.
    tab.setChart(emptyChart(), birth());
    settle();
    // The age stays at 100 and is not reset to the 36 that the birth date would give.
    EXPECT_EQ(tab.state(), (LalKitabTabState{QStringLiteral("teva"), QStringLiteral("bengali"), 4, 100}));
}

// The checked pill sets its label bold; each pill is wide enough for its bold
// text, whichever is checked.
// The checked section pill stands on maroon: its icon turns gold with the
// check, or the dark icon of an unchecked pill vanishes there.
TEST(LalKitabTabView, TheCheckedPillKeepsItsIconInGold)
{
    LalKitabTab tab(normalChart(), birth(), clock2026(), [] {});
    tab.resize(1280, 900);
    tab.show();
    settle();
    // The same theme colour is the reference for each pixel, so a changed gold in the theme needs
    // no change here.
    const QColor gold = AppTheme::color(AppTheme::gold);
    // Pixels near gold where the icon sits: inside the border, before the label.
    const auto goldInIcon = [&](QPushButton *pill) {
        // RGB32 drops transparency, so the channels compared are those on screen. The loops below
        // count image pixels, which match widget coordinates at a device pixel ratio of 1.
        const QImage img = pill->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        // The margins keep a gold border out of the count. The right limit is 14 px of padding
        // plus the icon and 2 px of slack: with a 16 px icon, columns 6 to 31 are read.
        for (int y = 4; y < img.height() - 4; ++y)
            for (int x = 6; x < 14 + pill->iconSize().width() + 2 && x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // The comparison adds 1 or 0. The limit of 60 over three channels takes in
                // softened edges: 15 off in each channel makes 45 and counts, 20 off in each makes
                // 60 and does not.
                n += std::abs(c.red() - gold.red()) + std::abs(c.green() - gold.green()) + std::abs(c.blue() - gold.blue()) < 60;
            }
        return n;
    };
    for (const char *section : {"teva", "planets", "debts"}) {
        auto *pill = tab.findChild<QPushButton *>(QStringLiteral("lkPill_") + QLatin1String(section));
        ASSERT_NE(pill, nullptr) << section;
        // Without an icon the gold count would fail too, but for a misleading reason, so this is
        // ruled out first.
        ASSERT_FALSE(pill->icon().isNull()) << section;
        QTest::mouseClick(pill, Qt::LeftButton);
        settle();
        // "teva" is already the active section at the start, so the first round also shows that a
        // click on a checked pill leaves it checked.
        ASSERT_TRUE(pill->isChecked()) << section;
        EXPECT_GT(goldInIcon(pill), 6) << section;
    }
}

// Two different sections are checked in turn, so the width of each pill is measured while it is
// unchecked at least once, when its own font is not the bold one.
TEST(LalKitabTabView, ACheckedPillHasRoomForItsBoldLabel)
{
    LalKitabTab tab(normalChart(), birth(), clock2026(), [] {});
    tab.resize(1280, 900);
    tab.show();
    settle();
    for (const char *section : {"teva", "varshphal"}) {
        QTest::mouseClick(tab.findChild<QPushButton *>(QStringLiteral("lkPill_") + QLatin1String(section)), Qt::LeftButton);
        settle();
        for (QPushButton *pill : tab.findChildren<QPushButton *>()) {
            // The tab has other push buttons as well, such as the print and style buttons, which
            // do not follow the pill measurements.
            if (!pill->objectName().startsWith(QLatin1String("lkPill_"))) continue;
            // The bold font is put together here and not read from the pill, because an unchecked
            // pill would report its lighter font and the check would ask for too little room.
            QFont bold = pill->font();
            bold.setPixelSize(12);
            bold.setWeight(QFont::Bold);
            // Button text writes a literal ampersand as "&&", since a single one marks a shortcut.
            // "9 Debts && Doshas" is drawn with one, so measuring the raw text would demand too
            // much width.
            const QString shown = QString(pill->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
            // Text, icon and 14 px of padding on both sides; the icon's width is included although
            // it stands apart from the label.
            const int needed = QFontMetrics(bold).horizontalAdvance(shown) + pill->iconSize().width() + 2 * 14;
            EXPECT_GE(pill->width(), needed) << pill->objectName().toStdString() << " with " << section << " checked";
        }
    }
}

// The empty chart puts all nine debts into the fold. The fold's open state lasts through a rebuild
// of the same section and is dropped when the section is left.
TEST(LalKitabTabView, ClearDebtsFoldStartsClosedEachTime)
{
    LalKitabTab tab(emptyChart(), birth(), clock2026());
    tab.resize(1280, 900);
    tab.show();
    tab.setActiveSection(QStringLiteral("debts"));
    settle();
    // Looks the list up anew on each call, because a rebuild of the section may have replaced the
    // widget a kept pointer would name.
    auto list = [&tab] { return tab.findChild<QWidget *>(QStringLiteral("lkClearDebtsList")); };
    EXPECT_FALSE(list()->isVisibleTo(&tab));
    EXPECT_EQ(list()->findChildren<Card *>(QStringLiteral("lkDebtClear")).size(), 9);
    EXPECT_TRUE(labelTexts(&tab).contains(QStringLiteral("No Severe Ancestral Debts Found (निऋण कुण्डली)")));
    // With no active debt, the heading of the active list is left out too and does not stand over
    // an empty space.
    EXPECT_FALSE(labelTexts(&tab).contains(QStringLiteral("Active Lineage Debts Requiring Family Remediation:")));
    // The signal is emitted directly in place of a mouse click. The fold answers within the call,
    // so no settling is needed before the next check.
    emit tab.findChild<Card *>(QStringLiteral("lkClearDebtsHeader"))->clicked();
    EXPECT_TRUE(list()->isVisibleTo(&tab));
    tab.setActiveSection(QStringLiteral("debts")); // a rebuild on the same section keeps it open
    settle();
    EXPECT_TRUE(list()->isVisibleTo(&tab));
    // Going to another section and straight back, with no events handled in between, is enough to
    // close the fold: the reset hangs on the change of section and not on a repaint.
    tab.setActiveSection(QStringLiteral("ghat"));
    tab.setActiveSection(QStringLiteral("debts"));
    settle();
    EXPECT_FALSE(list()->isVisibleTo(&tab));
}

// 949 and 950 are the last narrow and the first wide width, so one pixel separates the two layouts
// tested.
TEST(LalKitabTabView, WideAndNarrowTevaLayouts)
{
    for (const int width : {949, 950}) {
        LalKitabTab tab(normalChart(), birth(), clock2026());
        tab.resize(width, 900);
        tab.show();
        settle();
        EXPECT_EQ(tab.isWide(), width >= 950);
        // The cards sit in different parents, so their own positions cannot be compared; mapTo
        // brings each to the tab's coordinates. A missing widget would be a null pointer here, so
        // the names must match the view's object names.
        const auto y = [&tab](const char *name) {
            const QWidget *w = tab.findChild<QWidget *>(QString::fromLatin1(name));
            return w->mapTo(&tab, QPoint()).y();
        };
        const auto x = [&tab](const char *name) {
            const QWidget *w = tab.findChild<QWidget *>(QString::fromLatin1(name));
            return w->mapTo(&tab, QPoint()).x();
        };
        if (tab.isWide()) {
            EXPECT_EQ(x("lkSleeping"), x("lkChartCard")); // under the chart
            EXPECT_GT(x("lkInspector"), x("lkChartCard"));
            // In the wide layout the column holding the chart has a fixed width of 440, and the
            // rest goes to the inspector's side.
            EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("lkChartCard"))->parentWidget()->width(), 440);
        } else {
            // In the narrow layout the cards stack in reading order: chart, inspector, sleeping
            // houses, matrix.
            EXPECT_LT(y("lkChartCard"), y("lkInspector"));
            EXPECT_LT(y("lkInspector"), y("lkSleeping"));
            EXPECT_LT(y("lkSleeping"), y("lkMatrix"));
        }
        const QString print = tab.findChild<QPushButton *>(QStringLiteral("lkPrint"))->text();
        EXPECT_EQ(print, QStringLiteral("Print Lal Kitab Report")) << "no page count the report does not have";
    }
}

// The tab is never shown here: building a section and finding its children does not need a visible
// window.
TEST(LalKitabTabView, KaalSarpaCardFollowsTheChart)
{
    ThemeScope theme;
    const KundliResult hemmed = placed({{"Sun", 2}, {"Moon", 3}, {"Mars", 4}, {"Mercury", 2}, {"Jupiter", 5},
                                        {"Venus", 6}, {"Saturn", 3}, {"Rahu", 1}, {"Ketu", 7}});
    for (const bool present : {true, false}) {
        LalKitabTab tab(present ? hemmed : normalChart(), birth(), clock2026());
        tab.resize(1280, 900);
        tab.setActiveSection(QStringLiteral("debts"));
        settle();
        auto *card = tab.findChild<QWidget *>(QStringLiteral("lkKaalSarpa"));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("lkBlemishPill"))->text(),
                  present ? QStringLiteral("Present") : QStringLiteral("Absent"));
        // The impacts and the chips exclude each other: the first appear with the yoga, the second
        // only without it.
        EXPECT_EQ(card->findChild<QWidget *>(QStringLiteral("lkKaalSarpaImpacts")) != nullptr, present);
        EXPECT_EQ(card->findChild<QWidget *>(QStringLiteral("lkKaalSarpaChips")) != nullptr, !present);
    }
}

// ---- module 13 of the result screen ----

TEST(LalKitabTabView, ResultModuleThirteenAndItsPrintPage)
{
    AppServices services = testServices();
    const ChartContext c = chartContextOf(services, std::make_shared<const KundliInput>(birth("1985-07-14")),
                                          std::make_shared<const KundliResult>(normalChart()));
    // buildResultModule returns a widget without a parent here, so the unique_ptr owns it and
    // deletes it at the end of the test, along with the overlay opened inside it.
    std::unique_ptr<QWidget> w(buildResultModule(13, c));
    auto *tab = qobject_cast<LalKitabTab *>(w.get());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->state().selectedAge, 2026 - 1985); // the shell's clock reads 2026
    w->resize(1280, 720);
    w->show();
    settle();
    // No print callback is handed over by the test this time; the click runs through whatever the
    // module builder wired to the button.
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("lkPrint")), Qt::LeftButton);
    settle();
    const QList<ModalOverlay *> open = ModalOverlay::openIn(w.get());
    ASSERT_EQ(open.size(), 1);
    // The print studio opens on the Lal Kitab edition.
    QWidget *studio = open.first()->content();
    ASSERT_EQ(studio->objectName(), QStringLiteral("printStudio"));
    auto *edition = studio->findChild<QWidget *>(QStringLiteral("edition_lalkitab"));
    ASSERT_NE(edition, nullptr);
    ASSERT_FALSE(edition->findChildren<QLabel *>().isEmpty());
    // The check mark at the end of the first label is what marks an edition as chosen.
    EXPECT_TRUE(edition->findChildren<QLabel *>().first()->text().endsWith(QString::fromUtf8(" ✓")));
}

// The chart is analysed once: section, house and style taps only change what
// is shown, and a section left stays built for the way back.
TEST(LalKitabTabView, TapsAnalyseTheChartOnce)
{
    LalKitabTab tab(normalChart(), birth(), clock2026());
    tab.resize(1280, 900);
    tab.show();
    settle();
    ASSERT_EQ(tab.analysisRuns(), 1);
    // These two pointers are kept only to compare identity at the end: the same address from
    // findChild means the section and the pill row were not swapped for others.
    QWidget *teva = tab.findChild<QWidget *>(QStringLiteral("lkSection_teva"));
    QWidget *pills = tab.findChild<QWidget *>(QStringLiteral("lkPills"));
    ASSERT_NE(teva, nullptr);
    // The round ends on "teva" so that the chart, style buttons and matrix used next are on screen
    // again and can be clicked.
    for (const char *section : {"planets", "debts", "varshphal", "teva"}) {
        QTest::mouseClick(tab.findChild<QPushButton *>(QStringLiteral("lkPill_") + QLatin1String(section)), Qt::LeftButton);
        settle();
        EXPECT_EQ(tab.state().activeSection, QLatin1String(section));
    }
    // The chart, its style buttons and the matrix are set again, not made again.
    QPointer<LalKitabChart> chart = tab.findChild<LalKitabChart *>(QStringLiteral("lkChart"));
    // A QPointer turns null when its widget is deleted. The second ASSERT_TRUE below therefore
    // notices a rebuild even if the new widget happened to get the old address, which a plain
    // pointer comparison would miss.
    QPointer<QPushButton> south = tab.findChild<QPushButton *>(QStringLiteral("lkStyle_south"));
    QPointer<ScenePanel> matrix = tab.findChild<ScenePanel *>(QStringLiteral("lkMatrixView"));
    ASSERT_TRUE(chart && south && matrix);
    // The one shown on is painted on maroon.
    const auto groundOf = [](QPushButton *b) {
        const QImage shot = b->grab().toImage();
        // Reads one pixel near the top edge at mid-width, above the label, so the button's ground
        // is seen and not its text.
        return shot.pixel(shot.width() / 2, 2);
    };
    // Checked before the click as well, or a button that was maroon all along would pass the later
    // check.
    EXPECT_NE(groundOf(south), AppTheme::maroon);
    QTest::mouseClick(south, Qt::LeftButton);
    settle();
    EXPECT_EQ(groundOf(south), AppTheme::maroon);
    // Hit areas count from 0, so "6" is house 7.
    const QRectF seventh = matrix->hitRect(QStringLiteral("6"));
    QTest::mouseClick(matrix, Qt::LeftButton, {}, seventh.center().toPoint());
    settle();
    EXPECT_EQ(tab.state().selectedHouse, 7);
    EXPECT_EQ(tab.state().chartStyle, QStringLiteral("south"));
    ASSERT_TRUE(chart && south && matrix);
    EXPECT_EQ(tab.findChild<LalKitabChart *>(QStringLiteral("lkChart")), chart.data());
    EXPECT_EQ(tab.findChild<ScenePanel *>(QStringLiteral("lkMatrixView")), matrix.data());
    EXPECT_EQ(chart->config().selectedHouse, 7);
    EXPECT_EQ(chart->config().style, QStringLiteral("south"));
    // Four section changes, a style change and a house tap have passed, and the count still has to
    // be 1.
    EXPECT_EQ(tab.analysisRuns(), 1);
    EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("lkSection_teva")), teva);
    EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("lkPills")), pills);
    // A new chart is analysed again.
    tab.setChart(emptyChart(), birth());
    settle();
    // Exactly one further run for the new chart: more would mean that the sections analyse it each
    // for themselves.
    EXPECT_EQ(tab.analysisRuns(), 2);
}

// A new language is said in the sections already built: each stays the same
// widget, and the texts put together from translated pieces (the house panel's
// awakening rule) and the painted tables follow it, there and back.
TEST(LalKitabTabView, ALanguageChangeKeepsTheSectionsAndSaysThemAgain)
{
    test::useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    // The service is passed in so that the tab hears of language changes; the empty braces leave
    // the print callback unset.
    LalKitabTab tab(normalChart(), birth(), clock2026(), {}, &service);
    tab.resize(1280, 900);
    tab.show();
    settle();
    struct Case {
        const char *section;
        const char *composedLead; // a composed label's English lead ("" for none)
        const char *table;        // a painted table's object name ("" for none)
    };
    // "planets" has no composed label to follow, so only its painted table is checked there.
    const Case cases[] = {{"teva", "Awakening Rule: ", "lkMatrixView"}, {"planets", "", "lkTable"}};
    // Counts only visible labels, so text waiting in a hidden section cannot satisfy the check.
    const auto leads = [](const QWidget *w, const QString &lead) {
        int n = 0;
        for (const QString &t : labelTexts(w)) n += t.startsWith(lead);
        return n;
    };
    for (const Case &c : cases) {
        const QString section = QString::fromLatin1(c.section);
        tab.setActiveSection(section);
        settle();
        QPointer<QWidget> body = tab.findChild<QWidget *>(QStringLiteral("lkSection_") + section);
        ASSERT_TRUE(body) << c.section;
        const QString lead = QString::fromLatin1(c.composedLead);
        // The table is searched for inside the section's body, since a name like "lkTable" could
        // also occur in another section. The pointer is used again after both changes of language,
        // so the panel must be repainted in place and not replaced.
        auto *table = *c.table ? body->findChild<ScenePanel *>(QString::fromLatin1(c.table)) : nullptr;
        const QStringList englishTable = table ? sceneTexts(table->sceneNow()) : QStringList();
        if (!lead.isEmpty()) {
            ASSERT_GT(leads(body, lead), 0) << c.section;
        }
        // waitFor runs an event loop until the coroutine has finished; settle then delivers the
        // updates that the change posted to the widgets.
        QCoro::waitFor(service.setLanguage(QStringLiteral("hi")));
        settle();
        EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("lkSection_") + section), body.data()) << c.section;
        ASSERT_TRUE(body);
        if (!lead.isEmpty()) {
            EXPECT_EQ(leads(body, lead), 0) << c.section;
        }
        // The whole lists are compared, so a single changed text is enough here, while the way
        // back to English has to restore each one.
        if (table) {
            EXPECT_NE(sceneTexts(table->sceneNow()), englishTable) << c.section;
        }
        QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
        settle();
        if (!lead.isEmpty()) {
            EXPECT_GT(leads(body, lead), 0) << c.section;
        }
        if (table) {
            EXPECT_EQ(sceneTexts(table->sceneNow()), englishTable) << c.section;
        }
    }
    // The service is a singleton shared by the tests of this program, so it is given default seams
    // again before the next one runs.
    TranslationService::configure(TranslationService::Seams{});
}

namespace {

// The sections' own headings, tile labels and notes as the English screen
// shows them; "%1" stands for a number or a name, a trailing space for a
// lead the section writes a text after.
const char *const kSectionTexts[] = {
    "Ghat Chakra (घात चक्र - Malefic Susceptibilities)",
    "Periods and astrological coordinates requiring caution; avoid initiating auspicious ventures during matching Muhurtas.",
    "This chart holds no Moon with a known sign, so its malefic month, day, prahar and other ghat coordinates cannot be "
    "read. They follow the natal Moon sign.",
    "Favorable Points (अनुकूल एवं शुभ बिंदु)",
    "The general auspicious numbers, gems, days and planets of the destiny number: the same for every birth date that "
    "adds up to it.",
    "Lal-Kitab Planetary Status Matrix (Rusmere 11 Standards)", "Pakka",
    "Detailed Planet-by-Planet Analysis & Samudrik Palmistry Connections:", "Pakka Ghar: H%1 • Mount: %1",
    "Good House", "Weak House", "Precautions (सावधानियां)", "Pakka: H%1",
    "Lal Kitab Remedies (अचूक टोटके) are simple, folk, accessible customs using natural elements (silver, river, green "
    "grass, animals). Always perform one remedy at a time and strictly follow the precautions (Parhez).",
    "Active Lineage Debts Requiring Family Remediation:",
    "Lal Kitab 8-Column Aspect Matrix (दृष्टि चक्र)", "Buniyad",
    "Full 100% Sight, Mutual Assistance (Madad), Confrontation (Takkar), Foundation (Buniyad), Deception (Dhoka), Joint "
    "Wall (Sanjhi Deewar), and Sudden Strike.",
    "When two planets occupy the same house or form specific geometric locks, they give birth to a third synthetic vibration.",
    "Conjoined Synthetic Planet Combinations (मसनूई ग्रह)", "Mutual Planetary Collisions (टक्कर - Takkar)",
    "Lal Kitab Annual Varshphal (Age: %1 Years)", "Year %1", "Age %1", "Varshphal Tewa for Age %1:",
    "Important Varshaphala Yogas Activated This Year", "Remedy: ", "Annual Planetary Placements & Specific Yearly Remedies:",
    "This chart holds none of the nine grahas, so no annual placement, yoga or yearly remedy can be read.",
    "%1 in Annual House %1", "Annual Specific Remedy: ", "Family Equal-Share Remedy: ",
    "Classical Remedy: "};

// Turns a screen text into a pattern for the whole label: "Year %1" becomes ^Year .+$, and
// "Remedy: " becomes ^Remedy:.*$. The anchors matter, as "Pakka" must match that heading alone and
// not "Pakka Ghar: H1 • Mount: Sun".
QRegularExpression sectionTextPattern(const char *text)
{
    const QString t = QString::fromUtf8(text);
    QStringList pieces;
    // Each piece is escaped by itself, because the texts hold brackets and dots that would
    // otherwise act as pattern signs, and the .+ for a placeholder has to be put in afterwards to
    // keep its meaning.
    for (const QString &piece : t.trimmed().split(QStringLiteral("%1"))) pieces << QRegularExpression::escape(piece);
    const QString tail = t.endsWith(QLatin1Char(' ')) ? QStringLiteral(".*") : QString();
    // The option lets the dot cross line breaks, so a lead is still found when the text written
    // after it runs over several lines.
    return QRegularExpression(QStringLiteral("^") + pieces.join(QStringLiteral(".+")) + tail + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption);
}

// Every label and painted text of every section, for the charts that show
// each kind of card (no Moon, no grahas, an Andha Teva with its remedy).
QStringList everySectionText()
{
    QStringList out;
    // The Sun and Saturn together in house 10 make this the Andha chart.
    const KundliResult andha = placed({{"Sun", 10}, {"Saturn", 10}, {"Moon", 2}, {"Mars", 1}, {"Mercury", 11},
                                       {"Venus", 11}, {"Jupiter", 9}, {"Ketu", 9}, {"Rahu", 3}});
    for (const KundliResult &chart : {normalChart(), emptyChart(), andha}) {
        // A new tab is built for each chart, so the texts are those of a tab made in the current
        // language; following a change while open is the matter of the previous test.
        LalKitabTab tab(chart, birth(), clock2026(), {}, &TranslationService::instance());
        tab.resize(1280, 900);
        tab.show();
        for (const char *s : {"teva", "ghat", "planets", "debts", "drishti", "varshphal", "remedies"}) {
            tab.setActiveSection(QString::fromLatin1(s));
            settle();
            const auto *body = tab.findChild<QWidget *>(QStringLiteral("lkSection_") + QString::fromLatin1(s));
            // A section that was not built is skipped here, and the gap shows up in the English
            // check as texts that were not found.
            if (!body) continue;
            // Hidden labels are read as well, unlike in labelTexts, so the cards in a closed fold
            // are covered. Trimming matches the pattern, which drops the trailing space of a lead.
            for (const QLabel *l : body->findChildren<QLabel *>()) out << l->text().trimmed();
            for (const ScenePanel *p : body->findChildren<ScenePanel *>()) out << sceneTexts(p->sceneNow());
            // The age label is looked up from the whole tab, wherever it stands. Finding it twice
            // does no harm, since the callers only ask whether a text occurs.
            for (const QLabel *l : tab.findChildren<QLabel *>(QStringLiteral("lkAgeLabel"))) out << l->text();
        }
    }
    return out;
}

} // namespace

// Works in two steps: first each listed text must be found in English, then none may be found in
// the other languages. Without the first step, a misspelt entry in the list would count as
// translated everywhere.
TEST(LalKitabTabView, TheSectionsSayTheirOwnTextsInEveryScript)
{
    test::useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    // This has to be collected before the first setLanguage call, while the service still speaks
    // English.
    const QStringList english = everySectionText();
    // Each text is on the English screen, so its absence below is its translation.
    for (const char *text : kSectionTexts)
        EXPECT_FALSE(english.filter(sectionTextPattern(text)).isEmpty()) << "not shown in English: " << text;
    // Tamil, Hindi and Macedonian cover three scripts. A text that keeps its English wording in
    // one of them is printed by the failed comparison with its language.
    for (const char *lang : {"ta", "hi", "mk"}) {
        QCoro::waitFor(service.setLanguage(QString::fromLatin1(lang)));
        const QStringList said = everySectionText();
        for (const char *text : kSectionTexts)
            EXPECT_EQ(said.filter(sectionTextPattern(text)), QStringList()) << lang << " | " << text;
    }
    // English is restored while the offline translations are still in place; resetting the seams
    // first would leave this change of language to the default ones.
    QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
    TranslationService::configure(TranslationService::Seams{});
}
