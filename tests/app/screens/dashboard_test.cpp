#include "screens/home_screen_native.h"
#include "shell_fixture.h"
#include "support/fake_server.h"
#include "widgets/bottom_sheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using M = DashboardModel;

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
    // Server unreachable: the local values, Waxing Crescent.
    PanchangValues v = M::mergePanchang(local, {{"success", false}, {"message", "Network error"}});
    EXPECT_EQ(v.tithi, QStringLiteral("Shukla Panchami"));
    EXPECT_EQ(v.nakshatra, QStringLiteral("Rohini"));
    EXPECT_EQ(v.sunrise, QStringLiteral("06:58 AM"));
    EXPECT_EQ(v.moonPhase, QStringLiteral("Waxing Crescent"));
    // A live nakshatra as the name of an object, or under "panchang", wins; a bare text does not.
    const QJsonObject live{{"tithi", QJsonObject{{"name", "Krishna Dashami"}}},
                           {"nakshatra", QJsonObject{{"name", "Hasta"}}},
                           {"panchang", QJsonObject{{"yoga", "Shiva"}, {"karana", ""}}},
                           {"timings", QJsonObject{{"sunrise", "07:01 AM"}}},
                           {"sunset", "05:40 PM"},
                           {"moon_phase", "Waning Gibbous"}};
    v = M::mergePanchang(local, live);
    EXPECT_EQ(v.tithi, QStringLiteral("Shukla Panchami"));
    EXPECT_EQ(v.nakshatra, QStringLiteral("Hasta"));
    EXPECT_EQ(v.yoga, QStringLiteral("Shiva"));
    EXPECT_EQ(v.karana, QString()); // an empty text found on the way is shown empty
    EXPECT_EQ(v.sunrise, QStringLiteral("07:01 AM"));
    EXPECT_EQ(v.sunset, QStringLiteral("05:40 PM"));
    EXPECT_EQ(v.moonPhase, QStringLiteral("Waning Gibbous"));
    EXPECT_EQ(M::mergePanchang(local, {{"nakshatra", "Hasta"}}).nakshatra, QStringLiteral("Rohini"));
    // Nothing anywhere: the built-in values.
    v = M::mergePanchang({}, {});
    EXPECT_EQ(v.tithi, QStringLiteral("Krishna Ekadashi"));
    EXPECT_EQ(v.nakshatra, QStringLiteral("Punarvasu"));
    EXPECT_EQ(v.yoga, QStringLiteral("Siddha"));
    EXPECT_EQ(v.karana, QStringLiteral("Vishti"));
    EXPECT_EQ(v.sunrise, QStringLiteral("05:45 AM"));
    EXPECT_EQ(v.sunset, QStringLiteral("05:22 PM"));
    // With no local tithi the live one is used.
    EXPECT_EQ(M::mergePanchang({}, {{"tithi", "Purnima"}}).tithi, QStringLiteral("Purnima"));
}

TEST(DashboardModel, SnapshotNeverShowsFixedSignsAsTheUsers) {
    SnapshotSigns s = M::snapshot(std::nullopt);
    EXPECT_FALSE(s.fromChart);
    EXPECT_EQ(s.sun, QStringLiteral("—"));
    s = M::snapshot(QJsonObject{{"dob", "1990-01-01"}});
    EXPECT_FALSE(s.fromChart);
    EXPECT_EQ(s.moon, QStringLiteral("—"));
    s = M::snapshot(QJsonObject{{"sun_sign", "Leo"}, {"moon_sign", "Pisces"}, {"ascendant_sign", "Virgo"}});
    EXPECT_TRUE(s.fromChart);
    EXPECT_EQ(s.sun + s.moon + s.ascendant, QStringLiteral("LeoPiscesVirgo"));
}

