// The festival service on the fake server: the request, what a reply yields, and the fall-back.
#include "services/festival_service.h"

#include "services/http_client.h"
#include "support/fake_server.h"
#include "utils/clock.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// The order of the members matters. The service needs the server's address and a pointer to the
// clock when it is built, so both come first; being last, it is also destroyed before they are.
struct Harness {
    FakeServer server;
    FixedClock clock{QDateTime(QDate(2025, 10, 21), QTime(9, 0))};
    HinduFestivalService service{std::make_shared<NetworkHttp>(), &clock, QString()};
    Harness() : service(std::make_shared<NetworkHttp>(), &clock, server.base()) {}
    // Blocks until the list is ready and returns the ids in list order, so one comparison checks
    // both content and sorting.
    QStringList ids() {
        QStringList out;
        for (const HinduFestival &f : *QCoro::waitFor(service.getFestivals())) out << f.id;
        return out;
    }
};

} // namespace

// Of the three entries, one is matched by its id, one by its name alone, and one matches nothing
// and is dropped. The reply lists Diwali first, so the expected order shows that the list is
// sorted by date.
TEST(FestivalService, AsksOnceAndKeepsTheMatchedFestivalsInDateOrder) {
    Harness h;
    h.server.on("GET", "/customer/festivals",
                FakeReply::json(QJsonObject{{"festivals", QJsonArray{QJsonObject{{"id", "diwali"}, {"date", "2025-11-01"}},
                                                                     QJsonObject{{"name", "Maha Shivratri"}},
                                                                     QJsonObject{{"id", "unknown_day"}}}}}));
    EXPECT_EQ(h.ids(), (QStringList{"maha_shivratri", "diwali"}));
    // The server's day for Diwali contradicts the Amavasya: the rule's day is kept.
    EXPECT_EQ(QCoro::waitFor(h.service.getFestivals())->last().date.date(), QDate(2025, 10, 20));
    // The year asked for comes from the injected clock, not from the machine's date.
    const auto reqs = h.server.requestsTo("/customer/festivals");
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].query.queryItemValue("year"), "2025");
    EXPECT_EQ(reqs[0].query.queryItemValue("limit"), "50");
    EXPECT_TRUE(reqs[0].header("authorization").isEmpty());
    // Same year: the same list object, no new request.
    EXPECT_EQ(QCoro::waitFor(h.service.getFestivals()), QCoro::waitFor(h.service.getFestivals()));
    EXPECT_EQ(h.server.requestsTo("/customer/festivals").size(), 1);
    // A new year builds again.
    h.clock.set(QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    // Called for its effect: the year is compared only when the festivals are asked for, so moving
    // the clock sends nothing by itself.
    h.ids();
    EXPECT_EQ(h.server.requestsTo("/customer/festivals").size(), 2);
}

TEST(FestivalService, FallsBackToTheBuiltInCalendar) {
    const FakeReply replies[] = {
        FakeReply::raw("oops", 500),
        FakeReply::raw("[1,2]"),
        FakeReply::raw("not json", 200, "text/html"),
        FakeReply::json(QJsonObject{{"festivals", QJsonArray{}}, {"data", QJsonArray{QJsonObject{{"id", "holi"}}}}}),
        FakeReply::json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "nobody"}}}}}),
        [] { FakeReply r; r.dropConnection = true; return r; }(),
        [] { FakeReply r = FakeReply::json(QJsonObject{}); r.delayMs = 3500; return r; }(),
    };
    for (const FakeReply &r : replies) {
        // A fresh harness for each reply keeps a list held from the previous round from answering.
        Harness h;
        h.server.on("GET", "/customer/festivals", r);
        const QStringList ids = h.ids();
        EXPECT_EQ(ids.size(), 20) << r.body.constData();
        EXPECT_EQ(ids.first(), "makar_sankranti");
        EXPECT_EQ(ids.last(), "dev_uthani_ekadashi");
    }
}

// Unlike an empty list, a null "festivals" lets "data" be read. The byte 0xED is í in ISO-8859-1
// but not valid UTF-8 on its own, so the name is right only if the declared charset is used.
TEST(FestivalService, DataListAndDeclaredCharset) {
    Harness h;
    h.server.on("GET", "/customer/festivals",
                FakeReply::raw(QByteArray(R"({"festivals":null,"data":[{"id":"holi","name":"Hol)") + char(0xED) +
                                   R"("}]})",
                               200, "application/json; charset=ISO-8859-1"));
    const auto list = QCoro::waitFor(h.service.getFestivals());
    ASSERT_EQ(list->size(), 1);
    EXPECT_EQ(list->first().name, QString::fromUtf8("Holí"));
}
