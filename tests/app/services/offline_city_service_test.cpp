// Place search with the cache of found places and the online geocoding
// fallback, against the fake server.
#include "services/offline_city_service.h"
#include "services/preferences.h"
#include "support/city_fixtures.h"
#include "support/fake_server.h"
#include "support/waits.h"
#include "support/watched_http.h"

#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vt;

using namespace vt::test;

namespace {

// Coordinates are strings, not numbers, so the parsing of text into degrees is under test too. An
// empty address leaves the key out altogether, which is how the Hadibu place reaches the fallback
// to its display name.
QJsonObject geoPlace(const char *lat, const char *lon, QJsonObject address, const char *display = "") {
    QJsonObject o{{"lat", lat}, {"lon", lon}, {"display_name", display}};
    if (!address.isEmpty()) o.insert("address", address);
    return o;
}

// Time that moves only when the test says: sleeps end once advance() passes them.
class ManualTimer final : public SearchTimer {
public:
    qint64 nowMs() const override { return m_now; }
    // Parks the calling coroutine on a timer of its own and notes the moment it is due. A sleep of
    // zero or less ends without suspending and leaves no entry in m_waits.
    QCoro::Task<void> sleep(int ms) override {
        if (ms <= 0) co_return;
        auto gate = std::make_shared<QTimer>();
        gate->setSingleShot(true);
        gate->start(24 * 3600 * 1000); // running, so that awaiting it waits; advance() restarts it due
        // The due time is absolute: a sleep of 300 begun at 10000 is due at 10300, however many
        // steps advance() takes to get there.
        m_waits.append({m_now + ms, gate});
        co_await *gate;
    }
    // Moves the clock and lets every sleep that is due end (on the next event-loop turn).
    void advance(qint64 ms) {
        m_now += ms;
        // The index moves on only when nothing was taken, because takeAt() shifts the next wait
        // into the same position.
        for (qsizetype i = 0; i < m_waits.size();) {
            if (m_waits[i].due <= m_now) {
                m_waits[i].gate->start(0);
                // Keeps the timer alive after its wait has left the list. The coroutine resumes
                // from the timer's signal and may finish there, dropping its own reference while
                // the timer is still in use.
                m_fired.append(m_waits.takeAt(i).gate);
            } else ++i;
        }
        // The zero timers fire in these turns, and the second turn takes up events that the first
        // one posted. A sleep begun meanwhile is looked at by the next advance().
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private:
    struct Wait {
        qint64 due;
        std::shared_ptr<QTimer> gate;
    };
    qint64 m_now = 10000;
    QList<Wait> m_waits;
    QList<std::shared_ptr<QTimer>> m_fired;
};

// An Http that keeps the request and answers from a fixed reply.
class RecordingHttp final : public Http {
public:
    // Notes the request and finishes without suspending, so no server or event-loop turn is
    // needed. The default reply is an empty list, which adds no place to a search.
    QCoro::Task<HttpResponse> send(HttpRequest request) override {
        requests.append(request);
        co_return reply;
    }
    QList<HttpRequest> requests;
    HttpResponse reply{.status = 200, .body = "[]"};
};

// An empty result means that the search is still running; a search that found nothing holds an
// empty list instead.
struct Search {
    std::optional<QList<CityData>> result;
};

// Starts at once and runs to its first wait, so a test can hold several searches open and move the
// clock between them. The query is taken by value because the coroutine outlives the caller's
// argument. The Search must outlive the coroutine, which writes to it at the end, while the
// service is touched only to start the search.
QCoro::Task<void> runSearch(OfflineCityService &cities, QString query, Search &into, int limit = 12) {
    into.result = co_await cities.searchWithFallback(std::move(query), limit);
}

// Members are destroyed in reverse order, so the service goes first and the server it talks to
// goes last.
struct Harness {
    FakeServer server;
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    std::shared_ptr<WatchedHttp> http = std::make_shared<WatchedHttp>();
    std::unique_ptr<OfflineCityService> cities;

