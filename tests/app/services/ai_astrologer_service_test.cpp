// The answer roads of the AI astrologer against the fake server: predictive
// server, generative model, built-in answers, the cache and translation.
#include "services/ai_astrologer_service.h"
#include "services/assets.h"
#include "services/http_client.h"
#include "services/preferences.h"
#include "services/secret_store.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/fake_server.h"
#include "utils/clock.h"

#include <QJsonArray>
#include <cmath>
#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::FakeReply;
using vt::test::FakeServer;

namespace {

// Both base addresses of the service lead to the one fake server, so these two paths are all that
// tells a predictive request from a model request.
const QString kPredictive = QStringLiteral("/api/vedic_predictive_ai.php");
const QString kModel = QStringLiteral("/v1beta/models/gemini-1.5-flash:generateContent");

class NoAssets : public Assets {
public:
    // Reports any asset as absent, so a translation in these tests can't come from a bundled file.
    std::optional<QByteArray> read(const QString &) const override { return std::nullopt; }
};

// The preference and secret stores are shared by the services a test makes one after another, so
// what one service stored is there for the next. The clock is handed over by address and therefore
// has to outlive them; as a fixture member it does.
struct AiPipeline : ::testing::Test {
    FakeServer server;
    std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>();
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    // The offset is 19800 seconds, or 5 h 30 min, so 10:00 here is 04:30 UTC on the same day.
    // Transits and cache expiry both hang on this moment.
    FixedClock clock{QDateTime(QDate(2026, 7, 15), QTime(10, 0), QTimeZone(19800))};
    KundliResult chart = vt::test::normalChart();
    KundliInput input;

