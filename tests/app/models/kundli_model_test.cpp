/*
 * Feeds JSON texts and hand-filled structs to the chart and birth-input models and pins what they
 * read, write and derive. Most reading cases go through js and then a fromJson call, so a failure
 * may lie in the parser or in the reader. The reading cases settle which key wins, which odd
 * values are accepted and what stands in for a missing one. The writing cases send a struct
 * through both the text writer and the object writer and compare what comes back. The last cases
 * need no reading: house placement, degrees, partial copies, and moving a birth record to another
 * place and back.
 */
#include "models/kundli_model.h"
#include "utils/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace vt;

namespace {
QJsonValue js(const char *text) { return json::parseValue(QByteArray(text)); }
KundliResult chart(const char *text) { return KundliResult::fromJson(js(text)); }
} // namespace

TEST(KundliResultJson, NonObjectsGiveTheEmptyChart) {
    for (const char *text : {"[1,2]", "42", "null", "\"Leo\""}) {
        SCOPED_TRACE(text);
        const KundliResult r = chart(text);
        EXPECT_EQ(r.ascendantSign, "");
        EXPECT_EQ(r.ascendantSignNo, 1);
        EXPECT_EQ(r.engineUsed, ""); // not "unknown"
        EXPECT_TRUE(r.planets.isEmpty());
        EXPECT_TRUE(r.dashas.isEmpty());
        EXPECT_FALSE(r.d60Ascendant.has_value());
        EXPECT_FALSE(r.vargas.has_value());
    }
    // An empty object is still an object, so it gets the "unknown" engine fallback, while the
    // inputs above leave the engine empty. The two outcomes tell a chart without an engine name
    // from something that was no chart.
    EXPECT_EQ(chart("{}").engineUsed, "unknown");
}

TEST(KundliResultJson, DataWrapperOnlyWhenItIsAnObject) {
    // An object under "data" replaces the outer level, so Leo (5) beats the outer Aries. In the
    // last case "data" is a string, and the outer level is read as if the key were not there.
    EXPECT_EQ(chart(R"({"ascendant_sign":"Aries","data":{"ascendant_sign":"Leo"}})").ascendantSign, "Leo");
    EXPECT_EQ(chart(R"({"ascendant_sign":"Aries","data":{"ascendant_sign":"Leo"}})").ascendantSignNo, 5);
    const KundliResult textData = chart(R"({"ascendant_sign":"Aries","data":"Leo"})");
    EXPECT_EQ(textData.ascendantSign, "Aries");
    EXPECT_EQ(textData.ascendantSignNo, 1);
}

