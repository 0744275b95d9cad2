/*
 * Draws a strip of festival cards under a head with filter chips, and builds the bottom sheet that
 * a card's link opens. The constructor builds head and body once, then takes the service's cached
 * list or waits for the fetched one; both go through setList. A new list, a filter tap and a
 * language switch all end in render, which reads today from the clock, picks spinner, empty note
 * or strip, and leaves the cards to renderCards. render uses the widgets made by buildHead and
 * buildBody, so those must run first.
 */
#include "widgets/festival_strip.h"

#include "widgets/rounded_backdrop.h"
#include "utils/festival_calendar.h"
#include "utils/festival_list.h"
#include "widgets/scroll_page.h"

#include "services/festival_service.h"
#include "utils/app_theme.h"
#include "utils/clock.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

// The locale is pinned to English, so day and month names come out in English whatever the
// system's locale is.
QString englishDate(const QDateTime &d, const char *format) {
    return QLocale(QLocale::English).toString(d.date(), QString::fromLatin1(format));
}

// The card's date line: the day, or the note for a year without dates.
QString dateLine(const HinduFestival &f, QDate today, const char *format) {
    // `today` matters only for a festival without a valid date, where its year goes into the note;
    // a valid date ignores it.
    return f.date.isValid() ? englishDate(f.date, format) : festivalDatesUnavailableText(today.year());
}

QLabel *badge(const QString &text, QRgb fill, QRgb ink) {
    auto *l = ui::tlabel(text, {.px = 11, .weight = 700, .color = ink});
    setBackdrop(l, {.fill = QColor::fromRgba(fill), .radius = 9, .padding = {8, 2, 8, 2}});
    // The indent a framed label takes, as the styled pills had.
    l->setIndent(l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    return l;
}

QLabel *symbol(const QString &e, int px) {
    auto *l = new QLabel(e);
    QFont f = l->font();
    f.setPixelSize(px);
    l->setFont(f);
    return l;
}

QProgressBar *busyIndicator() {
    auto *p = new QProgressBar;
    // A range of 0 to 0 puts a QProgressBar in its busy mode: it moves without showing a share
    // done, so no value is ever set.
    p->setRange(0, 0);
    p->setTextVisible(false);
    p->setFixedSize(160, 4);
    return p;
}

} // namespace

HinduFestivalsSection::HinduFestivalsSection(HinduFestivalService &service, const Clock &clock, QWidget *parent)
    : QFrame(parent), m_service(service), m_clock(clock) {
    // The sheet below selects by object name, so this name and those of the head, band and link
    // must match its selectors, or the part loses its colours without any error.
    setObjectName(QStringLiteral("festivalStrip"));
    // The strip's ground, its head's band, the cards' bands (by whether the
    // festival is near) and their links in one sheet.
    setStyleSheet(QStringLiteral("#festivalStrip { background: %1; border-radius: 14px; }\n"
                                 "#festivalHead { background: %2; border-top-left-radius: 14px; border-top-right-radius: 14px; }\n"
                                 "QFrame#band { background: %3; border-top-left-radius: 12px; border-top-right-radius: 12px; }\n"
                                 "QFrame#band[near=\"true\"] { background: %4; }\n"
                                 "QPushButton#detailLink { color: %5; font-weight: 700; border: none; text-align: left; padding: 0; }")
                      .arg(AppTheme::css(AppTheme::onPrimary), AppTheme::css(AppTheme::maroonDeep), AppTheme::css(AppTheme::tileFill),
                           AppTheme::css(AppTheme::amberPale), AppTheme::css(AppTheme::primary)));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(buildHead());
    root->addWidget(buildBody());
    // With a cached list the strip is complete when the constructor returns. loaded() is then
    // emitted before a caller can connect to it, so a caller has to ask isLoading() as well as
    // listen for the signal.
    if (auto c = service.cached()) {
        setList(std::move(c));
        return;
    }
    // Nothing is cached: this first render labels the chips and shows the busy bar while the fetch
    // runs.
    render();
    QPointer<HinduFestivalsSection> self(this);
    // The answer may arrive after the strip is gone; the QPointer turns null then and the list is
    // dropped.
    QCoro::connect(service.getFestivals(), this, [self](std::shared_ptr<const QList<HinduFestival>> list) {
        if (self) self->setList(std::move(list));
    });
}

