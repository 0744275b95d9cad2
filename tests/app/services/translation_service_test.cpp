/*
 * Checks how a TranslationService chooses between its dictionary, a phrase file, its cache and the
 * online endpoint, and what it does when the endpoint fails. The fixture wires the service to a
 * local fake server, preferences in memory and assets from a map; a test sets the answers, acts,
 * then reads back the recorded requests, the cache and the count of changed signals. Many tests
 * first switch to Hindi through a prefetch that fails on purpose, which leaves the request record
 * empty. The last tests look at the static tables and the shipped Hindi phrase file.
 */
#include "services/assets.h"
#include "services/http_client.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "support/fake_server.h"
#include "support/source_dir.h"
#include "support/waits.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::FakeReply;
using vt::test::FakeServer;
using vt::test::RecordedRequest;

namespace {

// Assets held in a map. The read method is const, so the list of asked paths has to be mutable. It
// takes the path before the lookup, so a path without a file counts as a read too.
class MapAssets : public Assets {
public:
    std::optional<QByteArray> read(const QString &path) const override {
        reads << path;
        const auto it = files.constFind(path);
        if (it == files.constEnd()) return std::nullopt;
        return it.value();
    }
    QHash<QString, QByteArray> files;
    mutable QStringList reads;
};

// The endpoint's answer shape: sentence segments whose first items join to the text.
QByteArray googleAnswer(const QStringList &segments) {
    QJsonArray segs;
    for (const QString &s : segments) segs.append(QJsonArray{s, QStringLiteral("orig"), QJsonValue(), QJsonValue(), 10});
    return QJsonDocument(QJsonArray{segs, QJsonValue(), QStringLiteral("en")}).toJson(QJsonDocument::Compact);
}

// Undoes the joining of a request: several texts travel in the one form field q with a line of
// three bars between them. The field is decoded in full before the split, as the separator's line
// breaks do not stand raw in a form body.
QStringList sentTexts(const RecordedRequest &r) {
    return r.form().queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded).split(QStringLiteral("\n|||\n"));
}

const QString kPath = QStringLiteral("/translate_a/single");

// The service is declared last and so destroyed first, before the server and the stores it was
// given. Preferences and assets belong to the fixture, so a second service made in the same test
// works on the same ones.
struct Fixture : ::testing::Test {
    FakeServer server;
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    std::shared_ptr<MapAssets> assets = std::make_shared<MapAssets>();
    std::unique_ptr<TranslationService> svc;

    void SetUp() override { svc = make(15000); }

    // A test that needs another timeout, debounce or set of timers assigns the result to svc, and
    // has to do so before hindi(), which works on whatever service svc holds.
    std::unique_ptr<TranslationService> make(int timeoutMs, int debounceMs = 100, const Timers *timers = nullptr) {
        TranslationService::Seams s;
        s.preferences = prefs;
        s.assets = assets;
        s.http = std::make_shared<NetworkHttp>();
        s.translateBaseUrl = server.base();
        s.requestTimeoutMs = timeoutMs;
        s.debounceMs = debounceMs;
        s.timers = timers;
        return std::make_unique<TranslationService>(s);
    }
    void answerWith(QByteArray body, int status = 200) {
        server.on("POST", kPath, FakeReply::raw(std::move(body), status));
    }
    // Switch to Hindi with an empty prefetch answer set (prefetch fails with 404).
    void hindi() {
        // The failing reply has to be in place before setLanguage, because the switch itself sends
        // the prefetch.
        server.enqueue("POST", kPath, FakeReply::raw("nope", 404));
        QCoro::waitFor(svc->setLanguage(QStringLiteral("hi")));
        // Drops the prefetch from the record, so that a test's counts start at zero and first() is
        // a request of its own.
        server.clearRequests();
    }
};

using TranslationServiceTest = Fixture;

