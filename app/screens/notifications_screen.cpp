/*
 * Shows notices as cards under a row of category tabs. The notices are computed once, from the
 * clock at construction, and both the style sheet and the cards are made from that same list. Tabs
 * and cards are built first and kept in maps by category and by id. Choosing a category then only
 * restyles the tabs and shows or hides cards, without building anything again. A card's button
 * passes its notice to activate, which picks the destination from the notice's route.
 */
#include "screens/notifications_screen.h"
#include "services/clock.h"
#include "services/transit_calculation_service.h"
#include "utils/festival_calendar.h"
#include "utils/lunar_calendar.h"
#include "utils/sun_times.h"

#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/asset_image.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/brand_logo.h"
#include "widgets/scroll_page.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/navigator.h"
#include "widgets/scaffold.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// The C locale keeps the day and month names English whatever the system language is. The day of
// the month has no leading zero.
QString dayText(const QDate &d) { return QLocale::c().toString(d, QStringLiteral("ddd, d MMM yyyy")); }

// Saturn's sidereal sign at the moment, from the transit engine.
QString saturnSign(const QDateTime &now) {
    // Finds the planet by its name. When the result has no such entry the string stays empty, and
    // the caller falls back to a sentence without a sign.
    for (const Planet &p : TransitCalculationService::calculateLocalPlanets(now))
        if (p.name == QLatin1String("Saturn")) return p.sign;
    return QString();
}

// The next day (today included) whose sunrise at New Delhi falls in an
// Ekadashi, as the festival reckoning keeps its days.
std::optional<QDate> nextEkadashi(const QDate &today) {
    const festivalcal::Place delhi = festivalcal::kReferencePlace;
    // Looks at 20 days, today and the 19 after it. The two Ekadashis of a lunar month lie about 15
    // days apart, so one normally falls inside. A tithi can begin and end between two sunrises,
    // though, and then the search may find nothing.
    for (QDate d = today; d < today.addDays(20); d = d.addDays(1)) {
        const SunTimes sun = sunTimes(d, delhi.latitude, delhi.longitude, delhi.zoneHours);
        // A day without a computed sunrise cannot be judged by this rule and is passed over.
        if (!sun.sunrise) continue;
        const int t = tithiAt(*sun.sunrise);
        // The tithis are counted through both fortnights: 11 is the eleventh of the first, and 26
        // = 15 + 11 the eleventh of the second.
        if (t == 11 || t == 26) return d;
    }
    return std::nullopt;
}

} // namespace

