// The profile tab at 850 px and wider: a top bar, the profile card and the two grids of feature cards.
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

// --- Desktop ---------------------------------------------------------------------

QWidget *ProfileTab::buildDesktopTopBar(const Model &m) {
    // What the bar holds is settled once from m: the back button by hasPageBelow(), the right end
    // by m.loggedIn. The astrologer's name alone goes through onApply, so a change of either
    // condition needs new widgets.
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("profileTopBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 12, 20, 12);
    row->setSpacing(12);
    if (hasPageBelow()) {
        QToolButton *back = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::white), 24, ui::tr(QStringLiteral("Go Back")));
        back->setObjectName(QStringLiteral("goBack"));
        connect(back, &QToolButton::clicked, this, [this] {
            // The stack is looked up at the click, since it may have changed after the bar was
            // built. The target is the page one index under the one this tab lies in: for index 2
            // it is widget(1). Counting from this tab's own page keeps the target right even when
            // other pages lie above it.
            if (auto *n = NavigationStack::of(this); n && n->canPop()) n->popUntil(n->widget(n->indexOf(n->pageOf(this)) - 1));
        });
        row->addWidget(back);
    }
    row->addWidget(logo(m_services.assets.get(), 32));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(tl(QStringLiteral("Veltrana — User Account & Profile Station"),
                         {.px = 17, .weight = 700, .color = AppTheme::onPrimary, .maxLines = 1}));
    titles->addWidget(tl(QStringLiteral("100% Free Vedic Astrology Software · Cross-Device Account Management"),
                         {.px = 12, .color = AppTheme::white70, .maxLines = 1}));
    row->addLayout(titles, 1);
    if (m.loggedIn) {
        auto *chip = new QLabel;
        chip->setObjectName(QStringLiteral("activeAstrologer"));
        // The label shows an account name. QLabel's default AutoText would render a name that
        // looks like markup as rich text, so the format is fixed before the first text is set.
        chip->setTextFormat(Qt::PlainText);
        // Prefix and name are joined inside the applier, so a later language or name replaces
        // both. The lambda takes its own m, as the outer one is a reference that may be gone by
        // then. It holds the bare chip pointer, so the applier must be dropped together with the
        // label.
        onApply([chip](const Model &m) { chip->setText(ui::tr(QStringLiteral("Active Astrologer:")) + QLatin1Char(' ') + m.displayName); });
        chip->setFont(AppTheme::font(12, 600));
        row->addWidget(icons::label(QStringLiteral("verified"), 20, AppTheme::color(AppTheme::gold)));
        row->addWidget(chip);
        row->addWidget(clickable(lineButton(QStringLiteral("Logout"), QStringLiteral("logout")),
                                 QStringLiteral("Logout"), Action::Logout));
    } else {
        row->addWidget(clickable(lineButton(QStringLiteral("Login / Sign In"), QStringLiteral("login")),
                                 QStringLiteral("Login / Sign In"), Action::Login));
        row->addWidget(clickable(filledButton(QStringLiteral("Create Free Account"), QStringLiteral("person_add"),
                                              Filled::Gold),
                                 QStringLiteral("Create Free Account"), Action::Register));
    }
    return bar;
}

