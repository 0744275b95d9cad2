/*
 * Scores a horary question from the sub lords of the ascendant and the Moon, and draws verse, dice
 * and square oracles from constant tables. analyzePrashna builds the KP table once per call, takes
 * the ascendant from the numbered row or from instantAscendant, places the Moon through the same
 * table, then adds up points that choose the verdict texts. The verse and dice lookups reduce
 * their input to a table position by a remainder, so the order and length of those tables are part
 * of the rules. Nothing is kept between calls except function-local constants, each built on first
 * use.
 */
#include "services/horary_service.h"

#include "models/kundli_model.h"
#include "utils/astro_calc.h"
#include "utils/astro_dignity.h"
#include "utils/astro_kp.h"
#include "utils/astro_nakshatras.h"
#include "utils/dasha_lords.h"
#include "utils/numeric.h"

#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vt {

namespace {

QString u8(const char *s) { return QString::fromUtf8(s); }

// The match is exact and case-sensitive, so a lord must be spelled as in vimshottariLords. The
// Moon and Mercury count as benefic without regard to phase or company; a name not listed, such as
// Saturn or Rahu, gives false.
bool isBeneficSubLord(const QString &lord) {
    static const QStringList benefics = {QStringLiteral("Jupiter"), QStringLiteral("Venus"), QStringLiteral("Mercury"),
                                         QStringLiteral("Moon")};
    return benefics.contains(lord);
}

// The remainder by 108 lets numbers above 108 reach the same seeds: 109 and 217 both reduce to 1
// and earn the bonus, while 249 reduces to 33 and does not.
bool earnsSeedBonus(int kp) {
    static const int seeds[] = {1, 3, 5, 9, 11, 21, 27, 45, 54, 72, 81};
    const int r = posMod(kp, 108);
    return std::find(std::begin(seeds), std::end(seeds), r) != std::end(seeds);
}

// Lord of the nakshatra that holds a longitude in [0, 360).
QString starLordOf(double longitude) {
    // The nine lords repeat three times over the 27 nakshatras, hence the remainder by nine. At
    // 130 degrees, 130 / 13.333 is 9.75, so the index is 9 and the lord is again the first of the
    // list.
    const int nak = floorIndex(longitude / kNakshatraSpan, 27);
    return vimshottariLords()[static_cast<size_t>(nak % 9)].name;
}

// Scans the rows as half-open ranges, so a longitude exactly on a border belongs to the row that
// starts there. The table must not be empty, because the fallback reads its first row.
QString subLordOf(const QList<KpSubDivision> &table, double longitude) {
    for (const KpSubDivision &row : table)
        if (row.start <= longitude && longitude < row.end) return row.subLord;
    // Reached when no row holds the longitude, for instance when rounding leaves the last end a
    // hair below 360 and the value lies beyond it; the circle then closes onto the first row.
    return table.first().subLord;
}

struct Point {
    double longitude = 0;
    QString sign, signLord, starLord, subLord;
};

// signName counts signs from 0 but signLordOf counts from 1, hence the s + 1. At 95 degrees s is
// 3, so the calls are signName(3) and signLordOf(4).
Point pointAt(const QList<KpSubDivision> &table, double longitude) {
    const int s = floorIndex(longitude / 30.0, 12);
    return {longitude, signName(s), dignity::signLordOf(s + 1), starLordOf(longitude), subLordOf(table, longitude)};
}

} // namespace

// An empty list gives an empty string, which would leave empty brackets in the reasoning texts
// that quote it.
QString houseList(const QList<int> &houses) {
    QStringList parts;
    for (int h : houses) parts << QString::number(h);
    return parts.join(QStringLiteral(", "));
}

const std::array<HoraryCategory, 8> &horaryCategories() {
    static const std::array<HoraryCategory, 8> all = {
        HoraryCategory::career,   HoraryCategory::marriage, HoraryCategory::health,   HoraryCategory::litigation,
        HoraryCategory::lostItem, HoraryCategory::travel,   HoraryCategory::property, HoraryCategory::general};
    return all;
}

