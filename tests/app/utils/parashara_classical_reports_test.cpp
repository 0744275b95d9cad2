/*
 * Checks the texts and derived facts that the Parashara report engine returns for lords, planets,
 * signs, nakshatras and the general pages. Each test calls static engine functions with plain
 * numbers and names, or with planets built by the chart fixture, and compares the returned fields.
 * Short or assembled strings are compared whole, long prose mostly by its opening. Much of the
 * rest concerns edges: house and sign numbers out of range, names with spaces or unknown to the
 * tables, and planets without a usable position.
 */
#include "support/chart_fixtures.h"
#include "utils/parashara_classical_reports.h"

#include <gtest/gtest.h>

using namespace vt;
using vt::test::chartPlanet;

TEST(ParasharaReports, LordInHouseByCategory) {
    auto r = ParasharaReportsEngine::getHouseLordInHouseReport(0, 13); // clamped to Lord1_In_12
    EXPECT_EQ(r.activePlanet, QStringLiteral("Lord of First House"));
    EXPECT_EQ(r.placement, QStringLiteral("In the Twelfth Bhava"));
    EXPECT_TRUE(r.auspicious.startsWith(QStringLiteral("Through selfless service")));
    EXPECT_EQ(r.inauspicious, QStringLiteral("The significations of the First House face obstacles, expenditures, or physical weariness, requiring spiritual propitiation."));
    // Lord and house are both among 6, 8 and 12, which selects the Vipareeta text. The sentence is
    // assembled with both house names, so it is compared in full.
    r = ParasharaReportsEngine::getHouseLordInHouseReport(8, 12);
    EXPECT_EQ(r.auspicious, QStringLiteral("Vipareeta Raja Yoga is formed: when a lord of a Dusthana (Eighth) is posited in another Dusthana (Twelfth), the native overcomes all adversity and rises dramatically after unexpected crises."));
    // A lord sitting in its own house still counts when that house is one of 6, 8 and 12.
    EXPECT_TRUE(ParasharaReportsEngine::getHouseLordInHouseReport(6, 6).auspicious.startsWith(QStringLiteral("Vipareeta")));
    // The lord of 12 alone doesn't bring the Vipareeta text; the house it occupies must belong to
    // the group too. Here house 1 decides the wording.
    r = ParasharaReportsEngine::getHouseLordInHouseReport(12, 1);
    EXPECT_TRUE(r.auspicious.startsWith(QStringLiteral("The Twelfth Lord in the First House forms an exalted Raja Yoga")));
    EXPECT_TRUE(ParasharaReportsEngine::getHouseLordInHouseReport(3, 10).auspicious.contains(QStringLiteral("powerful Tenth Kendra house")));
    EXPECT_EQ(ParasharaReportsEngine::getHouseLordInHouseReport(5, 11).inauspicious,
              QStringLiteral("Initial efforts require strenuous exertion before steady yields materialize."));
    // r still holds the report for lord 12 in house 1, since the two calls in between use
    // temporaries.
    EXPECT_EQ(r.source, QStringLiteral("Brihat Parashara Hora Shastra, Chapter 24"));
}

