// The festival records: the built-in calendar, countdowns, server merges and the strip's filters.
#include "models/hindu_festival_model.h"
#include "utils/festival_list.h"

#include "utils/festival_calendar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// Malformed JSON gives an empty array and no error, so a typing slip in a literal shows up as
// missing records.
QJsonArray items(const char *json) { return QJsonDocument::fromJson(json).array(); }

// Returns a reference into the list, or to an empty record when the id is missing, so that a
// comparison fails instead of crashing. With a temporary list the reference lasts only to the end
// of the full expression; copy the record to keep it longer.
const HinduFestival &byId(const QList<HinduFestival> &list, const char *id) {
    for (const HinduFestival &f : list)
        if (f.id == QLatin1String(id)) return f;
    static const HinduFestival none;
    return none;
}

// The ids in list order, so one comparison checks membership, order and duplicates.
QStringList ids(const QList<HinduFestival> &list) {
    QStringList out;
    for (const HinduFestival &f : list) out << qPrintable(f.id);
    return out;
}

} // namespace

// The records carry the days their rules give, for any year of the calendar.
TEST(FestivalRecords, DatedByTheirRules) {
    // 1900 and 2100 are the outermost years with dates; the years just beyond them are tested
    // further down.
    for (int year : {1900, 2025, 2027, 2100}) {
        const QHash<QString, QDate> dates = festivalcal::festivalDates(year);
        for (const HinduFestival &f : festivals::calculateLocalFestivals(year)) {
            // Checked first because an id missing from the table gives an invalid date, which
            // could match an equally invalid date in the record.
            EXPECT_TRUE(dates.value(f.id).isValid()) << year << " " << qPrintable(f.id);
            EXPECT_EQ(f.date, QDateTime(dates.value(f.id), QTime(0, 0))) << year << " " << qPrintable(f.id);
        }
    }
    // A fixed day as an anchor: the loop above only shows that records and calendar agree with
    // each other.
    EXPECT_EQ(byId(festivals::calculateLocalFestivals(2025), "diwali").date, QDateTime(QDate(2025, 10, 20), QTime(0, 0)));
}

// Makar Sankranti follows the Sun: its paksha is that of its own day.
TEST(FestivalRecords, MakarSankrantiPakshaOfItsDay) {
    struct Case {
        int year;
        const char *paksha;
    };
    const Case cases[] = {
        {2024, "Shukla Paksha"},  // 15 January 2024, four days after the new moon
        {2025, "Krishna Paksha"}, // 14 January 2025, the day after the full moon
        {2101, "—"},
    };
    for (const Case &c : cases) {
        const HinduFestival f = byId(festivals::calculateLocalFestivals(c.year), "makar_sankranti");
        EXPECT_EQ(f.paksha, QString::fromUtf8(c.paksha)) << c.year;
        // Dating a record again for its own year must not change its paksha.
        const auto again = festivals::datedFor({f}, c.year);
        // 2101 has no dates and may give no record at all, so there is a comparison only when one
        // came back.
        if (!again.isEmpty()) {
            EXPECT_EQ(again.first().paksha, f.paksha);
        }
    }
    // The 2024 record says "Shukla Paksha"; moved to 2025 it must take that year's value and not
    // carry the old one along.
    EXPECT_EQ(festivals::datedFor({byId(festivals::calculateLocalFestivals(2024), "makar_sankranti")}, 2025).first().paksha,
              "Krishna Paksha");
}

