/*
 * Pins the fixed lookup tables for nakshatras, varga deities, remedies, abbreviations and house
 * meanings, and what their lookups do with unknown names or values out of range. The engine's
 * names, fetched by zero-based index, are the shared key: loops feed them to the tables and
 * compare the row that comes back. Rows carry one-based numbers, so the expected number is the
 * index plus one. An unknown name must give a null pointer, an empty optional or -1 rather than
 * some other row.
 */
#include "utils/astro_deities.h"
#include "utils/astro_dignity.h"
#include "utils/astro_house_sign_significance.h"
#include "utils/astro_language_helper.h"
#include "utils/astro_remedies.h"
#include "models/kundli_model.h"
#include "utils/astro_nakshatras.h"

#include <gtest/gtest.h>

using namespace vt;

TEST(AstroNakshatras, TableShape) {
    const auto &rows = AstroNakshatras::all();
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(rows[i].number, i + 1);
        EXPECT_FALSE(rows[i].shakti.isEmpty());
    }
    EXPECT_EQ(rows[22].name, "Dhanishtha");
    EXPECT_EQ(rows[22].ruler, "Mars");
    EXPECT_EQ(rows[8].ruler, "Mercury");
    EXPECT_EQ(rows[15].deity, "Indragni (Indra & Agni)");
}

// Each nakshatra spans 360 / 27 = 13.333 degrees, so 13.33 is still row 1, 13.34 is row 2, and 300
// / 13.333 = 22.5 lands in row 23. Longitudes wrap first: -346.67 becomes 13.33 and -0.5 becomes
// 359.5. Infinity cannot be wrapped and is expected to give row 1.
TEST(AstroNakshatras, ByLongitude) {
    struct Case { double lon; int number; };
    const Case cases[] = {{0, 1}, {13.33, 1}, {13.34, 2}, {359.99, 27}, {360, 1}, {-346.67, 1},
                          {-0.5, 27}, {720.1, 1}, {300, 23}, {std::numeric_limits<double>::infinity(), 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lon);
        EXPECT_EQ(AstroNakshatras::fromFullDegree(c.lon).number, c.number);
    }
}

TEST(AstroNakshatras, ByNameFindsEachOfTheEngineNamesItsOwnRowAndNothingElse) {
    for (int i = 0; i < 27; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(AstroNakshatras::all()[static_cast<size_t>(i)].name, nakshatraName(i));
        const NakshatraData *row = AstroNakshatras::byName(nakshatraName(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->number, i + 1);
    }
    // No other row stands in for a name the engine does not write.
    for (const char *other : {"", "   ", "Phalguni", "Mrigashirsha", "Abhijit", "Revati (रेवती)", "REVATI"})
        EXPECT_EQ(AstroNakshatras::byName(QString::fromUtf8(other)), nullptr) << other;
}

TEST(AstroDeities, D1) {
    const auto ketu = AstroDeities::getD1Deity("Ketu");
    ASSERT_TRUE(ketu.has_value());
    EXPECT_EQ(*ketu, (VargaDeity{9, "Ganesha", DeityNature::malefic}));
    EXPECT_EQ(AstroDeities::getD1Deity("Moon")->nature, DeityNature::benefic);
    // Names match exactly, case included, so "sun" finds nothing although "Sun" has a row.
    for (const char *other : {"Pluto", "sun", "Ascendant", "Uranus", ""})
        EXPECT_FALSE(AstroDeities::getD1Deity(other).has_value()) << other;
    EXPECT_EQ(deityNatureText(DeityNature::malefic), "DeityNature.malefic");
    EXPECT_EQ(deityNatureText(DeityNature::neutral), "DeityNature.neutral");
}

TEST(AstroDeities, D60) {
    struct Case { int sign; double deg; int number; const char *name; };
    // Each entry covers half a degree. Odd signs count up as floor(2 * deg) + 1 and even signs
    // count down as 60 - floor(2 * deg), so 15 degrees gives 31 in sign 11 and 30 in sign 12.
    // Degrees outside the sign are clamped: -3 to the first half degree, 30 to the last.
    const Case cases[] = {
        {1, 0, 1, "Ghora"}, {1, 29.99, 60, "Chandrarekha"}, {2, 0, 60, "Chandrarekha"},
        {2, 29.99, 1, "Ghora"}, {3, 30, 60, "Chandrarekha"}, {1, 0.5, 2, "Rakshasa"},
        {4, 0.5, 59, "Bhramana"}, {5, -3, 1, "Ghora"}, {12, 15, 30, "Gulika"}, {11, 15, 31, "Mrityu"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sign << " " << c.deg);
        const VargaDeity d = AstroDeities::getD60Deity(c.sign, c.deg);
        EXPECT_EQ(d.number, c.number);
        EXPECT_EQ(d.name, c.name);
    }
    EXPECT_EQ(AstroDeities::d60Row(34).name, "Ghora"); // names recur
    // Row numbers outside 1..60 are clamped as well.
    EXPECT_EQ(AstroDeities::d60Row(0).number, 1);
    EXPECT_EQ(AstroDeities::d60Row(99).number, 60);
}

// Every graha- and sign-keyed table answers each of the engine's names with its own row.
TEST(EngineNameTables, GrahaAndSignKeyedTablesHoldARowOfTheirOwnForEachEngineName) {
    for (int i = 0; i < 9; ++i) {
        const QString &g = grahaNameTable()[static_cast<size_t>(i)];
        SCOPED_TRACE(g.toStdString());
        EXPECT_EQ(grahaIndexOf(g), i);
        EXPECT_EQ(dignity::grahaIndex(g), i);
        const RemedyResult *remedy = AstroRemedies::getRemedyForPlanet(g);
        ASSERT_NE(remedy, nullptr);
        EXPECT_EQ(remedy->planetName, g);
        const auto deity = AstroDeities::getD1Deity(g);
        ASSERT_TRUE(deity.has_value());
        EXPECT_EQ(deity->number, i + 1);
        EXPECT_TRUE(AstroLanguageHelper::getPlanetAbbrMap(QStringLiteral("hi")).contains(g));
        // What an unknown name returns serves as the baseline; a graha whose text equals it would
        // have no entry of its own.
        EXPECT_NE(AstroHouseSignSignificance::getPlanetInHouseMeaning(g, 1),
                  AstroHouseSignSignificance::getPlanetInHouseMeaning(QStringLiteral("Nobody"), 1));
    }
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(signName(i).toStdString());
        EXPECT_EQ(signIndexOf(signName(i)), i);
        EXPECT_EQ(AstroHouseSignSignificance::getSign(i + 1).name, signName(i));
        EXPECT_TRUE(AstroLanguageHelper::getSignAbbrMap(QStringLiteral("hi")).contains(signName(i)));
    }
    for (const char *other : {"", "sun", "Surya", "Ascendant"})
        EXPECT_EQ(grahaIndexOf(QString::fromUtf8(other)), -1) << other;
    for (const char *other : {"", "aries", "Mesha"})
        EXPECT_EQ(signIndexOf(QString::fromUtf8(other)), -1) << other;
}
