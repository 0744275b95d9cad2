/*
 * Draws a navigation column and turns clicks in it into screens, dialogs or a callback.
 * SidebarModel holds the fixed tables and the decisions that need no widget; DesktopAppSidebar
 * applies them. A click passes a key to handleItemTap(), which asks tapFor() what it means, though
 * two of the bottom buttons open their dialogs directly. Selection travels the other way: a click
 * does not move the highlight itself, setSelectedIndex() does, through refreshHighlight(). That
 * step pairs m_itemWidgets with SidebarModel::items() by position, so both must keep the same
 * order.
 */
#include "widgets/desktop_app_sidebar.h"

#include "build_config.h"

#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/brand_logo.h"
#include "widgets/card.h"
#include "widgets/divider.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/navigator.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVariantAnimation>
#include <QVBoxLayout>
#include <algorithm>

namespace vt {

// Built on the first call and kept for the life of the program, so references to it stay valid.
// The key drives routing and highlighting, while the label is only shown. Four entries carry a tab
// number, and these do not follow the list order: Horoscope is tab 1 although Kundli, tab 2,
// stands above it.
const QList<SidebarItem> &SidebarModel::items() {
    static const QList<SidebarItem> list = {
        {"dashboard_rounded", "Dashboard", "home", 0},
        {"auto_graph_rounded", "Kundli & Charts", "kundali_form", 2},
        {"compare_arrows_rounded", "Compare Charts (D1-D60)", "compare_vedic"},
        {"healing_outlined", "Medical Comparison", "compare_medical"},
        {"menu_book_outlined", "Lal Kitab Comparison", "compare_lalkitab"},
        {"grid_view_rounded", "Varga Charts (D1-D60)", "varga_charts"},
        {"stars_rounded", "Horoscope", "horoscope", 1},
        {"calendar_month_rounded", "Panchang", "panchang", 3},
        {"explore_rounded", "Transit & Gochara", "transit_remedies"},
        {"favorite_rounded", "Match Making", "match_making"},
        {"psychology_alt_rounded", "Horary & Prashna", "horary"},
        {"person_search_rounded", "Famous Personalities", "famous_people"},
        {"folder_shared_rounded", "Client Vault", "saved_charts"},
        {"file_upload_outlined", "Import (.jhd / PL9)", "import_chart"},
        {"menu_book_rounded", "Lal Kitab System", "lal_kitab"},
        {"wb_sunny_outlined", "Varshphal / Tajika", "varshphal"},
        {"healing_rounded", "Medical Astrology", "medical_astrology"},
        {"spa_rounded", "Karma Alignment & Remedies", "remedies"},
        {"system_update_rounded", "Check for Updates", "check_updates"},
    };
    return list;
}

// Position matters here: the constructor puts the flexible gap before the fifth entry. The action
// strings are matched literally in the click handler and in tapFor(), so a renamed one must be
// changed there too.
const QList<SidebarButton> &SidebarModel::buttons() {
    static const QList<SidebarButton> list = {
        {"help_outline_rounded", AppTheme::white70, "User Manual / मार्गदर्शिका", "manual"},
        {"system_update_rounded", AppTheme::mint, "Check for Software Updates / ऑटो अपडेट", "update"},
        {"language_rounded", AppTheme::white70, "Language Selection", "language"},
        {"volunteer_activism_rounded", AppTheme::coral, "Dedication to Mentors", "dedication"},
        {"person_outline_rounded", AppTheme::gold, "Profile & Account Settings", "profile"},
    };
    return list;
}

// An item lights up by key or by tab, and an empty optional matches nothing. The two tests are
// independent: key "panchang" together with index 0 highlights both Panchang and Dashboard.
bool SidebarModel::isHighlighted(const SidebarItem &item, const std::optional<QString> &selectedKey,
                                 const std::optional<int> &selectedIndex) {
    if (selectedKey && *selectedKey == item.key) return true;
    // Without the test for a negative tab, a selected index of -1 would light all fifteen items
    // that have no tab.
    return selectedIndex && item.tabIndex >= 0 && *selectedIndex == item.tabIndex;
}

// Matching is exact and case-sensitive, and no key appears in two rules, so their order does not
// matter. A key without a rule, such as "home", becomes Navigate and is left to the owner's
// callback. The mode has a meaning for Compare only: "compare_medical" gives Compare with Medical.
SidebarModel::Tap SidebarModel::tapFor(const QString &key) {
    static const QStringList vedic = {"compare_charts", "chart_comparison", "compare", "compare_vedic"};
    if (key == QLatin1String("import_chart") || key == QLatin1String("import_jhd")) return {Action::ImportDialog};
    if (vedic.contains(key)) return {Action::Compare, ComparisonMode::Vedic};
    if (key == QLatin1String("compare_medical")) return {Action::Compare, ComparisonMode::Medical};
    if (key == QLatin1String("compare_lalkitab")) return {Action::Compare, ComparisonMode::LalKitab};
    if (key == QLatin1String("language") || key == QLatin1String("language_settings")) return {Action::Language};
    if (key == QLatin1String("profile") || key == QLatin1String("my_account")) return {Action::ProfilePlain};
    // The dispatcher has no rule for these two; the sidebar reaches them itself.
    if (key == QLatin1String("manual")) return {Action::Manual};
    if (key == QLatin1String("check_updates")) return {Action::CheckUpdates};
    return {Action::Navigate};
}

// The fixed part mirrors the sizes set in NavItem and the list margins in the constructor, so a
// change there must be repeated here. It adds up to 108 pixels.
int SidebarModel::widthFor(int widestLabel) {
    // List margins 10 + 10, item padding 12 + 10, icon 22, two gaps of 12,
    // the highlight dot 6 and room for the scroll bar.
    constexpr int kChrome = 20 + 22 + 22 + 24 + 6 + 14;
    // A label of 180 pixels gives 288. One of 100 would give 208 and is raised to 250; one of 300
    // would give 408 and is held at 360, a limit reached at 252.
    return std::clamp(widestLabel + kChrome, 250, 360);
}

namespace {

// One row of the list: icon, label and a dot that shows only while highlighted. It stores no
// selection logic; the sidebar decides and calls setHighlighted().
class NavItem : public Card {
public:
    NavItem(const SidebarItem &item, QWidget *parent) : Card(parent), m_item(item) {
        clickable(true);
        radius(10);
        setFixedHeight(40);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 0, 10, 0);
        row->setSpacing(12);
        m_icon = new QLabel;
        m_icon->setFixedSize(22, 22);
        // Lets clicks on the icon pass through to the card, which is what emits clicked. The label
        // gets the same treatment.
        m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(m_icon);
        m_label = ui::tlabel(item.label, {.px = 13, .weight = 500, .color = AppTheme::white70, .maxLines = 1});
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(m_label, 1);
        m_dot = new QLabel;
        m_dot->setFixedSize(6, 6);
        ui::setBox(m_dot, {.fill = AppTheme::gold, .radius = 3});
        row->addWidget(m_dot);
        setObjectName(QStringLiteral("sidebar:") + item.key);
        // Comes last because it styles the icon, label and dot created above. As the first call,
        // it also sets the background without a fade.
        setHighlighted(false);
    }

