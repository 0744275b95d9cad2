#include "screens/daily/panchang_screen.h"
#include "screens/daily/panchang_model.h"

#include "app/screens/shell_fixture.h"
#include "support/api_fixtures.h"
#include "support/view_shot.h"
#include "support/fake_server.h"
#include "support/offline_translations.h"
#include "support/waits.h"
#include "screens/daily/panchang_art.h"
#include "widgets/bottom_sheet.h"
#include "widgets/header_band.h"
#include "widgets/morvik_drawer.h"
#include "widgets/scroll_page.h"
#include "services/translation_service.h"
#include "utils/day_muhurtas.h"
#include "utils/lunar_calendar.h"
#include "utils/panchang_limbs.h"
#include "utils/sun_times.h"
#include <QPointer>
#include <QToolButton>

#include <QCoroTask>
#include <QJsonObject>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

bool hasText(const QWidget *w, const QString &text)
{
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (l->text() == text)
            return true;
    return false;
}

QString textOf(const QWidget *w, const char *name)
{
    const auto *l = w->findChild<QLabel *>(QString::fromUtf8(name));
    return l ? l->text() : QStringLiteral("<none>");
}

const QJsonObject kReply{
    {"date", "07 Mar 2025, Friday"},
    {"timings", QJsonObject{{"sunrise", "05:30 AM"}, {"sunset", "07:05 PM"}, {"moonrise", "10:01 AM"}}},
    {"calendar", QJsonObject{{"sun_sign", " Capricorn"}, {"moon_sign", "Taurus"}}},
    {"panchang", QJsonObject{{"tithi", "Shukla Ekadashi (till 03:10 PM)"}, {"nakshatra", ""}, {"yoga", "Vyaghata"}}},
    {"inauspicious", QJsonObject{{"rahu", "10:30 AM – 12:00 PM"}, {"gulikai", "07:30 AM – 09:00 AM"}}},
};

struct PanchangHarness {
    ApiHarness api;
    AppServices services = testServices();
    std::unique_ptr<PanchangScreen> screen;

    PanchangHarness()
    {
        services.api = api.api.get();
        services.clock = &api.clock; // 7 March 2025, 09:05 in India
    }
    void open()
    {
        screen = std::make_unique<PanchangScreen>(services);
        screen->resize(1280, 720);
        settle();
    }
    // The page with kReply, shown and scrolled down to `y`.
    QScrollBar *shownAt(int y)
    {
        api.server.on("POST", route::kPanchang, FakeReply::json(kReply));
        open();
        screen->resize(800, 600);
        screen->show();
        drainEvents();
        QScrollBar *bar = screen->scrollPage()->verticalScrollBar();
        bar->setValue(y);
        return bar;
    }
    void settle() { EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->isLoading(); }, 6000)); }
    QUrlQuery lastForm() const { return api.server.requestsTo(route::kPanchang).last().form(); }
};


} // namespace

TEST(PanchangRules, DayLengthPakshaAndSanskritNames)
{
    struct Case {
        const char *rise, *set, *want;
    };
    // What cannot be read gives "—", never a fixed day length.
    const Case cases[] = {{"05:30 AM", "07:05 PM", "13h 35m"}, {" 06:15 am", "06:04 PM", "11h 49m"},
                          {"06:00 PM", "06:30 PM", "—"},       {"07:00 PM", "06:00 AM", "—"},
                          {"dawn", "06:00 PM", "—"},           {"—", "—", "—"},
                          {"06:00 AM", "07:01 AM", "1h 1m"}};
    for (const Case &c : cases)
        EXPECT_EQ(panchang::dayLength(c.rise, c.set), c.want) << c.rise << " " << c.set;

    EXPECT_EQ(panchang::pakshaOf("Shukla Ekadashi (till 03:10 PM)"), "Shukla Paksha");
    EXPECT_EQ(panchang::pakshaSubtitle("Shukla Ekadashi (till 03:10 PM)"), "Shukla Ekadashi");
    EXPECT_EQ(panchang::pakshaSubtitle("(x)"), "—");
    EXPECT_EQ(panchang::pakshaOf("Dwitiya"), "Krishna Paksha");
    EXPECT_EQ(panchang::pakshaOf(""), "—");
    EXPECT_EQ(panchang::pakshaOf("—"), "—");
    EXPECT_EQ(panchang::sanskritZodiac(" Capricorn"), "Makara");
    EXPECT_EQ(panchang::sanskritZodiac("Makar"), "Makar");
}

