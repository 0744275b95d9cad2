/*
 * Checks the horary oracles: the KP number table, the Prashna verdict, and the Ram Shalaka, Ramal
 * dice and Box of 15 answers. The table is compared with the core's own sub-lord spans first,
 * because the verdict tests then choose KP numbers by the sub lord their row is known to have. A
 * verdict takes its ascendant from such a row or, without a usable number, from the moment and
 * place, and its Moon from the moment. Moments with a wanted Moon are searched for rather than
 * written down. The other oracles are fixed tables checked cell by cell, apart from the dice,
 * whose random source is passed in.
 */
#include "services/horary_service.h"

#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/astro_kp.h"

#include <QRandomGenerator>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <set>

using namespace vt;

namespace {

// Turns degrees, minutes and seconds into decimal degrees, so borders can be written as KP tables
// give them: dms(13, 20, 0) is 13.3333. The parts are added, so it suits non-negative angles.
double dms(int d, int m, int s) { return d + m / 60.0 + s / 3600.0; }

// The KP number (1-based) of the first row that holds a longitude, 0 for none.
int rowOf(const QList<KpSubDivision> &table, double longitude) {
    // The start belongs to a row and the end does not, so a border falls in exactly one row: 30.0
    // is in row 23, not 22. A NaN fails both comparisons in each row and ends as 0.
    for (int i = 0; i < table.size(); ++i)
        if (table[i].start <= longitude && longitude < table[i].end) return i + 1;
    return 0;
}

const HoraryQuestion &question(const char *id) {
    for (const HoraryQuestion &q : HoraryService::predefinedQuestions())
        if (q.id == QLatin1String(id)) return q;
    // A mistyped id throws, which fails the test that used it instead of letting it run on some
    // other question.
    throw std::runtime_error(id);
}

// The test's own list of the lords that raise a score; other lords, such as Saturn, Ketu or Rahu,
// count as malefic. It is kept apart from the service so that a change there shows up as a
// failure.
bool benefic(const QString &lord) {
    return lord == QLatin1String("Jupiter") || lord == QLatin1String("Venus") || lord == QLatin1String("Mercury") ||
           lord == QLatin1String("Moon");
}

// The first whole hour from a fixed day whose Moon (by the core's own sub-lord
// table) has a benefic or a malefic sub lord.
QDateTime moonMoment(bool beneficSub) {
    // The Moon moves about half a degree an hour, so 400 hourly steps cover more than half the
    // zodiac and pass through spans of both kinds. The start is fixed, so each run finds the same
    // moment.
    QDateTime t(QDate(2026, 5, 4), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < 400; ++i, t = t.addSecs(3600)) {
        const double m = calculatePreciseMoonLongitude(CivilDateTime::fromQDateTime(t), 0.0);
        if (benefic(kpLookup(m).subLord) == beneficSub) return t;
    }
    throw std::runtime_error("no moment");
}

} // namespace

TEST(KpTable, TilesTheZodiacInRowsThatNeverCrossASign) {
    const QList<KpSubDivision> t = HoraryService::getKp249Table();
    ASSERT_EQ(t.size(), 249);
    EXPECT_EQ(t.first().start, 0.0);
    EXPECT_NEAR(t.last().end, 360.0, 1e-9);
    for (int i = 0; i < t.size(); ++i) {
        const KpSubDivision &r = t[i];
        ASSERT_LT(r.start, r.end) << "row " << i + 1;
        if (i > 0) {
            EXPECT_NEAR(r.start, t[i - 1].end, 1e-4) << "row " << i + 1;
        }
        // The small addition keeps a start that rounding left a hair under a sign border from
        // falling into the sign before. For row 23, 30/30 gives 1, Taurus; signName counts from 0
        // and signLordOf from 1, hence the sign + 1 below.
        const int sign = int(std::floor(r.start / 30.0 + 1e-9));
        EXPECT_LE(r.end, (sign + 1) * 30.0 + 1e-4) << "row " << i + 1 << " crosses a sign border";
        EXPECT_EQ(r.sign, signName(sign)) << "row " << i + 1;
        EXPECT_EQ(r.signLord, dignity::signLordOf(sign + 1)) << "row " << i + 1;
    }
}

