#include "utils/astro_calc.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vt;

TEST(PlaceTimezone, KeywordRows) {
    struct Case { const char *place; double offset; const char *label; const char *country; };
    const Case cases[] = {
        {"Pune, Maharashtra, India", 5.5, "UTC+05:30 (IST)", "India"},
        {"Skopje", 1.0, "UTC+01:00 (CET)", "North Macedonia"},
        {"Kathmandu, Nepal", 5.75, "UTC+05:45 (NPT)", "Nepal"},
        {"Dhaka", 6.0, "UTC+06:00 (BST)", "Bangladesh"},
        {"Lahore, Pakistan", 5.0, "UTC+05:00 (PKT)", "Pakistan"},
        {"Colombo, Sri Lanka", 5.5, "UTC+05:30 (SLST)", "Sri Lanka"},
        {"Leeds, UK", 0.0, "UTC+00:00 (GMT)", "United Kingdom"},
        {"LONDON", 0.0, "UTC+00:00 (GMT)", "United Kingdom"},
        {"Zagreb, Croatia", 1.0, "UTC+01:00 (CET)", "Europe"},
        {"Abu Dhabi", 4.0, "UTC+04:00 (GST)", "United Arab Emirates"},
        {"Singapore", 8.0, "UTC+08:00 (SGT)", "Singapore"},
        {"Osaka, Japan", 9.0, "UTC+09:00 (JST)", "Japan"},
        {"Melbourne, Victoria", 10.0, "UTC+10:00 (AEST)", "Australia"},
        {"New York, NY", -5.0, "UTC-05:00 (EST)", "United States"},
        {"Boston, USA", -5.0, "UTC-05:00 (EST)", "United States"},
        {"Toronto, Ontario", -5.0, "UTC-05:00 (EST)", "Canada"},
        // The United States city and state rows come before the country row.
        {"Los Angeles, California, USA", -8.0, "UTC-08:00 (PST)", "United States"},
        {"Houston, Texas, United States", -6.0, "UTC-06:00 (CST)", "United States"},
        {"Denver, Colorado, USA", -7.0, "UTC-07:00 (MST)", "United States"},
        // Whole words only, bounded by non-letters.
        {"Mumbai-400001", 5.5, "UTC+05:30 (IST)", "India"},
        {"(uk)", 0.0, "UTC+00:00 (GMT)", "United Kingdom"},
        {"Delhi/NCR", 5.5, "UTC+05:30 (IST)", "India"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.place);
        const PlaceTimezoneInfo z = guessPlaceTimezone(QString::fromUtf8(c.place), 0);
        EXPECT_EQ(z.offset, c.offset);
        EXPECT_EQ(z.label, c.label);
        EXPECT_EQ(z.country, c.country);
    }
}

TEST(PlaceTimezone, NoMatchInsideLongerWords) {
    // Substring matching would give India, the United Kingdom and the United States here.
    struct Case { const char *place; double lon; double offset; const char *label; const char *country; };
    const Case cases[] = {
        {"Indianapolis, Indiana, USA", -86.16, -5.0, "UTC-05:00 (EST)", "United States"},
        {"Kyiv, Ukraine", 30.52, 2.0, "UTC+02:00", "Ukraine"},
        {"Fukuoka, Japan", 130.4, 9.0, "UTC+09:00 (JST)", "Japan"},
        {"Fukuoka", 130.4, 9.0, "UTC+09:00", "Fukuoka"},
        {"Busan, South Korea", 129.08, 9.0, "UTC+09:00", "South Korea"},
        {"Repune", 10, 1.0, "UTC+01:00", "Repune"},
        {"Dubaiville", 55, 4.0, "UTC+04:00", "Dubaiville"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.place);
        const PlaceTimezoneInfo z = guessPlaceTimezone(QString::fromUtf8(c.place), c.lon);
        EXPECT_EQ(z.offset, c.offset);
        EXPECT_EQ(z.label, c.label);
        EXPECT_EQ(z.country, c.country);
    }
}

TEST(PlaceTimezone, LongitudeFallback) {
    struct Case { const char *place; double lon; double offset; const char *label; const char *country; };
    const Case cases[] = {
        {"Quito, Ecuador", -78.5, -5.0, "UTC-05:00", "Ecuador"},
        {" Somewhere ", 7, 0.0, "UTC+00:00", "Somewhere"},
        {"Somewhere", -7, 0.0, "UTC+00:00", "Somewhere"}, // negative zero is still "+"
        {"", 82.5, 6.0, "UTC+06:00", "International"},   // 5.5 rounds away from zero
        {"", -82.5, -6.0, "UTC-06:00", "International"},
        {"   ", 0, 0.0, "UTC+00:00", ""},                  // not empty before trimming
        {"a, b,", 180, 12.0, "UTC+12:00", ""},
        {"Nowhere", std::numeric_limits<double>::quiet_NaN(), 0.0, "UTC+00:00", "Nowhere"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.place);
        const PlaceTimezoneInfo z = guessPlaceTimezone(QString::fromUtf8(c.place), c.lon);
        EXPECT_EQ(z.offset, c.offset);
        EXPECT_EQ(z.label, c.label);
        EXPECT_EQ(z.country, c.country);
    }
}