TEST(KundliResultJson, AscendantSignNumberRules) {
    struct Case { const char *json; const char *sign; int no; };
    // The order these rows fix: an exact sign name decides first, then a number from 1 to 12, then
    // a name matched after trimming and without regard to case, and at last 1. A number below the
    // range differs from one above it: -2 beside "leo " gives 1, while 99 beside "leo" still lets
    // the name give 5. A numeric string counts if it is a whole number, so "6" is read and "4.0"
    // is not.
    const Case cases[] = {
        {R"({"ascendant_sign":"leo "})", "leo ", 5},                       // trimmed, any case
        {R"({"ascendant_sign":"leo ","ascendant_sign_no":7})", "leo ", 7}, // the number wins over the loose match
        {R"({"ascendant_sign":"leo ","ascendant_sign_no":-2})", "leo ", 1},
        {R"({"ascendant_sign":"Leo","ascendant_sign_no":7})", "Leo", 5},   // exact name first
        {R"({"ascendant_sign":"","lagna_sign":"Virgo"})", "", 1},          // present empty key wins
        {R"({"ascendant_sign":"","lagna_sign":"Virgo","ascendant_sign_no":"6"})", "", 6},
        {R"({"lagna_sign":"Virgo"})", "Virgo", 6},
        {R"({"ascendant_sign":"Ophiuchus"})", "Ophiuchus", 1},
        // Out-of-range numbers read as unset, so no table sees sign 13.
        {R"({"ascendant_sign":"Sagitarius","ascendant_sign_no":13})", "Sagitarius", 1},
        {R"({"ascendant_sign":"leo","ascendant_sign_no":99})", "leo", 5},
        {R"({"ascendant_sign_no":"4.0"})", "", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const KundliResult r = chart(c.json);
        // The text is kept as it came: "leo " stays untrimmed even where its trimmed form supplied
        // the number.
        EXPECT_EQ(r.ascendantSign, c.sign);
        EXPECT_EQ(r.ascendantSignNo, c.no);
    }
}

TEST(PlanetJson, FieldKindsAndKeyOrder) {
    const Planet p = Planet::fromJson(js(R"({"planet":"","name":"Sun","sign":"Leo","sign_no":"4",
        "degree_in_sign":12.5,"longitude":"132.5","house":" 3 ","nakshatra":"Magha","nakshatra_pada":2,
        "retrograde":"true","combust":1,"isAtichari":"1","speed":"-0.25"})"));
    EXPECT_EQ(p.name, ""); // the present key wins
    EXPECT_EQ(p.sign, "Leo");
    // Numbers may arrive as strings, with blanks around them as in " 3 ", and the pada goes the
    // other way, from the number 2 to the text "2". The three flags cover the string "true", the
    // number 1 and the string "1".
    EXPECT_EQ(p.signNo, 4);
    EXPECT_DOUBLE_EQ(p.degree, 12.5);
    EXPECT_DOUBLE_EQ(p.fullDegree, 132.5);
    EXPECT_EQ(p.house, 3);
    EXPECT_EQ(p.nakshatraPada, "2");
    EXPECT_TRUE(p.isRetrograde);
    EXPECT_TRUE(p.isCombust);
    EXPECT_TRUE(p.isAtichari);
    EXPECT_DOUBLE_EQ(p.dailySpeed, -0.25);
}

TEST(PlanetJson, LenientValues) {
    struct Case { const char *json; int signNo; int house; bool retro; double full; };
    // Zero means unknown for the sign and the house, so a rejected value can't be taken for a real
    // sign 1. The flag spellings are matched exactly: "True" and "yes" are both false. 99999999999
    // does not fit an int and also ends as 0. "NaN" and "inf" must not pass as degrees, since they
    // would spread through later arithmetic. A null counts as absent and lets "lon" supply 77.25,
    // unlike an empty string, which holds its key.
    const Case cases[] = {
        {R"({"sign_no":4,"retrograde":true})", 4, 0, true, 0},
        {R"({"sign_no":"4.0","retrograde":"True"})", 0, 0, false, 0},
        {R"({"sign_no":"five","retrograde":"yes"})", 0, 0, false, 0},
        {R"({"sign_no":13,"house":-1,"retrograde":0})", 0, 0, false, 0},   // out of range -> unknown
        {R"({"sign_no":99999999999,"house":12,"retrograde":"1"})", 0, 12, true, 0},
        {R"({"full_degree":"NaN"})", 0, 0, false, 0},
        {R"({"full_degree":"inf"})", 0, 0, false, 0},
        {R"({"full_degree":null,"lon":"  77.25 "})", 0, 0, false, 77.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const Planet p = Planet::fromJson(js(c.json));
        EXPECT_EQ(p.signNo, c.signNo);
        EXPECT_EQ(p.house, c.house);
        EXPECT_EQ(p.isRetrograde, c.retro);
        EXPECT_DOUBLE_EQ(p.fullDegree, c.full);
    }
}

TEST(KundliResultJson, ListsFromArraysAndObjects) {
    // A list may also come as an object, whose values are then taken in key order, "a" before "b".
    // QJsonObject sorts its keys, so that order does not depend on the text.
    const KundliResult r = chart(R"({"d1_planets":{"a":{"name":"Sun"},"b":{"name":"Moon"}},
        "planets":[{"name":"Mars"}],"dashas":[{"planet":"Ketu","start":"01/01/2000","end_date":"x"},7]})");
    ASSERT_EQ(r.planets.size(), 2); // "d1_planets" first
    EXPECT_EQ(r.planets[0].name, "Sun");
    EXPECT_EQ(r.planets[1].name, "Moon");
    ASSERT_EQ(r.dashas.size(), 2);
    EXPECT_EQ(r.dashas[0].startDate, "01/01/2000");
    EXPECT_EQ(r.dashas[0].endDate, "x");
    EXPECT_EQ(r.dashas[1], Dasha{}); // a non-object keeps its place as an empty row

    EXPECT_TRUE(chart(R"({"planets":"Sun"})").planets.isEmpty());
    // A text in place of the list gives no rows at all, but a stray number inside the list still
    // takes up a row, so the indexes of its neighbours do not shift.
    const KundliResult withNumber = chart(R"({"planets":[{"name":"Sun"},3]})");
    ASSERT_EQ(withNumber.planets.size(), 2);
    EXPECT_EQ(withNumber.planets[1], Planet{});
}

TEST(KundliResultJson, D60AndVargas) {
    // With no direct D60 keys at the top level, both the planets and the ascendant are taken from
    // the "D60" entry inside "vargas".
    const KundliResult fromVargas = chart(R"({"vargas":{"D60":{"planets":[{"planet":"Sun","name":"Surya",
        "sign_no":3,"house":2,"deity_no":"17","nature":"Benefic"}],"ascendant":{"sign_no":4}}}})");
    ASSERT_EQ(fromVargas.d60Planets.size(), 1);
    EXPECT_EQ(fromVargas.d60Planets[0].name, "Surya"); // "name" before "planet" here
    EXPECT_EQ(fromVargas.d60Planets[0].deityNo, 17);
    EXPECT_EQ(fromVargas.d60Planets[0].deityNature, "Benefic");
    ASSERT_TRUE(fromVargas.d60Ascendant.has_value());
    EXPECT_EQ(fromVargas.d60Ascendant->value("sign_no").toInt(), 4);
    ASSERT_TRUE(fromVargas.vargas.has_value());
    EXPECT_TRUE(fromVargas.vargas->contains("D60"));

    // Both sources are given here, with different content, so each check shows which one won: Leo
    // over Aries, and "vargas" over "divisional_charts".
    const KundliResult direct = chart(R"({"d60_planets":[],"d60_ascendant":{"sign":"Leo"},
        "vargas":{"D60":{"planets":[{"name":"Sun"}],"ascendant":{"sign":"Aries"}}},"divisional_charts":{"D9":{}}})");
    EXPECT_TRUE(direct.d60Planets.isEmpty()); // the direct key is present, even empty
    EXPECT_EQ(direct.d60Ascendant->value("sign").toString(), "Leo");
    EXPECT_TRUE(direct.vargas->contains("D60"));

    // A "vargas" that is not an object does not block the second key. Since only D9 is there, the
    // D60 ascendant stays unset instead of becoming an empty object.
    const KundliResult divisional = chart(R"({"vargas":"none","divisional_charts":{"D9":{}}})");
    ASSERT_TRUE(divisional.vargas.has_value());
    EXPECT_TRUE(divisional.vargas->contains("D9"));
    EXPECT_FALSE(divisional.d60Ascendant.has_value());
}

