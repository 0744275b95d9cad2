/*
 * Turns a chart into positions, rays and hits on a 9 × 9 board of cells. A planet's longitude
 * becomes a number on the outer ring of 28, that number picks a cell, and three rays run from the
 * cell across the board; a sensitive point is a cell together with the planets whose rays cross
 * it. The caller chains the steps: parsePlanets gives the planets, calculateVedhaRays is run for
 * their cells, and both lists go into calculateSensitivePoints, which joins them by planet name.
 * The shared state is two lazily built constant tables, the grid and an index of its ring cells,
 * so every method is static and keeps nothing between calls.
 */
#include "utils/sarvatobhadra_calculator.h"

#include "utils/astro_dignity.h"
#include "utils/astro_nakshatras.h"
#include "utils/numeric.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

// One cell as compiled-in data. In nakshatra and sign, -1 means the cell has none; grid() turns
// that into an empty optional. The texts are UTF-8.
struct CellRow {
    int row, column;
    SbcCellType type;
    const char *label, *devanagari;
    int nakshatra, sign, ring;
    const char *description;
};

// Each row carries its own coordinates, so the order of the rows does not matter, but the 81
// positions must stay distinct: a repeated one would overwrite a cell and leave another at its
// defaults. The nakshatra numbers must cover 1..28 and the signs 1..12, because ringCell() and the
// Moon sign search rely on finding each. The Latin labels are data too: the name initial is
// matched against their first letter, so rewording one can move that point.
const CellRow kCells[81] = {
    {0, 1, SbcCellType::nakshatra, "Krittika", "कृत्तिका", 1, -1, 0, "Nakshatra Krittika (East)"},
    {0, 2, SbcCellType::nakshatra, "Rohini", "रोहिणी", 2, -1, 0, "Nakshatra Rohini (East)"},
    {0, 3, SbcCellType::nakshatra, "Mrigashira", "मृगशिरा", 3, -1, 0, "Nakshatra Mrigashira (East)"},
    {0, 4, SbcCellType::nakshatra, "Ardra", "आर्द्रा", 4, -1, 0, "Nakshatra Ardra (East)"},
    {0, 5, SbcCellType::nakshatra, "Punarvasu", "पुनर्वसु", 5, -1, 0, "Nakshatra Punarvasu (East)"},
    {0, 6, SbcCellType::nakshatra, "Pushya", "पुष्य", 6, -1, 0, "Nakshatra Pushya (East)"},
    {0, 7, SbcCellType::nakshatra, "Ashlesha", "आश्लेषा", 7, -1, 0, "Nakshatra Ashlesha (East)"},
    {1, 8, SbcCellType::nakshatra, "Magha", "मघा", 8, -1, 0, "Nakshatra Magha (South)"},
    {2, 8, SbcCellType::nakshatra, "Purva Phalguni", "पूर्वा फाल्गुनी", 9, -1, 0, "Nakshatra Purva Phalguni (South)"},
    {3, 8, SbcCellType::nakshatra, "Uttara Phalguni", "उत्तरा फाल्गुनी", 10, -1, 0, "Nakshatra Uttara Phalguni (South)"},
    {4, 8, SbcCellType::nakshatra, "Hasta", "हस्त", 11, -1, 0, "Nakshatra Hasta (South)"},
    {5, 8, SbcCellType::nakshatra, "Chitra", "चित्रा", 12, -1, 0, "Nakshatra Chitra (South)"},
    {6, 8, SbcCellType::nakshatra, "Swati", "स्वाती", 13, -1, 0, "Nakshatra Swati (South)"},
    {7, 8, SbcCellType::nakshatra, "Vishakha", "विशाखा", 14, -1, 0, "Nakshatra Vishakha (South)"},
    {8, 7, SbcCellType::nakshatra, "Anuradha", "अनुराधा", 15, -1, 0, "Nakshatra Anuradha (West)"},
    {8, 6, SbcCellType::nakshatra, "Jyeshtha", "ज्येष्ठा", 16, -1, 0, "Nakshatra Jyeshtha (West)"},
    {8, 5, SbcCellType::nakshatra, "Mula", "मूल", 17, -1, 0, "Nakshatra Mula (West)"},
    {8, 4, SbcCellType::nakshatra, "Purva Ashadha", "पूर्वाषाढ़ा", 18, -1, 0, "Nakshatra Purva Ashadha (West)"},
    {8, 3, SbcCellType::nakshatra, "Uttara Ashadha", "उत्तराषाढ़ा", 19, -1, 0, "Nakshatra Uttara Ashadha (West)"},
    {8, 2, SbcCellType::nakshatra, "Abhijit", "अभिजित्", 20, -1, 0, "Nakshatra Abhijit (West)"},
    {8, 1, SbcCellType::nakshatra, "Shravana", "श्रवण", 21, -1, 0, "Nakshatra Shravana (West)"},
    {7, 0, SbcCellType::nakshatra, "Dhanishta", "धनिष्ठा", 22, -1, 0, "Nakshatra Dhanishta (North)"},
    {6, 0, SbcCellType::nakshatra, "Shatabhisha", "शतभिषा", 23, -1, 0, "Nakshatra Shatabhisha (North)"},
    {5, 0, SbcCellType::nakshatra, "Purva Bhadrapada", "पूर्वाभाद्रपद", 24, -1, 0, "Nakshatra Purva Bhadrapada (North)"},
    {4, 0, SbcCellType::nakshatra, "Uttara Bhadrapada", "उत्तराभाद्रपद", 25, -1, 0, "Nakshatra Uttara Bhadrapada (North)"},
    {3, 0, SbcCellType::nakshatra, "Revati", "रेवती", 26, -1, 0, "Nakshatra Revati (North)"},
    {2, 0, SbcCellType::nakshatra, "Ashwini", "अश्विनी", 27, -1, 0, "Nakshatra Ashwini (North)"},
    {1, 0, SbcCellType::nakshatra, "Bharani", "भरणी", 28, -1, 0, "Nakshatra Bharani (North)"},
    {0, 0, SbcCellType::vowel, "A", "अ", -1, -1, 0, "Sanskrit Vowel A (Ishana Kona)"},
    {0, 8, SbcCellType::vowel, "Aa", "आ", -1, -1, 0, "Sanskrit Vowel Aa (Agni Kona)"},
    {8, 0, SbcCellType::vowel, "Ee", "ई", -1, -1, 0, "Sanskrit Vowel Ee (Vayavya Kona)"},
    {8, 8, SbcCellType::vowel, "I", "इ", -1, -1, 0, "Sanskrit Vowel I (Nairritya Kona)"},
    {1, 1, SbcCellType::vowel, "U", "उ", -1, -1, 1, "Sanskrit Vowel U"},
    {1, 7, SbcCellType::vowel, "Oo", "ऊ", -1, -1, 1, "Sanskrit Vowel Oo"},
    {7, 1, SbcCellType::vowel, "Rii", "ॠ", -1, -1, 1, "Sanskrit Vowel Rii"},
    {7, 7, SbcCellType::vowel, "Ri", "ऋ", -1, -1, 1, "Sanskrit Vowel Ri"},
    {2, 2, SbcCellType::vowel, "Lri", "ऌ", -1, -1, 2, "Sanskrit Vowel Lri"},
    {2, 6, SbcCellType::vowel, "Lrii", "ॡ", -1, -1, 2, "Sanskrit Vowel Lrii"},
    {6, 2, SbcCellType::vowel, "Ai", "ऐ", -1, -1, 2, "Sanskrit Vowel Ai"},
    {6, 6, SbcCellType::vowel, "E", "ए", -1, -1, 2, "Sanskrit Vowel E"},
    {3, 3, SbcCellType::vowel, "O", "ओ", -1, -1, 3, "Sanskrit Vowel O"},
    {3, 5, SbcCellType::vowel, "Au", "औ", -1, -1, 3, "Sanskrit Vowel Au"},
    {5, 3, SbcCellType::vowel, "Ah", "अः", -1, -1, 3, "Sanskrit Vowel Ah"},
    {5, 5, SbcCellType::vowel, "Am", "अं", -1, -1, 3, "Sanskrit Vowel Am"},
    {1, 2, SbcCellType::consonant, "A/Va", "अ/व", -1, -1, 1, "Nama Akshara A/Va"},
    {1, 3, SbcCellType::consonant, "Ka", "क", -1, -1, 1, "Nama Akshara Ka"},
    {1, 4, SbcCellType::consonant, "Ha", "ह", -1, -1, 1, "Nama Akshara Ha"},
    {1, 5, SbcCellType::consonant, "Da", "ड", -1, -1, 1, "Nama Akshara Da"},
    {1, 6, SbcCellType::consonant, "Ma", "म", -1, -1, 1, "Nama Akshara Ma"},
    {2, 7, SbcCellType::consonant, "Ta", "ट", -1, -1, 1, "Nama Akshara Ta"},
    {3, 7, SbcCellType::consonant, "Pa", "प", -1, -1, 1, "Nama Akshara Pa"},
    {4, 7, SbcCellType::consonant, "Ra", "र", -1, -1, 1, "Nama Akshara Ra"},
    {5, 7, SbcCellType::consonant, "Ta_2", "त", -1, -1, 1, "Nama Akshara Ta_2"},
    {6, 7, SbcCellType::consonant, "Na", "न", -1, -1, 1, "Nama Akshara Na"},
    {7, 6, SbcCellType::consonant, "Ya", "य", -1, -1, 1, "Nama Akshara Ya"},
    {7, 5, SbcCellType::consonant, "Bha", "भ", -1, -1, 1, "Nama Akshara Bha"},
    {7, 4, SbcCellType::consonant, "Ja", "ज", -1, -1, 1, "Nama Akshara Ja"},
    {7, 3, SbcCellType::consonant, "Kha", "ख", -1, -1, 1, "Nama Akshara Kha"},
    {7, 2, SbcCellType::consonant, "Ga", "ग", -1, -1, 1, "Nama Akshara Ga"},
    {6, 1, SbcCellType::consonant, "Sa", "स", -1, -1, 1, "Nama Akshara Sa"},
    {5, 1, SbcCellType::consonant, "Da_2", "द", -1, -1, 1, "Nama Akshara Da_2"},
    {4, 1, SbcCellType::consonant, "Cha", "च", -1, -1, 1, "Nama Akshara Cha"},
    {3, 1, SbcCellType::consonant, "La", "ल", -1, -1, 1, "Nama Akshara La"},
    {2, 1, SbcCellType::consonant, "Va", "व", -1, -1, 1, "Nama Akshara Va"},
    {2, 3, SbcCellType::rashi, "Taurus", "वृषभ", -1, 2, 2, "Rashi Taurus"},
    {2, 4, SbcCellType::rashi, "Gemini", "मिथुन", -1, 3, 2, "Rashi Gemini"},
    {2, 5, SbcCellType::rashi, "Cancer", "कर्क", -1, 4, 2, "Rashi Cancer"},
    {3, 6, SbcCellType::rashi, "Leo", "सिंह", -1, 5, 2, "Rashi Leo"},
    {4, 6, SbcCellType::rashi, "Virgo", "कन्या", -1, 6, 2, "Rashi Virgo"},
    {5, 6, SbcCellType::rashi, "Libra", "तुला", -1, 7, 2, "Rashi Libra"},
    {6, 5, SbcCellType::rashi, "Scorpio", "वृश्चिक", -1, 8, 2, "Rashi Scorpio"},
    {6, 4, SbcCellType::rashi, "Sagittarius", "धनु", -1, 9, 2, "Rashi Sagittarius"},
    {6, 3, SbcCellType::rashi, "Capricorn", "मकर", -1, 10, 2, "Rashi Capricorn"},
    {5, 2, SbcCellType::rashi, "Aquarius", "कुम्भ", -1, 11, 2, "Rashi Aquarius"},
    {4, 2, SbcCellType::rashi, "Pisces", "मीन", -1, 12, 2, "Rashi Pisces"},
    {3, 2, SbcCellType::rashi, "Aries", "मेष", -1, 1, 2, "Rashi Aries"},
    {3, 4, SbcCellType::tithi, "Nanda", "नन्दा\nरवि/भौम", -1, -1, 3, "Nanda Tithi (1, 6, 11) • Sun & Mars (Auspicious Beginnings)"},
    {4, 5, SbcCellType::tithi, "Bhadra", "भद्रा\nचन्द्र/बुध", -1, -1, 3, "Bhadra Tithi (2, 7, 12) • Moon & Mercury (Intellect & Trade)"},
    {5, 4, SbcCellType::tithi, "Jaya", "जया\nगुरु", -1, -1, 3, "Jaya Tithi (3, 8, 13) • Jupiter (Victory & Success)"},
    {4, 3, SbcCellType::tithi, "Rikta", "रिक्ता\nशुक्र", -1, -1, 3, "Rikta Tithi (4, 9, 14) • Venus (Empty/Overcoming Enemies)"},
    {4, 4, SbcCellType::center, "Purna (ॐ)", "पूर्णा\nशनि/ॐ", -1, -1, 3, "Purna Tithi (5, 10, 15, 30) • Saturn • Akasha Brahmasthana (Fulfillment)"},};

