/*
 * Checks the engine that turns a chart into a list of house entries with mantras, rudrakshas,
 * professions and D60 audits. The charts are built with Aries rising, so a planet's sign number is
 * also its house number. Tests look entries up by house, except where the order of the list is the
 * point. Empty and out-of-range charts must give an empty list.
 */
#include "services/karma_alignment_engine.h"
#include "support/chart_fixtures.h"

#include <gtest/gtest.h>

using namespace vt;
using vt::test::chartOf;
using vt::test::chartPlanet;

namespace {

// Returns the first entry for the house, or nullptr when the house is not listed. The pointer aims
// into the caller's list, so that list has to stay alive and unchanged while it is used.
const KarmaChannelizationItem *item(const QList<KarmaChannelizationItem> &items, int house) {
    for (const auto &i : items)
        if (i.houseNumber == house) return &i;
    return nullptr;
}

} // namespace

TEST(KarmaAlignment, AlwaysListedHousesAndFallbacks) {
    // All planets in houses 2-7 from Aries.
    const auto items = KarmaAlignmentEngine::analyze(
        chartOf(1, 10, {chartPlanet(QStringLiteral("Sun"), 2), chartPlanet(QStringLiteral("Moon"), 5), chartPlanet(QStringLiteral("Mars"), 7)}));
    // Houses 1, 8, 10 and 12 appear even without occupants. The ASSERT also protects the unchecked
    // dereferences of these four houses further down.
    for (int h : {1, 8, 10, 12}) {
        const auto *i = item(items, h);
        ASSERT_TRUE(i) << h;
        EXPECT_TRUE(i->occupants.isEmpty());
        EXPECT_TRUE(i->d60Audits.isEmpty());
        EXPECT_FALSE(i->isCritical);
    }
    // value(0) yields a default entry when the list is empty, so a lost fallback shows up as a
    // failed comparison and not as an out-of-range access.
    EXPECT_EQ(item(items, 8)->mantras.value(0).mantraName, QStringLiteral("Maha Mrityunjaya Mantra (Universal Karmic Shield)"));
    EXPECT_EQ(item(items, 8)->rudrakshas.value(0).mukhi, QStringLiteral("7 Mukhi + 8 Mukhi"));
    EXPECT_EQ(item(items, 10)->mantras.value(0).mantraName, QStringLiteral("Gayatri Mantra (Universal Wisdom & Illumination)"));
    EXPECT_EQ(item(items, 10)->rudrakshas.value(0).mukhi, QStringLiteral("5 Mukhi (Pancha Mukhi)"));
    EXPECT_EQ(item(items, 12)->rudrakshas.value(0).mukhi, QStringLiteral("5 Mukhi + 9 Mukhi"));
    EXPECT_FALSE(item(items, 3)); // empty and not always listed
    EXPECT_EQ(item(items, 1)->houseName, QStringLiteral("Tanu Bhava (Self & Identity)"));
    EXPECT_EQ(item(items, 1)->signName, QStringLiteral("Aries"));
}

TEST(KarmaAlignment, CriticalFlagAndOrder) {
    // Critical 4 (three occupants) and 7 (two), then 1 and 10 (one each, not critical).
    const auto items = KarmaAlignmentEngine::analyze(chartOf(
        1, 10,
        {chartPlanet(QStringLiteral("Sun"), 1), chartPlanet(QStringLiteral("Moon"), 4), chartPlanet(QStringLiteral("Mars"), 4),
         chartPlanet(QStringLiteral("Venus"), 4), chartPlanet(QStringLiteral("Jupiter"), 7), chartPlanet(QStringLiteral("Mercury"), 7),
         chartPlanet(QStringLiteral("Saturn"), 10)}));
    QList<int> order;
    for (const auto &i : items) order << i.houseNumber;
    // Critical houses come before the others, so 7 precedes 1. Only the first four are compared
    // because the empty houses 8 and 12 are listed as well.
    EXPECT_EQ(order.mid(0, 4), (QList<int>{4, 7, 1, 10}));
    // A lone Rahu is critical; a lone non-node only in 6, 8, 12.
    const auto nodes = KarmaAlignmentEngine::analyze(
        chartOf(1, 10, {chartPlanet(QStringLiteral("Rahu"), 3), chartPlanet(QStringLiteral("Sun"), 6), chartPlanet(QStringLiteral("Moon"), 5)}));
    EXPECT_TRUE(item(nodes, 3)->isCritical);
    EXPECT_TRUE(item(nodes, 6)->isCritical);
    EXPECT_FALSE(item(nodes, 5)->isCritical);
}

