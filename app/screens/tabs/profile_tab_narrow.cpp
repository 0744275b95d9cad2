// The profile tab below 850 px: the banner header, the profile card, two menu sections and the bottom navigation.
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
#include "widgets/layout_util.h"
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

// --- Narrow --------------------------------------------------------------------------

QWidget *ProfileTab::buildMobileHeader() {
    // The band takes no model: it is built the same for a guest and a signed-in user, and nothing
    // in it is set through onApply.
    auto *band = new QFrame;
    band->setObjectName(QStringLiteral("mobileHeader"));
    band->setFixedHeight(220);
    const auto banner = assetPixmap(m_services.assets.get(), QStringLiteral("images/morvik_header_banner.jpg"));
    (void)banner; // the picture is not among the assets: the gradient stands in for it
    auto *col = new QVBoxLayout(band);
    col->setContentsMargins(10, 8, 14, 16);
    auto *top = new QHBoxLayout;
    QToolButton *back = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::white), 24, ui::tr(QStringLiteral("Back")));
    back->setObjectName(QStringLiteral("headerBack"));
    connect(back, &QToolButton::clicked, this, [this] {
        auto *nav = NavigationStack::of(this);
        // Goes one page down when this tab's page is not the bottom of its stack, for instance
        // from index 1 to widget(0); the test against first() keeps the index from reaching -1.
        // Otherwise, or with no stack at all, the shell shows its tab 0. The desktop bar leaves
        // its button out when no page lies below, while this one is built regardless and needs the
        // fallback.
        if (nav && nav->canPop() && nav->pageOf(this) != nav->first()) nav->popUntil(nav->widget(nav->indexOf(nav->pageOf(this)) - 1));
        else if (Navigator *shell = Navigator::of(this)) shell->showHomeTab(0);
    });
    top->addWidget(back);
    top->addStretch(1);
    auto *account = lineButton(QStringLiteral("Account"), QStringLiteral("person"));
    // Carries LoginSheet whether or not somebody is signed in, as the header does not know the
    // login state.
    top->addWidget(clickable(account, QStringLiteral("Account"), Action::LoginSheet));
    col->addLayout(top);
    // The band has a fixed height, so this stretch presses the brand row and the two lines under
    // it to the foot.
    col->addStretch(1);
    auto *brand = new QHBoxLayout;
    brand->setSpacing(10);
    brand->addWidget(logo(m_services.assets.get(), 40));
    brand->addWidget(ui::plainLabel(QStringLiteral("Veltrana"), {.px = 28, .weight = 800, .color = AppTheme::onPrimary}));
    brand->addStretch(1);
    col->addLayout(brand);
    col->addWidget(tl(QStringLiteral("By Quelmar"), {.px = 13, .weight = 600, .color = AppTheme::gold}));
    // Lightened until it reads on the band's lightest part, its foot.
    col->addWidget(tl(QStringLiteral("A Completely Free Vedic Astrology Software"),
                      {.px = 13, .color = AppTheme::inkOn(AppTheme::white70, AppTheme::primary, 5.0)}));
    return band;
}