TEST(KundliResultJson, ToJsonReadsBackTheSameChart) {
    KundliResult r;
    r.ascendantSign = "Scorpio";
    r.ascendantSignNo = 8;
    r.ascendantDegree = 12.0;
    Planet p;
    p.name = "Moon"; p.sign = "Taurus"; p.signNo = 2; p.degree = 3.5; p.fullDegree = 33.5;
    p.house = 7; p.nakshatra = "Krittika"; p.nakshatraPada = "3"; p.isCombust = true; p.dailySpeed = 0;
    r.planets = {p};
    r.dashas = {Dasha{"Sun", "01/02/2000", "01/02/2006", "6.0 Years"}};
    r.engineUsed = "morvik_local_ephemeris";
    const QByteArray text = r.toJsonText();
    // The text writer is checked by its literal start because key order and the form 12.0 are lost
    // once the text is parsed. A QJsonObject sorts its keys, so comparing objects could not notice
    // a changed order.
    EXPECT_TRUE(text.startsWith(R"({"ascendant_sign":"Scorpio","ascendant_sign_no":8,"ascendant_degree":12.0,"planets":[{"name":"Moon")"))
        << text.constData();
    EXPECT_EQ(KundliResult::fromJson(js(text.constData())), r);
    EXPECT_EQ(KundliResult::fromJson(r.toJson()), r);
}

