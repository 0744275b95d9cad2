// The temple list: built-in rows, records from the server's objects, the
// replacement on the fake server, filters and the addresses handed out.
#include "services/temple_service.h"

#include "services/http_client.h"
#include "support/fake_server.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Only a prefix for the addresses being built; the service tests talk to the fake server's own
// base address.
const QString kHost = QStringLiteral("https://temples.example");

QStringList names(const QList<TempleModel> &list) {
    QStringList out;
    for (const TempleModel &t : list) out << t.name;
    return out;
}

// Text that does not parse gives an empty object, so a typing mistake in a case would behave like
// {}.
QJsonObject obj(const char *json) { return QJsonDocument::fromJson(json).object(); }

// Members are built in the order declared: the service needs the server's address, and the spy
// needs the service.
struct Harness {
    FakeServer server;
    TempleService service{std::make_shared<NetworkHttp>(), server.base()};
    QSignalSpy notes{&service, &TempleService::changed};
    // A later call replaces the answer, which lets a test change the server's behaviour between
    // two fetches.
    void reply(const char *json, int status = 200) {
        server.on("GET", "/api/temples.php", FakeReply::raw(json, status));
    }
    QStringList fetch(bool force = false) { return names(QCoro::waitFor(service.fetchTemples(force))); }
    qsizetype requests() const { return server.requestsTo("/api/temples.php").size(); }
};

} // namespace

TEST(TempleRecords, BuiltInList) {
    const auto list = temples::builtIn(kHost);
    ASSERT_EQ(list.size(), 14);
    const TempleModel &k = list.first();
    EXPECT_EQ(k.id, 1);
    EXPECT_EQ(k.liveDarshanUrl, "https://www.youtube.com/watch?v=D9TIEq3WTsU");
    // Built-in rows link to their own page by slug; a server record without an address gets the
    // general temples page, as the next test shows.
    EXPECT_EQ(k.webUrl, kHost + "/index.php?page=temples&slug=kashi-vishwanath");
    EXPECT_EQ(k.mainImage, kHost + "/uploads/temples/temple_kashi_vishwanath.jpg");
    EXPECT_EQ(list[8].aartiSchedule, "24/7 Live Gurbani Kirtan | Amrit Vela: 3:00 AM | Rehras: 6:30 PM");
    EXPECT_EQ(list[0].aartiSchedule, list[0].timings);
    for (const TempleModel &t : list) {
        EXPECT_TRUE(t.isLive);
        EXPECT_FALSE(t.description.isEmpty());
    }
}

TEST(TempleRecords, FromServerObjects) {
    struct Case {
        const char *json;
        int id;
        bool live;
    };
    // An id may be a number or numeric text; anything else becomes 0. A temple is live when
    // is_live is a real true or video_id is not empty, so a false flag with "abc" is still live,
    // while the text "true" does not count.
    const Case cases[] = {
        {R"({"id":12})", 12, false},
        {R"({"id":"12"})", 12, false},
        {R"({"id":"x12"})", 0, false},
        {R"({})", 0, false},
        {R"({"id":null,"is_live":true})", 0, true},
        {R"({"is_live":false,"video_id":"abc"})", 0, true},
        {R"({"is_live":false,"video_id":""})", 0, false},
        {R"({"is_live":"true"})", 0, false},
    };
    for (const Case &c : cases) {
        const TempleModel t = TempleModel::fromJson(obj(c.json), kHost);
        EXPECT_EQ(t.id, c.id) << c.json;
        EXPECT_EQ(t.isLive, c.live) << c.json;
    }
    // A null channel name is treated like a missing one and gets the default, as do the absent
    // image and page address.
    const TempleModel bare = TempleModel::fromJson(obj(R"({"name":"N","channel_name":null,"country":"IN"})"), kHost);
    EXPECT_EQ(bare.channelName, "Official Temple Trust");
    EXPECT_EQ(bare.mainImage, kHost + "/uploads/temples/temple_kashi_vishwanath.jpg");
    EXPECT_EQ(bare.webUrl, kHost + "/index.php?page=temples");
    EXPECT_EQ(TempleModel::fromJson(obj(R"({"deity":7})"), kHost).deity, "7");
}

// A fetch that asks the server gives two change notifications, whether it succeeds or not. The
// count therefore goes from 2 after the first fetch, through 2 after the unforced one, to 4 after
// the forced one that fails.
TEST(TempleService, ServerListReplacesTheBuiltInOnce) {
    Harness h;
    h.reply(R"({"status":"success","temples":[{"id":5,"name":"A","video_id":"v1"},{"id":"6","name":"B"}]})");
    EXPECT_TRUE(h.service.isBuiltIn());
    EXPECT_EQ(h.fetch(), (QStringList{"A", "B"}));
    EXPECT_FALSE(h.service.isBuiltIn());
    EXPECT_EQ(h.notes.size(), 2);
    // Taken: an unforced call neither asks nor notifies.
    h.fetch();
    EXPECT_EQ(h.requests(), 1);
    EXPECT_EQ(h.notes.size(), 2);
    // A forced call that fails keeps the server's list.
    h.reply("down", 500);
    EXPECT_EQ(h.fetch(true), (QStringList{"A", "B"}));
    EXPECT_EQ(h.requests(), 2);
    EXPECT_EQ(h.notes.size(), 4);
}