TEST(FestivalRecords, TwentyFullRecordsWithDistinctDates) {
    const QList<HinduFestival> list = festivals::calculateLocalFestivals(2026);
    ASSERT_EQ(list.size(), 20);
    // The list keeps an order of its own, not that of the dates: Diwali, on 8 November, comes
    // before festivals of January.
    EXPECT_EQ(list.first().id, "diwali");
    EXPECT_EQ(list.last().id, "nag_panchami");
    QSet<QDate> dates;
    QMap<QString, int> categories;
    for (const HinduFestival &f : list) {
        const QJsonObject j = f.toJson();
        // Every one of the 15 values must be a non-empty string; a number or null would read as
        // empty text in the loop below and fail.
        EXPECT_EQ(j.size(), 15);
        for (auto it = j.begin(); it != j.end(); ++it) EXPECT_FALSE(it.value().toString().isEmpty()) << qPrintable(f.id) << qPrintable(it.key());
        EXPECT_TRUE(f.mantra.contains(QStringLiteral("॥"))) << qPrintable(f.id);
        for (const QString &p : {f.significance, f.astrologicalSignificance, f.ritualsAndUpay})
            EXPECT_GE(p.size(), 180) << qPrintable(f.id);
        // The set drops repeated days, so 20 entries at the end prove that no two festivals share
        // one.
        dates.insert(f.date.date());
        ++categories[f.category];
    }
    EXPECT_EQ(dates.size(), 20);
    // The four counts add up to the 20 records (10 + 4 + 4 + 2), so no record has another
    // category.
    EXPECT_EQ(categories.value("Major Parva"), 10);
    EXPECT_EQ(categories.value("Vrat & Fasting"), 4);
    EXPECT_EQ(categories.value("Seasonal"), 4);
    EXPECT_EQ(categories.value("Jayanti"), 2);
    // A local date is written without a zone suffix; a UTC date ends in "Z", as the merge test
    // shows.
    EXPECT_EQ(list.first().toJson().value("date").toString(), "2026-11-08T00:00:00.000");
}

// A year the calendar does not reckon carries no dates rather than another year's.
TEST(FestivalRecords, UncoveredYearHasNoDates) {
    EXPECT_TRUE(festivals::yearCovered(2028));
    // The years directly before and after the calendar's range.
    for (int year : {1899, 2101}) {
        EXPECT_FALSE(festivals::yearCovered(year));
        for (const HinduFestival &f : festivals::calculateLocalFestivals(year)) {
            EXPECT_FALSE(f.date.isValid()) << year << " " << qPrintable(f.id);
            // An undated festival has no day count at all; a 0 would read as today.
            EXPECT_FALSE(f.daysUntil(QDate(year, 6, 1)).has_value());
            EXPECT_EQ(f.countdownText(QDate(year, 6, 1)), "—");
        }
    }
    EXPECT_EQ(festivalDatesUnavailableText(2101), "Dates for 2101 not available");
}

TEST(FestivalCountdown, AroundTheDay) {
    HinduFestival f;
    f.date = QDateTime(QDate(2025, 10, 20), QTime(0, 0));
    struct Case {
        QDate today;
        int days;
        const char *text;
    };
    // The count is festival minus today, so days ahead are positive. From 20 October 2024 it is
    // 365 and not 366, because that leap year's 29 February has already passed.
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
    // Where clocks go forward on 30 March 2025, the two midnights are 23 hours apart; whole
    // 24-hour spans would give 0 here.
    EXPECT_EQ(f.daysUntil(QDate(2025, 3, 30)), 1);
}

TEST(FestivalMerge, MatchesByIdOrName) {
    // Items with only a name still find their built-in records. The result holds just the
    // festivals sent, in the reply's order, and texts the server left out come from the built-in
    // record.
    const auto two = festivals::mergeRemote(items(R"([{"name":"Maha Shivratri"},{"name":"Diwali"}])"), 2025);
    EXPECT_EQ(ids(two), (QStringList{"maha_shivratri", "diwali"}));
    EXPECT_EQ(two[1].significance, byId(festivals::calculateLocalFestivals(2025), "diwali").significance);

    // Ids match regardless of case, with spaces read as underscores, so "GURU   Purnima" finds
    // guru_purnima. An id of 7 matches nothing and its item is dropped despite the name "diwali",
    // while a null id falls back to the name. Four items thus give three records, and the repeated
    // festival stays twice.
    const auto keyed = festivals::mergeRemote(
        items(R"([{"id":"GURU   Purnima"},{"id":"guru purnima","name":"X"},{"id":7,"name":"diwali"},{"id":null,"name":"Holi"}])"),
        2026);
    EXPECT_EQ(ids(keyed), (QStringList{"guru_purnima", "guru_purnima", "holi"}));
    // A name from the server replaces the built-in one, even when the match was made by id.
    EXPECT_EQ(keyed[1].name, "X");
    EXPECT_EQ(keyed[0].name, "Guru Purnima (Vyasa Purnima)");
    EXPECT_EQ(keyed[0].date.date(), QDate(2026, 7, 29)); // after the adhika Jyeshtha
    EXPECT_EQ(keyed[0].mantra, byId(festivals::calculateLocalFestivals(2026), "guru_purnima").mantra);
}

