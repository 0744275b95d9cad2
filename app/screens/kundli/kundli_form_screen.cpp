/*
 * Drives the tab that turns birth data into an open chart, showing a form page or a result page in
 * one stack. Birth data comes from the submitted form, the stored profile or a picked saved chart;
 * each is built into a KundliInput, calculated, and handed to the workspace. Signals from the
 * account client and the workspace feed back through two listeners, which change the same few
 * members (result, input, title, the form flags). Almost every change of state ends in render(),
 * which picks the page from those members alone. Members must therefore be settled before a call
 * that can signal, or a listener acts on stale state.
 */
#include "screens/kundli/kundli_form_screen.h"

#include "screens/saved_charts_screen.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/chart_casting.h"
#include "services/place_search.h"
#include "utils/app_theme.h"
#include "utils/astro_calc.h"
#include "utils/birth_moment.h"
#include "utils/birth_values.h"
#include "widgets/async_guard.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/columns_fit.h"
#include "widgets/kundli_form_widget.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/navigator.h"
#include "widgets/scroll_page.h"
#include "widgets/save_outcome.h"
#include "widgets/snackbar.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/workspace_tab_bar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

Q_LOGGING_CATEGORY(lcKundliTab, "vt.kundli")

namespace vt {

using namespace birthform;

namespace {

// Doubles as a marker: appBarSubtitle() treats this title like an empty one and names no active
// profile.
const QString kNewProfile = QStringLiteral("New Profile");
constexpr int kWideBar = 640;
constexpr int kPageColumn = 880; // the widest the form's column grows
constexpr int kPageSides = 32;   // the page's margins left and right together

// One chart for the result screen: a change of place keeps the screen (and its module).
QString chartKey(const KundliInput &in)
{
    // A relocated input carries its birth date and time apart, and those win here, so the key does
    // not move when the shown local time does. The place is no part of the key.
    return in.name + QLatin1Char('_') + in.birthDob.value_or(in.dob) + QLatin1Char('_') + in.birthTob.value_or(in.tob);
}

// The form, the stored profile and the saved charts all build their input here, so they share the
// same ayanamsa value and the same correction of the zone.
KundliInput inputOf(const QString &name, const QString &dob, const QString &tob, const QString &place, double lat,
                    double lon, double zone, const QString &zoneName, const QString &gender, bool zoneGiven)
{
    KundliInput in;
    in.name = name;
    in.dob = dob;
    in.tob = tob;
    in.place = place;
    in.latitude = lat;
    in.longitude = lon;
    in.ayanamsa = QStringLiteral("1");
    in.gender = gender;
    in.timezone = zone;
    in.timezoneName = zoneName;
    in.timezoneGiven = zoneGiven;
    // The birth place's legal offset at the birth, unless it was set by hand.
    return withLegalOffset(in);
}

QToolButton *barButton(const QString &icon, const QString &tooltip)
{
    auto *b = new QToolButton;
    b->setIcon(icons::icon(icon, AppTheme::color(AppTheme::gold), 20));
    b->setToolTip(tooltip); // tooltips are shown untranslated
    b->setAutoRaise(true);
    b->setFixedSize(36, 36);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Gives the saved-charts screen the signature of the pickSavedChart hook; the constructor installs
// it when the caller set none.
QCoro::Task<std::optional<QJsonObject>> openVaultPage(QWidget *anchor)
{
    co_return co_await SavedChartsScreen::pick(anchor);
}

} // namespace

// The services are kept by reference and must outlive the screen. Order matters below: the
// new-profile state is set before the workspace signal is connected, and the pages are built
// before the first render.
KundliFormScreen::KundliFormScreen(const AppServices &services, int initialResultTab, bool newProfileRequest,
                                   Hooks hooks, QWidget *parent)
    : QWidget(parent), m_services(services), m_initialTab(initialResultTab), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("KundliFormScreen"));
    // The bar's import button: a gold outline on the maroon bar.
    setStyleSheet(QStringLiteral("QPushButton#importLabelled { color: %1; border: 1px solid %1; border-radius: 14px;"
                                 " padding: 4px 12px; background: transparent; }")
                      .arg(AppTheme::css(AppTheme::gold)));
    setProperty("initialResultTab", initialResultTab);
    if (!m_hooks.pickSavedChart)
        m_hooks.pickSavedChart = &openVaultPage;
    ChartWorkspaceService &ws = *m_services.workspace;
    // Done before workspaceListener is connected, because that listener renders and the pages do
    // not exist yet.
    if (newProfileRequest) {
        m_formRequested = m_blankForm = true;
        m_profileTitle = kNewProfile;
        ws.setNewProfileActive();
    }
    ApiService *api = m_services.api;
    // The starting point for apiListener, which recognises a log-out as a change from true to
    // false.
    m_loggedIn = api->isLoggedIn();
    // Registered before the form's own listener, so it runs first.
    connect(api, &ApiService::changed, this, &KundliFormScreen::apiListener);
    connect(&ws, &ChartWorkspaceService::changed, this, &KundliFormScreen::workspaceListener);

