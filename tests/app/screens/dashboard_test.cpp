/*
 * Checks the home dashboard from its pure model up to the live page. The model cases pass plain
 * values in and compare what comes out: panchang merged from local and server data, time at the
 * birth place, layout per width, menus and horoscope replies. The page cases put the tab in a test
 * window, drive it through taps, resizes, language changes and birth data, and compare widget
 * pointers to tell an update in place from a rebuild. Replaced widgets are deleted later through
 * the event loop, so events are drained before lookups that must see the new page.
 */
#include "screens/auth/login_screen.h"
#include "screens/auth/register_screen.h"
#include "screens/home_screen.h"
#include "screens/home_screen_native.h"
#include "services/panchang_calculator.h"
#include "support/api_fixtures.h"
#include "support/view_shot.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/festival_strip.h"
#include "widgets/ttext.h"
#include "utils/sun_times.h"
#include "shell_fixture.h"
#include "support/fake_server.h"
#include "support/waits.h"
#include "widgets/bottom_sheet.h"

#include <QCoroTask>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using M = DashboardModel;

// Each boundary is probed on both sides: 11 and 12 for noon, 16 and 17 for five o'clock. The later
// greeting starts on the hour itself.
TEST(DashboardModel, GreetingChangesAtNoonAndFive) {
    EXPECT_EQ(M::greeting(0), QStringLiteral("Good Morning,"));
    EXPECT_EQ(M::greeting(11), QStringLiteral("Good Morning,"));
    EXPECT_EQ(M::greeting(12), QStringLiteral("Good Afternoon,"));
    EXPECT_EQ(M::greeting(16), QStringLiteral("Good Afternoon,"));
    EXPECT_EQ(M::greeting(17), QStringLiteral("Good Evening,"));
}

TEST(DashboardModel, PanchangMergeTakesLiveLimbsAndTheLocalTithi) {
    const QJsonObject local{{"tithi", "Shukla Panchami"}, {"nakshatra", "Rohini"}, {"yoga", "Vriddhi"},
                            {"karana", "Bava"}, {"sunrise", "06:58 AM"}, {"sunset", "05:31 PM"}};
    // Server unreachable: the local values; the phase of the local tithi.
    PanchangValues v = M::mergePanchang(local, {{"success", false}, {"message", "Network error"}});
    // Shukla Panchami is the fifth tithi of the waxing half, hence phase number 5.
    EXPECT_EQ(v, (PanchangValues{"Shukla Panchami", "Rohini", "Vriddhi", "Bava", "06:58 AM", "05:31 PM",
                                 moonPhaseName(5)}));
    EXPECT_EQ(v.moonPhase, QStringLiteral("Waxing Crescent"));
    // A live nakshatra as the name of an object, or under "panchang", wins; a bare text does not.
    const QJsonObject live{{"tithi", QJsonObject{{"name", "Krishna Dashami"}}},
                           {"nakshatra", QJsonObject{{"name", "Hasta"}}},
                           {"panchang", QJsonObject{{"yoga", "Shiva"}, {"karana", ""}}},
                           {"timings", QJsonObject{{"sunrise", "07:01 AM"}}},
                           {"sunset", "05:40 PM"},
                           {"moon_phase", "Full Moon"}};
    v = M::mergePanchang(local, live);
    // The local tithi wins even over a live one given as an object, unlike the nakshatra and yoga
    // below.
    EXPECT_EQ(v.tithi, QStringLiteral("Shukla Panchami"));
    EXPECT_EQ(v.nakshatra, QStringLiteral("Hasta"));
    EXPECT_EQ(v.yoga, QStringLiteral("Shiva"));
    EXPECT_EQ(v.karana, QString()); // an empty text found on the way is shown empty
    // The server's timings are for the place it was asked about, not the user's; its phase may disagree with the tithi.
    EXPECT_EQ(v.sunrise, QStringLiteral("06:58 AM"));
    EXPECT_EQ(v.sunset, QStringLiteral("05:31 PM"));
    // The phase follows the tithi shown, tithi 5, so the server's "Full Moon" is ignored and the
    // card cannot contradict itself.
    EXPECT_EQ(v.moonPhase, QStringLiteral("Waxing Crescent"));
    // A nakshatra given as bare text at the top level does not replace a local value.
    EXPECT_EQ(M::mergePanchang(local, {{"nakshatra", "Hasta"}}).nakshatra, QStringLiteral("Rohini"));
    // Nothing anywhere: "—", never sample values.
    EXPECT_EQ(M::mergePanchang({}, {}), (PanchangValues{"—", "—", "—", "—", "—", "—", "—"}));
    // With no local tithi the live one is used, and its phase: a Krishna tithi wanes.
    v = M::mergePanchang({}, {{"tithi", "Krishna Chaturdashi"}});
    // Here bare text is accepted, because there is no local tithi to prefer.
    EXPECT_EQ(v.tithi, QStringLiteral("Krishna Chaturdashi"));
    // Krishna Chaturdashi is the 14th tithi of the waning half, just before new moon.
    EXPECT_TRUE(v.moonPhase.startsWith(QStringLiteral("Waning"))) << v.moonPhase.toStdString();
}