// The names are indexed by the enum's numeric value, so they must stay in the order of the enum
// declaration. A new member needs an entry here and in horaryCategories, or the index runs past
// the array.
QString horaryCategoryText(HoraryCategory category) {
    static const char *const names[] = {"career", "marriage", "health", "litigation",
                                        "lostItem", "travel", "property", "general"};
    return QStringLiteral("HoraryCategory.") + QLatin1String(names[static_cast<int>(category)]);
}

QString horaryCategoryLabel(HoraryCategory category) {
    // Section 1 is what follows the first dot, so this relies on the prefix horaryCategoryText
    // writes. The remainder must not be empty, since its first letter is then replaced.
    QString name = horaryCategoryText(category).section(QLatin1Char('.'), 1);
    name[0] = name[0].toUpper();
    return name;
}

// The count of 249 comes out of the loops; kKpRows only reserves space. There are 27 × 9 = 243
// subs, and six of them cross a sign border and become two rows each. Borders such as 60 and 120
// degrees coincide with the end of a sub and add no row.
QList<KpSubDivision> HoraryService::getKp249Table() {
    const auto &lords = vimshottariLords();
    QList<KpSubDivision> rows;
    rows.reserve(kKpRows);
    const auto add = [&rows](int sign, const QString &star, const QString &sub, double start, double end) {
        rows.append({signName(sign), dignity::signLordOf(sign + 1), star, sub, start, end});
    };
    for (int i = 0; i < 27; ++i) {
        const int starPos = i % 9;
        const QString &star = lords[static_cast<size_t>(starPos)].name;
        // Each nakshatra starts afresh from its own product, not from the last end.
        double a = i * kNakshatraSpan;
        for (int k = 0; k < 9; ++k) {
            // The subs of a nakshatra begin with its own star lord and run on through the cycle,
            // so at k = 0 the star lord and sub lord are the same.
            const auto &sub = lords[static_cast<size_t>((starPos + k) % 9)];
            // A sub's share of the nakshatra is its lord's years out of the 120-year cycle. A lord
            // of 18 years gets 18 / 120 of 13.333 degrees, which is 2 degrees.
            const double e = a + (sub.years / 120.0) * kNakshatraSpan;
            const int s = posMod(static_cast<int>(std::floor(a / 30.0)), 12);
            // This is the next sign border above the start. In the third nakshatra the Rahu sub
            // runs from 29.222 to 31.222, so d is 30 and the sub becomes 29.222 to 30 in the first
            // sign and 30 to 31.222 in the second, with star and sub lord unchanged.
            const double d = (s + 1) * 30.0;
            // The tolerance keeps whole a sub whose computed end only grazes a border.
            if (d - a > 0.0001 && e - d > 0.0001) {
                add(s, star, sub.name, a, d);
                add(posMod(static_cast<int>(std::floor(d / 30.0)), 12), star, sub.name, d, e);
            } else {
                add(s, star, sub.name, a, e);
            }
            a = e;
        }
    }
    return rows;
}

