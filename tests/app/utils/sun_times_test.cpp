#include "utils/sun_times.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;

namespace {

struct Place {
    const char *name;
    double lat, lon, zone;
};

struct Case {
    Place place;
    QDate date;
    QTime rise, set; // local clock of the place
};

// Swiss Ephemeris 2.10.03 (Debian swetest, its built-in Moshier ephemeris),
// from local midnight in universal time:
//     swetest -b<d.m.y> -ut<hh:mm> -rise -p0 -geopos<lon>,<lat>,0 -n1
// (upper limb with standard refraction), shifted by the zone. Within a
// minute of the -0.833° convention away from the polar circles.
const Case kCases[] = {
    {{"New Delhi", 28.6139, 77.2090, 5.5}, QDate(2024, 3, 1), QTime(6, 46, 2), QTime(18, 21, 11)},
    {{"Kathmandu", 27.7172, 85.3240, 5.75}, QDate(2024, 4, 15), QTime(5, 38, 59), QTime(18, 28, 48)},
    {{"London, summer time", 51.5074, -0.1278, 1}, QDate(2024, 6, 21), QTime(4, 43, 18), QTime(21, 21, 33)},
    {{"Sydney", -33.8688, 151.2093, 10}, QDate(2023, 7, 15), QTime(6, 58, 23), QTime(17, 4, 3)},
    {{"New York", 40.7128, -74.0060, -5}, QDate(2025, 1, 10), QTime(7, 19, 29), QTime(16, 48, 13)},
    {{"Quito", -0.1807, -78.4678, -5}, QDate(2024, 9, 23), QTime(6, 2, 46), QTime(18, 9, 11)},
    {{"Reykjavik", 64.1466, -21.9426, 0}, QDate(2024, 12, 21), QTime(11, 22, 40), QTime(15, 29, 32)},
    {{"Tromso, equinox", 69.6492, 18.9553, 1}, QDate(2025, 3, 21), QTime(5, 38, 21), QTime(18, 6, 22)},
    // Zones across the date line from their longitude: the local date is a
    // day ahead of the universal one at sunrise.
    {{"Kiritimati", 1.8721, -157.4278, 14}, QDate(2025, 1, 1), QTime(6, 32, 35), QTime(18, 33, 40)},
    {{"Apia", -13.8333, -171.7514, 13}, QDate(2024, 7, 1), QTime(6, 51, 17), QTime(18, 10, 32)},
};

void expectNear(const std::optional<QDateTime> &got, const QDate &date, const QTime &want, double zone,
                const char *what, const char *where) {
    ASSERT_TRUE(got.has_value()) << where << " " << what;
    EXPECT_EQ(got->offsetFromUtc(), static_cast<int>(zone * 3600)) << where << " " << what;
    EXPECT_EQ(got->date(), date) << where << " " << what;
    const qint64 off = QDateTime(date, want, QTimeZone(static_cast<int>(zone * 3600))).secsTo(*got);
    EXPECT_LE(std::abs(off), 60) << where << " " << what << " off by " << off << " s";
}

} // namespace

TEST(SunTimes, MatchesTheReferenceWithinAMinute) {
    for (const Case &c : kCases) {
        const SunTimes t = sunTimes(c.date, c.place.lat, c.place.lon, c.place.zone);
        expectNear(t.sunrise, c.date, c.rise, c.place.zone, "sunrise", c.place.name);
        expectNear(t.sunset, c.date, c.set, c.place.zone, "sunset", c.place.name);
    }
}

TEST(SunTimes, PolarDayAndNightHaveNoEvents) {
    struct Polar {
        const char *name;
        double lat, lon, zone;
        QDate date;
    };
    const Polar cases[] = {
        {"Tromso midsummer", 69.6492, 18.9553, 2, QDate(2025, 6, 21)},
        {"Tromso midwinter", 69.6492, 18.9553, 1, QDate(2025, 12, 21)},
        {"McMurdo midsummer", -77.8463, 166.6682, 13, QDate(2024, 12, 21)},
        {"North Pole", 90, 0, 0, QDate(2024, 6, 21)},
    };
    for (const Polar &c : cases) {
        const SunTimes t = sunTimes(c.date, c.lat, c.lon, c.zone);
        EXPECT_FALSE(t.sunrise.has_value()) << c.name;
        EXPECT_FALSE(t.sunset.has_value()) << c.name;
        EXPECT_EQ(sunTimeText(t.sunrise), "—") << c.name;
    }
}

