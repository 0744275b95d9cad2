/*
 * Builds the hub page from lists of shortcuts, turning each one into a clickable card. A card
 * keeps a copy of its shortcut and passes it to activate, which calls the navigation callback,
 * pushes a screen or opens the import dialog according to the shortcut's kind. The frame, the app
 * bar and the scroll page are made once in the constructor. Only the scrolled content is rebuilt
 * when the account changes, because the last section depends on the login state.
 */
#include "screens/more_hub_screen.h"

#include "screens/account_bridge.h"
#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/asset_image.h"
#include "widgets/card.h"
#include "widgets/brand_logo.h"
#include "widgets/scroll_page.h"
#include "widgets/material_icons.h"
#include "widgets/scaffold.h"
#include "widgets/section_header.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vt {

namespace {

// Makes a shortcut that activate hands to the navigation callback by its key. The request keeps
// its defaults, as this kind does not read it.
HubShortcut nav(const char *title, const char *subtitle, const char *icon, const char *key) {
    return {QString::fromUtf8(title), QString::fromUtf8(subtitle), QString::fromLatin1(icon),
            HubShortcut::Kind::Navigate, QString::fromLatin1(key), {}};
}

// Makes a shortcut that opens a screen on top of the current one. The key stays empty and only the
// screen of the request is set, so the screen gets no further arguments.
HubShortcut push(const char *title, const char *subtitle, const char *icon, ScreenId id) {
    return {QString::fromUtf8(title), QString::fromUtf8(subtitle), QString::fromLatin1(icon),
            HubShortcut::Kind::Push, {}, {.screen = id}};
}

// Grid cells in a square tinted per row of the grid.
constexpr QRgb kTints[] = {AppTheme::primary, AppTheme::violet, AppTheme::success, AppTheme::danger, AppTheme::pink, AppTheme::indigo, AppTheme::amber,
                           AppTheme::sky, AppTheme::amberDeep, AppTheme::fuchsia, AppTheme::slate, AppTheme::teal, AppTheme::purple, AppTheme::amberText};

} // namespace

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid. The order matters: a shortcut's index decides its row, its column and its tint.
const QList<HubShortcut> &MoreHubModel::grid() {
    static const QList<HubShortcut> list = {
        nav("Birth Chart", "D1 Lagna Kundli", "donut_large_rounded", "kundali_form"),
        nav("Compare Charts", "D1-D60 Similarities", "compare_arrows_rounded", "compare_vedic"),
        nav("Medical Comparison", "Tri-Dosha & Health", "healing_rounded", "compare_medical"),
        nav("Lal Kitab Comparison", "Teva & Soya Grah", "menu_book_rounded", "compare_lalkitab"),
        nav("Kundli Matching", "Ashtakoot Milan", "favorite_rounded", "match_making"),
        nav("Daily Horoscope", "12 Zodiac Signs", "nightlight_round", "horoscope"),
        nav("Vedic Panchang", "Tithi, Nakshatra, Yoga", "calendar_month_rounded", "panchang"),
        nav("Gochar Transits", "Planetary Movements", "public_rounded", "transit_remedies"),
        nav("Dashas System", "Vimshottari & Moola", "hourglass_top_rounded", "dashas"),
        nav("Yogas & Doshas", "Mangal, Kaal Sarp", "auto_awesome", "yogas"),
        nav("Sade Sati", "Saturn Shani Cycle", "shield_rounded", "sade_sati"),
        nav("Divisional Charts", "D1 to D60 Shashtiamsa", "grid_on_rounded", "divisional_charts"),
        nav("Ashtakavarga", "Bindus & Strengths", "table_chart_rounded", "ashtakavarga"),
        nav("Import (.jhd / PL9)", "Upload .jhd / PL 9.0 File", "upload_file_rounded", "import_chart"),
    };
    return list;
}