// A sensitive point given as a count along the ring. The count includes the Moon's own nakshatra,
// so offset 1 is that nakshatra itself and 10 is nine places further on.
struct PointRow {
    int offset;
    const char *name, *meaning;
};

// The order here is the order of the first nine results. Offsets must be at least 1, or the index
// worked out from them could go negative.
const PointRow kPoints[9] = {
    {1, "Janma Nakshatra", "Physical health, vitality, mindset, and personal identity"},
    {10, "Karma Nakshatra", "Professional status, career decisions, public reputation, and executive power"},
    {16, "Sanghatika Nakshatra", "Partnerships, alliances, joint finances, and domestic stability"},
    {18, "Samudayika Nakshatra", "Collective fortune, social assets, community respect, and liquid wealth"},
    {19, "Aadhana Nakshatra", "Foundations, parentage, lineage, and emotional security"},
    {23, "Vainashika Nakshatra", "Vulnerability to sudden losses, obstacles, health dips, and setbacks"},
    {26, "Jati Nakshatra", "Family harmony, clan standing, community support, and relatives"},
    {27, "Desha Nakshatra", "Residence, homeland conditions, foreign settlements, and travels"},
    {28, "Abhisheka Nakshatra", "Coronation, monumental career breakthroughs, leadership, and awards"},
};

