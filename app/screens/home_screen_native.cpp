/*
 * Builds the home page and keeps it current with the account, the language, the width and the
 * replies from the network. Present state is gathered into a DashboardView, and the part builders
 * read that view together with m_layout. The first show builds the page and its first paint starts
 * the requests. Later changes take the smallest step that will do: texts set again, tiles or the
 * date moved, one card replaced, or the whole page rebuilt. Builders also register texts and chip
 * rows in lists that outlive a single card, so rebuild must empty those lists before it builds
 * again.
 */
#include "screens/home_screen_native.h"

#include "services/festival_service.h"

#include "widgets/festival_strip.h"

#include "screens/daily/horoscope_model.h"

#include "screens/account_bridge.h"
#include "screens/home_screen_native_parts.h"
#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "services/clock.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/asset_image.h"
#include "widgets/brand_logo.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/header_band.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace vt {

using namespace dashboard;

namespace {
// The tab's one sheet: the avatar, the horoscope card's arrow, the AI card's
// tag and send button, and the upload button of the kundli card.
QString homeSheet() {
    using T = AppTheme;
    // The rules find their widgets by object name, so a builder that renames one loses its look.
    // Each radius is half the widget's side: 17 for the 34 pixel avatar, 19 for the arrow button
    // of 22 + 16 = 38, and 18 for the send button of 20 + 16 = 36. Change a size and its radius
    // together.
    return QStringLiteral("QPushButton#avatar { background: %1; color: %2; border: 1.5px solid %2;"
                          " border-radius: 17px; font-weight: 700; font-size: 15px; }"
                          "QToolButton#horoscopeGo { background: %3; border-radius: 19px; border: none; }"
                          "QToolButton#horoscopeGo:hover { background: %4; }"
                          "QLabel#aiTag { color: %2; border: 1px solid %5; border-radius: 8px; padding: 2px 8px; background: %6; }"
                          "QToolButton#aiSend { background: %2; border-radius: 18px; border: none; }"
                          "QToolButton#aiSend:hover { background: %7; }"
                          "QLabel#uploadPill { background: %2; border-radius: 10px; padding: 6px 14px; }")
        .arg(T::css(T::maroon), T::css(T::gold), T::css(T::amberPale), T::css(T::goldPale), T::css(T::goldEdge),
             T::css(T::goldWash), T::css(T::goldHover));
}

// A round icon button filled by the tab's sheet (iconButton's own sheet would
// keep it transparent).
QToolButton *roundButton(const QString &icon, QColor color, int px) {
    auto *b = new QToolButton;
    b->setIcon(icons::icon(icon, color, px));
    b->setIconSize(QSize(px, px));
    b->setCursor(Qt::PointingHandCursor);
    // The 16 extra pixels leave 8 on each side of the icon, and the sheet's radii count on this
    // sum. The caller must also set the object name that the sheet selects, or the button gets no
    // fill.
    b->setFixedSize(px + 16, px + 16);
    return b;
}
} // namespace

NativeHomeTab::NativeHomeTab(const AppServices &services, std::function<void(const QString &)> onNavigate,
                             QWidget *parent)
    : QWidget(parent), m_services(services), m_onNavigate(std::move(onNavigate)) {
    setObjectName(QStringLiteral("NativeHomeTab"));
    setStyleSheet(homeSheet());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new ScrollPage({.background = AppTheme::hubBg});
    m_content = scroll->contentWidget();
    m_column = scroll->contentLayout();
    outer->addWidget(scroll);
    // Painting is watched on the scrolled content and not on this widget, because the content is
    // what draws the page.
    m_content->installEventFilter(this);
    // Account events that change neither the name nor the birth data (the
    // start-up's restored session, a wallet refresh) leave the page as it is.
    account::onChanged(services, this, [this] {
        // The compared values are those stored by the last rebuild, so the test is against what
        // the page shows and not against the previous event.
        if (account::activeBirthData(m_services) == m_shownBirthData && account::username(m_services) == m_shownUser)
            return;
        rebuild();
    });
    ui::onLanguageChanged(this, [this] { retranslate(); });
    // Both requests start once the page is first drawn (see eventFilter), so
    // that neither the network stack's first use nor an early answer's card
    // delays the first frame.
}

