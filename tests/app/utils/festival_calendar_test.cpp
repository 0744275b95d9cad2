// The festival days reckoned from their rules: each checked against the
// panchang engine's tithi at its deciding moment, a few published days, and
// the old fixed table where it agreed with the rules.
#include "utils/festival_calendar.h"

#include "services/panchang_calculator.h"
#include "utils/lunar_calendar.h"

#include <QElapsedTimer>
#include <QTimeZone>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::festivalcal;

namespace {

int panchangTithi(const QDateTime &moment) { return PanchangCalculator::calculatePanchang(moment).tithiNumber; }

int tithiOn(Moment m, const QDate &day) { return panchangTithi(*decidingMoment(m, day)); }

int nextTithi(int t) { return t % 30 + 1; }
int previousTithi(int t) { return (t + 28) % 30 + 1; }
// Whether tithi `t` comes one or two tithis before `target` (one may pass
// between two deciding moments).
bool shortlyBefore(int t, int target) { return (target - t + 30) % 30 == 1 || (target - t + 30) % 30 == 2; }

QString sunSignAt(const QDateTime &moment) { return PanchangCalculator::calculatePanchang(moment).sunSign; }

} // namespace

TEST(FestivalCalendar, LunarDaysHoldTheirTithiAtTheDecidingMoment) {
    for (int year = 2024; year <= 2028; ++year) {
        const QHash<QString, QDate> dates = festivalDates(year);
        for (const LunarRule &r : lunarRules()) {
            SCOPED_TRACE(testing::Message() << year << " " << r.id);
            const QDate date = dates.value(QLatin1String(r.id));
            ASSERT_TRUE(date.isValid());
            ASSERT_EQ(date.year(), year);
            const QDate day = date.addDays(-r.daysAfter);
            const int at = tithiOn(r.moment, day);
            EXPECT_EQ(tithiAt(*decidingMoment(r.moment, day)), at); // the calendar's own reading agrees
            const auto karanaAtMidnight = [](const QDate &d) {
                return PanchangCalculator::calculatePanchang(*decidingMoment(Moment::Midnight, d)).karana;
            };
            if (r.shunsBhadra && at != r.tithi) {
                // Moved off an evening whose Bhadra lasted past midnight.
                EXPECT_EQ(tithiOn(r.moment, day.addDays(-1)), r.tithi);
                EXPECT_EQ(karanaAtMidnight(day.addDays(-1)), "Vishti (Bhadra)");
                continue;
            }
            // A day whose deciding moment lies in the tithi's month.
            QDate inTithi = day;
            if (at == r.tithi) {
                // The first such day: the day before does not hold it yet.
                EXPECT_TRUE(shortlyBefore(tithiOn(r.moment, day.addDays(-1)), r.tithi));
            } else {
                // A tithi that no deciding moment holds: it began after this
                // day's moment and ended before the next one.
                EXPECT_EQ(at, previousTithi(r.tithi));
                EXPECT_EQ(tithiOn(r.moment, day.addDays(1)), nextTithi(r.tithi));
                inTithi = day.addDays(1);
            }
            if (r.shunsBhadra) {
                EXPECT_NE(karanaAtMidnight(day), "Vishti (Bhadra)");
            }
            // Kept in the month the rule names, never in an adhika month.
            if (r.tithi < 30 || at == r.tithi) {
                const LunarMonth month = lunarMonthAt(julianDayOf(*decidingMoment(r.moment, inTithi)));
                EXPECT_TRUE(month.holds(r.month - 1)) << month.name().toStdString();
                EXPECT_FALSE(month.adhika);
            }
        }
    }
}

TEST(FestivalCalendar, MakarSankrantiIsTheDayOfTheSunsIngress) {
    for (int year = 2024; year <= 2028; ++year) {
        SCOPED_TRACE(year);
        const QDateTime ingress = makarIngress(year);
        EXPECT_EQ(sunSignAt(ingress.addSecs(-3600)), "Sagittarius");
        EXPECT_EQ(sunSignAt(ingress.addSecs(3600)), "Capricorn");
        const QDate date = festivalDates(year).value(QLatin1String(kMakarSankranti));
        const QDateTime sunset = *decidingMoment(Moment::Sunset, date);
        const QDateTime sunsetBefore = *decidingMoment(Moment::Sunset, date.addDays(-1));
        // On that day before its sunset, or after the sunset of the day before.
        EXPECT_LT(ingress, sunset);
        EXPECT_GE(ingress, sunsetBefore);
    }
}