TEST(PanchangRules, EachPresetPlaceHasItsOwnOffsetOnTheDate)
{
    struct Case {
        const char *name;
        QDate date;
        int minutes;
    };
    const Case cases[] = {{"India (Delhi)", {2025, 7, 1}, 330},      {"USA (New York)", {2025, 1, 15}, -300},
                          {"USA (New York)", {2025, 7, 1}, -240},    {"UK (London)", {2025, 7, 1}, 60},
                          {"Australia (Sydney)", {2025, 1, 15}, 660}, {"UAE (Dubai)", {2025, 1, 15}, 240}};
    for (const Case &c : cases) {
        const auto &places = panchang::presetPlaces();
        const auto it = std::find_if(places.begin(), places.end(),
                                     [&](const panchang::PresetPlace &p) { return p.name == c.name; });
        ASSERT_NE(it, places.end()) << c.name;
        EXPECT_EQ(panchang::offsetMinutesOn(*it, c.date), c.minutes) << c.name;
    }
}

TEST(PanchangRules, WeekMarksTheRealTodayNotTheSelectedDate)
{
    const auto &delhi = panchang::presetPlaces().first();
    const QList<panchang::WeekRow> rows = panchang::weekRows(QDate(2025, 12, 30), QDate(2026, 1, 1), delhi);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0].dateText, "30 Dec, Tuesday");
    EXPECT_EQ(rows[6].date, QDate(2026, 1, 5));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(rows[i].today, i == 2) << i;
    EXPECT_NE(rows[0].detail, rows[6].detail); // computed per day, not one fixed line
    for (const auto &r : panchang::weekRows(QDate(2030, 1, 1), QDate(2026, 1, 1), delhi))
        EXPECT_FALSE(r.today);
}