// Builds a head strip over a body column. Account texts are tied to later models through
// followText and onApply, while the parts that may be missing, the place chip and the login
// banner, are chosen from the m of this build. New parts should keep that split: what changes
// without a rebuild goes through an applier.
QWidget *ProfileTab::buildDesktopProfileCard(const Model &m) {
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(20).shadow(AppTheme::color(AppTheme::cardShadow), 18, 4);
    card->setObjectName(QStringLiteral("profileCard"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(0, 0, 0, 20);
    col->setSpacing(10);

    auto *head = new QFrame;
    head->setObjectName(QStringLiteral("cardHead"));
    auto *hrow = new QHBoxLayout(head);
    hrow->setContentsMargins(18, 12, 18, 12);
    hrow->addWidget(icons::label(QStringLiteral("star"), 18, AppTheme::color(AppTheme::gold)));
    hrow->addWidget(tl(QStringLiteral("VEDIC ASTROLOGER"), {.px = 12, .weight = 800, .color = AppTheme::gold}));
    hrow->addStretch(1);
    auto *badge = new QLabel;
    badge->setObjectName(QStringLiteral("statusBadge"));
    onApply([badge](const Model &m) { badge->setText(ui::tr(m.loggedIn ? QStringLiteral("Verified") : QStringLiteral("Guest"))); });
    badge->setFont(AppTheme::font(11, 700));
    // The look property and the icon next to the badge are picked once, while the badge text is
    // set again on each apply. They agree as long as signing in or out builds the card anew.
    badge->setProperty("look", m.loggedIn ? QStringLiteral("verified") : QStringLiteral("guest"));
    hrow->addWidget(icons::label(m.loggedIn ? QStringLiteral("check_circle") : QStringLiteral("bolt"), 16,
                                 AppTheme::color(m.loggedIn ? AppTheme::success : AppTheme::amber)));
    hrow->addWidget(badge);
    col->addWidget(head);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(20, 6, 20, 0);
    body->setSpacing(10);
    body->addWidget(followText(avatar(m.initial, 82), [](const Model &m) { return m.initial; }), 0, Qt::AlignHCenter);
    body->addWidget(followText(nameLabel(m, {.px = 20, .weight = 800, .color = AppTheme::maroonText, .align = Qt::AlignCenter, .maxLines = 1}),
                               [](const Model &m) { return m.displayName; }));
    // An e-mail address is data and goes into a plain label; the guest line and the line for an
    // account without e-mail are fixed phrases and take the other kind. The test compares with the
    // text model() sets, so both literals have to change together.
    auto *line = m.loggedIn && m.accountLine != QLatin1String("Synchronized Astrologer")
                     ? ui::plainLabel(m.accountLine, {.px = 13, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter})
                     : tl(m.accountLine, {.px = 13, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter});
    line->setObjectName(QStringLiteral("accountLine"));
    followText(line, [](const Model &m) { return m.accountLine; });
    body->addWidget(line);
    if (m.placeChip) {
        auto *chip = new QWidget;
        chip->setObjectName(QStringLiteral("placeChip"));
        chip->setAttribute(Qt::WA_StyledBackground, true);
        auto *crow = new QHBoxLayout(chip);
        crow->setContentsMargins(10, 4, 12, 4);
        crow->setSpacing(6);
        crow->addWidget(icons::label(QStringLiteral("location_on"), 16, AppTheme::color(AppTheme::primary)));
        auto *t = ui::plainLabel(m.placeChipText, {.px = 12, .weight = 600, .color = AppTheme::amberText});
        t->setObjectName(QStringLiteral("placeChipText"));
        onApply([t](const Model &m) { t->setText(m.placeChipText); });
        crow->addWidget(t);
        body->addWidget(chip, 0, Qt::AlignHCenter);
    }
    body->addWidget(divider());
    body->addWidget(tl(QStringLiteral("Three Pillars of Destiny"), {.px = 14, .weight = 800, .color = AppTheme::maroonText}));
    using Sign = QString Model::*;
    // Each row names its value by a pointer to a Model member, so one loop serves all three, and
    // the same pointer reads the value from this model now and from a later one.
    const std::tuple<QString, QString, Sign> pillars[] = {
        {QStringLiteral("arrow_upward"), QStringLiteral("Ascendant (Lagna)"), &Model::ascendant},
        {QStringLiteral("nightlight_round"), QStringLiteral("Moon Sign (Chandra)"), &Model::moon},
        {QStringLiteral("wb_sunny"), QStringLiteral("Sun Sign (Surya)"), &Model::sun},
    };
    for (const auto &[icon, label, value] : pillars) {
        auto *r = new QHBoxLayout;
        r->setSpacing(10);
        r->addWidget(icons::label(icon, 18, AppTheme::color(AppTheme::primary)));
        r->addWidget(tl(label, {.px = 13, .color = AppTheme::textDark}), 1);
        auto *v = tl(m.*value, {.px = 13, .weight = 700, .color = AppTheme::maroonText});
        v->setObjectName(label);
        // value is copied into the lambda because the pillars array ends with this method. For the
        // moon row the copy is &Model::moon, and m.*value then reads moon from the model handed
        // in.
        followText(v, [value](const Model &m) { return m.*value; });
        r->addWidget(v);
        body->addLayout(r);
    }
    body->addWidget(divider());
    auto *edit = filledButton(QStringLiteral("Edit Profile & Birth Data"), QStringLiteral("edit"), Filled::Primary);
    body->addWidget(clickable(edit, QStringLiteral("Edit Profile & Birth Data"), Action::Edit));
    auto *sw = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Switch Active Profile / Chart")), QStringLiteral("swap_horiz"));
    body->addWidget(clickable(sw, QStringLiteral("Switch Active Profile / Chart"), Action::SavedCharts));
    // A guest gets the login prompt inside the card as well. Its titles, Login and Sign Up, differ
    // from those of the top bar's buttons with the same actions, so a lookup by title can tell
    // them apart.
    if (!m.loggedIn) {
        auto *banner = new Card;
        banner->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::primary)).radius(14);
        banner->setObjectName(QStringLiteral("loginPromptBanner"));
        auto *bcol = new QVBoxLayout(banner);
        bcol->setContentsMargins(16, 14, 16, 14);
        bcol->setSpacing(6);
        bcol->addWidget(tl(QStringLiteral("Unlock Cloud Sync"), {.px = 15, .weight = 800, .color = AppTheme::gold}));
        bcol->addWidget(tl(QStringLiteral("Save unlimited charts in your vault and sync effortlessly between desktop & mobile."),
                           {.px = 12, .color = AppTheme::white95, .wrap = true}));
        auto *brow = new QHBoxLayout;
        brow->addWidget(clickable(filledButton(QStringLiteral("Login"), QString(), Filled::Gold),
                                  QStringLiteral("Login"), Action::Login));
        brow->addWidget(clickable(lineButton(QStringLiteral("Sign Up"), QString()), QStringLiteral("Sign Up"),
                                  Action::Register));
        bcol->addLayout(brow);
        body->addSpacing(4);
        body->addWidget(banner);
    }
    // The body has to be in col before the width is taken below, since a layout's minimum size
    // counts just the items already added. A minimum of 340 px leaves the card at 370; one of 410
    // px widens it to 410.
    col->addLayout(body);
    // Wider where a language's button texts need it: a column narrower than
    // its buttons cuts them and squeezes the wrapped texts under them.
    card->setFixedWidth(std::max(370, col->minimumSize().width()));
    return card;
}