void NativeHomeTab::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    const DashboardLayout l = DashboardModel::layoutFor(e->size().width());
    // When reflow cannot adapt the built page, the new layout must be stored before rebuild, which
    // reads it. The early return is enough there, as rebuilding places the chip rows afresh. In
    // the other cases the card width may still have changed, so the rows are checked again.
    if (l != m_layout && !reflow(l)) {
        m_layout = l;
        return rebuild();
    }
    flowChipRows();
}

// The sidebar takes the width of its labels, so a language change moves the
// page's width: mostly a tile column or the date card's place is all that
// differs, and the built page is kept.
bool NativeHomeTab::reflow(const DashboardLayout &l) {
    // The old layout is copied, given the two fields that can be changed in place, and compared
    // with the new one. Going from 4 to 3 tile columns with all else equal matches and moves the
    // tiles; if the margin differs too, the comparison fails and the caller rebuilds. A new layout
    // field therefore forces a rebuild until it is handled here.
    DashboardLayout moved = m_layout;
    moved.exploreColumns = l.exploreColumns;
    moved.dateBesideGreeting = l.dateBesideGreeting;
    if (moved != l || !m_tileGrid || !m_greet || !m_dateCard) return false;
    const DashboardLayout was = m_layout;
    // Both copies are set before the place functions run, since those read m_layout.
    m_layout = m_view.layout = l;
    if (l.exploreColumns != was.exploreColumns) placeTiles();
    if (l.dateBesideGreeting != was.dateBesideGreeting) placeDate();
    return true;
}

void NativeHomeTab::placeTiles() {
    // Must be above 0, as it divides the tile index. With 3 columns, tile 4 goes to row 1, column
    // 1.
    const int cols = m_layout.exploreColumns;
    // The tiles all leave the grid before the first is put back, so that none is placed in a cell
    // another still holds.
    for (QWidget *t : std::as_const(m_tiles)) m_tileGrid->removeWidget(t);
    for (int i = 0; i < m_tiles.size(); ++i) m_tileGrid->addWidget(m_tiles[i], i / cols, i % cols);
    // A grid does not forget columns it once had. After going from 4 to 3, column 3 is empty but
    // would still claim a share of the width, so its stretch is set to 0.
    for (int c = 0; c < std::max(cols, m_tileGrid->columnCount()); ++c) m_tileGrid->setColumnStretch(c, c < cols ? 1 : 0);
}

void NativeHomeTab::placeDate() {
    // Does nothing when buildHeader calls this for a card not yet in the grid; for reflow it frees
    // the old cell.
    m_greet->removeWidget(m_dateCard);
    if (m_layout.dateBesideGreeting) m_greet->addWidget(m_dateCard, 0, 1, Qt::AlignTop);
    else m_greet->addWidget(m_dateCard, 1, 0, Qt::AlignLeft);
    // Beside the greeting, the first column takes the spare width and pushes the date card to the
    // right edge.
    m_greet->setColumnStretch(0, m_layout.dateBesideGreeting ? 1 : 0);
}

// Only records how to set the text again; the builder sets the first text itself. The stored
// functions hold plain pointers, so they may run only while w lives, which retranslate checks
// first.
void NativeHomeTab::keepTranslated(QWidget *w, std::function<void()> apply) { m_texts.append({w, std::move(apply)}); }

void NativeHomeTab::keepTip(QWidget *w, const QString &english) {
    keepTranslated(w, [w, english] { w->setToolTip(ui::tr(english)); });
}

void NativeHomeTab::keepText(QPushButton *button, const QString &english) {
    keepTranslated(button, [button, english] { button->setText(ui::tr(english)); });
}

void NativeHomeTab::keepChipText(Chip *chip, const QString &english) {
    keepTranslated(chip, [chip, english] {
        // As the chip's constructor shows it: the leading emoji stays its picture.
        QString label = Chip::splitLeadingEmoji(ui::tr(english)).second;
        // A button reads a single "&" as a shortcut mark and hides it. "Wealth & Finances" is
        // passed as "Wealth && Finances" and shows one "&".
        chip->setText(label.replace(QLatin1Char('&'), QStringLiteral("&&")));
    });
}

void NativeHomeTab::retranslate() {
    // Entries of widgets that went away with a replaced card are dropped before any function runs,
    // because those functions would use dead pointers.
    m_texts.removeIf([](const auto &t) { return t.first.isNull(); });
    for (const auto &[w, apply] : std::as_const(m_texts)) apply();
    // Comes last, since the row choice depends on the width of the new words.
    flowChipRows();
}