TEST(DashboardModel, TodayIsReadInTheZoneOfTheBirthPlace) {
    // A place counts as known when latitude, longitude and zone are all there and in range.
    // Anything less gives an unknown place, and no missing part is filled with a default.
    EXPECT_FALSE(M::place(std::nullopt).known);
    EXPECT_FALSE(M::place(QJsonObject{{"place", "Pune"}}).known);
    EXPECT_FALSE(M::place(QJsonObject{{"lat", 18.5}, {"lon", 73.8}}).known); // no zone
    // Latitude ends at 90, so 95 makes the whole place unknown although the other two values are
    // good.
    EXPECT_FALSE(M::place(QJsonObject{{"lat", 95}, {"lon", 73.8}, {"timezone", 5.5}}).known);
    // The longitude comes as text and is still read as a number.
    const DashboardPlace pune = M::place(QJsonObject{{"lat", 18.52}, {"lon", "73.85"}, {"timezone", 5.5}, {"place", "Pune"}});
    ASSERT_TRUE(pune.known);
    EXPECT_DOUBLE_EQ(pune.longitude, 73.85);
    // 20:00 UTC on 14 March is already 15 March in India.
    const QDateTime utc(QDate(2026, 3, 14), QTime(20, 0), Qt::UTC);
    // 20:00 plus 5:30 is 25:30, that is 01:30 on the next day.
    const QDateTime local = M::localNow(utc, pune);
    EXPECT_EQ(local.date(), QDate(2026, 3, 15));
    EXPECT_EQ(local.time(), QTime(1, 30));
    // Only the zone changes; the instant is the same.
    EXPECT_EQ(local.toUTC(), utc);
    // An unknown place leaves the time as it was given.
    EXPECT_EQ(M::localNow(utc, DashboardPlace{}), utc);
    // Sunrise and sunset are those of that date at that place; without a place "—".
    const QJsonObject there = M::localPanchang(local, pune);
    const SunTimes sun = sunTimes(QDate(2026, 3, 15), 18.52, 73.85, 5.5);
    EXPECT_EQ(there.value("sunrise").toString(), sunTimeText(sun.sunrise));
    EXPECT_EQ(there.value("sunset").toString(), sunTimeText(sun.sunset));
    // Without this, the two comparisons above would also pass if both sides were "—".
    EXPECT_NE(there.value("sunrise").toString(), QStringLiteral("—"));
    const QJsonObject nowhere = M::localPanchang(utc, DashboardPlace{});
    EXPECT_EQ(nowhere.value("sunrise").toString(), QStringLiteral("—"));
    // The tithi depends on the moment, not on the place, so it is there even when sunrise is not.
    EXPECT_FALSE(nowhere.value("tithi").toString().isEmpty());
}

TEST(DashboardModel, ThePageFromWhatItKnows) {
    DashboardInputs in;
    in.now = QDateTime(QDate(2026, 3, 14), QTime(20, 0), Qt::UTC);
    // One of the narrow widths, at which the cards stack; the flag checked at the end of this
    // block depends on it.
    in.width = 549;
    // The view is computed from the inputs alone, so the same struct can be filled further and
    // passed again.
    DashboardView v = M::view(in);
    // Nothing known: a welcome, the clock's own day, no signs, the fallback text.
    EXPECT_EQ(v.userName, QStringLiteral("Welcome"));
    EXPECT_TRUE(v.initial.isEmpty());
    EXPECT_EQ(v.greeting, QStringLiteral("Good Evening,"));
    EXPECT_EQ(v.dateText, QStringLiteral("Sat, 14 Mar 2026"));
    EXPECT_EQ(v.panchang.sunrise, QStringLiteral("—"));
    EXPECT_FALSE(v.snapshot.fromChart);
    EXPECT_EQ(v.prediction, M::fallbackPrediction().value("overall").toString());
    EXPECT_TRUE(v.medallionPicture);
    EXPECT_FALSE(v.layout.cardsSideBySide);
    // A birth place in India: its sunrise (of the 15th there), but the greeting and
    // the date stay the computer's clock's (the 14th, 20:00).
    in.birthData = QJsonObject{{"lat", 18.52}, {"lon", 73.85}, {"timezone", 5.5}, {"sun_sign", "Leo"}};
    in.username = QStringLiteral("meera");
    // The sign is chosen by its lower-case key; the view resolves it to the display name "Leo".
    in.sign = QStringLiteral("leo");
    // Category 2 is career, so the prediction below is "C" and not the overall "O".
    in.category = 2;
    in.horoscope = QJsonObject{{"overall", "O"}, {"career", "C"}};
    v = M::view(in);
    EXPECT_EQ(v.dateText, QStringLiteral("Sat, 14 Mar 2026"));
    EXPECT_EQ(v.greeting, QStringLiteral("Good Evening,"));
    // The same instant appears as two days in one view: today is read at the birth place, where it
    // is 01:30 on the 15th, while dateText keeps the 14th of the given clock. Sunrise must use the
    // former.
    EXPECT_EQ(v.today.date(), QDate(2026, 3, 15));
    EXPECT_EQ(v.panchang.sunrise, sunTimeText(sunTimes(QDate(2026, 3, 15), 18.52, 73.85, 5.5).sunrise));
    EXPECT_EQ(v.initial, QStringLiteral("M"));
    EXPECT_EQ(v.snapshot.sun, QStringLiteral("Leo"));
    EXPECT_EQ(v.sign.name, QStringLiteral("Leo"));
    EXPECT_FALSE(v.medallionPicture);
    EXPECT_EQ(v.prediction, QStringLiteral("C"));
    EXPECT_EQ(v.selectedPill, 2);
}