    // No waits unless a test asks for them, so answers come as fast as the server gives them.
    explicit Harness(CityServiceConfig config = {.debounceMs = 0, .minRequestGapMs = 0},
                     std::shared_ptr<SearchTimer> timer = {}) {
        // Replaces any address in the given config, so a service built here asks the fake server.
        config.geocodeBaseUrl = server.base();
        cities = std::make_unique<OfflineCityService>(http, prefs, config, std::move(timer));
    }
    // Runs an event loop until the search has ended, so the test reads like a blocking call.
    QList<CityData> find(const QString &query, int limit = 12) {
        return QCoro::waitFor(cities->searchWithFallback(query, limit));
    }
    QList<RecordedRequest> searches() const { return server.requestsTo(QStringLiteral("/search")); }
};

TEST(CityGeocoding, RequestAsTheServiceExpectsIt) {
    // The base address below ends in a slash, yet the expected URL has a single one before
    // "search": joining the two must not double it.
    auto http = std::make_shared<RecordingHttp>();
    OfflineCityService cities(http, std::make_shared<MemoryPreferences>(),
                              {.geocodeBaseUrl = QStringLiteral("http://geo.test/"), .debounceMs = 0});
    QCoro::waitFor(cities.searchWithFallback(QStringLiteral(" Zürich & Co/1 ")));
    ASSERT_EQ(http->requests.size(), 1);
    const HttpRequest &r = http->requests.first();
    EXPECT_EQ(r.method, "GET");
    // The text as typed, not trimmed, percent-encoded as one query component.
    EXPECT_EQ(r.url.toEncoded(), "http://geo.test/search?q=%20Z%C3%BCrich%20%26%20Co%2F1%20&format=json&addressdetails=1&limit=6");
    // The config above sets no time-out, so this is the default one, carried by the request
    // itself.
    EXPECT_EQ(r.timeoutMs, 2400);
    ASSERT_EQ(r.headers.size(), 1);
    EXPECT_EQ(r.headers.first().first, "User-Agent");
    EXPECT_EQ(r.headers.first().second, "VeltranaDesktop/2.0");

    // The address comes from the build setting unless a test gives one.
    OfflineCityService built(http, std::make_shared<MemoryPreferences>());
    EXPECT_TRUE(built.geocodeBaseUrl().startsWith("http")) << built.geocodeBaseUrl().toStdString();
}

// Follows an answer all the way: parsed into places, returned in the order of the answer, put into
// the cache, written to the preferences and read back by a second service.
TEST(CityGeocoding, PlacesOfTheAnswerAreAddedAndCached) {
    Harness h;
    const QJsonArray answer{
        geoPlace("28.2096", "83.9856", {{"city", " Pokhara "}, {"state", "Gandaki"}, {"country", "Nepal"}}),
        geoPlace("34.05", "-118.25", {{"town", "Somewhere"}, {"state", "California"}, {"country", "United States"}}),
        geoPlace("12.5", "55.0", {}, "Hadibu, Socotra, Yemen"),
        QJsonObject{{"address", QJsonObject{{"village", "Nowhere"}}}},
    };
    h.server.on("GET", "/search", FakeReply::json(answer));
    // The query matches nothing offline, so every place in the result comes from the server.
    const QList<CityData> got = h.find(QStringLiteral("zzqx"));
    ASSERT_EQ(h.searches().size(), 1);
    EXPECT_EQ(h.searches().first().query.queryItemValue("q"), "zzqx");
    EXPECT_EQ(h.searches().first().header("user-agent"), "VeltranaDesktop/2.0");
    // The four names come from four sources: city (trimmed), town, the display name up to its
    // first comma, and village.
    ASSERT_EQ(namesOf(got), (QStringList{"Pokhara", "Somewhere", "Hadibu", "Nowhere"}));

    EXPECT_EQ(got[0].displayName(), "Pokhara, Gandaki, Nepal");
    // The offset is in hours and follows from the coordinates: they lie in Asia/Kathmandu, 5 hours
    // 45 minutes ahead of UTC, and 5 + 45/60 = 5.75.
    EXPECT_EQ(got[0].timezone, 5.75);
    EXPECT_EQ(got[0].timezoneName, "UTC+05:45");
    EXPECT_EQ(got[0].zoneId, "Asia/Kathmandu");
    EXPECT_EQ(got[1].zoneId, "America/Los_Angeles");
    EXPECT_DOUBLE_EQ(got[0].latitude, 28.2096);
    EXPECT_TRUE(got[0].aliases.isEmpty());
    // The standard offset of the zone. Daylight saving is left out, so the value does not depend
    // on the day the test runs.
    EXPECT_EQ(got[1].timezone, -8.0);
    EXPECT_EQ(got[2].zoneId, "Asia/Aden"); // the zone of the coordinates, whatever the text says
    // No address: the name is the first piece of the display name, the country "India".
    EXPECT_EQ(got[2].country, "India");
    EXPECT_EQ(got[2].state, "");
    // No coordinates: 0 and 0.
    EXPECT_EQ(got[3].latitude, 0);
    EXPECT_EQ(got[3].longitude, 0);

    // Found once, the places are offline answers now, and kept for the next run.
    EXPECT_EQ(namesOf(h.cities->search(QStringLiteral("pokhara"))), QStringList{"Pokhara"});
    const QStringList stored = h.prefs->getStringList(OfflineCityService::cacheKey()).value();
    // Places are cached one by one, each at the front, so the last place of the answer leads the
    // stored list.
    ASSERT_EQ(stored.size(), 4);
    // The text is compared as written, so the order of the keys counts as well. A QJsonObject
    // would sort them and put country before state.
    EXPECT_TRUE(stored.first().startsWith(R"({"city":"Nowhere","state":"","country":"India","display_name":)"))
        << stored.first().toStdString();
    // Shares the preferences but no memory with the first service, so whatever it knows was read
    // from the store.
    OfflineCityService nextRun(h.http, h.prefs, {.geocodeBaseUrl = h.server.base()});
    EXPECT_EQ(namesOf(nextRun.cachedCities()), (QStringList{"Nowhere", "Hadibu", "Somewhere", "Pokhara"}));
    // The oldest entry is Pokhara, and it must equal the place first returned in all that the
    // comparison covers, so nothing is lost in the stored text.
    EXPECT_EQ(nextRun.cachedCities().last(), got[0]);
}

TEST(CityGeocoding, OnlinePlaceBesideAnOfflineHitIsCachedButNotRepeated) {
    Harness h;
    h.server.on("GET", "/search",
                FakeReply::json(QJsonArray{
                    geoPlace("22.5990", "88.2600", {{"city", "Haora"}, {"state", "West Bengal"}, {"country", "India"}}),
                    geoPlace("22.5990", "88.2800", {{"city", "Haora East"}, {"country", "India"}}),
                    geoPlace("22.6040", "88.2950", {{"city", "Haora East"}, {"country", "India"}}),
                }));
    // The atlas gives too few hits for this query, so the server is asked and its places are
    // merged behind the offline one.
    const QList<CityData> got = h.find(QStringLiteral("Howrah"));
    // Haora lies 0.0032° north and 0.0036° west of the atlas row: the same place.
    // The second Haora East is near the first in latitude only: another place.
    ASSERT_EQ(namesOf(got), (QStringList{"Howrah", "Haora East", "Haora East"}));
    EXPECT_EQ(got[1].longitude, 88.28);
    EXPECT_EQ(got[2].longitude, 88.295);
    // The cache tells places of one name apart by latitude alone.
    EXPECT_EQ(namesOf(h.cities->cachedCities()), (QStringList{"Haora East", "Haora"}));
}

TEST(CityGeocoding, EnoughOfflineHitsNeverReachTheNetwork) {
    Harness h;
    h.server.on("GET", "/search", FakeReply::json(QJsonArray{geoPlace("1", "1", {{"city", "Delhi Far"}})}));
    // Four offline hits are enough to answer without asking.
    EXPECT_EQ(namesOf(h.find(QStringLiteral("delhi"))),
              (QStringList{"New Delhi", "Central Delhi", "South Delhi", "North Delhi"}));
    EXPECT_EQ(h.find(QStringLiteral("ko")).size(), 12);
    EXPECT_TRUE(h.searches().isEmpty());
    // Three offline hits are thin: the fallback asks, and the limit still cuts the list.
    h.find(QStringLiteral("bangalore"), 1);
    // One place was wanted and the atlas has three, yet a request leaves: the number of offline
    // hits decides, not whether the limit is already met.
    EXPECT_EQ(h.searches().size(), 1);
}

// Whatever goes wrong online, the search still ends in time with its offline hit, and nothing from
// a failed answer enters the cache.
TEST(CityGeocoding, FailuresLeaveTheOfflineAnswer) {
    struct Case {
        const char *what;
        FakeReply reply;
        QStringList names;
    };
    FakeReply slow = FakeReply::json(QJsonArray{geoPlace("1", "2", {{"city", "Late"}})});
    slow.delayMs = 1500;
    FakeReply dropped;
    dropped.dropConnection = true;
    FakeReply stalled = FakeReply::raw(R"([{"lat":"1","lon":"2","address":{"city":"Half"}}])");
    // The answer begins but its body stops after 10 bytes, so the time-out has to cover reading
    // the body, not just the wait for a first byte.
    stalled.stallAfterBytes = 10;
    const QJsonObject good = geoPlace("26.1", "91.7", {{"city", "Dispur"}, {"country", "India"}});
    // The 503 case carries a valid place in its body, so it shows that the status alone is enough
    // to refuse an answer.
    const Case cases[] = {
        {"empty list", FakeReply::json(QJsonArray{}), {"Hubballi"}},
        {"not a list", FakeReply::json(QJsonObject{{"error", "busy"}}), {"Hubballi"}},
        {"not JSON", FakeReply::raw("<html>busy</html>", 200, "text/html"), {"Hubballi"}},
        {"truncated JSON", FakeReply::raw(R"([{"lat":"1","lon":"2")"), {"Hubballi"}},
        {"status 503", FakeReply::json(QJsonArray{good}, 503), {"Hubballi"}},
        {"slow beyond the time-out", slow, {"Hubballi"}},
        {"stalled body", stalled, {"Hubballi"}},
        {"dropped connection", dropped, {"Hubballi"}},
        // A malformed place ends the list; the places before it stay.
        {"malformed place", FakeReply::json(QJsonArray{good, 7, geoPlace("3", "4", {{"city", "After"}})}),
         {"Hubballi", "Dispur"}},
    };
    for (const Case &c : cases) {
        // A new server, cache and service for each case, so that a place cached by one cannot turn
        // up as an offline hit in the next.
        Harness h({.timeoutMs = 400, .debounceMs = 0, .minRequestGapMs = 0});
        h.server.on("GET", "/search", c.reply);
        QElapsedTimer took;
        took.start();
        EXPECT_EQ(namesOf(h.find(QStringLiteral("hubli"))), c.names) << c.what;
        // The bound lies below the 1500 ms delay of the slow reply, so a search that waited for
        // that reply would fail here; the 400 ms time-out has to end it.
        EXPECT_LT(took.elapsed(), 1400) << c.what;
        // The transport may retry a dropped connection once.
        EXPECT_FALSE(h.searches().isEmpty()) << c.what;
        // Hubballi comes from the atlas and is not cached, hence the minus one: no entries for the
        // failures, one (Dispur) for the malformed place.
        EXPECT_EQ(h.cities->cachedCities().size(), c.names.size() - 1) << c.what;
    }
    // Nothing listening at all.
    OfflineCityService offline(std::make_shared<NetworkHttp>(), std::make_shared<MemoryPreferences>(),
                               {.geocodeBaseUrl = QStringLiteral("http://127.0.0.1:9"), .debounceMs = 0});
    EXPECT_EQ(namesOf(QCoro::waitFor(offline.searchWithFallback(QStringLiteral("hubli")))), QStringList{"Hubballi"});
}

// Unlike a malformed place, one with impossible coordinates is skipped without ending the list, so
// Cape Town in the last position survives. The "nan" entry matters because NaN compares false with
// every bound, so a plain test for too large or too small would let it pass.
TEST(CityGeocoding, ImpossibleCoordinatesAreNotTakenAsAPlace) {
    Harness h;
    h.server.on("GET", "/search",
                FakeReply::json(QJsonArray{
                    geoPlace("95.0", "10", {{"city", "North Of North"}}),
                    geoPlace("10", "-181", {{"city", "West Of West"}}),
                    geoPlace("nan", "10", {{"city", "Not A Number"}}),
                    geoPlace("-33.9", "18.4", {{"city", "Cape Town"}, {"country", "South Africa"}}),
                }));
    EXPECT_EQ(namesOf(h.find(QStringLiteral("zzqx"))), QStringList{"Cape Town"});
    EXPECT_EQ(namesOf(h.cities->cachedCities()), QStringList{"Cape Town"});
}

// Makes cache entries in their stored form: an array of strings, each holding the JSON text of one
// place. The names differ and the latitudes are 0.05 apart, more than the 0.01 within which the
// cache sees one place.
QJsonArray storedTexts(int n, int from = 0) {
    QJsonArray out;
    for (int i = from; i < from + n; ++i) {
        CityData c;
        c.city = QStringLiteral("Place %1").arg(i);
        c.latitude = 10 + i * 0.05;
        c.longitude = 70;
        out.append(QString::fromUtf8(QJsonDocument(c.toMap()).toJson(QJsonDocument::Compact)));
    }
    return out;
}

TEST(CityCache, WritesTheNewest200AndSkipsCorruptEntries) {
    Harness h;
    // More than the 200 that are written, to show that reading is not cut to that number.
    QJsonArray stored = storedTexts(249);
    stored.insert(3, QStringLiteral("{not json"));
    stored.insert(5, QStringLiteral("[1,2]"));
    stored.insert(7, 42);
    // Well-formed JSON, but a latitude of 500 is impossible, so the entry is dropped like the
    // unreadable ones.
    stored.insert(9, QStringLiteral(R"({"city":"Far","lat":500,"lon":1})"));
    // Must come before init(), since the store is read once per service.
    h.prefs->setValue(OfflineCityService::cacheKey(), stored);
    h.cities->init();
    ASSERT_EQ(h.cities->cachedCities().size(), 249);
    // The broken entry inserted at index 3 is gone and the valid ones have closed up in their old
    // order.
    EXPECT_EQ(h.cities->cachedCities()[3].city, "Place 3");

    CityData fresh;
    fresh.city = QStringLiteral("Fresh");
    fresh.latitude = 1;
    h.cities->cacheCity(fresh);
    EXPECT_EQ(h.cities->cachedCities().size(), 250); // memory keeps all
    const QStringList written = h.prefs->getStringList(OfflineCityService::cacheKey()).value();
    ASSERT_EQ(written.size(), 200);
    EXPECT_TRUE(written.first().contains("\"Fresh\""));
    // The new place takes one of the 200 slots, which leaves 199 for Place 0 to Place 198; the
    // older ones beyond are not written.
    EXPECT_TRUE(written.last().contains("\"Place 198\""));
}

TEST(CityCache, SameNameNearbyIsKeptOnce) {
    Harness h;
    CityData a;
    a.city = QStringLiteral("Rampur");
    a.state = QStringLiteral("Himachal Pradesh");
    a.latitude = 31.45;
    a.longitude = 77.63;
    h.cities->cacheCity(a);
    CityData b = a;
    // The name differs in case alone, which does not make it another place.
    b.city = QStringLiteral("RAMPUR");
    b.latitude = 31.459; // within 0.01: the same place, the older entry stays
    b.longitude = 80;    // longitude is not compared
    h.cities->cacheCity(b);
    ASSERT_EQ(h.cities->cachedCities().size(), 1);
    EXPECT_EQ(h.cities->cachedCities().first().city, "Rampur");
    CityData c = a;
    c.latitude = 31.47; // 0.02 away: another place
    h.cities->cacheCity(c);
    EXPECT_EQ(h.cities->cachedCities().size(), 2);
    EXPECT_EQ(h.prefs->getStringList(OfflineCityService::cacheKey())->size(), 2);
    // A cached place comes before the atlas row of the same name and state.
    CityData mine = cityatlas::findBestMatch(QStringLiteral("Kolkata"), {}).value();
    // A changed latitude shows which of the two the search returned.
    mine.latitude = 22.7;
    h.cities->cacheCity(mine);
    const QList<CityData> hits = h.cities->search(QStringLiteral("kolkata"));
    // One hit, not two: the atlas row gives way to the cached place instead of being listed after
    // it.
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits.first().latitude, 22.7);
}

TEST(CityCache, ReadOnceAndAFailedWriteKeepsThePlaceForThisRun) {
    // Refuses every write made through the interface while reads still work.
    struct FailingPrefs : MemoryPreferences {
        bool setValue(const QString &, const QJsonValue &) override { return false; }
    };
    auto prefs = std::make_shared<FailingPrefs>();
    // The qualified call goes past the failing override, so the test can fill the store that the
    // service will read.
    prefs->MemoryPreferences::setValue(OfflineCityService::cacheKey(), storedTexts(2));
    OfflineCityService cities(std::make_shared<RecordingHttp>(), prefs);
    // No init() came before: the first search loads the cache by itself.
    EXPECT_EQ(cities.search(QStringLiteral("place 1")).size(), 1);
    // The store now holds five other places. The init() that follows must not read it again, so
    // the count stays at two.
    prefs->MemoryPreferences::setValue(OfflineCityService::cacheKey(), storedTexts(5, 10));
    cities.init();
    EXPECT_EQ(cities.cachedCities().size(), 2);
    CityData c;
    c.city = QStringLiteral("Unsaved");
    cities.cacheCity(c);
    EXPECT_EQ(namesOf(cities.search(QStringLiteral("unsaved"))), QStringList{"Unsaved"});
}

// --- When requests leave: debounce, cancel, one a second -------------------------

struct TimedHarness : Harness {
    std::shared_ptr<ManualTimer> timer;
    // Runs with the default waits, 300 ms for typing to settle and 1000 ms between requests, but
    // on the manual clock. The base is built before the member, so it gets its copy of the pointer
    // before the move.
    explicit TimedHarness(std::shared_ptr<ManualTimer> t = std::make_shared<ManualTimer>())
        : Harness({}, t), timer(std::move(t)) {}
};

TEST(CityGeocodingPace, WaitsForTypingToSettle) {
    TimedHarness h;
    h.server.on("GET", "/search", FakeReply::json(QJsonArray{geoPlace("1", "2", {{"city", "Zedland"}})}));
    Search first, second;
    auto t1 = runSearch(*h.cities, QStringLiteral("zed"), first);
    // With the start as t0, "zed" is due at t0 + 300 and "zedl", begun at t0 + 200, at t0 + 500.
    // The next step of 100 therefore wakes the first search alone.
    h.timer->advance(200);
    auto t2 = runSearch(*h.cities, QStringLiteral("zedl"), second);
    h.timer->advance(100);
    // The first query was overtaken while it waited: it ends offline and never asks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.result.has_value(); }, 1000));
    EXPECT_TRUE(first.result->isEmpty());
    h.timer->advance(199);
    drainEvents(); // a wait that came due has resumed and sent by now
    // Checked at the transport as well as at the server, since a request could have been started
    // without having arrived yet.
    EXPECT_EQ(h.http->started, 0);
    EXPECT_TRUE(h.searches().isEmpty());
    EXPECT_FALSE(second.result);
    h.timer->advance(1); // 300 ms after the last keystroke
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.result.has_value(); }, 3000));
    ASSERT_EQ(h.searches().size(), 1);
    EXPECT_EQ(h.searches().first().query.queryItemValue("q"), "zedl");
    EXPECT_EQ(namesOf(*second.result), QStringList{"Zedland"});
}