void HinduFestivalsSection::followLanguage(TranslationService &service) {
    // Chip labels and card links get their text in render, so running it again is enough to
    // re-text them; no card is rebuilt for a language.
    onLanguageSwitch(this, service, [this] { render(); });
}

// The one way a list gets in, cached or fetched. Loading ends even when the pointer is null;
// shown() then gives an empty list and the empty note appears.
void HinduFestivalsSection::setList(std::shared_ptr<const QList<HinduFestival>> list) {
    m_list = std::move(list);
    m_loading = false;
    // Must come before render: the generation is part of the key by which renderCards knows its
    // cards are stale. The first list takes it from 0 to 1, so cards of an earlier list can't be
    // shown for this one.
    ++m_listGeneration;
    render();
    emit loaded();
}

void HinduFestivalsSection::setFilter(const QString &filter) {
    m_filter = filter;
    render();
}

// Filtered afresh at every call against the clock's reference date, so the result can change from
// one day to the next with the same list and filter. Empty until a list has arrived.
QList<HinduFestival> HinduFestivalsSection::shown() const {
    if (!m_list) return {};
    return festivals::filtered(*m_list, m_filter, festivalcal::referenceDate(m_clock.now()));
}

QWidget *HinduFestivalsSection::buildHead() {
    auto *head = new QFrame(this);
    head->setObjectName(QStringLiteral("festivalHead"));
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(16, 12, 16, 12);
    hl->setSpacing(10);
    auto *om = symbol(QStringLiteral("🕉️"), 22);
    ui::setInk(om, AppTheme::gold);
    hl->addWidget(om);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(ui::tlabel(QStringLiteral("Hindu Festivals & Vedic Vrats"),
                                 {.px = 15, .weight = 700, .color = AppTheme::gold, .wrap = true, .maxLines = 2}));
    titles->addWidget(ui::tlabel(QStringLiteral("• Sacred Tithis & Spiritual Significance"),
                                 {.px = 11, .color = AppTheme::white85, .wrap = true, .maxLines = 2}));
    hl->addLayout(titles, 1);
    const ChipColors onDark{.fill = AppTheme::color(AppTheme::whiteWash), .text = AppTheme::color(AppTheme::onPrimary),
                            .border = AppTheme::color(AppTheme::goldEdge), .selectedFill = AppTheme::color(AppTheme::amber),
                            .selectedText = AppTheme::color(AppTheme::maroonDeep),
                            .selectedBorder = AppTheme::color(AppTheme::amber)};
    auto *filters = new WrapRow(head, 6); // under one another beside the title in a narrow page
    for (const char *key : festivals::kFilters) {
        const QString k = QString::fromLatin1(key);
        auto *chip = new Chip(QString(), {}, filters);
        chip->colors(onDark).padding(4, 12);
        chip->setCheckable(true);
        chip->setObjectName(QStringLiteral("filter:") + k);
        // The untranslated key stays on the chip. render compares it with m_filter and translates
        // it for the label, so the filter never depends on the language shown.
        chip->setProperty("vtFilter", k);
        // A click on a checkable button flips its check first. Tapping the chip already on would
        // leave it unchecked, but setFilter runs render, which checks it again.
        connect(chip, &QPushButton::clicked, this, [this, k] { setFilter(k); });
        filters->add(chip);
        m_filters.append(chip);
    }
    hl->addWidget(filters);
    return head;
}