TEST(DashboardModel, TheCardSaysItsLimbsAreOfThisMoment) {
    const QDateTime now(QDate(2026, 3, 14), QTime(20, 0), Qt::UTC);
    const QJsonObject local = M::localPanchang(now, DashboardPlace{});
    // The sentence lists the limbs that were computed locally. With no live data that is all four,
    // and 20:00 is written as 08:00 PM in the zone of the time given.
    EXPECT_EQ(M::panchangMoment(local, {}, now),
              QStringLiteral("Tithi, Nakshatra, Yoga and Karana at this moment (08:00 PM); the Panchang page gives "
                             "the day's at sunrise."));
    // Live limbs shown beside the local tithi: only the tithi is of this moment.
    const QJsonObject live{{"panchang", QJsonObject{{"nakshatra", "Hasta"}}}};
    EXPECT_TRUE(M::panchangMoment(local, live, now).startsWith(QStringLiteral("Tithi at this moment (08:00 PM)")));
    // Nothing computed here: no claim about a moment.
    EXPECT_TRUE(M::panchangMoment({}, live, now).isEmpty());
    DashboardInputs in;
    in.now = now;
    // With no birth data the view works from an unknown place, just like the local values made
    // above, so both texts must agree.
    EXPECT_EQ(M::view(in).panchangMoment, M::panchangMoment(local, {}, now));
}

TEST(DashboardModel, AGuestsMenuOffersLoginAndRegister) {
    using A = UserMenuEntry::Action;
    // Reduces the menu to its actions, so that order and membership are compared together without
    // the labels.
    auto actions = [](const UserMenuView &v) {
        QList<A> out;
        for (const UserMenuEntry &e : v.entries) out << e.action;
        return out;
    };
    const UserMenuView guest = M::userMenu(false, QString(), QString(), false);
    EXPECT_EQ(guest.name, QStringLiteral("Guest User"));
    EXPECT_EQ(guest.initial, QStringLiteral("G"));
    EXPECT_TRUE(guest.email.isEmpty());
    EXPECT_FALSE(guest.verifiedBadge);
    // The list is compared in full: a guest gets Login and Register at the end and no Logout
    // anywhere.
    EXPECT_EQ(actions(guest), (QList<A>{A::Profile, A::ClientVault, A::Language, A::Manual, A::Login, A::Register}));
    const UserMenuView user = M::userMenu(true, QStringLiteral("meera"), QString(), false);
    EXPECT_EQ(user.initial, QStringLiteral("M"));
    // A signed-in user without an e-mail gets a placeholder line, whereas a guest's line stays
    // empty.
    EXPECT_EQ(user.email, M::placeholderEmail(false)); // no e-mail: the placeholder line
    EXPECT_TRUE(user.verifiedBadge);
    EXPECT_EQ(actions(user).last(), A::Logout);
    // The account group starts at accountEntriesFrom and holds a single entry for a signed-in
    // user: Logout.
    EXPECT_EQ(user.entries.size(), user.accountEntriesFrom + 1);
    // An e-mail that is present is shown as it is and replaces the placeholder.
    EXPECT_EQ(M::userMenu(true, QStringLiteral("x"), QStringLiteral("x@y.in"), true).email, QStringLiteral("x@y.in"));
}