bool NativeHomeTab::eventFilter(QObject *o, QEvent *e) {
    // Only the first paint counts. The timer lets that paint finish before widgets are swapped and
    // requests sent, and the event is passed on as usual.
    if (o == m_content && e->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, [this] {
            placeFestivals();
            fetchLivePanchang();
            fetchHoroscope();
        });
    }
    return QWidget::eventFilter(o, e);
}

void NativeHomeTab::placeFestivals() {
    // The section is made once. Without a slot on the page there is nowhere to put it, so nothing
    // is created.
    if (m_festivals || !m_festivalSlot) return;
    QWidget *slot = m_festivalSlot;
    QLayout *l = slot->parentWidget() ? slot->parentWidget()->layout() : nullptr;
    if (!l) return;
    m_festivals = new HinduFestivalsSection(HinduFestivalService::instance(m_services.http, m_services.clock),
                                            *m_services.clock);
    m_festivals->followLanguage(*m_services.translation);
    // replaceWidget returns the layout item of the old widget, which the caller owns. Deleting the
    // item leaves the slot widget itself alive, so that is hidden and released separately.
    delete l->replaceWidget(slot, m_festivals);
    slot->hide();
    slot->deleteLater();
    m_festivals->show();
}

// Only the horoscope card shows the reply, the sign and the category (and the
// notice that it is the general text): the rest of the page stays as it is.
void NativeHomeTab::refreshHoroscopeCard() { replacePart(QStringLiteral("horoscopeCard"), &NativeHomeTab::buildHoroscopeCard); }

// The part named `name` made again from the page's present description, in its
// place: the page keeps its scroll position and every other part.
void NativeHomeTab::replacePart(const QString &name, QWidget *(NativeHomeTab::*build)()) {
    QWidget *old = m_content->findChild<QWidget *>(name);
    QLayout *l = old && old->parentWidget() ? old->parentWidget()->layout() : nullptr;
    // If the part is not on the page, the whole page is built instead, and rebuild in turn does
    // nothing before the first show.
    if (!l) return rebuild();
    // The view is taken again before the builder runs, or the new card would show the old reply,
    // sign or category. Its layout is then set to the one the rest of the page was built with.
    m_view = view();
    m_view.layout = m_layout;
    QWidget *fresh = (this->*build)();
    delete l->replaceWidget(old, fresh);
    old->setObjectName(QString()); // gone once the loop turns; never found again
    old->hide();
    // Deletion must wait for the event loop: a category chip inside this very card may have sent
    // the click that led here.
    old->deleteLater();
    fresh->show();
}

void NativeHomeTab::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    if (m_shown) return;
    // Both the flag and the layout are set before rebuild, which returns at once without the flag
    // and builds from the layout. Later shows keep the page as it is.
    m_shown = true;
    m_layout = DashboardModel::layoutFor(width());
    rebuild();
}

DashboardView NativeHomeTab::view() const {
    DashboardInputs in;
    in.now = m_services.clock->now();
    in.birthData = account::activeBirthData(m_services);
    in.username = account::username(m_services);
    in.livePanchang = m_live;
    in.horoscope = m_horoscope;
    in.sign = m_sign;
    in.category = m_category;
    in.width = width();
    return DashboardModel::view(in);
}

void NativeHomeTab::navigate(const QString &key) {
    if (m_onNavigate) m_onNavigate(key);
}

void NativeHomeTab::rebuild() {
    if (!m_shown) return; // the first build waits for the real width
    // Kept for the account listener, which skips a rebuild while these still match.
    m_shownBirthData = account::activeBirthData(m_services);
    m_shownUser = account::username(m_services);
    m_view = view();
    m_view.layout = m_layout;
    // The festival section survives rebuilds: it is moved to this widget so that clearing the
    // column does not take it along.
    if (m_festivals) {
        m_festivals->hide();
        m_festivals->setParent(this); // out of the page that is cleared
    }
    clearLayout(m_column);
    // The input, texts, chip rows and tiles belong to the cleared page. They are reset before the
    // builders run, as these append to the lists.
    m_input = nullptr;
    m_texts.clear();
    m_chipRows.clear();
    m_tiles.clear();
    m_column->addWidget(buildHeader());
    m_column->addWidget(buildLower());
    m_column->addStretch(1);
}

