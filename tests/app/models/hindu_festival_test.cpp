// The festival records: the built-in calendar, countdowns, server merges and the strip's filters.
#include "models/hindu_festival_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

using namespace vt;

namespace {

QJsonArray items(const char *json) { return QJsonDocument::fromJson(json).array(); }

const HinduFestival &byId(const QList<HinduFestival> &list, const char *id) {
    for (const HinduFestival &f : list)
        if (f.id == QLatin1String(id)) return f;
    static const HinduFestival none;
    return none;
}

QStringList ids(const QList<HinduFestival> &list) {
    QStringList out;
    for (const HinduFestival &f : list) out << qPrintable(f.id);
    return out;
}

} // namespace

TEST(FestivalCalendar, DatesOfEachCoveredYear) {
    struct Case {
        int year;
        const char *id;
        QDate date;
    };
    const Case cases[] = {
        {2025, "diwali", {2025, 10, 20}},        {2026, "diwali", {2026, 11, 8}},
        {2027, "diwali", {2027, 10, 29}},        {2025, "makar_sankranti", {2025, 1, 14}},
        {2027, "maha_shivratri", {2027, 3, 6}},  {2026, "vasant_panchami", {2026, 1, 23}},
        {2025, "dev_uthani_ekadashi", {2025, 11, 1}},
    };
    for (const Case &c : cases) {
        const HinduFestival &f = byId(festivals::calculateLocalFestivals(c.year), c.id);
        EXPECT_EQ(f.date, QDateTime(c.date, QTime(0, 0))) << c.year << " " << c.id;
    }
}

TEST(FestivalCalendar, TwentyFullRecordsWithDistinctDates) {
    const QList<HinduFestival> list = festivals::calculateLocalFestivals(2026);
    ASSERT_EQ(list.size(), 20);
    EXPECT_EQ(list.first().id, "diwali");
    EXPECT_EQ(list.last().id, "nag_panchami");
    QSet<QDate> dates;
    QMap<QString, int> categories;
    for (const HinduFestival &f : list) {
        const QJsonObject j = f.toJson();
        EXPECT_EQ(j.size(), 15);
        for (auto it = j.begin(); it != j.end(); ++it) EXPECT_FALSE(it.value().toString().isEmpty()) << qPrintable(f.id) << qPrintable(it.key());
        EXPECT_TRUE(f.mantra.contains(QStringLiteral("॥"))) << qPrintable(f.id);
        for (const QString &p : {f.significance, f.astrologicalSignificance, f.ritualsAndUpay})
            EXPECT_GE(p.size(), 180) << qPrintable(f.id);
        dates.insert(f.date.date());
        ++categories[f.category];
    }
    EXPECT_EQ(dates.size(), 20);
    EXPECT_EQ(categories.value("Major Parva"), 10);
    EXPECT_EQ(categories.value("Vrat & Fasting"), 4);
    EXPECT_EQ(categories.value("Seasonal"), 4);
    EXPECT_EQ(categories.value("Jayanti"), 2);
    EXPECT_EQ(list.first().toJson().value("date").toString(), "2026-11-08T00:00:00.000");
}

// A year the table does not cover carries no dates rather than another year's.
TEST(FestivalCalendar, UncoveredYearHasNoDates) {
    for (int year : {2024, 2028}) {
        EXPECT_FALSE(festivals::yearCovered(year));
        for (const HinduFestival &f : festivals::calculateLocalFestivals(year)) {
            EXPECT_FALSE(f.date.isValid()) << year << " " << qPrintable(f.id);
            EXPECT_FALSE(f.daysUntil(QDate(year, 6, 1)).has_value());
            EXPECT_EQ(f.countdownText(QDate(year, 6, 1)), "—");
        }
    }
    EXPECT_EQ(festivalDatesUnavailableText(2028), "Dates for 2028 not available");
}