TEST(PanchangRules, LocalReplyComputesTheWholeDayAtThePlace)
{
    // New Delhi, Friday 1 Jan 2027: Shaka 1948 and Vikram 2083, in the dark half of Margashirsha.
    const auto &delhi = panchang::presetPlaces().first();
    const QDate day(2027, 1, 1);
    const QJsonObject r = panchang::localReply(delhi, day);
    const QJsonObject cal = r["calendar"].toObject();
    EXPECT_EQ(cal["shaka_samvat"].toString(), "1948");
    EXPECT_EQ(cal["vikram_samvat"].toString(), "2083");
    EXPECT_EQ(cal["gujarati_samvat"].toString(), "2083");
    EXPECT_EQ(cal["amanta_month"].toString(), "Margashirsha");
    EXPECT_EQ(cal["purnimanta_month"].toString(), "Pausha");
    EXPECT_EQ(r["date"].toString(), "01 Jan 2027, Friday");

    const SunTimes sun = sunTimes(day, delhi.lat, delhi.lon, 5.5);
    const MoonTimes moon = moonTimes(day, delhi.lat, delhi.lon, 5.5);
    const DayMuhurtas m = dayMuhurtasAt(day, delhi.lat, delhi.lon, 5.5);
    const QJsonObject t = r["timings"].toObject();
    EXPECT_EQ(t["sunrise"].toString(), sunTimeText(sun.sunrise));
    EXPECT_EQ(t["moonrise"].toString(), sunTimeText(moon.moonrise));
    EXPECT_EQ(t["moonset"].toString(), sunTimeText(moon.moonset));
    const QJsonObject bad = r["inauspicious"].toObject();
    EXPECT_EQ(bad["rahu"].toString(), timeSpanText(m.rahuKalam));
    EXPECT_EQ(bad["gulikai"].toString(), timeSpanText(m.gulikaKalam));
    EXPECT_EQ(bad["dur_muhurtam"].toString(), timeSpansText(m.durMuhurtam));
    EXPECT_EQ(r["auspicious"].toObject()["abhijit"].toString(), timeSpanText(m.abhijit));
    // Friday's Rahu Kalam is the fourth eighth of the daytime.
    const qint64 eighth = sun.sunrise->msecsTo(*sun.sunset) / 8;
    EXPECT_EQ(m.rahuKalam->start, sun.sunrise->addMSecs(3 * eighth));
    EXPECT_EQ(r["limbs_at"].toString(),
              "Tithi, Nakshatra, Yoga and Karana at the day's sunrise: " + sunTimeText(sun.sunrise));
    // The limbs are those of that sunrise.
    const Panchang atSunrise =
        PanchangCalculator::calculatePanchang(*sun.sunrise, PanchangPlace{delhi.lat, delhi.lon, 5.5});
    EXPECT_EQ(r["panchang"].toObject()["tithi"].toString(), atSunrise.tithi);

    // Each limb of the sunrise with the moment it ends, on the place's clock
    // (New York in July on daylight time); the Amrit Kaals that open in the
    // day from the nakshatras' amrita ghatis.
    struct Place {
        int index;
        QDate day;
        int offsetSeconds;
    };
    for (const Place &c : {Place{0, day, 19800}, Place{5, QDate(2026, 7, 14), -4 * 3600},
                           Place{8, QDate(2025, 1, 15), 11 * 3600}}) {
        const panchang::PresetPlace &place = panchang::presetPlaces()[c.index];
        const double zone = c.offsetSeconds / 3600.0;
        const QJsonObject reply = panchang::localReply(place, c.day);
        const QJsonObject limbs = reply["panchang"].toObject();
        const double rise = julianDayOf(*sunTimes(c.day, place.lat, place.lon, zone).sunrise);
        const std::pair<const char *, PanchangLimb> ends[] = {{"tithi_till", PanchangLimb::Tithi},
                                                              {"nakshatra_till", PanchangLimb::Nakshatra},
                                                              {"yoga_till", PanchangLimb::Yoga},
                                                              {"karana_till", PanchangLimb::Karana}};
        for (const auto &[key, limb] : ends) {
            const QDateTime end = instantOf(limbAt(limb, rise).endJd).toOffsetFromUtc(c.offsetSeconds);
            QString want = "Till " + sunTimeText(end);
            if (end.addSecs(30).date() != c.day)
                want += ", " + QLocale::c().toString(end.addSecs(30).date(), "dd MMM");
            EXPECT_EQ(limbs[key].toString(), want) << key << " " << c.index;
        }
        const double nextRise = julianDayOf(*sunTimes(c.day.addDays(1), place.lat, place.lon, zone).sunrise);
        QList<TimeSpan> amrit;
        for (const JdSpan &a : amritKaalsWithin(rise, nextRise))
            amrit << TimeSpan{instantOf(a.startJd).toOffsetFromUtc(c.offsetSeconds),
                              instantOf(a.endJd).toOffsetFromUtc(c.offsetSeconds)};
        EXPECT_EQ(reply["auspicious"].toObject()["amrit_kaal"].toString(), timeSpansText(amrit)) << c.index;
    }

    // Published full moons, on the Delhi clock: Purnima at the day's sunrise ends then.
    struct FullMoon {
        QDate day;
        QTime ends; // IST
    };
    for (const FullMoon &f : {FullMoon{{2024, 1, 25}, {23, 24}}, FullMoon{{2025, 3, 14}, {12, 25}}}) {
        const QJsonObject limbs = panchang::localReply(delhi, f.day)["panchang"].toObject();
        EXPECT_EQ(limbs["tithi"].toString(), "Purnima") << f.day.toString().toStdString();
        const QString till = limbs["tithi_till"].toString();
        ASSERT_TRUE(till.startsWith("Till ")) << till.toStdString();
        const QTime t = QLocale::c().toTime(till.mid(5), "hh:mm AP");
        ASSERT_TRUE(t.isValid()) << till.toStdString();
        EXPECT_LE(std::abs(t.secsTo(f.ends)), 120) << till.toStdString();
    }

    // New Delhi, 2 Mar 2024: the Moon rises late on the 1st and again after midnight.
    EXPECT_EQ(panchang::localReply(delhi, QDate(2024, 3, 2))["timings"].toObject()["moonrise"].toString(), "—");
}