TEST(CityGeocodingPace, AtMostOneRequestASecond) {
    TimedHarness h;
    h.server.on("GET", "/search", FakeReply::json(QJsonArray{}));
    Search a, b;
    auto ta = runSearch(*h.cities, QStringLiteral("zz1"), a);
    h.timer->advance(300); // leaves at t0 + 300
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.result.has_value(); }, 3000));
    ASSERT_EQ(h.searches().size(), 1);
    auto tb = runSearch(*h.cities, QStringLiteral("zz2"), b);
    h.timer->advance(300); // typing settled at t0 + 600, but the gap lasts until t0 + 1300
    drainEvents();
    EXPECT_EQ(h.http->started, 1);
    // Now at t0 + 1299, one millisecond short of the gap.
    h.timer->advance(699);
    drainEvents();
    EXPECT_EQ(h.http->started, 1);
    EXPECT_EQ(h.searches().size(), 1);
    EXPECT_FALSE(b.result);
    h.timer->advance(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.result.has_value(); }, 3000));
    EXPECT_EQ(h.searches().size(), 2);
}

TEST(CityGeocodingPace, ANewQueryCancelsTheRequestInFlight) {
    TimedHarness h;
    FakeReply late = FakeReply::json(QJsonArray{geoPlace("1", "2", {{"city", "Stale"}})});
    late.delayMs = 1500;
    // The queued reply serves the first request and the standing one below serves the next, so
    // each search would get a different place.
    h.server.enqueue("GET", "/search", late);
    h.server.on("GET", "/search", FakeReply::json(QJsonArray{geoPlace("3", "4", {{"city", "Fresh"}})}));
    Search a, b;
    auto ta = runSearch(*h.cities, QStringLiteral("zz1"), a);
    h.timer->advance(300);
    // Without this wait the first search might be overtaken before its request reached the server,
    // and no exchange in flight would be cancelled.
    ASSERT_TRUE(h.server.waitForRequests(1));
    auto tb = runSearch(*h.cities, QStringLiteral("zz2"), b);
    // The overtaken search ends at once with its offline places, without the answer on its way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.result.has_value(); }, 1000));
    EXPECT_TRUE(a.result->isEmpty());
    // One step covers both waits of the second search: it ends at t0 + 1300, past the settling at
    // t0 + 600 and just at the end of the gap after the request sent at t0 + 300.
    h.timer->advance(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.result.has_value(); }, 3000));
    EXPECT_EQ(namesOf(*b.result), QStringList{"Fresh"});
    // Both exchanges have ended: the stale answer cannot come any more.
    ASSERT_TRUE(waitUntil([&] { return h.http->ended == 2; }, "the end of both exchanges"));
    // Looked at after both exchanges have ended; any earlier, the check could pass merely because
    // the late answer was still on its way.
    EXPECT_EQ(namesOf(h.cities->cachedCities()), QStringList{"Fresh"});
}