// The first primary house matters beyond its place in the text: analyzePrashna gives 12 points
// when it is 7, 10 or 11. The new-job question lists 10 and 11 but leads with 6, so it gets none,
// while the promotion question leads with 10 and does. Reordering a primary list can therefore
// change a verdict. The opposing houses appear only in the reasoning of the lowest verdict.
const QList<HoraryQuestion> &HoraryService::predefinedQuestions() {
    using C = HoraryCategory;
    static const QList<HoraryQuestion> questions = {
        {"job_new", "Will I get the new job / job offer?", C::career, {6, 10, 11}, {2, 1}, {5, 8, 12},
         "Signifies career advancement, service (6th) and professional prestige (10th)."},
        {"job_promotion", "Will I receive a salary increment or promotion?", C::career, {10, 11}, {2, 6}, {5, 12},
         "Elevation of status (10th) and monetary gain/fulfillment of desire (2nd, 11th)."},
        {"business_partnership", "Will a new business venture or partnership be profitable?", C::career,
         {7, 10, 11}, {2, 3}, {6, 8, 12},
         "Commercial partnerships (7th) leading to profit (11th) and expansion (10th)."},
        {"marriage_happening", "Will my marriage get finalized soon with this proposal?", C::marriage, {7, 11},
         {2, 5}, {1, 6, 10}, "Matrimonial union (7th), addition to family (2nd), and fulfillment (11th)."},
        {"relationship_reconciliation", "Will separated partners or couples reconcile?", C::marriage, {7, 11, 2},
         {4, 5}, {6, 8, 12}, "Harmonious revival of marital bonds and household peace."},
        {"health_recovery", "Will the patient recover from the ongoing illness/disease?", C::health, {1, 5, 11},
         {9}, {6, 8, 12},
         "Vitality (1st), curing disease (5th is 12th from 6th), and recovery (11th is 12th from 12th)."},
        {"health_surgery", "Will the planned medical surgery or procedure be successful?", C::health, {1, 11},
         {5, 9, 10}, {8, 12, 6},
         "Surgeon capability (10th) and successful healing of physical constitution (1st & 11th)."},
        {"litigation_court", "Will I win the court case or legal arbitration?", C::litigation, {6, 11}, {1, 10},
         {12, 5}, "Overcoming opponents and adversaries (6th) and achieving total victory (11th)."},
        {"property_buy", "Will I be able to purchase the house, vehicle, or land?", C::property, {4, 11},
         {2, 9, 12}, {3, 6}, "Fixed assets and domestic comforts (4th) culminating in possession (11th)."},
        {"lost_item_recovery", "Will the lost, stolen, or misplaced property/document be recovered?", C::lostItem,
         {2, 11}, {4, 6}, {8, 12},
         u8("Restoration of personal wealth and movable assets (2nd) into one\u2019s custody (11th).")},
        {"foreign_travel", "Will my foreign visa, international travel, or relocation be granted?", C::travel,
         {9, 12, 11}, {3}, {4, 2},
         "Long journeys across borders (9th), settling in foreign lands (12th), and visa grant (11th)."},
    };
    return questions;
}

// Finds local sidereal time from the universal instant, solves for the rising ecliptic point, then
// turns it sidereal. Conversion to UTC must come first: the sky turns about 15 degrees an hour, so
// an unremoved clock offset would shift the result by whole signs.
double HoraryService::instantAscendant(const QDateTime &moment, const PrashnaPlace &place) {
    const CivilDateTime ut = CivilDateTime::fromQDateTime(moment.toUTC());
    const double jd = kpJulianDay(ut.year, ut.month, ut.day, ut.hour + ut.minute / 60.0 + ut.second / 3600.0);
    // Days and then Julian centuries from the J2000 epoch, the time arguments of the sidereal time
    // and obliquity formulas below.
    const double d = jd - 2451545.0;
    const double T = d / 36525.0;
    const double gmst = norm360(280.46061837 + 360.98564736629 * d + 0.000387933 * T * T);
    // East longitude is added because places further east have a later sidereal time; a western
    // longitude must come in negative.
    const double lst = norm360(gmst + place.longitude);
    constexpr double rad = M_PI / 180.0;
    const double eps = (23.4392911 - 0.0130042 * T) * rad;
    const double phi = place.latitude * rad;
    const double theta = lst * rad;
    // The ecliptic point rising on the eastern horizon.
    const double tropical =
        norm360(std::atan2(std::cos(theta), -(std::sin(theta) * std::cos(eps) + std::tan(phi) * std::sin(eps))) / rad);
    return norm360(tropical - kpAyanamsa(jd));
}

