/*
 * Shows the account page in a desktop or a mobile layout, built from a Model that is read afresh
 * from the account and translation services. Account changes, translation changes and resizes lead
 * to rebuild(), which compares the shape now needed with the one on screen. If they match, stored
 * setter functions refresh the existing widgets; if not, the content is built anew and the setters
 * are collected again. Widgets registered through clickable() lead to perform(), which opens a
 * page or the sign-in sheet, or logs out.
 */
#include "screens/tabs/profile_tab.h"

#include "screens/tabs/profile_tab_parts.h"

#include "screens/auth/auth_common.h"
#include "screens/auth/login_screen.h"
#include "screens/auth/register_screen.h"
#include "screens/placeholder_screen.h"
#include "screens/profile/edit_profile_screen.h"
#include "screens/screen_factory.h"
#include "screens/settings/language_settings_screen.h"
#include "services/api_service.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "utils/json_read.h"
#include "widgets/asset_image.h"
#include "widgets/astro_bottom_nav.h"
#include "widgets/async_guard.h"
#include "widgets/buttons.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/divider.h"
#include "widgets/scroll_page.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/navigator.h"
#include "widgets/scaffold.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

using namespace profile_tab;
using namespace profile_tab::parts;

namespace profile_tab::parts {

QLabel *tl(const QString &english, const ui::TextStyle &st) { return ui::tlabel(english, st); }

// A signed-in user's own name goes into a plain label, the guest's text into a translated one. The
// kind of label is fixed here, which works because loggedIn is part of shapeKey(): signing in or
// out builds a new label.
QLabel *nameLabel(const Model &m, const ui::TextStyle &st) {
    auto *name = m.loggedIn ? ui::plainLabel(m.displayName, st) : ui::tlabel(m.displayName, st);
    name->setObjectName(QStringLiteral("displayName"));
    return name;
}

namespace {
// Role and tone become dynamic properties, which style sheet selectors can match. The ink colours
// the icon alone; the text colour is not set here.
QPushButton *accountButton(const QString &english, const QString &icon, const char *role, const char *tone, QRgb ink) {
    auto *b = new QPushButton(buttonText(ui::tr(english)));
    if (!icon.isEmpty()) b->setIcon(icons::icon(icon, QColor::fromRgba(ink), 18));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setProperty("role", QLatin1String(role));
    b->setProperty("tone", QLatin1String(tone));
    return b;
}
} // namespace

// Primary leaves the switch and reaches the last return, so there is a result for any tone. The
// icon's ink is chosen to go with the tone, such as maroon on gold.
QPushButton *filledButton(const QString &english, const QString &icon, Filled tone) {
    switch (tone) {
    case Filled::Gold: return accountButton(english, icon, "accountFilled", "gold", AppTheme::maroon);
    case Filled::Amber: return accountButton(english, icon, "accountFilled", "amber", AppTheme::amberText);
    case Filled::Primary: break;
    }
    return accountButton(english, icon, "accountFilled", "primary", AppTheme::onPrimary);
}

// Any tone other than Error gets the light look.
QPushButton *lineButton(const QString &english, const QString &icon, Outlined tone) {
    return tone == Outlined::Error ? accountButton(english, icon, "accountLine", "error", AppTheme::error)
                                   : accountButton(english, icon, "accountLine", "light", AppTheme::onPrimary);
}

// The second builder makes an icon of the same height, so the space taken does not depend on which
// of the two is shown.
QWidget *logo(const Assets *assets, int height) {
    return assetImage(assets, QStringLiteral("images/morvik_tilak.png"), height,
                      [height] { return icons::label(u"auto_awesome", height, AppTheme::color(AppTheme::gold)); });
}

// The diameter is also stored as a property, because tabSheet() picks the corner radius by it. It
// has rules for 82 and 62 only, so another size needs a rule of half its diameter to be round. The
// font follows in whole numbers: 82 gives 32 and 62 gives 24.
QLabel *avatar(const QString &initial, int diameter) {
    auto *l = new QLabel(initial);
    l->setObjectName(QStringLiteral("avatar"));
    l->setFixedSize(diameter, diameter);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(AppTheme::font(diameter * 2 / 5, 800));
    l->setProperty("diameter", diameter);
    return l;
}

QFrame *divider() { return new Divider(AppTheme::tileBorder); }

QWidget *scrolled(QWidget *inner) {
    auto *s = new ScrollPage;
    s->contentLayout()->addWidget(inner);
    return s;
}


} // namespace profile_tab::parts