    // Icon, label, dot and border change at once; only the background fades. Calling it again with
    // the same value starts no new fade, so refreshHighlight() can call it on every item.
    void setHighlighted(bool on) {
        m_on = on;
        setProperty("highlighted", on);
        const QRgb c = on ? AppTheme::gold : AppTheme::white70;
        m_icon->setPixmap(icons::pixmap(m_item.icon, QColor::fromRgba(c), 20, 2.0));
        ui::applyStyle(m_label, {.px = 13, .weight = on ? 700 : 500, .color = c, .maxLines = 1});
        m_dot->setVisible(on);
        // The background changes over 200 ms.
        QColor target = AppTheme::color(AppTheme::sidebarSelected);
        // The unselected state is the same colour with zero opacity, so the two ends of the fade
        // do not differ in hue.
        if (!on) target.setAlpha(0);
        if (!m_anim) {
            m_anim = new QVariantAnimation(this);
            m_anim->setDuration(200);
            connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
                fill(AppTheme::mix(m_from, m_to, v.toDouble()));
            });
            // The first call has no earlier colour to fade from, so both ends are set to the
            // target and it is painted directly.
            m_from = m_to = target;
            fill(target);
        } else if (target != m_to) {
            // The previous target becomes the start of the new fade. Both ends must be set before
            // start(), as the valueChanged handler reads them.
            m_from = m_to;
            m_to = target;
            m_anim->stop();
            // The animation carries only the progress from 0 to 1, which the handler uses to mix
            // the two colours. Halfway, at 100 ms, it is 0.5.
            m_anim->setStartValue(0.0);
            m_anim->setEndValue(1.0);
            m_anim->start();
        }
        border(on ? AppTheme::color(AppTheme::goldRim) : QColor(Qt::transparent), on ? 1 : 0);
    }