QWidget *NativeHomeTab::buildHeader() {
    auto *band = new HeaderBand(assetPixmap(m_services.assets.get(), QStringLiteral("images/morvik_hero_bg.jpg")));
    auto *inner = new QWidget;
    auto *col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);

    // Top row: logo, bell, avatar.
    auto *top = new QHBoxLayout;
    top->addWidget(brandLogo(m_services.assets.get(), 44));
    top->addStretch(1);
    auto *bell = iconButton(QStringLiteral("notifications"), AppTheme::color(AppTheme::white), 24, ui::tr(QStringLiteral("Notifications & Alerts")));
    bell->setObjectName(QStringLiteral("bell"));
    keepTip(bell, QStringLiteral("Notifications & Alerts"));
    connect(bell, &QToolButton::clicked, this, [this] { navigate(QStringLiteral("notifications")); });
    top->addWidget(bell);
    auto *avatar = new QPushButton(m_view.initial);
    avatar->setObjectName(QStringLiteral("avatar"));
    // Without a name there may be no initial, and a person icon fills the circle.
    if (avatar->text().isEmpty()) avatar->setIcon(icons::icon(u"person", AppTheme::color(AppTheme::gold), 20));
    avatar->setFixedSize(34, 34);
    avatar->setCursor(Qt::PointingHandCursor);
    avatar->setToolTip(ui::tr(QStringLiteral("My Profile & Account")));
    keepTip(avatar, QStringLiteral("My Profile & Account"));
    connect(avatar, &QPushButton::clicked, this, [this] { showUserMenu(); });
    top->addWidget(avatar);
    col->addLayout(top);

    // Greeting and date.
    auto *greet = new QGridLayout;
    greet->setHorizontalSpacing(16);
    greet->setVerticalSpacing(12);
    auto *gl = new QVBoxLayout;
    gl->setSpacing(2);
    gl->addWidget(ui::tlabel(m_view.greeting, {.px = 14, .color = AppTheme::white85}));
    auto *nameLabel = ui::tlabel(m_view.userName,
                                 {.px = 26, .weight = 700, .color = AppTheme::onPrimary, .maxLines = 1});
    nameLabel->setObjectName(QStringLiteral("userName"));
    gl->addWidget(nameLabel);
    gl->addWidget(ui::tlabel(QStringLiteral("May Lord Morvik guide you with wisdom, peace and success today. 🙏"),
                             {.px = 13, .color = AppTheme::goldPale, .wrap = true}));
    greet->addLayout(gl, 0, 0);
    auto *date = new Card;
    date->fill(AppTheme::color(AppTheme::white)).radius(12);
    date->setObjectName(QStringLiteral("dateCard"));
    auto *dl = new QVBoxLayout(date);
    dl->setContentsMargins(14, 10, 14, 10);
    dl->setSpacing(2);
    auto *dr = new QHBoxLayout;
    dr->setSpacing(6);
    dr->addWidget(icons::label(u"calendar_today", 16, AppTheme::color(AppTheme::primary)));
    dr->addWidget(ui::tlabel(m_view.dateText, {.px = 13, .weight = 700, .color = AppTheme::maroon}));
    dl->addLayout(dr);
    auto *tithi = ui::tlabel(m_view.panchang.tithi, {.px = 12, .color = AppTheme::amberText, .wrap = true, .align = Qt::AlignCenter});
    // fetchLivePanchang finds the label by this name to change its text without rebuilding the
    // header.
    tithi->setObjectName(QStringLiteral("dateTithi"));
    dl->addWidget(tithi);
    // placeDate works on these two members, so they are set before it is called.
    m_greet = greet;
    m_dateCard = date;
    placeDate();
    col->addLayout(greet);

    // The two cards side by side on wide pages, one under the other otherwise.
    auto *cards = new QGridLayout;
    cards->setSpacing(16);
    cards->addWidget(buildHoroscopeCard(), 0, 0);
    if (m_layout.cardsSideBySide) {
        cards->addWidget(buildAiCard(), 0, 1);
        // Equal stretch gives both cards the same width, which cardContentWidth relies on when it
        // halves the page.
        cards->setColumnStretch(0, 1);
        cards->setColumnStretch(1, 1);
    } else {
        cards->addWidget(buildAiCard(), 1, 0);
    }
    col->addLayout(cards);

    auto *lay = new QVBoxLayout(band);
    lay->setContentsMargins(0, 0, 0, 0);
    const int m = m_layout.margin;
    lay->addWidget(centred(inner, DashboardModel::kMaxContentWidth, QMargins(m, 22, m, 26)));
    return band;
}

