/*
 * Checks the rules that read a planet's transit against a chosen sign, the drawing of planet
 * glyphs, and the remedies page that shows such readings. The rule tests call plain functions on
 * hand-made positions. The page tests build a TransitRemediesScreen, turn the event loop until
 * isLoading() is false, then work its widgets by object name and compare what they show with the
 * rules. Tests that need saved charts or a server sync go through SyncedPage, which logs in on a
 * fake server before it makes the screen.
 */
#include "services/gochara_rules.h"
#include "screens/daily/transit_remedies_screen.h"
#include "widgets/charts/planet_glyph.h"

#include "app/screens/shell_fixture.h"
#include "support/api_fixtures.h"
#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/waits.h"
#include "services/translation_service.h"
#include "widgets/desktop_app_sidebar.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QCoroTask>
#include <QTest>
#include "widgets/snackbar.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Sets no degree, so a house found for such a planet can come from its sign alone.
Planet at(const char *name, const char *sign, bool atichari = false)
{
    Planet p;
    p.name = name;
    p.sign = sign;
    p.isAtichari = atichari;
    return p;
}

} // namespace

// Feeds the house from transitHouse into the other two rules. Houses count signs inclusively from
// the chosen one: Aries seen from Aries is 1, Leo is 5, Pisces is 12. The two flags are checked
// apart because they differ: Saturn in 5 and Mars in 10 are favourable but not benefic.
TEST(GocharaRules, HousesReadingsAndTheBeneficTable)
{
    struct Case {
        const char *planet, *planetSign, *chosen;
        int house;
        // Matched as a prefix, so a row need not repeat the whole title.
        const char *titleStart;
        bool favourable, benefic;
    };
    // Saturn has the most special houses: 12 and 1 share the Sade Sati title, 4 has the Dhaiya
    // one, 3 is auspicious, and 5 falls through to the general wording.
    const Case cases[] = {
        {"Saturn", "Pisces", "Aries", 12, "Sade Sati Phase Active", false, false},
        {"Saturn", "Aries", "Aries", 1, "Sade Sati Phase Active", false, false},
        {"Saturn", "Leo", "Aries", 5, "Saturn transiting House 5 relative to your Aries", true, false},
        {"Saturn", "Gemini", "Aries", 3, "Auspicious Saturn Transit", true, true},
        {"Saturn", "Cancer", "Aries", 4, "Dhaiya (Small Panoti) Active", false, false},
        {"Jupiter", "Gemini", "Aries", 3, "Brihaspati Transit in House 3 ·", false, false},
        {"Jupiter", "Leo", "Aries", 5, "Guru Bala Active", true, true},
        {"Rahu", "Virgo", "Aries", 6, "Rahu in Upachaya House", true, true},
        {"Ketu", "Gemini", "Aries", 3, "Ketu transiting House 3 relative to your Aries", true, true},
        {"Mars", "Capricorn", "Aries", 10, "Mars transiting House 10", true, false},
    };
    for (const Case &c : cases) {
        const QList<Planet> transits{at(c.planet, c.planetSign)};
        const int house = gochara::transitHouse(transits, c.planet, c.chosen);
        EXPECT_EQ(house, c.house) << c.planet << " " << c.planetSign;
        const gochara::TransitInfo info = gochara::transitInfo(c.planet, house, c.chosen);
        EXPECT_TRUE(info.title.startsWith(c.titleStart)) << info.title.toStdString();
        EXPECT_EQ(info.favourable, c.favourable) << c.planet << " " << house;
        EXPECT_EQ(gochara::isBenefic(c.planet, house), c.benefic) << c.planet << " " << house;
    }
    // Sign names are exact: a sign that is none has no house to count, not the twelfth.
    EXPECT_EQ(gochara::transitHouse({at("Saturn", "Leo")}, "Saturn", "aries"), 0);
    // Zero stands for "no house". It lies outside the 1 to 12 of a real count, so a caller can
    // test for it.
    EXPECT_EQ(gochara::transitHouse({at("Saturn", "Leo")}, "Saturn", ""), 0);
    EXPECT_FALSE(gochara::isBenefic("saturn", 3)); // the table's names are exact
    // The table goes by planet: the twelfth house is benefic for Venus, though the rows above deny
    // it to Saturn.
    EXPECT_TRUE(gochara::isBenefic("Venus", 12));
}

