/*
 * Builds the drawer from a list of tile descriptions and turns a click into a call on the
 * Navigator. DrawerModel::tiles gives the descriptions, buildTiles makes one clickable card for
 * each, and a click goes through activate, which closes the surrounding overlay, to run, which
 * picks the action by the tile's kind. The login state decides the account tile's look when the
 * list is built and its target when it is clicked. The list is rebuilt whenever the API service
 * reports a change.
 */
#include "widgets/morvik_drawer.h"

#include "services/api_service.h"
#include "services/app_services.h"
#include "utils/app_theme.h"
#include "utils/result_module_index.h"
#include "widgets/brand_logo.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/divider.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/navigator.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace vt {

namespace {

// The tab number goes to showHomeTab unchanged when the tile is clicked. The request stays at its
// default, since run does not read it for this kind.
DrawerTile homeTab(const char *icon, const char *label, int tab) {
    DrawerTile t;
    t.icon = QString::fromLatin1(icon);
    t.label = QString::fromUtf8(label);
    t.kind = DrawerTile::Kind::HomeTab;
    t.tab = tab;
    return t;
}

// The kind is left at its default, Push, so run opens the request. Badges are read as UTF-8
// because some hold emoji.
DrawerTile pushTile(const char *icon, const char *label, ScreenRequest r, const char *badge = "",
                    QRgb color = AppTheme::maroonText) {
    DrawerTile t;
    t.icon = QString::fromLatin1(icon);
    t.label = QString::fromUtf8(label);
    t.badge = QString::fromUtf8(badge);
    t.iconColor = color;
    t.request = std::move(r);
    return t;
}

// A new Kundli form that opens its results on one module tab (the drawer's own numbers).
ScreenRequest formFor(int resultTab) { return {.screen = ScreenId::KundliForm, .initialResultTab = resultTab}; }

// A missing API service counts as logged out.
bool loggedIn(const AppServices &s) {
    ApiService *api = s.api.existing();
    return api && api->isLoggedIn();
}

ScreenRequest compare(ComparisonMode m) {
    ScreenRequest r;
    r.screen = ScreenId::ChartComparison;
    r.mode = m;
    return r;
}

} // namespace

// List order is display order, and the divider is placed by count: kDividerAfter = 18 puts it
// between the mantras tile and the saved charts tile. Adding or removing a tile above that point
// shifts the divider unless the constant changes with it.
QList<DrawerTile> DrawerModel::tiles(bool loggedIn) {
    QList<DrawerTile> t;
    t << homeTab("home_rounded", "Home", 0);
    t << homeTab("nightlight_round", "Daily Horoscope", 1);
    // Filled in by hand because the two helpers cover only the HomeTab and Push kinds. The import,
    // dedication and account tiles are made this way for the same reason.
    DrawerTile ai;
    ai.icon = QStringLiteral("auto_awesome_rounded");
    ai.label = QStringLiteral("Ask Vedic AI Astrologer");
    ai.badge = QStringLiteral("D1·D9·D60");
    ai.iconColor = AppTheme::amber;
    ai.kind = DrawerTile::Kind::AiAstrologer;
    t << ai;
    t << homeTab("donut_large_rounded", "Free Kundli & Birth Chart", 2);
    t << pushTile("favorite_rounded", "Kundli Matching (Gun Milan)", {.screen = ScreenId::MatchMaking});
    t << pushTile("compare_arrows_rounded", "Compare Charts (D1-D60)", compare(ComparisonMode::Vedic), "D1-D60",
                  AppTheme::amber);
    t << pushTile("healing_outlined", "Medical Comparison", compare(ComparisonMode::Medical), "Health", AppTheme::success);
    t << pushTile("menu_book_outlined", "Lal Kitab Comparison", compare(ComparisonMode::LalKitab), "Teva",
                  AppTheme::danger);
    t << homeTab("calendar_month_rounded", "Daily Panchang", 3);
    // formFor tiles do not open a result directly: they open the Kundli form, which carries the
    // wanted module tab in its request.
    t << pushTile("spa_rounded", "Karma Alignment & Remedies", formFor(modules::Remedies), "⚡ KARMIC",
                  AppTheme::goldAntique);
    t << pushTile("public_rounded", "Planetary Gochar Transits", {.screen = ScreenId::TransitRemedies});
    t << pushTile("hourglass_top_rounded", "Vimshottari & Moola Dashas", formFor(modules::Dasha));
    t << pushTile("auto_awesome", "Yogas & Doshas Analysis", formFor(modules::Yogas));
    t << pushTile("shield_rounded", "Sade Sati & Saturn Transit", formFor(modules::SadeSati));
    t << pushTile("table_chart_rounded", "Ashtakavarga Tables", formFor(modules::Ashtakavarga));
    // No module key leads to the Divisional tab; the form is given that tab itself.
    t << pushTile("grid_on_rounded", "Divisional Charts (D1 to D60)", formFor(modules::Divisional));
    t << pushTile("temple_hindu_rounded", "Temple Live Darshan", {.screen = ScreenId::Temples}, "🔴 LIVE", AppTheme::danger);
    t << pushTile("menu_book_rounded", "Sacred Mantras & Stotras", {.screen = ScreenId::Mantras});
    t << pushTile("folder_open_rounded", "Saved Charts & Profiles", {.screen = ScreenId::SavedCharts});
    DrawerTile imp;
    imp.icon = QStringLiteral("file_upload_outlined");
    imp.label = QStringLiteral("Import (.jhd / Parashara Light 9)");
    imp.kind = DrawerTile::Kind::ImportDialog;
    t << imp;
    t << pushTile("notifications_active_rounded", "Notifications & Alerts", {.screen = ScreenId::Notifications});
    t << pushTile("info_outline_rounded", "About Veltrana", {.screen = ScreenId::About});
    DrawerTile ded;
    ded.icon = QStringLiteral("volunteer_activism_rounded");
    ded.label = QStringLiteral("Dedication & Mentors Tribute");
    ded.kind = DrawerTile::Kind::Dedication;
    t << ded;
    t << pushTile("translate_rounded", "Language Settings", {.screen = ScreenId::LanguageSettings});
    DrawerTile acc;
    // This is the one tile that depends on the argument. The others are the same in both login
    // states.
    acc.icon = loggedIn ? QStringLiteral("person_rounded") : QStringLiteral("login_rounded");
    acc.label = loggedIn ? QStringLiteral("Account Profile ()") : QStringLiteral("Login / Register");
    acc.kind = DrawerTile::Kind::Account;
    t << acc;
    return t;
}