QWidget *ProfileTab::buildDesktopFeatureCard(const Entry &e) {
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(16).clickable();
    card->setObjectName(QStringLiteral("featureCard"));
    card->setMinimumHeight(78);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    // The icon on a faint wash of its own tint.
    auto *tile = new Card;
    // fromRgba keeps the alpha stored in the tint, which the QColor(QRgb) constructor would
    // ignore. For the background it is then replaced by 30 of 255, about 12 percent; the icon
    // keeps the full tint.
    QColor bg = QColor::fromRgba(e.tint);
    bg.setAlpha(30);
    tile->fill(bg).radius(12);
    tile->setFixedSize(46, 46);
    auto *tileBox = new QVBoxLayout(tile);
    tileBox->setContentsMargins(0, 0, 0, 0);
    tileBox->addWidget(icons::label(e.icon, 24, QColor::fromRgba(e.tint)), 0, Qt::AlignCenter);
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The language card is told by its action, since its title changes with the language. Its
    // label starts empty and is filled by the applier below.
    const bool languageCard = e.action == Action::Language;
    // Titles and subtitles wrap: a card grows rather than cut its label.
    QLabel *title = languageCard ? ui::plainLabel(QString(), {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true})
                                 : tl(e.title, {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true});
    // mid(8) cuts the eight letters of "Language" from m.languageCard, so "Language (English)"
    // leaves " (English)", and the translated word goes in front. This holds while model() starts
    // that text with exactly that word.
    if (languageCard)
        onApply([title](const Model &m) { title->setText(ui::tr(QStringLiteral("Language")) + m.languageCard.mid(8)); });
    texts->addWidget(title);
    texts->addWidget(tl(e.subtitle, {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    row->addLayout(texts, 1);
    row->addWidget(icons::label(QStringLiteral("arrow_forward_ios"), 14, AppTheme::color(AppTheme::textFaint)));
    return clickable(card, e.title, e.action);
}

// Puts the top bar over a scrolling area with two columns: the profile card on the left, the two
// grids on the right. The bar is added outside the scrolled widget and so stays in place. The
// column counts are recorded here for vaultGridColumns() and supportGridColumns().
QWidget *ProfileTab::buildDesktop(const Model &m) {
    auto [page, col] = bareColumn(0);
    col->addWidget(buildDesktopTopBar(m));
    auto *inner = new QWidget;
    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(24);
    auto *left = new QVBoxLayout;
    left->addWidget(buildDesktopProfileCard(m));
    left->addStretch(1);
    row->addLayout(left);
    auto *right = new QVBoxLayout;
    right->setSpacing(14);
    // Width left for the grids: the card's least width of 370 is taken off, and 72 for the row's
    // two 24 px margins and its 24 px gap. A width of 1300 gives 858, so 3 vault and 2 support
    // columns; 900 gives 458, so 2 and 1. max keeps a very small width from going below zero.
    const int grid = std::max(0, layoutWidth() - 370 - 72);
    m_vaultColumns = vaultColumns(grid);
    m_supportColumns = supportColumns(grid);
    auto section = [&](const QString &title, const QList<Entry> &entries, int columns) {
        auto *t = tl(title, {.px = 18, .weight = 800, .color = AppTheme::maroonText});
        right->addWidget(t);
        auto *g = new QGridLayout;
        g->setSpacing(14);
        // Fills row by row: with 3 columns entry 4 goes to row 1, column 1. The division needs
        // columns above zero, and the two column functions return at least 2 and 1.
        for (int i = 0; i < entries.size(); ++i) g->addWidget(buildDesktopFeatureCard(entries[i]), i / columns, i % columns);
        // Equal stretch shares the width evenly; without it a column with longer texts could grow
        // at the cost of the others.
        for (int c = 0; c < columns; ++c) g->setColumnStretch(c, 1);
        right->addLayout(g);
        right->addSpacing(10);
    };
    section(QStringLiteral("My Astrological Vault & Tools"), vaultEntries(m), m_vaultColumns);
    section(QStringLiteral("Platform Knowledge, Support & Seva"), supportEntries(), m_supportColumns);
    right->addStretch(1);
    row->addLayout(right, 1);
    col->addWidget(scrolled(inner), 1);
    return page;
}

} // namespace vt