// Days as the almanacs print them for Delhi, chosen where every reckoning
// agrees. References: the Government of India's central holiday lists (DoPT
// office memoranda) for Maha Shivaratri, Holi, Ram Navami, Dussehra and
// Diwali; the almanacs (Drik Panchang, New Delhi) for the others.
TEST(FestivalCalendar, PublishedDays) {
    struct Case {
        const char *id;
        QDate date;
    };
    const Case cases[] = {
        {"makar_sankranti", {2023, 1, 15}},  // ingress after sunset on the 14th
        {"makar_sankranti", {2024, 1, 15}},  // ingress before dawn on the 15th
        {"makar_sankranti", {2025, 1, 14}},
        {"maha_shivratri", {2024, 3, 8}},
        {"maha_shivratri", {2025, 2, 26}},
        {"holi", {2023, 3, 8}},              // the Bhadra of the 6th lasted past midnight
        {"holi", {2024, 3, 25}},
        {"holi", {2025, 3, 14}},
        {"ram_navami", {2024, 4, 17}},
        {"ram_navami", {2025, 4, 6}},
        {"nag_panchami", {2023, 8, 21}},     // after the adhika Shravana of 2023
        {"krishna_janmashtami", {2024, 8, 26}},
        {"ganesh_chaturthi", {2024, 9, 7}},
        {"dussehra", {2024, 10, 12}},
        {"dussehra", {2025, 10, 2}},
        {"diwali", {2025, 10, 20}},
        {"nirjala_ekadashi", {2026, 6, 25}}, // after the adhika Jyeshtha of 2026
    };
    for (const Case &c : cases)
        EXPECT_EQ(festivalDates(c.date.year()).value(QLatin1String(c.id)), c.date) << c.id << " " << c.date.year();
}

// Adhika months as the almanacs give them: no festival is kept in one.
TEST(FestivalCalendar, AdhikaMonths) {
    struct Case {
        QDate inside;
        int month;
        bool adhika;
    };
    const Case cases[] = {
        {{2020, 10, 1}, 7, true},  {{2020, 10, 20}, 7, false}, // Ashvina 2020
        {{2023, 8, 1}, 5, true},   {{2023, 8, 20}, 5, false},  // Shravana 2023
        {{2026, 6, 1}, 3, true},   {{2026, 6, 20}, 3, false},  // Jyeshtha 2026
        {{2025, 4, 1}, 1, false},  {{2025, 10, 25}, 8, false},
    };
    for (const Case &c : cases) {
        const LunarMonth m = lunarMonthAt(julianDayOf(QDateTime(c.inside, QTime(6, 30), Qt::UTC)));
        EXPECT_EQ(m.index + 1, c.month) << c.inside.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(m.adhika, c.adhika) << c.inside.toString(Qt::ISODate).toStdString();
    }
}

// 1982-83: Adhika Ashwin, then a kshaya month from 14 Jan 1983 with the
// Sun's ingresses into Makara and Kumbha (Pausha with Magha in it), then
// Adhika Phalguna. Magha's festivals are kept in the kshaya month, Holi in
// the true Phalguna after the adhika one.
TEST(FestivalCalendar, AKshayaMonthKeepsTheFestivalsOfTheMonthItSwallows) {
    struct Case {
        const char *id;
        QDate date;
        bool inKshaya;
    };
    const Case cases[] = {
        {"vasant_panchami", {1983, 1, 19}, true},
        {"maha_shivratri", {1983, 2, 11}, true},
        {"holi", {1983, 3, 29}, false},
    };
    const QHash<QString, QDate> dates = festivalDates(1983);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QDate date = dates.value(QLatin1String(c.id));
        EXPECT_EQ(date, c.date);
        const LunarRule &r = *std::find_if(lunarRules().begin(), lunarRules().end(),
                                           [&](const LunarRule &x) { return QLatin1String(x.id) == QLatin1String(c.id); });
        const LunarMonth m = lunarMonthAt(julianDayOf(*decidingMoment(r.moment, date.addDays(-r.daysAfter))));
        EXPECT_EQ(m.kshaya, c.inKshaya);
        EXPECT_TRUE(m.holds(r.month - 1));
        EXPECT_EQ(m.index + 1 == r.month, !c.inKshaya); // the swallowed name is not the month's first
    }
}