// Every row lies inside one span of the core's 243-span table, with that
// span's star and sub lord; the rows' borders are the core's plus the six
// sign borders that cut a span.
TEST(KpTable, AgreesRowByRowWithTheCoreSubLordSpans) {
    const QList<KpSubDivision> t = HoraryService::getKp249Table();
    const QList<KpRow> &core = buildKpTable();
    // The core has 27 star spans of nine sub spans each, 243 in all. Cutting six of them at a sign
    // border gives the 249 rows.
    ASSERT_EQ(core.size(), 243);
    for (int i = 0; i < t.size(); ++i) {
        // The middle of a row is looked up because at a border the smallest rounding difference
        // could pick the neighbouring span.
        const double mid = (t[i].start + t[i].end) / 2;
        const KpLookup k = kpLookup(mid);
        EXPECT_EQ(t[i].starLord, k.nakLord) << "row " << i + 1;
        EXPECT_EQ(t[i].subLord, k.subLord) << "row " << i + 1;
    }
    std::vector<int> splitAt; // KP numbers of the second halves
    for (int i = 1; i < t.size(); ++i) {
        const double b = t[i].start;
        const bool coreBorder = std::any_of(core.begin(), core.end(), [b](const KpRow &r) { return std::abs(r.start - b) < 1e-6; });
        if (!coreBorder) {
            EXPECT_NEAR(std::fmod(b, 30.0), 0.0, 1e-9) << "row " << i + 1 << " starts at " << b;
            // A cut at a sign border leaves the same sub lord on both sides; a change here would
            // mean that the row is not half of a span.
            EXPECT_EQ(t[i].subLord, t[i - 1].subLord);
            splitAt.push_back(i + 1);
        }
    }
    // These rows begin at 30, 90, 150, 210, 270 and 330 degrees. At 60 a sub span ends anyway, as
    // rows 41 and 42 show, so nothing is cut there. The pattern repeats every 120 degrees, which
    // is 83 rows: 23 + 83 = 106 and 106 + 83 = 189.
    EXPECT_EQ(splitAt, (std::vector<int>{23, 63, 106, 146, 189, 229}));
}

// A sub span's width is its lord's share of 120 years, taken from the 13°20' of a star. Ketu's 7
// years give 0°46'40", and Venus's 20 give 2°13'20", so row 2 ends at 3°. Rows 22 and 23 are the
// two parts of one Rahu span of 2°, cut at 30°.
TEST(KpTable, TellingRows) {
    const struct {
        int kp;
        const char *sign, *star, *sub;
        double start, end;
    } rows[] = {
        {1, "Aries", "Ketu", "Ketu", 0, dms(0, 46, 40)},
        {2, "Aries", "Ketu", "Venus", dms(0, 46, 40), dms(3, 0, 0)},
        {9, "Aries", "Ketu", "Mercury", dms(11, 26, 40), dms(13, 20, 0)},
        {10, "Aries", "Venus", "Venus", dms(13, 20, 0), dms(15, 33, 20)},
        {22, "Aries", "Sun", "Rahu", dms(29, 13, 20), 30},
        {23, "Taurus", "Sun", "Rahu", 30, dms(31, 13, 20)},
        {41, "Taurus", "Mars", "Saturn", dms(57, 53, 20), 60},
        {42, "Gemini", "Mars", "Mercury", 60, dms(61, 53, 20)},
        {62, "Gemini", "Jupiter", "Moon", dms(89, 26, 40), 90},
        {63, "Cancer", "Jupiter", "Moon", 90, dms(90, 33, 20)},
        {108, "Virgo", "Sun", "Saturn", 153, dms(155, 6, 40)},
        {249, "Pisces", "Mercury", "Saturn", dms(357, 53, 20), 360},
    };
    const QList<KpSubDivision> t = HoraryService::getKp249Table();
    for (const auto &r : rows) {
        const KpSubDivision &row = t.at(r.kp - 1);
        EXPECT_EQ(row.sign, QLatin1String(r.sign)) << r.kp;
        EXPECT_EQ(row.starLord, QLatin1String(r.star)) << r.kp;
        EXPECT_EQ(row.subLord, QLatin1String(r.sub)) << r.kp;
        EXPECT_NEAR(row.start, r.start, 1e-6) << r.kp;
        EXPECT_NEAR(row.end, r.end, 1e-6) << r.kp;
    }
    EXPECT_EQ(rowOf(t, 30.0), 23);
    EXPECT_EQ(rowOf(t, 29.999), 22);
    // The table does not wrap: 360 is past the last row rather than the start of row 1, so a
    // longitude has to be brought into 0 to 360 before it is looked up.
    for (double outside : {360.0, -0.001, 400.0, std::nan("")}) EXPECT_EQ(rowOf(t, outside), 0) << outside;
}

