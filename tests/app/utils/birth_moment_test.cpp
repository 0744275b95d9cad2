/*
 * Checks the way from a birth place and wall clock to an instant: coordinates give a zone id, the
 * zone's rules at that local time give an offset from UTC, and the offset gives the instant. An
 * offset stated by the user overrides the zone's rules. Stored records pass through the same
 * rules, which replace a bare standard offset but keep a stated one. The tests are mostly tables
 * of real places and dates, so a failure may also come from a changed time zone database.
 */
#include "utils/birth_moment.h"

#include <gtest/gtest.h>

using namespace vt;

namespace {

// Inside the tests a plain at(...) means this helper, while BirthMoment::at is the function under
// test.
CivilDateTime at(int y, int mo, int d, int h, int mi) { return CivilDateTime::rolled(y, mo, d, h, mi); }

// The zone is in hours, east positive. timezoneGiven and timezoneName keep their defaults, so a
// record built here does not claim that its offset was stated.
KundliInput birth(const char *dob, const char *tob, double lat, double lon, double zone) {
    KundliInput in;
    in.dob = QString::fromLatin1(dob);
    in.tob = QString::fromLatin1(tob);
    in.latitude = lat;
    in.longitude = lon;
    in.timezone = zone;
    return in;
}

} // namespace