// The old fixed table's days for 2025-2027 that agree with the rules.
TEST(FestivalCalendar, TheOldTableWhereItAgreed) {
    struct Row {
        const char *id;
        QDate d25, d26, d27; // invalid where the table contradicted the rule
    };
    const Row rows[] = {
        {"makar_sankranti", {2025, 1, 14}, {2026, 1, 14}, {2027, 1, 15}},
        {"vasant_panchami", {2025, 2, 2}, {2026, 1, 23}, {2027, 2, 11}},
        {"maha_shivratri", {2025, 2, 26}, {2026, 2, 15}, {2027, 3, 6}},
        {"holi", {2025, 3, 14}, {2026, 3, 4}, {2027, 3, 23}},
        {"ram_navami", {2025, 4, 6}, {}, {2027, 4, 15}},
        {"hanuman_jayanti", {2025, 4, 12}, {2026, 4, 2}, {}},
        {"akshaya_tritiya", {2025, 4, 30}, {2026, 4, 19}, {2027, 5, 9}},
        {"nirjala_ekadashi", {2025, 6, 6}, {}, {}},
        {"guru_purnima", {2025, 7, 10}, {}, {2027, 7, 18}},
        {"nag_panchami", {2025, 7, 29}, {2026, 8, 17}, {}},
        {"raksha_bandhan", {2025, 8, 9}, {2026, 8, 28}, {2027, 8, 17}},
        {"ganesh_chaturthi", {2025, 8, 27}, {2026, 9, 14}, {2027, 9, 4}},
        {"sharad_navratri", {2025, 9, 22}, {2026, 10, 11}, {2027, 9, 30}},
        {"dussehra", {2025, 10, 2}, {2026, 10, 20}, {}},
        {"karwa_chauth", {2025, 10, 10}, {2026, 10, 29}, {}},
        {"dhanteras", {2025, 10, 18}, {2026, 11, 6}, {2027, 10, 27}},
        {"diwali", {2025, 10, 20}, {2026, 11, 8}, {2027, 10, 29}},
        {"chhath_puja", {2025, 10, 27}, {2026, 11, 15}, {2027, 11, 4}},
        {"dev_uthani_ekadashi", {}, {2026, 11, 20}, {2027, 11, 10}},
    };
    const QHash<QString, QDate> byYear[] = {festivalDates(2025), festivalDates(2026), festivalDates(2027)};
    for (const Row &r : rows) {
        const QDate days[] = {r.d25, r.d26, r.d27};
        for (int i = 0; i < 3; ++i)
            if (days[i].isValid()) {
                EXPECT_EQ(byYear[i].value(QLatin1String(r.id)), days[i]) << r.id;
            }
    }
}

// The old table's 2027 days that contradicted their own tithi, and the days
// the rules give instead.
TEST(FestivalCalendar, MendsTheOldTablesContradictions) {
    struct Case {
        const char *id;
        QDate oldDay;
        int tithiAtItsSunrise;
        QDate ruled;
    };
    const Case cases[] = {
        {"nirjala_ekadashi", {2027, 6, 15}, 12, {2027, 6, 14}}, // Shukla Dwadashi
        {"hanuman_jayanti", {2027, 4, 21}, 16, {2027, 4, 20}},  // Krishna Pratipada
        {"nag_panchami", {2027, 8, 7}, 6, {2027, 8, 6}},        // Shukla Shashthi
    };
    const QHash<QString, QDate> dates = festivalDates(2027);
    for (const Case &c : cases) {
        EXPECT_EQ(tithiOn(Moment::Sunrise, c.oldDay), c.tithiAtItsSunrise) << c.id;
        EXPECT_EQ(dates.value(QLatin1String(c.id)), c.ruled) << c.id;
    }
}

TEST(FestivalCalendar, EveryYearOfTheSpanAndNoneOutside) {
    QElapsedTimer timer;
    timer.start();
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const QHash<QString, QDate> dates = festivalDates(year);
        ASSERT_EQ(dates.size(), lunarRules().size() + 1) << year;
        for (const QDate &d : dates) ASSERT_EQ(d.year(), year);
    }
    // A year's festivals are reckoned in a few milliseconds.
    const double perYear = double(timer.elapsed()) / (kLastYear - kFirstYear + 1);
    std::printf("festival dates: %.2f ms a year\n", perYear);
    EXPECT_LT(perYear, 50.0);
    EXPECT_TRUE(festivalDates(kFirstYear - 1).isEmpty());
    EXPECT_TRUE(festivalDates(kLastYear + 1).isEmpty());
    EXPECT_FALSE(decidingMoment(Moment::Sunrise, QDate()).has_value());
    EXPECT_EQ(tithiAt(QDateTime()), 0);
}

// "Today" for the festivals and the day's notices is the reference place's
// date at the instant, however the instant is written and whatever the
// computer's zone: at 20:00 UTC on 28 Dec it is already 29 Dec in New Delhi.
TEST(FestivalCalendar, TodayIsTheReferencePlacesDate) {
    const QDateTime utc(QDate(2026, 12, 28), QTime(20, 0), QTimeZone::utc());
    for (const QDateTime &at : {utc, utc.toOffsetFromUtc(-8 * 3600), utc.toOffsetFromUtc(14 * 3600)})
        EXPECT_EQ(vt::festivalcal::referenceDate(at), QDate(2026, 12, 29)) << at.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(vt::festivalcal::referenceDate(utc.addSecs(-2 * 3600)), QDate(2026, 12, 28)) << "18:00 UTC is 23:30 there";
}
