// Chart calculation: the server's chart object, else the offline chart map.
#include "services/local_kundli_calculator.h"
#include "support/api_fixtures.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

TEST(CalculateChart, TheServersObjectIsReturnedAsItCame) {
    ApiHarness h;
    // Logged in on purpose: only with an account present does the missing authorization header
    // below prove that none is sent.
    h.startLoggedIn(userMap({{"id", 1}}));
    // Neither the false flag nor the empty planet list leads to the offline chart. What counts is
    // that the server sent a JSON object.
    const QJsonObject served{{"success", false}, {"message", "Quota"}, {"planets", QJsonArray{}}};
    h.server.on("POST", route::kCalculate, FakeReply::json(served));
    EXPECT_EQ(QCoro::waitFor(h.api->calculateChart("1990-01-01", "10:15", 28.6139, 77)), served);

    // value(0) gives a default entry when nothing was sent, so the checks below fail without
    // reading past the list.
    const auto req = h.sent("/api/calculate.php").value(0);
    // The query holds the harness clock's moment in milliseconds, so the expected address is
    // exact.
    EXPECT_EQ(req.query.query(), "t=" + QString::number(h.clock.now().toMSecsSinceEpoch()));
    QList<std::pair<QString, QString>> form;
    for (const auto &[k, v] : req.form().queryItems(QUrl::FullyDecoded)) form.append({k, v});
    // Compared as a list, so the order of the fields counts too. The whole number 77 is sent as
    // 77.0, while 28.6139 stays as it is.
    EXPECT_EQ(form, (QList<std::pair<QString, QString>>{{"dob", "1990-01-01"}, {"tob", "10:15"}, {"lat", "28.6139"},
                                                        {"lon", "77.0"}, {"ayanamsa", "1"}, {"node_type", "true"}}));
    EXPECT_FALSE(req.headers.contains("authorization"));
}

TEST(CalculateChart, GoesToTheProductHostWhateverTheAccountAddress) {
    // The account interface elsewhere: the chart still comes from the product host.
    ApiConfig c = ApiHarness::fastConfig();
    // The harness's fake server does not stand at this address. Had the request gone there, the
    // served object could not come back and the count below would be zero.
    c.apiBaseUrl = QStringLiteral("http://127.0.0.1:9/accounts");
    ApiHarness h(c);
    const QJsonObject served{{"success", true}, {"ascendant_sign", "Leo"}};
    h.server.on("POST", route::kCalculate, FakeReply::json(served));
    EXPECT_EQ(QCoro::waitFor(h.api->calculateChart("1990-01-01", "10:15", 28.6139, 77)), served);
    EXPECT_EQ(h.sent("/api/calculate.php").size(), 1);
}

TEST(CalculateChart, AnyOtherAnswerGivesTheOfflineChart) {
    // The same birth data as in the requests below, so each fallback chart can be compared with
    // this one. Note the order here: the time comes after the coordinates.
    const KundliResult offline = LocalKundliCalculator::calculateOfflineKundli("1990-01-01", 28.6139, 77.209, "10:15");
    struct Case {
        const char *name;
        FakeReply reply;
    };
    // Two rows are valid JSON and still refused: the object because of its status 500, and the
    // list because it is not an object.
    const Case cases[] = {
        {"dropped", reply::dropped()},
        {"time-out", reply::stalled()},
        {"500 object", FakeReply::json(QJsonObject{{"success", true}}, 500)},
        {"list", FakeReply::raw("[{}]")},
        {"html", FakeReply::raw("<html>{}</html>", 200, "text/html")},
        {"broken object", FakeReply::raw("  {\"planets\": [")},
    };
    for (const Case &c : cases) {
        // A new harness for each case keeps replies and requests apart, and the short limits let
        // the stalled reply run out quickly.
        ApiHarness h(ApiHarness::shortTimeouts());
        h.server.on("POST", route::kCalculate, c.reply);
        const QJsonObject chart = QCoro::waitFor(h.api->calculateChart("1990-01-01", "10:15", 28.6139, 77.209));
        // QJsonObject returns its keys sorted, so this checks the exact set of members and not the
        // order they were written in.
        EXPECT_EQ(chart.keys(), (QStringList{"_engine_used", "ascendant_degree", "ascendant_sign", "ascendant_sign_no",
                                             "dashas", "planets"}))
            << c.name;
        EXPECT_EQ(chart["_engine_used"], "local_ephemeris") << c.name;
        EXPECT_EQ(chart["ascendant_sign"], offline.ascendantSign) << c.name;
        EXPECT_EQ(chart["ascendant_sign_no"], offline.ascendantSignNo) << c.name;
        const QJsonArray planets = chart["planets"].toArray();
        // The loop and the index into the engine's planets rely on this count.
        ASSERT_EQ(planets.size(), 9) << c.name;
        for (int i = 0; i < 9; ++i) {
            const QJsonObject p = planets[i].toObject();
            EXPECT_EQ(p.size(), 11) << c.name;
            EXPECT_EQ(p["name"], offline.planets[i].name) << c.name;
            // The planet's name is given under two keys, and both must hold it.
            EXPECT_EQ(p["planet"], offline.planets[i].name) << c.name;
            // Compared without a tolerance: the degree must pass into the map unrounded.
            EXPECT_EQ(p["full_degree"].toDouble(), offline.planets[i].fullDegree) << c.name;
            EXPECT_EQ(p["nakshatra_pada"], offline.planets[i].nakshatraPada) << c.name;
        }
        const QJsonArray dashas = chart["dashas"].toArray();
        ASSERT_EQ(dashas.size(), offline.dashas.size()) << c.name;
        EXPECT_EQ(dashas[0].toObject(), (QJsonObject{{"planet", offline.dashas[0].planet},
                                                     {"start_date", offline.dashas[0].startDate},
                                                     {"end_date", offline.dashas[0].endDate},
                                                     {"balance", offline.dashas[0].balance}}))
            << c.name;
    }
}

TEST(CalculateChart, AnUnreadableBirthDateRaisesFromTheOfflineEngine) {
    ApiHarness h;
    h.server.on("POST", route::kCalculate, reply::dropped());
    // The date has no day. With the server's connection dropped, the offline engine has to read
    // it, and its error must reach the caller instead of an empty or made-up chart.
    EXPECT_FALSE(errorOf(h.api->calculateChart("1990-01", "10:15", 1, 2)).isEmpty());
}

} // namespace