// Makes the six notices for the given moment. Only the Saturn sentence, the Saturday and the
// Ekadashi day are computed; the other texts are fixed.
QList<NotificationItem> NotificationsModel::items(const QDateTime &now) {
    const QDate today = festivalcal::referenceDate(now); // the day of the calendar the notices count on
    const QString sign = saturnSign(now);
    const QString saturn = sign.isEmpty() ? QStringLiteral("Saturn's transit is under way.")
                                          : QStringLiteral("Saturn transits %1.").arg(sign);
    // Qt counts Monday as 1 and Sunday as 7. On a Wednesday this adds (6 - 3 + 7) % 7 = 3 days, on
    // a Sunday 6, and on a Saturday 0, so the day itself counts. Adding 7 keeps the Sunday case
    // from going negative.
    const QDate saturday = today.addDays((6 - today.dayOfWeek() + 7) % 7);
    const std::optional<QDate> ekadashi = nextEkadashi(today);
    // Without a date the notice stays in the list with a general sentence, and its time column
    // shows a dash.
    const QString ekadashiText =
        ekadashi ? QStringLiteral("Prepare for the auspicious Ekadashi on %1. Know the vrat vidhi and benefits.")
                       .arg(dayText(*ekadashi))
                 : QStringLiteral("Prepare for the next Ekadashi. Know the vrat vidhi and benefits.");
    // The values go by position, so each row has to keep the same order of fields. The ids must be
    // unique, as they key the cards and their style rules, and filter refers to two of them by
    // value.
    return {
        {"1", "Shani Gochar Active (Saturn Transit)",
         saturn + QStringLiteral(" Tap to view personalized impacts and Vedic remedies."),
         "Today", "Transit Alert", 0xFFFEE2E2, 0xFF991B1B, 0xFFDC2626, "Transits",
         "assets/images/notif_saturn.png", "blur_circular", "View Remedies →", 0xFF7C0A15, 0xFFFFFFFF, "Saturn",
         "transit_remedies", "temple", ""},
        {"2", "Guru Gochar Blessing (Jupiter Transit)",
         "Jupiter brings divine growth & expansion. Review your transit house and recommended Upay.",
         "Today", "Blessing", 0xFFDCFCE7, 0xFF166534, 0xFF16A34A, "Transits",
         "assets/images/notif_jupiter.png", "wb_sunny", "View Guidance →", 0xFFFEF3C7, 0xFF78350F, "Jupiter",
         "transit_remedies", "temple", ""},
        {"3", "Rahu & Ketu Karmic Axis",
         "Karmic shifts underway. Check remedies, Rudraksha, and mantras for your family profiles.",
         "Today", "Karmic Shift", 0xFFF3E8FF, 0xFF6B21A8, 0xFFEA580C, "Transits",
         "assets/images/notif_rahu.png", "all_inclusive", "View Remedies →", 0xFFEDE9FE, 0xFF6D28D9, "Rahu",
         "transit_remedies", "rahu", ""},
        {"4", "Your Daily Horoscope is Ready",
         "Read your personalized daily predictions and important guidance for today.", "Today",
         "Personal", 0xFFE0F2FE, 0xFF0369A1, 0xFF0284C7, "Personal", "assets/images/notif_horo.png", "person",
         "Read Now →", 0xFFFEF3C7, 0xFF92400E, "", "horoscope", "zodiac", ""},
        {"5", "Saturday Special Remedy",
         "Offer mustard oil, black sesame seeds, or black umbrellas to reduce Saturn's challenges.",
         dayText(saturday), "Reminder", 0xFFF1F5F9, 0xFF334155, 0xFF94A3B8, "Remedies",
         "assets/images/notif_diya.png", "local_fire_department", "View Details →", 0xFFFEF3C7, 0xFF78350F, "Saturn",
         "transit_remedies", "", "assets/images/notif_remedy_art.png"},
        {"6", "Upcoming Ekadashi",
         ekadashiText,
         ekadashi ? dayText(*ekadashi) : QStringLiteral("—"), "General", 0xFFFCE7F3, 0xFF9D174D, 0xFF94A3B8, "General",
         "assets/images/notif_mega.png", "campaign", "Learn More →", 0xFFFFE4E6, 0xFF9F1239, "", "panchang", "temple", ""},
    };
}

// These strings are identifiers as well as captions: they are compared with the notices'
// categories and with the names in tabIcon. They stay English here and are translated only when
// shown.
const QStringList &NotificationsModel::categories() {
    static const QStringList c = {"All", "Transits", "Personal", "Remedies", "General"};
    return c;
}

// Keeps the order of the notices. Remedies also takes in notices 1 and 3, which are filed under
// Transits, so with the list above it gives 1, 3 and 5, while Transits gives 1, 2 and 3. A
// category that no notice has gives an empty list.
QList<NotificationItem> NotificationsModel::filter(const QList<NotificationItem> &items, const QString &category) {
    QList<NotificationItem> out;
    for (const NotificationItem &i : items) {
        if (category == QLatin1String("All") || i.category == category ||
            (category == QLatin1String("Remedies") && (i.id == QLatin1String("1") || i.id == QLatin1String("3"))))
            out << i;
    }
    return out;
}

// A pale button needs a rim to stand apart from its card; a dark one does not.
bool NotificationsModel::buttonHasBorder(QRgb fill) { return QColor::fromRgba(fill).lightness() > 200; }