QWidget *NativeHomeTab::buildHoroscopeCard() {
    const ZodiacSign &sg = m_view.sign;
    auto *card = whiteCard();
    // replacePart looks the card up by this name, so it must match the one in
    // refreshHoroscopeCard.
    card->setObjectName(QStringLiteral("horoscopeCard"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(18, 16, 18, 16);
    col->setSpacing(12);
    auto *title = new QHBoxLayout;
    title->addWidget(icons::label(u"wb_sunny", 20, AppTheme::color(AppTheme::amber)));
    title->addWidget(ui::tlabel(QStringLiteral("Your Daily Horoscope"),
                                {.px = 15, .weight = 700, .color = AppTheme::maroon, .maxLines = 1}), 1);
    auto *chip = new Chip(ui::tr(sg.name), QStringLiteral("keyboard_arrow_down"));
    chip->setObjectName(QStringLiteral("signChip"));
    keepChipText(chip, sg.name);
    // A push button draws its icon on the leading side; reversing the direction puts the arrow
    // after the sign's name.
    chip->setLayoutDirection(Qt::RightToLeft);
    // Deepened past the bare minimum: the thin strokes of the Indian scripts read lighter than Latin ones.
    chip->colors({.fill = AppTheme::color(AppTheme::amberPale),
                  .text = AppTheme::color(AppTheme::inkOn(AppTheme::amberText, AppTheme::amberPale, 5.5)),
                  .border = AppTheme::color(AppTheme::amber)});
    connect(chip, &QPushButton::clicked, this, [this] { showSignPicker(); });
    title->addWidget(chip);
    col->addLayout(title);

    auto *body = new QHBoxLayout;
    body->setSpacing(14);
    auto *medal = new Card;
    medal->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonText))
        .border(AppTheme::color(AppTheme::gold), 2)
        .radius(36);
    medal->setFixedSize(72, 72);
    auto *ml = new QVBoxLayout(medal);
    ml->setContentsMargins(2, 2, 2, 2);
    // Read and cropped once for the page: decoding the picture again on each
    // rebuild of the card cost as much as the rest of it.
    if (m_view.medallionPicture && !m_medallion) {
        // m_medallion has three states: no value means not tried yet, a null pixmap means the
        // picture could not be read, and anything else is the picture. A failed read is thus not
        // repeated. The crop to 68 is the 72 pixel medal less its margin of 2 on each side.
        const std::optional<QPixmap> pic = assetPixmap(m_services.assets.get(), QStringLiteral("images/zodiac_aries_medallion.png"));
        m_medallion = pic ? circleCrop(*pic, 68) : QPixmap();
    }
    if (m_view.medallionPicture && !m_medallion->isNull()) {
        auto *img = new QLabel;
        img->setPixmap(*m_medallion);
        ml->addWidget(img, 0, Qt::AlignCenter);
    } else {
        auto *sym = ui::plainLabel(sg.symbol, {.px = 34, .color = AppTheme::gold, .align = Qt::AlignCenter});
        sym->setObjectName(QStringLiteral("signSymbol"));
        ml->addWidget(sym);
    }
    body->addWidget(medal);
    auto *nl = new QVBoxLayout;
    nl->setSpacing(2);
    nl->addStretch(1);
    nl->addWidget(ui::tlabel(sg.name, {.px = 20, .weight = 700, .color = AppTheme::maroon}));
    nl->addWidget(ui::tlabel(sg.dates, {.px = 12, .color = AppTheme::textMuted}));
    nl->addStretch(1);
    body->addLayout(nl, 1);
    auto *go = roundButton(QStringLiteral("chevron_right"), AppTheme::color(AppTheme::primary), 22);
    go->setObjectName(QStringLiteral("horoscopeGo"));
    go->setToolTip(ui::tr(QStringLiteral("Daily Horoscope")));
    keepTip(go, QStringLiteral("Daily Horoscope"));
    connect(go, &QToolButton::clicked, this, [this] { navigate(QStringLiteral("horoscope")); });
    body->addWidget(go, 0, Qt::AlignVCenter);
    col->addLayout(body);

    // The built-in texts are the same for every sign: never let them pass for this sign's day.
    if (m_horoscope == DashboardModel::fallbackPrediction()) {
        auto *notice = ui::tlabel(horoscope::fallbackNotice(),
                                  {.px = 12, .weight = 600, .color = AppTheme::amberText, .wrap = true});
        notice->setObjectName(QStringLiteral("predictionFallbackNotice"));
        col->addWidget(notice);
    }
    auto *text = ui::tlabel(m_view.prediction,
                            {.px = 13, .color = AppTheme::textDark, .wrap = true, .maxLines = 4});
    text->setObjectName(QStringLiteral("prediction"));
    // Room for four lines is held even for a short text, the same four as maxLines, so the card
    // does not jump in height when the category or reply changes.
    text->setMinimumHeight(text->fontMetrics().lineSpacing() * 4);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    col->addWidget(text);

    auto *pills = new QGridLayout;
    pills->setSpacing(8);
    const QStringList names = {"❤️ Love", "💼 Career", "🍃 Health", "📊 Finance"};
    QList<Chip *> chips;
    for (int i = 0; i < names.size(); ++i) {
        auto *p = new Chip(ui::tr(names[i]));
        p->setObjectName(QStringLiteral("pill%1").arg(i + 1));
        keepChipText(p, names[i]);
        p->setCheckable(true);
        // Categories count from 1, as 0 stands for none chosen. The third chip has i = 2 and is
        // checked when selectedPill is 3.
        p->setChecked(m_view.selectedPill == i + 1);
        p->colors({.fill = AppTheme::color(AppTheme::cream), .text = AppTheme::color(AppTheme::maroonText),
                   .border = AppTheme::color(AppTheme::cardLine), .selectedFill = AppTheme::color(AppTheme::amberPale),
                   .selectedText = AppTheme::color(AppTheme::amberText),
                   .selectedBorder = AppTheme::color(AppTheme::goldDeep)});
        p->textSize(12, 600);
        p->setMinimumWidth(0);
        connect(p, &QPushButton::clicked, this, [this, i] { tapCategory(i + 1); });
        chips << p;
    }
    // One row while the four fit the card; long words (Tamil, German) take two.
    placeInRows(pills, chips, int(chips.size()), 2);
    col->addLayout(pills);
    return card;
}

