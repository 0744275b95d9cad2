// Doshas and Predictions tabs: colours of a finding and grouping by life area.
#include "services/clock.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/waits.h"
#include "widgets/modules/findings/findings_tabs.h"
#include "widgets/modules/findings/findings_tabs_model.h"

#include <QCoroTask>
#include <QLabel>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Each row pairs a status and severity with the two flags the card must carry. The rows keep the
// flags independent: "Possible" with "Moderate" is present but not strong, while "Not Present"
// with "None" is neither.
TEST(DoshaCards, ColoursFollowStatusAndSeverity)
{
    struct Case {
        const char *status, *severity;
        bool present, strong;
    };
    // The last row pins down case sensitivity: "not present" is not the exact text "Not Present",
    // so the card still counts as present, and "strong" is not "Strong", so it is not marked
    // strong.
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
        // The severity goes into the line unchanged, even when it is no grade of strength: "Phase
        // 2" gives "Strength: Phase 2".
        EXPECT_EQ(card.severityLine, QStringLiteral("Strength: ") + QString::fromLatin1(c.severity));
    }
}

// Runs the real calculation into the cards, so the status and severity texts it writes must match
// the exact ones the cards compare against.
TEST(DoshaCards, MarsInTheSeventhIsAStrongManglik)
{
    const KundliResult chart = chartOf(1, 5.0, {chartPlanet(QStringLiteral("Mars"), 7, 10.0, 1)});
    // The calculation takes its time from a clock; a fixed one keeps the result the same whatever
    // day the test runs.
    const FixedClock clock(QDateTime(QDate(2026, 12, 26), QTime(12, 0)));
    const QList<DoshaCard> cards = doshaCards(AstroDoshas::calculateDoshas(chart, clock));
    ASSERT_FALSE(cards.isEmpty());
    EXPECT_EQ(cards[0].name, QStringLiteral("Manglik Dosh"));
    EXPECT_TRUE(cards[0].present);
    EXPECT_TRUE(cards[0].strongSeverity);
}

TEST(PredictionGroups, GroupsInFirstOccurrenceOrder)
{
    // Career returns after Health on purpose: the Mars entry must join the existing Career group
    // as its third card, not open a third group.
    const QList<PredictionResult> list = {
        {QStringLiteral("Career"), QStringLiteral("Sun"), QStringLiteral("a")},
        {QStringLiteral("Career"), QStringLiteral("Saturn"), QStringLiteral("b")},
        {QStringLiteral("Health"), QStringLiteral("Moon"), QStringLiteral("c")},
        {QStringLiteral("Career"), QStringLiteral("Mars"), QStringLiteral("d")},
    };
    const QList<PredictionGroup> g = predictionGroups(list);
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].category, QStringLiteral("Career"));
    ASSERT_EQ(g[0].cards.size(), 3);
    EXPECT_EQ(g[0].cards[1].title, QStringLiteral("Saturn Influence"));
    EXPECT_EQ(g[0].cards[2].text, QStringLiteral("d"));
    EXPECT_EQ(g[1].cards.size(), 1);
    EXPECT_TRUE(predictionGroups({}).isEmpty());
}

} // namespace

// The life-area headings of the Predictions tab are said in the language
// shown ("Career & Marriage" stayed English in Hindi and Tamil), and in
// English again after a switch back.
TEST(PredictionsTab, LifeAreaHeadingsFollowTheLanguage)
{
    useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    // The Libra fixture has planets in houses 1, 4, 5, 6, 8, 10, 11 and 12: every life area.
    const QStringList areas = {"Personality & Wealth",      "Home & Courage",    "Fortune & Intellect",
                               "Challenges & Spirituality", "Career & Marriage", "Gains & Network"};
    PredictionsTab tab(normalChart());
    // Labels are looked up anew on each call, after pending events have run, so the result holds
    // whether the tab re-texts its labels or replaces them.
    const auto texts = [&] {
        drainEvents();
        QStringList out;
        for (const QLabel *l : tab.findChildren<QLabel *>()) out << l->text();
        return out;
    };
    // Proves that every heading is there in English first; otherwise its absence after the switch
    // would prove nothing.
    for (const QString &a : areas) ASSERT_TRUE(texts().contains(a)) << a.toStdString();
    for (const char *lang : {"hi", "ta"}) {
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(lang)));
        const QStringList shown = texts();
        for (const QString &a : areas) {
            // Together the two checks demand a real translation: if the lookup gave back the
            // English text, one of them would have to fail.
            EXPECT_FALSE(shown.contains(a)) << lang << ": " << a.toStdString();
            EXPECT_TRUE(shown.contains(tr.s(a))) << lang << ": " << tr.s(a).toStdString();
        }
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    for (const QString &a : areas) EXPECT_TRUE(texts().contains(a)) << a.toStdString();
    // The service is one shared instance, so it is configured back to default seams for the tests
    // that follow.
    TranslationService::configure(TranslationService::Seams{});
}