TEST(HoraryCategory, TextFormAndChipLabel) {
    const char *labels[] = {"Career", "Marriage", "Health", "Litigation", "LostItem", "Travel", "Property", "General"};
    // Pins the order of the categories as well as their labels, since both are walked by the same
    // index.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(horaryCategoryLabel(horaryCategories()[i]), QLatin1String(labels[i]));
    EXPECT_EQ(horaryCategoryText(HoraryCategory::general), QStringLiteral("HoraryCategory.general"));
    EXPECT_EQ(horaryCategoryText(HoraryCategory::lostItem), QStringLiteral("HoraryCategory.lostItem"));
    // Every template has a primary house, and none is of the general category.
    for (const HoraryQuestion &q : HoraryService::predefinedQuestions()) {
        EXPECT_FALSE(q.primaryHouses.isEmpty()) << q.id.toStdString();
        EXPECT_NE(q.category, HoraryCategory::general);
    }
    EXPECT_EQ(HoraryService::predefinedQuestions().size(), 11);
}

// Every combination of the four steps of the score, by KP numbers whose rows
// have known sub lords (7 Jupiter, 8 Saturn, 9 Mercury, 1 Ketu; 1 and 9 are
// seeds) and moments whose Moon sub lord is benefic or not.
TEST(PrashnaVerdict, EveryReachableScoreAndItsVerdict) {
    // Both moments are found once and used for all sixteen cases, so cases that share a Moon flag
    // differ only in their KP number and question.
    const QDateTime good = moonMoment(true), bad = moonMoment(false);
    // The flags say whether the ascendant sub lord is benefic, the Moon sub lord is benefic, the
    // first primary house counts, and the number is a seed. From a lowest score of 32 they add 28,
    // 24, 12 and 8. With all but the seed that makes 96, and with the seed 104; both are held at
    // 95.
    struct Case {
        bool asc, moon, primary, seed;
        double score;
        const char *label;
    };
    const char *fav = "Favorable / High Probability of Success";
    const char *mid = "Delayed but Attainable with Patience";
    const char *low = "Challenging / Significant Obstacles Present";
    // The scores show where the verdicts change: 44 is still challenging and 52 delayed, 68 is
    // still delayed and 72 favorable.
    const Case cases[] = {
        {false, false, false, false, 32, low}, {false, false, false, true, 40, low},
        {false, false, true, false, 44, low},  {false, false, true, true, 52, mid},
        {false, true, false, false, 56, mid},  {false, true, false, true, 64, mid},
        {false, true, true, false, 68, mid},   {false, true, true, true, 76, fav},
        {true, false, false, false, 60, mid},  {true, false, false, true, 68, mid},
        {true, false, true, false, 72, fav},   {true, false, true, true, 80, fav},
        {true, true, false, false, 84, fav},   {true, true, false, true, 92, fav},
        {true, true, true, false, 95, fav},    {true, true, true, true, 95, fav},
    };
    std::set<double> seen;
    for (const Case &c : cases) {
        // One number has to set two flags at once: 9 is Mercury and a seed, 7 Jupiter and no seed,
        // 1 Ketu and a seed, 8 Saturn and no seed.
        const int kp = c.asc ? (c.seed ? 9 : 7) : (c.seed ? 1 : 8);
        // The first primary house is 10 for job_promotion, which earns the step, and 6 for
        // job_new, which does not, although 10 comes later in its list.
        const HoraryQuestion &q = question(c.primary ? "job_promotion" : "job_new");
        const PrashnaVerdict v = HoraryService::analyzePrashna(kp, QStringLiteral("Here"), c.moon ? good : bad, q);
        const std::string tag = "kp " + std::to_string(kp) + (c.moon ? " good moon " : " bad moon ") + q.id.toStdString();
        EXPECT_EQ(v.successPercent, c.score) << tag;
        EXPECT_EQ(v.verdictLabel, QLatin1String(c.label)) << tag;
        // Each step gained adds one supporting text. The obstructing side is not its mirror: only
        // a malefic ascendant or Moon lord adds a text there, while a missing house or seed step
        // adds none.
        EXPECT_EQ(v.supportingFactors.size(), int(c.asc) + int(c.moon) + int(c.primary) + int(c.seed)) << tag;
        EXPECT_EQ(v.obstructingFactors.size(), int(!c.asc) + int(!c.moon)) << tag;
        seen.insert(v.successPercent);
    }
    // Sixteen combinations give fourteen scores, because 68 and 95 are each reached in two ways.
    EXPECT_EQ(seen, (std::set<double>{32, 40, 44, 52, 56, 60, 64, 68, 72, 76, 80, 84, 92, 95}));
}

