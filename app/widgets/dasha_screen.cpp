/*
 * Builds the dasha page as a band of chips above a scrolling body and replaces both whenever the
 * selection changes. Clicks swap m_state for a new state; recalculate() derives m_result from it,
 * and rebuild() turns the result, the activators and the state into m_view, from which most of
 * what the widgets show is read. A card toggle skips the calculation and goes straight to
 * rebuild(). The activators depend on the planets and the ascendant alone, so they are computed
 * once, before the first recalculate().
 */
#include "widgets/dasha_screen.h"

#include "services/clock.h"
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/divider.h"
#include "widgets/material_icons.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

// Replaces the alpha instead of scaling it, so any transparency already in argb is lost. Alpha
// runs from 0 to 255: 28 gives about 11 percent opacity, 120 about 47 percent.
QColor _tint(quint32 argb, int alpha)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlpha(alpha);
    return c;
}

// Fill and border are the same colour as the text at two opacities, so a caller picks one colour
// and the pill still matches. The tints go through rgba() because AppTheme::css() is given packed
// colours here.
QLabel *_pill(const QString &text, quint32 color, int px = 11)
{
    auto *l = ui::tlabel(text, {.px = px, .weight = 700, .color = color});
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 9px; padding: 2px 8px; }")
                         .arg(AppTheme::css(_tint(color, 28).rgba()), AppTheme::css(_tint(color, 120).rgba())));
    return l;
}

// Shared by the category chips and the system chips, so both rows of the band look alike.
// Selection swaps a pale wash for solid gold with maroon text, which stays readable on the maroon
// band.
ChipColors _bandChipColors()
{
    return {.fill = AppTheme::color(AppTheme::whiteWash), .text = AppTheme::color(AppTheme::goldCream),
            .border = AppTheme::color(AppTheme::goldEdge), .selectedFill = AppTheme::color(AppTheme::gold),
            .selectedText = AppTheme::color(AppTheme::maroon), .selectedBorder = AppTheme::color(AppTheme::gold)};
}

} // namespace

// The clock is held by reference and must outlive the screen. The lists are moved into members, so
// the body must read m_planets and not the emptied parameter.
DashaScreen::DashaScreen(QList<Dasha> dashas, QString dob, QString tob, QList<Planet> planets, int ascendantSign,
                         const Clock &clock, QWidget *parent)
    : QWidget(parent), m_dashas(std::move(dashas)), m_dob(std::move(dob)), m_tob(std::move(tob)),
      m_planets(std::move(planets)), m_asc(ascendantSign), m_clock(clock)
{
    setObjectName(QStringLiteral("dashaScreen"));
    m_root = new QVBoxLayout(this);
    m_root->setContentsMargins(0, 0, 0, 0);
    m_root->setSpacing(0);
    // Needed before recalculate(), because the rebuild() at its end passes the activators to the
    // view. m_root must exist by then too, as rebuild() adds the band and body to it.
    m_activators = computeDashaActivators(m_planets, m_asc);
    recalculate();
}

void DashaScreen::selectCategory(const QString &category)
{
    if (category == m_state.category)
        return;
    // The state is replaced as a whole. Whatever expanded index it carries is then overwritten by
    // recalculate().
    m_state = selectDashaCategory(m_state, category);
    recalculate();
}

// There is no check for an unchanged key, so choosing the current system again recalculates it and
// moves the expansion back to the running period.
void DashaScreen::selectSystem(const QString &key)
{
    m_state = selectDashaSystem(m_state, key);
    recalculate();
}

// Calls rebuild() and not recalculate(): the latter sets m_state.expanded to the running period
// and would undo the toggle just made. The periods themselves do not change, so m_result can be
// reused.
void DashaScreen::toggleCard(int index)
{
    m_state = toggleDashaCard(m_state, index);
    rebuild();
}

// The order matters. The expanded index is a position in the result just calculated, so it can be
// set only after m_result, and rebuild() needs both.
void DashaScreen::recalculate()
{
    m_result = MultiDashaService::calculateDasha(m_asc, m_state.systemKey, m_dob, m_planets, m_dashas, m_tob, m_clock);
    m_state.expanded = activePeriodIndex(m_result);
    rebuild();
}