TEST(GocharaRules, AllPlanetsReadsSaturnAndNoPositionClaimsNoHouse)
{
    // The Sun stands first, so taking the first entry would give Leo. The capitals show that the
    // search among positions ignores case, unlike the benefic table. Aquarius is the 11th sign
    // from Aries, hence house 11.
    const QList<Planet> transits{at("Sun", "Leo"), at("SATURN", "Aquarius")};
    EXPECT_EQ(gochara::planetSign(transits, "All Planets"), "Aquarius");
    EXPECT_EQ(gochara::transitHouse(transits, "All Planets", "Aries"), 11);
    EXPECT_EQ(gochara::remedyLines("All Planets").rudraksha, "7 Mukhi");
    // Before any position arrives no sign is made up.
    EXPECT_EQ(gochara::planetSign({}, "Saturn"), QString());
    // An index of -1 for a missing sign, put into (planet - chosen + 12) % 12 + 1 with Pisces at
    // 11, would give 1, a house that looks real. The rule has to stop before such a count.
    EXPECT_EQ(gochara::transitHouse({}, "Saturn", "Pisces"), 0);
    // A title splits at its first separator only: what follows, further dots included, stays whole
    // in the second part, and a title without a separator leaves that part empty.
    EXPECT_EQ(gochara::titleLines("One").second, QString());
    EXPECT_EQ(gochara::titleLines("A · B · C"), std::make_pair(QString("A"), QString("B · C")));
}

TEST(GocharaRules, ProfileMoonIsComputedAtTheProfilesOwnZone)
{
    // At 00:30 on 5 Jan 2000 the Moon is in Scorpio read in India (19:00 UTC
    // the day before) and already in Sagittarius read as universal time.
    const QJsonObject india{{"dob", "2000-01-05"}, {"tob", "00:30"}, {"timezone", 5.5}, {"place", "Delhi"},
                            {"lat", 28.6}, {"lon", 77.2}};
    // Keeps the clock time and changes only the offset: 5.5 hours × 3600 = 19800 s for India, 0
    // for universal time. The two moments lie five and a half hours apart, enough on this night
    // for the Moon to change sign.
    const auto moonAt = [](int offsetSeconds) {
        const QDateTime birth(QDate(2000, 1, 5), QTime(0, 30), Qt::OffsetFromUTC, offsetSeconds);
        for (const Planet &p : TransitCalculationService::calculateLocalPlanets(birth))
            if (p.name == "Moon")
                return p.sign;
        return QString();
    };
    ASSERT_NE(moonAt(19800), moonAt(0)); // the case tells the zones apart
    EXPECT_EQ(gochara::profileMoonSign(india), moonAt(19800));
    // A date in another form, with no time or zone beside it, gives an empty sign instead of a
    // guess.
    EXPECT_EQ(gochara::profileMoonSign(QJsonObject{{"dob", "17/05/1990"}}), QString());
}

// The kind is the planet's name in lower case. Names that are no planet, here "All Planets" and
// the empty one, fall back to jupiter.
TEST(PlanetGlyphScene, NameDecidesTheGlyphWithoutCase)
{
    // Compares the number of items only, so two planets told apart this way must differ in how
    // many shapes they are drawn with.
    const auto same = [](const scene::Scene &a, const scene::Scene &b) { return a.items.size() == b.items.size(); };
    const QSizeF sq(74, 74);
    EXPECT_EQ(planetGlyphKind("SATURN"), "saturn");
    EXPECT_EQ(planetGlyphKind("All Planets"), "jupiter");
    EXPECT_EQ(planetGlyphKind(""), "jupiter");
    EXPECT_TRUE(same(planetGlyphScene("SATURN", sq), planetGlyphScene("saturn", sq)));
    EXPECT_FALSE(same(planetGlyphScene("Saturn", sq), planetGlyphScene("Mars", sq)));

    // Saturn: the near half of the ring is the last item, drawn over the body.
    const scene::Scene saturn = planetGlyphScene("Saturn", QSizeF(100, 60));
    // get_if gives null when the last item is another kind of shape, and the ASSERT then stops the
    // test before the pointer is read.
    const auto *front = std::get_if<scene::Path>(&saturn.items.back());
    ASSERT_NE(front, nullptr);
    // The near half must be fully opaque, or the body would show through it.
    EXPECT_EQ(qAlpha(front->color), 255);
    // Radii follow the width; only the ring height follows the height.
    double maxX = 0, maxY = 0;
    // Distances are taken from the scene's centre, (50, 30). A radius drawn from the height could
    // reach 30 at most inside the scene, so more than 40 sideways has to come from the width of
    // 100.
    for (const QPointF &p : front->points) {
        maxX = std::max(maxX, std::abs(p.x() - 50));
        maxY = std::max(maxY, std::abs(p.y() - 30));
    }
    EXPECT_GT(maxX, 40);
    EXPECT_LT(maxY, 25);

    // Jupiter's bands stay inside the body.
    const scene::Scene jupiter = planetGlyphScene("jupiter", sq);
    // The body's radius is 0.35 of the side, 25.9 around the centre (37, 37). If both ends of a
    // band lie in a circle, so does the whole band; the 0.01 allows for rounding.
    const double r = 0.35 * 74;
    for (const auto &item : jupiter.items)
        if (const auto *l = std::get_if<scene::Line>(&item)) {
            EXPECT_LE(QLineF(QPointF(37, 37), l->a).length(), r + 0.01);
            EXPECT_LE(QLineF(QPointF(37, 37), l->b).length(), r + 0.01);
        }
}