TEST(KarmaAlignment, RecommendationsOncePerGrahaAndProfessions) {
    const auto items = KarmaAlignmentEngine::analyze(chartOf(1, 10,
                                                              {chartPlanet(QStringLiteral("Sun"), 9), chartPlanet(QStringLiteral("Sun"), 9),
                                                               chartPlanet(QStringLiteral("Jupiter"), 9)}));
    const auto *h9 = item(items, 9);
    ASSERT_TRUE(h9);
    // The Sun stands in house 9 twice and Jupiter once: mantras and rudrakshas are given once per
    // graha, hence two, while every placement gets its own audit, hence three.
    ASSERT_EQ(h9->mantras.size(), 2);
    EXPECT_EQ(h9->mantras[0].mantraName, QStringLiteral("Surya Beej Mantra"));
    EXPECT_EQ(h9->mantras[1].repetitions, 19000);
    ASSERT_EQ(h9->rudrakshas.size(), 2);
    EXPECT_EQ(h9->professions.size(), 5); // three base plus Jupiter's and the Sun's
    EXPECT_EQ(h9->professions.last(), QStringLiteral("Judicial Magistrate / Higher Administrative Policy"));
    EXPECT_EQ(h9->d60Audits.size(), 3);
}

// D60 cuts a sign into 60 parts of half a degree. 20 minutes falls in the first part, and 29°59'
// in the last (29.98 x 2 = 59.97, index 59). Even signs count the deities backwards, so the first
// part of sign 2 and the last part of sign 3 share Chandrarekha, while the first part of sign 1 is
// Ghora.
TEST(KarmaAlignment, D60AuditDeities) {
    struct Case {
        int sign;
        double degree;
        const char *deity;
        bool malefic;
    } cases[] = {{1, 20.0 / 60.0, "Ghora", true},
                 {2, 20.0 / 60.0, "Chandrarekha", false},
                 {3, 29.0 + 59.0 / 60.0, "Chandrarekha", false}};
    for (const auto &c : cases) {
        const auto items = KarmaAlignmentEngine::analyze(chartOf(1, 10, {chartPlanet(QStringLiteral("Moon"), c.sign, c.degree)}));
        const auto *it = item(items, c.sign);
        ASSERT_TRUE(it);
        ASSERT_EQ(it->d60Audits.size(), 1);
        const auto &a = it->d60Audits[0];
        EXPECT_EQ(a.deityName, QLatin1String(c.deity));
        EXPECT_EQ(a.isMalefic, c.malefic);
        if (c.malefic) {
            // The theme is matched only at its start here and only at its end in the other branch;
            // the prayaschitta is compared whole.
            EXPECT_TRUE(a.karmicDebtTheme.startsWith(QStringLiteral("Fixed Prarabdha debt")));
            EXPECT_EQ(a.prayaschitta, QStringLiteral("Distribute milk or silver at Shiva temples on Mondays; support orphaned or destitute mothers."));
        } else {
            EXPECT_TRUE(a.karmicDebtTheme.endsWith(QStringLiteral("Manifests natural talent and protection when channelized.")));
            EXPECT_EQ(a.prayaschitta, QStringLiteral("Express gratitude through Anna Daan (feeding the needy) and sharing your professional skills freely."));
        }
    }
}

TEST(KarmaAlignment, EmptyAndUnusableCharts) {
    EXPECT_TRUE(KarmaAlignmentEngine::analyze(test::emptyChart()).isEmpty());
    EXPECT_TRUE(KarmaAlignmentEngine::analyze(test::outOfRangeChart()).isEmpty());
    // The ordinary chart is the counter-check: an engine that returned nothing for every chart
    // would pass the two lines above.
    EXPECT_FALSE(KarmaAlignmentEngine::analyze(test::normalChart()).isEmpty());
}