namespace {

// The last line serves the All tab and would also serve a category added without an icon of its
// own.
const char *tabIcon(const QString &c) {
    if (c == QLatin1String("Transits")) return "public";
    if (c == QLatin1String("Personal")) return "person";
    if (c == QLatin1String("Remedies")) return "eco";
    if (c == QLatin1String("General")) return "description";
    return "notifications";
}

// Paints the header's background: the picture if there is one, otherwise a diagonal gradient. The
// shade and the gold line go over either of them.
class HeaderBand : public QWidget {
public:
    explicit HeaderBand(std::optional<QPixmap> bg) : m_bg(std::move(bg)) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        if (m_bg) {
            QSizeF s = m_bg->deviceIndependentSize();
            // Scales the picture until it covers the band and centres it, and the widget's edge
            // cuts off the rest. A picture of 400 by 200 in a band of 800 by 100 becomes 800 by
            // 400 and starts at y = -150.
            s.scale(size(), Qt::KeepAspectRatioByExpanding);
            p.drawPixmap(QRectF(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s), *m_bg,
                         QRectF(m_bg->rect()));
        } else {
            QLinearGradient g(rect().topLeft(), rect().bottomRight());
            g.setColorAt(0, AppTheme::color(AppTheme::maroonBanner));
            g.setColorAt(1, AppTheme::color(AppTheme::maroonDusk));
            p.fillRect(rect(), g);
        }
        QLinearGradient shade(0, 0, 0, height());
        shade.setColorAt(0, AppTheme::color(AppTheme::noticeShadeTop));
        shade.setColorAt(0.5, AppTheme::color(AppTheme::noticeShadeMiddle));
        shade.setColorAt(1, AppTheme::color(AppTheme::noticeShadeBottom));
        p.fillRect(rect(), shade);
        // Drawn last, so that the shade does not darken the line.
        p.fillRect(QRectF(0, height() - 1.5, width(), 1.5), AppTheme::color(AppTheme::goldDeep));
    }

private:
    std::optional<QPixmap> m_bg;
};

// The temple watermark behind a card's bottom-right corner.
class NoticeCard : public Card {
public:
    explicit NoticeCard(std::optional<QPixmap> watermark) : m_mark(std::move(watermark)) {}

protected:
    void paintEvent(QPaintEvent *e) override {
        // The card paints its fill first, or it would cover the watermark. The labels are child
        // widgets and are painted after this, so they stay on top.
        Card::paintEvent(e);
        if (!m_mark) return;
        QPainter p(this);
        p.setOpacity(0.15);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Fits the picture into 200 by 60 with its proportions kept: one of 400 by 60 is drawn at
        // 200 by 30. It then sits 12 from the right edge and 6 from the bottom.
        const QSizeF s = m_mark->deviceIndependentSize().scaled(QSizeF(200, 60), Qt::KeepAspectRatio);
        p.drawPixmap(QRectF(QPointF(width() - s.width() - 12, height() - s.height() - 6), s), *m_mark, QRectF(m_mark->rect()));
    }

private:
    std::optional<QPixmap> m_mark;
};

QString css(QRgb c) { return AppTheme::css(c); }

// The screen's own looks, picked by "look": the category tabs (chosen or
// not) and a notice's picture (a photo or an icon on maroon). A notice's
// badge and button take the notice's colours and keep their own rules.
QString screenSheet() {
    using T = AppTheme;
    const QString pad = QStringLiteral("8px 16px");
    return T::boxStyle(QStringLiteral("QPushButton[look=\"tabOn\"]"),
                       {.fill = T::maroonTab, .ink = T::white, .borderless = true, .radius = 16, .padding = pad, .fontPx = 13, .weight = 700}) +
           T::boxStyle(QStringLiteral("QPushButton[look=\"tabOff\"]"),
                       {.fill = T::white, .ink = T::maroonText, .border = T::noticeLine, .radius = 16, .padding = pad, .fontPx = 13, .weight = 600}) +
           QStringLiteral("QPushButton[look=\"tabOff\"]:hover { border-color: %1; }"
                          "QLabel#picture[look=\"photo\"] { border: 2px solid %1; border-radius: 26px; }"
                          "QLabel#picture[look=\"icon\"] { background: %2; border: 2px solid %1; border-radius: 12px; }")
               .arg(css(T::goldDeep), css(T::maroon));
}