TEST(PanchangRules, ThePlacesDayAtAClockMoment)
{
    const auto &places = panchang::presetPlaces();
    const QDateTime clock(QDate(2026, 12, 27), QTime(20, 0), QTimeZone::utc());
    EXPECT_EQ(panchang::placeDate(places[0], clock), QDate(2026, 12, 28)); // Delhi, 01:30 next day
    EXPECT_EQ(panchang::placeDate(places[5], clock), QDate(2026, 12, 27)); // New York, 15:00
    EXPECT_EQ(panchang::placeDate(places[8], clock), QDate(2026, 12, 28)); // Sydney, 07:00
    // The same instant on another clock gives the same day.
    EXPECT_EQ(panchang::placeDate(places[0], clock.toOffsetFromUtc(-10 * 3600)), QDate(2026, 12, 28));
    EXPECT_EQ(panchang::dateText(QDate(2026, 12, 27)), "27 Dec 2026, Sunday");
}

// The page's description for the states a page goes through: asked, answered
// in full, answered in part, and the server not there.
TEST(PanchangRules, TheDescriptionFollowsThePage)
{
    panchang::PanchangPage page;
    page.place = 5; // New York
    page.date = QDate(2025, 3, 7);
    panchang::PanchangView v = panchang::panchangView(page);
    EXPECT_TRUE(v.loading);
    EXPECT_FALSE(v.showsContent);
    EXPECT_EQ(v.placeText, panchang::presetPlaces()[5].city);
    EXPECT_EQ(v.dateText, "07 Mar 2025, Friday");

    QJsonObject full = kReply;
    full["date"] = "the server's day";
    full["panchang"] = QJsonObject{{"tithi", "Krishna Dwitiya"}, {"nakshatra", "Rohini"}, {"yoga", "Siddhi"},
                                   {"karana", "Bava"}};
    page = {.place = 0, .date = QDate(2025, 3, 7), .loading = false, .hasReply = true, .reply = full,
            .computed = panchang::localReply(panchang::presetPlaces().first(), QDate(2025, 3, 7))};
    v = panchang::panchangView(page);
    EXPECT_TRUE(v.showsContent);
    EXPECT_FALSE(v.unreachable);
    EXPECT_EQ(v.dateText, "the server's day");
    EXPECT_TRUE(v.limbsAt.isEmpty()); // every limb is the server's
    ASSERT_EQ(v.cells.size(), 9);
    EXPECT_EQ(v.cells[5].note, "Makara");
    EXPECT_TRUE(v.cells[5].bracketed);
    EXPECT_EQ(v.cells[8].value, "Krishna Paksha");
    EXPECT_EQ(v.cells[8].note, "Krishna Dwitiya");
    EXPECT_EQ(v.limbs[3].value, "Bava");
    EXPECT_EQ(v.periods[0].value, "10:30 AM – 12:00 PM");
    ASSERT_EQ(v.timings.size(), 7);
    // Amrit Kaal the reply lacks is the place's own, never a fixed time.
    EXPECT_EQ(v.timings[2].value, page.computed["auspicious"].toObject()["amrit_kaal"].toString());
    EXPECT_NE(v.timings[2].value, "—");
    // An end computed here goes only with the same limb computed here.
    for (const panchang::PanchangItem &limb : v.limbs) {
        const QString key = limb.title.toLower();
        const bool same = limb.value == page.computed["panchang"].toObject()[key].toString();
        EXPECT_EQ(limb.till, same ? page.computed["panchang"].toObject()[key + "_till"].toString() : QString())
            << limb.title.toStdString();
    }
    EXPECT_TRUE(v.limbs[1].till.isEmpty()); // the server's Rohini is not the nakshatra computed here

    page.reply = kReply; // no karana, an empty nakshatra: those limbs are this computer's
    v = panchang::panchangView(page);
    EXPECT_EQ(v.limbsAt, page.computed["limbs_at"].toString());
    const QJsonObject computedLimbs = page.computed["panchang"].toObject();
    EXPECT_EQ(v.limbs[3].value, computedLimbs["karana"].toString());
    EXPECT_EQ(v.limbs[3].till, computedLimbs["karana_till"].toString());
    EXPECT_TRUE(v.limbs[3].till.startsWith("Till "));
    EXPECT_EQ(v.cells[7].note, computedLimbs["nakshatra_till"].toString());

    page.local = true;
    page.reply = page.computed;
    v = panchang::panchangView(page);
    EXPECT_TRUE(v.unreachable);
    EXPECT_EQ(v.cells[8].value, page.computed["paksha"].toString());
    EXPECT_EQ(v.cells[8].note, page.computed["panchang"].toObject()["tithi"].toString());
}