TEST(SunTimes, InputsThatAreNotAPlaceGiveNoEvents) {
    const QDate d(2024, 3, 1);
    for (const auto &[lat, lon, zone] : {std::tuple{std::nan(""), 77.0, 5.5}, std::tuple{28.0, HUGE_VAL, 5.5},
                                         std::tuple{28.0, 77.0, std::nan("")}, std::tuple{91.0, 77.0, 5.5},
                                         std::tuple{28.0, 77.0, 99.0}}) {
        const SunTimes t = sunTimes(d, lat, lon, zone);
        EXPECT_FALSE(t.sunrise || t.sunset) << lat << " " << lon << " " << zone;
    }
    EXPECT_FALSE(sunTimes(QDate(), 28, 77, 5.5).sunrise);
}

TEST(SunTimes, TextIsTheTwelveHourClockToTheNearestMinute) {
    const QTimeZone ist(5 * 3600 + 1800);
    EXPECT_EQ(sunTimeText(QDateTime(QDate(2024, 3, 1), QTime(6, 46, 2), ist)), "06:46 AM");
    EXPECT_EQ(sunTimeText(QDateTime(QDate(2024, 3, 1), QTime(18, 21, 31), ist)), "06:22 PM");
    EXPECT_EQ(sunTimeText(QDateTime(QDate(2024, 3, 1), QTime(11, 59, 45), ist)), "12:00 PM");
    EXPECT_EQ(sunTimeText(std::nullopt), "—");
}

namespace {

struct MoonCase {
    Place place;
    QDate date;
    QTime rise, set; // local clock of the place; invalid: no such event that day
};

// Swiss Ephemeris 2.10.03 (Debian swetest, its built-in Moshier ephemeris),
// from local midnight in universal time:
//     swetest -b<d.m.y> -ut<hh:mm> -rise -p1 -geopos<lon>,<lat>,0 -n2 -emos
// (upper limb, topocentric, standard refraction), shifted by the zone.
const MoonCase kMoonCases[] = {
    {{"New Delhi", 28.6139, 77.2090, 5.5}, QDate(2024, 3, 1), QTime(23, 34, 10), QTime(9, 39, 57)},
    // The rising of the evening before comes at 23:34, the next at 00:34 of the 3rd.
    {{"New Delhi, no moonrise", 28.6139, 77.2090, 5.5}, QDate(2024, 3, 2), QTime(), QTime(10, 15, 6)},
    {{"New Delhi", 28.6139, 77.2090, 5.5}, QDate(2025, 1, 1), QTime(8, 32, 9), QTime(18, 57, 23)},
    {{"Mumbai", 19.0760, 72.8777, 5.5}, QDate(2024, 10, 15), QTime(16, 46, 24), QTime(4, 4, 23)},
    {{"London, summer time", 51.5074, -0.1278, 1}, QDate(2024, 6, 21), QTime(21, 44, 7), QTime(3, 24, 21)},
    {{"Sydney", -33.8688, 151.2093, 10}, QDate(2023, 7, 15), QTime(4, 53, 41), QTime(14, 33, 16)},
    {{"New York", 40.7128, -74.0060, -5}, QDate(2025, 1, 10), QTime(13, 23, 36), QTime(4, 19, 36)},
};

} // namespace

TEST(MoonTimes, MatchesTheReferenceWithinAMinuteAndADayMayHaveNoRising) {
    for (const MoonCase &c : kMoonCases) {
        const MoonTimes t = moonTimes(c.date, c.place.lat, c.place.lon, c.place.zone);
        if (c.rise.isValid())
            expectNear(t.moonrise, c.date, c.rise, c.place.zone, "moonrise", c.place.name);
        else
            EXPECT_FALSE(t.moonrise.has_value()) << c.place.name << " " << t.moonrise->toString().toStdString();
        expectNear(t.moonset, c.date, c.set, c.place.zone, "moonset", c.place.name);
    }
    EXPECT_EQ(sunTimeText(moonTimes(QDate(2024, 3, 2), 28.6139, 77.2090, 5.5).moonrise), "—");
    EXPECT_FALSE(moonTimes(QDate(2024, 3, 1), std::nan(""), 77.0, 5.5).moonrise);
    EXPECT_FALSE(moonTimes(QDate(), 28, 77, 5.5).moonset);
}