TEST(KundliResultJson, BothWritersKeepEveryTextAsItIs) {
    // A lone surrogate (a name cut in the middle of an emoji), a surrogate
    // pair, quotes, a backslash and control characters.
    const QString odd = QString(QChar(0xD83C)) + QStringLiteral("a\"b\\c\n\t\x01") +
                        QString::fromUtf8("\xF0\x9F\x8C\x99") + QString(QChar(0xDF19)) + QStringLiteral("\u0915");
    KundliResult r;
    r.ascendantSign = odd;
    Planet p;
    p.name = odd;
    p.nakshatra = odd;
    r.planets = {p};
    r.dashas = {Dasha{odd, "01/02/2000", "01/02/2006", odd}};
    r.engineUsed = odd;
    D60PlanetInfo d;
    d.name = odd;
    d.deity = odd;
    r.d60Planets = {d};
    const KundliResult fromText = KundliResult::fromJson(js(r.toJsonText().constData()));
    // value(0) returns a default planet if the list came back empty, so this fails cleanly where
    // an index would stop the run.
    EXPECT_EQ(fromText.planets.value(0).name, odd);
    EXPECT_EQ(fromText, r);
    EXPECT_EQ(KundliResult::fromJson(r.toJson()), r);
    // Comparing as objects checks that the two writers agree on content while leaving key order
    // and number format free.
    EXPECT_EQ(js(r.toJsonText().constData()).toObject(), r.toJson());

    KundliInput in;
    in.name = odd;
    in.place = odd;
    // Setting one birth field makes the writers add the birth keys, so those are compared as well.
    in.birthPlace = QStringLiteral("Pune");
    EXPECT_EQ(js(in.toJsonText().constData()).toObject(), in.toJson());
}

TEST(KundliResultModel, PlanetHouseMap) {
    KundliResult r;
    r.ascendantSignNo = 11;
    // A house from 1 to 12 is taken as given: the Sun stays in 5, though its sign would put it in
    // (1 - 11 + 12) mod 12 + 1 = 3. Houses 0 and 13 are not usable, so the Moon and Mars are
    // counted from the ascendant sign, and Mars in sign 11 lands in house 1.
    Planet byHouse; byHouse.name = "Sun"; byHouse.house = 5; byHouse.signNo = 1;
    Planet bySign; bySign.name = "Moon"; bySign.house = 0; bySign.signNo = 2;
    Planet bad; bad.name = "Mars"; bad.house = 13; bad.signNo = 11;
    r.planets = {byHouse, bySign, bad};
    const auto map = r.planetHouseMap();
    // The map holds all twelve houses, occupied or not, so callers can walk it without testing for
    // a missing key.
    ASSERT_EQ(map.size(), 12);
    EXPECT_EQ(map.firstKey(), 1);
    EXPECT_EQ(map.lastKey(), 12);
    ASSERT_EQ(map[5].size(), 1);
    EXPECT_EQ(map[5][0].name, "Sun");
    ASSERT_EQ(map[4].size(), 1); // (2 - 11 + 12) mod 12 + 1
    EXPECT_EQ(map[4][0].name, "Moon");
    ASSERT_EQ(map[1].size(), 1);
    EXPECT_EQ(map[1][0].name, "Mars");
}

TEST(PlanetModel, EffectiveDegreeAndCopyWith) {
    Planet p; p.signNo = 5; p.degree = 12.5; p.fullDegree = 0;
    // A full degree that is zero or negative is rebuilt from the sign: (5 - 1) * 30 + 12.5 =
    // 132.5. As little as 0.01 above zero counts as given and is used unchanged.
    EXPECT_DOUBLE_EQ(p.effectiveFullDegree(), 132.5);
    p.fullDegree = -3;
    EXPECT_DOUBLE_EQ(p.effectiveFullDegree(), 132.5);
    p.fullDegree = 0.01;
    EXPECT_DOUBLE_EQ(p.effectiveFullDegree(), 0.01);

    p.name = "Jupiter"; p.isRetrograde = true; p.house = 2;
    // Only the named fields change. Setting the sign text does not update the sign number, which
    // stays 5, so a caller who moves a planet must pass both.
    const Planet q = p.copyWith({.house = 9, .sign = QString("Cancer")});
    EXPECT_EQ(q.house, 9);
    EXPECT_EQ(q.sign, "Cancer");
    EXPECT_EQ(q.signNo, 5);
    EXPECT_TRUE(q.isRetrograde);
    EXPECT_EQ(p.house, 2);
    EXPECT_EQ(p.copyWith({}), p);
}