TEST(PanchangScreen, TheDateCardNamesThePlacesDay)
{
    // The computer's clock reads 27 Dec, 20:00 UTC; in Delhi it is already the 28th.
    PanchangHarness h;
    FixedClock clock(QDateTime(QDate(2026, 12, 27), QTime(20, 0), QTimeZone::utc()));
    h.services.clock = &clock;
    h.api.server.on("POST", route::kPanchang, FakeReply::raw("oops", 500, "text/plain"));
    h.open();
    QWidget *w = h.screen.get();
    EXPECT_EQ(h.screen->selectedDate(), QDate(2026, 12, 28));
    EXPECT_EQ(textOf(w, "panchangDateValue"), "28 Dec 2026, Monday ▾");
    EXPECT_EQ(h.lastForm().queryItemValue("date"), "2026-12-28");
    // The week sheet marks the place's today.
    h.screen->show();
    h.screen->showWeekSheet();
    EXPECT_NE(h.screen->window()->findChild<QLabel *>("todayBadge"), nullptr);
    // Until a day is picked, another place shows its own today: New York is still on the 27th.
    h.screen->selectPlace(5);
    h.settle();
    EXPECT_EQ(textOf(w, "panchangDateValue"), "27 Dec 2026, Sunday ▾");
    // A picked day stays when the place changes.
    h.screen->selectDate(QDate(2027, 1, 1));
    h.settle();
    h.screen->selectPlace(0);
    h.settle();
    EXPECT_EQ(textOf(w, "panchangDateValue"), "01 Jan 2027, Friday ▾");
}

TEST(PanchangScreen, GoodReplyIsShownAndMissingKeysAreComputedHere)
{
    PanchangHarness h;
    h.api.server.on("POST", route::kPanchang, FakeReply::json(kReply));
    h.open();
    EXPECT_EQ(h.lastForm().queryItemValue("date"), "2025-03-07");
    EXPECT_EQ(h.lastForm().queryItemValue("tz_offset"), "330");
    EXPECT_FALSE(h.screen->showsLocalValues());
    QWidget *w = h.screen.get();
    EXPECT_TRUE(hasText(w, "Shukla Ekadashi (till 03:10 PM)"));
    EXPECT_TRUE(hasText(w, "Shukla Paksha"));
    EXPECT_TRUE(hasText(w, "(Makara)"));
    // An empty nakshatra counts as missing: the day's own, computed here, stands in.
    const QJsonObject computed = panchang::localReply(panchang::presetPlaces().first(), QDate(2025, 3, 7));
    const QString nakshatra = computed["panchang"].toObject()["nakshatra"].toString();
    ASSERT_FALSE(nakshatra.isEmpty());
    ASSERT_NE(nakshatra, "—");
    EXPECT_TRUE(hasText(w, nakshatra)) << nakshatra.toStdString();
    // The computed nakshatra carries its end; the server's tithi gets none of ours.
    EXPECT_EQ(textOf(w, "panchangTillNakshatra"), computed["panchang"].toObject()["nakshatra_till"].toString());
    EXPECT_TRUE(textOf(w, "panchangTillNakshatra").startsWith("Till "));
    EXPECT_EQ(w->findChild<QLabel *>("panchangTillTithi"), nullptr);
    EXPECT_TRUE(hasText(w, "10:30 AM – 12:00 PM"));
    // What the reply lacks is the place's own, never a sample time.
    EXPECT_TRUE(hasText(w, computed["inauspicious"].toObject()["yamaganda"].toString()));
    EXPECT_TRUE(hasText(w, computed["timings"].toObject()["moonset"].toString()));
    EXPECT_FALSE(hasText(w, "12:00 PM – 01:30 PM"));
    EXPECT_FALSE(hasText(w, "08:15 AM"));
    // The nakshatra is this computer's: the page says for which moment.
    EXPECT_EQ(textOf(w, "panchangLimbsAt"), computed["limbs_at"].toString());
    EXPECT_TRUE(textOf(w, "panchangDayLength").endsWith("13h 35m"));
    EXPECT_EQ(textOf(w, "panchangDateValue"), "07 Mar 2025, Friday ▾");
    EXPECT_EQ(w->findChild<QLabel *>("panchangUnreachable"), nullptr);
}