namespace {

Card *tileView(const DrawerTile &t) {
    auto *c = new Card;
    c->fill(Qt::transparent).radius(10).clickable(true);
    c->setMinimumHeight(40);
    // The name is built from the untranslated label, so it does not change with the language. The
    // account tile's name does change with the login state.
    c->setObjectName(QStringLiteral("drawer:") + t.label);
    auto *row = new QHBoxLayout(c);
    row->setContentsMargins(14, 4, 12, 4);
    row->setSpacing(14);
    row->addWidget(icons::label(t.icon, 21, QColor::fromRgba(t.iconColor)));
    // A long label (or its translation) takes a second line rather than being cut.
    auto *label = ui::tlabel(t.label, {.px = 13, .weight = 600, .color = AppTheme::maroon, .wrap = true});
    label->setObjectName(QStringLiteral("drawerLabel"));
    row->addWidget(label, 1);
    if (!t.badge.isEmpty()) {
        auto *b = ui::tlabel(t.badge, {.px = 9, .weight = 700, .color = AppTheme::amberText});
        // The drawer's style sheet finds badges by this name. Without it the pill's background and
        // border are lost.
        b->setObjectName(QStringLiteral("drawerBadge"));
        // Clicks on the badge fall through to the card, so the whole row acts as one button.
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The badge keeps its own size, and the label takes the remaining width and wraps there.
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(b, 0, Qt::AlignVCenter);
    }
    return c;
}

} // namespace

// The services are held by reference and read again at each rebuild and at account clicks, so they
// must outlive the drawer.
MorvikSideDrawer::MorvikSideDrawer(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("MorvikSideDrawer"));
    // Set once on the drawer, the rule also reaches badges that later rebuilds create.
    setStyleSheet(QStringLiteral("QLabel#drawerBadge { color: %1; background: %2; border: 0.8px solid %3; border-radius: 6px;"
                                 " padding: 1px 6px; }")
                      .arg(AppTheme::css(AppTheme::amberText), AppTheme::css(AppTheme::amberPale), AppTheme::css(AppTheme::amber)));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto *header = new Card;
    header->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonDeep)).radius(0);
    auto *hl = new QVBoxLayout(header);
    hl->setContentsMargins(18, 26, 18, 20);
    hl->setSpacing(10);
    // At most 280 wide, so that it fits the drawer.
    hl->addWidget(brandLogo(services.assets.get(), 76,
                            [] { return brandLogo(nullptr, 76, BrandLogoFallback{.textPx = 26}); }, nullptr, 280),
                  0, Qt::AlignCenter);
    hl->addWidget(ui::tlabel(QStringLiteral("A Full free Astrology software for Astrologer, Personal, student and teacher"),
                             {.px = 11, .color = AppTheme::white90, .wrap = true, .align = Qt::AlignCenter}));
    col->addWidget(header);

    auto *scroll = new ScrollPage;
    // Only the content of the scroll area is rebuilt later. The header and the scroll page itself
    // stay.
    m_list = scroll->contentWidget();
    buildTiles();
    col->addWidget(scroll, 1);
    // The account tile follows the login state while the drawer is shown.
    if (ApiService *api = services.api.get()) connect(api, &ApiService::changed, this, [this] { buildTiles(); });
}