TEST(ParasharaReports, PlanetInHouseEntriesAndFallback) {
    // The padded name must be trimmed before the lookup and also in the returned activePlanet.
    auto r = ParasharaReportsEngine::getPlanetInHouseReport(QStringLiteral("  Moon "), 4);
    EXPECT_EQ(r.activePlanet, QStringLiteral("Moon"));
    EXPECT_TRUE(r.auspicious.startsWith(QStringLiteral("Digbala (Maximum Directional Strength): The native enjoys supreme emotional tranquility")));
    struct Opening {
        const char *planet;
        int house;
        const char *start;
    } openings[] = {
        {"Sun", 1, "One will possess a majestic and commanding personality, radiant appearance, and natural executive leadership."},
        {"Sun", 9, "Bhagya Yoga: The native is blessed with boundless good fortune"},
        {"Sun", 10, "Digbala (Maximum Directional Strength): This illustrious placement forms a mighty Kuladipaka Raja Yoga"},
        {"Sun", 6, "This placement grants powerful Shatru-Nashaka Yoga (complete destruction of adversaries)"},
    };
    // Only openings are compared, so the later part of a paragraph may be reworded without
    // touching this table.
    for (const auto &o : openings)
        EXPECT_TRUE(ParasharaReportsEngine::getPlanetInHouseReport(QString::fromLatin1(o.planet), o.house)
                        .auspicious.startsWith(QString::fromUtf8(o.start)))
            << o.planet << o.house;
    EXPECT_TRUE(ParasharaReportsEngine::getPlanetInHouseReport(QStringLiteral("Sun"), 2).inauspicious.startsWith(QStringLiteral(
        "One speaks harsh, cutting, or arrogant words that wound relatives and create lifelong domestic rifts over inheritance and family status.")));
    // All 108 entries are full paragraphs.
    for (const char *p : {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"})
        for (int h = 1; h <= 12; ++h) {
            const auto e = ParasharaReportsEngine::getPlanetInHouseReport(QString::fromLatin1(p), h);
            // Nine planets by twelve houses make the 108 entries. QString::size() counts UTF-16
            // units, not bytes, so a dash or a degree sign counts once. The bounds catch an entry
            // that was cut short or left out.
            EXPECT_GE(e.auspicious.size(), 580) << p << h;
            EXPECT_GE(e.inauspicious.size(), 500) << p << h;
            EXPECT_LE(e.auspicious.size(), 1200) << p << h;
            EXPECT_EQ(e.source, QStringLiteral("Brihat Parashara Hora Shastra, Chapter 24"));
        }
    // An unknown planet still gets a report, built from its name, and house 0 is raised to 1. The
    // source without a chapter tells this fallback from a table entry.
    r = ParasharaReportsEngine::getPlanetInHouseReport(QStringLiteral("Uranus"), 0);
    EXPECT_EQ(r.placement, QStringLiteral("In the First Bhava"));
    EXPECT_EQ(r.source, QStringLiteral("Brihat Parashara Hora Shastra"));
    EXPECT_TRUE(r.auspicious.startsWith(QStringLiteral("Uranus placed in the First Bhava brings classical strength")));
}

TEST(ParasharaReports, PlanetInSignDignities) {
    // The label must match exactly, while the other two texts are matched by their openings. Where
    // a sign carries several dignities the strongest names the label: Mercury in Virgo and the
    // Moon in Taurus read as exalted, and the Sun in Leo as Moolatrikona, not own sign.
    struct Case {
        const char *planet;
        int sign;
        int house;
        const char *label;
        const char *sentenceStart;
        const char *modulationStart;
    } cases[] = {
        {"Mercury", 6, 6, "Exalted (Ucha)", "Exalted & Moolatrikona in Virgo",
         "Strong Dignity in the Sixth Bhava: Being Exalted (Ucha) in Virgo, Mercury strongly buffers the harsher Sixth-house challenges"},
        {"Mars", 4, 10, "Debilitated (Neecha)", "Mars is debilitated (Neecha) in Cancer; inspect cancellation (Neecha Bhanga) via Moon",
         "Dignity Modulation in the Tenth Bhava: Being Debilitated (Neecha) in Cancer, Mars asks for patience, humility, and remedial balance in Tenth-house matters; check if Moon supports Neecha Bhanga."},
        {"Venus", 10, 1, "Friendly Sign (Mitra)", "Venus is comfortable in friendly sign Capricorn ruled by Saturn", "Dignity Modulation in the First Bhava: In Capricorn (Friendly Sign (Mitra) under dispositor Saturn), the First-house themes manifest through disciplined"},
        {"Moon", 10, 1, "Neutral Sign (Sama)", "Moon occupies neutral sign Capricorn", "Dignity Modulation"},
        {"Moon", 2, 1, "Exalted (Ucha)", "Exalted in Taurus", "Strong Dignity in the First Bhava"},
        {"Sun", 5, 1, "Moolatrikona", "Sun occupies its Moolatrikona Rashi (Leo)", "Strong Dignity"},
        {"Saturn", 10, 1, "Own Sign (Swakshetra)", "Saturn resides in its own sign Capricorn", "Strong Dignity"},
        {"Sun", 8, 1, "Friendly Sign (Mitra)", "Sun is comfortable in friendly sign Scorpio ruled by Mars", "Dignity"},
        {"Sun", 2, 1, "Enemy Sign (Shatru)", "Sun is placed in an inimical sign Taurus ruled by Venus", "Dignity"},
    };
    for (const auto &c : cases) {
        // The house only affects the modulation text, which names the bhava. The false keeps the
        // degree note out of the dignity sentence.
        const auto r = ParasharaReportsEngine::getPlanetInSignReport(QString::fromLatin1(c.planet), c.sign, false, c.house);
        EXPECT_EQ(r.dignityLabel, QLatin1String(c.label)) << c.planet << c.sign;
        EXPECT_TRUE(r.dignitySentence.startsWith(QString::fromUtf8(c.sentenceStart))) << r.dignitySentence.toStdString();
        EXPECT_TRUE(r.dignityModulation.startsWith(QString::fromUtf8(c.modulationStart))) << r.dignityModulation.toStdString();
    }
    const auto jup = ParasharaReportsEngine::getPlanetInSignReport(QStringLiteral("Jupiter"), 10, false);
    EXPECT_EQ(jup.signText, QStringLiteral("Capricorn (Debilitated / Neecha): Practical wisdom forged through discipline and humble effort; shines when paired with patience and realism."));
    EXPECT_EQ(jup.symbol, QStringLiteral("♑ Sea-Goat / Crocodile"));
    // Sign 13 is clamped to 12, Pisces, not wrapped round to Aries. A planet without its own texts
    // gets a sentence made from the sign's element and modality, and the neutral label.
    const auto other = ParasharaReportsEngine::getPlanetInSignReport(QStringLiteral(" Uranus "), 13, false);
    EXPECT_EQ(other.signName, QStringLiteral("Pisces"));
    EXPECT_EQ(other.signText, QStringLiteral("Uranus in Pisces blends planetary karakatwas with Jala (Water) and Dwisvabhava (Dual) qualities."));
    EXPECT_EQ(other.dignityLabel, QStringLiteral("Neutral Sign (Sama)"));
}

// The tag in brackets belongs to the sign text and is worded apart from dignityLabel: the Moon in
// Taurus reads "Exalted / Moolatrikona" here but "Exalted (Ucha)" as a label. Mars in Leo shows
// the form without a tag, just the sign and a colon.
TEST(ParasharaReports, PlanetInSignTextsFollowTheirTags) {
    struct Tag {
        const char *planet;
        int sign;
        const char *prefix;
    } tags[] = {{"Moon", 2, "Taurus (Exalted / Moolatrikona): "}, {"Mars", 10, "Capricorn (Exalted): "},
                {"Mercury", 6, "Virgo (Exalted & Moolatrikona): "}, {"Venus", 7, "Libra (Own Sign / Moolatrikona): "},
                {"Saturn", 11, "Aquarius (Own Sign / Moolatrikona): "}, {"Rahu", 8, "Scorpio (Debilitated): "},
                {"Ketu", 8, "Scorpio (Exalted / Own Sign): "}, {"Jupiter", 12, "Pisces (Own Sign): "}, {"Mars", 5, "Leo: "}};
    for (const auto &t : tags)
        EXPECT_TRUE(ParasharaReportsEngine::getPlanetInSignReport(QString::fromLatin1(t.planet), t.sign, false)
                        .signText.startsWith(QString::fromUtf8(t.prefix)))
            << t.planet << t.sign;
}

TEST(ParasharaReports, DegreeNote) {
    // Zero degrees is a real position and must be printed, so the degree can't be tested for truth
    // to see whether it was given.
    auto r = ParasharaReportsEngine::getPlanetInSignReport(QStringLiteral("Sun"), 2, true, 1, 0.0);
    EXPECT_TRUE(r.dignitySentence.endsWith(QStringLiteral(" (Sun placed at 0.00°)")));
    // A negative degree means none is known and drops the note even with the flag on.
    r = ParasharaReportsEngine::getPlanetInSignReport(QStringLiteral("Sun"), 2, true, 1, -1);
    EXPECT_FALSE(r.dignitySentence.contains(QStringLiteral("placed at")));
    // With the flag off, a valid degree isn't shown either, so the note needs both conditions.
    r = ParasharaReportsEngine::getPlanetInSignReport(QStringLiteral("Sun"), 2, false, 1, 12.345);
    EXPECT_FALSE(r.dignitySentence.contains(QStringLiteral("placed at")));
}

TEST(ParasharaReports, NakshatraPadas) {
    // Ketu follows Rahu at 12° Aries: 192°, Swati pada 2, navamsa Capricorn.
    Planet ketu = chartPlanet(QStringLiteral("Ketu"), 3, 5);
    // Ketu's own entry, 5° of the third sign, is 65° and would fall in the fifth nakshatra. The
    // results below hold only if its place is taken from Rahu in the chart, at 12° + 180°.
    const QList<Planet> chart = {chartPlanet(QStringLiteral("Rahu"), 1, 12), ketu};
    auto r = *ParasharaReportsEngine::getNakshatraPadaReport(ketu, chart);
    EXPECT_EQ(r.nakshatraName, QStringLiteral("Swati"));
    // 192 / 13.333 = 14.4, so fourteen stars are complete and this is the fifteenth.
    EXPECT_EQ(r.nakshatraNumber, 15);
    // Swati begins at 186°40', which leaves 5°20'. At 3°20' a pada, that lies in the second.
    EXPECT_EQ(r.pada, 2);
    // 192 / 3.333 = 57.6, and 57 mod 12 = 9, the tenth sign counting from Aries.
    EXPECT_EQ(r.navamsaSign, QStringLiteral("Capricorn (Makara)"));
    EXPECT_EQ(r.padaQuarter, QStringLiteral("Pada 2 (Artha Quarter • Earth Navamsa)"));

    Planet zero = chartPlanet(QStringLiteral("Sun"), 1, 0);
    // Longitude 0 is the first point of Aries and must not be taken for a missing position.
    r = *ParasharaReportsEngine::getNakshatraPadaReport(zero, {zero});
    EXPECT_EQ(r.nakshatraName, QStringLiteral("Ashwini"));
    EXPECT_EQ(r.pada, 1);
    EXPECT_EQ(r.navamsaSign, QStringLiteral("Aries (Mesha)"));
    EXPECT_TRUE(r.residence.contains(QStringLiteral("Sun harmonizes well") ) == false);

    // With only names set, the star comes from the stored text. The pada "x" isn't a number, so it
    // falls back to 1.
    Planet stored;
    stored.name = QStringLiteral("Moon");
    stored.nakshatra = QStringLiteral("Rohini");
    stored.nakshatraPada = QStringLiteral("x");
    r = *ParasharaReportsEngine::getNakshatraPadaReport(stored, {stored});
    EXPECT_EQ(r.nakshatraName, QStringLiteral("Rohini"));
    EXPECT_EQ(r.pada, 1);
    EXPECT_EQ(r.source, QStringLiteral("Taittiriya Brahmana, Brihat Jataka & Nakshatra Chintamani"));
    // No longitude, no sign and no star it knows: no report (it read row 0, Ashwini pada 1).
    for (const char *name : {"", "Somewhere"}) {
        // The pada given here is a proper number, but without a known star it isn't enough for a
        // report.
        Planet bare;
        bare.name = QStringLiteral("Mars");
        bare.nakshatra = QString::fromLatin1(name);
        bare.nakshatraPada = QStringLiteral("2");
        EXPECT_FALSE(ParasharaReportsEngine::getNakshatraPadaReport(bare, {bare}).has_value()) << name;
    }

    // Krittika spans 26°40' to 40°: the Sun in its own star, the Moon a friend, Mercury in Ashwini channels.
    Planet sun = chartPlanet(QStringLiteral("Sun"), 1, 28);
    // 28 / 13.333 = 2.1 gives the third star, Krittika, which the Sun rules.
    r = *ParasharaReportsEngine::getNakshatraPadaReport(sun, {sun});
    EXPECT_TRUE(r.residence.contains(QStringLiteral("Sun sits in its own ruled Nakshatra (Krittika), giving pure, uninhibited expression of ")));
    EXPECT_TRUE(r.residence.contains(QStringLiteral(". It activates ")));
    // Same degree as the Sun above, so only the planet's relation to the star's ruler changes the
    // wording.
    Planet moon = chartPlanet(QStringLiteral("Moon"), 1, 28);
    EXPECT_TRUE(ParasharaReportsEngine::getNakshatraPadaReport(moon, {moon})->residence.contains(QStringLiteral("Moon harmonizes well with Nakshatra ruler Sun")));
    Planet merc = chartPlanet(QStringLiteral("Mercury"), 1, 5);
    EXPECT_TRUE(ParasharaReportsEngine::getNakshatraPadaReport(merc, {merc})->residence.contains(QStringLiteral("Mercury channels Ashwini under Ketu's stewardship")));
    // 5° is past the first 3°20' of Ashwini, hence the second pada's text.
    EXPECT_TRUE(ParasharaReportsEngine::getNakshatraPadaReport(merc, {merc})->interpretation.startsWith(QStringLiteral("Second Pada grounds")));
}

TEST(ParasharaReports, LuckyPointsAndGeneralPages) {
    // Sign numbers outside 1 to 12 are clamped to the nearer end.
    EXPECT_EQ(ParasharaReportsEngine::getLuckyPoints(0), ParasharaReportsEngine::getLuckyPoints(1));
    EXPECT_EQ(ParasharaReportsEngine::getLuckyPoints(13), ParasharaReportsEngine::getLuckyPoints(12));
    const auto aries = ParasharaReportsEngine::getLuckyPoints(1);
    // ASSERT stops the test here, because the lines below index up to 6 and would run past a
    // shorter list.
    ASSERT_EQ(aries.size(), 7);
    EXPECT_EQ(aries[0], qMakePair(QStringLiteral("Lucky Day"), QStringLiteral("Tuesday")));
    EXPECT_EQ(aries[5].second, QStringLiteral("1, 5, 8"));
    EXPECT_EQ(aries[6].second, QStringLiteral("Copper / Gold"));
    EXPECT_EQ(ParasharaReportsEngine::getLuckyPoints(6)[5].second, QStringLiteral("6, 1, 4"));
    EXPECT_EQ(ParasharaReportsEngine::getLuckyPoints(12)[5].second, QStringLiteral("12, 7, 1"));
    EXPECT_EQ(ParasharaReportsEngine::getLuckyPoints(5)[6].second, QStringLiteral("White Gold / Iron"));

    const QString phys = ParasharaReportsEngine::getPhysicalCharacteristics(QStringLiteral("Leo"), QStringLiteral("Sun"), 12.34);
    // Three blank lines between paragraphs mean four paragraphs.
    EXPECT_EQ(phys.count(QStringLiteral("\n\n")), 3);
    // The degree is shown with one decimal, so 12.34 reads 12.3.
    EXPECT_TRUE(phys.contains(QStringLiteral("• Stature & Build: Leo Ascendant (rising at 12.3°) confers")));
    const QString nature = ParasharaReportsEngine::getNatureAndTemperament(QStringLiteral("Leo"), QStringLiteral("Aries"), QStringLiteral("Sun"));
    EXPECT_EQ(nature.count(QStringLiteral("\n\n")), 3);
    // The Moon's sign is the second argument. Both signs are plain strings, so swapping them would
    // still compile; this line would catch it.
    EXPECT_TRUE(nature.contains(QStringLiteral("With the Moon residing in Aries,")));
}