// Brings every changing part in line with the list, filter, day and language. It may be called at
// any time once head and body exist, and repeating it with nothing changed rebuilds no card.
void HinduFestivalsSection::render() {
    for (Chip *chip : std::as_const(m_filters)) {
        const QString k = chip->property("vtFilter").toString();
        const bool on = k == m_filter;
        chip->setLabel(ui::tr(k));
        chip->setChecked(on);
        // Styled again only when its weight changes.
        if (chip->property("vtOn").toInt() != int(on) + 1) {
            // Stored as 1 for off and 2 for on, because an unset property reads as 0. The first
            // render thus differs from both and sets the text size even for a chip that starts
            // off.
            chip->setProperty("vtOn", int(on) + 1);
            chip->textSize(12, on ? 700 : 500);
        }
    }
    const QDate today = festivalcal::referenceDate(m_clock.now());
    const QList<HinduFestival> list = m_loading ? QList<HinduFestival>() : shown();
    // 180 px while loading, 120 px for the empty note, and -1 for no fixed height, when the cards
    // decide.
    const int height = m_loading ? 180 : list.isEmpty() ? 120 : -1;
    if (height > 0) m_body->setFixedHeight(height);
    else {
        // setFixedHeight set both the minimum and the maximum, so both have to be released;
        // otherwise the body would stay at 180 or 120 px and cut the cards.
        m_body->setMinimumHeight(0);
        m_body->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    m_busy->setVisible(m_loading);
    m_empty->setVisible(!m_loading && list.isEmpty());
    // The list is empty while loading too, so busy bar, note and strip exclude one another:
    // exactly one of them is visible.
    m_strip->setVisible(!list.isEmpty());
    renderCards(list, today);
}

// Busy bar, empty note and strip share one column, and render decides which is seen. The row
// starts with only a stretch; renderCards puts the cards before it.
QWidget *HinduFestivalsSection::buildBody() {
    m_body = new QWidget(this);
    auto *bl = new QVBoxLayout(m_body);
    bl->setContentsMargins(14, 12, 14, 14);
    m_busy = busyIndicator();
    bl->addWidget(m_busy, 0, Qt::AlignCenter);
    m_empty = ui::tlabel(QStringLiteral("No festivals found for the selected filter."), {.px = 13, .color = AppTheme::textMuted, .align = Qt::AlignCenter});
    bl->addWidget(m_empty, 0, Qt::AlignCenter);
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("festivalRow"));
    m_row = new QHBoxLayout(row);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(14);
    m_row->addStretch(1);
    m_strip = sideStrip(row, 236);
    m_strip->setProperty("scrollsSideways", true);
    bl->addWidget(m_strip);
    return m_body;
}

// The row shows the list's cards in its order; a card not shown is hidden
// and kept for the next filter, and its link follows the language.
void HinduFestivalsSection::renderCards(const QList<HinduFestival> &list, QDate today) {
    // Generation and day together, such as "1|2025-03-01". The day belongs in it because a card's
    // countdown and near colours are fixed when it is built.
    const QString cardsFor = QStringLiteral("%1|%2").arg(m_listGeneration).arg(today.toString(Qt::ISODate));
    if (cardsFor != m_cardsFor) {
        for (QWidget *card : std::as_const(m_cards)) {
            m_row->removeWidget(card);
            // The card lives on until the event loop runs again, so it is taken out of the row
            // first and its pointer is dropped from m_cards right after.
            card->deleteLater();
        }
        m_cards.clear();
        // Needed even when the same festivals come back: on a new day the keys are unchanged, and
        // with the old order kept the test below would find no difference and never put the new
        // cards in the row.
        m_cardOrder.clear();
        m_cardsFor = cardsFor;
    }
    QStringList keys;
    for (const HinduFestival &f : list) {
        // The date is part of the key so that entries with one id on different days get a card
        // each. An invalid date gives an empty string, so the key then ends in the bar.
        const QString key = f.id + QLatin1Char('|') + f.date.toString(Qt::ISODate);
        keys.append(key);
        // Cards are built on first need: a festival that no chosen filter has shown yet has none.
        if (!m_cards.contains(key)) m_cards.insert(key, festivalCard(f, today));
    }
    if (keys != m_cardOrder) {
        while (QLayoutItem *it = m_row->takeAt(0)) delete it; // the cards stay
        for (const QString &k : keys) m_row->addWidget(m_cards.value(k));
        // Emptying the row took the stretch as well. Without it a few cards would be spread over
        // the width rather than kept at the left.
        m_row->addStretch(1);
        m_cardOrder = keys;
    }
    // The ampersands are doubled after translating, so one in the translated text is covered too.
    // QPushButton::text() returns them doubled, which lets the comparison below match.
    const QString link = ui::tr(QStringLiteral("View Significance & Vidhi")).replace(u'&', QStringLiteral("&&")) +
                         QStringLiteral("  →");
    // Runs after the row is filled, because a new card has no parent until addWidget gives it one.
    // Hidden cards are visited too, so their links already have the right language when a filter
    // brings them back.
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        const bool on = keys.contains(it.key());
        // isVisibleTo asks about the card within its row. isVisible would be false for all cards
        // whenever the strip or its page is hidden, and the comparison would tell nothing.
        if (it.value()->isVisibleTo(m_row->parentWidget()) != on) it.value()->setVisible(on);
        if (auto *b = it.value()->findChild<QPushButton *>(QStringLiteral("detailLink")); b && b->text() != link)
            b->setText(link);
    }
}