TEST(PanchangScreen, AnotherPlaceSendsItsOffsetOnTheSelectedDate)
{
    PanchangHarness h;
    h.api.server.on("POST", route::kPanchang, FakeReply::json(kReply));
    h.open();
    h.screen->selectDate(QDate(2025, 7, 4));
    h.settle();
    h.screen->selectPlace(5); // New York, in summer time
    h.settle();
    EXPECT_EQ(h.lastForm().queryItemValue("date"), "2025-07-04");
    EXPECT_EQ(h.lastForm().queryItemValue("tz_offset"), "-240");
    EXPECT_EQ(h.lastForm().queryItemValue("lat"), "40.7128");
    const int sent = h.api.server.requestsTo(route::kPanchang).size();
    h.screen->selectDate(QDate(2025, 7, 4)); // the same day again: no request
    h.screen->selectPlace(5);                // the same place: a new request
    h.settle();
    EXPECT_EQ(h.api.server.requestsTo(route::kPanchang).size(), sent + 1);
}

TEST(PanchangScreen, EveryFailureShowsLocalValuesDashesAndOneLine)
{
    FakeReply drop;
    drop.dropConnection = true;
    FakeReply slow = FakeReply::json(kReply);
    slow.delayMs = 2500;
    const std::pair<const char *, FakeReply> cases[] = {
        {"HTTP 500", FakeReply::raw("oops", 500, "text/plain")},
        {"not JSON", FakeReply::raw("<html>", 200, "text/html")},
        {"a list", FakeReply::json(QJsonArray{1})},
        {"dropped", drop},
        {"time-out", slow},
    };
    for (const auto &[name, reply] : cases) {
        PanchangHarness h;
        h.api.server.on("POST", route::kPanchang, reply);
        h.open();
        QWidget *w = h.screen.get();
        ASSERT_TRUE(h.screen->showsLocalValues()) << name;
        EXPECT_NE(w->findChild<QLabel *>("panchangUnreachable"), nullptr) << name;
        const QJsonObject local = panchang::localReply(h.screen->place(), QDate(2025, 3, 7));
        const QString tithi = local["panchang"].toObject()["tithi"].toString();
        EXPECT_NE(tithi, "—") << name;
        EXPECT_TRUE(hasText(w, tithi)) << name;
        EXPECT_FALSE(hasText(w, "Krishna Dwitiya") && tithi != "Krishna Dwitiya") << name;
        EXPECT_FALSE(hasText(w, "04:30 PM – 06:00 PM")) << name; // no sample Rahu Kalam
        EXPECT_FALSE(hasText(w, "2083")) << name;                // no sample samvat
        // The day's periods and years computed for the place, and the moment of the limbs.
        EXPECT_TRUE(hasText(w, local["inauspicious"].toObject()["rahu"].toString())) << name;
        EXPECT_TRUE(hasText(w, "2081")) << name; // Vikram samvat until the new year of 30 Mar 2025
        EXPECT_TRUE(hasText(w, "Phalguna")) << name;
        EXPECT_EQ(textOf(w, "panchangLimbsAt"), local["limbs_at"].toString()) << name;
        EXPECT_EQ(textOf(w, "panchangDateValue"), "07 Mar 2025, Friday ▾") << name;
    }
}