TEST(TransitRemediesScreen, ChartSignsLocalPositionsAndAllPlanets)
{
    AppServices services = testServices();
    TransitRemediesScreen screen(services, QString(), std::make_shared<KundliResult>(normalChart()));
    // Loading ends through the event loop, so the wait keeps it turning, for 3 s at most. Reading
    // the positions earlier could find none.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.isLoading(); }, 3000));
    QStringList names;
    for (const Planet &p : screen.transits())
        names << p.name;
    EXPECT_EQ(names, QStringList({"Sun", "Moon", "Rahu", "Ketu", "Mars", "Jupiter", "Saturn", "Mercury", "Venus"}));
    EXPECT_EQ(screen.chosenPlanet(), "Saturn");
    QString moon;
    for (const Planet &p : normalChart().planets)
        if (p.name == "Moon")
            moon = p.sign;
    // The page starts on the chart's Moon sign, not on its ascendant.
    EXPECT_EQ(screen.chosenSign(), moon);

    screen.findChild<QPushButton *>("row_Mars")->click(); // not a planet option
    EXPECT_EQ(screen.chosenPlanet(), "Saturn");
    screen.findChild<QPushButton *>("row_Rahu")->click();
    // A choice replaces cards and leaves the old ones to a deferred delete. Running those deletes
    // now keeps findChild from returning an old card with the same name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen.chosenPlanet(), "Rahu");

    screen.choosePlanet("All Planets");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // drop the replaced cards
    const QString head = screen.findChild<QLabel *>("headline")->text();
    // The headline keeps the words "All Planets" but names Saturn's sign, as Saturn is the planet
    // the rules read for that entry.
    const QString saturnSign = gochara::planetSign(screen.transits(), "Saturn");
    EXPECT_TRUE(head.startsWith("All Planets in " + saturnSign)) << head.toStdString();
    EXPECT_EQ(screen.findChild<QLabel *>("atichari"), nullptr);
    EXPECT_EQ(screen.findChild<QPushButton *>("profileCount")->text(), "0 Profiles"); // not logged in: none loaded
}