TEST_F(TranslationServiceTest, EnglishPassesEverythingThroughWithoutRequests) {
    QSignalSpy spy(svc.get(), &TranslationService::changed);
    QCoro::waitFor(svc->init());
    EXPECT_EQ(spy.count(), 1); // init always notifies
    EXPECT_EQ(svc->currentLang(), "en");
    EXPECT_TRUE(svc->isEnglish());
    EXPECT_EQ(svc->currentLangName(), "English");
    EXPECT_TRUE(assets->reads.isEmpty());
    EXPECT_EQ(svc->s(QStringLiteral("  Retrograde ")), "  Retrograde ");
    const QStringList in = {"Dashboard", " ", "Panchang"};
    EXPECT_EQ(QCoro::waitFor(svc->batch(in)), in);
    EXPECT_EQ(QCoro::waitFor(svc->t(QStringLiteral("Dashboard"), QStringLiteral("en"))), "Dashboard");
    QCoro::waitFor(svc->flushPending());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TranslationServiceTest, InitReadsPreferenceLoadsPhraseFileAndPrefetches) {
    // Stored after SetUp has built the service, so the value can reach it only through init.
    prefs->setString(QStringLiteral("app_language"), QStringLiteral("hi"));
    // Four kinds of entry: a usable value (Home), a blank one (Shop), one with outer spaces
    // (Welcome aboard) and one that the dictionary answers differently (Dashboard).
    assets->files.insert(QStringLiteral("langs/hi.json"),
                         R"({"Home":"मुखपृष्ठ","Shop":"  ","Welcome aboard":" स्वागत ","Dashboard":"पटल"})");
    // Puts each text in brackets, so a result such as [Shop] is known to come from the endpoint.
    server.on("POST", kPath, [](const RecordedRequest &r) {
        QStringList parts;
        for (const QString &t : sentTexts(r)) parts << QStringLiteral("[") + t + QStringLiteral("]");
        return FakeReply::raw(googleAnswer({parts.join(QStringLiteral("\n|||\n"))}));
    });
    QSignalSpy spy(svc.get(), &TranslationService::changed);
    QCoro::waitFor(svc->init());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(svc->currentLang(), "hi");
    EXPECT_EQ(svc->currentLangName(), "हिन्दी");
    ASSERT_EQ(server.requests().size(), 1);
    const auto req = server.requests().first();
    EXPECT_EQ(req.query.queryItemValue("client"), "gtx");
    EXPECT_EQ(req.query.queryItemValue("sl"), "en");
    EXPECT_EQ(req.query.queryItemValue("tl"), "hi");
    EXPECT_EQ(req.query.queryItemValue("dt"), "t");
    EXPECT_EQ(req.header("content-type"), "application/x-www-form-urlencoded");
    const QStringList sent = sentTexts(req);
    EXPECT_FALSE(sent.contains("Home"));      // the phrase file had it
    EXPECT_FALSE(sent.contains("Dashboard")); // the dictionary knows it
    EXPECT_TRUE(sent.contains("Shop"));       // blank value skipped
    EXPECT_TRUE(sent.contains("Search mantras..."));
    EXPECT_EQ(svc->s(QStringLiteral("Home")), "मुखपृष्ठ");
    EXPECT_EQ(svc->s(QStringLiteral("Dashboard")), "डैशबोर्ड"); // dictionary answers win over the phrase file
    EXPECT_EQ(svc->s(QStringLiteral("Welcome aboard")), " स्वागत ");   // phrase values stay untrimmed
    EXPECT_EQ(svc->s(QStringLiteral("Shop")), "[Shop]");
}

