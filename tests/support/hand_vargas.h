#pragma once
#include <QList>
#include <QStringList>

// Divisions of test::normalChart() worked by hand, for the tests that check
// what the views and reports print of a varga against known facts instead of
// the engine's own answer.
//
// The fixture's longitudes (sign start + degree): Asc 192.5, Sun 273.2, Moon 51.7, Mars 129.4, Mercury 288.1,
// Jupiter 117.9, Venus 301.6, Saturn 194.3, Rahu 336.6, Ketu = Rahu + 180 = 156.6, Uranus 71.0.
namespace vt::test {

struct HandVarga {
    const char *key;
    int ascendant;
    QStringList signs;     // Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu, Uranus
    QStringList synthesis; // a phrase of each of the first lines of the synthesis
};

// The fixture's D9 and then its D10.
//
// D9: parts of 3°20' counted on from Aries through the zodiac, sign = floor(lon * 9 / 30) mod 12 + 1
// (Asc 57 -> Capricorn, Sun 81 -> Capricorn, Moon 15 -> Cancer, Mars 38 and Mercury 86 -> Gemini,
// Jupiter 35 -> Pisces, Venus 90 -> Libra, Saturn 58 and Ketu 46 -> Aquarius, Rahu 100 -> Leo,
// Uranus 21 -> Capricorn). Saturn, lord of Capricorn, stands in Aquarius: house 2; Cancer (house 7)
// holds the Moon; Venus in Libra is in house 10.
//
// D10: parts of 3°, an odd sign counted from itself, an even one from the ninth sign from it
// (Asc Libra part 4 -> Aquarius; Sun Capricorn part 1 from Virgo -> Libra; Moon Taurus part 7 from
// Capricorn -> Leo; Mars Leo part 3 -> Scorpio; Mercury part 6 from Virgo -> Pisces; Jupiter Cancer
// part 9 from Pisces -> Sagittarius; Venus Aquarius part 0 and Saturn Libra part 4 -> Aquarius; Rahu
// Pisces part 2 from Scorpio -> Capricorn; Ketu Virgo part 2 from Taurus -> Cancer; Uranus Gemini
// part 3 -> Virgo). Saturn rules Aquarius and stands in it; Scorpio (house 10) holds Mars; the Sun in
// Libra is in house 9.
inline QList<HandVarga> normalChartVargas()
{
    return {{"D9",
             10,
             {"Capricorn", "Cancer", "Gemini", "Gemini", "Pisces", "Libra", "Aquarius", "Leo", "Aquarius", "Capricorn"},
             {"The divisional Lagna rises in Capricorn, ruled by Saturn positioned in House 2.",
              "Kendras (1, 4, 7, 10) host Sun, Uranus, Moon, Venus and Trikonas (5, 9) host no direct planets.",
              "In this D9 Navamsha, House 7 is energized by Moon. Venus rests in House 10,"}},
            {"D10",
             11,
             {"Libra", "Leo", "Scorpio", "Pisces", "Sagittarius", "Aquarius", "Aquarius", "Capricorn", "Cancer", "Virgo"},
             {"The divisional Lagna rises in Aquarius, ruled by Saturn positioned in House 1.",
              "Kendras (1, 4, 7, 10) host Venus, Saturn, Moon, Mars and Trikonas (5, 9) host Sun.",
              "House 10 in Dashamsha is activated by Mars. With Sun in House 9,"}}};
}

// The planets of test::normalChart() in the order of HandVarga::signs.
inline QStringList normalChartPlanetNames()
{
    return {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu", "Uranus"};
}

} // namespace vt::test