// The location text is only carried into the result; the ascendant depends on place, so the caller
// must keep the two in step.
PrashnaVerdict HoraryService::analyzePrashna(std::optional<int> kpNumber, const QString &location,
                                             const QDateTime &queryMoment, const HoraryQuestion &question,
                                             const PrashnaPlace &place) {
    const QList<KpSubDivision> table = getKp249Table();

    Point asc;
    if (kpNumber && *kpNumber >= 1 && *kpNumber <= table.size()) {
        const KpSubDivision &row = table.at(*kpNumber - 1);
        // The middle of the row keeps the longitude clear of both borders, and the lords are
        // copied from the row rather than looked up again. Number 1 covers 0 to 0.778 degrees and
        // gives 0.389.
        asc = {(row.start + row.end) / 2.0, row.sign, row.signLord, row.starLord, row.subLord};
    } else {
        asc = pointAt(table, instantAscendant(queryMoment, place));
    }
    // The Moon of the same instant: its universal time read with no further offset.
    const Point moon =
        pointAt(table, calculatePreciseMoonLongitude(CivilDateTime::fromQDateTime(queryMoment.toUTC()), 0.0));

    PrashnaVerdict v;
    const QString primary = houseList(question.primaryHouses);
    // The ascendant sets a base of 68 or 40, the Moon adds 16 or takes 8, a leading house may add
    // 12 and a seed 8. Each step also files its sentence under supporting or obstructing factors,
    // so the lists explain the score.
    double score = 0;
    if (isBeneficSubLord(asc.subLord)) {
        score = 68;
        v.supportingFactors << QStringLiteral("Ascendant Sub-Lord (%1) is a naturally benefic planet, bestowing "
                                              "auspicious momentum.")
                                   .arg(asc.subLord);
    } else {
        score = 40;
        v.obstructingFactors << QStringLiteral("Ascendant Sub-Lord (%1) demands persistent effort and perseverance "
                                               "to overcome delays.")
                                    .arg(asc.subLord);
    }
    if (isBeneficSubLord(moon.subLord)) {
        score += 16;
        v.supportingFactors << QStringLiteral("Moon Sub-Lord (%1) favorably indicates positive emotional mindset "
                                              "and divine support.")
                                   .arg(moon.subLord);
    } else {
        score -= 8;
        v.obstructingFactors << QStringLiteral("Moon Sub-Lord (%1) indicates anxiety or mental wavering regarding "
                                               "the desired outcome.")
                                    .arg(moon.subLord);
    }
    // An empty primary list becomes house 0, which matches none of the three and avoids reading
    // the first entry of an empty list.
    const int first = question.primaryHouses.isEmpty() ? 0 : question.primaryHouses.first();
    if (first == 7 || first == 10 || first == 11) {
        score += 12;
        v.supportingFactors << QStringLiteral("Primary operational Bhavas (%1) possess strong angular "
                                              "Kendra/Trikona resonance.")
                                   .arg(primary);
    }
    if (kpNumber && earnsSeedBonus(*kpNumber)) {
        score += 8;
        v.supportingFactors << QStringLiteral("KP Horary seed (%1) holds high vibrational harmony with planetary "
                                              "hour energies.")
                                   .arg(*kpNumber);
    }
    // With these weights the sum runs from 40 - 8 = 32 to 68 + 16 + 12 + 8 = 104, so it is the
    // upper limit that takes effect, turning 96 and 104 into 95.
    score = std::clamp(score, 15.0, 95.0);

    // Two benefic sub lords give at least 84 and land here whatever else applies. With neither,
    // the house bonus reaches 44, just below the middle band, and the seed bonus is needed as well
    // to reach 52.
    if (score >= 70) {
        v.verdictLabel = QStringLiteral("Favorable / High Probability of Success");
        v.reasoning = QStringLiteral("The Horary chart presents potent planetary backing. Ascendant Sub-Lord (%1) "
                                     "and Moon Sub-Lord (%2) strongly activate the fulfillment Houses (%3) without "
                                     "obstructive afflictions.")
                          .arg(asc.subLord, moon.subLord, primary);
        v.timing = QStringLiteral("Likely fulfillment within the transit of Moon through %1's nakshatras, "
                                  "approximately 2 to 6 weeks.")
                       .arg(asc.starLord);
    } else if (score >= 45) {
        v.verdictLabel = QStringLiteral("Delayed but Attainable with Patience");
        v.reasoning = QStringLiteral("The query shows moderate strength. While primary significators support the "
                                     "objective (%1), secondary planetary aspects induce minor procedural delays "
                                     "or necessary adjustments.")
                          .arg(primary);
        v.timing = QStringLiteral("Positive breakthrough anticipated when Jupiter or Venus activates the 11th cusp "
                                  "lord, around 2 to 4 months.");
    } else {
        v.verdictLabel = QStringLiteral("Challenging / Significant Obstacles Present");
        v.reasoning = QStringLiteral("The Prashna chart reflects challenging configurations. Negative Bhavas (%1) "
                                     "are currently active, indicating resistance or unsuitable timing for "
                                     "immediate pursuit.")
                          .arg(houseList(question.opposingHouses));
        v.timing = QStringLiteral("Re-evaluation recommended after 6 to 8 weeks, following planetary transit shifts.");
    }

    v.question = question.question;
    // The moment is stored unconverted; the calculations above worked on UTC copies.
    v.queriedAt = queryMoment;
    v.location = location;
    v.kpNumber = kpNumber;
    v.ascendantLongitude = asc.longitude;
    v.ascendantSign = asc.sign;
    v.ascendantSignLord = asc.signLord;
    v.ascendantStarLord = asc.starLord;
    v.ascendantSubLord = asc.subLord;
    v.moonLongitude = moon.longitude;
    v.moonSign = moon.sign;
    v.moonStarLord = moon.starLord;
    v.moonSubLord = moon.subLord;
    v.successPercent = score;
    return v;
}