TEST(DashboardModel, PredictionTextByCategory) {
    const QString fallbackOverall = M::fallbackPrediction().value("overall").toString();
    EXPECT_EQ(M::predictionText(std::nullopt, 2), fallbackOverall);
    const QJsonObject d{{"overall", "O"}, {"career", "C"}};
    EXPECT_EQ(M::predictionText(d, 0), QStringLiteral("O"));
    EXPECT_EQ(M::predictionText(d, 2), QStringLiteral("C"));
    EXPECT_EQ(M::predictionText(d, 1), QStringLiteral("O")); // no love text
    EXPECT_EQ(M::predictionText(QJsonObject{{"career", "C"}}, 1), QString());
}

TEST(DashboardModel, HoroscopeReplies) {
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
        const auto f = M::horoscopeFromReply(r);
        ASSERT_TRUE(f);
        EXPECT_EQ(*f, M::fallbackPrediction());
    }
    HttpResponse timeout;
    timeout.error = HttpResponse::Error::Timeout;
    EXPECT_EQ(*M::horoscopeFromReply(timeout), M::fallbackPrediction());
}

TEST(DashboardModel, QuestionsAndSmallTexts) {
    EXPECT_EQ(M::sendQuestion(QStringLiteral("  ")), QStringLiteral("When will I get married?"));
    EXPECT_EQ(M::sendQuestion(QStringLiteral(" Career? ")), QStringLiteral("Career?"));
    EXPECT_FALSE(M::submitQuestion(QStringLiteral("   ")));
    EXPECT_EQ(*M::submitQuestion(QStringLiteral(" Wealth ")), QStringLiteral("Wealth"));
    EXPECT_EQ(M::dateText(QDate(2026, 3, 14)), QStringLiteral("Sat, 14 Mar 2026"));
    EXPECT_EQ(M::initial(QStringLiteral("ravi")), QStringLiteral("R"));
    EXPECT_EQ(M::sign(QStringLiteral("nope")).key, QStringLiteral("aries"));
    EXPECT_EQ(M::signs().size(), 12);
}

TEST(NativeHomeTab, FetchesTheSignsHoroscopeAndSendsItsKeys) {
    test::FakeServer server;
    server.on("GET", "/api/horoscope.php?sign=aries&period=daily",
              test::FakeReply::json(QJsonObject{{"success", true},
                                                {"data", QJsonObject{{"overall", "Aries day"}, {"love", "Aries love"}}}}));
    server.on("GET", "/api/horoscope.php?sign=leo&period=daily", test::FakeReply::raw("oops", 500));
    AppServices services = test::testServices();
    services.http = std::make_shared<NetworkHttp>();
    services.productBaseUrl = server.base();
    test::Window win;
    QStringList keys;
    auto *tab = new NativeHomeTab(services, [&](const QString &k) { keys << k; });
    win.nav.push(tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->shownPrediction() == QStringLiteral("Aries day"); }, 3000));
    tab->tapCategory(1);
    EXPECT_EQ(tab->shownPrediction(), QStringLiteral("Aries love"));
    tab->tapCategory(1); // the selected pill goes back to overall
    EXPECT_EQ(tab->category(), 0);
    tab->selectSign(QStringLiteral("leo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->shownPrediction() == M::fallbackPrediction().value("overall").toString(); }, 3000));
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/horoscope.php")).size(), 2);

    QTest::mouseClick(tab->findChild<QWidget *>(QStringLiteral("bell")), Qt::LeftButton);
    QTest::mouseClick(tab->findChild<QWidget *>(QStringLiteral("explore:nakshatras")), Qt::LeftButton);
    QTest::mouseClick(tab->findChild<QWidget *>(QStringLiteral("importBanner")), Qt::LeftButton);
    EXPECT_EQ(keys, (QStringList{"notifications", "nakshatras", "import_chart"}));
    // Enter on a blank question opens nothing; the send button asks the default question.
    auto *input = tab->findChild<QLineEdit *>(QStringLiteral("aiQuestion"));
    input->setText(QStringLiteral("   "));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_TRUE(ModalOverlay::openIn(&win.nav).isEmpty());
    QTest::mouseClick(tab->findChild<QWidget *>(QStringLiteral("aiSend")), Qt::LeftButton);
    EXPECT_EQ(ModalOverlay::openIn(&win.nav).size(), 1);
}
