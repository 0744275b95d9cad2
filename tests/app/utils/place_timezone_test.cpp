/*
 * Runs a table of places and a table of unusable coordinates through guessPlaceTimezone. Offset
 * and label must follow the latitude and longitude, while the place text supplies just the
 * country. When the coordinates lie off the globe, the offset falls back to a whole hour worked
 * out from the longitude alone.
 */
#include "utils/astro_calc.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vt;

// The standard zone of a place comes from its coordinates, whatever its text says.
TEST(PlaceTimezone, StandardZoneOfTheCoordinates) {
    // The expected country is the part of the text after the last comma: "Pune, Maharashtra,
    // India" gives "India". Text without a comma comes back whole, as "London" does, and empty
    // text gives "International".
    struct Case { const char *place; double lat, lon; double offset; const char *label; const char *country; };
    const Case cases[] = {
        {"Pune, Maharashtra, India", 18.5204, 73.8567, 5.5, "UTC+05:30 (IST)", "India"},
        {"Bengaluru", 12.9716, 77.5946, 5.5, "UTC+05:30 (IST)", "Bengaluru"},
        {"Varanasi", 25.3176, 82.9739, 5.5, "UTC+05:30 (IST)", "Varanasi"},
        {"Guwahati", 26.1445, 91.7362, 5.5, "UTC+05:30 (IST)", "Guwahati"},
        {"Calcutta", 22.5726, 88.3639, 5.5, "UTC+05:30 (IST)", "Calcutta"},
        {"Kathmandu, Nepal", 27.7172, 85.324, 5.75, "UTC+05:45", "Nepal"},
        {"London", 51.5074, -0.1278, 0.0, "UTC+00:00 (GMT)", "London"},
        {"Phoenix, Arizona, USA", 33.4484, -112.074, -7.0, "UTC-07:00 (MST)", "USA"},
        {"Honolulu", 21.3069, -157.8583, -10.0, "UTC-10:00 (HST)", "Honolulu"},
        {"Perth", -31.9505, 115.8605, 8.0, "UTC+08:00 (AWST)", "Perth"},
        {"Adelaide", -34.9285, 138.6007, 9.5, "UTC+09:30 (ACST)", "Adelaide"},
        {"Calgary, Canada", 51.0447, -114.0719, -7.0, "UTC-07:00 (MST)", "Canada"},
        {"Tehran, Iran", 35.6892, 51.389, 3.5, "UTC+03:30", "Iran"},
        {"Sydney", -33.8688, 151.2093, 10.0, "UTC+10:00 (AEST)", "Sydney"},
        // The text no longer decides: "Mumbai" at London's coordinates is in London's zone.
        {"Mumbai", 51.5074, -0.1278, 0.0, "UTC+00:00 (GMT)", "Mumbai"},
        {"", 28.6, 77.2, 5.5, "UTC+05:30 (IST)", "International"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.place);
        const PlaceTimezoneInfo z = guessPlaceTimezone(QString::fromUtf8(c.place), c.lat, c.lon);
        // Exact comparison of doubles works here because whole, half and quarter hours such as
        // 5.75 have exact binary values.
        EXPECT_EQ(z.offset, c.offset);
        EXPECT_EQ(z.label, c.label);
        EXPECT_EQ(z.country, c.country);
    }
}

TEST(PlaceTimezone, CoordinatesOffTheGlobeTakeTheLongitudesNominalZone) {
    struct Case { double lat, lon; double offset; const char *label; };
    // The nominal zone is the longitude divided by 15 and rounded: 82.5 / 15 = 5.5 gives 6, and 7
    // / 15 is about 0.47 and gives 0. A longitude that is not a number counts as zone 0.
    const Case cases[] = {
        {95, 82.5, 6.0, "UTC+06:00"}, // 5.5 rounds away from zero
        {95, -82.5, -6.0, "UTC-06:00"},
        {std::numeric_limits<double>::quiet_NaN(), 7, 0.0, "UTC+00:00"},
        {0, std::numeric_limits<double>::quiet_NaN(), 0.0, "UTC+00:00"},
    };
    for (const Case &c : cases) {
        const PlaceTimezoneInfo z = guessPlaceTimezone(QStringLiteral("Somewhere"), c.lat, c.lon);
        EXPECT_EQ(z.offset, c.offset) << c.lat << "," << c.lon;
        EXPECT_EQ(z.label, c.label) << c.lat << "," << c.lon;
    }
}