TEST(TempleService, RepliesThatKeepTheList) {
    // One entry that is not an object rejects the whole reply, even with a good record before it;
    // an empty list and a status other than "success" are rejected too.
    const char *replies[] = {
        R"({"status":"success","temples":[]})",
        R"({"status":"ok","temples":[{"id":1,"name":"A"}]})",
        R"({"status":"success","temples":[{"id":1,"name":"A"},"x"]})",
        R"({"status":"success"})",
        "not json",
    };
    for (const char *body : replies) {
        // A new harness for each body, so the built-in list is back in place and the request and
        // notification counts start at zero.
        Harness h;
        h.reply(body);
        EXPECT_EQ(h.fetch().size(), 14) << body;
        EXPECT_TRUE(h.service.isBuiltIn());
        EXPECT_EQ(h.notes.size(), 2) << body;
        h.fetch(); // still the built-in list: asks again
        EXPECT_EQ(h.requests(), 2) << body;
    }
}

TEST(TempleFilters, SearchAndDeity) {
    const auto list = temples::builtIn(kHost);
    struct Case {
        const char *query, *filter;
        qsizetype count;
        const char *first;
    };
    // Query and filter must both match: "maharashtra" finds three temples, and with "Lord Shiva"
    // one of them is left. The five group counts 6, 3, 1, 2 and 2 add up to the 14 under "All", so
    // a new built-in temple changes its group, the total and the BuiltInList count.
    const Case cases[] = {
        {"maharashtra", "All", 3, "Siddhivinayak Temple"},
        {"maharashtra", "Lord Shiva", 1, "Trimbakeshwar Temple"},
        {"ujjain", "All", 1, "Mahakaleshwar Temple"},
        {"shiva", "Lord Vishnu", 0, nullptr},
        {"", "Lord Shiva", 6, "Kashi Vishwanath Temple"},
        {"", "Lord Vishnu", 3, "Tirupati Morvik (tirumala)"},
        {"", "Lord Ganesha", 1, "Siddhivinayak Temple"},
        {"", "Devi / Mata", 2, "Vaishno Devi Temple"},
        {"", "Saint / Guru", 2, "Golden Temple (Harmandir Sahib)"},
        {"", "All", 14, "Kashi Vishwanath Temple"},
    };
    for (const Case &c : cases) {
        const auto got = temples::filtered(list, QString::fromUtf8(c.query), QString::fromUtf8(c.filter));
        EXPECT_EQ(got.size(), c.count) << c.query << " / " << c.filter;
        // The count check above does not stop the test, so an unexpectedly empty result must not
        // reach first().
        if (c.first && !got.isEmpty()) {
            EXPECT_EQ(got.first().name.toLower(), QString::fromUtf8(c.first).toLower());
        }
    }
}

TEST(TempleAddresses, ShareAndWatch) {
    const TempleModel kashi = temples::builtIn(kHost).first();
    const QUrl share = temples::shareLink(kashi);
    EXPECT_EQ(share.host(), "wa.me");
    EXPECT_EQ(QUrlQuery(share).queryItemValue("text", QUrl::FullyDecoded),
              QString::fromUtf8("🛕 Watch 24/7 Live Darshan & Aarti of Kashi Vishwanath Temple (Varanasi, Uttar Pradesh):\n"
                                "https://www.youtube.com/watch?v=D9TIEq3WTsU"));
    // An unescaped & would end the text parameter there and cut the message short.
    EXPECT_TRUE(share.toString(QUrl::FullyEncoded).contains("%26%20Aarti"));

    // From the server without a live address: shares its page, watches its video.
    const TempleModel server = TempleModel::fromJson(
        obj(R"({"name":"T","city":"C","state":"S","video_id":"a b","web_url":"https://temples.example/t"})"), kHost);
    EXPECT_TRUE(temples::shareMessage(server).endsWith("\nhttps://temples.example/t"));
    // The id is percent-encoded when it goes into the address, so the space in "a b" becomes %20.
    EXPECT_EQ(QUrl(temples::watchAddress(server)).toString(QUrl::FullyEncoded), "https://www.youtube.com/watch?v=a%20b");

    // Other schemes, empty text and an https address without a host give no address; the check
    // below shows that the case of the scheme does not matter.
    for (const char *bad : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "", "https://"})
        EXPECT_FALSE(temples::externalAddress(QString::fromUtf8(bad)).has_value()) << bad;
    EXPECT_TRUE(temples::externalAddress("HTTPS://www.youtube.com/watch?v=1").has_value());
}

// Values pass through two layers of escaping: the id is percent-encoded for the address, so /
// becomes %2F and the quote %22, and then the address and title are escaped for HTML, so & becomes
// &amp;.
TEST(TemplePlayerPage, EmbedsTheVideoWithEscapedTitle) {
    TempleModel t;
    t.videoId = "id/\"x";
    t.name = "A <b> & \"C\"";
    const QString page = temples::playerPage(t, "https://temples.example/some/path");
    EXPECT_TRUE(page.contains("https://www.youtube.com/embed/id%2F%22x?autoplay=1&amp;mute=0&amp;playsinline=1"));
    // Only scheme and host of the given address are used; /some/path must not appear in the
    // origin.
    EXPECT_TRUE(page.contains("origin=https%3A%2F%2Ftemples.example&amp;widget_referrer=https%3A%2F%2Ftemples.example"));
    EXPECT_TRUE(page.contains("title=\"A &lt;b&gt; &amp; &quot;C&quot;\""));
    EXPECT_TRUE(page.contains("class=\"video-wrap\""));
    // Searches the whole page, so the raw name must not turn up outside the title attribute
    // either.
    EXPECT_FALSE(page.contains("<b>"));
}