TEST(PrashnaVerdict, TextsOfTheThreeVerdicts) {
    const QDateTime good = moonMoment(true), bad = moonMoment(false);
    // 68 + 16 + 12 + 8, clamped.
    PrashnaVerdict v = HoraryService::analyzePrashna(9, QStringLiteral("Pune"), good, question("job_promotion"));
    EXPECT_EQ(v.successPercent, 95);
    EXPECT_EQ(v.ascendantSubLord, QStringLiteral("Mercury"));
    EXPECT_EQ(v.supportingFactors.first(),
              QStringLiteral("Ascendant Sub-Lord (Mercury) is a naturally benefic planet, bestowing auspicious momentum."));
    // The texts are added in the order ascendant, Moon, house, seed. Positions 2 and 3 hold here
    // only because all four steps are gained; a missing step would move the later ones up.
    EXPECT_EQ(v.supportingFactors.at(2),
              QStringLiteral("Primary operational Bhavas (10, 11) possess strong angular Kendra/Trikona resonance."));
    EXPECT_EQ(v.supportingFactors.at(3),
              QStringLiteral("KP Horary seed (9) holds high vibrational harmony with planetary hour energies."));
    // The Moon's sub lord is read back from the verdict, since the moment was searched for and
    // only the kind of lord is known beforehand.
    EXPECT_EQ(v.reasoning, QStringLiteral("The Horary chart presents potent planetary backing. Ascendant Sub-Lord (Mercury) and "
                                          "Moon Sub-Lord (%1) strongly activate the fulfillment Houses (10, 11) without "
                                          "obstructive afflictions.")
                               .arg(v.moonSubLord));
    EXPECT_EQ(v.timing, QStringLiteral("Likely fulfillment within the transit of Moon through Ketu's nakshatras, approximately 2 to 6 weeks."));

    // KP 108: Virgo, Mercury, Sun, Saturn at the row's middle; no seed (108 mod 108 = 0).
    v = HoraryService::analyzePrashna(108, QStringLiteral("Pune"), bad, question("job_new"));
    // A KP number gives the middle of its row as the ascendant: row 108 runs from 153° to
    // 155°06'40", so the middle is 154.0556.
    EXPECT_NEAR(v.ascendantLongitude, 154.05555555, 1e-6);
    EXPECT_EQ(v.ascendantSign, QStringLiteral("Virgo"));
    EXPECT_EQ(v.ascendantSignLord, QStringLiteral("Mercury"));
    EXPECT_EQ(v.ascendantStarLord, QStringLiteral("Sun"));
    EXPECT_EQ(v.ascendantSubLord, QStringLiteral("Saturn"));
    EXPECT_EQ(v.successPercent, 32);
    EXPECT_EQ(v.obstructingFactors, (QStringList{
        QStringLiteral("Ascendant Sub-Lord (Saturn) demands persistent effort and perseverance to overcome delays."),
        QStringLiteral("Moon Sub-Lord (%1) indicates anxiety or mental wavering regarding the desired outcome.").arg(v.moonSubLord)}));
    EXPECT_EQ(v.reasoning, QStringLiteral("The Prashna chart reflects challenging configurations. Negative Bhavas (5, 8, 12) are "
                                          "currently active, indicating resistance or unsuitable timing for immediate pursuit."));
    EXPECT_EQ(v.timing, QStringLiteral("Re-evaluation recommended after 6 to 8 weeks, following planetary transit shifts."));
    EXPECT_EQ(v.kpNumber, 108);
    EXPECT_EQ(v.location, QStringLiteral("Pune"));
    EXPECT_EQ(v.question, QStringLiteral("Will I get the new job / job offer?"));

    v = HoraryService::analyzePrashna(7, QStringLiteral("Pune"), bad, question("job_new")); // 68 - 8
    EXPECT_EQ(v.verdictLabel, QStringLiteral("Delayed but Attainable with Patience"));
    EXPECT_EQ(v.reasoning, QStringLiteral("The query shows moderate strength. While primary significators support the objective "
                                          "(6, 10, 11), secondary planetary aspects induce minor procedural delays or necessary adjustments."));
    EXPECT_EQ(v.timing, QStringLiteral("Positive breakthrough anticipated when Jupiter or Venus activates the 11th cusp lord, around 2 to 4 months."));
}