// Each notice's dot, badge and button in the notice's own colours, picked by its id.
QString noticeSheet(const QList<NotificationItem> &items) {
    QString s;
    for (const NotificationItem &n : items) {
        // The object names dot, badge and action repeat on every card, so the notice property has
        // to tell them apart. For id 1 the first rule applies to the label named dot whose notice
        // property is 1.
        const QString id = QStringLiteral("[notice=\"%1\"]").arg(n.id);
        // The rim depends on how light the button's fill is: white gets a line, a dark maroon gets
        // none.
        const QString border = NotificationsModel::buttonHasBorder(n.buttonBg) ? QStringLiteral("1px solid ") + css(AppTheme::noticeLine)
                                                                               : QStringLiteral("none");
        s += QStringLiteral("QLabel#dot%1 { background: %2; border-radius: 4px; }"
                            "QLabel#badge%1 { color: %3; background: %4; border-radius: 8px; padding: 2px 8px; }"
                            "QPushButton#action%1 { background: %5; color: %6; border: %7; border-radius: 16px;"
                            " padding: 7px 18px; font-weight: 700; font-size: 12px; }")
                 .arg(id, css(n.dotColor), css(n.badgeText), css(n.badgeBg), css(n.buttonBg), css(n.buttonTextColor), border);
    }
    return s;
}

} // namespace

// Builds the frame, the header, the tab row and the list. The notices are computed in the
// initialiser list because the style sheet in the body already needs them.
NotificationsScreen::NotificationsScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services), m_items(NotificationsModel::items(services.clock->now())) {
    setObjectName(QStringLiteral("NotificationsScreen"));
    setStyleSheet(screenSheet() + noticeSheet(m_items));
    Scaffold *frame = fillWithScaffold(this, &m_services);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("notifBody"));
    body->setProperty("surface", "hub");
    auto *col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    // The header band accepts a missing picture and then paints its gradient.
    auto *header = new HeaderBand(assetPixmap(services.assets.get(), QStringLiteral("images/notifications_header_bg.jpg")));
    auto *hl = new QVBoxLayout(header);
    hl->setContentsMargins(12, 10, 12, 18);
    hl->setSpacing(6);
    auto *row = new QHBoxLayout;
    auto *left = iconButton(QStringLiteral("menu"), AppTheme::color(AppTheme::white), 24);
    left->setObjectName(QStringLiteral("headerLeft"));
    // Going back is tried first, and the drawer opens only when there was nothing to go back to.
    // The decision is made at the click, so it does not depend on the icon shown.
    connect(left, &QToolButton::clicked, this, [this, frame] {
        if (!NavigationStack::backFrom(this)) frame->openDrawer();
    });
    row->addWidget(left);
    row->addStretch(1);
    row->addWidget(brandLogo(services.assets.get(), 42, BrandLogoFallback{.icon = u"wb_sunny"}));
    row->addStretch(1);
    auto *right = iconButton(QStringLiteral("menu"), AppTheme::color(AppTheme::white), 24, ui::tr(QStringLiteral("Menu")));
    connect(right, &QToolButton::clicked, this, [frame] { frame->openDrawer(); });
    row->addWidget(right);
    hl->addLayout(row);
    hl->addWidget(ui::tlabel(QStringLiteral("Notifications & Alerts"),
                             {.px = 24, .weight = 700, .color = AppTheme::onPrimary, .align = Qt::AlignCenter}));
    hl->addWidget(ui::tlabel(QStringLiteral("Stay Updated with Planetary Movements and Personal Guidance"),
                             {.px = 13, .color = AppTheme::goldPale, .wrap = true, .align = Qt::AlignCenter}));
    col->addWidget(header);
    // The back arrow when there is a page to go back to.
    QTimer::singleShot(0, left, [this, left] {
        // This runs from the event loop, after the constructor has returned, because the screen
        // cannot have been placed in a stack before that. With the button as context the call is
        // dropped if the button is destroyed first.
        NavigationStack *nav = NavigationStack::of(this);
        // Index 0 is the bottom page, with nothing below it to return to. Without a stack the menu
        // icon stays too.
        const bool back = nav && nav->indexOf(nav->pageOf(this)) > 0;
        left->setIcon(icons::icon(back ? u"arrow_back" : u"menu", AppTheme::color(AppTheme::white), 24));
        left->setProperty("back", back);
    });

    m_tabs = new QWidget;
    // Installs itself on the tab row; buildTabs fetches this layout and casts it, so the type here
    // and there must agree.
    new QHBoxLayout(m_tabs);
    col->addWidget(m_tabs);

    auto *scroll = new ScrollPage({.margins = {20, 4, 20, 24}, .maxContentWidth = 860, .spacing = 12});
    m_list = scroll->contentLayout();
    // The list takes the spare height and scrolls by itself, while the header and the tabs stay in
    // view.
    col->addWidget(scroll, 1);
    frame->setBody(body);
    buildTabs();
    buildList();
    // Has to follow both builds, since it walks the maps of buttons and cards that they fill.
    applyCategory();
}