// Builds a card for one day only: near and the countdown are worked out from `today` here and not
// updated later. The card is returned without a parent and joins the row in renderCards.
QWidget *HinduFestivalsSection::festivalCard(const HinduFestival &f, QDate today) {
    const bool near = festivals::isNear(f, today);
    auto *card = new Card;
    card->setObjectName(QStringLiteral("festival:") + f.id);
    card->fill(AppTheme::color(AppTheme::onPrimary))
        .border(AppTheme::color(near ? AppTheme::amber : AppTheme::tileBorder), near ? 1.5 : 1.0)
        .radius(12);
    card->setFixedSize(320, 220);
    auto *cl = new QVBoxLayout(card);
    cl->setContentsMargins(0, 0, 0, 10);
    cl->setSpacing(6);

    auto *band = new QFrame;
    band->setObjectName(QStringLiteral("band"));
    // Set before the band is first styled, since a style sheet does not by itself look again at a
    // property changed later. A card's nearness never changes, as a new day brings a new card.
    band->setProperty("near", near);
    auto *bl = new QHBoxLayout(band);
    bl->setContentsMargins(12, 8, 12, 8);
    // Drawn from a picture made once: a colour glyph decoded at every paint made a filter tap's frame slow.
    bl->addWidget(ui::emojiLabel(f.iconSymbol, QString(), {.px = 20}));
    // The card is fixed in width: a long date gives way to the countdown.
    bl->addWidget(ui::tlabel(dateLine(f, today, "d MMM yyyy"),
                             {.px = 12, .weight = 600, .color = AppTheme::textBrown, .maxLines = 1}),
                  1);
    auto *count = badge(f.countdownText(today), near ? AppTheme::iconRust : AppTheme::divider,
                        near ? AppTheme::onPrimary : AppTheme::textMuted);
    count->setObjectName(QStringLiteral("countdown"));
    bl->addWidget(count);
    cl->addWidget(band);

    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(12, 0, 12, 0);
    inner->setSpacing(4);
    inner->addWidget(ui::tlabel(f.name, {.px = 15, .weight = 700, .color = AppTheme::maroon, .wrap = true, .maxLines = 2}));
    inner->addWidget(ui::tlabel(f.sanskritName, {.px = 12, .color = AppTheme::textBrown, .wrap = true, .maxLines = 2}));
    auto *chip = badge(f.hinduMonth + QStringLiteral(" • ") + f.tithi, AppTheme::goldTint, AppTheme::amberText);
    inner->addWidget(chip, 0, Qt::AlignLeft);
    // Two lines of what the detail sheet shows whole.
    auto *preview = ui::tlabel(f.significance, {.px = 12, .color = AppTheme::textBody, .wrap = true, .maxLines = 2});
    preview->setObjectName(QStringLiteral("preview"));
    inner->addWidget(preview);
    // Takes up the spare height of the fixed card, so the link sits at the bottom whether the name
    // and preview fill one line or two.
    inner->addStretch(1);
    // "&&": a single ampersand would mark a shortcut letter.
    auto *link = new QPushButton; // texted by renderCards
    link->setObjectName(QStringLiteral("detailLink"));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    // The handler keeps its own copy, as `f` is only a reference into a list that is gone by the
    // time of a click.
    const HinduFestival copy = f;
    connect(link, &QPushButton::clicked, this, [this, copy, today] { showFestivalDetailSheet(this, copy, today); });
    inner->addWidget(link, 0, Qt::AlignLeft);
    cl->addLayout(inner, 1);
    return card;
}

// A 1000 px window gives (1000 - 720) / 2 = 140 on each side and leaves 720 for the sheet; at 760
// or less the margin is 0 and the sheet takes the full width.
int festivalSheetSideMargin(int windowWidth) { return windowWidth > 760 ? (windowWidth - 720) / 2 : 0; }