// Cell of ring index 0..27 (nakshatra number − 1).
const SbcCell &ringCell(int index) {
    // Built on first use by scanning the grid once. It stores pointers into grid()'s static
    // object, which stay valid because that object is never changed or moved; the loops must
    // therefore bind by reference, since a copied row would leave dangling pointers. The grid's
    // own construction must not call back into this function.
    static const std::array<const SbcCell *, 28> ring = [] {
        std::array<const SbcCell *, 28> r{};
        for (const auto &rowCells : SarvatobhadraCalculator::grid())
            for (const auto &c : rowCells)
                if (c.nakshatraNumber) r[*c.nakshatraNumber - 1] = &c;
        return r;
    }();
    // An index outside 0..27 lands on the nearest end of the ring instead of reading past the
    // array; it does not wrap, so callers that count round the ring take the modulo first.
    return *ring[std::clamp(index, 0, 27)];
}

// A usable longitude of a chart body, or nothing.
std::optional<double> longitudeOf(const Planet &p) {
    // A full longitude of exactly 0 counts as not filled in, so such a body is placed from its
    // sign and degree instead. With no valid sign either, it has no position.
    if (std::isfinite(p.fullDegree) && p.fullDegree > 0) return p.fullDegree;
    if (dignity::validSign(p.signNo) && std::isfinite(p.degree)) return p.effectiveFullDegree();
    return std::nullopt;
}