TEST(TransitRemediesScreen, WithoutChartOrProfileNamesNoSignNoProfileAndNoHouse)
{
    AppServices services = testServices();
    TransitRemediesScreen screen(services);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.isLoading(); }, 3000));
    EXPECT_EQ(screen.chosenSign(), "");
    EXPECT_EQ(screen.profileName(), "");
    const QString sub = screen.findChild<QLabel *>("remediesSubtitle")->text();
    EXPECT_TRUE(sub.endsWith(QString::fromUtf8(": — (—)"))) << sub.toStdString();
    EXPECT_FALSE(sub.contains("Devotee"));
    // -1 is the combo box's index for no selection; 0 would show the first sign as if someone had
    // chosen it.
    EXPECT_EQ(screen.findChild<QComboBox *>("signList")->currentIndex(), -1);
    EXPECT_EQ(screen.findChild<QPushButton *>("profileCount")->text(), "0 Profiles");
    EXPECT_EQ(gochara::transitHouse(screen.transits(), "Saturn", ""), 0);
    EXPECT_EQ(gochara::signGlyph(""), "");
    EXPECT_EQ(gochara::signGlyph("Leo"), QString::fromUtf8("♌"));
    // The table claims no house and no reading of one: "—", not "H0" and "Challenging".
    for (const char *planet : {"Sun", "Saturn", "Ketu"}) {
        // Labels are named by a prefix and the planet, as in house_Sun and nature_Sun, so each
        // table row can be found by itself.
        EXPECT_EQ(screen.findChild<QLabel *>(QStringLiteral("house_") + planet)->text(), QString::fromUtf8("—")) << planet;
        EXPECT_EQ(screen.findChild<QLabel *>(QStringLiteral("nature_") + planet)->text(), QString::fromUtf8("—")) << planet;
    }
    screen.chooseSign("Leo");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // drop the replaced table
    // The expected house is worked out from the screen's own positions, so no house number is
    // written into the test. It must be above 0 before it is compared, or a label "H0" would pass.
    const int saturn = gochara::transitHouse(screen.transits(), "Saturn", "Leo");
    ASSERT_GT(saturn, 0);
    EXPECT_EQ(screen.findChild<QLabel *>("house_Saturn")->text(), QStringLiteral("H%1").arg(saturn));
    EXPECT_NE(screen.findChild<QLabel *>("nature_Saturn")->text(), QString::fromUtf8("—"));
}

// Leo is chosen before each switch, to tell a replaced sign from a kept one. Asha's birth data go
// through the same profileMoonSign as the expected value; Ravi's empty record leaves Leo standing.
TEST(TransitRemediesScreen, ProfileWithoutStoredSignTakesItsComputedMoonOrShowsNone)
{
    AppServices services = testServices();
    TransitRemediesScreen screen(services);
    screen.chooseSign("Leo");
    screen.switchToProfile({"Asha", "Sister", "", "", QJsonObject{{"dob", "2000-01-01"}, {"tob", "00:30"}, {"timezone", 5.5}}});
    EXPECT_EQ(screen.profileName(), "Asha");
    EXPECT_EQ(screen.chosenSign(), gochara::profileMoonSign(QJsonObject{{"dob", "2000-01-01"}, {"tob", "00:30"}, {"timezone", 5.5}}));
    screen.chooseSign("Leo");
    screen.switchToProfile({"Ravi", "", "", "", QJsonObject{}});
    EXPECT_EQ(screen.profileName(), "Ravi");
    EXPECT_EQ(screen.chosenSign(), "Leo"); // nothing to compute from: the sign stays
}

namespace {

// A logged-in account on the fake server, its saved charts answered from `charts`.
struct SyncedPage {
    // Members are destroyed in reverse order, so the window goes before the services, the timers
    // and the harness. It has to, because services holds plain pointers to the timers and to the
    // harness's api.
    ApiHarness h;
    test::HandTimers timers; // the sync spinner's frames
    AppServices services = testServices();
    Window win;
    // Both pages are handed to win.nav, and nothing here deletes them.
    RecordingNavigator *shell = new RecordingNavigator;
    TransitRemediesScreen *screen = nullptr;

    // The order matters: the charts route, the login and the services must be ready before the
    // screen is made, because the screen takes services as they are then and loads its profiles by
    // itself. The stack ends at depth 2, the shell with the page on top.
    explicit SyncedPage(int charts)
    {
        setCharts(charts);
        h.startLoggedIn(QJsonObject{{"id", 41}, {"email", "asha@example.com"}, {"name", "Asha"}});
        services.api = h.api.get();
        services.http = std::make_shared<NetworkHttp>();
        services.timers = &timers;
        win.nav.push(shell);
        screen = new TransitRemediesScreen(services);
        win.nav.push(screen);
    }
    // Changes what later requests are answered with. A page that has already loaded keeps its list
    // until it asks again; n = 0 answers with an empty array.
    void setCharts(int n)
    {
        QJsonArray data;
        for (int i = 0; i < n; ++i)
            data.append(QJsonObject{{"name", QStringLiteral("Chart %1").arg(i)}, {"moon_sign", "Leo"}});
        h.server.on("GET", route::kSavedCharts, reply::ok({{"data", data}}));
    }
};

// A position in the server's form. The three numbers have to agree, as nothing is derived here:
// 335 = 11 × 30 + 5 is sign 12 at degree 5, and 75 = 2 × 30 + 15 is sign 3 at degree 15.
QJsonObject _row(const char *name, double full, int signNo, double degree)
{
    return QJsonObject{{"name", name}, {"full_degree", full}, {"sign_no", signNo}, {"degree", degree}};
}

} // namespace

