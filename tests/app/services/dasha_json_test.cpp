/*
 * Runs the dasha calculations on small charts and checks the JSON made from their results. A
 * helper places the Moon, a fixed clock settles which period is running, and the tests then walk
 * down the nested arrays from main periods to sub-periods. Field names, date formats and null
 * values are pinned as well, so renaming a key or changing a format fails here.
 */
#include "services/dasha_json.h"

#include <gtest/gtest.h>

using namespace vt;

namespace {
// Derives sign and degree from the longitude: 10 gives sign 1 at 10°, and 45 would give sign 2 at
// 15°. The longitude must be from 0 up to but not including 360, or the sign number leaves 1 to
// 12.
Planet moonAt(double lon) {
    Planet p;
    p.name = "Moon";
    p.fullDegree = lon;
    p.signNo = static_cast<int>(lon / 30) + 1;
    p.degree = lon - (p.signNo - 1) * 30;
    return p;
}
const FixedClock kNow(QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
} // namespace

TEST(DashaJson, VimshottariTreeWithRunningLords) {
    const auto r = VimshottariDashaService::calculate("1990-08-15", {moonAt(10)}, "10:30", 0, {}, kNow);
    const QJsonObject o = dasha::toJson(r);
    EXPECT_EQ(o["nakshatra"].toString(), "Ashwini");
    // Ashwini spans 13°20' and the Moon stands at 10°, so a quarter is left: 7 Ketu years × 0.25 =
    // 1.75 years, or 1 year 9 months.
    EXPECT_EQ(o["balance"].toString(), QStringLiteral("Ketu \u00B7 1 Y, 9 M, 0 D"));
    EXPECT_EQ(o["running_mahadasha"].toString(), "Moon");
    const QJsonArray mahas = o["mahadashas"].toArray();
    ASSERT_EQ(mahas.size(), 9);
    const QJsonObject ketu = mahas[0].toObject();
    EXPECT_EQ(ketu["start"].toString(), "1990-08-15T10:30:00.000");
    EXPECT_EQ(ketu["color"].toString(), "#FF78350F");
    // At birth 5.25 of Ketu's 7 years have passed. That falls within the eighth sub-period, so
    // only it and the ninth remain.
    EXPECT_EQ(ketu["antardashas"].toArray().size(), 2);
    EXPECT_EQ(ketu["antardashas"].toArray()[0].toObject()["pratyantardashas"].toArray().size(), 9);

    const QJsonObject none = dasha::toJson(VimshottariDashaService::placeholder());
    // Needs the key to be present with a null value; a missing key reads as undefined, which isn't
    // null.
    EXPECT_TRUE(none["running_mahadasha"].isNull());
    EXPECT_TRUE(none["mahadashas"].toArray().isEmpty());
}

TEST(DashaJson, AllSystemsByKey) {
    const QJsonObject all = dasha::allSystemsJson(1, "1990-08-15", {moonAt(10)}, {}, "10:30", 0, kNow);
    EXPECT_EQ(all.size(), 18);
    for (const QString &key : MultiDashaService::systemKeys()) {
        const QJsonObject sys = all[key].toObject();
        EXPECT_FALSE(sys["title"].toString().isEmpty()) << key.toStdString();
        EXPECT_FALSE(sys["periods"].toArray().isEmpty()) << key.toStdString();
        EXPECT_FALSE(sys["current_period"].isNull()) << key.toStdString();
    }
    const QJsonObject first = all["mandook"].toObject()["periods"].toArray()[0].toObject();
    EXPECT_EQ(first["lord"].toString(), "Aries");
    EXPECT_EQ(first["duration"].toString(), "7 Years");
    // Display text in day/month/year order, unlike the ISO start of the Vimshottari tree.
    EXPECT_EQ(first["start_text"].toString(), "15/08/1990");
    EXPECT_EQ(first["sub_periods"].toArray().size(), 12);
}

TEST(DashaJson, MoolaEntries) {
    KundliResult chart;
    chart.ascendantSignNo = 1;
    chart.ascendantDegree = 0.25;
    chart.planets = {moonAt(0.75)};
    KundliInput input;
    input.dob = "2024-02-29";
    const QJsonArray a = dasha::toJson(calculateStandardMoolaDashaTimeline(chart, input));
    ASSERT_EQ(a.size(), 2);
    const QJsonObject e = a[0].toObject();
    EXPECT_EQ(e["planet"].toString(), "Moon");
    EXPECT_EQ(e["years"].toInt(), 9);
    EXPECT_EQ(e["start"].toString(), "2024-02-29T00:00:00.000");
    // Each D60 part is half a degree, so 0.75° lies in the second part of Aries, which counts to
    // sign 2.
    EXPECT_EQ(e["d60Sign"].toInt(), 2);
    EXPECT_EQ(e["subDashas"].toArray().size(), 1);
}