TEST(DashboardModel, LayoutReflowsAtEveryWidth) {
    // One row of the table: a width, the four switches expected at it and the number of tile
    // columns.
    struct Case {
        int width;
        bool cards, panchang, remedies, date;
        int explore;
    };
    // Widths of the dashboard beside the 251 px sidebar at windows of 800, 1024, 1280 and 1920.
    for (const Case &c : {Case{549, false, false, false, true, 3}, Case{773, false, false, true, true, 4},
                          Case{1029, true, true, true, true, 5}, Case{1669, true, true, true, true, 6},
                          Case{360, false, false, false, false, 2}}) {
        const DashboardLayout l = M::layoutFor(c.width);
        EXPECT_EQ(l.cardsSideBySide, c.cards) << c.width;
        EXPECT_EQ(l.panchangBesideSnapshot, c.panchang) << c.width;
        EXPECT_EQ(l.remediesInRow, c.remedies) << c.width;
        EXPECT_EQ(l.dateBesideGreeting, c.date) << c.width;
        EXPECT_EQ(l.exploreColumns, c.explore) << c.width;
        // Tiles of at most 220 fill the row: one column fewer would need wider tiles.
        const int inner = std::min(c.width, M::kMaxContentWidth + 2 * l.margin) - 2 * l.margin;
        // With n columns, one fewer leaves n - 2 gaps of 10. For an inner width of 500 and 3
        // columns that is (500 - 10) / 2 = 245, above 220, so 3 is the smallest count that
        // respects the limit. The max avoids dividing by zero when there is one column.
        EXPECT_GT((inner - 10 * (l.exploreColumns - 2)) / std::max(1, l.exploreColumns - 1), 220) << c.width;
    }
}

TEST(DashboardModel, SnapshotNeverShowsFixedSignsAsTheUsers) {
    SnapshotSigns s = M::snapshot(std::nullopt);
    EXPECT_FALSE(s.fromChart);
    EXPECT_EQ(s.sun, QStringLiteral("—"));
    // A birth date alone is not turned into signs: until the data itself carries them, the
    // snapshot shows "—".
    s = M::snapshot(QJsonObject{{"dob", "1990-01-01"}});
    EXPECT_FALSE(s.fromChart);
    EXPECT_EQ(s.moon, QStringLiteral("—"));
    s = M::snapshot(QJsonObject{{"sun_sign", "Leo"}, {"moon_sign", "Pisces"}, {"ascendant_sign", "Virgo"}});
    EXPECT_TRUE(s.fromChart);
    // Joining the three texts checks each sign and that none has been swapped with another.
    EXPECT_EQ(s.sun + s.moon + s.ascendant, QStringLiteral("LeoPiscesVirgo"));
}

TEST(DashboardModel, PredictionTextByCategory) {
    const QString fallbackOverall = M::fallbackPrediction().value("overall").toString();
    // With no reading at all the built-in overall text is used, whatever the category.
    EXPECT_EQ(M::predictionText(std::nullopt, 2), fallbackOverall);
    const QJsonObject d{{"overall", "O"}, {"career", "C"}};
    EXPECT_EQ(M::predictionText(d, 0), QStringLiteral("O"));
    EXPECT_EQ(M::predictionText(d, 2), QStringLiteral("C"));
    // A category missing from a reading falls back to the overall text of that same reading, not
    // to the built-in one.
    EXPECT_EQ(M::predictionText(d, 1), QStringLiteral("O")); // no love text
    // A reading with neither the category nor an overall text gives an empty string; the built-in
    // text is not mixed into it.
    EXPECT_EQ(M::predictionText(QJsonObject{{"career", "C"}}, 1), QString());
}