TEST(FestivalCountdown, AroundTheDay) {
    HinduFestival f;
    f.date = QDateTime(QDate(2025, 10, 20), QTime(0, 0));
    struct Case {
        QDate today;
        int days;
        const char *text;
    };
    const Case cases[] = {
        {{2025, 10, 20}, 0, "Today 🪔"}, {{2025, 10, 19}, 1, "Tomorrow"},  {{2025, 10, 18}, 2, "In 2 days"},
        {{2025, 10, 21}, -1, "Yesterday"}, {{2025, 10, 22}, -2, "2 days ago"}, {{2024, 10, 20}, 365, "In 365 days"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(f.daysUntil(c.today), c.days) << c.today.toString().toStdString();
        EXPECT_EQ(f.countdownText(c.today), QString::fromUtf8(c.text));
    }
}

// A day made short by a clock change still counts as a whole day.
TEST(FestivalCountdown, CountsCalendarDaysAcrossAClockChange) {
    HinduFestival f;
    f.date = QDateTime(QDate(2025, 3, 31), QTime(0, 0));
    EXPECT_EQ(f.daysUntil(QDate(2025, 3, 30)), 1);
}

TEST(FestivalMerge, MatchesByIdOrName) {
    const auto two = festivals::mergeRemote(items(R"([{"name":"Maha Shivratri"},{"name":"Diwali"}])"), 2025);
    EXPECT_EQ(ids(two), (QStringList{"maha_shivratri", "diwali"}));
    EXPECT_EQ(two[1].significance, byId(festivals::calculateLocalFestivals(2025), "diwali").significance);

    const auto keyed = festivals::mergeRemote(
        items(R"([{"id":"GURU   Purnima"},{"id":"guru purnima","name":"X"},{"id":7,"name":"diwali"},{"id":null,"name":"Holi"}])"),
        2026);
    EXPECT_EQ(ids(keyed), (QStringList{"guru_purnima", "guru_purnima", "holi"}));
    EXPECT_EQ(keyed[1].name, "X");
    EXPECT_EQ(keyed[0].name, "Guru Purnima (Vyasa Purnima)");
    EXPECT_EQ(keyed[0].date.date(), QDate(2026, 6, 29));
    EXPECT_EQ(keyed[0].mantra, byId(festivals::calculateLocalFestivals(2026), "guru_purnima").mantra);
}

TEST(FestivalMerge, ServerFieldsAndDates) {
    const auto list = festivals::mergeRemote(items(R"([
        {"id":"diwali","date":"2025-11-01T00:00:00Z","tithi":"T","paksha":"P","hindu_month":"M"},
        {"id":"holi","date":"2025-03-15"},
        {"id":"nag_panchami","date":"soon","tithi":null}])"),
                                             2025);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].date.timeSpec(), Qt::UTC);
    EXPECT_EQ(list[0].daysUntil(QDate(2025, 10, 31)), 1);
    EXPECT_EQ(list[0].toJson().value("date").toString(), "2025-11-01T00:00:00.000Z");
    EXPECT_EQ(QStringList({list[0].tithi, list[0].paksha, list[0].hinduMonth}), QStringList({"T", "P", "M"}));
    EXPECT_EQ(list[1].date.date(), QDate(2025, 3, 15));
    EXPECT_EQ(list[2].date.date(), QDate(2025, 7, 29));
    EXPECT_EQ(list[2].tithi, "Panchami (5th Tithi)");
    // An item that is not an object spoils the reply.
    EXPECT_TRUE(festivals::mergeRemote(items(R"([{"id":"diwali"},3])"), 2025).isEmpty());
}

TEST(FestivalFilters, UpcomingAndCategories) {
    const auto list = festivals::calculateLocalFestivals(2025);
    QList<HinduFestival> sorted = list;
    std::sort(sorted.begin(), sorted.end(), [](auto &a, auto &b) { return a.date < b.date; });
    const QDate oct21(2025, 10, 21);
    const auto upcoming = festivals::filtered(sorted, "Upcoming", oct21);
    EXPECT_EQ(ids(upcoming), (QStringList{"chhath_puja", "dev_uthani_ekadashi"}));
    EXPECT_EQ(upcoming[0].countdownText(oct21), "In 6 days");
    EXPECT_TRUE(festivals::isNear(upcoming[0], oct21));
    EXPECT_FALSE(festivals::isNear(upcoming[1], oct21));
    // Every festival past: the whole list.
    EXPECT_EQ(festivals::filtered(sorted, "Upcoming", QDate(2026, 1, 1)).size(), 20);
    EXPECT_EQ(festivals::filtered(sorted, "Major Parva", oct21).size(), 10);
    EXPECT_EQ(festivals::filtered(sorted, "Vrat & Fasting", oct21).size(), 4);
    EXPECT_EQ(festivals::filtered(sorted, "All", oct21).size(), 20);

    HinduFestival f;
    f.date = QDateTime(QDate(2025, 1, 8), QTime(0, 0));
    EXPECT_TRUE(festivals::isNear(f, QDate(2025, 1, 1)));
    EXPECT_FALSE(festivals::isNear(f, QDate(2024, 12, 31)));
    EXPECT_TRUE(festivals::isNear(f, QDate(2025, 1, 8)));
    EXPECT_FALSE(festivals::isNear(f, QDate(2025, 1, 9)));
}