    m_pages = new QStackedLayout(this);
    m_formPage = buildFormPage();
    m_pages->addWidget(m_formPage);
    m_resultPage = new QWidget;
    m_resultColumn = new QVBoxLayout(m_resultPage);
    m_resultColumn->setContentsMargins(0, 0, 0, 0);
    m_pages->addWidget(m_resultPage);

    // An active workspace tab already holds its result and is shown without calculating. Otherwise
    // the stored profile is opened from the event loop, after the constructor has returned; with
    // this as the timer's context the call is dropped if the screen is destroyed first.
    if (!m_formRequested && !m_blankForm && !ws.isNewProfileActive()) {
        if (const OpenChartTabPtr tab = ws.activeTab())
            adopt(tab);
        else
            QTimer::singleShot(0, this, [this] { checkAndCalculate(); });
    }
    render();
}

KundliFormScreen::~KundliFormScreen() = default;

namespace {

// The page's greeting and what the program computes.
QWidget *introCard()
{
    auto *head = new Card;
    head->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonDeep)).radius(18);
    auto *headCol = new QVBoxLayout(head);
    headCol->setContentsMargins(20, 16, 20, 16);
    headCol->setSpacing(6);
    auto *headRow = new QHBoxLayout;
    headRow->addWidget(icons::label(QStringLiteral("wb_sunny"), 30, AppTheme::color(AppTheme::gold)));
    headRow->addWidget(ui::plainLabel(QStringLiteral("॥ श्री गणेशाय नमः • वैदिक जन्म कुण्डली साधन ॥"),
                                      {.px = 16, .weight = 700, .color = AppTheme::gold, .wrap = true}),
                       1);
    headCol->addLayout(headRow);
    headCol->addWidget(ui::tlabel(QStringLiteral("Instant astronomical calculation of Parashari D1 Lagna, 16 Divisional "
                                                 "Vargas (D1 to D60), Vimshottari & Moola Dashas, KP Sub-Lords, Lal "
                                                 "Kitab, and Medical Astrology."),
                                  {.px = 12, .color = AppTheme::white85, .wrap = true}));
    return head;
}

// Shown while a chart is calculated.
QWidget *calculatingPage()
{
    auto *loading = new QWidget;
    loading->setObjectName(QStringLiteral("calculating"));
    auto *lcol = new QVBoxLayout(loading);
    lcol->addStretch(1);
    auto *spinner = new QProgressBar;
    // An empty range makes the bar a busy indicator, since the calculation reports no progress.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(220, 6);
    lcol->addWidget(spinner, 0, Qt::AlignCenter);
    lcol->addWidget(ui::tlabel(QStringLiteral("Calculating Vedic Kundli, Divisional Vargas & Dashas..."),
                               {.px = 14, .weight = 600, .color = AppTheme::maroonText, .wrap = true,
                                .align = Qt::AlignCenter}));
    lcol->addStretch(1);
    return loading;
}

} // namespace

// The features as badges; the width decides their columns later.
QWidget *KundliFormScreen::featureBadges()
{
    auto *badges = new QWidget;
    auto *badgeGrid = new QGridLayout(badges);
    badgeGrid->setContentsMargins(0, 0, 0, 0);
    badgeGrid->setSpacing(8);
    const struct {
        const char *icon, *label;
    } features[] = {{"⚡", "100% Offline Ephemeris Engine"},
                    {"🏛️", "16 Divisional Charts (D1-D60)"},
                    {"🪐", "27 Nakshatras & Sub-Lords"},
                    {"⚕️", "Medical & Lal Kitab Modules"},
                    {"🔒", "Private & Stored Locally"}};
    // The badges all start in row 0; renderOnce() moves them once it knows how many fit side by
    // side.
    for (const auto &f : features) {
        auto *b = new Card;
        b->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::formChoiceBorder), 1).radius(14);
        auto *r = new QHBoxLayout(b);
        r->setContentsMargins(10, 5, 10, 5);
        r->setSpacing(0);
        // The icon text and its blank are not translated; the label is.
        r->addWidget(ui::plainLabel(QString::fromUtf8(f.icon) + QLatin1Char(' '), {.px = 12}));
        r->addWidget(ui::tlabel(QString::fromUtf8(f.label), {.px = 12, .weight = 600, .color = AppTheme::maroonText}), 1);
        // Placed (and so owned by the grid) now; the width decides the columns later.
        badgeGrid->addWidget(b, 0, int(m_badges.size()));
        // Appended after placing, so the size read above ran from 0 to 4 and gave each of the five
        // badges a column of its own.
        m_badges.append(b);
    }
    m_badgeGrid = badgeGrid;
    return badges;
}

