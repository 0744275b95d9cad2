// The dashboard's own sheets: the sign picker and the account menu.
#include "screens/home_screen_native.h"

#include "screens/account_bridge.h"
#include "screens/auth/register_screen.h"
#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/divider.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/scaffold.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {
// A sheet's panel, the root of what the sheet shows: its parts' looks come
// from its one style sheet.
class SheetPanel : public Card {
public:
    // Set before the panel has children. Qt applies an ancestor's style sheet to widgets placed
    // under it later, so the builders below need only give their parts the object names and
    // properties that the selectors match.
    explicit SheetPanel(const QString &styles) { setStyleSheet(styles); }
};

// The sign picker's buttons: the sign chosen gold on maroon, the others on cream.
QString signPickerSheet() {
    using T = AppTheme;
    // %1 serves twice: maroon is the chosen button's background and the other buttons' text. The
    // bool property matches as the words "true" and "false", so a button lacking it would get
    // neither look.
    return QStringLiteral("QPushButton[selected=\"true\"] { background: %1; color: %2; border-radius: 12px; font-weight: 700;"
                          " font-size: 14px; border: none; }"
                          "QPushButton[selected=\"false\"] { background: %3; color: %1; border-radius: 12px;"
                          " font-weight: 600; font-size: 14px; border: 1px solid %4; }"
                          "QPushButton[selected=\"false\"]:hover { border-color: %5; }")
        .arg(T::css(T::maroon), T::css(T::gold), T::css(T::cream), T::css(T::cardLine), T::css(T::goldDeep));
}

// The account menu's avatar and verified badge.
QString userMenuSheet() {
    using T = AppTheme;
    // The ids must stay equal to the object names set in showUserMenu. The avatar's radius of 24
    // is half its fixed 48 pixel side, which makes it a circle; change both together.
    return QStringLiteral("QLabel#menuAvatar { background: %1; color: %2; border-radius: 24px; }"
                          "QLabel#verifiedBadge { color: %3; background: %4; border-radius: 8px; padding: 2px 8px; }")
        .arg(T::css(T::maroon), T::css(T::gold), T::css(T::successDeep), T::css(T::successPale));
}
} // namespace

// Builds the sheet anew from the model's sign list at each call, so the highlight follows the
// m_sign of that moment. Closing the sheet leaves the sign as it was; a tap on a sign goes through
// selectSign.
void NativeHomeTab::showSignPicker() {
    auto *sheet = new SheetPanel(signPickerSheet());
    sheet->fill(AppTheme::color(AppTheme::white)).radius(22);
    sheet->setObjectName(QStringLiteral("signPicker"));
    auto *col = new QVBoxLayout(sheet);
    col->setContentsMargins(22, 16, 22, 34);
    col->setSpacing(12);
    auto *head = new QHBoxLayout;
    head->addWidget(ui::tlabel(QStringLiteral("Select Zodiac Sign"), {.px = 17, .weight = 700, .color = AppTheme::maroon}));
    head->addStretch(1);
    auto *close = iconButton(QStringLiteral("close"), AppTheme::color(AppTheme::textMuted), 22, ui::tr(QStringLiteral("Close")));
    close->setObjectName(QStringLiteral("signPickerClose"));
    head->addWidget(close);
    col->addLayout(head);
    col->addWidget(new Divider(AppTheme::dividerWarm));
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    // A reference to the model's static list, so it stays valid, and the index i means the same
    // sign here and in the loop that connects the buttons.
    const auto &all = DashboardModel::signs();
    QList<QPushButton *> buttons;
    for (int i = 0; i < all.size(); ++i) {
        const ZodiacSign &s = all[i];
        auto *b = new QPushButton(s.symbol + QStringLiteral("  ") + ui::tr(s.name));
        b->setObjectName(QStringLiteral("sign:") + s.key);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(44);
        const bool sel = s.key == m_sign;
        // Must be set before the button is first styled: Qt does not restyle a widget by itself
        // when a property used in a selector changes later.
        b->setProperty("selected", sel);
        // Fills row by row, three to a row: Scorpio at index 7 lands in row 2, column 1, both
        // counted from 0.
        grid->addWidget(b, i / 3, i % 3);
        buttons << b;
    }
    col->addLayout(grid);
    // The handlers are connected after this call because they need the overlay it returns.
    ModalOverlay *overlay = showBottomSheet(this, sheet, 0.9, 640);
    // The tab can be destroyed while the sheet is open; the guarded pointer then turns null and
    // the tap does no more than dismiss.
    QPointer<NativeHomeTab> self(this);
    connect(close, &QToolButton::clicked, overlay, &ModalOverlay::dismiss);
    for (int i = 0; i < buttons.size(); ++i) {
        // With the overlay as context the connection ends when the overlay is destroyed, so the
        // raw pointer captured here cannot outlive it. The key is copied per button.
        connect(buttons[i], &QPushButton::clicked, overlay, [overlay, self, key = all[i].key] {
            overlay->dismiss();
            if (self) self->selectSign(key);
        });
    }
}