namespace {

// One sheet for the tab: its ground, the bands and the chips and badges of
// both layouts, each picked by name (and the status badge by its "look").
QString tabSheet() {
    using T = AppTheme;
    // Each literal with numbered places gets its own arg() call before the parts are joined, so
    // the numbering starts again at %1 in the avatar's part. The two status badges share one
    // object name and differ by their "look" property.
    const QString label = QStringLiteral("QLabel#");
    return QStringLiteral("vt--ProfileTab { background: %1; }"
                          "#profileTopBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %2, stop:1 %3); }"
                          "#mobileHeader { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, stop:1 %4); }"
                          "#cardHead { background: %5; border-top-left-radius: 20px; border-top-right-radius: 20px; }"
                          "#placeChip { background: %6; border-radius: 12px; }")
               .arg(T::css(T::hubBg), T::css(T::maroonDeep), T::css(T::maroonBanner), T::css(T::primary), T::css(T::maroon),
                    T::css(T::amberPale)) +
           T::boxStyle(label + QStringLiteral("activeAstrologer"),
                       {.fill = T::goldChip, .ink = T::gold, .border = T::gold, .radius = 14, .padding = QStringLiteral("5px 12px")}) +
           T::boxStyle(label + QStringLiteral("statusBadge[look=\"verified\"]"),
                       {.fill = T::success, .ink = T::white, .radius = 10, .padding = QStringLiteral("3px 10px")}) +
           T::boxStyle(label + QStringLiteral("statusBadge[look=\"guest\"]"),
                       {.fill = T::amberText, .ink = T::white, .radius = 10, .padding = QStringLiteral("3px 10px")}) +
           T::boxStyle(label + QStringLiteral("languageChip"), {.fill = T::amberPale, .radius = 10, .padding = QStringLiteral("3px 10px")}) +
           // The avatar: a round gradient disc, a rim of gold; round at both layouts' sizes.
           QStringLiteral("QLabel#avatar { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %1, stop:1 %2);"
                          " color: %3; border: 3px solid %4; }"
                          "QLabel#avatar[diameter=\"82\"] { border-radius: 41px; }"
                          "QLabel#avatar[diameter=\"62\"] { border-radius: 31px; }")
               .arg(T::css(T::primary), T::css(T::maroonBanner), T::css(T::onPrimary), T::css(T::gold));
}

} // namespace


// Connects to both sources of change and then builds the first content. The services are held by
// reference and must outlive the tab.
ProfileTab::ProfileTab(const AppServices &services, bool withDrawer, QWidget *parent)
    : QWidget(parent), m_services(services), m_withDrawer(withDrawer) {
    setObjectName(QStringLiteral("ProfileTab"));
    // A QWidget subclass needs this for the style sheet's background to be painted. In the sheet
    // the class is written vt--ProfileTab, since Qt's selectors take "--" for "::".
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(tabSheet());
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    connect(m_services.api.get(), &ApiService::changed, this, [this] { rebuild(); });
    onTranslationsChanged(this, [this] {
        if (m_built) rebuild();
    }, m_services.translation);
    rebuild();
}

// Measures the whole window, because the tab may be narrower than it when something stands beside
// it. A tab that is itself the window, or the null case, uses its own width.
int ProfileTab::layoutWidth() const {
    const QWidget *w = window();
    return w && w != this ? w->width() : width();
}

bool ProfileTab::event(QEvent *e) {
    // The layout follows the window: look again when this page is put into one.
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show) {
        // Put off to the next turn of the event loop, when the move or show under way has finished
        // and the window can be measured. With this as context the call is dropped if the tab is
        // destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (shapeKey(currentModel()) != m_shape) rebuild();
        });
    }
    return QWidget::event(e);
}

void ProfileTab::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    const bool desk = isDesktop(layoutWidth());
    // The width left for the card grids, not below zero: a window of 1400 leaves 958. shapeKey()
    // works it out the same way, and the two must change together.
    const int grid = std::max(0, layoutWidth() - 370 - 72);
    // Column counts matter on the desktop alone, so resizing within the mobile range does not
    // rebuild anything.
    if (desk != m_desktop || (desk && (vaultColumns(grid) != m_vaultColumns || supportColumns(grid) != m_supportColumns)))
        rebuild();
}

// Collects what both services hold at this moment and lets model() turn it into what is shown.
// Both must be set, as neither pointer is checked.
Model ProfileTab::currentModel() const {
    AccountView a;
    ApiService *api = m_services.api.get();
    a.loggedIn = api->isLoggedIn();
    a.username = api->username();
    a.email = api->userEmail();
    a.birthData = api->heldBirthData();
    const TranslationService &ts = *m_services.translation;
    a.languageCode = ts.currentLang();
    a.languageName = ts.currentLangName();
    return model(a);
}