// Expects one of the names from categories. Any other name leaves no tab highlighted and hides all
// the cards.
void NotificationsScreen::selectCategory(const QString &c) {
    m_category = c;
    applyCategory();
}

void NotificationsScreen::buildTabs() {
    auto *lay = static_cast<QHBoxLayout *>(m_tabs->layout());
    lay->setContentsMargins(20, 14, 20, 12);
    lay->setSpacing(8);
    lay->addStretch(1);
    for (const QString &c : NotificationsModel::categories()) {
        auto *b = new QPushButton;
        b->setObjectName(QStringLiteral("tab:") + c);
        b->setCursor(Qt::PointingHandCursor);
        // Only the caption is translated. The handler below and the map keep the English name, so
        // the filter works the same in every language.
        onTranslationsChanged(b, [b, c] { b->setText(buttonText(ui::tr(c))); });
        connect(b, &QPushButton::clicked, this, [this, c] { selectCategory(c); });
        lay->addWidget(b);
        m_tabButtons.insert(c, b);
    }
    lay->addStretch(1);
}

// Builds one card from top to bottom: the badge row with the time, the picture beside the texts,
// then the action row. It only returns the card; buildList adds it to the layout and the map.
QWidget *NotificationsScreen::noticeCard(const NotificationItem &n) {
    const Assets *assets = m_services.assets.get();
    std::optional<QPixmap> mark;
    if (n.watermark == QLatin1String("temple")) mark = assetPixmap(assets, QStringLiteral("images/notif_temple_watermark.png"));
    auto *card = new NoticeCard(mark);
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder)).radius(16);
    card->setObjectName(QStringLiteral("notice:") + n.id);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(18, 14, 18, 14);
    col->setSpacing(10);
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    auto *dot = new QLabel;
    dot->setObjectName(QStringLiteral("dot"));
    // The style sheet's selector reads this property. It is set while the label is being built,
    // because Qt does not look at the rules again when a property changes later.
    dot->setProperty("notice", n.id);
    dot->setFixedSize(8, 8);
    top->addWidget(dot);
    auto *badge = ui::tlabel(n.badge, {.px = 11, .weight = 700, .color = n.badgeText});
    badge->setObjectName(QStringLiteral("badge"));
    badge->setProperty("notice", n.id);
    // Keeps the badge at the size of its text, so its coloured background does not stretch along
    // the row.
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    top->addWidget(badge);
    top->addStretch(1);
    top->addWidget(ui::tlabel(n.time, {.px = 11, .color = AppTheme::textFaint}));
    col->addLayout(top);

    auto *mid = new QHBoxLayout;
    mid->setSpacing(14);
    QLabel *pic = new QLabel;
    pic->setFixedSize(52, 52);
    if (auto pm = assetPixmap(assets, n.asset)) {
        // The label is 52 wide and the sheet gives it a border of 2 on each side, which leaves
        // exactly 48 for the picture.
        pic->setPixmap(circleCrop(*pm, 48));
        pic->setAlignment(Qt::AlignCenter);
        pic->setProperty("look", QStringLiteral("photo"));
    } else {
        // Without the photo the notice shows its own icon, and the look property switches the
        // border from a circle to a rounded square on maroon.
        pic->setPixmap(icons::pixmap(n.fallbackIcon, AppTheme::color(AppTheme::gold), 26, 2.0));
        pic->setAlignment(Qt::AlignCenter);
        pic->setProperty("look", QStringLiteral("icon"));
    }
    pic->setObjectName(QStringLiteral("picture"));
    mid->addWidget(pic, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(ui::tlabel(n.title, {.px = 15, .weight = 700, .color = AppTheme::maroon, .wrap = true}));
    texts->addWidget(ui::tlabel(n.body, {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
    mid->addLayout(texts, 1);
    col->addLayout(mid);

    auto *actions = new QHBoxLayout;
    if (!n.remedyArt.isEmpty()) {
        // When the artwork cannot be loaded the row simply goes without it, and the stretch below
        // still pushes the button to the right.
        if (auto art = assetPixmap(assets, n.remedyArt)) {
            auto *a = new QLabel;
            QPixmap s = art->scaledToHeight(56, Qt::SmoothTransformation);
            // The 56 pixels of height count as 28 on the page, which leaves the detail for screens
            // with a pixel ratio of 2.
            s.setDevicePixelRatio(2.0);
            a->setPixmap(s);
            actions->addWidget(a);
        }
    }
    actions->addStretch(1);
    auto *btn = new QPushButton;
    btn->setObjectName(QStringLiteral("action"));
    btn->setProperty("notice", n.id);
    btn->setCursor(Qt::PointingHandCursor);
    onTranslationsChanged(btn, [btn, text = n.buttonText] { btn->setText(buttonText(ui::tr(text))); });
    // The handler holds its own copy of the notice, so it does not depend on the reference passed
    // to this method.
    connect(btn, &QPushButton::clicked, this, [this, n] { activate(n); });
    actions->addWidget(btn);
    col->addLayout(actions);
    return card;
}

void NotificationsScreen::buildList() {
    // The const view keeps the loop from detaching Qt's implicitly shared list, which would copy
    // it.
    for (const NotificationItem &n : std::as_const(m_items)) {
        QWidget *card = noticeCard(n);
        // With a repeated id the later card would replace the earlier one in the map, and the
        // earlier one would then escape the filter and stay visible.
        m_cards.insert(n.id, card);
        m_list->addWidget(card);
    }
    // The stretch takes up the free height, so that a category with one or two cards shows them at
    // the top and not spread over the page.
    m_list->addStretch(1);
}

// Brings tabs and cards in line with the current category. It creates no widgets, so it can be
// called as often as needed.
void NotificationsScreen::applyCategory() {
    for (auto it = m_tabButtons.cbegin(); it != m_tabButtons.cend(); ++it) {
        QPushButton *b = it.value();
        const bool sel = it.key() == m_category;
        b->setIcon(icons::icon(QString::fromLatin1(tabIcon(it.key())), AppTheme::color(sel ? AppTheme::white : AppTheme::maroonText), 18));
        b->setProperty("look", sel ? QStringLiteral("tabOn") : QStringLiteral("tabOff"));
        // Qt does not evaluate property selectors again by itself; taking the style off and
        // putting it back makes the new look show.
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
    m_shown.clear();
    // Stores the matching ids in the order of the notices, which is the order the cards have on
    // the page.
    for (const NotificationItem &n : NotificationsModel::filter(m_items, m_category)) m_shown << n.id;
    // Hidden cards keep their place in the layout, so they come back in the same order when
    // another category is chosen.
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) it.value()->setVisible(m_shown.contains(it.key()));
}

// Gives the ids from the last applyCategory, in page order, whether or not the screen itself is
// visible.
QStringList NotificationsScreen::shownIds() const { return m_shown; }

// Sends the user where the notice's route points. A route with no branch here does nothing.
void NotificationsScreen::activate(const NotificationItem &n) {
    if (n.route == QLatin1String("transit_remedies")) {
        ScreenRequest r;
        r.screen = ScreenId::TransitRemedies;
        // The planet goes along with the request, so the Saturn, Jupiter and Rahu notices reach
        // the same screen with different planets.
        r.planet = n.planet;
        pushScreen(this, r, m_services);
    } else if (n.route == QLatin1String("horoscope")) {
        // The horoscope notice opens nothing new; it takes this page off the stack and returns to
        // the one below. The check for the top page keeps it from removing some other page that
        // lies above this one.
        if (NavigationStack *nav = NavigationStack::of(this); nav && nav->isTop(this)) nav->pop();
    } else if (n.route == QLatin1String("panchang")) {
        // The Ekadashi notice leads to the day's panchang on the home screen.
        if (Navigator *shell = Navigator::of(this)) shell->showHomeTab(3);
    }
}

} // namespace vt