TEST(ZoneLookup, PlacesGetTheirZoneFromTheCoordinates) {
    struct Case { const char *place; double lat, lon; const char *zone; };
    const Case cases[] = {
        {"London", 51.5074, -0.1278, "Europe/London"},
        {"Bengaluru", 12.9716, 77.5946, "Asia/Kolkata"},
        {"Varanasi", 25.3176, 82.9739, "Asia/Kolkata"},
        {"Guwahati", 26.1445, 91.7362, "Asia/Kolkata"},
        {"Kolkata", 22.5726, 88.3639, "Asia/Kolkata"},
        {"Kathmandu", 27.7172, 85.324, "Asia/Kathmandu"},
        {"Dhaka", 23.8103, 90.4125, "Asia/Dhaka"},
        {"Phoenix", 33.4484, -112.074, "America/Phoenix"},
        {"Honolulu", 21.3069, -157.8583, "Pacific/Honolulu"},
        {"Perth", -31.9505, 115.8605, "Australia/Perth"},
        {"Adelaide", -34.9285, 138.6007, "Australia/Adelaide"},
        {"Calgary", 51.0447, -114.0719, "America/Edmonton"},
        {"Tehran", 35.6892, 51.389, "Asia/Tehran"},
        {"New York", 40.7128, -74.006, "America/New_York"},
        {"North Pole", 90, 0, "Etc/GMT"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(zoneIdAt(c.lat, c.lon), QString::fromLatin1(c.zone)) << c.place;
    // A point off the globe has no zone and yields an empty id, while latitude 90 itself still
    // resolves, as the North Pole row shows.
    EXPECT_TRUE(zoneIdAt(95, 0).isEmpty());
    EXPECT_TRUE(zoneIdAt(0, 181).isEmpty());
    // NaN compares false with every bound, so a plain "greater than 90" test would let it through.
    EXPECT_TRUE(zoneIdAt(std::nan(""), 0).isEmpty());
}

TEST(BirthMoment, OffsetInForceFollowsTheZonesRules) {
    // Offsets are minutes east of UTC. The clock field says whether the local time occurs once,
    // not at all or twice on that day.
    struct Case {
        const char *what;
        double lat, lon;
        CivilDateTime local;
        int offsetMinutes;
        LocalClock clock;
        const char *label;
    };
    // London's clocks jump from 01:00 to 02:00 on 29 March 2026, so 01:30 does not exist and takes
    // the offset from before the change, 0. On 25 October 01:30 comes twice and the first pass,
    // still at +60, is taken. Labels may lack an abbreviation, as in Kathmandu.
    const Case cases[] = {
        {"London summer", 51.5074, -0.1278, at(1975, 7, 4, 23, 10), 60, LocalClock::Unique, "UTC+01:00 (BST)"},
        {"London winter", 51.5074, -0.1278, at(1975, 1, 4, 12, 0), 0, LocalClock::Unique, "UTC+00:00 (GMT)"},
        {"New York summer", 40.7128, -74.006, at(1990, 7, 1, 12, 0), -240, LocalClock::Unique, "UTC-04:00 (EDT)"},
        {"New York winter", 40.7128, -74.006, at(1990, 1, 15, 12, 0), -300, LocalClock::Unique, "UTC-05:00 (EST)"},
        {"Sydney January", -33.8688, 151.2093, at(2000, 1, 15, 12, 0), 660, LocalClock::Unique, "UTC+11:00 (AEDT)"},
        {"Sydney July", -33.8688, 151.2093, at(2000, 7, 15, 12, 0), 600, LocalClock::Unique, "UTC+10:00 (AEST)"},
        {"Kathmandu", 27.7172, 85.324, at(1990, 5, 5, 10, 0), 345, LocalClock::Unique, "UTC+05:45"},
        {"Kolkata war time", 22.5726, 88.3639, at(1943, 6, 1, 10, 0), 390, LocalClock::Unique, "UTC+06:30"},
        {"Kolkata today", 22.5726, 88.3639, at(1990, 6, 1, 10, 0), 330, LocalClock::Unique, "UTC+05:30 (IST)"},
        {"Phoenix keeps standard time", 33.4484, -112.074, at(1990, 7, 1, 12, 0), -420, LocalClock::Unique,
         "UTC-07:00 (MST)"},
        {"London spring forward", 51.5074, -0.1278, at(2026, 3, 29, 1, 30), 0, LocalClock::Skipped,
         "UTC+00:00 (GMT)"},
        {"London fall back", 51.5074, -0.1278, at(2026, 10, 25, 1, 30), 60, LocalClock::Repeated,
         "UTC+01:00 (BST)"},
    };
    for (const Case &c : cases) {
        const BirthMoment m = BirthMoment::at(c.local, c.lat, c.lon);
        EXPECT_EQ(m.offsetSeconds, c.offsetMinutes * 60) << c.what;
        EXPECT_EQ(m.clock, c.clock) << c.what;
        EXPECT_EQ(m.label(), QString::fromLatin1(c.label)) << c.what;
        // The instant is the local reading less the offset: 23:10 at +60 minutes is 22:10 UTC.
        EXPECT_EQ(m.instantMs, c.local.epochMs() - qint64(c.offsetMinutes) * 60000) << c.what;
        // Skipped and repeated times must both carry a message for the user, and ordinary ones
        // none.
        EXPECT_EQ(m.clockProblem().isEmpty(), c.clock == LocalClock::Unique) << c.what;
    }
}

TEST(BirthMoment, DescribesTheZoneAndTheDayAtTheBirthPlace) {
    const BirthMoment m = BirthMoment::at(at(1975, 7, 4, 23, 10), 51.5074, -0.1278);
    EXPECT_EQ(m.description(), QStringLiteral("Europe/London, BST, UTC+01:00"));
    EXPECT_EQ(m.instant().toString(Qt::ISODate), QStringLiteral("1975-07-04T22:10:00Z"));
    EXPECT_EQ(m.localDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), QStringLiteral("1975-07-04 23:10"));
    // 23:30 universal time is already the next day on the birth place's clock.
    EXPECT_EQ(m.localDateOf(m.instantMs + 80 * 60000), QDate(1975, 7, 5));

    // The stated 0.0 wins although the zone would give one hour in July, and the description then
    // names no zone.
    const BirthMoment given = BirthMoment::at(at(1975, 7, 4, 23, 10), 51.5074, -0.1278, 0.0, true);
    EXPECT_TRUE(given.offsetGiven);
    EXPECT_EQ(given.offsetSeconds, 0);
    EXPECT_EQ(given.description(), QStringLiteral("UTC+00:00 (as given)"));
}

TEST(BirthMoment, ReadsOnlyRealDatesAndTimes) {
    EXPECT_TRUE(BirthMoment::fromInput(birth("1990-02-28", "10:30", 28.6, 77.2, 5.5)));
    EXPECT_TRUE(BirthMoment::fromInput(birth("28/02/1990", "10:30:15", 28.6, 77.2, 5.5)));
    // A date that does not exist is refused here instead of being carried on, so 30 February does
    // not turn into 2 March.
    for (const char *dob : {"1990-02-30", "1985-13-01", "abc", "1990-04", ""})
        EXPECT_FALSE(BirthMoment::fromInput(birth(dob, "10:30", 28.6, 77.2, 5.5))) << dob;
    for (const char *tob : {"24:61", "25:99", "10", ""})
        EXPECT_FALSE(BirthMoment::fromInput(birth("1990-02-28", tob, 28.6, 77.2, 5.5))) << tob;
}

TEST(WithLegalOffset, RecordsTakeTheOffsetInForceUnlessItWasStated) {
    struct Case {
        const char *what;
        KundliInput in;
        double hours;
        bool given;
        const char *label;
    };
    // The flag is what protects this 0.0: the first row below has the same place, time and offset
    // without it and is moved to 1.0.
    KundliInput stated = birth("1975-07-04", "23:10", 51.5074, -0.1278, 0.0);
    stated.timezoneGiven = true;
    stated.timezoneName = QStringLiteral("UTC+00:00");
    // An unflagged 5.0 for Bengaluru fits neither the standard offset nor the one in force, 5.5,
    // so it is taken as stated: the value stays and the flag turns true.
    const Case cases[] = {
        {"London summer stored at standard time", birth("1975-07-04", "23:10", 51.5074, -0.1278, 0.0), 1.0, false,
         "UTC+01:00 (BST)"},
        {"already resolved", birth("1975-07-04", "23:10", 51.5074, -0.1278, 1.0), 1.0, false, "UTC+01:00 (BST)"},
        {"Kolkata in 1943", birth("1943-06-01", "10:00", 22.5726, 88.3639, 5.5), 6.5, false, "UTC+06:30"},
        {"Bengaluru", birth("1990-06-01", "10:00", 12.9716, 77.5946, 5.5), 5.5, false, "UTC+05:30 (IST)"},
        {"an older record's odd offset was stated", birth("1990-06-01", "10:00", 12.9716, 77.5946, 5.0), 5.0, true,
         ""},
        {"given by hand", stated, 0.0, true, "UTC+00:00"},
    };
    for (const Case &c : cases) {
        const KundliInput out = withLegalOffset(c.in);
        EXPECT_DOUBLE_EQ(out.timezone, c.hours) << c.what;
        EXPECT_EQ(out.timezoneGiven, c.given) << c.what;
        EXPECT_EQ(out.timezoneName, QString::fromLatin1(c.label)) << c.what;
        // The output must pass through unchanged, so records can be resolved again on each load
        // without drifting.
        EXPECT_EQ(withLegalOffset(out), out) << c.what << ": once is enough";
    }
}