// A reply ends in one of three ways: its data object, no value when a successful reply carries
// data of another type, or the built-in texts for failures and malformed replies.
TEST(DashboardModel, HoroscopeReplies) {
    // Builds a reply that did arrive, with just a status and a body; the transport error keeps its
    // default.
    auto reply = [](int status, QByteArray body) {
        HttpResponse r;
        r.status = status;
        r.body = std::move(body);
        return r;
    };
    const auto ok = M::horoscopeFromReply(reply(200, R"({"success":true,"data":{"overall":"Fine day"}})"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->value("overall").toString(), QStringLiteral("Fine day"));
    // data that is not an object leaves no horoscope data at all.
    EXPECT_FALSE(M::horoscopeFromReply(reply(200, R"({"success":true,"data":"x"})")));
    // Everything else: the fallback texts.
    for (const auto &r : {reply(500, R"({"success":true,"data":{}})"), reply(200, "not json"),
                          reply(200, R"({"success":"true","data":{}})"), reply(200, R"({"success":true})")}) {
        // The four replies each break one condition: a status of 500 despite a good body, a body
        // that is not JSON, success given as the text "true" instead of a boolean, and data left
        // out.
        const auto f = M::horoscopeFromReply(r);
        ASSERT_TRUE(f);
        EXPECT_EQ(*f, M::fallbackPrediction());
    }
    // A request that timed out has neither a useful status nor a body; the error alone must lead
    // to the built-in texts.
    HttpResponse timeout;
    timeout.error = HttpResponse::Error::Timeout;
    EXPECT_EQ(*M::horoscopeFromReply(timeout), M::fallbackPrediction());
}

TEST(DashboardModel, QuestionsAndSmallTexts) {
    // Sending and submitting treat a blank question differently: sending replaces it with the
    // default question, submitting yields no value. Both trim the text otherwise.
    EXPECT_EQ(M::sendQuestion(QStringLiteral("  ")), QStringLiteral("When will I get married?"));
    EXPECT_EQ(M::sendQuestion(QStringLiteral(" Career? ")), QStringLiteral("Career?"));
    EXPECT_FALSE(M::submitQuestion(QStringLiteral("   ")));
    EXPECT_EQ(*M::submitQuestion(QStringLiteral(" Wealth ")), QStringLiteral("Wealth"));
    EXPECT_EQ(M::dateText(QDate(2026, 3, 14)), QStringLiteral("Sat, 14 Mar 2026"));
    EXPECT_EQ(M::initial(QStringLiteral("ravi")), QStringLiteral("R"));
    // An unknown key resolves to Aries, so callers always get a usable sign.
    EXPECT_EQ(M::sign(QStringLiteral("nope")).key, QStringLiteral("aries"));
    EXPECT_EQ(M::signs().size(), 12);
}

TEST(NativeHomeTab, FetchesTheSignsHoroscopeAndSendsItsKeys) {
    // Routes are registered with their full query, so a request with another sign or period would
    // not get these replies.
    test::FakeServer server;
    server.on("GET", "/api/horoscope.php?sign=aries&period=daily",
              test::FakeReply::json(QJsonObject{{"success", true},
                                                {"data", QJsonObject{{"overall", "Aries day"}, {"love", "Aries love"}}}}));
    server.on("GET", "/api/horoscope.php?sign=leo&period=daily", test::FakeReply::raw("oops", 500));
    AppServices services = test::testServices();
    // The test services get a real network client and the local server's address. Both are set
    // before the tab is built, because it starts fetching with the services it is given.
    services.http = std::make_shared<NetworkHttp>();
    services.productBaseUrl = server.base();
    test::Window win;
    QStringList keys;
    // The tab reports navigation as a route key through this callback, so the test records keys
    // instead of opening pages.
    auto *tab = new NativeHomeTab(services, [&](const QString &k) { keys << k; });
    win.nav.push(tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->shownPrediction() == QStringLiteral("Aries day"); }, 3000));
    // A reading from the server is shown without the notice that belongs to the built-in texts.
    EXPECT_EQ(tab->findChild<QWidget *>(QStringLiteral("predictionFallbackNotice")), nullptr);
    tab->tapCategory(1);
    EXPECT_EQ(tab->shownPrediction(), QStringLiteral("Aries love"));
    tab->tapCategory(1); // the selected pill goes back to overall
    EXPECT_EQ(tab->category(), 0);
    tab->selectSign(QStringLiteral("leo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->shownPrediction() == M::fallbackPrediction().value("overall").toString(); }, 3000));
    // One request per sign: the category taps in between worked on the reading already held and
    // fetched nothing.
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/horoscope.php")).size(), 2);
    // The built-in texts are introduced as general guidance, not as Leo's day.
    EXPECT_NE(tab->findChild<QWidget *>(QStringLiteral("predictionFallbackNotice")), nullptr);

    QTest::mouseClick(tab->findChild<QWidget *>(QStringLiteral("bell")), Qt::LeftButton);
    QTest::mouseClick(tab->findChild<QWidget *>(QStringLiteral("explore:nakshatras")), Qt::LeftButton);
    QTest::mouseClick(tab->findChild<QWidget *>(QStringLiteral("importBanner")), Qt::LeftButton);
    // One list checks the bell, the tile and the banner at once, including that each tap reported
    // exactly one key.
    EXPECT_EQ(keys, (QStringList{"notifications", "nakshatras", "import_chart"}));
    // Enter on a blank question opens nothing; the send button asks the default question.
    auto *input = tab->findChild<QLineEdit *>(QStringLiteral("aiQuestion"));
    // Spaces instead of an empty field, so that the trimming is tested as well.
    input->setText(QStringLiteral("   "));
    QTest::keyClick(input, Qt::Key_Return);
    // An empty list of overlays means that no question sheet was opened.
    EXPECT_TRUE(ModalOverlay::openIn(&win.nav).isEmpty());
    QTest::mouseClick(tab->findChild<QWidget *>(QStringLiteral("aiSend")), Qt::LeftButton);
    EXPECT_EQ(ModalOverlay::openIn(&win.nav).size(), 1);
}

TEST(NativeHomeTab, EveryPartStaysOnThePageFrom800To1920) {
    test::ThemeScope theme;
    AppServices services = test::testServices();
    test::Window win;
    auto *home = new HomeScreen(services, 0);
    win.nav.push(home);
    // The same page is resized from width to width, so this covers reflowing a live page and not
    // just building it at each size.
    for (int w : {800, 1024, 1280, 1920}) {
        win.nav.resize(w, 860);
        // Lets the resize, and any rebuild it causes, finish before parts are looked up; pointers
        // from the previous width are not reused.
        test::drainEvents();
        QWidget *tab = home->tab(0);
        for (const char *name : {"aiCard", "dateCard", "bell", "avatar", "horoscopeCard", "panchangCard",
                                 "snapshotCard", "importBanner", "remedy:Temple Guidance", "explore:yogas"}) {
            auto *part = tab->findChild<QWidget *>(QString::fromLatin1(name));
            ASSERT_NE(part, nullptr) << name;
            // Parts are nested at different depths, so their corners are mapped to the tab before
            // being compared with its edges.
            const QRect r(part->mapTo(tab, QPoint(0, 0)), part->size());
            EXPECT_GE(r.left(), 0) << name << " at " << w;
            // QRect::right() is the last column inside the rectangle, left + width - 1, hence the
            // - 1 on the tab's side too.
            EXPECT_LE(r.right(), tab->width() - 1) << name << " at " << w;
            EXPECT_GT(r.width(), 0) << name << " at " << w;
        }
        EXPECT_TRUE(test::shotShowsItsTexts(&win.nav, QStringLiteral("dashboard_%1").arg(w)));
    }
}

// The sidebar takes the width of its labels, so a language change moves the
// page's width: the page built for the old language stays, its tiles take the
// column count of the new width and its chips and links the new texts.
TEST(NativeHomeTab, ALanguageChangeReflowsTheTilesAndRetranslatesTheChips) {
    test::ThemeScope theme;
    AppServices services = test::testServices();
    TranslationService &tr = TranslationService::instance();
    // The guard restores English even when an ASSERT leaves the test early; otherwise later tests
    // would run in another language.
    const auto english = qScopeGuard([&] { QCoro::waitFor(tr.setLanguage(QStringLiteral("en"))); });
    // Each size gets a window and page of its own, with the language back at English after the
    // previous round.
    for (const QSize size : {QSize(1280, 720), QSize(800, 600)}) {
        test::Window win;
        win.nav.resize(size);
        auto *home = new HomeScreen(services, 0);
        win.nav.push(home);
        auto *tab = qobject_cast<NativeHomeTab *>(home->tab(0));
        ASSERT_NE(tab, nullptr);
        // Kept as a witness: if this tile is still the same widget after a switch, the page was
        // adjusted and not rebuilt.
        QWidget *yogas = tab->findChild<QWidget *>(QStringLiteral("explore:yogas"));
        ASSERT_NE(yogas, nullptr);
        // Tiles in one column share their x position, so the number of distinct x values is the
        // number of columns actually laid out, independent of what the model says.
        const auto tileColumns = [&] {
            QSet<int> lefts;
            for (const ExploreTile &t : M::exploreTiles())
                if (auto *w = tab->findChild<QWidget *>(QStringLiteral("explore:") + t.route)) lefts << w->x();
            return int(lefts.size());
        };
        QSet<int> seen;
        for (const char *code : {"ta", "de", "hi", "en"}) {
            const QString tag = QStringLiteral("home_%1_after_%2").arg(size.width()).arg(QLatin1String(code));
            QCoro::waitFor(tr.setLanguage(QString::fromLatin1(code)));
            QCoreApplication::processEvents(); // the sidebar takes its new width
            // A lambda because the tab's width can still change while the wait polls; a value
            // taken once could be out of date.
            const auto wanted = [&] { return M::layoutFor(tab->width()).exploreColumns; };
            // Two things must agree with the current width: the layout the tab has stored and the
            // columns the tiles really stand in.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return M::layoutFor(tab->width()) == tab->layout() && tileColumns() == wanted(); }, 2000))
                << tag.toStdString() << ": " << tileColumns() << " columns, " << wanted() << " wanted";
            seen << wanted();
            EXPECT_EQ(tab->findChild<QWidget *>(QStringLiteral("explore:yogas")), yogas) << code;
            auto *pill = tab->findChild<QPushButton *>(QStringLiteral("pill2"));
            ASSERT_NE(pill, nullptr);
            // The chip shows its emoji apart from its text, so the expected label is translated
            // with the emoji first and then split.
            EXPECT_EQ(pill->text().toStdString(),
                      Chip::splitLeadingEmoji(tr.s(QStringLiteral("💼 Career"))).second.toStdString());
            EXPECT_EQ(tab->findChild<QLineEdit *>(QStringLiteral("aiQuestion"))->placeholderText().toStdString(),
                      tr.s(QStringLiteral("Ask anything (e.g. When will I get married?)...")).toStdString());
            test::renderShot(&win.nav, tag); // to look at, with VT_SHOT_DIR
        }
        if (size.width() == 1280) {
            // If every language gave the same column count, the checks above would pass without
            // any reflow having taken place. Only the 1280 window is held to this.
            EXPECT_GT(seen.size(), 1) << "no language moved the tile columns";
        }
    }
}

// A dashboard on a window with an account client of its own (a guest).
struct DashboardPage : ::testing::Test {
    // Declared before the services, which take a plain pointer to its client. Members are
    // destroyed in reverse order, so the client outlives the services and the window.
    test::ApiHarness h;
    AppServices services = [this] {
        AppServices s = test::testServices();
        s.api = h.api.get();
        return s;
    }();
    test::Window win;
    QStringList keys;
    NativeHomeTab *tab = nullptr;
    // Runs before each test, so every case starts with a newly built tab on top of the window's
    // navigator.
    void SetUp() override {
        tab = new NativeHomeTab(services, [this](const QString &k) { keys << k; });
        win.nav.push(tab);
    }
};

TEST_F(DashboardPage, TheFestivalStripKeepsItsFilterWhenThePageIsRebuilt) {
    // Built after the page's first frame, in the place kept for it.
    EXPECT_EQ(tab->findChild<HinduFestivalsSection *>(), nullptr);
    // The strip arrives through the event loop some time after the page, so it has to be waited
    // for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->findChild<HinduFestivalsSection *>() != nullptr; }, 3000));
    auto *strip = tab->findChild<HinduFestivalsSection *>();
    // The placeholder gives way to the strip; both must not stand on the page together.
    EXPECT_EQ(tab->findChild<QWidget *>(QStringLiteral("festivalSlot")), nullptr);
    strip->setFilter(QStringLiteral("Major Parva"));
    tab->tapCategory(2); // only the horoscope card is made again
    // A QPointer turns null when its widget is deleted, which lets the test prove the old page is
    // gone without touching freed memory.
    QPointer<QWidget> before = tab->findChild<QWidget *>(QStringLiteral("panchangCard"));
    win.nav.resize(620, 700); // another width class: the page is built anew
    test::drainEvents();
    EXPECT_TRUE(before.isNull());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *after = tab->findChild<HinduFestivalsSection *>();
    // The strip is carried over into the new page as the same widget, which is why its filter
    // survives; a new strip would start without it.
    ASSERT_EQ(after, strip);
    EXPECT_EQ(after->filter(), QStringLiteral("Major Parva"));
    // Asks whether the strip is hidden anywhere between itself and the tab, so it does not depend
    // on the window being on screen.
    EXPECT_TRUE(after->isVisibleTo(tab));
}

TEST_F(DashboardPage, PanchangIsTodaysAtTheBirthPlaceHeldInMemory) {
    auto shown = [&](const char *cell) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the page before the last rebuild
        auto *t = qobject_cast<TText *>(tab->findChild<QLabel *>(QStringLiteral("panchang:") + QLatin1String(cell)));
        return t ? t->sourceText() : QStringLiteral("<none>");
    };
    // No place known: no sunrise, and the moon phase that goes with the tithi shown.
    EXPECT_EQ(shown("Sunrise"), QStringLiteral("—"));
    EXPECT_EQ(shown("Moon Phase"), tab->panchang().moonPhase);
    EXPECT_NE(shown("Moon Phase"), QStringLiteral("—"));
    // The place of the active birth data gives that place's times, on its own date.
    QCoro::waitFor(h.api->saveBirthData("1990-05-17", "Asha", "Pune", "06:45", 18.52, 73.85));
    // Lets the tab react to the changed birth data before the cells are read.
    QCoreApplication::processEvents();
    // 19800 seconds are 5.5 hours. The date comes from the services' clock in that zone, because
    // around midnight the machine's own date could be a day off.
    const QDate today = services.clock->now().toTimeZone(QTimeZone(19800)).date();
    EXPECT_EQ(shown("Sunrise"), sunTimeText(sunTimes(today, 18.52, 73.85, 5.5).sunrise));
    EXPECT_EQ(shown("Sunset"), sunTimeText(sunTimes(today, 18.52, 73.85, 5.5).sunset));
    // Cleared: back to "—".
    h.api->clearBirthData();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown("Sunrise"), QStringLiteral("—"));
}