TEST(PrashnaVerdict, OnlyTheFirstPrimaryHouseAndRealSeedsCount) {
    const QDateTime t = moonMoment(false);
    // Moment and location are held fixed, so a difference between two scores comes from the number
    // or the question alone.
    const auto score = [&](std::optional<int> kp, const char *id) {
        return HoraryService::analyzePrashna(kp, {}, t, question(id)).successPercent;
    };
    const double base = score(8, "health_surgery"); // primary 1, 11: no step
    EXPECT_EQ(base, 32);
    // House 7 in first place earns the 12 points. The question before it has 11 in its list, but
    // not first, and gets nothing.
    EXPECT_EQ(score(8, "relationship_reconciliation"), base + 12); // primary 7, 11, 2
    // The seed step alone: an out-of-range seed keeps the instant ascendant.
    const double instant = score(std::nullopt, "health_surgery");
    // The seed test uses the number's remainder by 108 and does not ask whether the table has such
    // a row. So 325 leaves the ascendant to the moment and still earns the 8 points.
    EXPECT_EQ(score(325, "health_surgery"), instant + 8); // 325 mod 108 = 1
    for (int none : {0, 250, 126 + 249}) EXPECT_EQ(score(none, "health_surgery"), instant) << none;
    // These are valid rows, so the ascendant changes along with the number and the score alone
    // could not show the seed step; its text is looked for instead. Their remainders by 108 are
    // 18, 36 and 0.
    for (int kp : {126, 144, 216}) {
        const PrashnaVerdict v = HoraryService::analyzePrashna(kp, {}, t, question("health_surgery"));
        EXPECT_FALSE(v.supportingFactors.join(QLatin1Char(' ')).contains(QStringLiteral("KP Horary seed"))) << kp;
    }
    // Here the remainders are 1, 1, 72, 1 and 27. The text quotes the number as it was asked, not
    // the remainder.
    for (int kp : {1, 109, 180, 217, 243}) {
        const PrashnaVerdict v = HoraryService::analyzePrashna(kp, {}, t, question("health_surgery"));
        EXPECT_TRUE(v.supportingFactors.contains(
            QStringLiteral("KP Horary seed (%1) holds high vibrational harmony with planetary hour energies.").arg(kp))) << kp;
    }
    // Out of range: the instant ascendant, and the number still recorded.
    for (int kp : {0, 250}) {
        const PrashnaVerdict v = HoraryService::analyzePrashna(kp, {}, t, question("job_new"));
        EXPECT_EQ(v.kpNumber, kp);
        EXPECT_DOUBLE_EQ(v.ascendantLongitude, HoraryService::instantAscendant(t, PrashnaPlace{}));
    }
}