    void SetUp() override {
        // The memory cache is static and outlives a single service, so without this an answer from
        // an earlier test could be returned in place of a request.
        AiAstrologerService::clearMemoryCache();
        input.name = QStringLiteral("Native");
        input.dob = QStringLiteral("1990-05-14");
        input.tob = QStringLiteral("08:30");
        input.place = QStringLiteral("Howrah, West Bengal, India");
        input.latitude = 22.5958;
        input.longitude = 88.2636;
        input.timezone = 5.5;
    }
    // Builds a new service on each call from the fixture's present state. Replacing prefs or
    // moving the clock before the call is therefore enough to change what the next question meets.
    // Without a translation argument the seam stays null and the tests expect the answer as the
    // server gave it.
    AiAstrologerService service(TranslationService *translation = nullptr) {
        AiAstrologerService::Seams s;
        s.http = std::make_shared<NetworkHttp>();
        s.preferences = prefs;
        s.secrets = secrets;
        s.clock = &clock;
        s.translation = translation;
        s.productBaseUrl = server.base();
        s.modelBaseUrl = server.base();
        s.predictiveTimeoutMs = 1500;
        s.modelTimeoutMs = 1500;
        return AiAstrologerService(s);
    }
    // The service is taken by value, so it stays alive in this frame until the coroutine has
    // finished. The chart and input come from the fixture, and a test changes them there between
    // questions.
    AiChartAnswer ask(AiAstrologerService svc, const QString &q, const QString &active = QStringLiteral("D1")) {
        return QCoro::waitFor(svc.askAstrologer(active, input, q, chart));
    }
};

FakeReply predictive(const char *answer) {
    return FakeReply::json(QJsonObject{{"success", true}, {"answer", QString::fromUtf8(answer)}});
}

TEST_F(AiPipeline, ServerAnswersWithTheBodyItExpects) {
    server.on("POST", kPredictive, predictive("  Jupiter favours you.  "));
    // The spaces around the question and around the served answer are both expected to be gone:
    // the body below carries the bare question.
    const AiChartAnswer a = ask(service(), QStringLiteral("  When will I get a job?  "));
    EXPECT_EQ(a.answer, "Jupiter favours you.");
    // The word job leads to D10 although the active chart is D1, and D10 then takes its place
    // between D9 and D60 in the evaluated charts.
    EXPECT_EQ(a.relatedChartKey, "D10");
    EXPECT_EQ(a.evaluatedCharts, (QStringList{"D1", "D9", "D10", "D60"}));
    // Stops the test here when nothing was sent, since first() on an empty list is not allowed.
    ASSERT_EQ(server.requestsTo(kPredictive).size(), 1);
    const auto r = server.requestsTo(kPredictive).first();
    EXPECT_EQ(r.header("content-type"), "application/json");
    EXPECT_TRUE(r.header("authorization").isEmpty());
    // The expected body is built from the trimmed question and the same moment in UTC. A context
    // made from another time would give other transit degrees and the comparison would fail.
    const ai::ChartContext ctx =
        ai::buildChartContext("When will I get a job?", "D1", chart, clock.now().toUTC());
    EXPECT_EQ(r.body, ai::predictivePayload(ctx.d60, ctx.d9, "When will I get a job?", chart, ctx.transits));
    // Byte for byte: member order, integers bare, reals with a point, transits of the moment.
    EXPECT_TRUE(r.body.startsWith(R"({"question":"When will I get a job?","ascendant_sign":"Libra","ascendant_sign_no":7,"planets":[{"name":"Ascendant","sign":"Libra","sign_no":7,"house":1,"nakshatra":"","retrograde":false,"combust":false,"degree":12.5},)"))
        << r.body.left(300).constData();
    EXPECT_TRUE(r.body.contains(R"("transit":{"planets":{"Jupiter":{"sign":"Cancer","sign_no":4,"degree":)"));
    EXPECT_TRUE(r.body.contains(R"("d9":{"ascendant_sign":")"));
    EXPECT_TRUE(r.body.endsWith("}}}}"));
    // A usable answer from the predictive server ends the search, so the model isn't asked as
    // well.
    EXPECT_TRUE(server.requestsTo(kModel).isEmpty());
}

TEST_F(AiPipeline, ServerFailsThenModelWithKeyInTheHeader) {
    server.on("POST", kPredictive, FakeReply::raw("oops", 500));
    // The key must be in the secret store before the question is asked: the model road is only
    // taken with a key, as the next test shows by leaving it out.
    QCoro::waitFor(secrets->write(AiAstrologerService::kModelKeySecret, QStringLiteral("secret-model-key-1234")));
    // The answer text sits at candidates, content, parts, text, and is trimmed like the predictive
    // one.
    server.on("POST", kModel,
              FakeReply::json(QJsonObject{
                  {"candidates", QJsonArray{QJsonObject{
                                     {"content", QJsonObject{{"parts", QJsonArray{QJsonObject{{"text", " Model says hi "}}}}}}}}}}));
    const AiChartAnswer a = ask(service(), QStringLiteral("When will I marry?"));
    EXPECT_EQ(a.answer, "Model says hi");
    ASSERT_EQ(server.requestsTo(kModel).size(), 1);
    const auto r = server.requestsTo(kModel).first();
    EXPECT_EQ(r.header("x-goog-api-key"), "secret-model-key-1234");
    EXPECT_TRUE(r.query.isEmpty()) << "the key never goes into the address";
    const QJsonObject body = QJsonDocument::fromJson(r.body).object();
    const QString prompt = body["contents"][0]["parts"][0]["text"].toString();
    EXPECT_TRUE(prompt.contains("USER INQUIRY: \"When will I marry?\"\n"));
    EXPECT_TRUE(prompt.contains("Live Transits: Jupiter is in Cancer, Saturn is in Pisces\n"));
    // Longitude 88.2636 against the zone's own meridian 82.5°E.
    EXPECT_TRUE(prompt.contains("Vedic Local Time Correction (LMT): +23m 3s from the standard meridian of UTC+05:30 (82.5°E)"))
        << qPrintable(prompt);
    EXPECT_TRUE(r.body.endsWith(R"("generationConfig":{"temperature":0.3,"maxOutputTokens":750}})"));
    // Only the last four characters stay readable, behind a fixed run of dots.
    EXPECT_EQ(AiAstrologerService::maskedKey("secret-model-key-1234"), "••••1234");
}

// Each reply arrives with a different defect, and each has to lead to the built-in text. The flag
// must be a real boolean and the answer a text that isn't blank: "true" in quotes, the number 42
// and three spaces are all refused.
TEST_F(AiPipeline, WithoutAKeyOrAnswerTheOfflineTextIsUsed) {
    struct Case {
        FakeReply reply;
        const char *why;
    } cases[] = {
        {FakeReply::raw("not json"), "not JSON"},
        {FakeReply::json(QJsonObject{{"success", "true"}, {"answer", "x"}}), "success as text"},
        {FakeReply::json(QJsonObject{{"success", true}, {"answer", 42}}), "numeric answer"},
        {FakeReply::json(QJsonObject{{"success", true}, {"answer", "   "}}), "blank answer"},
        {FakeReply::json(QJsonArray{1, 2}), "a list"},
        {[] { FakeReply r; r.dropConnection = true; return r; }(), "dropped"},
    };
    for (Case &c : cases) {
        // The same question is asked in each round, so both stores are emptied first. Otherwise a
        // later case could be served from what an earlier one left behind, and its reply would not
        // be tried.
        AiAstrologerService::clearMemoryCache();
        // Replaced before service() is called, because the service takes whichever store the
        // fixture holds at that moment.
        prefs = std::make_shared<MemoryPreferences>();
        server.enqueue("POST", kPredictive, c.reply);
        const AiChartAnswer a = ask(service(), QStringLiteral("What does this year hold?"));
        EXPECT_TRUE(a.answer.contains("### 🔮 Astrological Insights & Life Guidance")) << c.why;
    }
    // No key was written in this test, so six failures of the predictive server still cause no
    // model request.
    EXPECT_TRUE(server.requestsTo(kModel).isEmpty());
}

TEST_F(AiPipeline, CacheByQuestionChartAndLanguageAndExpiresWithTheDay) {
    server.on("POST", kPredictive, predictive("first"));
    EXPECT_EQ(ask(service(), "Will I get a job?").answer, "first");
    // From here the server would say "second", so an answer of "first" can only have come from a
    // cache. Letter case and doubled spaces don't make a new question; one more word does.
    server.on("POST", kPredictive, predictive("second"));
    EXPECT_EQ(ask(service(), "will  I get a JOB?").answer, "first") << "same words";
    EXPECT_EQ(ask(service(), "Will I get a new job?").answer, "second") << "other words";
    // With the memory cache empty, the preference store shared by the services is the only place
    // left that can hold "first".
    AiAstrologerService::clearMemoryCache();
    EXPECT_EQ(ask(service(), "Will I get a job?").answer, "first") << "kept in the preference store";
    chart.ascendantDegree = 20.0;
    EXPECT_EQ(ask(service(), "Will I get a job?").answer, "second") << "another chart";
    // Puts the chart back to the one already cached, so that the next miss is due to the changed
    // day alone.
    chart.ascendantDegree = 12.5;
    clock.set(clock.now().addDays(1));
    server.on("POST", kPredictive, predictive("tomorrow"));
    EXPECT_EQ(ask(service(), "Will I get a job?").answer, "tomorrow") << "yesterday's transits have expired";
    // Six questions were asked and two came from a cache. The four requests belong to the first
    // question, the new words, the changed chart and the next day.
    EXPECT_EQ(server.requestsTo(kPredictive).size(), 4);
    const QString key = AiAstrologerService::cacheKey("x", chart, std::nullopt, "en");
    // The 7 and the 12.5 are the chart's ascendant sign number and degree, which is why changing
    // the degree above led to a new request.
    EXPECT_TRUE(key.startsWith("ai_astrologer_db_v2___7_12.5_")) << qPrintable(key);
}

TEST_F(AiPipeline, BadInputGivesAClearAnswerWithoutRequests) {
    EXPECT_TRUE(ask(service(), "   ").answer.startsWith("Please type a question"));
    // The question is valid now, so the chart alone has to stop the request. The two bad charts
    // get different texts, one naming the Moon and the other the ascendant.
    chart = vt::test::emptyChart();
    EXPECT_TRUE(ask(service(), "job?").answer.contains("Moon position"));
    chart = vt::test::outOfRangeChart();
    EXPECT_TRUE(ask(service(), "job?").answer.contains("ascendant"));
    // Checked before a reply is set up for the second half, while the server must still have seen
    // nothing at all.
    EXPECT_TRUE(server.requests().isEmpty());

    chart = vt::test::normalChart();
    server.on("POST", kPredictive, predictive("ok"));
    const QString longQuestion = QString(10000, QLatin1Char('a'));
    EXPECT_EQ(ask(service(), longQuestion).answer, "ok");
    const QJsonObject sent = QJsonDocument::fromJson(server.requestsTo(kPredictive).first().body).object();
    // An overlong question is not refused. It is cut, so 10000 letters arrive as
    // kMaxQuestionLength of them.
    EXPECT_EQ(sent["question"].toString().size(), ai::kMaxQuestionLength);
}

TEST_F(AiPipeline, AnswersAreTranslatedAndCachedPerLanguage) {
    TranslationService::Seams ts;
    ts.preferences = std::make_shared<MemoryPreferences>();
    ts.assets = std::make_shared<NoAssets>();
    ts.http = std::make_shared<NetworkHttp>();
    ts.translateBaseUrl = server.base();
    ts.requestTimeoutMs = 1500;
    TranslationService translation(ts);
    // The 404 is queued ahead of the language change and the Hindi reply is set only after it, so
    // the change itself finds no translation to take.
    server.enqueue("POST", "/translate_a/single", FakeReply::raw("nope", 404));
    QCoro::waitFor(translation.setLanguage(QStringLiteral("hi")));
    // In the translation reply the first element is a list of segments, and the first item of a
    // segment is the translated text.
    const QByteArray hindi = QJsonDocument(QJsonArray{QJsonArray{QJsonArray{"नौकरी मिलेगी", "orig", QJsonValue(), QJsonValue(), 10}},
                                                      QJsonValue(), "en"})
                                 .toJson(QJsonDocument::Compact);
    server.on("POST", "/translate_a/single", FakeReply::raw(hindi));
    server.on("POST", kPredictive, predictive("You will get a job."));
    EXPECT_EQ(ask(service(&translation), "job?").answer, "नौकरी मिलेगी");
    QCoro::waitFor(translation.setLanguage(QStringLiteral("en")));
    // The same question was just answered in Hindi. Getting the English text shows that an answer
    // kept for one language isn't handed out in another.
    EXPECT_EQ(ask(service(&translation), "job?").answer, "You will get a job.");
}

} // namespace

// Without the ascendant's degree the divisional charts have no houses: the
// model's prompt gives no lagna ("null", as for every missing value) and
// their placements without a house (it counted them from a lagna read as Aries).
TEST(AiPrompt, DivisionalPlacementsWithoutAnAscendantDegreeHaveNoHouse) {
    using vt::test::chartOf;
    using vt::test::chartPlanet;
    // The ascendant sign is known (5, Leo) and only its degree is missing. Whole-sign houses need
    // just the sign: the Sun in sign 4 falls in house 12, one sign before Leo.
    const KundliResult chart = chartOf(5, std::nan(""), {chartPlanet("Sun", 4, 10, 5), chartPlanet("Moon", 6, 10, 5)});
    const QDateTime now(QDate(2026, 7, 15), QTime(6, 0), Qt::UTC);
    const QString prompt = AiAstrologerService::modelPrompt("my career", chart, std::nullopt,
                                                            ai::buildChartContext("my career", "D1", chart, now));
    // A house that is not known must be left out of the text, not written as number 0.
    EXPECT_FALSE(prompt.contains(QStringLiteral(" in H0"))) << qPrintable(prompt);
    EXPECT_TRUE(prompt.contains(QStringLiteral("(Inner Dignity & Dharma): Lagna null, Placements: Sun ("))) << qPrintable(prompt);
    EXPECT_TRUE(prompt.contains(QStringLiteral("Weightage): Lagna null, Lagna Deity: null (null)"))) << qPrintable(prompt);
    EXPECT_TRUE(prompt.contains(QStringLiteral("Sun in H12 (Cancer)"))) << qPrintable(prompt); // D1 keeps its houses
}