// The model decides the name, email, badge and entries from the account's state at opening; this
// method lays them out and hands a tapped entry's action to runMenuEntry.
void NativeHomeTab::showUserMenu() {
    const UserMenuView v = DashboardModel::userMenu(account::isLoggedIn(m_services), account::username(m_services),
                                                    account::userEmail(m_services), account::isSaasClient(m_services));
    auto *card = new SheetPanel(userMenuSheet());
    card->fill(AppTheme::color(AppTheme::white)).radius(18);
    card->setObjectName(QStringLiteral("userMenu"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(20, 20, 20, 14);
    col->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    auto *av = ui::plainLabel(v.initial, {.px = 20, .weight = 700, .color = AppTheme::gold, .align = Qt::AlignCenter});
    av->setFixedSize(48, 48);
    av->setObjectName(QStringLiteral("menuAvatar"));
    top->addWidget(av);
    auto *who = new QVBoxLayout;
    who->setSpacing(2);
    // userMenu leaves the email empty just for a guest, whose name is a fixed text and goes
    // through tlabel like the other fixed texts. A real user name is shown as it is.
    auto *name = v.email.isEmpty() ? ui::tlabel(v.name, {.px = 15, .weight = 700, .color = AppTheme::maroon})
                                   : ui::plainLabel(v.name, {.px = 15, .weight = 700, .color = AppTheme::maroon});
    name->setObjectName(QStringLiteral("userName"));
    who->addWidget(name);
    if (!v.email.isEmpty()) {
        auto *mail = ui::plainLabel(v.email, {.px = 12, .color = AppTheme::textMuted});
        mail->setObjectName(QStringLiteral("userEmail"));
        who->addWidget(mail);
    }
    if (v.verifiedBadge) {
        auto *badge = ui::plainLabel(QStringLiteral("✓ Verified Astrologer"),
                                     {.px = 10, .weight = 700, .color = AppTheme::successDeep});
        badge->setObjectName(QStringLiteral("verifiedBadge"));
        // Keeps the badge at the size of its text; otherwise the column would stretch its tinted
        // background across the full width.
        badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        who->addWidget(badge);
    }
    top->addLayout(who, 1);
    col->addLayout(top);
    QPointer<NativeHomeTab> self(this);
    for (int i = 0; i < v.entries.size(); ++i) {
        // Draws a divider above the common entries and another above those that depend on the
        // login. With four common entries, that is before rows 0 and 4.
        if (i == 0 || i == v.accountEntriesFrom) {
            col->addSpacing(6);
            col->addWidget(new Divider(AppTheme::dividerWarm));
            col->addSpacing(4);
        }
        const UserMenuEntry &e = v.entries[i];
        auto *row = new Card;
        row->fill(Qt::transparent).radius(10).clickable(true);
        row->setObjectName(QStringLiteral("menu:") + e.text);
        row->setFixedHeight(42);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(10, 0, 10, 0);
        rl->setSpacing(12);
        rl->addWidget(icons::label(e.icon, 20, QColor::fromRgba(e.color)));
        rl->addWidget(ui::tlabel(e.text, {.px = 13, .weight = 600, .color = e.color}), 1);
        col->addWidget(row);
        // The action is copied because v is a local that is gone by the time of the click. The
        // menu is closed before the entry runs, so a new page is not opened while the menu is
        // still up.
        connect(row, &Card::clicked, row, [row, self, action = e.action] {
            ModalOverlay::closeFor(row);
            if (self) self->runMenuEntry(action);
        });
    }
    // Centres the menu, at most 350 wide and 16 from the window's edges: a window 360 wide gives a
    // width of 328 at x 16, one 1000 wide gives 350 at x 325. A menu taller than the window allows
    // is cut to that height.
    showDialog(this, card, [](QSize win, QSize hint) {
        const int w = std::min(350, win.width() - 32);
        const int h = std::min(hint.height(), win.height() - 32);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    });
}

void NativeHomeTab::runMenuEntry(UserMenuEntry::Action action) {
    using A = UserMenuEntry::Action;
    switch (action) {
    case A::Profile: navigate(QStringLiteral("profile")); return;
    case A::ClientVault: navigate(QStringLiteral("client_vault")); return;
    case A::Language: pushScreen(this, {.screen = ScreenId::LanguageSettings}, m_services); return;
    case A::Manual: openUserManual(this, m_services); return;
    case A::Login: pushScreen(this, {.screen = ScreenId::Login}, m_services); return;
    case A::Register: pushPage(this, new RegisterScreen(m_services)); return;
    case A::Logout:
        // The guarded pointer is a parameter, not a capture: a coroutine copies its parameters
        // into its frame, while captures live in this temporary lambda, which is gone once the
        // call returns at the first suspension.
        [](QPointer<NativeHomeTab> self) -> QCoro::Task<void> {
            // Fetched before the wait, since self may be null afterwards. It points at the
            // services object itself, not into the tab, so that object must outlive the logout.
            const AppServices *s = &self->m_services;
            co_await account::logout(*s);
            if (!self) co_return;
            // Replaces the top page instead of pushing above it as the Login entry does. Without a
            // root stack the logout is done but the page stays.
            if (auto *nav = NavigationStack::root(self)) nav->replaceTop(createScreen({.screen = ScreenId::Login}, *s));
        }(this);
        return;
    }
}

} // namespace vt