TEST_F(DashboardPage, TheGuestMenuLeadsToLoginAndRegisterAndThePickerChangesTheSign) {
    // Opens the menu anew and returns the row with this text, or null if there is none. The menu
    // stays open, so the caller has to click a row or dismiss it. The last overlay in the list is
    // the one just opened.
    auto menuEntry = [&](const char *text) {
        tab->showUserMenu();
        ModalOverlay *o = ModalOverlay::openIn(&win.nav).last();
        EXPECT_EQ(o->content()->findChild<QWidget *>(QStringLiteral("userEmail")), nullptr); // a guest has none
        EXPECT_EQ(o->content()->findChild<QWidget *>(QStringLiteral("verifiedBadge")), nullptr);
        auto *row = o->content()->findChild<Card *>(QStringLiteral("menu:") + QString::fromUtf8(text));
        return row;
    };
    Card *login = menuEntry("Login / Sign In");
    ASSERT_NE(login, nullptr);
    // The card's signal is emitted directly, so this checks what the entry leads to and not the
    // mouse handling.
    emit login->clicked();
    EXPECT_NE(qobject_cast<LoginScreen *>(win.nav.top()), nullptr);
    // Goes back to the dashboard so that the next menu opens over it and not over the login
    // screen.
    win.nav.pop();
    Card *reg = menuEntry("Create Free Account");
    ASSERT_NE(reg, nullptr);
    emit reg->clicked();
    EXPECT_NE(qobject_cast<RegisterScreen *>(win.nav.top()), nullptr);
    win.nav.pop();
    EXPECT_EQ(menuEntry("Logout / Sign Out"), nullptr);
    // Looking for the absent Logout row clicked nothing, so that menu is still open and would
    // otherwise lie under the next one.
    ModalOverlay::openIn(&win.nav).last()->dismiss();
    Card *profile = menuEntry("My Profile & Account");
    emit profile->clicked();
    // The profile goes through the key callback, unlike login and register, which push a screen.
    // The single key also shows that those two reported none.
    EXPECT_EQ(keys, QStringList{"profile"});
    EXPECT_TRUE(ModalOverlay::openIn(&win.nav).isEmpty());

    tab->showSignPicker();
    auto *leo = ModalOverlay::openIn(&win.nav).last()->content()->findChild<QPushButton *>(QStringLiteral("sign:leo"));
    ASSERT_NE(leo, nullptr);
    leo->click();
    EXPECT_EQ(tab->selectedSign(), QStringLiteral("leo"));
    EXPECT_EQ(tab->view().sign.name, QStringLiteral("Leo"));
    // Picking a sign closes the picker by itself.
    EXPECT_TRUE(ModalOverlay::openIn(&win.nav).isEmpty());
}

