// Doshas and Predictions tabs: colours of a finding and grouping by life area.
#include "services/clock.h"
#include "support/chart_fixtures.h"
#include "widgets/modules/findings/findings_tabs_model.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

TEST(DoshaCards, ColoursFollowStatusAndSeverity)
{
    struct Case {
        const char *status, *severity;
        bool present, strong;
    };
    const Case cases[] = {
        {"Present", "Strong", true, true},
        {"Not Present", "None", false, false},
        {"Possible", "Moderate", true, false},
        {"Present", "Phase 2", true, false},
        {"not present", "strong", true, false}, // exact texts only
    };
    for (const Case &c : cases) {
        const DoshaCard card = doshaCards({{QStringLiteral("Manglik"), QString::fromLatin1(c.status),
                                            QString::fromLatin1(c.severity), QStringLiteral("d")}})[0];
        EXPECT_EQ(card.present, c.present) << c.status;
        EXPECT_EQ(card.strongSeverity, c.strong) << c.severity;
        EXPECT_EQ(card.severityLine, QStringLiteral("Strength: ") + QString::fromLatin1(c.severity));
    }
}

TEST(DoshaCards, MarsInTheSeventhIsAStrongManglik)
{
    const KundliResult chart = chartOf(1, 5.0, {chartPlanet(QStringLiteral("Mars"), 7, 10.0, 1)});
    const FixedClock clock(QDateTime(QDate(2026, 12, 26), QTime(12, 0)));
    const QList<DoshaCard> cards = doshaCards(AstroDoshas::calculateDoshas(chart, clock));
    ASSERT_FALSE(cards.isEmpty());
    EXPECT_EQ(cards[0].name, QStringLiteral("Manglik Dosh"));
    EXPECT_TRUE(cards[0].present);
    EXPECT_TRUE(cards[0].strongSeverity);
}

TEST(PredictionGroups, GroupsInFirstOccurrenceOrder)
{
    const QList<PredictionResult> list = {
        {QStringLiteral("Career"), QStringLiteral("Sun"), QStringLiteral("a")},
        {QStringLiteral("Career"), QStringLiteral("Saturn"), QStringLiteral("b")},
        {QStringLiteral("Health"), QStringLiteral("Moon"), QStringLiteral("c")},
        {QStringLiteral("Career"), QStringLiteral("Mars"), QStringLiteral("d")},
    };
    const QList<PredictionGroup> g = predictionGroups(list);
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].category, QStringLiteral("Career"));
    ASSERT_EQ(g[0].cards.size(), 3);
    EXPECT_EQ(g[0].cards[1].title, QStringLiteral("Saturn Influence"));
    EXPECT_EQ(g[0].cards[2].text, QStringLiteral("d"));
    EXPECT_EQ(g[1].cards.size(), 1);
    EXPECT_TRUE(predictionGroups({}).isEmpty());
}

} // namespace