// Devanagari first, then the Latin label in brackets, as in "क (Ka)".
QString cellLabel(const SbcCell &c) { return c.devanagariLabel + QStringLiteral(" (") + c.label + QStringLiteral(")"); }

} // namespace

// True as soon as one non-benefic planet strikes. This is independent of isProtected(): a point
// hit by Saturn and Jupiter is both, and a point with no hits is neither.
bool SbcSensitivePoint::isAfflicted() const {
    return std::any_of(vedhaPlanets.begin(), vedhaPlanets.end(), [](const SbcPlanet &p) { return !p.isBenefic; });
}

bool SbcSensitivePoint::isProtected() const {
    return std::any_of(vedhaPlanets.begin(), vedhaPlanets.end(), [](const SbcPlanet &p) { return p.isBenefic; });
}

const SbcGrid &SarvatobhadraCalculator::grid() {
    // A function-local static is initialised once even when several threads arrive together, and
    // later calls return the same object, so references to its cells may be kept.
    static const SbcGrid g = [] {
        SbcGrid out;
        for (const auto &r : kCells) {
            SbcCell c;
            c.row = r.row;
            c.column = r.column;
            c.cellType = r.type;
            c.label = QString::fromUtf8(r.label);
            c.devanagariLabel = QString::fromUtf8(r.devanagari);
            // Only positive numbers are stored, so has_value() on either optional tells whether
            // the cell is a nakshatra or a sign.
            if (r.nakshatra > 0) c.nakshatraNumber = r.nakshatra;
            if (r.sign > 0) c.signNumber = r.sign;
            c.ring = r.ring;
            c.description = QString::fromUtf8(r.description);
            out[r.row][r.column] = c;
        }
        return out;
    }();
    return g;
}