// Fills the members that renderOnce() updates on the form page (subtitle, retry, both import
// buttons, body, form, badge grid), so it has to run before the first render.
QWidget *KundliFormScreen::buildFormPage()
{
    auto [page, col] = bareColumn(0);

    auto *bar = new Card;
    bar->setObjectName(QStringLiteral("formAppBar"));
    bar->fill(AppTheme::color(AppTheme::maroon)).radius(0);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 8, 10, 8);
    row->setSpacing(10);
    auto *emblem = new Card;
    emblem->fill(AppTheme::color(AppTheme::gold)).radius(8);
    emblem->setFixedSize(34, 34);
    auto *emblemRow = new QHBoxLayout(emblem);
    emblemRow->setContentsMargins(0, 0, 0, 0);
    emblemRow->addWidget(icons::label(QStringLiteral("auto_awesome"), 20, AppTheme::color(AppTheme::maroon)), 0,
                         Qt::AlignCenter);
    row->addWidget(emblem);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(ui::tlabel(QStringLiteral("Veltrana • Vedic Janam Kundli Creation"),
                                 {.px = 15, .weight = 700, .color = AppTheme::gold, .wrap = true, .maxLines = 2}));
    // Left empty here: renderOnce() sets the text whenever the form page is shown, as it depends
    // on the profile title.
    m_subtitle = ui::plainLabel(QString(), {.px = 11, .color = AppTheme::white85, .wrap = true, .maxLines = 2});
    m_subtitle->setObjectName(QStringLiteral("appBarSubtitle"));
    m_subtitle->setMinimumWidth(60);
    titles->addWidget(m_subtitle);
    row->addLayout(titles, 1);

    QToolButton *vault = barButton(QStringLiteral("folder_shared"), QStringLiteral("Client Vault"));
    vault->setObjectName(QStringLiteral("clientVault"));
    connect(vault, &QToolButton::clicked, this, [this] { switchProfile(); });
    row->addWidget(vault);
    // Shared by the labelled button and the icon button, of which renderOnce() shows one at a
    // time. Without a navigator above this widget the click does nothing.
    const auto openImport = [this] {
        if (Navigator *nav = Navigator::of(this))
            nav->openDialog(this, Navigator::Dialog::ImportChart);
    };
    QPushButton *importLabelled = makeButton(ButtonKind::Secondary, QString(), u"upload_file");
    importLabelled->setObjectName(QStringLiteral("importLabelled"));
    // The button is made without a text; setting it in this callback lets the label follow a
    // change of language.
    onTranslationsChanged(importLabelled, [importLabelled] { importLabelled->setText(buttonText(ui::tr(QStringLiteral("Import .jhd/PL9")))); });
    importLabelled->setIcon(icons::icon(QStringLiteral("upload_file"), AppTheme::color(AppTheme::gold), 16));
    connect(importLabelled, &QPushButton::clicked, this, openImport);
    row->addWidget(importLabelled);
    m_importLabelled = importLabelled;
    QToolButton *importIcon = barButton(QStringLiteral("upload_file"), QStringLiteral("Import JHora (.jhd) / Parashara Light 9"));
    importIcon->setObjectName(QStringLiteral("importIcon"));
    connect(importIcon, &QToolButton::clicked, this, openImport);
    row->addWidget(importIcon);
    m_importIcon = importIcon;
    QToolButton *newProfile = barButton(QStringLiteral("person_add"), QStringLiteral("New Profile"));
    newProfile->setObjectName(QStringLiteral("newProfile"));
    connect(newProfile, &QToolButton::clicked, this, [this] { startNewProfile(); });
    row->addWidget(newProfile);
    // Visible only while the form was asked for, where it is the way back to the stored profile's
    // chart.
    m_retry = barButton(QStringLiteral("refresh"), QStringLiteral("Retry Calculation"));
    m_retry->setObjectName(QStringLiteral("retryCalculation"));
    connect(m_retry, &QToolButton::clicked, this, [this] { retryCalculation(); });
    row->addWidget(m_retry);
    col->addWidget(bar);

    // The index passed on selection is ignored and the workspace is asked for its active tab
    // instead. Adopting the tab also drops a requested form, so choosing a tab while editing
    // details returns to the chart.
    col->addWidget(new WorkspaceTabBar(m_services, [this] { startNewProfile(); }, [this](int) {
        if (const OpenChartTabPtr tab = m_services.workspace->activeTab()) {
            adopt(tab);
            render();
        }
    }));

    // Page 0 is the form and page 1 the calculating notice; renderOnce() selects them by index, so
    // the order of the two addWidget calls counts.
    m_body = new QStackedWidget;
    // The side margins and the maximum width come from the same constants as the badge arithmetic
    // in renderOnce(); changing them only here would make the column count wrong.
    auto *scroll = new ScrollPage(ScrollPage::Look{.margins = {kPageSides / 2, 18, kPageSides / 2, 24},
                                                   .maxContentWidth = kPageColumn,
                                                   .spacing = 14,
                                                   .background = AppTheme::cream});
    scroll->contentLayout()->addWidget(introCard());
    scroll->contentLayout()->addWidget(featureBadges());

    // A PlaceSearch given through the hooks stays the caller's: the empty deleter keeps the shared
    // pointer from destroying it. Without one, the atlas is built from the city service.
    m_places = m_hooks.places ? std::shared_ptr<PlaceSearch>(m_hooks.places, [](PlaceSearch *) {})
                              : PlaceSearch::atlas(m_services.cities);
    m_form = new KundliFormWidget(m_services, m_blankForm, [this](Submission s) { return submit(std::move(s)); },
                                  *m_places);
    scroll->contentLayout()->addWidget(m_form);
    // A click on the page outside a field takes the focus away from the fields.
    scroll->contentWidget()->setFocusPolicy(Qt::ClickFocus);
    scroll->contentLayout()->addStretch(1);
    m_body->addWidget(scroll);

    m_body->addWidget(calculatingPage());
    col->addWidget(m_body, 1);
    return page;
}