// The instant ascendant rises at the place asked for, at the instant the
// moment names whatever its zone, and agrees with the core's ascendant (a
// nearly equal ayanamsa and an independent sidereal time).
TEST(InstantPrashna, AscendantAndMoonOfTheMomentAtThePlace) {
    const struct {
        double lat, lon;
    } places[] = {{22.5726, 88.3639}, {51.5074, -0.1278}, {40.7128, -74.006}, {-33.8688, 151.2093}, {64.1466, -21.9426}};
    // The instants include a late evening on the last day of February, where a slip in the change
    // of date would show.
    const QDateTime instants[] = {QDateTime(QDate(2026, 12, 20), QTime(2, 7, 36), Qt::UTC),
                                  QDateTime(QDate(1999, 7, 1), QTime(18, 45), Qt::UTC),
                                  QDateTime(QDate(2031, 2, 28), QTime(23, 59, 59), Qt::UTC)};
    for (const auto &pl : places)
        for (const QDateTime &ut : instants) {
            const PrashnaPlace place{pl.lat, pl.lon};
            const double asc = HoraryService::instantAscendant(ut, place);
            const double core = AstroCalc::siderealAscendantAt(CivilDateTime::fromQDateTime(ut), pl.lat, pl.lon);
            // The remainder brings the difference into -180 to 180. Ascendants of 359.98 and 0.03
            // are then 0.05 apart; plain subtraction would make it 359.95.
            const double diff = std::abs(std::remainder(asc - core, 360.0));
            EXPECT_LT(diff, 0.1) << pl.lat << "," << pl.lon << " " << ut.toString(Qt::ISODate).toStdString();
            // The same instant on another clock.
            for (int offset : {19800, -18000, 36000}) {
                // Changes the clock reading and often the date, but not the instant; 19800 seconds
                // is five and a half hours ahead of UTC.
                const QDateTime local = ut.toOffsetFromUtc(offset);
                EXPECT_NEAR(HoraryService::instantAscendant(local, place), asc, 1e-9);
            }
        }
    // The verdict's Moon and ascendant are those of the instant too.
    const QDateTime ut(QDate(2026, 12, 20), QTime(2, 7, 36), Qt::UTC);
    const PrashnaPlace london{51.5074, -0.1278};
    const PrashnaVerdict a = HoraryService::analyzePrashna(std::nullopt, {}, ut, question("job_new"), london);
    const PrashnaVerdict b = HoraryService::analyzePrashna(std::nullopt, {}, ut.toOffsetFromUtc(-5 * 3600), question("job_new"), london);
    EXPECT_DOUBLE_EQ(a.moonLongitude, b.moonLongitude);
    EXPECT_DOUBLE_EQ(a.ascendantLongitude, b.ascendantLongitude);
    // Compared for equality and not within a tolerance, as the verdict is expected to use the
    // core's Moon directly.
    EXPECT_DOUBLE_EQ(a.moonLongitude, calculatePreciseMoonLongitude(CivilDateTime::fromQDateTime(ut), 0.0));
    // With no place given the default one is used. The Moon would not show the difference, but the
    // ascendant does: at the same instant it lies more than 10 degrees from London's.
    const PrashnaVerdict kolkata = HoraryService::analyzePrashna(std::nullopt, {}, ut, question("job_new"));
    EXPECT_GT(std::abs(std::remainder(kolkata.ascendantLongitude - a.ascendantLongitude, 360.0)), 10.0);
    // The reading of the asker's clock is kept.
    EXPECT_EQ(b.queriedAt.time(), QTime(21, 7, 36));
}

// Ten past midnight on 1 March at +05:30 is 18:40 UTC on 28 February, so day and month both have
// to step back.
TEST(InstantPrashna, AMomentJustAfterMidnightOnTheFirstFallsOnThePreviousMonth) {
    const QDateTime local(QDate(2026, 3, 1), QTime(0, 10), Qt::OffsetFromUTC, 19800);
    // Written out by hand so that the expected Moon does not pass through the date conversion
    // being tested.
    const CivilDateTime ut{2026, 2, 28, 18, 40, 0, 0};
    const PrashnaVerdict v = HoraryService::analyzePrashna(std::nullopt, {}, local, question("job_new"));
    EXPECT_DOUBLE_EQ(v.moonLongitude, calculatePreciseMoonLongitude(ut, 0.0));
    EXPECT_DOUBLE_EQ(v.ascendantLongitude,
                     HoraryService::instantAscendant(QDateTime(QDate(2026, 2, 28), QTime(18, 40), Qt::UTC), PrashnaPlace{}));
}