TEST(FestivalMerge, ServerTextsButTheRulesDays) {
    // Three kinds of item: full texts with a wrong day, a day that is one off, and an unreadable
    // day with a null text.
    const char *reply = R"([
        {"id":"diwali","date":"2025-11-01T00:00:00Z","tithi":"T","paksha":"P","hindu_month":"M"},
        {"id":"holi","date":"2025-03-15"},
        {"id":"nag_panchami","date":"soon","tithi":null}])";
    const auto list = festivals::mergeRemote(items(reply), 2025);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(QStringList({list[0].tithi, list[0].paksha, list[0].hinduMonth}), QStringList({"T", "P", "M"}));
    // The null tithi counts as not sent, so the built-in text stays.
    EXPECT_EQ(list[2].tithi, "Panchami (5th Tithi)");
    // A server day that contradicts the rule is not shown as the festival's.
    EXPECT_EQ(list[0].date, QDateTime(QDate(2025, 10, 20), QTime(0, 0)));
    // The server said 15 March; the rule's day is the 14th.
    EXPECT_EQ(list[1].date.date(), QDate(2025, 3, 14));
    EXPECT_EQ(list[2].date.date(), QDate(2025, 7, 29));

    // A year the calendar does not reckon takes the server's day as it stands.
    const auto beyond = festivals::mergeRemote(items(R"([
        {"id":"diwali","date":"2101-11-01T00:00:00Z"}, {"id":"holi","date":"2101-03-15"}, {"id":"nag_panchami","date":"soon"}])"),
                                               2101);
    ASSERT_EQ(beyond.size(), 3);
    // The server's "Z" is kept: the date stays in UTC, counts by its calendar day (31 October to 1
    // November is 1) and is written out with the "Z" again.
    EXPECT_EQ(beyond[0].date.timeSpec(), Qt::UTC);
    EXPECT_EQ(beyond[0].daysUntil(QDate(2101, 10, 31)), 1);
    EXPECT_EQ(beyond[0].toJson().value("date").toString(), "2101-11-01T00:00:00.000Z");
    EXPECT_EQ(beyond[1].date.date(), QDate(2101, 3, 15));
    // With neither a rule nor a readable server date the record stays, but undated.
    EXPECT_FALSE(beyond[2].date.isValid());
    // An item that is not an object spoils the reply.
    EXPECT_TRUE(festivals::mergeRemote(items(R"([{"id":"diwali"},3])"), 2025).isEmpty());
}

