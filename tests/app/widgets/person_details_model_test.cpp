// The Person Details table: its fixed rows, the time corrections, Ishtkaal
// from the birth day's sunrise and the panchanga names.
#include "support/chart_fixtures.h"
#include "widgets/modules/person_details/person_details_model.h"

#include <QTime>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Builds a complete input for one fixed place, so that a test varies only the date and time texts.
// The texts stay unparsed here, which lets a caller pass an empty date or a one-digit hour. Tests
// that need another zone, place or gender change the returned copy before they make a BirthMoment
// from it.
KundliInput delhi(const char *dob, const char *tob)
{
    KundliInput in;
    in.name = QStringLiteral("Test Person");
    in.dob = QString::fromLatin1(dob);
    in.tob = QString::fromLatin1(tob);
    in.place = QStringLiteral("New Delhi, Delhi, India");
    in.latitude = 28.6139;
    in.longitude = 77.209;
    in.timezone = 5.5;
    in.gender = QStringLiteral("Male");
    return in;
}

// Takes the first row with this label. An absent row gives a text of its own, so a renamed or
// dropped row cannot pass for one that shows "—".
QString row(const PersonDetailsView &v, const char *label)
{
    for (const DetailRow &r : v.rows)
        if (r.label == QLatin1String(label))
            return r.value;
    return QStringLiteral("<missing>");
}

// The war time India kept in 1942–45 is the birth's, not a fixed zero.
TEST(PersonDetails, WarTimeOfTheBirthIsShown)
{
    KundliInput in = delhi("1943-06-01", "10:00:00");
    // One hour above the usual 5.5, which is the correction expected below. The whole offset goes
    // into GMT: 10:00 less 6:30 is 03:30.
    in.timezone = 6.5;
    const PersonDetailsView war = personDetailsView(normalChart(), in, BirthMoment::fromInput(in));
    EXPECT_EQ(row(war, "War Time Correction"), QStringLiteral("01.00.00"));
    EXPECT_EQ(row(war, "Time zone"), QStringLiteral("Asia/Kolkata, UTC+06:30"));
    EXPECT_EQ(row(war, "GMT at Birth"), QStringLiteral("03:30:00"));
    EXPECT_EQ(row(personDetailsView(normalChart(), delhi("1990-03-05", "14:05:00"), BirthMoment::fromInput(delhi("1990-03-05", "14:05:00"))), "War Time Correction"),
              QStringLiteral("00.00.00"));
}

