/*
 * Turns a textual route key into one action on the home screen. A fixed table of rules is searched
 * first, then the key table of the result modules, and the finding comes back as a plain
 * RouteEffect value with no side effects. dispatchRoute is the step that acts: it resolves the key
 * and makes a single call on the RouteTarget it is given, or none for an unknown key. The rule
 * table is built on first use and only read afterwards; callers work on copies of its effects.
 */
#include "screens/route_dispatcher.h"

#include "screens/home_navigation.h"

namespace vt {

namespace {

// Alternative spellings of one destination share an effect. Keys are compared whole and with case,
// so "Home" does not match "home".
struct Rule {
    QStringList keys;
    RouteEffect effect;
};

// Only the field that belongs to the kind is filled; the other payload fields keep their defaults
// and must not be read.
RouteEffect tab(int i) {
    RouteEffect e;
    e.kind = RouteEffect::Kind::SelectTab;
    e.tab = i;
    return e;
}

RouteEffect push(ScreenId id, ComparisonMode mode = ComparisonMode::Vedic) {
    RouteEffect e;
    e.kind = RouteEffect::Kind::Push;
    e.push.screen = id;
    e.push.mode = mode;
    return e;
}

// The order counts: resolveRoute takes the first rule that holds the key, so a key repeated
// further down would never be reached. allRouteKeys lists the keys in this same order.
const QList<Rule> &rules() {
    static const QList<Rule> list = [] {
        RouteEffect import;
        import.kind = RouteEffect::Kind::ImportDialog;
        QList<Rule> r = {
            {{"import_chart", "import_jhd", "import_pl9"}, import},
            {{"home"}, tab(0)},
            {{"horoscope"}, tab(1)},
            {{"kundali_form", "kundli", "dashboard"}, tab(2)},
            {{"panchang"}, tab(3)},
            {{"more"}, tab(4)},
            {{"language", "language_settings"}, push(ScreenId::LanguageSettings)},
            {{"saved_charts", "saved_kundlis", "client_vault"}, push(ScreenId::SavedCharts)},
            {{"profile", "my_account"}, push(ScreenId::Profile)},
            {{"notifications", "my_notifications"}, push(ScreenId::Notifications)},
            {{"transit_remedies", "transit_alert", "gochar_remedies"}, push(ScreenId::TransitRemedies)},
            {{"match_making", "kundli_matching"}, push(ScreenId::MatchMaking)},
            {{"horary", "prashna", "ram_shalaka"}, push(ScreenId::Horary)},
            {{"mantras"}, push(ScreenId::Mantras)},
            {{"temples", "live_darshan", "darshan", "temple_darshan"}, push(ScreenId::Temples)},
            {{"famous_people", "famous_charts"}, push(ScreenId::FamousPeople)},
            {{"varga_charts", "divisional_charts"}, push(ScreenId::VargaCharts)},
            {{"compare_charts", "chart_comparison", "compare", "compare_vedic"},
             push(ScreenId::ChartComparison, ComparisonMode::Vedic)},
            {{"compare_medical"}, push(ScreenId::ChartComparison, ComparisonMode::Medical)},
            {{"compare_lalkitab"}, push(ScreenId::ChartComparison, ComparisonMode::LalKitab)},
        };
        return r;
    }();
    return list;
}

} // namespace

QString screenTitle(ScreenId id) {
    switch (id) {
    case ScreenId::LanguageSettings: return QStringLiteral("Language");
    case ScreenId::SavedCharts: return QStringLiteral("Saved Charts & Profiles");
    case ScreenId::Profile: return QStringLiteral("Profile & Account");
    case ScreenId::Notifications: return QStringLiteral("Notifications & Alerts");
    case ScreenId::TransitRemedies: return QStringLiteral("Transit Alerts & Gochara Remedies");
    case ScreenId::MatchMaking: return QStringLiteral("Kundli Matching (Gun Milan)");
    case ScreenId::Horary: return QStringLiteral("Horary & Prashna");
    case ScreenId::Mantras: return QStringLiteral("Sacred Mantras & Stotras");
    case ScreenId::Temples: return QStringLiteral("Temple Live Darshan");
    case ScreenId::FamousPeople: return QStringLiteral("Famous Personalities");
    case ScreenId::VargaCharts: return QStringLiteral("Varga Charts (D1-D60)");
    case ScreenId::ChartComparison: return QStringLiteral("Compare Charts");
    case ScreenId::KundliForm: return QStringLiteral("Free Kundli & Birth Chart");
    case ScreenId::Login: return QStringLiteral("Login / Register");
    case ScreenId::About: return QStringLiteral("About Veltrana");
    case ScreenId::HelpFaq: return QStringLiteral("Help & FAQ");
    case ScreenId::PrivacyPolicy: return QStringLiteral("Privacy Policy");
    case ScreenId::TermsOfService: return QStringLiteral("Terms of Service");
    case ScreenId::Horoscope: return QStringLiteral("Daily Horoscope");
    case ScreenId::Panchang: return QStringLiteral("Daily Panchang");
    }
    // Reached only for a value outside the cases above. Leaving out a default label lets the
    // compiler warn when a new ScreenId has no title.
    return {};
}

// Rules win over result modules when both know a key. For example "kundli" stops at the third tab
// rule and gives SelectTab with tab 2, while a key found only among the modules gives ResultModule
// with its tab number. Anything else gives the default effect, kind None.
RouteEffect resolveRoute(const QString &key) {
    for (const Rule &r : rules()) {
        if (r.keys.contains(key)) return r.effect;
    }
    const auto &modules = nav::resultTabKeys();
    if (auto it = modules.constFind(key); it != modules.constEnd()) {
        RouteEffect e;
        e.kind = RouteEffect::Kind::ResultModule;
        e.resultTab = it.value();
        return e;
    }
    return {};
}

const QStringList &allRouteKeys() {
    static const QStringList keys = [] {
        QStringList k;
        for (const Rule &r : rules()) k += r.keys;
        // Result module keys in tab order, then by name, for a stable listing.
        QStringList modules = nav::resultTabKeys().keys();
        std::sort(modules.begin(), modules.end(), [](const QString &a, const QString &b) {
            const int ta = nav::resultTabKeys().value(a), tb = nav::resultTabKeys().value(b);
            return ta != tb ? ta < tb : a < b;
        });
        k += modules;
        return k;
    }();
    return keys;
}

// The effect is a local copy, so adding the callback below does not leak into the shared rule
// table.
void dispatchRoute(const QString &key, RouteTarget &target, std::function<void(const QString &)> self) {
    RouteEffect e = resolveRoute(key);
    switch (e.kind) {
    case RouteEffect::Kind::None: return;
    case RouteEffect::Kind::ImportDialog: target.openImportDialog(); return;
    case RouteEffect::Kind::SelectTab: target.selectTab(e.tab); return;
    case RouteEffect::Kind::Push:
        // The callback lets the matchmaking screen send route keys back through the caller's
        // dispatcher. For other screens it is dropped, and without one from the caller it stays
        // empty.
        if (e.push.screen == ScreenId::MatchMaking) e.push.onNavigate = std::move(self);
        target.pushScreen(e.push);
        return;
    case RouteEffect::Kind::ResultModule: target.openResultModule(e.resultTab); return;
    }
}

} // namespace vt