private:
    SidebarItem m_item;
    QLabel *m_icon, *m_label, *m_dot;
    bool m_on = false;
    QVariantAnimation *m_anim = nullptr;
    QColor m_from, m_to;
};

// Builds a gold-rimmed square emblem with the name beside it. It is handed to brandLogo() as a
// function, so nothing is created until that calls it.
QWidget *emblemFallback() {
    auto [w, row] = bareRow(10);
    auto *emblem = new Card;
    emblem->fill(AppTheme::color(AppTheme::maroon)).border(AppTheme::color(AppTheme::gold), 1.5).radius(10);
    emblem->setFixedSize(42, 42);
    auto *el = new QVBoxLayout(emblem);
    el->setContentsMargins(0, 0, 0, 0);
    el->addWidget(icons::label(u"auto_awesome", 24, AppTheme::color(AppTheme::gold)), 0, Qt::AlignCenter);
    row->addWidget(emblem);
    row->addWidget(ui::plainLabel(QStringLiteral("Veltrana"), {.px = 24, .weight = 700, .color = AppTheme::gold}));
    return w;
}

QWidget *line() { return new Divider(AppTheme::sidebarLine); }

} // namespace

// The services are held by reference and must outlive the sidebar. The callback may be empty;
// handleItemTap() checks it before the call.
DesktopAppSidebar::DesktopAppSidebar(const AppServices &services, std::optional<QString> selectedKey,
                                     std::optional<int> selectedIndex, std::function<void(const QString &)> onNavigate,
                                     QWidget *parent)
    : QWidget(parent), m_services(services), m_selectedKey(std::move(selectedKey)),
      m_selectedIndex(selectedIndex), m_onNavigate(std::move(onNavigate)) {
    fitToLabels();
    // Translated labels differ in length, so the width is worked out again after each language
    // change.
    ui::onLanguageChanged(this, [this] { fitToLabels(); });
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto *header = new Card;
    header->fill(Qt::transparent).radius(0).clickable(true);
    header->setObjectName(QStringLiteral("sidebarHeader"));
    header->setFixedHeight(104);
    auto *hl = new QVBoxLayout(header);
    hl->setContentsMargins(16, 14, 16, 14);
    QWidget *logo = brandLogo(services.assets.get(), 76, emblemFallback, nullptr, 218);
    // The logo covers much of the header, and without this it could keep clicks from reaching the
    // card.
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    hl->addWidget(logo, 0, Qt::AlignCenter);
    // The same key as the Dashboard item, so the logo and that item do the same thing.
    connect(header, &Card::clicked, this, [this] { handleItemTap(QStringLiteral("home")); });
    col->addWidget(header);
    col->addWidget(line());

    auto *scroll = new ScrollPage({.margins = {10, 10, 10, 10}, .spacing = 3});
    QWidget *list = scroll->contentWidget();
    QVBoxLayout *ll = scroll->contentLayout();
    for (const SidebarItem &item : SidebarModel::items()) {
        auto *w = new NavItem(item, list);
        connect(w, &Card::clicked, this, [this, key = item.key] { handleItemTap(key); });
        ll->addWidget(w);
        // Appended in the order of items(), which refreshHighlight() relies on.
        m_itemWidgets << w;
    }
    ll->addStretch(1);
    col->addWidget(scroll, 1);
    col->addWidget(line());

    auto *bottom = new QWidget;
    bottom->setFixedHeight(54);
    auto *bl = new QHBoxLayout(bottom);
    bl->setContentsMargins(10, 4, 10, 4);
    bl->setSpacing(2);
    int i = 0;
    for (const SidebarButton &b : SidebarModel::buttons()) {
        // The counter is 4 at the fifth button, so the stretch goes in front of it and pushes the
        // profile button to the right edge.
        if (i++ == 4) bl->addStretch(1);
        QString tip = ui::tr(b.tooltip);
        // The update button names the running version, the build's own.
        if (b.action == QLatin1String("update")) tip += QStringLiteral(" (v%1)").arg(QLatin1String(build::kVersion));
        auto *btn = iconButton(b.icon, QColor::fromRgba(b.color), 20, tip);
        btn->setObjectName(QStringLiteral("sidebarButton:") + b.action);
        // The navigator is looked up at each click and may be null, in which case the two dialogs
        // do not open. "update" and "dedication" are dealt with here because tapFor() has no rule
        // for them and would pass them to the callback.
        connect(btn, &QToolButton::clicked, this, [this, action = b.action] {
            Navigator *nav = Navigator::of(this);
            if (action == QLatin1String("update")) {
                if (nav) nav->openDialog(this, Navigator::Dialog::UpdateCheck);
            } else if (action == QLatin1String("dedication")) {
                if (nav) nav->openDialog(this, Navigator::Dialog::Dedication);
            } else {
                handleItemTap(action);
            }
        });
        bl->addWidget(btn);
    }
    col->addWidget(bottom);
    refreshHighlight();
}