// Mixes both kinds: the temples entry pushes a screen, while the others go through the navigation
// callback. An entry can change its kind without any change to the code that draws it.
const QList<HubShortcut> &MoreHubModel::spiritual() {
    static const QList<HubShortcut> list = {
        push("Temple Live Darshan", "24/7 Live Aarti & Darshan from Sacred Shrines", "temple_hindu_rounded",
             ScreenId::Temples),
        nav("Sacred Mantras & Stotras", "Chants for peace, health, and prosperity", "menu_book_rounded", "mantras"),
        nav("Karma Alignment & Remedies", "Dynamic vocational seva, D60 prayaschitta, mantras & rudraksha",
            "spa_rounded", "remedies"),
        nav("Vedic Remedies & Solutions", "Planetary pacifications, gems, and charity", "light_mode_rounded",
            "transit_remedies"),
    };
    return list;
}

// Returned by value, unlike the other two lists, because the account entry depends on the login
// state at the time of the call.
QList<HubShortcut> MoreHubModel::personal(bool loggedIn) {
    HubShortcut imp{QStringLiteral("Import Chart (.jhd / Parashara's Light 9.0)"),
                    QStringLiteral("Upload .jhd, PL 9.0 .xml / .pdf / .txt file or paste data"),
                    QStringLiteral("upload_file_rounded"), HubShortcut::Kind::ImportDialog, {}, {}};
    // Only the texts differ between the two states. The kind stays Account, and activate decides
    // at the click whether to show the profile or the login.
    HubShortcut acc{loggedIn ? QStringLiteral("Account Profile") : QStringLiteral("Login / Register"),
                    loggedIn ? QStringLiteral("Signed in as ") : QStringLiteral("Sync charts across your devices"),
                    QStringLiteral("person_outline_rounded"), HubShortcut::Kind::Account, {}, {}};
    return {imp,
            push("Saved Charts & Profiles", "Quick access to saved horoscopes", "folder_open_rounded",
                 ScreenId::SavedCharts),
            push("About Veltrana", "Advanced Vedic Astrology Software & Philosophy", "translate_rounded", ScreenId::About),
            push("Language Settings", "Change app language (Hindi, English, etc.)", "translate_rounded",
                 ScreenId::LanguageSettings),
            acc};
}

MoreHubScreen::MoreHubScreen(const AppServices &services, std::function<void(const QString &)> onNavigate,
                             QWidget *parent)
    : QWidget(parent), m_services(services), m_onNavigate(std::move(onNavigate)) {
    setObjectName(QStringLiteral("MoreHubScreen"));
    // The first colour serves both the text and the rim of the badge, the second its background.
    // The rule finds the badge by the object name that build gives it.
    setStyleSheet(QStringLiteral("QLabel#freeBadge { color: %1; border: 1px solid %1; border-radius: 10px; padding: 3px 10px;"
                                 " background: %2; }")
                      .arg(AppTheme::css(AppTheme::gold), AppTheme::css(AppTheme::goldBadge)));
    Scaffold *frame = fillWithScaffold(this, &m_services);

    auto *bar = new AppBar(AppTheme::color(AppTheme::maroon));
    bar->setLeading(AppBar::Leading::Menu);
    auto *title = new QWidget;
    auto *tr = new QHBoxLayout(title);
    tr->setContentsMargins(4, 0, 0, 0);
    tr->setSpacing(10);
    tr->addWidget(assetImage(services.assets.get(), QStringLiteral("images/morvik_tilak.png"), 26,
                             [] { return icons::label(u"auto_awesome", 24, AppTheme::color(AppTheme::gold)); }));
    auto *tc = new QVBoxLayout;
    tc->setSpacing(0);
    tc->addWidget(ui::tlabel(QStringLiteral("Veltrana Hub"), {.px = 17, .weight = 700, .color = AppTheme::onPrimary}));
    tc->addWidget(ui::tlabel(QStringLiteral("Vedic Astrology Software"), {.px = 10, .color = AppTheme::white70}));
    tr->addLayout(tc);
    tr->addStretch(1);
    bar->setTitleWidget(title);
    frame->setAppBar(bar);

    auto *scroll = new ScrollPage({.background = AppTheme::hubBg});
    // This widget stays for the life of the page; build replaces only the layout and the cards
    // inside it, and so needs it set beforehand.
    m_content = scroll->contentWidget();
    frame->setBody(scroll);
    build();
    // The first build is done by hand just above; this one repeats it when the account service
    // reports a change.
    account::onChanged(services, this, [this] { build(); });
}