TEST(PanchangScreen, TimingsSheetReadsTheReplyAndNoFixedAmritKaal)
{
    PanchangHarness h;
    h.api.server.on("POST", route::kPanchang, FakeReply::json(kReply));
    h.open();
    h.screen->show();
    h.screen->showTimingsSheet();
    QStringList times;
    for (const QLabel *l : h.screen->window()->findChildren<QLabel *>("timingTime"))
        times << l->text();
    ASSERT_EQ(times.size(), 7);
    // No auspicious section in the reply: the place's own periods of the day,
    // Amrit Kaal from the nakshatras' timing (it showed "—").
    const QJsonObject computed = panchang::localReply(panchang::presetPlaces().first(), QDate(2025, 3, 7));
    EXPECT_EQ(times[0], computed["auspicious"].toObject()["abhijit"].toString());
    EXPECT_EQ(times[1], computed["auspicious"].toObject()["brahma"].toString());
    EXPECT_EQ(times[2], computed["auspicious"].toObject()["amrit_kaal"].toString());
    EXPECT_NE(times[2], "—");
    EXPECT_EQ(times[4], computed["inauspicious"].toObject()["yamaganda"].toString());
    EXPECT_EQ(times[6], computed["inauspicious"].toObject()["dur_muhurtam"].toString());
    EXPECT_NE(times[0], "—");
    EXPECT_EQ(times[3], "10:30 AM – 12:00 PM");
    EXPECT_EQ(times[5], "07:30 AM – 09:00 AM");
}

TEST(PanchangScreen, HeaderPictureLogoAndTheBackControlAsFirstPage)
{
    // Without pictures of its own among the assets the header shows the drawn dawn, never a bare band.
    const QImage dawn = panchang::drawnHeaderPicture({400, 100}).toImage();
    EXPECT_NE(dawn.pixel(5, 5), dawn.pixel(5, 95)); // a sky from night to horizon
    EXPECT_NE(dawn.pixel(248, 85), dawn.pixel(5, 60)); // the sun stands out

    AppServices services = testServices();
    Window win;
    auto *screen = new PanchangScreen(services);
    win.nav.push(screen);
    auto *band = screen->findChild<HeaderBand *>("panchangHeader");
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->hasPicture());
    EXPECT_NE(screen->findChild<QWidget *>("panchangLogo"), nullptr);
    // As the home tab (nothing to go back to) the control opens the page's side drawer.
    screen->findChild<QToolButton *>("panchangBack")->click();
    bool drawer = false;
    for (ModalOverlay *o : ModalOverlay::openIn(screen->window()))
        drawer |= o->findChild<MorvikSideDrawer *>() != nullptr;
    EXPECT_TRUE(drawer);
    EXPECT_EQ(win.nav.depth(), 1);
}

// Opened as a user opens it (a click on the Location card), the sheet shows
// every place, tall enough for them; a place picked closes it, and Escape
// closes it too without leaving the page.
TEST(PanchangScreen, LocationSheetOpensWithItsPlacesAndEscapeClosesIt)
{
    PanchangHarness h;
    h.api.server.on("POST", route::kPanchang, FakeReply::json(kReply));
    Window win;
    win.nav.push(new QWidget); // a page to go back to
    auto *screen = new PanchangScreen(h.services);
    win.nav.push(screen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->isLoading(); }, 6000));
    const auto openSheet = [&] {
        auto *card = screen->findChild<QWidget *>(QStringLiteral("panchangPlace"));
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_TRUE(settled(&win.nav)); // the sheet slides in
        const QList<ModalOverlay *> open = ModalOverlay::openIn(&win.nav);
        return open.isEmpty() ? nullptr : open.first();
    };
    ModalOverlay *o = openSheet();
    ASSERT_NE(o, nullptr);
    const QWidget *sheet = o->findChild<QWidget *>(QStringLiteral("panchangSheet"));
    const int places = int(panchang::presetPlaces().size());
    for (int i = 0; i < places; ++i) {
        auto *b = o->findChild<QPushButton *>(QStringLiteral("place%1").arg(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_TRUE(b->isVisible()) << i;
        EXPECT_GE(b->height(), b->minimumSizeHint().height()) << i;
        EXPECT_TRUE(sheet->rect().contains(QRect(b->mapTo(sheet, QPoint()), b->size()))) << i;
    }
    o->findChild<QPushButton *>(QStringLiteral("place1"))->click();
    EXPECT_TRUE(ModalOverlay::openIn(&win.nav).isEmpty());

    o = openSheet();
    ASSERT_NE(o, nullptr);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : o, Qt::Key_Escape);
    EXPECT_TRUE(settled(&win.nav));
    EXPECT_TRUE(ModalOverlay::openIn(&win.nav).isEmpty());
    EXPECT_EQ(win.nav.currentWidget(), screen); // the page stays
}

