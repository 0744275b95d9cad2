/*
 * Checks what the AI astrologer works out without a network: the chart and the key chosen for a
 * question, placements and dignities, transits at a moment, and the built-in answers. The question
 * tests run tables through the classification functions. The answer tests go through Answer, which
 * passes a chart, a question and a fixed moment to buildChartContext and the result to
 * offlineAnswer. Many charts are made by hand from signs and degrees, so expected houses and lords
 * can be counted out. Where a text depends on a calculation, the test asks the same engine and
 * compares.
 */
#include "services/ai_astrologer.h"
#include "services/local_kundli_calculator.h"
#include "support/chart_fixtures.h"
#include "utils/astro_deities.h"
#include "utils/astro_yogas.h"
#include "utils/numeric.h"

#include <QTimeZone>

#include <cmath>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::ai;
using vt::test::chartOf;
using vt::test::chartPlanet;

namespace {

// One question goes through two separate decisions, the related chart and the cache key, and they
// need not agree. "Please explain my d60 chart" gets a shared intent key, while the d24 question
// gets D24 with a key made from its own words.
struct Classified {
    const char *question;
    const char *active;
    const char *related;
    const char *key;
};

// When a question names two subjects, the order of the rules decides: a son's job gives D10, but a
// husband's career gives D9. If no rule matches, the active chart stays, as in the D30 row. A
// question without an intent becomes its own key in lower case, with an underscore for a space or
// question mark.
TEST(AiQuestionClassification, TableOfEnglishAndHindiQuestions) {
    const Classified cases[] = {
        {"Will my son get a good job?", "D1", "D10", "intent_career"},
        {"What does this person think of me?", "D1", "D7", "what_does_this_person_think_of_me_"},
        {"What is the strength of my 7th house?", "D1", "D4", "what_is_the_strength_of_my_7th_house_"},
        {"Tell me about my husband's career", "D1", "D9", "intent_marriage"},
        {"Please explain my d24 chart", "D1", "D24", "please_explain_my_d24_chart"},
        {"Please explain my d20 chart", "D1", "D20", "please_explain_my_d20_chart"},
        {"Please explain my d27 chart", "D1", "D2", "please_explain_my_d27_chart"},
        {"Please explain my d60 chart", "D1", "D60", "intent_karma"},
        {"Is my d6 strong?", "D1", "D6", "is_my_d6_strong_"},
        {"try again", "D1", "D2", "try_again"},
        {"horary", "D1", "D2", "horary"},
        {"is there bias", "D1", "D10", "is_there_bias"},
        {"Something plain", "D30", "D30", "something_plain"},
        {"  Top three areas  ", "D1", "D1", "intent_top_3_professional"},
        {"💼 Top 3 Professional area for me", "D1", "D10", "intent_top_3_professional"},
        {"मेरी शादी कब होगी?", "D1", "D9", "intent_marriage"},
        {"क्या मुझे नई नौकरी मिलेगी?", "D1", "D10", "intent_career"},
        {"मेरे धन के योग", "D1", "D2", "intent_wealth"},
        {"मेरे पूर्व जन्म के कर्म", "D1", "D60", "intent_karma"},
        {"मेरा स्वास्थ्य कैसा रहेगा", "D1", "D6", "intent_health"},
        {"Meri shaadi kab hogi?", "D1", "D9", "intent_marriage"},
    };
    for (const Classified &c : cases) {
        // Read as UTF-8 because of the Hindi and emoji rows. The other columns hold plain ASCII,
        // so Latin-1 is enough for them.
        const QString q = QString::fromUtf8(c.question);
        EXPECT_EQ(detectRelatedDivisionalChart(q, QString::fromLatin1(c.active)), QString::fromLatin1(c.related))
            << c.question;
        EXPECT_EQ(normalizeQuestionKey(q), QString::fromLatin1(c.key)) << c.question;
    }
}

TEST(AiQuestionClassification, UnclassifiedNonLatinQuestionKeepsOneUnderscorePerCodeUnit) {
    const QString q = QStringLiteral("  नमस्ते 🙏 ");
    // Trimming comes first, then each UTF-16 unit becomes one underscore. The word has six units,
    // the space one and the emoji two as a surrogate pair, which makes nine. A count by visible
    // characters would be shorter.
    EXPECT_EQ(normalizeQuestionKey(q), QString(q.trimmed().size(), QLatin1Char('_')));
}

// An active key that isn't accepted, such as lower-case d9 or D13, falls back to D1. D1 as the
// related chart is replaced by D9. D60 is already in the list, so the past-life question keeps the
// active D7 instead. The evaluated list never repeats a chart: a related D9 adds nothing, D10 goes
// in before D60. The consulted list is the same with Transit at the end.
TEST(AiQuestionClassification, ChartChoiceReplacesD1AndD60AndUnknownKeys) {
    struct Row {
        const char *question, *active, *wantActive, *wantRelated;
        QStringList consulted, evaluated;
    } rows[] = {
        {"Anything at all", "D10", "D10", "D10", {"D1", "D9", "D10", "D60", "Transit"}, {"D1", "D9", "D10", "D60"}},
        {"Anything at all", "D1", "D1", "D9", {"D1", "D9", "D60", "Transit"}, {"D1", "D9", "D60"}},
        {"Anything at all", "d9", "D1", "D9", {"D1", "D9", "D60", "Transit"}, {"D1", "D9", "D60"}},
        {"Anything at all", "D13", "D1", "D9", {"D1", "D9", "D60", "Transit"}, {"D1", "D9", "D60"}},
        {"my past life", "D7", "D7", "D7", {"D1", "D9", "D7", "D60", "Transit"}, {"D1", "D9", "D7", "D60"}},
    };
    for (const Row &r : rows) {
        const ChartChoice c = chooseCharts(QString::fromLatin1(r.question), QString::fromLatin1(r.active));
        EXPECT_EQ(c.active, QString::fromLatin1(r.wantActive)) << r.active;
        EXPECT_EQ(c.related, QString::fromLatin1(r.wantRelated)) << r.active;
        EXPECT_EQ(c.consulted, r.consulted) << r.active;
        EXPECT_EQ(c.evaluated, r.evaluated) << r.active;
    }
}

TEST(AiQuestionClassification, OverlongQuestionIsReadOnlyUpToTheLimit) {
    // The word job begins only after the limit, so it must have no effect: the chart stays D1 and
    // the key is made of the letters before it, exactly as long as the limit.
    const QString q = QString(kMaxQuestionLength, QLatin1Char('x')) + QStringLiteral(" job");
    EXPECT_EQ(detectRelatedDivisionalChart(q, QStringLiteral("D1")), QStringLiteral("D1"));
    EXPECT_EQ(normalizeQuestionKey(q).size(), kMaxQuestionLength);
}

// ---- placements ------------------------------------------------------------

TEST(AiPlacements, D60DeitiesDignityAndMissingPlanets) {
    // Degrees at the edges of the half-degree parts of D60, in an odd sign (1) and an even one
    // (2), because even signs count the deities backwards.
    const KundliResult chart = chartOf(1, 0.4,
                                       {chartPlanet("Sun", 1, 29.9), chartPlanet("Moon", 2, 15.2),
                                        chartPlanet("Mars", 2, 0.3), chartPlanet("Venus", 1, 0.0)});
    const Placements d60 = computeDivisionalPlacements(QStringLiteral("D60"), chart);
    ASSERT_TRUE(d60.d60Info);
    // 29.9 degrees lies in part 60 (29.9 / 0.5 = 59.8, the whole number plus one), and the odd
    // sign Aries takes row 60 directly.
    EXPECT_EQ(d60.planet("Sun")->d60Deity, AstroDeities::d60Row(60).name);
    // 15.2 degrees lies in part 31. Taurus is even, so the row is 61 - 31 = 30. In the same way
    // Mars at 0.3 degrees is in part 1 and gets row 60.
    EXPECT_EQ(d60.planet("Moon")->d60Deity, AstroDeities::d60Row(30).name);
    EXPECT_EQ(d60.planet("Mars")->d60Deity, AstroDeities::d60Row(60).name);
    // The ascendant at 0.4 degrees of Aries is in part 1, and an odd sign keeps that as row 1.
    EXPECT_EQ(d60.d60Info->ascendantDeity, AstroDeities::d60Row(1).name);
    EXPECT_EQ(d60.planet("Venus"), nullptr) << "0° Aries without a full longitude has no position";
    // Deities are filled in for D60 only and the D9 dignity for D9 only; in the other chart the
    // field stays empty.
    EXPECT_TRUE(d60.planet("Sun")->d9Dignity.isEmpty());

    const Placements d9 = computeDivisionalPlacements(QStringLiteral("D9"), chart);
    EXPECT_TRUE(d9.planet("Sun")->d60Deity.isEmpty());
    EXPECT_FALSE(d9.planet("Sun")->d9Dignity.isEmpty());
    int placed = 0;
    for (const QStringList &h : d9.houseMap) placed += h.size();
    // Four planets went in, but Venus has no position and must not appear in a house either.
    EXPECT_EQ(placed, 3);
}

TEST(AiPlacements, DignityTable) {
    // The same sign in both charts is tested before anything else. Aries is where Saturn is
    // debilitated, yet 1 and 1 give Vargottama; only with another second sign, as in the next
    // line, does the debilitation show.
    EXPECT_EQ(dignityInSign("Saturn", 1, 1), "Vargottama (Supreme Auspicious Dignity)");
    EXPECT_EQ(dignityInSign("Saturn", 1, 5), "Neecha (Debilitated)");
    EXPECT_EQ(dignityInSign("Mercury", 6, 1), "Uchha & Swakshetra (Exalted/Own)");
    EXPECT_EQ(dignityInSign("Mars", 8, 1), "Swakshetra (Own Sign)");
    // Rahu in sign 3 meets none of the special cases and gets the general text.
    EXPECT_EQ(dignityInSign("Rahu", 3, 1), "Mitra / Subha (Supportive)");
}

// Three dates put Jupiter in three signs: Gemini in September 2025, Cancer in July 2026 and Leo in
// December 2026. A fixed table of transits could not pass all of them.
TEST(AiTransits, SlowPlanetsComeFromTheEngineAtTheMoment) {
    const Transits t = transitsAt(QDateTime(QDate(2026, 7, 15), QTime(0, 0), Qt::UTC));
    ASSERT_TRUE(t.planet("Jupiter"));
    EXPECT_EQ(t.planet("Jupiter")->sign, "Cancer");
    EXPECT_EQ(transitsAt(QDateTime(QDate(2025, 9, 15), QTime(0, 0), Qt::UTC)).planet("Jupiter")->sign, "Gemini");
    EXPECT_EQ(t.planet("Saturn")->sign, "Pisces");
    EXPECT_TRUE(t.planet("Rahu")->retrograde);
    // Ketu must stand opposite Rahu, six signs on. Taking one off before the modulo and adding it
    // after keeps the result within 1 to 12: from sign 11 it is 16 mod 12 + 1 = 5.
    EXPECT_EQ(posMod(t.planet("Rahu")->signNo + 6 - 1, 12) + 1, t.planet("Ketu")->signNo);
    const Transits later = transitsAt(QDateTime(QDate(2026, 12, 15), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(later.planet("Jupiter")->sign, "Leo");
}

// ---- offline answers --------------------------------------------------------

struct Answer {
    // Stands first so that Answer a{chart} fills it and leaves the moment at its default.
    KundliResult chart;
    // Fixed, because the answers name months and running periods that would change with the real
    // date.
    QDateTime now = QDateTime(QDate(2026, 7, 15), QTime(6, 0), Qt::UTC);
    // Context and offline facts are built anew from the present chart, so a test may change the
    // chart between two questions.
    QString ask(const QString &question, const QString &active = QStringLiteral("D1")) {
        const ChartContext ctx = buildChartContext(question, active, chart, now);
        return offlineAnswer(ctx.offline(question, chart));
    }
};

// Words in the question go before the active chart: love asked from D10 gives the marriage form.
// The chart decides when the words don't, so D11 gives wealth and D60 karma. Career wins over
// karma when both are named, and D1 without a known subject gets the general form.
TEST(AiOfflineAnswers, DispatcherChoosesTheForm) {
    Answer a{vt::test::normalChart()};
    struct Row {
        const char *question, *active, *heading;
    } rows[] = {
        {"What about my past life debts?", "D1", "### 🕉️ Karmic Roots & Spiritual Destiny Guidance"},
        {"What about my past life debts and job?", "D1", "### 💼 Top 3 Professional Areas for You"},
        {"Anything", "D11", "### 💰 Parashari Wealth & Financial Growth Guidance"},
        {"I am in love", "D10", "### 💍 Parashari Marriage Prediction & Relationship Guidance"},
        {"Anything", "D1", "### 🔮 Astrological Insights & Life Guidance"},
        {"Anything", "D60", "### 🕉️ Karmic Roots & Spiritual Destiny Guidance"},
    };
    for (const Row &r : rows) {
        const QString text = a.ask(QString::fromUtf8(r.question), QString::fromLatin1(r.active));
        EXPECT_TRUE(text.contains(QString::fromUtf8(r.heading))) << r.question << " from " << r.active;
        EXPECT_TRUE(text.startsWith(QStringLiteral("### 🪐 Planetary Postings Calculated (as per Parashara)\n\n")));
        EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
        // Time spans must follow from the chart and the moment, so these fixed wordings may not
        // appear in any form.
        EXPECT_FALSE(text.contains(QStringLiteral("late 2026 and mid 2027")));
        EXPECT_FALSE(text.contains(QStringLiteral("12 to 18-month")));
    }
}

TEST(AiOfflineAnswers, MarriageFormReadsLordsMarsAndTheComputedWindow) {
    // Libra rising: 7th Aries, ruled by Mars. Mars in house 3 then in house 8.
    Answer a{chartOf(7, 10.0, {chartPlanet("Sun", 1, 10, 7), chartPlanet("Moon", 4, 10, 7), chartPlanet("Mars", 9, 10, 7),
                               chartPlanet("Venus", 3, 10, 7)})};
    QString t = a.ask("When will I marry?");
    EXPECT_TRUE(t.contains("• **7th House (Marriage & Partnership):** Aries, ruled by **Mars**"));
    EXPECT_TRUE(t.contains("• Ruled by **Mars**, your spouse will be principled"));
    // Houses are counted from the ascendant sign: Mars in sign 9 with Libra (7) rising is in house
    // 3.
    EXPECT_TRUE(t.contains(" (Non-Manglik / Well-placed in House 3)"));
    // July 2026: Jupiter in Cancer aspects Scorpio, Capricorn and Pisces; from Leo (November) its 9th reaches Aries.
    EXPECT_TRUE(t.contains("is **Opening strongly between November 2026 and ")) << qPrintable(t);
    // The remedy follows the lord of the 7th house, here Mars, and with it the weekday.
    EXPECT_TRUE(t.contains("3. **Mars Mantra:** Chant *\"Om Angarakaya Namaha\"* 21 or 108 times on Tuesdays"));

    // Index 2 is Mars in the order given above. Sign 2 counted from 7 is house 8, while the lord
    // of the 7th house stays the same, so only the placement texts change.
    a.chart.planets[2] = chartPlanet("Mars", 2, 10, 7);
    t = a.ask("When will I marry?");
    EXPECT_TRUE(t.contains(" (Manglik influence in House 8, softens with age)"));
    EXPECT_TRUE(t.contains("• Mars placed in House 8 suggests"));

    // Capricorn rising: 7th Cancer ruled by the Moon, which Jupiter in Cancer occupies now.
    a.chart = chartOf(10, 5.0, {chartPlanet("Moon", 1, 10, 10), chartPlanet("Mars", 12, 10, 10)});
    t = a.ask("When will I marry?");
    EXPECT_TRUE(t.contains("• Ruled by benefic **Moon**"));
    // Jupiter stands in the 7th sign itself at the fixed moment, so the window is already open and
    // the text gives its end, not a start.
    EXPECT_TRUE(t.contains("is **Active right now, running until ")) << qPrintable(t);
}

TEST(AiOfflineAnswers, CareerAreasFollowTheRules) {
    // Libra rising: L10 the Moon; no rule holds, so Operations and Research only.
    Answer a{chartOf(7, 10.0, {chartPlanet("Moon", 1, 10, 7), chartPlanet("Jupiter", 10, 10, 7),
                               chartPlanet("Venus", 10, 20, 7), chartPlanet("Saturn", 5, 10, 7)})};
    QString t = a.ask("Top 3 Professional area for me");
    EXPECT_TRUE(t.contains("**1. 🌟 Operations Management")) << qPrintable(t);
    EXPECT_TRUE(t.contains("**2. 🌟 Research, Strategic Advisory"));
    // The list isn't filled up to three when the rules give no third area, even though the
    // question asks for three.
    EXPECT_FALSE(t.contains("**3. 🌟"));
    // The 10th sign from Libra is Cancer. Its lord, the Moon, sets both the mantra and the day.
    EXPECT_TRUE(t.contains("Chandraya Namaha") && t.contains("Mondays"));

    // Aries rising: L10 Saturn gives Technology; the Sun in house 10 Leadership; third Finance or Operations.
    a.chart = chartOf(1, 10.0, {chartPlanet("Sun", 10, 5, 1), chartPlanet("Saturn", 4, 5, 1)});
    // The 10th sign from Aries is Capricorn, ruled by Saturn, and the Sun in sign 10 stands in
    // house 10. Two rules hold, and their areas come before the general one.
    t = a.ask("my career");
    EXPECT_TRUE(t.contains("**1. 🌟 Technology"));
    EXPECT_TRUE(t.contains("**2. 🌟 Corporate Strategy"));
    EXPECT_TRUE(t.contains("**3. 🌟 Operations Management"));
}

// Each comparison works both ways: the sentence must be there when the engine finds its ground and
// must be missing when it doesn't. The test therefore holds whatever the sample chart contains.
TEST(AiOfflineAnswers, ClaimsNeedTheEnginesToFindThem) {
    Answer a{vt::test::normalChart()};
    const KundliResult &c = a.chart;
    bool yoga = false;
    for (const YogaResult &y : AstroYogas::calculateYogas(c)) yoga |= y.name.startsWith("Maha Dhana Yoga");
    const QString w = a.ask("money");
    EXPECT_EQ(w.contains("establishes solid Dhana Yoga"), yoga);
    const Placements d60 = computeDivisionalPlacements("D60", c);
    const QString k = a.ask("karma");
    EXPECT_EQ(k.contains("strong accumulated spiritual merit"), d60.d60Info->auspicious);
}

TEST(AiOfflineAnswers, DatesComeFromTheChartsDashas) {
    // A calculated chart is used here because the answer needs real periods with dates.
    const KundliResult chart =
        LocalKundliCalculator::calculateOfflineKundli("1990-05-14", 28.6139, 77.209, "08:30", 5.5);
    Answer a{chart};
    const std::optional<Dasha> d = Timing::runningDasha(chart, a.now);
    // The optional is dereferenced below, so the test has to stop if no period covers the moment.
    ASSERT_TRUE(d);
    const QString t = a.ask("Anything");
    // Planet and end month are taken from the same running period as the answer's, so the test
    // carries no date of its own.
    EXPECT_TRUE(t.contains("Your running " + d->planet + " Mahadasha (until " + monthYear(dashaDate(d->endDate))))
        << qPrintable(t);
}

// The result is empty for a chart that can be used and holds the notice otherwise.
TEST(AiOfflineAnswers, UnreadableChartsAreNamed) {
    EXPECT_TRUE(unreadableChartNotice(vt::test::emptyChart()));
    EXPECT_TRUE(unreadableChartNotice(vt::test::outOfRangeChart()));
    EXPECT_FALSE(unreadableChartNotice(vt::test::normalChart()));
}

} // namespace

// Without the ascendant's degree no divisional ascendant is known: the
// answers name none (they named Aries, with House 1 and the Amritha deity).
TEST(AiOfflineAnswers, UnknownVargaAscendantsAreNotNamed) {
    // No planet stands in Aries here, and the 7th and 10th signs from Leo are Aquarius and Taurus.
    // The birth chart thus gives these answers no cause to name Aries as a house or placement they
    // describe.
    Answer a{chartOf(5, std::nan(""), {chartPlanet("Sun", 4, 10, 5), chartPlanet("Moon", 6, 10, 5),
                                        chartPlanet("Venus", 4, 12, 5), chartPlanet("Jupiter", 8, 3, 5),
                                        chartPlanet("Saturn", 11, 9, 5)})};
    const QString marriage = a.ask("When will I marry?");
    // A dash stands where the sign would be; the form is still written, since the birth chart's
    // houses only need the ascendant sign.
    EXPECT_TRUE(marriage.contains(QStringLiteral("• **D9 Navamsha Lagna:** — ("))) << qPrintable(marriage);
    const QString career = a.ask("my career");
    EXPECT_TRUE(career.contains(QStringLiteral("• **D10 Lagna:** — ("))) << qPrintable(career);
    EXPECT_TRUE(career.contains(QStringLiteral("• **D60 Lagna:** — | **Lagna Deity:** **— (—)**")));
    // All four subject forms are searched, because each has its own lines about divisional
    // ascendants.
    for (const QString &t : {marriage, career, a.ask("karma"), a.ask("money")}) {
        EXPECT_FALSE(t.contains(QStringLiteral("Aries")));
        EXPECT_FALSE(t.contains(QStringLiteral("Amritha")));
    }
}