RamShalakaResult HoraryService::evaluateRamShalaka(int row, int column) {
    row = std::clamp(row, 0, 14);
    column = std::clamp(column, 0, 14);
    // The cell's running number, 0 to 224, picks the verse by its remainder: row 3, column 4 is
    // cell 49 and gives index 4, the fifth verse. As 225 is 9 × 25, each verse answers for 25
    // cells. The entry is copied, so filling in the cell details below leaves the shared table
    // untouched.
    RamShalakaResult r = ramShalakaChaupais().at((row * 15 + column) % 9);
    r.syllable = ramShalakaGrid()[static_cast<size_t>(row)][static_cast<size_t>(column)];
    r.row = row;
    r.column = column;
    return r;
}

const RamalFigure &HoraryService::figureForThrow(const std::array<int, 4> &dice) {
    // Unequal weights make the order of the dice matter. Values of 1 or 2 give sums from 17 to 34;
    // 1, 2, 1, 1 gives 7 + 10 + 3 + 2 = 22, remainder 6, hence the seventh figure.
    const int s = 7 * dice[0] + 5 * dice[1] + 3 * dice[2] + 2 * dice[3];
    return ramalFigures().at(posMod(s, 8));
}

RamalFigure HoraryService::castRamalDice(QRandomGenerator &source) {
    std::array<int, 4> dice{};
    // bounded(2u) yields 0 or 1, so adding one gives the two faces. The dice are filled in index
    // order, so a generator seeded alike repeats the same figure.
    for (int &die : dice) die = 1 + static_cast<int>(source.bounded(2u));
    return figureForThrow(dice);
}

const std::array<std::array<int, 3>, 3> &HoraryService::boxOf15Square() {
    // Each row, column and diagonal adds up to 15, as in 4 + 9 + 2 and 4 + 5 + 6. The digits 1 to
    // 9 occur once each, so every cell has its own key in boxOf15Interpretations.
    static const std::array<std::array<int, 3>, 3> square = {{{4, 9, 2}, {3, 5, 7}, {8, 1, 6}}};
    return square;
}

} // namespace vt