// Works in two stages: a zero-based place a counted from Ashwini with Abhijit included, then a
// shift to the grid's count from Krittika. Abhijit takes 276.67° to 280.89°, cutting Uttara
// Ashadha and Shravana short, so those arcs are compared with fixed limits and only the equal arcs
// before and after are divided by the step.
int SarvatobhadraCalculator::get28NakshatraIndex(double longitude) {
    const double step = kNakshatraSpan;
    // The second fmod brings negative angles into 0..360, so -10 becomes 350. A non-finite
    // longitude is read as 0°, which gives Ashwini, number 27.
    double L = std::isfinite(longitude) ? std::fmod(std::fmod(longitude, 360.0) + 360.0, 360.0) : 0.0;
    int a;
    if (L < 266.666667) a = static_cast<int>(std::floor(L / step));
    else if (L < 276.666667) a = 20;
    else if (L < 280.888889) a = 21;
    else if (L < 293.333333) a = 22;
    else a = std::min(27, static_cast<int>(std::floor((L - 293.333333) / step)) + 23);
    // Ashwini and Bharani, places 0 and 1, go to the end as 27 and 28; the others move down by
    // one. At 30° the place is 2, so the result is 1, Krittika; at 278° it is 21, so the result is
    // 20, Abhijit.
    const int n = a < 2 ? a + 27 : a - 1;
    return std::clamp(n, 1, 28);
}

// Matches English and Sanskrit names in any letter case and anywhere within the text. The name
// alone decides: the Moon and Mercury count as benefic whatever their phase or company, and a name
// not matched, such as Rahu, counts as malefic.
bool SarvatobhadraCalculator::isBeneficPlanet(const QString &name) {
    static const char *const words[] = {"jupiter", "guru", "brihaspati", "venus", "shukra", "mercury", "budha", "moon", "chandra"};
    const QString lower = name.toLower();
    for (const char *w : words)
        if (lower.contains(QLatin1String(w))) return true;
    return false;
}