// A tap on a category pill or another sign makes only the horoscope card
// again: every other part is the same widget and the page keeps its scroll.
TEST_F(DashboardPage, APillOrASignRemakesOnlyTheHoroscopeCard) {
    // A low window makes the page taller than its viewport, so there is something to scroll.
    win.nav.resize(1000, 600);
    win.nav.show();
    ASSERT_TRUE(test::waitUntil([&] { return tab->findChild<QWidget *>(QStringLiteral("panchangCard")) != nullptr; },
                                "the page"));
    test::drainEvents();
    QScrollBar *bar = tab->findChild<QScrollArea *>()->verticalScrollBar();
    // A scroll bar clamps its value to its maximum; on a shorter page setValue(300) would not
    // reach 300 and the last check could not hold.
    ASSERT_GT(bar->maximum(), 300);
    bar->setValue(300);
    QWidget *panchang = tab->findChild<QWidget *>(QStringLiteral("panchangCard"));
    QWidget *tile = tab->findChild<QWidget *>(QStringLiteral("explore:yogas"));
    // The old card may be deleted during the taps, so this pointer is only compared afterwards and
    // never followed.
    QWidget *card = tab->findChild<QWidget *>(QStringLiteral("horoscopeCard"));
    tab->tapCategory(2);
    tab->selectSign(QStringLiteral("leo"));
    // Both changes are made before the events are drained, so the end state covers a pill and a
    // sign together.
    test::drainEvents();
    EXPECT_EQ(tab->category(), 2);
    EXPECT_NE(tab->findChild<QWidget *>(QStringLiteral("horoscopeCard")), card);
    EXPECT_EQ(tab->findChild<QWidget *>(QStringLiteral("panchangCard")), panchang);
    EXPECT_EQ(tab->findChild<QWidget *>(QStringLiteral("explore:yogas")), tile);
    // The new card may differ in height, yet the scroll position must stay where the user left it.
    EXPECT_EQ(bar->value(), 300);
}