// Computed from the page width instead of asking the card, which may not be laid out yet. At width
// 1000 and margin 24, with no cap reached, inner is 952; two cards leave (952 - 16) / 2 = 468
// each, and 432 inside. The 16 must equal the spacing of the cards' grid, and the 36 the left and
// right margins of 18 set in both card builders.
int NativeHomeTab::cardContentWidth() const {
    const int m = m_layout.margin;
    const int inner = std::min(width(), DashboardModel::kMaxContentWidth + 2 * m) - 2 * m;
    return (m_layout.cardsSideBySide ? (inner - 16) / 2 : inner) - 36; // the cards' own margins
}

void NativeHomeTab::placeInRows(QGridLayout *grid, const QList<Chip *> &chips, int wide, int narrow) {
    m_chipRows.removeIf([](const ChipRows &r) { return r.grid.isNull(); });
    // The final 0 is the current number per row. It equals no real choice, so the first flowRows
    // call places the chips, which are in no grid until then.
    ChipRows rows{grid, {}, wide, narrow, 0};
    for (Chip *c : chips) rows.chips << c;
    m_chipRows << rows;
    // The stored copy is passed, not the local one, so that the chosen row size is remembered for
    // the next call.
    flowRows(m_chipRows.last());
}

void NativeHomeTab::flowChipRows() {
    m_chipRows.removeIf([](const ChipRows &r) { return r.grid.isNull(); });
    for (ChipRows &r : m_chipRows) flowRows(r);
}