// Describes which widgets exist, not what they say. On mobile the first four parts are 0, so the
// width has no influence there. A new condition in the builders that adds or drops widgets belongs
// in this key too; otherwise rebuild() would keep the old widgets and just refresh their texts.
QString ProfileTab::shapeKey(const Model &m) const {
    const bool desk = isDesktop(layoutWidth());
    const int grid = std::max(0, layoutWidth() - 370 - 72);
    // A user's e-mail is shown as written, the line that stands for a missing one translated.
    const bool mailShown = m.loggedIn && m.accountLine != QLatin1String("Synchronized Astrologer");
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(desk)
        .arg(desk && hasPageBelow())
        .arg(desk ? vaultColumns(grid) : 0)
        .arg(desk ? supportColumns(grid) : 0)
        .arg(m.loggedIn)
        .arg(m.placeChip)
        .arg(mailShown);
}

// False outside a navigator, when nothing can be popped, and when the page holding this tab is the
// first one.
bool ProfileTab::hasPageBelow() const {
    auto *nav = NavigationStack::of(this);
    return nav && nav->canPop() && nav->pageOf(this) != nav->first();
}

// The setters may hold bare widget pointers. That works because rebuild() empties the list before
// it replaces the widgets they point to.
void ProfileTab::onApply(std::function<void(const Model &)> set) { m_appliers.append(std::move(set)); }

// Sets no text at once; the first one comes from the pass over the setters at the end of
// rebuild(). A TText is given its source text, other labels the text as it is. The label is
// returned so that a builder can add it to a layout in the same expression.
QLabel *ProfileTab::followText(QLabel *label, std::function<QString(const Model &)> text) {
    onApply([label, text = std::move(text)](const Model &m) {
        if (auto *t = qobject_cast<TText *>(label)) t->setSourceText(text(m));
        else label->setText(text(m));
    });
    return label;
}

// Safe to call often: while the shape is unchanged it creates no widgets, so the page keeps its
// scroll position and focus.
void ProfileTab::rebuild() {
    m_built = true;
    const Model m = currentModel();
    const QString shape = shapeKey(m);
    if (m_content && shape == m_shape) {
        for (const auto &set : std::as_const(m_appliers)) set(m);
        return;
    }
    m_shape = shape;
    m_desktop = isDesktop(layoutWidth());
    // Both lists must be emptied before the builders run, since these fill them again and the old
    // entries belong to the widgets about to go.
    m_entries.clear();
    m_appliers.clear();
    QWidget *next = m_desktop ? buildDesktop(m) : buildMobile(m);
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
        // Deleted later, not at once, because this may run inside a click signal from a widget in
        // the old content, as with logging out.
        m_content->deleteLater();
    }
    m_content = next;
    layout()->addWidget(m_content);
    // Fills in the values that the builders left to the setters, so first build and refresh share
    // one path.
    for (const auto &set : std::as_const(m_appliers)) set(m);
}

// Records the widget under its English title for entry() and connects its click to perform(). A
// button also gets a setter that translates its title again at each refresh; a card does not, as
// its texts are labels of their own. Other kinds of widget are recorded but not connected.
QWidget *ProfileTab::clickable(QWidget *w, const QString &title, Action action) {
    m_entries.insert(title, w);
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        connect(b, &QPushButton::clicked, this, [this, action] { perform(action); });
        onApply([b, title](const Model &) { b->setText(buttonText(ui::tr(title))); });
    }
    else if (auto *c = qobject_cast<Card *>(w)) connect(c, &Card::clicked, this, [this, action] { perform(action); });
    return w;
}

// Null for a title that the present layout has not registered.
QWidget *ProfileTab::entry(const QString &title) const { return m_entries.value(title); }

// --- Actions ----------------------------------------------------------------------------

