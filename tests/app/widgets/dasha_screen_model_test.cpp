// The Dasha tab's description: activator tags, selection rules and what the
// hero, spotlight and cards show for a computed timeline.
#include "support/chart_fixtures.h"
#include "widgets/modules/dasha/dasha_screen_model.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

QStringList tagTexts(const DashaActivators &a, const char *lord)
{
    QStringList out;
    for (const DashaTag &t : dashaTags(a, QString::fromLatin1(lord)))
        out << t.text;
    return out;
}

TEST(DashaActivators, LordshipOccupancyAndNaturalSignificators)
{
    struct Case {
        const char *what;
        int asc;
        QList<Planet> planets;
        const char *lord;
        QStringList tags;
    };
    const Case cases[] = {
        // Aries rising: Taurus (2) and Libra (7) are both Venus's.
        {"Venus rules 2 and 7 for Aries", 1, {chartPlanet("Venus", 3, 10, 1)}, "Venus", {"Maraka", "Marriage"}},
        // Cancer rising: Leo in 2 (Sun) is no maraka by lordship ...
        {"Sun as lord of 2 is no maraka", 4, {chartPlanet("Sun", 9, 10, 4)}, "Sun", {"Career"}},
        // ... but the Sun placed in house 2 is.
        {"Sun placed in 2 is", 4, {chartPlanet("Sun", 5, 10, 4)}, "Sun", {"Maraka", "Career"}},
        {"nodes always obstruct", 1, {}, "Rahu", {"Obstacles"}},
        {"Ascendant row is no occupant", 1, {chartPlanet("Ascendant", 7, 10, 1)}, "Ascendant", {}},
        {"Jupiter in 5 teaches", 1, {chartPlanet("Jupiter", 5, 1, 1)}, "Jupiter", {"Education", "Obstacles"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tagTexts(computeDashaActivators(c.planets, c.asc), c.lord), c.tags) << c.what;
    // Additions by lordship are not checked for repeats, occupants are.
    const DashaActivators aries = computeDashaActivators({chartPlanet("Venus", 2, 1, 1)}, 1);
    EXPECT_EQ(aries.marakas.count(QStringLiteral("Venus")), 2);
}

TEST(DashaSelection, CategoryChipAndCardRules)
{
    DashaScreenState s;
    s = selectDashaSystem(s, QStringLiteral("yogini"));
    s = selectDashaCategory(s, QStringLiteral("Rashi"));
    EXPECT_EQ(s.systemKey, QStringLiteral("chara"));
    s = selectDashaCategory(s, QStringLiteral("Nakshatra"));
    EXPECT_EQ(s.systemKey, QStringLiteral("vimshottari")); // not yogini again
    s = selectDashaSystem(s, QStringLiteral("ashtottari"));
    const DashaScreenState same = selectDashaCategory(s, QStringLiteral("Nakshatra"));
    EXPECT_EQ(same.systemKey, QStringLiteral("ashtottari"));
    s = toggleDashaCard(s, 3);
    EXPECT_EQ(s.expanded, 3);
    s = toggleDashaCard(s, 3);
    EXPECT_FALSE(s.expanded.has_value());
    s = toggleDashaCard(toggleDashaCard(s, 1), 2);
    EXPECT_EQ(s.expanded, 2);
}

TEST(DashaScreenView, ChipsFollowTheCategory)
{
    DashaSystemResult r;
    DashaScreenState s;
    EXPECT_EQ(dashaScreenView(r, {}, s).chips.size(), 11);
    s = selectDashaCategory(s, QStringLiteral("Rashi"));
    const DashaScreenView v = dashaScreenView(r, {}, s);
    ASSERT_EQ(v.chips.size(), 7);
    EXPECT_TRUE(v.chips[0].selected);
    EXPECT_EQ(v.chips[0].title, QStringLiteral("Chara Dasha"));
    EXPECT_FALSE(v.nakshatraSelected);
}

TEST(DashaScreenView, RunningTimelineShowsSpotlightAndOpensTheActiveCard)
{
    // The fixture's Moon stands at 21.7° Taurus = 51.7°: in Rohini (40° to 53°20', the Moon's), 11.7°
    // of its 13°20' gone, so 0.1225 of the Moon's 10 years remain: 1.225 years of 365.25 days.
    // Then Mars 7, Rahu 18: Jupiter's 16 years run from 26.225 to 42.225 years after the birth at
    // 08:20 (+05:30), i.e. 5 Jun 2016 00:41 to 5 Jun 2032 00:41 on the birth place's clock.
    const KundliResult chart = normalChart();
    const FixedClock clock(QDateTime(QDate(2030, 6, 1), QTime(12, 0), Qt::UTC));
    const DashaSystemResult r = MultiDashaService::calculateDasha(chart.ascendantSignNo, QStringLiteral("vimshottari"),
                                                                  QStringLiteral("1990-03-15"), chart.planets, {},
                                                                  QStringLiteral("08:20"), 5.5, clock);
    ASSERT_TRUE(r.currentPeriod.has_value());
    DashaScreenState s;
    s.expanded = activePeriodIndex(r);
    ASSERT_TRUE(s.expanded.has_value());
    const DashaScreenView v = dashaScreenView(r, computeDashaActivators(chart.planets, chart.ascendantSignNo), s);
    ASSERT_TRUE(v.spotlight.has_value());
    const DashaCard &open = v.cards[*s.expanded];
    EXPECT_TRUE(open.active);
    EXPECT_TRUE(open.expanded);
    EXPECT_EQ(open.subHeading, QStringLiteral("Sub-periods of Jupiter"));
    EXPECT_EQ(open.dates, QStringLiteral("05/06/2016  →  05/06/2032"));
    // Jupiter's bhuktis before Rahu's take 16 × (16+19+17+7+20+6+10+7)/120 = 13.6 years: Rahu's
    // runs from 10 Jan 2030 10:17 to the end of the period, and holds 1 Jun 2030.
    QStringList nowRows;
    for (const DashaSubRow &row : open.subRows)
        if (row.now) nowRows << row.label + QStringLiteral(": ") + row.dates;
    EXPECT_EQ(nowRows, QStringList{QStringLiteral("Jupiter - Rahu: 10/01/2030 → 05/06/2032")});
    // From 4 Jun 2016 19:11 UTC to 1 Jun 2030 12:00 UTC: 5109.70 of 16 × 365.25 = 5844 days.
    EXPECT_EQ(v.spotlight->progressValue, QStringLiteral("87.4% Completed"));
    EXPECT_TRUE(v.influence.has_value());
    EXPECT_EQ(v.heroBadge, QStringLiteral("120Y Cycle"));
    for (const DashaCard &c : v.cards) {
        if (&c != &open) {
            EXPECT_FALSE(c.expanded);
        }
    }
}

TEST(DashaScreenView, TimelineOutsideNowShowsNoSpotlight)
{
    const KundliResult chart = normalChart();
    const FixedClock past(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    const DashaSystemResult r = MultiDashaService::calculateDasha(chart.ascendantSignNo, QStringLiteral("vimshottari"),
                                                                  QStringLiteral("1990-03-15"), chart.planets, {},
                                                                  QStringLiteral("08:20"), 5.5, past);
    DashaScreenState s;
    s.expanded = activePeriodIndex(r);
    const DashaScreenView v = dashaScreenView(r, {}, s);
    EXPECT_FALSE(v.spotlight.has_value());
    EXPECT_FALSE(v.influence.has_value());
    for (const DashaCard &c : v.cards)
        EXPECT_FALSE(c.expanded || c.active);
    EXPECT_TRUE(v.principlesText.startsWith(QStringLiteral("• Classical Category: Nakshatra-based Planetary Dasha.\n")));
}

} // namespace