// Builds a row of avatar, texts and button. The button is chosen once from m.loggedIn, while
// initial, name and sign lines are set again from later models.
QWidget *ProfileTab::buildMobileProfileCard(const Model &m) {
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(18).shadow(AppTheme::color(AppTheme::cardShadow), 14, 3);
    card->setObjectName(QStringLiteral("profileCard"));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 14, 14, 14);
    row->setSpacing(14);
    row->addWidget(followText(avatar(m.initial, 62), [](const Model &m) { return m.initial; }));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(tl(QStringLiteral("Welcome"), {.px = 12, .color = AppTheme::textMuted}));
    texts->addWidget(followText(nameLabel(m, {.px = 18, .weight = 800, .color = AppTheme::maroonText, .maxLines = 1}),
                                [](const Model &m) { return m.displayName; }));
    // This label and the ascendant's start empty; the applier below fills them at once and again
    // with each later model.
    auto *signs = ui::plainLabel(QString(), {.px = 12, .weight = 600, .color = AppTheme::amberText});
    signs->setObjectName(QStringLiteral("signsLine"));
    texts->addWidget(signs);
    auto *ascendant = ui::plainLabel(QString(), {.px = 12, .color = AppTheme::textMuted});
    texts->addWidget(ascendant);
    // Sign names and fixed words are translated one by one and then joined, so "Leo" and "Moon"
    // each need a translation rather than each possible line. With no birth data the signs are
    // dashes and the English line reads "— Moon • — Sun".
    onApply([signs, ascendant](const Model &m) {
        signs->setText(ui::tr(m.moon) + QStringLiteral(" ") + ui::tr(QStringLiteral("Moon")) + QStringLiteral(" • ") + ui::tr(m.sun) +
                       QStringLiteral(" ") + ui::tr(QStringLiteral("Sun")));
        ascendant->setText(ui::tr(m.ascendant) + QStringLiteral(" ") + ui::tr(QStringLiteral("Ascendant")));
    });
    row->addLayout(texts, 1);
    // Caption and icon depend on the login state, but the action given below is Edit in both
    // cases, so perform() decides what a press means for a guest.
    auto *chip = filledButton(m.loggedIn ? QStringLiteral("Edit") : QStringLiteral("Login"),
                              m.loggedIn ? QStringLiteral("edit") : QStringLiteral("login"), Filled::Amber);
    chip->setMinimumHeight(30);
    row->addWidget(clickable(chip, m.loggedIn ? QStringLiteral("Edit") : QStringLiteral("Login"), Action::Edit), 0, Qt::AlignTop);
    return card;
}

// Builds a heading and a card with one clickable tile per entry. The whole tile carries the
// action, so its inner labels need no handler; the entry's tint is not used.
QWidget *ProfileTab::buildMenuSection(const QString &title, const QString &icon, const QList<Entry> &entries) {
    auto [box, col] = bareColumn(8);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(icon, 18, AppTheme::color(AppTheme::primary)));
    head->addWidget(tl(title, {.px = 15, .weight = 800, .color = AppTheme::maroonText}), 1);
    col->addLayout(head);
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(16);
    auto *list = new QVBoxLayout(card);
    list->setContentsMargins(0, 4, 0, 4);
    // Without spacing the dividers touch the tiles above and below them.
    list->setSpacing(0);
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        // A line goes before each tile but the first: five entries give four dividers and none at
        // the card's edges.
        if (i > 0) list->addWidget(divider());
        auto *tile = new Card;
        // Transparent, so the fill of the surrounding card shows through.
        tile->fill(Qt::transparent).radius(0).clickable();
        tile->setObjectName(QStringLiteral("menuTile"));
        auto *row = new QHBoxLayout(tile);
        row->setContentsMargins(16, 10, 14, 10);
        row->setSpacing(14);
        row->addWidget(icons::label(e.icon, 22, AppTheme::color(AppTheme::primary)));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(tl(e.title, {.px = 14, .weight = 700, .color = AppTheme::textDark}));
        texts->addWidget(tl(e.subtitle, {.px = 12, .color = AppTheme::textMuted, .maxLines = 1}));
        row->addLayout(texts, 1);
        // This row ends in the current language's name instead of the chevron. The name comes
        // through an applier, so a language change reaches it without a rebuild.
        if (e.action == Action::Language) {
            auto *chip = ui::plainLabel(QString(), {.px = 12, .weight = 700, .color = AppTheme::primary});
            chip->setObjectName(QStringLiteral("languageChip"));
            onApply([chip](const Model &m) { chip->setText(m.languageChip + QStringLiteral(" ▾")); });
            row->addWidget(chip);
        } else {
            row->addWidget(icons::label(QStringLiteral("chevron_right"), 20, AppTheme::color(AppTheme::textFaint)));
        }
        list->addWidget(clickable(tile, e.title, e.action));
    }
    col->addWidget(card);
    return box;
}