// Both builders read m_view, so it is refreshed before either runs. On the first call m_band and
// m_body are still null and there is nothing to remove.
void DashaScreen::rebuild()
{
    m_view = dashaScreenView(m_result, m_activators, m_state);
    for (QWidget *old : {m_band, m_body})
        if (old) {
            // Hiding takes the old widget out of sight and out of the layout's reckoning at once,
            // since its deletion waits for the event loop.
            old->hide();
            // The call often comes from a click on a chip or card inside this very widget.
            // Deleting it directly would destroy the sender, and the key captured by its handler,
            // while the signal is still being delivered.
            old->deleteLater();
        }
    m_band = buildBand();
    m_body = buildBody();
    m_root->addWidget(m_band);
    // The stretch of 1 gives the body all the height the band does not need.
    m_root->addWidget(m_body, 1);
}

QWidget *DashaScreen::buildBand()
{
    // Band and body are parented before they are filled: moving them in
    // finished repolished every styled label inside them.
    auto *band = new QWidget(this);
    // The style sheet below selects by this name, so the maroon background stays on the band and
    // is not inherited by the widgets inside it.
    band->setObjectName(QStringLiteral("dashaBand"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("#dashaBand { background: %1; }").arg(AppTheme::css(AppTheme::maroon)));
    auto *v = new QVBoxLayout(band);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(10);
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    // The category is the untranslated key compared with m_state.category and handed to
    // selectCategory(); the label is only shown. The counts 11 and 7 are fixed text, not taken
    // from the view, and add up to the 18 in the engine pill.
    const struct {
        const char *category, *label;
    } pills[] = {{"Nakshatra", "Nakshatra Dashas (11)"}, {"Rashi", "Rashi / Jaimini Dashas (7)"}};
    for (const auto &p : pills) {
        auto *c = new Chip(ui::tr(QString::fromLatin1(p.label)));
        c->colors(_bandChipColors()).textSize(12, 600);
        c->setCheckable(true);
        c->setChecked(m_state.category == QLatin1String(p.category));
        c->setObjectName(QStringLiteral("category:") + QLatin1String(p.category));
        const QString cat = QString::fromLatin1(p.category);
        connect(c, &QPushButton::clicked, this, [this, cat] { selectCategory(cat); });
        top->addWidget(c);
    }
    top->addStretch(1);
    QLabel *engine = _pill(QStringLiteral("Pure Local Astronomical Engine (18 Systems)"), AppTheme::gold);
    engine->setWordWrap(true); // two lines beside the chips in a narrow window
    top->addWidget(engine);
    v->addLayout(top);

    // Created without a parent because the scroll area takes ownership in setWidget().
    auto *chipsHolder = new QWidget;
    auto *chips = new QHBoxLayout(chipsHolder);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(8);
    for (const DashaChip &chip : m_view.chips) {
        auto *c = new Chip(ui::tr(chip.title) + QStringLiteral("  ·  ") + ui::tr(chip.cycleLabel), chip.icon);
        c->colors(_bandChipColors()).textSize(12, 600);
        c->setCheckable(true);
        c->setChecked(chip.selected);
        c->setObjectName(QStringLiteral("system:") + chip.key);
        // Copied because chip refers into m_view, which the next rebuild() overwrites while the
        // click handler may still be using the key.
        const QString key = chip.key;
        connect(c, &QPushButton::clicked, this, [this, key] { selectSystem(key); });
        chips->addWidget(c);
    }
    chips->addStretch(1);
    auto *scroller = new QScrollArea;
    scroller->setWidget(chipsHolder);
    // Lets the holder grow with the scroll area, so the trailing stretch keeps the chips at the
    // left. When they need more width than there is, the row scrolls sideways.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read after the chips are added, since the hint of an empty row would be too small. The extra
    // 14 pixels matter when the horizontal scroll bar appears: it takes height from the row, and
    // the vertical bar is switched off.
    scroller->setFixedHeight(chipsHolder->sizeHint().height() + 14);
    // The child selectors go through the viewport to chipsHolder, so the band's maroon shows
    // behind the chips. The chips lie one level deeper and keep their own colours.
    scroller->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    v->addWidget(scroller);
    return band;
}

// Stacks the hero header, the condition banner, the optional spotlight and the two-column part,
// reading everything from m_view. Nothing here changes the state; clicks on the period cards go
// back through toggleCard().
QWidget *DashaScreen::buildBody()
{
    auto *page = new ScrollPage({.margins = {16, 16, 16, 24}, .maxContentWidth = 1280, .spacing = 14,
                                 .background = AppTheme::hubBg});
    // Done before any card goes in, for the same reason as in buildBand().
    page->setParent(this);
    QVBoxLayout *col = page->contentLayout();
    const DashaScreenView &v = m_view;

    // Hero header.
    auto *hero = new Card;
    hero->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonDeep)).radius(AppTheme::radiusCard);
    auto *hh = new QHBoxLayout(hero);
    hh->setContentsMargins(18, 14, 18, 14);
    hh->addWidget(icons::label(u"hourglass_top", 30, AppTheme::color(AppTheme::gold)));
    auto *titles = new QVBoxLayout;
    titles->addWidget(ui::tlabel(v.heroTitle, {.px = 19, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    titles->addWidget(ui::tlabel(v.heroLine, {.px = 13, .color = AppTheme::goldCream, .wrap = true}));
    hh->addLayout(titles, 1);
    hh->addWidget(_pill(v.heroBadge, AppTheme::gold, 13), 0, Qt::AlignTop);
    col->addWidget(hero);

    // Condition banner.
    const QRgb bannerTone = v.conditionSatisfied ? AppTheme::success : AppTheme::amber;
    auto *banner = new Card;
    // One tone colours the fill, border, icon and heading: success with a check mark when the
    // condition is met, amber with an info sign when it is not.
    banner->fill(_tint(bannerTone, 24)).border(_tint(bannerTone, 140), 1).radius(12);
    auto *bh = new QHBoxLayout(banner);
    bh->setContentsMargins(14, 10, 14, 10);
    bh->addWidget(icons::label(v.conditionSatisfied ? u"check_circle" : u"info", 22, AppTheme::color(bannerTone)), 0, Qt::AlignTop);
    auto *bt = new QVBoxLayout;
    bt->addWidget(ui::tlabel(v.bannerHeading, {.px = 14, .weight = 700, .color = bannerTone}));
    bt->addWidget(ui::tlabel(v.bannerText, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    bh->addLayout(bt, 1);
    col->addWidget(banner);

    // Spotlight on the running period.
    if (v.spotlight) {
        // The spotlight is optional and may be dereferenced only inside this branch. Without one
        // the whole section is left out and the periods follow the banner directly.
        const DashaSpotlight &s = *v.spotlight;
        auto *spot = new Card;
        spot->fill(_tint(s.color, 22)).border(QColor::fromRgba(s.color), 1.5).radius(AppTheme::radiusCard);
        spot->setObjectName(QStringLiteral("dashaSpotlight"));
        auto *sv = new QVBoxLayout(spot);
        sv->setContentsMargins(16, 14, 16, 14);
        sv->setSpacing(10);
        auto *row = new QHBoxLayout;
        row->addWidget(_pill(QStringLiteral("CURRENT ACTIVE PERIOD (NOW RUNNING)"), s.color));
        row->addStretch(1);
        if (!s.daysLine.isEmpty())
            row->addWidget(ui::tlabel(s.daysLine, {.px = 12, .weight = 600, .color = s.color}));
        sv->addLayout(row);
        auto *boxes = new QHBoxLayout;
        boxes->setSpacing(12);
        // Builds one of the two equal boxes and adds it to the row itself. Only the title is
        // translated, and the glyph is put in front afterwards, so the lookup text is the bare
        // title.
        const auto box = [&](const QString &heading, const QString &glyph, const QString &title, const QString &dates,
                             quint32 color) {
            auto *b = new Card;
            b->fill(AppTheme::color(AppTheme::tileFill)).border(_tint(color, 110), 1).radius(12);
            auto *bv = new QVBoxLayout(b);
            bv->setContentsMargins(12, 10, 12, 10);
            bv->addWidget(ui::tlabel(heading, {.px = 11, .weight = 700, .color = AppTheme::textMuted}));
            bv->addWidget(ui::plainLabel(glyph + QLatin1Char(' ') + ui::tr(title),
                                         {.px = 15, .weight = 700, .color = color, .maxLines = 1}));
            bv->addWidget(ui::plainLabel(dates, {.px = 12, .color = AppTheme::textBody}));
            boxes->addWidget(b, 1);
        };
        box(QStringLiteral("MAIN PERIOD (MAHA)"), s.mainGlyph, s.mainTitle, s.mainDates, s.color);
        box(QStringLiteral("SUB PERIOD (ANTAR / BHUKTI)"), s.subGlyph, s.subTitle, s.subDates, s.subColor);
        sv->addLayout(boxes);
        auto *prog = new QHBoxLayout;
        prog->addWidget(ui::tlabel(s.progressLabel, {.px = 12, .weight = 600, .color = AppTheme::textDark}));
        prog->addStretch(1);
        prog->addWidget(ui::tlabel(s.progressValue, {.px = 12, .weight = 700, .color = s.color}));
        sv->addLayout(prog);
        auto *bar = new QProgressBar;
        // A thousand steps let the bar move by tenths of a percent.
        bar->setRange(0, 1000);
        // The fraction must lie between 0 and 1, because QProgressBar ignores a value outside its
        // range. The cast truncates: 0.4567 becomes 456.
        bar->setValue(int(s.fraction * 1000));
        bar->setTextVisible(false);
        bar->setFixedHeight(8);
        bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                                          "QProgressBar::chunk { background: %2; border-radius: 4px; }")
                               .arg(AppTheme::css(_tint(s.color, 40).rgba()), AppTheme::css(s.color)));
        sv->addWidget(bar);
        col->addWidget(spot);
    }

    // Periods and insights side by side.
    auto *split = new QHBoxLayout;
    split->setSpacing(14);
    auto *periods = new QVBoxLayout;
    periods->setSpacing(10);
    // The position in v.cards is the card's identity: it goes into the object name and is what
    // toggleCard() passes on to the state, so cards must be added in view order.
    for (int i = 0; i < v.cards.size(); ++i) {
        const DashaCard &c = v.cards[i];
        auto *card = new Card;
        card->setObjectName(QStringLiteral("period:%1").arg(i));
        // The running period stands out by a tint and a 2 pixel border in its own colour; the
        // others are white with a thin neutral border.
        card->fill(c.active ? _tint(c.color, 20) : QColor(Qt::white))
            .border(c.active ? QColor::fromRgba(c.color) : AppTheme::color(AppTheme::tileBorder), c.active ? 2 : 1)
            .radius(14)
            .clickable();
        // The index is captured by value, as the loop variable is gone by the time a click
        // arrives.
        connect(card, &Card::clicked, this, [this, i] { toggleCard(i); });
        auto *cv = new QVBoxLayout(card);
        cv->setContentsMargins(14, 12, 14, 12);
        auto *head = new QHBoxLayout;
        auto *mark = ui::plainLabel(c.glyph, {.px = 16, .weight = 700, .color = AppTheme::onPrimary,
                                              .align = Qt::AlignCenter});
        mark->setFixedSize(34, 34);
        // A radius of 17 is half the fixed size of 34, which turns the square label into a circle.
        mark->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 17px; }").arg(AppTheme::css(c.color)));
        head->addWidget(mark);
        auto *texts = new QVBoxLayout;
        auto *titleRow = new QHBoxLayout;
        titleRow->addWidget(ui::tlabel(c.title, {.px = 15, .weight = 700, .color = c.active ? c.color : AppTheme::textDark}));
        if (c.active)
            titleRow->addWidget(_pill(QStringLiteral("CURRENT ACTIVE"), c.color));
        titleRow->addStretch(1);
        texts->addLayout(titleRow);
        texts->addWidget(ui::plainLabel(c.dates, {.px = 12, .color = AppTheme::textMuted}));
        // A period without tags gets no row at all, so no empty gap is left under its dates.
        if (!c.tags.isEmpty()) {
            auto *tags = new QHBoxLayout;
            tags->setSpacing(6);
            for (const DashaTag &t : c.tags)
                tags->addWidget(_pill(t.text, t.color, 10));
            tags->addStretch(1);
            texts->addLayout(tags);
        }
        head->addLayout(texts, 1);
        auto *right = new QHBoxLayout;
        right->addWidget(_pill(c.duration, AppTheme::primary), 0, Qt::AlignVCenter);
        // The arrow never has to be flipped in place, since toggling a card builds it anew from
        // the view.
        right->addWidget(icons::label(c.expanded ? u"expand_less" : u"expand_more", 22, AppTheme::color(AppTheme::textMuted)),
                         0, Qt::AlignVCenter);
        head->addLayout(right);
        cv->addLayout(head);
        // The heading decides for the whole block: when it is empty, neither the divider nor any
        // sub-row is built, whatever subRows holds.
        if (!c.subHeading.isEmpty()) {
            cv->addWidget(new Divider);
            cv->addWidget(ui::tlabel(c.subHeading, {.px = 13, .weight = 700, .color = AppTheme::maroonText}));
            for (const DashaSubRow &s : c.subRows) {
                auto *r = new QWidget;
                // Rows share this name on purpose. The sheet below is set on the running row
                // alone, and its selector keeps the border off the labels inside that row.
                r->setObjectName(QStringLiteral("subRow"));
                r->setAttribute(Qt::WA_StyledBackground);
                if (s.now)
                    r->setStyleSheet(QStringLiteral("#subRow { background: %1; border: 1px solid %2; border-radius: 8px; }")
                                         .arg(AppTheme::css(_tint(s.color, 26).rgba()), AppTheme::css(s.color)));
                auto *rh = new QHBoxLayout(r);
                rh->setContentsMargins(8, 4, 8, 4);
                rh->addWidget(ui::plainLabel(s.glyph, {.px = 13, .color = s.color}));
                rh->addWidget(ui::tlabel(s.label, {.px = 13, .weight = s.now ? 700 : 400, .color = AppTheme::textDark}));
                if (s.now)
                    rh->addWidget(_pill(QStringLiteral("NOW"), s.color, 10));
                rh->addStretch(1);
                rh->addWidget(ui::plainLabel(s.dates, {.px = 12, .color = AppTheme::textMuted}));
                cv->addWidget(r);
            }
        }
        periods->addWidget(card);
    }
    // Takes up spare height, so the cards keep their natural size at the top when the other column
    // is taller.
    periods->addStretch(1);
    // The factors 62 and 38 divide the width in percent, as far as the contents' minimum sizes
    // allow. Of 1000 pixels, 14 go to the spacing, leaving about 611 for the periods and 375 for
    // the insights.
    split->addLayout(periods, 62);

    auto *insights = new QVBoxLayout;
    insights->setSpacing(12);
    // Holds a heading and a text as a pair. Without it the principles card, which is always built,
    // moves to the top of the column.
    if (v.influence) {
        auto *card = new Card;
        card->fill(Qt::white).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
        auto *iv = new QVBoxLayout(card);
        iv->setContentsMargins(16, 14, 16, 14);
        iv->addWidget(ui::tlabel(v.influence->first, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
        iv->addWidget(ui::tlabel(v.influence->second, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
        insights->addWidget(card);
    }
    auto *principles = new Card;
    principles->fill(AppTheme::color(AppTheme::cream)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
    auto *pv = new QVBoxLayout(principles);
    pv->setContentsMargins(16, 14, 16, 14);
    pv->addWidget(ui::tlabel(v.principlesHeading, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    pv->addWidget(ui::tlabel(v.principlesText, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    insights->addWidget(principles);
    insights->addStretch(1);
    split->addLayout(insights, 38);
    col->addLayout(split);
    return page;
}

} // namespace vt