QList<SbcPlanet> SarvatobhadraCalculator::parsePlanets(const QList<Planet> &planets) {
    static const QStringList skipped = {QStringLiteral("Ascendant"), QStringLiteral("Lagna"), QStringLiteral("Uranus"),
                                        QStringLiteral("Neptune"), QStringLiteral("Pluto")};
    QList<SbcPlanet> out;
    for (const auto &p : planets) {
        // An exact, case-sensitive comparison, unlike the benefic test, so a differently spelt
        // "ascendant" would be placed on the ring as a planet.
        if (skipped.contains(p.name)) continue;
        const auto lon = longitudeOf(p);
        if (!lon) continue;
        // The nakshatra number is 1-based and the ring index 0-based, hence the -1.
        const SbcCell &c = ringCell(get28NakshatraIndex(*lon) - 1);
        out.append({p.name, p.degree, p.isRetrograde, isBeneficPlanet(p.name), c.row, c.column});
    }
    return out;
}

// Always returns three rays in the order sammukha, vama, dakshina. For a cell inside the board
// their point lists are empty.
QList<SbcVedhaRay> SarvatobhadraCalculator::calculateVedhaRays(const QString &planetName, bool isBenefic, int row, int column) {
    QList<SbcVedhaRay> rays;
    const char *kinds[3] = {"sammukha", "vama", "dakshina"};
    // Step per distance i for each ray, chosen by the edge the planet sits on.
    int dr[3] = {0, 0, 0}, dc[3] = {0, 0, 0};
    bool onEdge = true;
    // The four edges use one pattern turned by a quarter each time: straight across, then the two
    // inward diagonals. A change to one edge needs the matching turn in the others. Rows are
    // tested before columns, which only matters for corners, and no nakshatra sits on a corner.
    if (row == 0) {
        dr[0] = 1; dr[1] = 1; dc[1] = -1; dr[2] = 1; dc[2] = 1;
    } else if (row == 8) {
        dr[0] = -1; dr[1] = -1; dc[1] = 1; dr[2] = -1; dc[2] = -1;
    } else if (column == 8) {
        dc[0] = -1; dr[1] = -1; dc[1] = -1; dr[2] = 1; dc[2] = -1;
    } else if (column == 0) {
        dc[0] = 1; dr[1] = 1; dc[1] = 1; dr[2] = -1; dc[2] = 1;
    } else {
        onEdge = false;
    }
    for (int k = 0; k < 3; ++k) {
        SbcVedhaRay ray{planetName, isBenefic, QString::fromLatin1(kinds[k]), row, column, {}};
        if (onEdge)
            for (int i = 1; i <= 8; ++i) {
                // Counting starts at 1, so the planet's own cell is not part of its ray. From (0,
                // 3) sammukha covers (1, 3) to (8, 3), vama ends after three cells at (3, 0) and
                // dakshina after five at (5, 8).
                const int r = row + dr[k] * i, c = column + dc[k] * i;
                if (r < 0 || r > 8 || c < 0 || c > 8) break;
                ray.points.append({r, c});
            }
        rays.append(ray);
    }
    return rays;
}

