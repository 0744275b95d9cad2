#include "screens/home_navigation.h"
#include "screens/route_dispatcher.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// Records what the dispatcher asks for, in order.
struct RecordingNavigator : RouteTarget {
    // One entry per call, so its size tells how many effects a key had.
    QStringList log;
    // Keeps the whole request, callback included, because the log holds only text. It stays as it
    // was until the next push.
    ScreenRequest lastPush;
    void selectTab(int i) override { log << QStringLiteral("tab %1").arg(i); }
    void pushScreen(const ScreenRequest &r) override {
        lastPush = r;
        // The log carries the title from screenTitle, so rewording a screen's title means changing
        // the matching rows of the table too.
        QString s = QStringLiteral("push ") + screenTitle(r.screen);
        // The mode is logged for this screen alone, since several keys open it and differ only
        // there: compare_medical gives "push Compare Charts mode 1", compare_lalkitab mode 2.
        if (r.screen == ScreenId::ChartComparison) s += QStringLiteral(" mode %1").arg(int(r.mode));
        log << s;
    }
    void openImportDialog() override { log << QStringLiteral("import"); }
    void openResultModule(int t) override { log << QStringLiteral("result %1").arg(t); }
};

struct Case {
    const char *key;
    // Compared whole with the log entry, so it must follow the recorder's wording exactly, as in
    // "tab 2" or "result 14".
    const char *effect;
};

// Every key of the dispatcher with the one effect it must have.
const Case kCases[] = {
    {"import_chart", "import"}, {"import_jhd", "import"}, {"import_pl9", "import"},
    {"home", "tab 0"}, {"horoscope", "tab 1"}, {"kundali_form", "tab 2"}, {"kundli", "tab 2"},
    {"dashboard", "tab 2"}, {"panchang", "tab 3"}, {"more", "tab 4"},
    {"language", "push Language"}, {"language_settings", "push Language"},
    {"saved_charts", "push Saved Charts & Profiles"}, {"saved_kundlis", "push Saved Charts & Profiles"},
    {"client_vault", "push Saved Charts & Profiles"},
    {"profile", "push Profile & Account"}, {"my_account", "push Profile & Account"},
    {"notifications", "push Notifications & Alerts"}, {"my_notifications", "push Notifications & Alerts"},
    {"transit_remedies", "push Transit Alerts & Gochara Remedies"},
    {"transit_alert", "push Transit Alerts & Gochara Remedies"},
    {"gochar_remedies", "push Transit Alerts & Gochara Remedies"},
    {"match_making", "push Kundli Matching (Gun Milan)"}, {"kundli_matching", "push Kundli Matching (Gun Milan)"},
    {"horary", "push Horary & Prashna"}, {"prashna", "push Horary & Prashna"},
    {"ram_shalaka", "push Horary & Prashna"},
    {"mantras", "push Sacred Mantras & Stotras"},
    {"temples", "push Temple Live Darshan"}, {"live_darshan", "push Temple Live Darshan"},
    {"darshan", "push Temple Live Darshan"}, {"temple_darshan", "push Temple Live Darshan"},
    {"famous_people", "push Famous Personalities"}, {"famous_charts", "push Famous Personalities"},
    {"varga_charts", "push Varga Charts (D1-D60)"}, {"divisional_charts", "push Varga Charts (D1-D60)"},
    {"compare_charts", "push Compare Charts mode 0"}, {"chart_comparison", "push Compare Charts mode 0"},
    {"compare", "push Compare Charts mode 0"}, {"compare_vedic", "push Compare Charts mode 0"},
    {"compare_medical", "push Compare Charts mode 1"}, {"compare_lalkitab", "push Compare Charts mode 2"},
    {"chart", "result 0"}, {"houses", "result 0"}, {"person_details", "result 1"}, {"transit", "result 2"},
    {"gochar", "result 2"}, {"planets", "result 3"}, {"nakshatras", "result 3"}, {"moon_sign", "result 4"},
    {"sun_chart", "result 5"}, {"sudarshan_chakra", "result 6"}, {"special_lagnas", "result 7"},
    {"dashas", "result 8"}, {"dasha", "result 8"}, {"moola_dashas", "result 9"}, {"arudha_lagna", "result 10"},
    {"kp_chart", "result 12"}, {"kp", "result 12"}, {"lal_kitab", "result 13"}, {"lalkitab", "result 13"},
    {"varshphal", "result 14"}, {"tajika", "result 14"}, {"medical", "result 15"},
    {"medical_astrology", "result 15"}, {"yogas", "result 16"}, {"dosh", "result 17"}, {"doshas", "result 17"},
    {"predictions", "result 18"}, {"remedies", "result 19"}, {"karma_alignment", "result 19"},
    {"karma_remedies", "result 19"}, {"strengths", "result 20"}, {"ashtakavarga", "result 21"},
    {"sade_sati", "result 22"}, {"deities", "result 23"},
};

} // namespace