TEST(PersonDetails, BirthInDelhi)
{
    const PersonDetailsView v = personDetailsView(normalChart(), delhi("1990-03-05", "14:05:00"), BirthMoment::fromInput(delhi("1990-03-05", "14:05:00")));
    ASSERT_EQ(v.rows.size(), 20);
    EXPECT_EQ(v.heading, QStringLiteral("Test Person"));
    struct Case {
        const char *label, *value;
    };
    // The longitude gives 77.209 × 4 = 308.836 minutes against 330 for the zone. The difference of
    // -21.164 minutes is 21 min 9.84 s, written as minutes.seconds.hundredths, and taking it from
    // 14:05:00 leaves an LMT of 13:43:50. Latitude 28.6139 has 36.834 minutes of arc and reads 36,
    // not 37.
    const Case cases[] = {
        {"Date of Birth", "5 : 3 : 1990"}, {"Time of Birth", "14 : 5 : 0"},
        {"Day of Birth", "Monday"},        {"Hindu Week Day", "Monday"},
        {"Time zone", "Asia/Kolkata, IST, UTC+05:30"}, {"Latitude", "28 : 36 : N"},
        {"Longitude", "77 : 12 : E"},      {"Local Time Correction", "-21.09.84"},
        {"LMT at Birth", "13:43:50"},      {"GMT at Birth", "08:35:00"},
        {"War Time Correction", "00.00.00"}, {"Sex", "Male"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(row(v, c.label), QString::fromUtf8(c.value)) << c.label;
    // Sunrise from the ephemeris (about 06:44 in Delhi on that day); Ishtkaal counts from it.
    const QTime rise = QTime::fromString(row(v, "Sunrise"), QStringLiteral("HH:mm:ss"));
    ASSERT_TRUE(rise.isValid());
    // Both sides are minutes after midnight: 404, with four allowed either way.
    EXPECT_NEAR(rise.msecsSinceStartOfDay() / 60000.0, 6 * 60 + 44, 4);
    // Ishtkaal counts ghatis of 1440 seconds. With sunrise at 06:44:00, e is 26460 and holds 18
    // whole ghatis, so the row must start with "018". Taking the sunrise from the table itself
    // keeps this check free of the exact ephemeris result.
    const int e = QTime(14, 5).msecsSinceStartOfDay() / 1000 - rise.msecsSinceStartOfDay() / 1000;
    EXPECT_EQ(row(v, "Ishtkaal").left(3), QStringLiteral("%1").arg(e / 1440, 3, 10, QLatin1Char('0')));
    int emphasised = 0;
    for (const DetailRow &r : v.rows)
        emphasised += r.emphasised ? 1 : 0;
    EXPECT_EQ(emphasised, 4);
}

TEST(PersonDetails, DefaultsAndWraps)
{
    KundliInput in = delhi("", "9:7");
    in.gender.clear();
    in.name = QStringLiteral("  ");
    in.timezone = -5;
    // Longitude -75 × 4 is -300 minutes, the same as the -5 hour zone, so the correction is zero
    // and is written with a plus sign.
    in.longitude = -75; // on its zone meridian
    const PersonDetailsView v = personDetailsView(normalChart(), in, BirthMoment::fromInput(in));
    EXPECT_EQ(v.heading, QStringLiteral("Person Details"));
    // No date of birth: no made-up 1 January 2000, and nothing timed from it.
    for (const char *label : {"Date of Birth", "Time of Birth", "Day of Birth", "LMT at Birth", "GMT at Birth",
                              "Sunrise", "Ishtkaal"})
        EXPECT_EQ(row(v, label), QStringLiteral("—")) << label;
    EXPECT_EQ(row(v, "Sex"), QStringLiteral("—")); // never a made-up gender
    EXPECT_EQ(row(v, "Time zone"), QStringLiteral("UTC-5.0"));
    EXPECT_EQ(row(v, "Local Time Correction"), QStringLiteral("+00.00.00"));
    in.dob = QStringLiteral("2000-01-01");
    in.tob = QStringLiteral("9:07");
    const PersonDetailsView timed = personDetailsView(normalChart(), in, BirthMoment::fromInput(in));
    EXPECT_EQ(row(timed, "Time of Birth"), QStringLiteral("9 : 7 : 0"));
    EXPECT_EQ(row(timed, "LMT at Birth"), QStringLiteral("09:07:00"));
    // A western zone is added back: 09:07 and five hours is 14:07.
    EXPECT_EQ(row(timed, "GMT at Birth"), QStringLiteral("14:07:00"));
    // Here GMT falls on the day before: 00:30 less 5:30 wraps round to 19:00 instead of going
    // negative.
    EXPECT_EQ(row(personDetailsView(normalChart(), delhi("2000-01-01", "00:30"), BirthMoment::fromInput(delhi("2000-01-01", "00:30"))), "GMT at Birth"), QStringLiteral("19:00:00"));
}

TEST(PersonDetails, PolarNightHasNoSunriseAndNoIshtkaal)
{
    KundliInput in = delhi("2020-12-21", "12:00");
    in.latitude = 78.2; // Svalbard
    in.longitude = 15.6;
    in.timezone = 1;
    const PersonDetailsView v = personDetailsView(normalChart(), in, BirthMoment::fromInput(in));
    EXPECT_EQ(row(v, "Sunrise"), QStringLiteral("—"));
    EXPECT_EQ(row(v, "Ishtkaal"), QStringLiteral("—"));
}

TEST(PersonDetails, AngleAndCorrectionTexts)
{
    EXPECT_EQ(formatDms(QStringLiteral("E"), QStringLiteral("W"), -3.5), QStringLiteral("3 : 30 : W"));
    // The missing 0.00001° carries into the degrees; cutting it off would show 10 degrees and 59
    // minutes.
    EXPECT_EQ(formatDms(QStringLiteral("N"), QStringLiteral("S"), 10.99999), QStringLiteral("11 : 00 : N"));
    EXPECT_EQ(localTimeCorrection(77.209, 5.5), QStringLiteral("-21.09.84"));
    EXPECT_EQ(formatTimeSec(-1), QStringLiteral("23:59:59"));
}

TEST(PersonDetails, PanchangaNames)
{
    struct Case {
        double sun, moon;
        const char *tithi, *paksha, *yoga, *karana;
    };
    // Tithi and karana follow moon minus sun, in steps of 12° and 6°; yoga follows their sum, in
    // steps of 360/27°. For 320 and 100 the difference wraps to 140, giving the 12th tithi and the
    // 24th half-tithi, and the sum wraps to 60, giving the 5th yoga. The second case sits just
    // below a full circle and takes the last name of each cycle.
    const Case cases[] = {
        {320, 100, "DWADASHI", "SHUKLA", "SHOBHANA", "BALAVA"},
        {0, 359.9, "AMAVASYA", "KRISHNA", "VAIDHRITI", "NAGA"},
        {10, 12, "PRATIPADA", "SHUKLA", "PRITI", "KINTUGHNA"},
        {0, 6.5, "PRATIPADA", "SHUKLA", "VISHKUMBHA", "BAVA"},
    };
    for (const Case &c : cases) {
        const PanchangaNames n = panchangaNames(c.sun, c.moon);
        EXPECT_EQ(n.tithi, QLatin1String(c.tithi)) << c.sun << " " << c.moon;
        EXPECT_EQ(n.paksha, QLatin1String(c.paksha));
        EXPECT_EQ(n.yoga, QLatin1String(c.yoga));
        EXPECT_EQ(n.karana, QLatin1String(c.karana));
    }
    // An empty chart gives no panchanga rather than a made-up one.
    const PersonDetailsView v = personDetailsView(emptyChart(), delhi("1990-03-05", "14:05"), BirthMoment::fromInput(delhi("1990-03-05", "14:05")));
    EXPECT_EQ(row(v, "Tithi"), QStringLiteral("—"));
}

} // namespace