// One click does what the key asks: the page closes and the home screen's
// dispatcher gets the key (a tab, a pushed screen or a result module).
TEST(TransitRemediesScreen, SidebarKeysCloseThePageAndReachTheirView)
{
    const char *keys[] = {"transit_remedies", "varga_charts", "match_making", "panchang", "lal_kitab"};
    for (const char *key : keys) {
        // A tap can close the page, so each key gets its own window, shell and screen.
        Window win;
        auto *shell = new RecordingNavigator;
        win.nav.push(shell);
        AppServices services = testServices();
        auto *screen = new TransitRemediesScreen(services);
        win.nav.push(screen);
        auto *sidebar = screen->findChild<DesktopAppSidebar *>("remediesSidebar");
        ASSERT_NE(sidebar, nullptr);
        sidebar->handleItemTap(QString::fromLatin1(key));
        // The page's own key is the exception: the page stays open and the shell hears nothing.
        if (QLatin1String(key) == QLatin1String("transit_remedies")) {
            EXPECT_EQ(win.nav.depth(), 2) << key;
            EXPECT_TRUE(shell->keys.isEmpty()) << key;
        } else {
            EXPECT_EQ(win.nav.depth(), 1) << key;
            EXPECT_EQ(shell->keys, QStringList{QString::fromLatin1(key)}) << key;
        }
        // The shell is asked by key alone, even where the key leads to a tab.
        EXPECT_TRUE(shell->homeTabs.isEmpty()) << key;
    }
}

TEST(TransitRemediesScreen, ProfilesLoadAgainWhenTheSavedChartsScreenCloses)
{
    SyncedPage p(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.screen->savedProfiles().size() == 1; }, 3000));
    EXPECT_EQ(p.screen->findChild<QPushButton *>("profileCount")->text(), "1 Profiles");
    p.setCharts(3);
    p.screen->openSavedCharts();
    // Three deep: the shell, the remedies page and the saved charts on top.
    ASSERT_EQ(p.win.nav.depth(), 3);
    // Gives a reload that comes too early the chance to show itself. Without running events the
    // count would still be 1 whatever the page did.
    test::drainEvents();
    EXPECT_EQ(p.screen->savedProfiles().size(), 1); // not while the screen is open
    p.win.nav.pop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.screen->savedProfiles().size() == 3; }, 3000));
}

TEST(TransitRemediesScreen, ServerSyncTurnsItsSpinnerWhileItLoads)
{
    SyncedPage p(0);
    FakeReply planets = FakeReply::json(QJsonObject{{"planets", QJsonArray{_row("Saturn", 335, 12, 5), _row("Jupiter", 75, 3, 15)}}});
    // Keeps the reply back long enough to look at the button while the sync is running.
    planets.delayMs = 500;
    p.h.server.on("GET", route::kTransit, planets);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.screen->isLoading(); }, 3000)); // the local positions first
    // Looks the button up again at each use, since a reload may replace it and leave a kept
    // pointer dangling.
    const auto sync = [&] { return p.screen->findChild<QPushButton *>("serverSync"); };
    EXPECT_FALSE(sync()->property("busy").toBool());
    sync()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(p.screen->isLoading());
    EXPECT_TRUE(sync()->property("busy").toBool());
    // Being busy shows in the property and the icon; the button stays enabled and keeps its text.
    EXPECT_TRUE(sync()->isEnabled());
    EXPECT_EQ(sync()->text(), "Server Sync");
    // Its icon turns a step at each frame of its timer.
    QPushButton *b = sync();
    const QImage before = b->icon().pixmap(16).toImage();
    // The hand-driven timers move only when told to, so no real time passes here. At least one
    // must fire within 80 ms for the icon to have turned.
    ASSERT_GE(p.timers.elapse(80), 1);
    EXPECT_NE(before, b->icon().pixmap(16).toImage());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.screen->isLoading(); }, 3000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sync()->property("busy").toBool());
    // One request in all: opening the page showed local positions without asking this route.
    EXPECT_EQ(p.h.server.requestsTo("/transit/transit_positions.php").size(), 1);
    // The reply's two planets replace the local ones; the two sets are not merged.
    EXPECT_EQ(p.screen->transits().size(), 2);
    EXPECT_TRUE(p.screen->findChild<QLabel *>("sourceBadge")->text().contains("Cloud Server (Synced)"));
    // The sync says what it did; with the server gone, it says why it showed the local positions.
    ASSERT_NE(Snackbar::current(p.screen), nullptr);
    EXPECT_EQ(Snackbar::current(p.screen)->text(), "Transits synced with the cloud server.");
    // From here the route fails. The next sync must still end its loading and give the reason in
    // the snackbar.
    p.h.server.on("GET", route::kTransit, FakeReply::raw("{}", 500));
    sync()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.screen->isLoading(); }, 3000));
    ASSERT_NE(Snackbar::current(p.screen), nullptr);
    EXPECT_TRUE(Snackbar::current(p.screen)->text().startsWith("The cloud server could not be reached"))
        << Snackbar::current(p.screen)->text().toStdString();
}