TEST(RouteDispatcher, EveryKeyHasItsOneEffect) {
    QSet<QString> seen;
    for (const Case &c : kCases) {
        // A new recorder for each key keeps the log to that key's own effects.
        RecordingNavigator nav;
        dispatchRoute(QString::fromLatin1(c.key), nav);
        // Stops the test here when nothing was logged, as first() needs a non-empty list.
        ASSERT_EQ(nav.log.size(), 1) << c.key;
        EXPECT_EQ(nav.log.first().toStdString(), c.effect) << c.key;
        seen.insert(QString::fromLatin1(c.key));
    }
    // A set drops repeats, so a key listed twice in the table would leave this below 76.
    EXPECT_EQ(seen.size(), 76);
    // The dispatcher knows exactly these keys: 42 in its rules, 34 result modules.
    const QStringList all = allRouteKeys();
    // Counted on the list, where repeats still show; with the set comparison below, it proves that
    // no key is reported twice.
    EXPECT_EQ(all.size(), 76);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()), seen);
    EXPECT_EQ(nav::resultTabKeys().size(), 34);
}

TEST(RouteDispatcher, UnknownKeysDoNothing) {
    // Near misses show that matching is exact: capitals, a leading space, "divisional" without
    // "_charts" and "yoga" without its s all fail.
    for (const char *key : {"", "Home", " home", "manual", "check_updates", "divisional", "yoga"}) {
        RecordingNavigator nav;
        dispatchRoute(QString::fromLatin1(key), nav);
        EXPECT_TRUE(nav.log.isEmpty()) << key;
    }
}

TEST(RouteDispatcher, ResultModulesNeverOpenDivisionalOrTheChakras) {
    for (int tab : nav::resultTabKeys()) {
        // The table agrees: it goes from result 10 to result 12, and its highest module is 23.
        EXPECT_NE(tab, 11);
        EXPECT_LT(tab, 24);
    }
}

TEST(RouteDispatcher, MatchmakingGetsTheDispatcherAsItsCallback) {
    RecordingNavigator nav;
    QStringList forwarded;
    dispatchRoute(QStringLiteral("kundli_matching"), nav, [&](const QString &k) { forwarded << k; });
    // Stops before an empty callback could be called.
    ASSERT_TRUE(bool(nav.lastPush.onNavigate));
    nav.lastPush.onNavigate(QStringLiteral("kundli"));
    EXPECT_EQ(forwarded, QStringList{QStringLiteral("kundli")});
    // Other pushed screens get no callback.
    dispatchRoute(QStringLiteral("mantras"), nav, [&](const QString &) {});
    // A callback was offered this time too, and the mantras request has replaced the matchmaking
    // one in lastPush, so an empty one shows it was not passed on.
    EXPECT_FALSE(bool(nav.lastPush.onNavigate));
}