// Gives ten points, or eleven when the name's initial is found on the grid: nine counted from the
// Moon's nakshatra, then the initial, then the Moon's sign. The planets and rays are those being
// tested against the native, while natal supplies only the Moon.
QList<SbcSensitivePoint> SarvatobhadraCalculator::calculateSensitivePoints(const QList<SbcPlanet> &planets,
                                                                          const QList<SbcVedhaRay> &rays,
                                                                          const QString &nativeName, const KundliResult &natal) {
    const Planet *moon = nullptr;
    for (const auto &p : natal.planets)
        if (p.name.toLower() == QLatin1String("moon")) {
            moon = &p;
            break;
        }
    const auto moonLon = moon ? longitudeOf(*moon) : std::nullopt;
    // Without a usable Moon the count starts from 0°, so the nine points are still returned,
    // reckoned from Ashwini.
    const double moonDeg = moonLon.value_or(0.0);
    const int J = get28NakshatraIndex(moonDeg);

    // Collects the planets with a ray through the cell, in ray order. A planet standing on the
    // cell itself is not reported, as rays leave out their start.
    auto vedhaOf = [&](int row, int column) {
        QList<SbcPlanet> hit;
        for (const auto &ray : rays) {
            const bool strikes = std::any_of(ray.points.begin(), ray.points.end(),
                                             [&](const SbcGridPoint &pt) { return pt.row == row && pt.column == column; });
            if (!strikes) continue;
            // One entry per planet name, however many of its rays or repeated ray sets reach the
            // cell.
            if (std::any_of(hit.begin(), hit.end(), [&](const SbcPlanet &p) { return p.planetName == ray.planetName; })) continue;
            const auto it = std::find_if(planets.begin(), planets.end(),
                                         [&](const SbcPlanet &p) { return p.planetName == ray.planetName; });
            // The full record comes from the planet list; a ray whose planet is not listed still
            // counts, with degree 0 and direct motion filled in.
            hit.append(it != planets.end() ? *it
                                           : SbcPlanet{ray.planetName, 0, false, ray.isBenefic, ray.startRow, ray.startColumn});
        }
        return hit;
    };

    QList<SbcSensitivePoint> out;
    for (const auto &pt : kPoints) {
        // One is taken off because the count includes its start and one because the ring index is
        // zero-based. With J = 27 and offset 10 this is 35 % 28 = 7, the cell numbered 8, Magha.
        const int k = (pt.offset + J - 2) % 28;
        const SbcCell &c = ringCell(k);
        out.append({QString::fromUtf8(pt.name), QString::fromUtf8(pt.meaning), c.row, c.column, c.label, vedhaOf(c.row, c.column)});
    }

    const QString name = nativeName.trimmed();
    if (!name.isEmpty()) {
        // Compared with the Latin labels only, so a name written in Devanagari finds no cell and
        // adds no point.
        const QString first = name.left(1).toUpper();
        const SbcCell *found = nullptr;
        // The scan runs row by row and the first match wins, so the initial T gives "Ta" in row 2,
        // not "Ta_2" in row 5. The second break is needed to leave the outer loop as well.
        for (const auto &rowCells : grid()) {
            for (const auto &c : rowCells)
                if ((c.cellType == SbcCellType::vowel || c.cellType == SbcCellType::consonant) &&
                    c.label.toUpper().startsWith(first)) {
                    found = &c;
                    break;
                }
            if (found) break;
        }
        if (found)
            out.append({QStringLiteral("Naam Akshara (Name Initial)"),
                        QStringLiteral("Public identity, fame, reputation, and worldly transactions"), found->row, found->column,
                        cellLabel(*found), vedhaOf(found->row, found->column)});
    }

    int moonSign = 1;
    // The chart's own sign number takes precedence over the longitude. Otherwise 95° gives index 3
    // and so sign 4, Cancer. With neither, the sign stays Aries, in line with the 0° used above.
    if (moon && dignity::validSign(moon->signNo)) moonSign = moon->signNo;
    else if (moonLon) moonSign = floorIndex(posMod(moonDeg, 360.0) / 30.0, 12) + 1;
    moonSign = dignity::clamp12(moonSign);
    for (const auto &rowCells : grid()) {
        const auto it = std::find_if(rowCells.begin(), rowCells.end(), [&](const SbcCell &c) {
            return c.cellType == SbcCellType::rashi && c.signNumber == moonSign;
        });
        // Most rows do not hold the wanted sign; as each sign has one cell, the search ends at the
        // first hit.
        if (it == rowCells.end()) continue;
        out.append({QStringLiteral("Janma Rashi (Moon Sign)"),
                    QStringLiteral("Emotional state, peace of mind, family life, and psychic receptivity"), it->row, it->column,
                    cellLabel(*it), vedhaOf(it->row, it->column)});
        break;
    }
    return out;
}

} // namespace vt
