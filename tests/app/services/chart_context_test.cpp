// The chart context reads the birth moment once; the Varshphal and Lal Kitab
// ages come from it, with their fallbacks when the birth date does not read.
#include "services/chart_context.h"
#include "utils/clock.h"

#include <gtest/gtest.h>

using namespace vt;

namespace {

KundliInputPtr delhiBirth(const char *dob, const char *tob = "10:00")
{
    KundliInput in;
    in.name = QStringLiteral("Context Native");
    in.dob = QString::fromLatin1(dob);
    in.tob = QString::fromLatin1(tob);
    in.place = QStringLiteral("New Delhi, Delhi, India");
    in.latitude = 28.61;
    in.longitude = 77.21;
    in.timezone = 5.5;
    return std::make_shared<const KundliInput>(in);
}

QDateTime utc(int y, int m, int d, int h = 12) { return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::UTC); }

TEST(ChartContext, ReadsTheBirthMomentOnce)
{
    const FixedClock clock(utc(2026, 6, 15));
    const ChartContext c = ChartContext::of(delhiBirth("1990-06-15", "10:00"), nullptr, clock);
    ASSERT_TRUE(c.birth);
    EXPECT_EQ(c.birth->offsetSeconds, 19800);
    EXPECT_EQ(c.birth->instant(), QDateTime(QDate(1990, 6, 15), QTime(4, 30), Qt::UTC));
    EXPECT_EQ(c.clock, &clock);
    EXPECT_FALSE(c.hasChart()); // no result given
    EXPECT_FALSE(ChartContext::of(delhiBirth("unknown"), nullptr, clock).birth);
    EXPECT_FALSE(ChartContext::of(nullptr, nullptr, clock).birth);
}

TEST(ChartContext, TodayIsTheBirthPlacesDate)
{
    // 20:00 UTC on 14 June is already 15 June in Delhi, whatever the computer's zone.
    const FixedClock clock(utc(2026, 6, 14, 20));
    EXPECT_EQ(ChartContext::of(delhiBirth("1990-06-15"), nullptr, clock).todayAtBirthPlace(), QDate(2026, 6, 15));
    // Without a moment the input's own zone stands in.
    EXPECT_EQ(ChartContext::of(delhiBirth("unknown"), nullptr, clock).todayAtBirthPlace(), QDate(2026, 6, 15));
    EXPECT_EQ(ChartContext::of(nullptr, nullptr, clock).todayAtBirthPlace(), QDate(2026, 6, 14));
}

TEST(ChartContext, VarshphalAgeInCompletedYearsOr30)
{
    struct Case {
        const char *dob, *tob;
        QDateTime now;
        int age;
    } cases[] = {
        {"1990-06-15", "10:00", utc(2026, 6, 14), 35},
        {"1990-06-15", "10:00", utc(2026, 6, 15), 36},
        {"1990-06-15", "10:00", utc(2026, 6, 14, 20), 36}, // the birthday has begun in Delhi
        {"15/06/1990", "10:00", utc(2026, 6, 15), 36},     // day first reads as well
        {"2030-01-01", "10:00", utc(2026, 6, 15), 0},
        {"1900-01-01", "10:00", utc(2026, 6, 15), 100},
        {"1990-June-15", "10:00", utc(2026, 6, 15), 30},   // no birth moment: the fallback
        {"", "10:00", utc(2026, 6, 15), 30},
        {"1990-06-15", "", utc(2026, 6, 15), 30},
    };
    for (const Case &c : cases) {
        const FixedClock clock(c.now);
        EXPECT_EQ(varshphalAgeOr30(ChartContext::of(delhiBirth(c.dob, c.tob), nullptr, clock)), c.age)
            << c.dob << " " << c.tob << " " << c.now.toString(Qt::ISODate).toStdString();
    }
}

TEST(ChartContext, LalKitabBirthYearOr1990AndItsAge)
{
    const FixedClock clock(utc(2026, 3, 14));
    struct Case {
        const char *dob;
        int year, age;
    } cases[] = {
        {"1985-07-14", 1985, 41}, {"14-07-1985", 1985, 41}, {"2031-01-01", 2031, 1}, {"1900-01-01", 1900, 100},
        {"x-07-1985", 1990, 36},  {"14-07", 1990, 36},      {"", 1990, 36},
    };
    for (const Case &c : cases) {
        const ChartContext context = ChartContext::of(delhiBirth(c.dob), nullptr, clock);
        EXPECT_EQ(lalKitabBirthYearOr1990(context), c.year) << c.dob;
        EXPECT_EQ(lalKitabAge(context), c.age) << c.dob;
    }
}

} // namespace
