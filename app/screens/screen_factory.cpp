/*
 * Turns a screen request into a widget and puts it on the root navigation stack, and opens the
 * dialogs and sheets that pages ask for. A request goes through pushScreen to createScreen, which
 * picks the concrete class by id, and then to pushPage, which hands the page to the stack or
 * deletes it. Ids without a branch of their own become a PlaceholderScreen filled from
 * pendingInfo. Services are passed through by reference and kept by address in the callbacks built
 * here, so they must outlive the pages and dialogs made from them.
 */
#include "screens/screen_factory.h"

#include "screens/about_veltrana_screen.h"
#include "screens/ai/ai_astrologer_sheet.h"
#include "screens/devotional/temple_darshan_screen.h"
#include "screens/daily/horoscope_screen.h"
#include "screens/daily/panchang_screen.h"
#include "screens/daily/transit_remedies_screen.h"
#include "screens/daily/varga_charts_screen.h"
#include "screens/devotional/mantras_screen.h"
#include "screens/famous_people_screen.h"
#include "screens/auth/login_screen.h"
#include "screens/home_navigation.h"
#include "screens/horary/horary_prashna_screen.h"
#include "screens/kundli/kundli_form_screen.h"
#include "screens/kundli/kundli_result_screen.h"
#include "screens/kundli/result_modules.h"
#include "screens/match/chart_comparison_screen.h"
#include "screens/match/match_making_screen.h"
#include "screens/notifications_screen.h"
#include "screens/placeholder_screen.h"
#include "screens/saved_charts_screen.h"
#include "screens/tabs/profile_tab.h"
#include "screens/settings/info_pages.h"
#include "screens/settings/language_settings_screen.h"
#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/import_chart_dialog.h"
#include "widgets/material_icons.h"
#include "widgets/mentors_dedication_dialog.h"
#include "widgets/morvik_drawer.h"
#include "widgets/navigation_stack.h"
#include "widgets/scaffold.h"
#include "widgets/ui_text.h"
#include "widgets/user_manual_dialog.h"
#include "widgets/update_dialogs.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// Texts for one placeholder page. createScreen passes the three values on unchanged to
// PlaceholderScreen, next to the title it takes from screenTitle.
struct Pending {
    QString icon;
    QString description;
    bool drawer;
};

// What each module's page will hold, for its placeholder.
Pending pendingInfo(ScreenId id) {
    switch (id) {
    case ScreenId::Profile:
        return {QStringLiteral("person"),
                QStringLiteral("Your account, wallet and support options will be shown here."), true};
    case ScreenId::TransitRemedies:
        return {QStringLiteral("public"),
                QStringLiteral("Transit alerts for Saturn, Jupiter, Rahu and Ketu with their gochara remedies will "
                               "be shown here."),
                false};
    case ScreenId::Mantras:
        return {QStringLiteral("menu_book"),
                QStringLiteral("Mantras and stotras with audio and a bead counter will open here."), true};
    case ScreenId::Temples:
        return {QStringLiteral("temple_hindu"),
                QStringLiteral("Live aarti and darshan from sacred shrines will open here."), true};
    case ScreenId::VargaCharts:
        return {QStringLiteral("grid_view"),
                QStringLiteral("All sixty divisional charts from D1 to D60 will be explored here."), false};
    case ScreenId::KundliForm:
        return {QStringLiteral("donut_large"),
                QStringLiteral("Enter the date, time and place of birth here to cast the birth chart and open its "
                               "26 analysis modules."),
                true};
    case ScreenId::Login:
        return {QStringLiteral("login"),
                QStringLiteral("Sign in or create an account here to keep your charts on all your devices."), false};
    case ScreenId::Horoscope:
        return {QStringLiteral("nightlight_round"),
                QStringLiteral("Daily predictions for all twelve zodiac signs will be shown here."), true};
    case ScreenId::Panchang:
        return {QStringLiteral("calendar_month"),
                QStringLiteral("Today's tithi, nakshatra, yoga, karana, sunrise and muhurta timings will be shown "
                               "here."),
                true};
    // Catches each id without a case above, so an id newly added to ScreenId still gets an icon
    // and a sentence instead of running off the end of the function.
    default:
        return {QStringLiteral("auto_awesome"), QStringLiteral("This page will open here."), true};
    }
}