TEST(FestivalFilters, UpcomingAndCategories) {
    const auto list = festivals::calculateLocalFestivals(2025);
    QList<HinduFestival> sorted = list;
    // The expectations below rely on this order, since the built-in list is not sorted by date.
    std::sort(sorted.begin(), sorted.end(), [](auto &a, auto &b) { return a.date < b.date; });
    const QDate oct21(2025, 10, 21);
    const auto upcoming = festivals::filtered(sorted, "Upcoming", oct21);
    // On the day after Diwali only two of the year's festivals are still ahead. The first is on 27
    // October, six days on.
    EXPECT_EQ(ids(upcoming), (QStringList{"chhath_puja", "dev_uthani_ekadashi"}));
    EXPECT_EQ(upcoming[0].countdownText(oct21), "In 6 days");
    EXPECT_TRUE(festivals::isNear(upcoming[0], oct21));
    EXPECT_FALSE(festivals::isNear(upcoming[1], oct21));
    // Categories and "All" ignore the given day: all ten major festivals are returned although
    // only two festivals of the year are still to come.
    EXPECT_EQ(festivals::filtered(sorted, "Major Parva", oct21).size(), 10);
    EXPECT_EQ(festivals::filtered(sorted, "Vrat & Fasting", oct21).size(), 4);
    EXPECT_EQ(festivals::filtered(sorted, "All", oct21).size(), 20);

    // Pins the edges of "near": 0 to 7 days ahead. For 8 January, 1 January (7 days) counts and 31
    // December (8 days) does not; the day itself counts, the day after does not.
    HinduFestival f;
    f.date = QDateTime(QDate(2025, 1, 8), QTime(0, 0));
    EXPECT_TRUE(festivals::isNear(f, QDate(2025, 1, 1)));
    EXPECT_FALSE(festivals::isNear(f, QDate(2024, 12, 31)));
    EXPECT_TRUE(festivals::isNear(f, QDate(2025, 1, 8)));
    EXPECT_FALSE(festivals::isNear(f, QDate(2025, 1, 9)));
}

// After the year's last festival "Upcoming" turns to the coming year's days,
// whatever year the list was built for; only a list no year dates stays as it is.
TEST(FestivalFilters, UpcomingAfterTheYearsLastFestival) {
    // Takes the list by value and returns the sorted copy; festivals on the same day keep their
    // order.
    const auto sorted = [](QList<HinduFestival> l) {
        std::stable_sort(l.begin(), l.end(), [](auto &a, auto &b) { return a.date < b.date; });
        return l;
    };
    // Both lists are named variables because the cases below point to them.
    const QList<HinduFestival> y2025 = sorted(festivals::calculateLocalFestivals(2025));
    struct Case {
        QDate today;
        const QList<HinduFestival> *list;
        int size;
        const char *first;
        QDate firstDate;
    };
    const QList<HinduFestival> y2100 = sorted(festivals::calculateLocalFestivals(2100));
    // By 3 November the last 2025 festival is over, so all 20 come with their 2026 days. On 20
    // January 2026 Makar Sankranti, on the 14th, has passed, which leaves 19 starting with 23
    // January.
    const Case cases[] = {
        {{2025, 12, 28}, &y2025, 20, "makar_sankranti", {2026, 1, 14}},
        {{2025, 11, 3}, &y2025, 20, "makar_sankranti", {2026, 1, 14}},
        // A 2025 list still shown on 2 January 2026: the days of 2026.
        {{2026, 1, 2}, &y2025, 20, "makar_sankranti", {2026, 1, 14}},
        {{2026, 1, 20}, &y2025, 19, "vasant_panchami", {2026, 1, 23}},
        // No year after 2100 is reckoned: the whole list, as it was.
        {{2100, 12, 28}, &y2100, 20, "makar_sankranti", {2100, 1, 15}},
    };
    for (const Case &c : cases) {
        const auto up = festivals::filtered(*c.list, "Upcoming", c.today);
        ASSERT_EQ(up.size(), c.size) << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(up.first().id, c.first);
        EXPECT_EQ(up.first().date.date(), c.firstDate);
        // Only the days move to another year; the texts are those of the list passed in.
        EXPECT_EQ(up.first().significance, byId(*c.list, c.first).significance);
    }
    // Three days to 31 December and 14 more to 14 January make 17, so the countdown crosses the
    // year's end.
    EXPECT_EQ(festivals::filtered(y2025, "Upcoming", QDate(2025, 12, 28)).first().countdownText(QDate(2025, 12, 28)),
              "In 17 days");
    // The other filters keep the list's own year.
    EXPECT_EQ(festivals::filtered(y2025, "All", QDate(2025, 12, 28)).first().date.date().year(), 2025);
}