// `wide` chips a row when a row of the widest fits the card, else `narrow`.
void NativeHomeTab::flowRows(ChipRows &r) const {
    // A row with a chip already destroyed belongs to a card on its way out and is left alone.
    if (std::any_of(r.chips.cbegin(), r.chips.cend(), [](const QPointer<Chip> &c) { return c.isNull(); })) return;
    int widest = 0;
    for (const Chip *c : std::as_const(r.chips)) widest = std::max(widest, c->sizeHint().width());
    int needed = 0;
    for (int i = 0; i < r.wide && i < r.chips.size(); ++i) needed += r.chips[i]->sizeHint().width();
    // Columns are equally wide, so each must hold the widest chip. Hints of 90, 100, 80 and 110
    // with spacing 8 need 4 * 110 + 3 * 8 = 464: a card of 432 gets two rows of two, one of 500 a
    // single row.
    needed = std::max(needed, widest * r.wide) + r.grid->horizontalSpacing() * (r.wide - 1);
    const int perRow = needed <= cardContentWidth() ? r.wide : r.narrow;
    // Most resizes do not change the choice, and the grid is then not touched.
    if (perRow == r.perRow) return;
    r.perRow = perRow;
    for (Chip *c : std::as_const(r.chips)) r.grid->removeWidget(c);
    for (int i = 0; i < r.chips.size(); ++i) r.grid->addWidget(r.chips[i], i / perRow, i % perRow);
    // On going from four to two a row, columns 2 and 3 are emptied and must lose their stretch, or
    // they would keep half of the card.
    for (int c = 0; c < r.wide; ++c) r.grid->setColumnStretch(c, c < perRow ? 1 : 0);
}