namespace {

QWidget *infoItem(const QString &icon, const QString &label, const QString &value) {
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(3);
    l->addWidget(icons::label(icon, 20, AppTheme::color(AppTheme::amber)), 0, Qt::AlignHCenter);
    l->addWidget(ui::tlabel(label, {.px = 11, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
    l->addWidget(ui::tlabel(value, {.px = 12, .weight = 700, .color = AppTheme::textDark, .wrap = true,
                                    .align = Qt::AlignCenter, .maxLines = 2}));
    return w;
}

// The detail sheet's root: its ground, its head's band and the festival's
// symbol disc in its one sheet.
class FestivalSheet : public QFrame {
public:
    // The names sheetHead and festivalSymbol are given to their widgets in showFestivalDetailSheet
    // and have to stay the same as in these selectors.
    FestivalSheet() {
        setObjectName(QStringLiteral("festivalSheet"));
        setStyleSheet(QStringLiteral("#festivalSheet { background: %1; border-top-left-radius: 18px; "
                                     "border-top-right-radius: 18px; }\n"
                                     "#sheetHead { background: %2; }\n"
                                     "QLabel#festivalSymbol { background: %3; border-radius: 24px; }")
                          .arg(AppTheme::css(AppTheme::cream), AppTheme::css(AppTheme::maroonDeep),
                               AppTheme::css(AppTheme::whiteWash)));
    }
};

// The text has no line limit here, unlike the card's preview; the sheet's scroll area takes
// whatever height it needs.
Card *sectionCard(const QString &icon, const QString &heading, const QString &text) {
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::onPrimary)).border(AppTheme::color(AppTheme::tileBorder)).radius(12);
    auto *l = new QVBoxLayout(c);
    l->setContentsMargins(14, 12, 14, 12);
    l->setSpacing(6);
    auto *h = new QHBoxLayout;
    h->addWidget(icons::label(icon, 18, AppTheme::color(AppTheme::maroon)));
    h->addWidget(ui::tlabel(heading, {.px = 14, .weight = 700, .color = AppTheme::maroon, .wrap = true}), 1);
    l->addLayout(h);
    l->addWidget(ui::tlabel(text, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    return c;
}

} // namespace

// Head and handle stay in place while the facts, sections and mantra scroll beneath them. All
// texts are taken from `f` during the call, so the festival need not outlive it.
ModalOverlay *showFestivalDetailSheet(QWidget *anchor, const HinduFestival &f, QDate today) {
    auto *panel = new FestivalSheet;
    auto *pl = new QVBoxLayout(panel);
    pl->setContentsMargins(0, 8, 0, 0);
    pl->setSpacing(8);
    pl->addWidget(sheetHandle(AppTheme::textFaint, 4), 0, Qt::AlignHCenter);

    auto *head = new QFrame;
    head->setObjectName(QStringLiteral("sheetHead"));
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(16, 12, 12, 12);
    hl->setSpacing(12);
    auto *circle = symbol(f.iconSymbol, 24);
    circle->setFixedSize(48, 48);
    circle->setAlignment(Qt::AlignCenter);
    circle->setObjectName(QStringLiteral("festivalSymbol"));
    // Where no colour emoji font draws the symbol, its plain glyph takes the ink: light on the dark head.
    ui::setInk(circle, AppTheme::gold);
    hl->addWidget(circle);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(ui::tlabel(f.name, {.px = 18, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    names->addWidget(ui::tlabel(f.sanskritName, {.px = 13, .color = AppTheme::white85, .wrap = true}));
    auto *when = new QHBoxLayout;
    when->setSpacing(8);
    when->addWidget(badge(f.countdownText(today), AppTheme::amber, AppTheme::maroonDeep));
    when->addWidget(ui::tlabel(dateLine(f, today, "dddd, d MMMM yyyy"), {.px = 12, .color = AppTheme::white85}), 1);
    names->addLayout(when);
    hl->addLayout(names, 1);
    auto *close = new QPushButton;
    close->setObjectName(QStringLiteral("closeSheet"));
    close->setIcon(icons::icon(u"close", AppTheme::color(AppTheme::onPrimary), 22));
    close->setFlat(true);
    close->setCursor(Qt::PointingHandCursor);
    hl->addWidget(close, 0, Qt::AlignTop);
    pl->addWidget(head);

    auto *content = new QWidget;
    auto *col = new QVBoxLayout(content);
    col->setContentsMargins(16, 8, 16, 16);
    col->setSpacing(12);
    auto *facts = new Card;
    facts->fill(AppTheme::color(AppTheme::onPrimary)).border(AppTheme::color(AppTheme::tileBorder)).radius(12);
    auto *fl = new QHBoxLayout(facts);
    fl->setContentsMargins(8, 8, 8, 8);
    fl->addWidget(infoItem(QStringLiteral("calendar_month"), QStringLiteral("Tithi & Month"),
                           f.hinduMonth + QStringLiteral(" • ") + f.tithi), 1);
    fl->addWidget(infoItem(QStringLiteral("brightness_3"), QStringLiteral("Paksha"), f.paksha), 1);
    fl->addWidget(infoItem(QStringLiteral("self_improvement"), QStringLiteral("Primary Deity"), f.deity), 1);
    col->addWidget(facts);
    col->addWidget(sectionCard(QStringLiteral("auto_awesome"), QStringLiteral("Vedic Spiritual Significance & Divine Origin"),
                               f.significance));
    col->addWidget(sectionCard(QStringLiteral("public"), QStringLiteral("Astrological Significance & Planetary Alignment"),
                               f.astrologicalSignificance));
    col->addWidget(sectionCard(QStringLiteral("spa"), QStringLiteral("Puja Vidhi, Fasting Discipline & Upay"),
                               f.ritualsAndUpay));
    auto *mantraBox = new Card;
    mantraBox->fill(AppTheme::color(AppTheme::amberPale)).border(AppTheme::color(AppTheme::amber)).radius(12);
    auto *ml = new QVBoxLayout(mantraBox);
    ml->setContentsMargins(14, 12, 14, 12);
    ml->addWidget(ui::tlabel(QStringLiteral("Sacred Chanting Mantra"), {.px = 14, .weight = 700, .color = AppTheme::amberText}));
    // The mantra stands in Devanagari; the reading line under it is written
    // in the language's own script.
    QString mantraText = f.mantra;
    // Only what follows the first line break is translated. For "abc\nxyz" the cut is 3: left(4)
    // keeps "abc" with its break and mid(4) hands "xyz" to the translation. A mantra without a
    // break stays as it is.
    if (const qsizetype cut = mantraText.indexOf(u'\n'); cut >= 0)
        mantraText = mantraText.left(cut + 1) + ui::tr(mantraText.mid(cut + 1));
    auto *mantra = ui::plainLabel(mantraText, {.px = 16, .color = AppTheme::maroon, .wrap = true, .align = Qt::AlignCenter});
    mantra->setObjectName(QStringLiteral("mantra"));
    // Starts from the label's own font so that only the families change; the second family serves
    // characters the first lacks.
    QFont serif = mantra->font();
    serif.setFamilies({QStringLiteral("Noto Serif Devanagari"), QStringLiteral("Noto Serif")});
    mantra->setFont(serif);
    mantra->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ml->addWidget(mantra);
    col->addWidget(mantraBox);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content take the viewport's width, so the wrapped texts break at the sheet's edge
    // instead of keeping the width of their own hint.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    pl->addWidget(scroll, 1);

    auto *overlay = ModalOverlay::open(anchor, panel, ModalOverlay::Placement::Bottom, [](QSize win, QSize hint) {
        const int side = festivalSheetSideMargin(win.width());
        // The smallest of three heights wins. In an 800 px high window with a hint of 500 they are
        // 900, 704 and 760, so the sheet is 704 high and starts at 96. The last bound keeps 40 px
        // free above it and decides in windows lower than about 333. The cast is needed because
        // std::min takes a list of one type.
        const int h = std::min({hint.height() + 400, int(win.height() * 0.88), win.height() - 40});
        return QRect(side, win.height() - h, win.width() - 2 * side, h);
    });
    // Connected only now because the overlay, which does the closing, exists only once the panel
    // has been handed to open.
    QObject::connect(close, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    return overlay;
}

} // namespace vt