namespace {

// Hindi letters; the sign ॐ stands in every language.
bool holdsDevanagari(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() <= 0x097F && c.unicode() != 0x0950; });
}

// Every text the page shows: labels, buttons and their tips.
QStringList shownTexts(const QWidget *w)
{
    QStringList out;
    for (const QLabel *l : w->findChildren<QLabel *>())
        out << l->text();
    for (const QAbstractButton *b : w->findChildren<QAbstractButton *>())
        out << b->text() << b->toolTip();
    return out;
}

} // namespace

// The page is built once: another answer for the same day leaves the parts it
// did not change (the same widgets) and the scroll position where they were;
// the week's days are worked out once however often their sheet opens.
TEST(PanchangScreen, AReloadKeepsTheScrollAndTheUnchangedParts)
{
    PanchangHarness h;
    QScrollBar *bar = h.shownAt(200);
    ASSERT_EQ(bar->value(), 200);
    QWidget *grid = h.screen->findChild<QWidget *>(QStringLiteral("panchangGrid0"));
    ASSERT_NE(grid, nullptr);
    h.screen->selectPlace(0); // the same place asked again
    EXPECT_TRUE(h.screen->isLoading());
    EXPECT_FALSE(grid->isEnabled()); // the last answer stays, not to be opened, while the new one comes
    h.settle();
    drainEvents();
    EXPECT_EQ(h.screen->findChild<QWidget *>(QStringLiteral("panchangGrid0")), grid);
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(bar->value(), 200);

    h.screen->showWeekSheet();
    h.screen->showWeekSheet();
    EXPECT_EQ(h.screen->weekRuns(), 1);
    h.screen->selectDate(QDate(2025, 3, 9));
    h.settle();
    h.screen->showWeekSheet();
    EXPECT_EQ(h.screen->weekRuns(), 2);
}

// A change of language re-applies the page where it stands: nothing is left
// in the old language after going back to English, and the scroll holds.
TEST(PanchangScreen, ALanguageChangeKeepsTheScrollAndLeavesNoOldText)
{
    useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    {
        PanchangHarness h;
        QScrollBar *bar = h.shownAt(200);
        ASSERT_EQ(bar->value(), 200);
        QList<QPointer<QWidget>> widgets; // the page is not made again: its texts are set again
        for (QWidget *w : h.screen->findChildren<QWidget *>())
            widgets.append(w);
        QCoro::waitFor(service.setLanguage(QStringLiteral("hi")));
        drainEvents();
        const QStringList hindi = shownTexts(h.screen.get());
        EXPECT_TRUE(std::any_of(hindi.cbegin(), hindi.cend(), holdsDevanagari));
        EXPECT_EQ(bar->value(), 200);
        QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
        drainEvents();
        for (const QString &t : shownTexts(h.screen.get()))
            EXPECT_FALSE(holdsDevanagari(t)) << t.toStdString();
        EXPECT_TRUE(hasText(h.screen.get(), QStringLiteral("ॐ  Shak Samvat")));
        EXPECT_EQ(bar->value(), 200);
        for (const QPointer<QWidget> &w : widgets)
            EXPECT_FALSE(w.isNull());
        EXPECT_EQ(h.api.server.requestsTo(route::kPanchang).size(), 1); // the words change, the day is not asked again
    }
    TranslationService::configure(TranslationService::Seams{});
}