void MorvikSideDrawer::buildTiles() {
    // The cast is unchecked: the content widget must carry a QVBoxLayout.
    auto *ll = static_cast<QVBoxLayout *>(m_list->layout());
    clearLayout(ll);
    // The stored list is replaced before the cards are made, because their click handlers look
    // tiles up in it by index.
    m_tiles = DrawerModel::tiles(loggedIn(m_services));
    ll->setContentsMargins(8, 8, 8, 12);
    ll->setSpacing(1);
    for (int i = 0; i < m_tiles.size(); ++i) {
        // The index starts at 0, so at i == 18 exactly 18 tiles already stand above and the
        // divider goes in before the nineteenth.
        if (i == DrawerModel::kDividerAfter) {
            ll->addSpacing(6);
            ll->addWidget(new Divider(AppTheme::drawerLine));
            ll->addSpacing(6);
        }
        Card *v = tileView(m_tiles[i]);
        // The handler keeps the index, not a copy of the tile. It stays right because cards and
        // m_tiles are always rebuilt together.
        connect(v, &Card::clicked, this, [this, i] { activate(m_tiles[i]); });
        ll->addWidget(v);
    }
    // Takes up the spare height, so a short list stays packed at the top.
    ll->addStretch(1);
}

void MorvikSideDrawer::activate(const DrawerTile &tile) {
    // The drawer goes first; the action runs from the page that opened it.
    QWidget *anchor = nullptr;
    if (ModalOverlay *o = ModalOverlay::of(this)) {
        // The anchor is read before the overlay is dismissed, while the overlay is still certain
        // to be there.
        anchor = o->anchor();
        o->dismiss();
    }
    // A drawer that is not inside an overlay serves as its own starting point for finding the
    // Navigator.
    run(tile, anchor ? anchor : this);
}

void MorvikSideDrawer::run(const DrawerTile &tile, QWidget *anchor) {
    Navigator *nav = Navigator::of(anchor);
    // Without a Navigator above the anchor the click does nothing further, though the overlay is
    // already closed.
    if (!nav) return;
    switch (tile.kind) {
    case DrawerTile::Kind::HomeTab: nav->showHomeTab(tile.tab); return;
    case DrawerTile::Kind::AiAstrologer: nav->askAstrologer(anchor, QString()); return;
    case DrawerTile::Kind::ImportDialog: nav->openDialog(anchor, Navigator::Dialog::ImportChart); return;
    case DrawerTile::Kind::Dedication: nav->openDialog(anchor, Navigator::Dialog::Dedication); return;
    case DrawerTile::Kind::Account:
        // The login state is asked again at the click, so the target follows the current state and
        // not the one the tile was drawn with.
        if (loggedIn(m_services)) nav->open(anchor, {.screen = ScreenId::Profile, .withDrawer = false});
        else nav->open(anchor, {.screen = ScreenId::Login});
        return;
    case DrawerTile::Kind::Push: {
        // Worked on as a copy, because the tile is const and the matchmaking request gets a
        // callback added.
        ScreenRequest r = tile.request;
        if (r.screen == ScreenId::MatchMaking) {
            // The matchmaking screen's way to the Kundli tab; it stays open.
            QPointer<QWidget> home = dynamic_cast<QWidget *>(nav);
            // The guarded pointer and nav are the same object seen through two types. If the shell
            // is destroyed, or is not a widget at all, home is null and nav is not touched. Both
            // accepted keys lead to the same target, and other keys are ignored.
            r.onNavigate = [home, nav](const QString &key) {
                if (home && (key == QLatin1String("kundli") || key == QLatin1String("kundali_form")))
                    nav->navigate(QStringLiteral("kundali_form"));
            };
        }
        nav->open(anchor, r);
        return;
    }
    }
}

void MorvikSideDrawer::paintEvent(QPaintEvent *) {
    // The fill covers the whole widget, so the transparent tiles show cream behind them.
    QPainter p(this);
    p.fillRect(rect(), AppTheme::color(AppTheme::cream));
}

} // namespace vt