TEST(KundliInputModel, IsRelocated) {
    KundliInput in;
    in.place = "Pune, India";
    in.latitude = 18.52;
    in.longitude = 73.85;
    EXPECT_FALSE(in.isRelocated());

    KundliInput moved = in;
    moved.birthPlace = "Pune, India";
    // The place is the same here, so the latitude alone decides. The tolerance lies between
    // 0.00005 and 0.00011 degrees: the smaller shift is ignored, the larger one further down
    // counts as a move.
    moved.birthLatitude = 18.52 + 0.0002;
    EXPECT_TRUE(moved.isRelocated());
    moved.birthLatitude = 18.52 + 0.00005;
    moved.birthPlace = "  Pune, India ";
    EXPECT_FALSE(moved.isRelocated());
    moved.birthPlace = "pune, India";
    EXPECT_TRUE(moved.isRelocated()); // compared with case
    moved.birthPlace = "Pune, India";
    moved.birthLatitude.reset(); // unset counts as equal
    moved.birthLongitude = 73.85 - 0.00011;
    EXPECT_TRUE(moved.isRelocated());
}

TEST(KundliInputModel, JsonKeysAndBirthFallbacks) {
    KundliInput in;
    in.name = "Asha";
    in.dob = "1990-08-15";
    in.tob = "10:30";
    in.place = "Pune";
    in.latitude = 18.5;
    in.longitude = 77;
    in.gender = "Female";
    in.timezone = 5.5;
    in.timezoneName = "UTC+05:30 (IST)";
    // The whole number 77 must be written as 77.0, and the ayanamsa was never set, so "1" is its
    // default. The second literal uses the delimiter x because its text contains a bracket
    // followed by a quote, which would end a plain raw string.
    EXPECT_EQ(in.toJsonText(),
              R"({"name":"Asha","dob":"1990-08-15","tob":"10:30","place":"Pune","lat":18.5,"lon":77.0,)"
              R"x("ayanamsa":"1","gender":"Female","timezone":5.5,"timezone_name":"UTC+05:30 (IST)"})x");
    EXPECT_FALSE(in.toJson().contains("birth_dob"));

    KundliInput moved = in;
    moved.place = "London";
    // One birth field is enough to write all seven birth keys, which with the ten ordinary ones
    // makes 17. The six that were not set copy the current values, so the birth latitude is 18.5.
    moved.birthPlace = "Pune"; // the only birth field set
    const QJsonObject o = moved.toJson();
    EXPECT_EQ(o.size(), 17);
    EXPECT_EQ(o.value("birth_dob").toString(), "1990-08-15");
    EXPECT_EQ(o.value("birth_lat").toDouble(), 18.5);
    EXPECT_EQ(o.value("birth_timezone_name").toString(), "UTC+05:30 (IST)");
    EXPECT_TRUE(moved.toJsonText().endsWith(R"x("birth_timezone":5.5,"birth_timezone_name":"UTC+05:30 (IST)"})x"));
}

TEST(KundliInputModel, RelocateAndReset) {
    KundliInput natal;
    natal.name = "Ravi";
    natal.dob = "1990-08-15";
    natal.tob = "10:00";
    natal.place = "Delhi";
    natal.latitude = 28.6;
    natal.longitude = 77.2;
    natal.timezone = 5.5;
    natal.timezoneName = "UTC+05:30 (IST)";
    natal.ayanamsa = "3";
    natal.gender = "Male";
    EXPECT_EQ(natal.resetToBirthLocation(), natal);

    // The three clock times are one moment: 10:00 at +5:30 is 04:30 at +0 and 13:30 at +9. The
    // time zone name comes before the time in the arguments, and both are strings, so a swap would
    // compile.
    const KundliInput a = natal.relocateTo("1990-08-15", "London", "UTC+00:00 (GMT)", "04:30", 51.5, -0.12, 0);
    const KundliInput b = a.relocateTo("1990-08-15", "Tokyo", "UTC+09:00 (JST)", "13:30", 35.7, 139.7, 9);
    EXPECT_TRUE(b.isRelocated());
    EXPECT_EQ(b.place, "Tokyo");
    EXPECT_EQ(b.birthPlace, "Delhi"); // the first birth values survive
    EXPECT_EQ(b.birthTob, "10:00");
    EXPECT_EQ(b.birthTimezone, 5.5);
    EXPECT_EQ(b.ayanamsa, "3");
    // Equality with the untouched record shows that the reset also clears the birth fields, since
    // natal has none set.
    EXPECT_EQ(b.resetToBirthLocation(), natal);
}