// Names the profile when there is a real title, otherwise gives the general description of the
// engine. An empty title and the new-profile marker both count as no profile.
QString KundliFormScreen::appBarSubtitle() const
{
    if (!m_profileTitle.isEmpty() && m_profileTitle != kNewProfile)
        return ui::tr(QStringLiteral("Active Profile:")) + QLatin1Char(' ') + m_profileTitle + QStringLiteral(" • ") +
               ui::tr(QStringLiteral("Parashari & KP Engine"));
    return ui::tr(QStringLiteral("Parashari D1-D60 Ephemeris • Vimshottari Dasha • Lal Kitab & Medical"));
}

// The number of badge columns depends on the width too, so a full render is used. A resize that
// arrives during a render only marks it for another pass.
void KundliFormScreen::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    render(); // the import action takes its narrow form below 640
}

// All three conditions are needed: a kept input without a result means editing or calculating, and
// a requested form hides a result. The calculating notice sits inside the form page, so it can be
// seen only while this is false.
bool KundliFormScreen::showsResult() const { return m_result && m_input && !m_formRequested; }

// A stack is as wide as its widest page: the page not shown asks for no
// width, so the form's fields never hold the result narrower than the window.
void KundliFormScreen::showPage(QWidget *page)
{
    for (QWidget *p : {m_formPage, m_resultPage}) {
        QSizePolicy policy = p->sizePolicy();
        policy.setHorizontalPolicy(p == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        p->setSizePolicy(policy);
    }
    m_pages->setCurrentWidget(page);
}

// Nested calls are folded into the outer one. For example, building a result screen may make the
// workspace signal, whose listener adopts the tab and calls render(); that call only sets m_dirty,
// and the outer loop makes a second pass, which finds the same key and updates the new screen
// through setChart().
void KundliFormScreen::render()
{
    // A new result screen registers its chart, and the workspace's answer comes back here.
    if (m_rendering) {
        m_dirty = true;
        return;
    }
    m_rendering = true;
    do {
        // Cleared before the pass, not after it, so that a request raised during the pass is not
        // lost.
        m_dirty = false;
        renderOnce();
    } while (m_dirty);
    m_rendering = false;
}

// Makes the widgets match the members in one pass. It should be reached through render(), because
// building the result screen can lead back here before m_screen is assigned.
void KundliFormScreen::renderOnce()
{
    if (showsResult()) {
        // With an unchanged key the screen is kept and only given the new data; with another key
        // it is replaced by one that opens on the initial tab.
        const QString key = chartKey(*m_input);
        if (m_screen && key == m_screenKey) {
            m_screen->setChart(m_input, m_result);
        } else {
            if (m_screen) {
                // The old screen may be the caller of this change.
                m_resultColumn->removeWidget(m_screen);
                // Leaving the layout does not take the widget from its parent, so it would stay
                // visible until the deferred deletion runs.
                m_screen->hide();
                m_screen->deleteLater();
            }
            KundliResultScreen::Actions actions;
            actions.onEditDetails = [this] { editDetails(); };
            actions.onOpenProfile = [this] { switchProfile(); };
            actions.onNewProfile = [this] { startNewProfile(); };
            m_screenKey = key;
            m_screen = new KundliResultScreen(m_services, m_input, m_result, m_initialTab, true, actions,
                                              m_hooks.resultDialogs);
            m_resultColumn->addWidget(m_screen);
        }
        showPage(m_resultPage);
        return;
    }
    // Going to the form gives up the result screen altogether. The pointer is cleared at once
    // because the object itself lives on until the event loop deletes it, and a later render must
    // not update it.
    if (m_screen) {
        m_resultColumn->removeWidget(m_screen);
        m_screen->hide();
        m_screen->deleteLater();
        m_screen = nullptr;
        m_screenKey.clear();
    }
    showPage(m_formPage);
    // The flag has to be current before loadSavedBirthData() is called, which is why editDetails()
    // clears it and renders first.
    m_form->setBlankStart(m_blankForm);
    m_subtitle->setText(appBarSubtitle());
    m_retry->setVisible(m_formRequested);
    const bool wide = width() >= kWideBar; // beside the sidebar the screen is narrower than the window
    m_importLabelled->setVisible(wide);
    m_importIcon->setVisible(!wide);
    m_body->setCurrentIndex(m_loading ? 1 : 0);
    // The badges wrap: as many a row as their longest text lets the page hold, three at most.
    int badgeWidth = 1;
    // The columns share one width, so the widest badge decides; its minimum size also follows the
    // current language.
    for (const QWidget *b : m_badges) badgeWidth = std::max(badgeWidth, b->minimumSizeHint().width());
    // The width the content can use: a page 900 wide is capped at 880 and leaves 848 after the
    // margins, a page 500 wide leaves 468.
    const int room = std::min(ColumnsFit::pageOf(m_badgeGrid->parentWidget())->width(), kPageColumn) - kPageSides;
    const int spacing = m_badgeGrid->horizontalSpacing();
    // n badges need n widths and n - 1 gaps, hence the extra spacing in the dividend. With badges
    // 200 wide and gaps of 8, a room of 848 gives 856 / 208 = 4, cut to 3; 468 gives 2; 168 gives
    // 0, raised to 1.
    const int columns = std::clamp((room + spacing) / (badgeWidth + spacing), 1, 3);
    // The count starts at 0, so the first pass always lays the badges out; later ones touch the
    // grid only when the count changes. With 2 columns the fifth badge (i = 4) lands in row 2,
    // column 0.
    if (columns != m_badgeColumns) {
        m_badgeColumns = columns;
        for (int i = 0; i < m_badges.size(); ++i) {
            m_badgeGrid->removeWidget(m_badges[i]);
            m_badgeGrid->addWidget(m_badges[i], i / columns, i % columns);
        }
    }
}

// Takes over a workspace tab as the shown chart and leaves the form state. It does not render; the
// caller does, once it is ready.
void KundliFormScreen::adopt(const OpenChartTabPtr &tab)
{
    m_input = tab->input;
    m_result = tab->result;
    m_profileTitle = tab->title;
    m_formRequested = m_blankForm = false;
}

// Files the chart the workspace made active as the stored profile. Name, date, time, place and
// both coordinates must match exactly for the save to be skipped; a missing profile or a missing
// coordinate counts as different.
void KundliFormScreen::storeNatal(const KundliInput &shown)
{
    // A relocation is a view of the chart: the stored profile stays the birth data.
    const KundliInput in = shown.resetToBirthLocation();
    ApiService *api = m_services.api;
    // Already the stored profile: nothing to file again.
    if (const std::optional<QJsonObject> held = api->heldBirthData();
        held && textOf(held->value(QStringLiteral("name"))) == in.name &&
        textOf(held->value(QStringLiteral("dob"))) == in.dob && textOf(held->value(QStringLiteral("tob"))) == in.tob &&
        textOf(held->value(QStringLiteral("place"))) == in.place &&
        numberOf(held->value(QStringLiteral("lat"))) == in.latitude &&
        numberOf(held->value(QStringLiteral("lon"))) == in.longitude)
        return;
    BirthDataOptions o;
    // An empty gender is stored as the same default that is used when a record without one is read
    // back.
    o.gender = in.gender.isEmpty() ? QStringLiteral("Male") : in.gender;
    o.timezone = in.timezone;
    o.timezoneName = in.timezoneName;
    o.timezoneGiven = in.timezoneGiven;
    // Not awaited: the listener that called this neither waits for the save nor looks at its
    // outcome.
    api->saveBirthData(in.dob, in.name, in.place, in.tob, in.latitude, in.longitude, o);
}

// Stores the data, then calculates, and lets errors of either step pass to the awaiting form. The
// submission is taken by value because the coroutine needs it after its suspensions. After each
// await the guard is checked before a member is touched, as the screen may be gone by then.
QCoro::Task<void> KundliFormScreen::submit(Submission s)
{
    auto alive = guard(this);
    const PlaceTimezoneInfo guess = guessPlaceTimezone(s.place, s.latitude, s.longitude);
    // A zone that is not a finite number means none was given, and the offset guessed from the
    // place is used: NaN with a guess of 5.5 gives 5.5. The label falls back on its own, when it
    // is empty.
    const double zone = std::isfinite(s.zone) ? s.zone : guess.offset;
    const QString zoneName = s.zoneName.isEmpty() ? guess.label : s.zoneName;
    BirthDataOptions o;
    o.gender = s.gender;
    o.timezone = zone;
    o.timezoneName = zoneName;
    o.timezoneGiven = s.zoneGiven;
    ApiService *api = m_services.api;
    // Storing makes the account client signal a change. Without this flag apiListener would see a
    // profile other than the shown one and start a second calculation beside the one below.
    m_submitting = true;
    VaultSaveResult saved;
    try {
        saved = co_await api->saveBirthData(s.dob, s.name, s.place, s.tob, s.latitude, s.longitude, o);
    } catch (...) {
        // The flag must be cleared on failure too, or apiListener would go on ignoring later
        // changes of the profile.
        if (alive)
            m_submitting = false;
        throw;
    }
    if (!alive)
        co_return;
    m_submitting = false;
    // The chart opens either way; a profile that did not reach the disk is said.
    if (!saved.savedLocally || saved.serverError) {
        const SaveOutcomeView told = saveOutcomeView(saved, [](const QString &t) { return ui::tr(t); });
        Snackbar::show(this, told.text, told.colour, 6000);
    }
    // With the form no longer requested, the result can take the page as soon as it exists.
    m_formRequested = m_blankForm = false;
    render();
    co_await calculateForInput(
        inputOf(s.name, s.dob, s.tob, s.place, s.latitude, s.longitude, zone, zoneName, s.gender, s.zoneGiven), true);
}

// Calculates one chart and opens it in the workspace. castChart() is tried first; if it throws,
// the local calculator is used, and only an error of that one reaches the caller. The flag
// submitted decides whether the workspace gets a submitted chart or just one to open.
QCoro::Task<void> KundliFormScreen::calculateForInput(KundliInput in, bool submitted)
{
    auto alive = guard(this);
    // Counts calculations started, also those that fail later.
    ++m_calculations;
    m_loading = true;
    m_profileTitle = in.name;
    // Set before the result exists, so that apiListener compares the stored profile with the chart
    // under way and not with the one before it.
    m_input = std::make_shared<const KundliInput>(in);
    render();
    std::optional<KundliResult> result;
    try {
        result = co_await castChart(m_services, in);
    } catch (const std::exception &e) {
        qCWarning(lcKundliTab).noquote() << "Chart calculation failed:" << e.what();
    }
    // An empty result is the sign that castChart() failed; the failure has been logged and is not
    // shown to the user.
    if (!result) {
        try {
            result = LocalKundliCalculator::calculateForInput(in);
        } catch (...) {
            // No chart at all: back to the form, which reports the error.
            if (alive) {
                m_loading = false;
                render();
            }
            throw;
        }
    }
    if (!alive)
        co_return;
    // Local pointers keep the input and the chart alive through the workspace call, whose signal
    // can make adopt() replace both members.
    const KundliInputPtr shown = m_input;
    auto chart = std::make_shared<const KundliResult>(*result);
    // The result, the loading flag and the form flag are settled before the workspace is told,
    // because its answer runs workspaceListener, which reads them.
    m_result = chart;
    m_loading = false;
    m_formRequested = false;
    // The workspace answers with its tab (the one already open for this chart, or the new one).
    if (submitted)
        m_services.workspace->submitChart(shown, chart);
    else
        m_services.workspace->openChart(shown, chart);
    // Covers the case where the workspace call led to no render of its own.
    render();
}

// Opens the stored profile as a chart. It ends silently when a form is wanted, when nothing is
// stored or when date or coordinates are missing; data that is present but invalid is reported.
// Errors of the calculation are logged here, since the callers do not await this task.
QCoro::Task<void> KundliFormScreen::checkAndCalculate()
{
    // Asked again here because the start-up call is queued, and a new profile may have been
    // requested in the meantime.
    if (m_formRequested || m_blankForm || m_services.workspace->isNewProfileActive())
        co_return;
    ApiService *api = m_services.api;
    const std::optional<QJsonObject> stored = api->getBirthData();
    if (!stored)
        co_return;
    const QString dob = textOf(stored->value(QStringLiteral("dob")));
    const QString tob = textOf(stored->value(QStringLiteral("tob")), QStringLiteral("12:00"));
    const QString place = textOf(stored->value(QStringLiteral("place")));
    const QString name = textOf(stored->value(QStringLiteral("name")), QStringLiteral("User"));
    const QString gender = textOf(stored->value(QStringLiteral("gender")), QStringLiteral("Male"));
    const std::optional<double> lat = numberOf(stored->value(QStringLiteral("lat")));
    const std::optional<double> lon = numberOf(stored->value(QStringLiteral("lon")));
    // A coordinate of exactly 0 is treated like a missing one.
    if (dob.isEmpty() || !lat || !lon || *lat == 0 || *lon == 0)
        co_return;
    const PlaceTimezoneInfo guess = guessPlaceTimezone(place, *lat, *lon);
    // An unreadable or absent zone falls back on the offset guessed from the place; inputOf() then
    // applies the legal offset for the birth.
    const double zone = parseZoneValue(stored->value(QStringLiteral("timezone"))).value_or(guess.offset);
    const QString zoneName = textOf(stored->value(QStringLiteral("timezone_name")), guess.label);
    // Stored data from elsewhere is read strictly before anything is sent: a
    // 30 February is said, never computed as 2 March.
    const KundliInput birth = inputOf(name, dob, tob, place, *lat, *lon, zone, zoneName, gender,
                                      stored->value(QStringLiteral("timezone_given")).toBool());
    if (const QString problem = birthvalues::problemOf(birth); !problem.isEmpty()) {
        Snackbar::show(this, ui::tr(QStringLiteral("The stored birth data cannot be opened as a chart:")) +
                                 QLatin1Char(' ') + problem,
                       AppTheme::color(AppTheme::toastWarning), 6000);
        co_return;
    }
    try {
        co_await calculateForInput(birth, false);
    } catch (const std::exception &e) {
        qCWarning(lcKundliTab).noquote() << "Error computing the stored birth data:" << e.what();
    }
}

// Lets the user pick a saved chart, checks it, stores it as the active profile and calculates it.
// Nothing shown changes until the record has passed the checks and has been stored, so cancelling
// or failing before that leaves the present chart in place.
QCoro::Task<void> KundliFormScreen::switchProfile()
{
    auto alive = guard(this);
    const std::optional<QJsonObject> picked = co_await m_hooks.pickSavedChart(this);
    if (!alive || !picked)
        co_return;
    if (picked->value(QStringLiteral("action")).toString() == QStringLiteral("new_form")) {
        startNewProfile();
        co_return;
    }
    // The birth data may be an object or a string of JSON. Any other type, or a string that does
    // not parse, leaves this object empty, and the missing date then leads to the warning below.
    QJsonObject form;
    const QJsonValue raw = picked->value(QStringLiteral("form_data"));
    if (raw.isObject())
        form = raw.toObject();
    else if (raw.isString())
        form = QJsonDocument::fromJson(raw.toString().toUtf8()).object();
    const QString dob = textOf(form.value(QStringLiteral("dob")));
    const QString tob = textOf(form.value(QStringLiteral("tob")), QStringLiteral("12:00"));
    const QString place = textOf(form.value(QStringLiteral("place")));
    // The person's name, not the title it was saved under: the same chart then re-selects its open tab.
    QJsonObject named = *picked;
    // Puts the parsed object back into the record, so personName() finds an object also where the
    // record held a string.
    named.insert(QStringLiteral("form_data"), form);
    const QString title = SavedChartsService::personName(named);
    const QString gender = textOf(form.value(QStringLiteral("gender")), QStringLiteral("Male"));
    // Missing coordinates become 0, which the check below counts as missing.
    const double lat = numberOf(form.value(QStringLiteral("lat"))).value_or(0);
    const double lon = numberOf(form.value(QStringLiteral("lon"))).value_or(0);
    if (dob.isEmpty() || lat == 0 || lon == 0) {
        Snackbar::show(this, ui::tr(QStringLiteral("This saved chart is missing birth details.")),
                       AppTheme::color(AppTheme::toastWarning), 4000);
        co_return;
    }
    const PlaceTimezoneInfo guess = guessPlaceTimezone(place, lat, lon);
    const double zone = parseZoneValue(form.value(QStringLiteral("timezone"))).value_or(guess.offset);
    const QString zoneName = textOf(form.value(QStringLiteral("timezone_name")), guess.label);
    if (const QString problem = birthvalues::problemOf(dob, tob, lat, lon, zone); !problem.isEmpty()) {
        Snackbar::show(this, ui::tr(QStringLiteral("This saved chart cannot be opened:")) + QLatin1Char(' ') + problem,
                       AppTheme::color(AppTheme::toastWarning), 6000);
        co_return;
    }
    const KundliInput chosen =
        inputOf(title, dob, tob, place, lat, lon, zone, zoneName, gender, form.value(QStringLiteral("timezone_given")).toBool());
    // Zone and label are taken from the finished input and not from the record, so that the legal
    // offset found by inputOf() is what gets stored.
    BirthDataOptions o;
    o.gender = gender;
    o.timezone = chosen.timezone;
    o.timezoneName = chosen.timezoneName;
    o.timezoneGiven = chosen.timezoneGiven;
    ApiService *api = m_services.api;
    // As in submit(), keeps apiListener from calculating the same chart when the save signals.
    m_submitting = true;
    try {
        co_await api->saveBirthData(dob, title, place, tob, lat, lon, o);
    } catch (const std::exception &e) {
        qCWarning(lcKundliTab).noquote() << "Error storing the chosen chart:" << e.what();
        if (alive)
            m_submitting = false;
        co_return;
    }
    if (!alive)
        co_return;
    m_submitting = false;
    // Without a result the render below leaves the old chart at once, and the calculating notice
    // can be seen.
    m_result.reset();
    m_formRequested = false;
    m_profileTitle = title;
    render();
    try {
        co_await calculateForInput(chosen, false);
    } catch (const std::exception &e) {
        qCWarning(lcKundliTab).noquote() << "Error computing the chosen chart:" << e.what();
    }
}

// Empties the screen for a new person. The stored profile is cleared last: by then the form flags
// are set, so the signal of that change finds apiListener with nothing to do.
void KundliFormScreen::startNewProfile()
{
    m_services.workspace->setNewProfileActive();
    m_formRequested = m_blankForm = true;
    m_result.reset();
    m_input.reset();
    m_profileTitle = kNewProfile;
    render();
    ApiService *api = m_services.api;
    api->clearBirthData();
}

// Returns to the form with the stored data filled in. The input and title are kept, so the
// subtitle still names the profile; dropping the result is enough to leave the result page.
void KundliFormScreen::editDetails()
{
    m_blankForm = false;
    m_formRequested = true;
    m_result.reset();
    render();
    m_form->loadSavedBirthData();
}

void KundliFormScreen::retryCalculation()
{
    // Both flags must be cleared first, or checkAndCalculate() would return at once. It reads the
    // stored profile again, not what has been typed into the form.
    m_formRequested = m_blankForm = false;
    render();
    checkAndCalculate();
}

// Follows the account: a log-out clears the screen, and a changed stored profile is calculated. It
// stays out of the way while a save is running or a form is wanted.
void KundliFormScreen::apiListener()
{
    ApiService *api = m_services.api;
    if (m_loggedIn && !api->isLoggedIn()) {
        m_loggedIn = false;
        // With nothing shown or under way there is nothing to clear, and no render is needed.
        if (m_result || m_input || !m_profileTitle.isEmpty() || m_loading) {
            m_result.reset();
            m_input.reset();
            m_formRequested = m_blankForm = m_loading = false;
            m_profileTitle.clear();
            render();
        }
        return;
    }
    m_loggedIn = api->isLoggedIn();
    // A submit computes its own chart once it has stored it.
    if (m_submitting || m_formRequested || m_blankForm || m_services.workspace->isNewProfileActive())
        return;
    const std::optional<QJsonObject> held = api->heldBirthData();
    if (held && m_input) {
        // The stored profile is the birth data, also while a relocated chart is shown.
        const KundliInput natal = m_input->resetToBirthLocation();
        if (textOf(held->value(QStringLiteral("name"))) != natal.name ||
            textOf(held->value(QStringLiteral("dob"))) != natal.dob ||
            textOf(held->value(QStringLiteral("tob"))) != natal.tob) {
            checkAndCalculate();
            return;
        }
    }
    // No chart is shown yet, for example when a profile becomes available after the start.
    if (!m_result)
        checkAndCalculate();
}

// Follows the workspace through three states: a new profile, an active tab, or no tab at all.
void KundliFormScreen::workspaceListener()
{
    ChartWorkspaceService &ws = *m_services.workspace;
    if (ws.isNewProfileActive()) {
        // Skipped when the blank form is already up, so repeated signals do not discard state or
        // render again.
        if (!(m_formRequested && m_blankForm)) {
            m_formRequested = m_blankForm = true;
            m_result.reset();
            m_input.reset();
            m_profileTitle = kNewProfile;
            render();
        }
        return;
    }
    if (const OpenChartTabPtr tab = ws.activeTab()) {
        // Adopted before storeNatal() saves, because the save can signal apiListener, which
        // compares the stored profile with m_input.
        adopt(tab);
        render();
        if (tab->input)
            storeNatal(*tab->input);
        return;
    }
    // The last tab is gone, so a blank form replaces the chart. A form already requested with no
    // result held, such as one opened to edit details, is left as it is.
    if (m_result || !m_formRequested) {
        m_result.reset();
        m_formRequested = m_blankForm = true;
        m_profileTitle = kNewProfile;
        render();
    }
}

} // namespace vt
