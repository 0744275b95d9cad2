/*
 * The one test casts a chart through castChart against a fake server and reads back the request
 * that server recorded, with the address, clock and HTTP client coming from the services bundle
 * and the form fields from the input.
 */
#include "services/chart_casting.h"

#include "services/app_services.h"
#include "services/chart_workspace_service.h"
#include "services/clock.h"
#include "services/http_client.h"
#include "support/fake_server.h"

#include <QCoroTask>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace vt;
using vt::test::FakeReply;
using vt::test::FakeServer;

// Every screen casts through this one request: it must reach the services'
// host, stamped by their clock, with the input's ayanamsa, place and zone.
TEST(ChartCasting, RequestUsesTheServicesHostClockAndTheInputsSettings) {
    FakeServer server;
    server.on("POST", "/api/calculate.php",
              FakeReply::raw(R"({"ascendant_sign":"Leo","ascendant_sign_no":5,"ascendant_degree":12.5,)"
                             R"("planets":[{"name":"Sun","sign":"Cancer","sign_no":4,"degree":28.1,"full_degree":118.1,"house":12}],)"
                             R"("_engine_used":"swiss"})"));
    FixedClock clock{QDateTime::fromMSecsSinceEpoch(1700000000123LL, Qt::UTC)};
    AppServices services;
    services.http = std::make_shared<NetworkHttp>();
    // The bundle holds only the clock's address, so the clock must outlive it; being declared
    // first, it is destroyed last.
    services.clock = &clock;
    services.productBaseUrl = server.base();
    KundliInput in = ChartWorkspaceService::sampleInput();
    in.ayanamsa = QStringLiteral("3");
    // 5 hours 45 minutes: a sender that kept one decimal would lose the quarter hour and fail the
    // tz check below.
    in.timezone = 5.75;

    const KundliResult r = QCoro::waitFor(castChart(services, in));
    EXPECT_EQ(r.engineUsed, "swiss");
    ASSERT_EQ(server.requests().size(), 1);
    const auto req = server.requests().first();
    EXPECT_EQ(req.query.query(), "t=1700000000123");
    const QUrlQuery form = req.form();
    EXPECT_EQ(form.queryItemValue("ayanamsa"), "3");
    EXPECT_EQ(form.queryItemValue("place", QUrl::FullyDecoded), in.place);
    EXPECT_EQ(form.queryItemValue("tz"), "5.75");
    EXPECT_EQ(form.queryItemValue("lat"), "28.6139");
}