QWidget *NativeHomeTab::buildAiCard() {
    auto *card = new Card;
    card->gradient(AppTheme::color(AppTheme::aiCardTop), AppTheme::color(AppTheme::aiCardBottom))
        .border(AppTheme::color(AppTheme::goldEdge), 1)
        .radius(16);
    card->setObjectName(QStringLiteral("aiCard"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(18, 16, 18, 16);
    col->setSpacing(12);
    auto *title = new QHBoxLayout;
    title->addWidget(icons::label(u"auto_awesome", 20, AppTheme::color(AppTheme::gold)));
    title->addWidget(ui::tlabel(QStringLiteral("Vedic AI Astrologer"),
                                {.px = 15, .weight = 700, .color = AppTheme::onPrimary, .maxLines = 1}), 1);
    auto *tag = ui::tlabel(QStringLiteral("D1·D9·D60·Transit"), {.px = 10, .weight = 700, .color = AppTheme::gold});
    tag->setObjectName(QStringLiteral("aiTag"));
    title->addWidget(tag);
    col->addLayout(title);
    col->addWidget(ui::tlabel(QStringLiteral("Ask any question about Marriage Timing, Career, Past Life Karma or Wealth. "
                                             "Answered in simple everyday language using Parashari divisional charts & "
                                             "current transits."),
                              {.px = 12, .color = AppTheme::white85, .wrap = true}));
    auto *chips = new QGridLayout;
    chips->setSpacing(8);
    QList<Chip *> made;
    int n = 0;
    for (const QString &q : {QStringLiteral("💍 When will I get married?"), QStringLiteral("💼 Career Growth (D10)"),
                             QStringLiteral("🕉️ Past Life Karma (D60)"), QStringLiteral("💰 Wealth & Finances (D2)")}) {
        auto *c = new Chip(ui::tr(q));
        c->setObjectName(QStringLiteral("aiChip%1").arg(n));
        keepChipText(c, q);
        c->colors({.fill = AppTheme::color(AppTheme::whiteWash), .text = AppTheme::color(AppTheme::goldCream),
                   .border = AppTheme::color(AppTheme::goldEdge)});
        c->textSize(12, 500);
        c->setMinimumWidth(0);
        // The question is captured by value in its English source form, so that is what is sent on
        // even when the chip shows a translation.
        connect(c, &QPushButton::clicked, this, [this, q] { openAiAstrologer(q); });
        made << c;
        ++n;
    }
    placeInRows(chips, made, 2, 1);
    col->addLayout(chips);
    // Takes up spare height, so the input row stays at the bottom when the neighbouring card is
    // taller.
    col->addStretch(1);

    auto *inputRow = new QHBoxLayout;
    inputRow->setSpacing(8);
    m_input = new QLineEdit;
    m_input->setObjectName(QStringLiteral("aiQuestion"));
    m_input->setPlaceholderText(ui::tr(QStringLiteral("Ask anything (e.g. When will I get married?)...")));
    // Captures the present pointer and not the member, which a rebuild points at another field.
    keepTranslated(m_input, [input = m_input] {
        input->setPlaceholderText(ui::tr(QStringLiteral("Ask anything (e.g. When will I get married?)...")));
    });
    // The typed text lives in m_question, so a rebuild does not lose it. It is put back before
    // textChanged is connected, which avoids a needless echo.
    m_input->setText(m_question);
    connect(m_input, &QLineEdit::textChanged, this, [this](const QString &t) { m_question = t; });
    connect(m_input, &QLineEdit::returnPressed, this, [this] {
        // Enter opens the astrologer only when submitQuestion gives a question, whereas the send
        // button opens it with whatever sendQuestion returns.
        if (auto q = DashboardModel::submitQuestion(m_question)) openAiAstrologer(*q);
    });
    inputRow->addWidget(m_input, 1);
    auto *send = roundButton(QStringLiteral("send"), AppTheme::color(AppTheme::maroon), 20);
    send->setObjectName(QStringLiteral("aiSend"));
    send->setToolTip(ui::tr(QStringLiteral("Ask Vedic AI Astrologer")));
    keepTip(send, QStringLiteral("Ask Vedic AI Astrologer"));
    connect(send, &QToolButton::clicked, this, [this] { openAiAstrologer(DashboardModel::sendQuestion(m_question)); });
    inputRow->addWidget(send);
    col->addLayout(inputRow);
    return card;
}

void NativeHomeTab::selectSign(const QString &key) {
    // Set first, because both the redrawn card and the request read it. The card changes at once,
    // without waiting for the reply.
    m_sign = key;
    refreshHoroscopeCard();
    fetchHoroscope();
}

void NativeHomeTab::tapCategory(int c) {
    // Tapping the chosen category again clears it: with 2 chosen, 2 gives 0 and 3 gives 3. No
    // request follows, as the text is picked from the reply already held.
    m_category = m_category == c ? 0 : c;
    refreshHoroscopeCard();
}

QString NativeHomeTab::shownPrediction() const { return DashboardModel::predictionText(m_horoscope, m_category); }

void NativeHomeTab::openAiAstrologer(const QString &question) { vt::openAiAstrologer(this, m_services, question); }

QCoro::Task<void> NativeHomeTab::fetchHoroscope() {
    // Taken before the wait, during which the tab may be destroyed. Until alive is checked, only
    // locals may be used.
    auto alive = guard(this);
    QUrl url(m_services.productBaseUrl + QStringLiteral("/api/horoscope.php"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("sign"), m_sign.toLower());
    q.addQueryItem(QStringLiteral("period"), QStringLiteral("daily"));
    url.setQuery(q);
    // A shared copy in the coroutine keeps the client alive for the whole request, even if the tab
    // goes first.
    std::shared_ptr<Http> http = m_services.http;
    const HttpResponse r = co_await http->get(url, 8000);
    if (!alive) co_return;
    std::optional<QJsonObject> horoscope = DashboardModel::horoscopeFromReply(r);
    // An equal reply changes nothing on the card, so it is not made again.
    if (horoscope == m_horoscope) co_return;
    m_horoscope = std::move(horoscope);
    refreshHoroscopeCard();
}

QCoro::Task<void> NativeHomeTab::fetchLivePanchang() {
    auto alive = guard(this);
    const QJsonObject v = co_await account::advancedPanchang(m_services, 28.6139, 77.209);
    // An empty answer keeps the values already shown.
    if (!alive || v.isEmpty()) co_return;
    // Stored in every case; the parts that show it are made again only when it changes.
    const PanchangValues before = panchang();
    // The earlier values are taken before this line; afterwards panchang() would already reflect
    // the new answer and the comparison would find no change.
    m_live = v;
    if (before == panchang()) co_return;
    // Must run before the date label is set, since it renews m_view, from which the label's text
    // is read. The label is in the header, outside the replaced card, so it needs its own update.
    replacePart(QStringLiteral("panchangCard"), &NativeHomeTab::buildPanchangCard);
    if (auto *tithi = m_content->findChild<TText *>(QStringLiteral("dateTithi")))
        tithi->setSourceText(m_view.panchang.tithi);
}

} // namespace vt