// Clears the content widget and fills it again: the banner, the two-column grid, then the two menu
// sections. It can run any number of times, since it first removes what the previous run left.
void MoreHubScreen::build() {
    // Rebuilt from scratch on a change of the login state.
    if (QLayout *old = m_content->layout()) {
        // takeAt hands the layout item over to the caller, so it is deleted here, but the item
        // does not own its widget, which has to go separately. The two spacers have no widget. The
        // column widget takes its nested layouts and cards with it. deleteLater keeps those cards
        // alive until control returns to the event loop, in case the rebuild was started from one
        // of their own signals.
        while (QLayoutItem *it = old->takeAt(0)) {
            if (it->widget()) it->widget()->deleteLater();
            delete it;
        }
        // A widget accepts only one layout. With the old one still in place, Qt would refuse the
        // new one made below.
        delete old;
    }
    auto *centre = new QHBoxLayout(m_content);
    centre->setContentsMargins(16, 20, 16, 28);
    auto *colw = new QWidget;
    colw->setMaximumWidth(900);
    // The spacers have no stretch factor, so the column takes the width first, up to its limit of
    // 900, and the spacers share what is left on both sides. In a window of 700 the column fills
    // everything inside the margins.
    centre->addStretch(0);
    centre->addWidget(colw, 1);
    centre->addStretch(0);
    auto *col = new QVBoxLayout(colw);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(14);

    // Banner.
    auto *banner = new Card;
    banner->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonShade))
        .border(AppTheme::color(AppTheme::goldDeep), 1.2)
        .radius(16);
    banner->shadow(AppTheme::color(AppTheme::maroonShadow), 20, 4);
    auto *bl = new QVBoxLayout(banner);
    bl->setContentsMargins(22, 18, 22, 18);
    bl->setSpacing(10);
    auto *brow = new QHBoxLayout;
    brow->addWidget(brandLogo(m_services.assets.get(), 46, BrandLogoFallback{.icon = u"wb_sunny", .textPx = 24}));
    brow->addStretch(1);
    auto *free = ui::tlabel(QStringLiteral("100% Free"), {.px = 12, .weight = 700, .color = AppTheme::gold});
    // The name ties the label to the badge rule in the constructor's style sheet; under another
    // name it would lose its rim and background.
    free->setObjectName(QStringLiteral("freeBadge"));
    brow->addWidget(free);
    bl->addLayout(brow);
    bl->addWidget(ui::tlabel(QStringLiteral("A Full free Astrology software for Astrologer, Personal, student and teacher."),
                             {.px = 13, .color = AppTheme::onPrimary, .wrap = true}));
    col->addWidget(banner);

    // Grid.
    col->addSpacing(4);
    col->addWidget(new SectionHeader(QStringLiteral("Classical Vedic Astrology Tools")));
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    const auto &cells = MoreHubModel::grid();
    for (int i = 0; i < cells.size(); ++i) {
        const HubShortcut &c = cells[i];
        auto *cell = new Card;
        cell->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder)).radius(14).clickable(true);
        // Each grid entry is of the Navigate kind and has a key, so the key can name the cell. The
        // names stay apart as long as the keys do.
        cell->setObjectName(QStringLiteral("hub:") + c.key);
        cell->setMinimumHeight(72);
        auto *cl = new QHBoxLayout(cell);
        cl->setContentsMargins(14, 10, 12, 10);
        cl->setSpacing(12);
        // The tint goes by the cell's index and starts over at the end of the table. With 14 tints
        // for 14 cells none repeats; a fifteenth cell would take the first tint again.
        const QColor tint = QColor::fromRgba(kTints[i % std::size(kTints)]);
        auto *sq = new Card;
        QColor pale = tint;
        // The square behind the icon has the icon's own tint at 30 of 255, about 12 percent
        // opaque.
        pale.setAlpha(30);
        sq->fill(pale).radius(12);
        sq->setFixedSize(44, 44);
        auto *sl = new QVBoxLayout(sq);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->addWidget(icons::label(c.icon, 24, tint), 0, Qt::AlignCenter);
        cl->addWidget(sq);
        auto *tc = new QVBoxLayout;
        tc->setSpacing(2);
        tc->addStretch(1);
        tc->addWidget(ui::tlabel(c.title, {.px = 12, .weight = 700, .color = AppTheme::maroon, .wrap = true, .maxLines = 2}));
        tc->addWidget(ui::tlabel(c.subtitle, {.px = 10, .color = AppTheme::textMuted, .wrap = true, .maxLines = 2}));
        tc->addStretch(1);
        cl->addLayout(tc, 1);
        // Captures the shortcut itself, not the reference, so the handler does not depend on the
        // list.
        connect(cell, &Card::clicked, this, [this, c] { activate(c); });
        // Fills the grid row by row with two cells in each: index 5 lands in row 2, column 1,
        // counted from 0.
        grid->addWidget(cell, i / 2, i % 2);
    }
    col->addLayout(grid);

    // Appends a spaced header and one card per entry to the column. It captures the local
    // variables by reference, so it may only be called while build is running.
    auto menuSection = [&](const QString &title, const QList<HubShortcut> &items) {
        col->addSpacing(6);
        col->addWidget(new SectionHeader(title));
        for (const HubShortcut &m : items) {
            auto *row = new Card;
            row->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder)).radius(12);
            row->clickable(true);
            // Named by the title and not the key, because entries that push a screen, open the
            // dialog or show the account have an empty key.
            row->setObjectName(QStringLiteral("hubMenu:") + m.title);
            auto *rl = new QHBoxLayout(row);
            rl->setContentsMargins(14, 10, 12, 10);
            rl->setSpacing(12);
            auto *sq = new Card;
            sq->fill(AppTheme::color(AppTheme::primaryWash)).radius(10);
            sq->setFixedSize(40, 40);
            auto *sl = new QVBoxLayout(sq);
            sl->setContentsMargins(0, 0, 0, 0);
            sl->addWidget(icons::label(m.icon, 22, AppTheme::color(AppTheme::primary)), 0, Qt::AlignCenter);
            rl->addWidget(sq);
            auto *tc = new QVBoxLayout;
            tc->setSpacing(2);
            tc->addWidget(ui::tlabel(m.title, {.px = 13, .weight = 700, .color = AppTheme::maroon, .wrap = true, .maxLines = 2}));
            tc->addWidget(ui::tlabel(m.subtitle, {.px = 11, .color = AppTheme::textMuted, .wrap = true, .maxLines = 2}));
            rl->addLayout(tc, 1);
            rl->addWidget(icons::label(u"chevron_right", 22, AppTheme::color(AppTheme::textFaint)));
            // The copy is needed here: the personal list is a temporary that is gone once
            // menuSection returns, long before a click.
            connect(row, &Card::clicked, this, [this, m] { activate(m); });
            col->addWidget(row);
        }
    };
    menuSection(QStringLiteral("Spiritual Guidance & Mantras"), MoreHubModel::spiritual());
    // The login state is read at each build, which is why a change of the account has to build the
    // page again.
    menuSection(QStringLiteral("Personal Profiles & Settings"), MoreHubModel::personal(account::isLoggedIn(m_services)));
    col->addStretch(1);
}

// Carries out a shortcut by its kind. Navigate uses the key, Push the request, and the other two
// kinds need neither. Without a navigation callback the key-based ones do nothing.
void MoreHubScreen::activate(const HubShortcut &s) {
    switch (s.kind) {
    case HubShortcut::Kind::Navigate:
        if (m_onNavigate) m_onNavigate(s.key);
        return;
    case HubShortcut::Kind::Push: pushScreen(this, s.request, m_services); return;
    case HubShortcut::Kind::ImportDialog: openImportChartDialog(this, m_services); return;
    case HubShortcut::Kind::Account:
        // Asks for the login state again at the click and does not rely on the text the card was
        // built with. A signed-in user goes to the profile through the callback, anyone else gets
        // the login screen pushed on top.
        if (account::isLoggedIn(m_services)) {
            if (m_onNavigate) m_onNavigate(QStringLiteral("profile"));
        } else {
            pushScreen(this, {.screen = ScreenId::Login}, m_services);
        }
        return;
    }
}

} // namespace vt