// Puts the page together in a Scaffold: header and padded column go into one scrolling area, and
// the bottom navigation under it stays in place. Unlike the desktop top bar, the header scrolls
// away with the rest.
QWidget *ProfileTab::buildMobile(const Model &m) {
    auto *frame = new Scaffold;
    if (m_withDrawer) {
        // The drawer function captures a pointer to the services instead of this tab. The tab
        // itself just holds a reference to them, so the services object must outlive the frame.
        const AppServices *s = &m_services;
        frame->setDrawer([s] { return createDrawer(*s); });
    }
    auto [body, outer] = bareColumn(0);
    auto *inner = new QWidget;
    auto *col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 0, 20);
    col->setSpacing(16);
    col->addWidget(buildMobileHeader());
    // The header touches both edges; the parts below it sit in this second column, which adds the
    // 16 px at the sides.
    auto *pad = new QVBoxLayout;
    pad->setContentsMargins(16, 0, 16, 0);
    pad->setSpacing(16);
    // Decided once at build time. The button shares LoginSheet with the one at the foot of the
    // page, but the titles differ, so a lookup by title can tell them apart.
    if (!m.loggedIn) {
        auto *banner = new Card;
        banner->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::primary)).radius(16);
        banner->setObjectName(QStringLiteral("loginBanner"));
        auto *row = new QHBoxLayout(banner);
        row->setContentsMargins(16, 12, 12, 12);
        row->setSpacing(12);
        row->addWidget(icons::label(QStringLiteral("cloud"), 28, AppTheme::color(AppTheme::gold)));
        auto *texts = new QVBoxLayout;
        texts->addWidget(tl(QStringLiteral("Sign In / Register"), {.px = 15, .weight = 800, .color = AppTheme::onPrimary}));
        texts->addWidget(tl(QStringLiteral("Sync charts across mobile & desktop"), {.px = 12, .color = AppTheme::white70}));
        row->addLayout(texts, 1);
        row->addWidget(clickable(filledButton(QStringLiteral("Login / Sign Up"), QString(), Filled::Gold),
                                 QStringLiteral("Login / Sign Up"), Action::LoginSheet));
        pad->addWidget(banner);
    }
    pad->addWidget(buildMobileProfileCard(m));
    pad->addWidget(buildMenuSection(QStringLiteral("My Account"), QStringLiteral("person"), mobileAccountEntries()));
    pad->addWidget(buildMenuSection(QStringLiteral("Support & Legal"), QStringLiteral("headset_mic"), mobileSupportEntries()));
    // The same condition picks the button here and its title and action below, and these have to
    // agree: Logout when signed in, LoginSheet for a guest.
    QPushButton *auth = m.loggedIn ? lineButton(QStringLiteral("Logout"), QStringLiteral("logout"), Outlined::Error)
                                   : filledButton(QStringLiteral("Login / Sign Up Menu"), QStringLiteral("login"), Filled::Primary);
    auth->setFixedHeight(48);
    pad->addWidget(clickable(auth, m.loggedIn ? QStringLiteral("Logout") : QStringLiteral("Login / Sign Up Menu"),
                             m.loggedIn ? Action::Logout : Action::LoginSheet));
    col->addLayout(pad);
    col->addStretch(1);
    // The stretch gives the scrolling area all the height the bottom navigation leaves.
    outer->addWidget(scrolled(inner), 1);
    // Both callbacks look up the Navigator at the tap, because the tab may not yet lie in a shell
    // while it is being built. When none is found, the tap does nothing.
    auto *bottom = new AstroBottomNav(
        4,
        [this](int i) {
            if (Navigator *shell = Navigator::of(this)) shell->showHomeTab(i);
        },
        // "More" leads to the More tab like the other items lead to theirs.
        [this] {
            if (Navigator *shell = Navigator::of(this)) shell->showHomeTab(4);
        });
    bottom->setObjectName(QStringLiteral("profileBottomNav"));
    outer->addWidget(bottom);
    frame->setBody(body);
    return frame;
}

} // namespace vt