// A small centred dialog for a module that is not part of the program yet.
void placeholderDialog(QWidget *anchor, const QString &title, const QString &icon, const QString &text,
                       const QString &plainExtra = {}) {
    // The title becomes part of the card's name, so two placeholder dialogs with different titles
    // can be told apart by name.
    Card *card = dialogCard(QStringLiteral("placeholderDialog:") + title);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(28, 24, 28, 22);
    col->setSpacing(12);
    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(icons::label(icon, 28, AppTheme::color(AppTheme::primary)));
    // Stretch 1 gives the title the width the icon leaves over, and a long title wraps inside it
    // instead of widening the dialog.
    head->addWidget(ui::tlabel(title, {.px = 17, .weight = 700, .color = AppTheme::maroonText, .wrap = true}), 1);
    col->addLayout(head);
    col->addWidget(ui::tlabel(text, {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
    if (!plainExtra.isEmpty())
        col->addWidget(ui::plainLabel(plainExtra, {.px = 13, .weight = 600, .color = AppTheme::maroonText,
                                                   .italic = true, .wrap = true}));
    auto *ok = new QPushButton(ui::tr(QStringLiteral("Close")));
    ok->setProperty("role", "primary");
    ok->setCursor(Qt::PointingHandCursor);
    col->addWidget(ok, 0, Qt::AlignRight);
    // The button can be connected only after showDialog, because the overlay it dismisses does not
    // exist before that call. The overlay is also the receiver, so Qt drops the connection when
    // the overlay is destroyed.
    auto *overlay = showDialog(anchor, card, centredDialog(460, 200));
    QObject::connect(ok, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
}

} // namespace

// Returns a new widget without a parent: the caller owns it until it hands it on, as pushScreen
// does through pushPage. Each branch reads just the request fields its screen takes, for example
// planet for TransitRemedies or selectMode and onChartPicked for SavedCharts; other fields set in
// the request have no effect there. To give a module its real page, add a case here, otherwise the
// default branch answers with the placeholder.
QWidget *createScreen(const ScreenRequest &r, const AppServices &s) {
    const Pending p = pendingInfo(r.screen);
    switch (r.screen) {
    case ScreenId::ChartComparison:
        return new ChartComparisonScreen(s, r.mode);
    case ScreenId::KundliForm:
        return new KundliFormScreen(s, r.initialResultTab, r.newProfile);
    case ScreenId::TransitRemedies: return new TransitRemediesScreen(s, r.planet);
    case ScreenId::SavedCharts: return new SavedChartsScreen(s, r.selectMode, r.onChartPicked);
    case ScreenId::FamousPeople: return new FamousPeopleScreen(s);
    case ScreenId::Profile:
        return new ProfileTab(s, r.withDrawer);
    case ScreenId::Horary:
        return new HoraryPrashnaScreen(s);
    case ScreenId::MatchMaking:
        return new MatchMakingScreen(s);
    case ScreenId::Panchang: return new PanchangScreen(s);
    case ScreenId::VargaCharts: return new VargaChartsScreen(s);
    case ScreenId::Temples: return new TempleDarshanScreen(s);
    // The starting sign is fixed: the request has no say in it, so the page opens on Aries whoever
    // pushes it.
    case ScreenId::Horoscope: return new HoroscopeScreen(s, QStringLiteral("aries"));
    case ScreenId::Mantras: return new MantrasScreen(s);
    case ScreenId::Login:
        return new LoginScreen(s);
    case ScreenId::LanguageSettings: return new LanguageSettingsScreen(s);
    case ScreenId::About: return new AboutVeltranaScreen(s);
    case ScreenId::Notifications: return new NotificationsScreen(s);
    case ScreenId::HelpFaq: return new HelpFaqScreen(s);
    case ScreenId::PrivacyPolicy: return new PrivacyPolicyScreen(s);
    case ScreenId::TermsOfService: return new TermsOfServiceScreen(s);
    default:
        return new PlaceholderScreen(s, screenTitle(r.screen), p.icon, p.description, p.drawer);
    }
}

// Takes ownership of the page in either case. With a root stack above `from` the page is pushed;
// without one it is deleted at once, so a caller must not touch its pointer after this call unless
// it knows the stack exists.
void pushPage(QWidget *from, QWidget *page) {
    if (auto *nav = NavigationStack::root(from)) nav->push(page);
    else delete page;
}

// The screen is built before the stack is looked up, so its constructor runs even when pushPage
// then finds no stack and deletes it.
void pushScreen(QWidget *from, const ScreenRequest &request, const AppServices &services) {
    pushPage(from, createScreen(request, services));
}

QWidget *createDrawer(const AppServices &services) { return new MorvikSideDrawer(services); }

// `screen` must not have a layout yet, since Qt refuses to install a second one. The scaffold
// belongs to `screen`; the returned pointer is for filling it and must not be deleted by the
// caller. With null services no drawer is set. Otherwise the scaffold gets a function that builds
// the drawer, not a finished drawer, and that function keeps the pointer, so the services must
// live as long as the screen.
Scaffold *fillWithScaffold(QWidget *screen, const AppServices *drawerServices) {
    auto *outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new Scaffold(screen);
    outer->addWidget(frame);
    if (drawerServices) frame->setDrawer([drawerServices] { return createDrawer(*drawerServices); });
    return frame;
}

void openImportChartDialog(QWidget *anchor, const AppServices &services, std::function<void()> onChartSaved) {
    ImportChartDialog::Environment env;
    env.onChartSaved = std::move(onChartSaved);
    const AppServices *s = &services;
    // Runs later, when this function has returned, so it captures the address of the services and
    // not a local. The input and result are moved into the result screen, and the page goes onto
    // the stack found from `where`, the widget passed in at that moment, not from `anchor`.
    env.showResult = [s](QWidget *where, KundliInputPtr input, KundliResultPtr result) {
        pushPage(where, new KundliResultScreen(*s, std::move(input), std::move(result), 0, false));
    };
    ImportChartDialog::show(anchor, services, std::move(env));
}

void openAiAstrologer(QWidget *anchor, const AppServices &services, const QString &question) {
    AiAstrologerSheet::Options options;
    options.initialQuestion = question.trimmed();
    AiAstrologerSheet::open(anchor, services, std::move(options));
}

void startUpdateCheck(QWidget *anchor, const AppServices &services) { checkForUpdates(anchor, services); }

void openUserManual(QWidget *anchor, const AppServices &) { UserManualDialog::show(anchor); }

void openDedication(QWidget *anchor, const AppServices &) { MentorsDedicationDialog::show(anchor); }

void openPlaceholderDialog(QWidget *anchor, const QString &title, const QString &icon, const QString &text) {
    placeholderDialog(anchor, title, icon, text);
}

} // namespace vt