TEST(CityGeocodingPace, ServiceGoneWhileASearchWaits) {
    auto timer = std::make_shared<ManualTimer>();
    auto http = std::make_shared<RecordingHttp>();
    auto cities = std::make_unique<OfflineCityService>(http, std::make_shared<MemoryPreferences>(),
                                                       CityServiceConfig{}, timer);
    Search s;
    auto t = runSearch(*cities, QStringLiteral("zz"), s);
    // The search is suspended in its settling wait here. When the clock wakes it, it has to notice
    // that the service is gone, send nothing and still hand a result to its caller.
    cities.reset();
    timer->advance(300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.result.has_value(); }, 1000));
    EXPECT_TRUE(http->requests.isEmpty());
}

} // namespace

// Each service has its own preferences object on the same file, as two running copies of the
// program would. A write must therefore add to what the file holds now, not replace it with what
// its own service read earlier.
TEST(CityCache, TwoCopiesOnOneFileKeepEachOthersPlaces) {
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs.json");
    auto first = std::make_shared<JsonFilePreferences>(path), second = std::make_shared<JsonFilePreferences>(path);
    OfflineCityService a(std::make_shared<RecordingHttp>(), first), b(std::make_shared<RecordingHttp>(), second);
    CityData alpha, bravo;
    alpha.city = QStringLiteral("Alphapur");
    alpha.latitude = 20;
    bravo.city = QStringLiteral("Bravonagar");
    bravo.latitude = 21;
    a.cacheCity(alpha);
    b.cacheCity(bravo); // b read the file before Alphapur was in it
    // A third object loads the file afresh, so the check sees what is on disk and not what either
    // service remembers.
    const auto again = std::make_shared<JsonFilePreferences>(path);
    EXPECT_EQ(namesOf(OfflineCityService(std::make_shared<RecordingHttp>(), again).cachedCities()),
              (QStringList{"Bravonagar", "Alphapur"}));
}