TEST_F(TranslationServiceTest, SkippedTextsAreNeverTranslatedCachedOrRequested) {
    hindi();
    const QStringList skipped = {"12:30", "10/12/2024", "₹ 500", "45.5°", "+5:30", "7%", "♈", "  "};
    for (const QString &t : skipped) {
        EXPECT_EQ(svc->s(t), t);
        EXPECT_EQ(QCoro::waitFor(svc->t(t, QStringLiteral("hi"))), t);
        // Not in the cache even as themselves, unlike a text whose request failed, which is cached
        // in English.
        EXPECT_FALSE(svc->cached("hi", t).has_value()) << t.toStdString();
    }
    EXPECT_EQ(QCoro::waitFor(svc->batch(skipped)), skipped);
    QCoro::waitFor(svc->flushPending());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TranslationServiceTest, DictionaryAnswersWinAndAreCachedUnderBothForms) {
    // Put in place before hindi(), where the language is switched. Its answer differs from the
    // dictionary's, which shows whose answer was used.
    assets->files.insert(QStringLiteral("langs/hi.json"), R"({"Retrograde":"पीछे"})");
    hindi();
    EXPECT_EQ(svc->s(QStringLiteral("  Retrograde ")), "वक्री");
    // Asked for with spaces and stored twice, under the text as given and under its trimmed form,
    // so a later lookup of either finds it.
    EXPECT_EQ(svc->cached("hi", "  Retrograde "), "वक्री");
    EXPECT_EQ(svc->cached("hi", "Retrograde"), "वक्री");
    EXPECT_EQ(svc->s(QStringLiteral("Saturn from House 7")), "सप्तम भाव से शनि");
    QCoro::waitFor(svc->flushPending());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TranslationServiceTest, MissesWithinTheDebounceTravelInOneRequestThenNotify) {
    vt::test::HandTimers timers;
    svc = make(15000, 100, &timers);
    hindi();
    // The separator is cut across segments here. Joined, the pieces read as two parts with the bar
    // line between them, so the segments have to be joined before the text is split.
    answerWith(googleAnswer({"ग्राहक तिजोरी\n", "|||\n", "मेरे ऑर्डर"}));
    // Created after hindi(), whose own notification would otherwise be counted.
    QSignalSpy spy(svc.get(), &TranslationService::changed);
    EXPECT_EQ(svc->s(QStringLiteral("Temple Timings")), "Temple Timings");
    // Asking again for a text that is already waiting adds nothing: three misses give two texts in
    // the request.
    EXPECT_EQ(svc->s(QStringLiteral("Temple Timings")), "Temple Timings");
    EXPECT_EQ(svc->s(QStringLiteral("Saved Notes")), "Saved Notes");
    ASSERT_EQ(timers.of(100).size(), 1);
    EXPECT_EQ(timers.of(100)[0]->starts(), 1); // one wait for the three misses
    ASSERT_EQ(timers.elapse(100), 1);          // the 100 ms pass
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_EQ(spy.count(), 1);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(sentTexts(server.requests().first()), (QStringList{"Temple Timings", "Saved Notes"}));
    EXPECT_EQ(svc->s(QStringLiteral("Temple Timings")), "ग्राहक तिजोरी");
    EXPECT_EQ(svc->s(QStringLiteral("Saved Notes")), "मेरे ऑर्डर");
    QCoro::waitFor(svc->flushPending()); // the answered texts wait for nothing more
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(TranslationServiceTest, FlushSendsTheCollectedMissesBeforeTheDebounceEnds) {
    // A debounce of a minute does not end during the test, so a request seen here was sent by
    // flushPending.
    svc = make(15000, 60000);
    hindi();
    answerWith(googleAnswer({"पूजा थाली\n", "|||\n", "व्रत कथा"}));
    QSignalSpy spy(svc.get(), &TranslationService::changed);
    svc->s(QStringLiteral("Puja Thali"));
    svc->s(QStringLiteral("Vrat Katha"));
    EXPECT_TRUE(server.requests().isEmpty()); // still collecting
    QCoro::waitFor(svc->flushPending());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(sentTexts(server.requests().first()), (QStringList{"Puja Thali", "Vrat Katha"}));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(svc->s(QStringLiteral("Vrat Katha")), "व्रत कथा");
    // A miss after the flush waits for the next round on its own.
    svc->s(QStringLiteral("Aarti Time"));
    QCoro::waitFor(svc->flushPending());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentTexts(server.requests().last()), QStringList{"Aarti Time"});
    QCoro::waitFor(svc->flushPending());
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(TranslationServiceTest, BatchSendsEachOccurrenceAndKeepsBlankAndSkippedTexts) {
    hindi();
    // The two occurrences are sent as two texts, unlike repeated calls of s(), so the answer needs
    // two parts. The blank and the time, at positions 0 and 2, are left out of the request and put
    // back unchanged: four texts in, two sent, four out.
    answerWith(googleAnswer({"बटुआ\n|||\nबटुआ"}));
    const QStringList in = {" ", "Puja Basket", "12:30", "Puja Basket"};
    const QStringList out = QCoro::waitFor(svc->batch(in));
    EXPECT_EQ(out, (QStringList{" ", "बटुआ", "12:30", "बटुआ"}));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(sentTexts(server.requests().first()), (QStringList{"Puja Basket", "Puja Basket"}));
}

TEST_F(TranslationServiceTest, FailedAnswersGiveEnglishWhichIsThenServedFromTheCache) {
    struct Case {
        const char *name;
        FakeReply reply;
    };
    // A correct answer that comes too late: 1500 ms against the 400 ms timeout set below.
    FakeReply slow = FakeReply::raw(googleAnswer({"देर\n|||\nदेर"}));
    slow.delayMs = 1500;
    // The replies fail at different stages: the status, the JSON, its shape, the number of parts,
    // the connection, the time. Two texts are sent, so one part or three cannot be paired with
    // them, and then neither text takes a part.
    const Case cases[] = {
        {"status 500", FakeReply::raw(googleAnswer({"अ\n|||\nब"}), 500)},
        {"malformed", FakeReply::raw("[[[\"अ\"", 200)},
        {"not an array", FakeReply::raw(R"({"sentences":[]})", 200)},
        {"first element not a list", FakeReply::raw(R"(["x"])", 200)},
        {"fewer parts", FakeReply::raw(googleAnswer({"केवल एक"}))},
        {"more parts", FakeReply::raw(googleAnswer({"अ\n|||\nब\n|||\nस"}))},
        {"dropped", [] { FakeReply r; r.dropConnection = true; return r; }()},
        {"slow", slow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case, as the English cached by the case before would be served
        // without a request.
        svc = make(400);
        hindi();
        server.enqueue("POST", kPath, c.reply);
        QElapsedTimer timer;
        timer.start();
        const QStringList out = QCoro::waitFor(svc->batch({"Gemstone Guide", "Remedy Notes"}));
        // Less than the 1500 ms of the slow reply, so the timeout ended the wait.
        EXPECT_LT(timer.elapsed(), 1400);
        EXPECT_EQ(out, (QStringList{"Gemstone Guide", "Remedy Notes"}));
        EXPECT_EQ(svc->cached("hi", "Gemstone Guide"), "Gemstone Guide");
        // English is cached, so display asks for nothing more.
        server.clearRequests();
        EXPECT_EQ(svc->s(QStringLiteral("Gemstone Guide")), "Gemstone Guide");
        QCoro::waitFor(svc->flushPending());
        EXPECT_TRUE(server.requests().isEmpty());
    }
}

TEST_F(TranslationServiceTest, EmptyAnswerIsNotAskedForAgainInTheSameRun) {
    hindi();
    // Spaces trim to an empty text, which is cached as such. That entry marks the text as asked
    // for, while s() and batch() still show the English.
    answerWith(googleAnswer({"   "}));
    EXPECT_EQ(svc->s(QStringLiteral("Festival Guide")), "Festival Guide");
    QCoro::waitFor(svc->flushPending());
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(svc->cached("hi", "Festival Guide"), "");
    // English is shown and nothing is scheduled.
    EXPECT_EQ(svc->s(QStringLiteral("Festival Guide")), "Festival Guide");
    EXPECT_EQ(QCoro::waitFor(svc->batch({"Festival Guide"})), QStringList{"Festival Guide"});
    QCoro::waitFor(svc->flushPending());
    EXPECT_EQ(server.requests().size(), 1);
}

// A round whose answers leave every text in English (offline, refused, blank
// or echoed) tells the screens nothing: they would only set the same texts again.
TEST_F(TranslationServiceTest, ARoundThatBringsNothingNewNotifiesNoOne) {
    struct Case {
        const char *name;
        FakeReply reply;
        int notifications;
    };
    // What counts is a text that differs from its English. In the last case one of the two does,
    // and a single signal covers the round.
    const Case cases[] = {
        {"refused", FakeReply::raw("no", 500), 0},
        {"blank", FakeReply::raw(googleAnswer({"  \n|||\n "})), 0},
        {"echoed", FakeReply::raw(googleAnswer({"Festival Guide\n|||\nVrat Katha"})), 0},
        {"one translated", FakeReply::raw(googleAnswer({"Festival Guide\n|||\nव्रत कथा"})), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        svc = make(15000);
        hindi();
        server.enqueue("POST", kPath, c.reply);
        QSignalSpy spy(svc.get(), &TranslationService::changed);
        svc->s(QStringLiteral("Festival Guide"));
        svc->s(QStringLiteral("Vrat Katha"));
        QCoro::waitFor(svc->flushPending());
        EXPECT_EQ(server.requests().size(), 1);
        EXPECT_EQ(spy.count(), c.notifications);
    }
}

TEST_F(TranslationServiceTest, TranslateForOneLanguageDoesNotCacheOnlineAnswers) {
    answerWith(googleAnswer({"Brieftasche"}));
    EXPECT_EQ(QCoro::waitFor(svc->t(QStringLiteral("Puja Basket"), QStringLiteral("de"))), "Brieftasche");
    EXPECT_EQ(QCoro::waitFor(svc->t(QStringLiteral("Puja Basket"), QStringLiteral("de"))), "Brieftasche");
    // The same question went out twice, so the first answer was not kept.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().first().query.queryItemValue("tl"), "de");
    EXPECT_EQ(svc->currentLang(), "en");
    // A dictionary answer for another language needs no request.
    EXPECT_EQ(QCoro::waitFor(svc->t(QStringLiteral("Retrograde"), QStringLiteral("de"))), "Rückläufig");
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(TranslationServiceTest, SetLanguageStoresNotifiesAndSkipsWorkForTheSameCode) {
    QSignalSpy spy(svc.get(), &TranslationService::changed);
    QCoro::waitFor(svc->setLanguage(QStringLiteral("en")));
    EXPECT_EQ(spy.count(), 0); // already English
    EXPECT_FALSE(prefs->contains(QStringLiteral("app_language")));
    hindi();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(prefs->getString(QStringLiteral("app_language")), "hi");
    QCoro::waitFor(svc->setLanguage(QStringLiteral("en")));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(prefs->getString(QStringLiteral("app_language")), "en");
    // hindi() cleared its own prefetch, so an empty record means that the return to English sent
    // nothing.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TranslationServiceTest, UnknownCodesReachNeitherAFilePathNorTheEndpoint) {
    // A code that would lead out of the langs folder if it were put into a file name.
    QCoro::waitFor(svc->setLanguage(QStringLiteral("../../etc/passwd")));
    EXPECT_EQ(svc->currentLangName(), "English");
    EXPECT_TRUE(assets->reads.isEmpty());
    // This code would add a parameter of its own if it were pasted into the query.
    EXPECT_EQ(QCoro::waitFor(svc->t(QStringLiteral("Puja Basket"), QStringLiteral("x&y=1"))), "Puja Basket");
    EXPECT_EQ(svc->s(QStringLiteral("Puja Basket")), "Puja Basket");
    QCoro::waitFor(svc->flushPending());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(TranslationServiceTables, NativeNamesAndPrefetchList) {
    const auto &names = TranslationService::nativeNames();
    ASSERT_EQ(names.size(), 17);
    EXPECT_EQ(names.first().first, "hi");
    EXPECT_EQ(names[10], (std::pair<QString, QString>{"en", "English"}));
    EXPECT_EQ(names.last(), (std::pair<QString, QString>{"fr", "Français"}));
    EXPECT_EQ(TranslationService::prefetchPhrases().size(), 87);
    EXPECT_EQ(TranslationService::prefetchPhrases().last(), "Search mantras...");
    EXPECT_TRUE(TranslationService::shouldSkip(QStringLiteral(" 10:45 - 11:30 ")));
    EXPECT_FALSE(TranslationService::shouldSkip(QStringLiteral("10:45 AM")));
    EXPECT_TRUE(TranslationService::shouldSkip(QStringLiteral("12\n")));
    // JavaScript white space inside, such as a no-break space, still counts as white space.
    EXPECT_TRUE(TranslationService::shouldSkip(QStringLiteral("12\u00A0:30")));
    // Digits of another script do not count as digits here, so the text is not skipped.
    EXPECT_FALSE(TranslationService::shouldSkip(QStringLiteral("١٢")));
}

} // namespace

namespace {

TEST(TranslationServiceAssets, ShippedHindiPhraseFileCoversThePrefetchList) {
    vt::FileAssets assets(vt::test::sourceDir() + QStringLiteral("/assets"));
    const auto bytes = assets.read(QStringLiteral("langs/hi.json"));
    ASSERT_TRUE(bytes.has_value());
    QJsonParseError err{};
    // A failed parse gives an empty object, so the error is checked first; otherwise all phrases
    // would seem to be missing.
    const QJsonObject o = QJsonDocument::fromJson(*bytes, &err).object();
    ASSERT_EQ(err.error, QJsonParseError::NoError);
    for (const QString &p : vt::TranslationService::prefetchPhrases()) {
        // A missing key reads as an empty string, so this catches an absent translation as well as
        // a blank one.
        EXPECT_FALSE(o.value(p).toString().trimmed().isEmpty()) << p.toStdString();
        EXPECT_NE(o.value(p).toString(), p) << p.toStdString();
    }
}

} // namespace