// The verse is the cell's running number, row * 15 + column, taken modulo 9. Cell (1, 0) is 15 and
// gives 6, (11, 8) is 173 and gives 2, and (14, 14) is 224 and gives 8. Neighbouring cells
// therefore lead to different verses.
TEST(RamShalaka, CellsGiveTheirVerses) {
    const struct {
        int row, col;
        const char *syllable;
        int verse;
        bool favourable;
        const char *label;
    } cases[] = {
        {0, 0, "सु", 0, true, "Extremely Auspicious — Absolute Success"},
        {0, 4, "स", 4, false, "Moderate / Caution Required — Delay Indicated"},
        {0, 9, "ह", 0, true, "Extremely Auspicious — Absolute Success"},
        {1, 0, "म", 6, true, "Neutral — Surrender to Divine Timing"},
        {14, 14, "जय", 8, true, "Auspicious — Success Follows Ethical Actions"},
        {0, 7, "सी", 7, false, "Unfavorable — Postpone Immediate Action"},
        {11, 8, "अ", 2, true, "Auspicious — Clarity & Eventual Success"},
    };
    for (const auto &c : cases) {
        const RamShalakaResult r = HoraryService::evaluateRamShalaka(c.row, c.col);
        EXPECT_EQ(r.syllable, QString::fromUtf8(c.syllable)) << c.row << "," << c.col;
        EXPECT_EQ(r.row, c.row);
        EXPECT_EQ(r.column, c.col);
        EXPECT_EQ(r.favourable, c.favourable) << c.row << "," << c.col;
        EXPECT_EQ(r.verdictLabel, QString::fromUtf8(c.label)) << c.row << "," << c.col;
        EXPECT_EQ(r.chaupai, HoraryService::ramShalakaChaupais().at(c.verse).chaupai);
    }
    EXPECT_EQ(HoraryService::evaluateRamShalaka(1, 0).chaupai,
              QString::fromUtf8("होइहि सोई जो राम रचि राखा। को करि तर्क बढ़ावै साखा॥"));
    EXPECT_EQ(HoraryService::evaluateRamShalaka(0, 0).source, QString::fromUtf8("बालकाण्ड — गौरी पूजन प्रसंग"));
    // 225 cells fall 25 to each verse.
    std::map<QString, int> perVerse;
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c) ++perVerse[HoraryService::evaluateRamShalaka(r, c).chaupai];
    // The map is keyed by the verse's text, so two verses with equal text would merge and fail
    // here before the counts are looked at.
    ASSERT_EQ(perVerse.size(), 9u);
    for (const auto &[verse, n] : perVerse) EXPECT_EQ(n, 25);
}

// The grid spells the nine verses in order (two syllables are written in it
// as the grid has them), and four closing cells fill it.
TEST(RamShalaka, TheGridSpellsTheVerses) {
    QString cells;
    const auto &g = HoraryService::ramShalakaGrid();
    QStringList closing;
    int n = 0;
    for (const auto &row : g)
        for (const QString &cell : row) {
            EXPECT_FALSE(cell.isEmpty());
            // The counter is compared before it is raised: cells 0 to 220 join the spelled text,
            // and 221 to 224 are the closing ones.
            if (n++ < 221) cells += cell;
            else closing << cell;
        }
    QString verses;
    for (const RamShalakaResult &v : HoraryService::ramShalakaChaupais()) verses += v.chaupai;
    // The grid holds no blanks and no verse marks, so spaces and the single and double danda are
    // taken out of the verses before the comparison.
    verses.remove(QRegularExpression(QStringLiteral("[\\s\u0964\u0965]")));
    verses.replace(QString::fromUtf8("हृदयं"), QString::fromUtf8("हृदयँ")).replace(QString::fromUtf8("संपति"), QString::fromUtf8("संपत्ति"));
    EXPECT_EQ(cells, verses);
    EXPECT_EQ(closing, (QStringList{QString::fromUtf8("श्री"), QString::fromUtf8("रा"), QString::fromUtf8("म"), QString::fromUtf8("जय")}));
}

// Several throws share a figure, so the figure number cannot be turned back into a throw: 1,2,1,2
// and 2,1,1,1 and 2,2,2,1 all give figure 1.
TEST(RamalDice, EveryThrowGivesItsFigure) {
    const struct {
        std::array<int, 4> dice;
        int figure;
    } cases[] = {{{1, 1, 1, 1}, 2}, {{2, 2, 2, 2}, 3}, {{1, 2, 1, 2}, 1}, {{2, 1, 1, 1}, 1},
                 {{2, 2, 2, 1}, 1}, {{1, 1, 2, 1}, 5}, {{2, 2, 1, 2}, 8}};
    for (const auto &c : cases) EXPECT_EQ(HoraryService::figureForThrow(c.dice).number, c.figure);
    EXPECT_EQ(HoraryService::figureForThrow({1, 1, 1, 1}).name, QStringLiteral("Biyaz (Al-Bayad)"));
    EXPECT_EQ(HoraryService::figureForThrow({2, 2, 2, 2}).name, QStringLiteral("Kausaj (Al-Kawsaj)"));
    // The sixteen throws: figures 1 and 4 three times, 5 and 8 once, the rest twice.
    std::map<int, int> count;
    // The four bits of t become four dice, highest bit first, with 0 read as 1 and 1 as 2. For t =
    // 5, binary 0101, the throw is 1,2,1,2, which counts towards figure 1.
    for (int t = 0; t < 16; ++t)
        ++count[HoraryService::figureForThrow({1 + (t >> 3 & 1), 1 + (t >> 2 & 1), 1 + (t >> 1 & 1), 1 + (t & 1)}).number];
    EXPECT_EQ(count, (std::map<int, int>{{1, 3}, {2, 2}, {3, 2}, {4, 3}, {5, 1}, {6, 2}, {7, 2}, {8, 1}}));
    for (int i = 0; i < 8; ++i) {
        const RamalFigure &f = HoraryService::ramalFigures().at(i);
        EXPECT_EQ(f.number, i + 1);
        for (int d : f.dots) EXPECT_TRUE(d == 1 || d == 2);
    }
    EXPECT_EQ(HoraryService::ramalFigures().at(7).dots, (std::array<int, 4>{2, 2, 2, 2}));
}