namespace {

// Sorting makes the result independent of the order in which widgets are found. Repeated texts are
// kept, so one lost from only one of two places still shows as a difference.
QStringList remediesTexts(const QWidget *w)
{
    QStringList out;
    for (const QLabel *l : w->findChildren<QLabel *>())
        out << l->text();
    for (const QAbstractButton *b : w->findChildren<QAbstractButton *>())
        out << b->text();
    for (const QComboBox *c : w->findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    out.sort();
    return out;
}

} // namespace

// The page is built once: a planet tap makes again only the parts that show
// the planet (the profile and the sign keep their widgets), and a change of
// language makes none again; the scroll holds through both.
TEST(TransitRemediesScreen, ATapOrALanguageChangeKeepsThePageInPlace)
{
    useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    {
        AppServices services = testServices();
        Window win;
        auto *screen = new TransitRemediesScreen(services, QString(), std::make_shared<KundliResult>(normalChart()));
        win.nav.push(screen);
        win.nav.resize(1280, 720);
        win.nav.show();
        ASSERT_TRUE(waitUntil([&] { return !screen->isLoading(); }, "the positions"));
        drainEvents();
        QScrollBar *bar = screen->findChild<QScrollArea *>()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        // Half way down, a page built anew would show by jumping to the top, and a small change in
        // its length would not push the value against the end.
        bar->setValue(bar->maximum() / 2);
        const int at = bar->value();
        // A QPointer turns null when its widget is destroyed. Looking the name up again would not
        // do, as it would find a new widget just as well.
        QPointer<QWidget> profile = screen->findChild<QWidget *>("profileBar");
        QPointer<QWidget> signs = screen->findChild<QWidget *>("signList");
        QPointer<QWidget> highlight = screen->findChild<QWidget *>("highlight");
        screen->findChild<QPushButton *>("planet_Jupiter")->click();
        drainEvents();
        EXPECT_FALSE(profile.isNull());
        EXPECT_FALSE(signs.isNull());
        EXPECT_TRUE(highlight.isNull()); // it shows the planet
        EXPECT_EQ(bar->value(), at);

        const QStringList english = remediesTexts(screen);
        QList<QPointer<QWidget>> widgets;
        // Holds the language change to keeping every widget of the page, not just the named ones.
        // The list is taken after the tap, so the new highlight is in it.
        for (QWidget *w : screen->findChildren<QWidget *>())
            widgets.append(w);
        QCoro::waitFor(service.setLanguage(QStringLiteral("hi")));
        drainEvents();
        // Shows that the switch reached the page. Without this, finding the English texts again
        // below would prove nothing.
        EXPECT_NE(remediesTexts(screen), english);
        QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
        drainEvents();
        EXPECT_EQ(remediesTexts(screen), english);
        for (const QPointer<QWidget> &w : widgets)
            EXPECT_FALSE(w.isNull());
        EXPECT_EQ(bar->value(), at);
    }
    // The service is shared by the whole process, so the default seams are put back for later
    // tests. The inner block has ended by now, and the screen with it.
    TranslationService::configure(TranslationService::Seams{});
}