void ProfileTab::perform(Action a) {
    const AppServices &s = m_services;
    // Without a default case, a compiler that warns about switches can point out an Action that
    // has no branch.
    switch (a) {
    case Action::Login: pushPage(this, new LoginScreen(s)); return;
    case Action::Register: pushPage(this, new RegisterScreen(s)); return;
    case Action::Edit:
        // A guest has no profile to edit and gets the sign-in sheet instead.
        if (s.api && s.api->isLoggedIn()) pushPage(this, new EditProfileScreen(s));
        else showLoginMenu(this);
        return;
    case Action::LoginSheet: showLoginMenu(this); return;
    case Action::Logout: logout(); return;
    case Action::SavedCharts: pushScreen(this, {.screen = ScreenId::SavedCharts}, s); return;
    case Action::Horary: pushScreen(this, {.screen = ScreenId::Horary}, s); return;
    case Action::Transit:
        pushPage(this, new PlaceholderScreen(s, QStringLiteral("Transit & Gochara"), QStringLiteral("public"),
                                             QStringLiteral("Real-time planetary transits over your birth chart, with "
                                                            "Sade Sati and gochara results, will be shown here."),
                                             false));
        return;
    case Action::MatchMaking: pushScreen(this, {.screen = ScreenId::MatchMaking}, s); return;
    case Action::Panchang: pushScreen(this, {.screen = ScreenId::Panchang}, s); return;
    case Action::Language: pushScreen(this, {.screen = ScreenId::LanguageSettings}, s); return;
    case Action::HelpFaq: pushScreen(this, {.screen = ScreenId::HelpFaq}, s); return;
    case Action::Dedication: openDedication(this, s); return;
    case Action::About: pushScreen(this, {.screen = ScreenId::About}, s); return;
    case Action::Privacy: pushScreen(this, {.screen = ScreenId::PrivacyPolicy}, s); return;
    case Action::Terms: pushScreen(this, {.screen = ScreenId::TermsOfService}, s); return;
    }
}

// Waits for the service and then refreshes. If its changed signal has already rebuilt the page,
// the shape matches and the last call merely runs the setters again.
QCoro::Task<void> ProfileTab::logout() {
    auto alive = guard(this);
    co_await m_services.api->logout();
    if (alive) rebuild();
}

// Opens a sheet from the bottom edge with buttons for signing in and signing up. The page chosen
// is pushed from the given context, which need not be this tab.
void ProfileTab::showLoginMenu(QWidget *context) {
    // An opaque panel: the page must not show through the sheet's text and buttons.
    auto *panel = new Card;
    panel->fill(AppTheme::color(AppTheme::white)).radius(22);
    panel->setObjectName(QStringLiteral("loginSheet"));
    auto *col = new QVBoxLayout(panel);
    col->setContentsMargins(24, 22, 24, 24);
    col->setSpacing(14);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(logo(m_services.assets.get(), 28));
    head->addWidget(tl(QStringLiteral("Veltrana Account Access"), {.px = 18, .weight = 800, .color = AppTheme::maroonText}), 1);
    col->addLayout(head);
    col->addWidget(tl(QStringLiteral("Sign in to synchronize your saved horoscopes across mobile & desktop devices, or "
                                     "create a new free account."),
                      {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
    auto *login = filledButton(QStringLiteral("Login with Mobile / Email"), QStringLiteral("login"), Filled::Primary);
    login->setObjectName(QStringLiteral("sheetLogin"));
    login->setMinimumHeight(48);
    auto *reg = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Create New Account (Sign Up)")), QStringLiteral("person_add"));
    reg->setObjectName(QStringLiteral("sheetRegister"));
    col->addWidget(login);
    col->addWidget(reg);
    // Sized for its wrapped text at the width it gets, so that both buttons stay inside it.
    ModalOverlay *sheet = ModalOverlay::open(context, panel, ModalOverlay::Placement::Bottom, [panel](QSize win, QSize hint) {
        const int w = std::min(win.width(), 560);
        // Wrapped text grows taller as the panel gets narrower, so the height is asked for at the
        // real width; the plain size hint does not know it.
        const int wanted = panel->layout()->hasHeightForWidth() ? panel->layout()->totalHeightForWidth(w) : hint.height();
        // The 90 percent limit wins over the content. In a window of 1200x800 the sheet is 560
        // wide, starts at x = 320 and is at most 720 high.
        const int h = std::min(std::max(wanted, hint.height()), int(win.height() * 0.9));
        return QRect((win.width() - w) / 2, win.height() - h, w, h);
    });
    // The page may be gone before a button is pressed; the pointer then turns null and no page is
    // pushed.
    QPointer<QWidget> ctx(context);
    // Copied because the click handlers run after this function has returned, and they capture no
    // pointer to the tab.
    const AppServices s = m_services;
    connect(login, &QPushButton::clicked, sheet, [sheet, ctx, s] {
        // The sheet is dismissed before the new page is pushed, so that it does not remain open
        // over it.
        sheet->dismiss();
        if (ctx) pushPage(ctx, new LoginScreen(s));
    });
    connect(reg, &QPushButton::clicked, sheet, [sheet, ctx, s] {
        sheet->dismiss();
        if (ctx) pushPage(ctx, new RegisterScreen(s));
    });
}

} // namespace vt