// Measures in weight 700, the one a highlighted label uses. Measured in the normal 500, a label
// that just fits could be cut once selected.
void DesktopAppSidebar::fitToLabels() {
    const QFontMetrics fm(AppTheme::font(13, 700));
    int widest = 0;
    for (const SidebarItem &item : SidebarModel::items()) widest = std::max(widest, fm.horizontalAdvance(ui::tr(item.label)));
    setFixedWidth(SidebarModel::widthFor(widest));
}

// An empty index clears the highlight by tab. The key given to the constructor is left alone, so
// an item matching it stays lit.
void DesktopAppSidebar::setSelectedIndex(std::optional<int> index) {
    m_selectedIndex = index;
    refreshHighlight();
}

// The cast holds because the constructor puts nothing but NavItem objects in the list. NavItem has
// no Q_OBJECT macro, so qobject_cast is not available for it.
void DesktopAppSidebar::refreshHighlight() {
    const auto &items = SidebarModel::items();
    for (int i = 0; i < items.size(); ++i)
        static_cast<NavItem *>(m_itemWidgets[i])->setHighlighted(
            SidebarModel::isHighlighted(items[i], m_selectedKey, m_selectedIndex));
}

void DesktopAppSidebar::handleItemTap(const QString &key) {
    const SidebarModel::Tap tap = SidebarModel::tapFor(key);
    Navigator *nav = Navigator::of(this);
    // Every action except Navigate uses the navigator, so this one test lets the cases below call
    // it without checking again. Navigate still works without one, as it needs only the callback.
    if (!nav && tap.action != SidebarModel::Action::Navigate) return;
    switch (tap.action) {
    case SidebarModel::Action::ImportDialog: nav->openDialog(this, Navigator::Dialog::ImportChart); return;
    case SidebarModel::Action::Compare: {
        ScreenRequest r;
        r.screen = ScreenId::ChartComparison;
        // Carries the choice made by tapFor(): the three comparison items open the same screen and
        // differ only in this mode.
        r.mode = tap.mode;
        nav->open(this, r);
        return;
    }
    case SidebarModel::Action::Language: nav->open(this, {.screen = ScreenId::LanguageSettings}); return;
    case SidebarModel::Action::ProfilePlain: nav->open(this, {.screen = ScreenId::Profile, .withDrawer = false}); return;
    case SidebarModel::Action::Manual: nav->openDialog(this, Navigator::Dialog::UserManual); return;
    case SidebarModel::Action::CheckUpdates: nav->openDialog(this, Navigator::Dialog::UpdateCheck); return;
    case SidebarModel::Action::Navigate:
        // Calling an empty std::function would throw, hence the test. The key is passed on
        // unchanged, including keys that no table here knows.
        if (m_onNavigate) m_onNavigate(key);
        return;
    }
}

// Fills the whole column first; the header and the items that are not highlighted have transparent
// backgrounds and rely on this colour showing through.
void DesktopAppSidebar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), AppTheme::color(AppTheme::sidebarBg));
}

} // namespace vt