// Two generators with the same seed must give the same casts, which holds only if the dice draw
// from the generator passed in and from no other source.
TEST(RamalDice, CastsFromTheGivenSourceWithTheFairChances) {
    QRandomGenerator a(20261227), b(20261227);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(HoraryService::castRamalDice(a).number, HoraryService::castRamalDice(b).number);
    QRandomGenerator rng(7);
    constexpr int casts = 64000;
    std::map<int, int> count;
    for (int i = 0; i < casts; ++i) ++count[HoraryService::castRamalDice(rng).number];
    const std::map<int, int> sixteenths = {{1, 3}, {2, 2}, {3, 2}, {4, 3}, {5, 1}, {6, 2}, {7, 2}, {8, 1}};
    for (const auto &[figure, parts] : sixteenths) {
        const double want = casts * parts / 16.0;
        // The allowed gap is four times the square root of the expected count. Figure 1 expects
        // 64000 * 3 / 16 = 12000, give or take about 438; figure 5 expects 4000, give or take
        // about 253. The seed is fixed, so the result does not vary between runs.
        EXPECT_NEAR(count[figure], want, 4 * std::sqrt(want)) << "figure " << figure;
    }
}

TEST(BoxOf15, TheMagicSquareAndItsNineAnswers) {
    const auto &sq = HoraryService::boxOf15Square();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sq[i][0] + sq[i][1] + sq[i][2], 15);
        EXPECT_EQ(sq[0][i] + sq[1][i] + sq[2][i], 15);
    }
    EXPECT_EQ(sq[0][0] + sq[1][1] + sq[2][2], 15);
    EXPECT_EQ(sq[0][2] + sq[1][1] + sq[2][0], 15);
    // Turning or mirroring the square keeps all its sums, so a corner is pinned as well to fix
    // which way round it is shown.
    EXPECT_EQ(sq[0][0], 4);
    EXPECT_EQ(sq[1][1], 5);
    // Each number's verdict and the planet its description names.
    const struct {
        int n;
        const char *verdict, *planet;
    } rows[] = {{1, "Auspicious — New Beginning", "Sun"},
                {2, "Harmonious — Partnership & Peace", "Moon"},
                {3, "Auspicious — Expansion & Fortune", "Jupiter"},
                {4, "Challenging — Rahu’s Test", "deception"},
                {5, "Highly Auspicious — Center of Strength", "Mercury"},
                {6, "Auspicious — Luxury & Fulfilled Desire", "Venus"},
                {7, "Spiritual / Detachment Advised", "Ketu"},
                {8, "Delayed — Saturn’s Discipline", "Heavy responsibility"},
                {9, "Triumphant — Mars Courage", "Energetic victory"}};
    const auto &box = HoraryService::boxOf15Interpretations();
    EXPECT_EQ(box.size(), 9);
    for (const auto &r : rows) {
        // Stops the test on a missing number, because value() would quietly return an empty answer
        // for it.
        ASSERT_TRUE(box.contains(r.n));
        EXPECT_EQ(box.value(r.n).verdict, QString::fromUtf8(r.verdict)) << r.n;
        EXPECT_TRUE(box.value(r.n).desc.contains(QLatin1String(r.planet))) << r.n;
    }
    // With nine entries and 1 to 9 all present no other key can exist; the two neighbours are
    // spelled out as the edges of the range.
    EXPECT_FALSE(box.contains(0));
    EXPECT_FALSE(box.contains(10));
}
