/*
 * Shows the dasha timelines of one chart and answers taps on category, system and period card. A
 * tap changes the state; a new category or system then recalculates the result, while an opened
 * card only renders again. Rendering first derives the view from result, activators and state,
 * then brings the kept widgets into line with it. The summary parts are made anew only when the
 * result's generation changes, whereas the period list is painted from the current view each time.
 * The page has to be built before the first calculation, because rendering writes straight into
 * its slots and panel.
 */
#include "widgets/modules/dasha/dasha_screen.h"

#include "services/clock.h"
#include "scenes/dasha_periods_scene.h"
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/divider.h"
#include "widgets/flow_layout.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/rounded_backdrop.h"
#include "widgets/scene_panel.h"
#include "widgets/page_paint.h"
#include "widgets/scroll_page.h"
#include "widgets/share_bar.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vt {

namespace {

// One colour serves as text, faint fill and stronger border. buildSpotlight reckons its ink
// against this same fill alpha of 28, so the two have to change together.
QLabel *_pill(const QString &text, quint32 color, QWidget *parent, int px = 11)
{
    auto *l = ui::tlabel(text, {.px = px, .weight = 700, .color = color}, parent);
    setBackdrop(l, {.fill = QColor::fromRgba(AppTheme::withAlpha(color, 28)), .border = QColor::fromRgba(AppTheme::withAlpha(color, 120)),
                    .radius = 9, .padding = {8, 2, 8, 2}});
    // The indent a framed label takes, as the styled pills had.
    l->setIndent(l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    return l;
}


ChipColors _bandChipColors()
{
    return {.fill = AppTheme::color(AppTheme::whiteWash), .text = AppTheme::color(AppTheme::goldCream),
            .border = AppTheme::color(AppTheme::goldEdge), .selectedFill = AppTheme::color(AppTheme::gold),
            .selectedText = AppTheme::color(AppTheme::maroon), .selectedBorder = AppTheme::color(AppTheme::gold)};
}

// The period cards in the interface language, as the scene draws them.
QList<DashaCard> _said(QList<DashaCard> cards)
{
    // The list is the caller's copy, so the view keeps its source texts and can be put into
    // another language later; translating the view itself would leave nothing to translate from.
    for (DashaCard &c : cards) {
        c.title = ui::tr(c.title);
        c.duration = ui::tr(c.duration);
        c.subHeading = c.subHeading.isEmpty() ? QString() : ui::tr(c.subHeading);
        for (DashaTag &t : c.tags) t.text = ui::tr(t.text);
        for (DashaSubRow &r : c.subRows) r.label = ui::tr(r.label);
    }
    return cards;
}

DashaPeriodWords _periodWords() { return {ui::tr(QStringLiteral("CURRENT ACTIVE")), ui::tr(QStringLiteral("NOW"))}; }

} // namespace

// The clock is held by reference and read again at each recalculation, so it must outlive the
// screen.
DashaScreen::DashaScreen(QList<Dasha> dashas, std::optional<BirthMoment> birth, QList<Planet> planets,
                         int ascendantSign, const Clock &clock, QWidget *parent)
    : QWidget(parent), m_dashas(std::move(dashas)), m_birth(std::move(birth)), m_planets(std::move(planets)), m_asc(ascendantSign), m_clock(clock)
{
    setObjectName(QStringLiteral("dashaScreen"));
    // The activators depend on the planets and the ascendant alone, neither of which changes
    // afterwards, so they are worked out once and not per system.
    m_activators = computeDashaActivators(m_planets, m_asc);
    buildPage();
    recalculate();
}

// Defined here because the header only declares KeyedRow, and the unique_ptr needs the complete
// type to delete it.
DashaScreen::~DashaScreen() = default;

void DashaScreen::followLanguage(TranslationService &service)
{
    // Labels follow the language by themselves; the lords' names beside
    // their glyphs are set again in place.
    onLanguageSwitch(this, service, [this] {
        // The spotlight's key does not change with the language, so render() will not make it
        // again and its lord labels are reset by hand. The slot is empty when no period is in the
        // spotlight, hence the test. Each label carries its untranslated name in the "lord"
        // property.
        if (QWidget *spot = m_slots[2]->part())
            for (QLabel *l : spot->findChildren<QLabel *>(QStringLiteral("dashaLord")))
                l->setText(ui::tr(l->property("lord").toString()));
        // Sets the chip labels again and lays out the period list, whose texts are translated
        // while the scene is made.
        render();
    });
}

void DashaScreen::selectCategory(const QString &category)
{
    // A repeated choice stops here; going on would recalculate and move the opened card back to
    // the running period.
    if (category == m_state.category)
        return;
    m_state = selectDashaCategory(m_state, category);
    recalculate();
}

// Unlike selectCategory this has no early return: choosing the current system again recalculates
// and puts the opened card back to the running period. The render that follows also sets the check
// marks again, which a click on a checkable chip flips by itself.
void DashaScreen::selectSystem(const QString &key)
{
    m_state = selectDashaSystem(m_state, key);
    recalculate();
}

// The result stays as it is, so the generation is not bumped and only the band and the period list
// are brought up to date.
void DashaScreen::toggleCard(int index)
{
    m_state = toggleDashaCard(m_state, index);
    render();
}

void DashaScreen::recalculate()
{
    m_result = MultiDashaService::calculateDasha(m_asc, m_state.systemKey, m_birth, m_planets, m_dashas, m_clock);
    // The index belongs to the new result, so it is taken after the calculation and replaces
    // whatever card was open in the old one.
    m_state.expanded = activePeriodIndex(m_result);
    // Has to come before render(): with the old number the four summary slots would see an
    // unchanged key and go on showing the previous result.
    ++m_resultGeneration;
    render();
}

void DashaScreen::render()
{
    // Comes first because the band, the part builders and the period panel all read m_view and not
    // the result.
    m_view = dashaScreenView(m_result, m_activators, m_state);
    renderBand();
    // The summary parts show the result alone: an opened card leaves them be.
    const QString key = QString::number(m_resultGeneration);
    m_slots[0]->apply(key, [this](QWidget *p) { return buildHero(p); });
    m_slots[1]->apply(key, [this](QWidget *p) { return buildBanner(p); });
    m_slots[2]->apply(key, [this](QWidget *p) { return buildSpotlight(p); });
    m_slots[3]->apply(key, [this](QWidget *p) { return buildInsights(p); });
    // The panel has no key, so it is told to lay out at each render; an opened card changes its
    // height as well as its picture.
    m_periods->relayout();
}

void DashaScreen::buildPage()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_page = new ScrollPage({.margins = {16, 16, 16, 24}, .maxContentWidth = 1280, .spacing = 14,
                             .background = AppTheme::hubBg});
    m_page->setParent(this);
    root->addWidget(m_page, 1);
    QVBoxLayout *col = m_page->contentLayout();
    // Parts are made in the page: moving them in finished repolished every styled label inside them.
    QWidget *inPage = m_page->contentWidget();
    paintOnlyWhatChanges(inPage, m_page->viewport());
    // The choice of system scrolls away with the page: held above it, it took
    // a third of a small window.
    col->addWidget(buildBand(inPage));
    // These become slots 0 to 2: hero, banner and spotlight. The insights slot is appended further
    // down as number 3. render() and followLanguage() address them by index, so the order of
    // appending is part of the contract.
    for (int i = 0; i < 3; ++i) {
        m_slots.append(new PartSlot(inPage));
        col->addWidget(m_slots.last());
    }
    // Periods and insights side by side.
    auto *split = new QHBoxLayout;
    split->setSpacing(14);
    auto *periods = new QVBoxLayout;
    periods->setSpacing(10);
    // The period cards painted as one list, a click target per card: a card
    // of labels and styled pills each made the tab's first frame slow.
    m_periods = new ScenePanel([this](double w) { return dashaPeriodsScene(_said(m_view.cards), _periodWords(), w).first; });
    m_periods->setObjectName(QStringLiteral("dashaPeriods"));
    // The click targets come from the same scene call as the picture, with the same cards, words
    // and width; if the arguments differed, the targets would slide off the cards. The handler
    // skips the first seven characters of a key and reads the rest as the card's index.
    m_periods->setHits([this](double w) { return dashaPeriodsScene(_said(m_view.cards), _periodWords(), w).second; },
                       [this](const QString &key) { toggleCard(key.mid(7).toInt()); });
    periods->addWidget(m_periods);
    // Takes up the spare height when the insights are taller, so the cards stay at the top and are
    // not spread out.
    periods->addStretch(1);
    // The two columns share the width 62 to 38: of 1000 px about 620 and 380, as far as their
    // minimum widths allow.
    split->addLayout(periods, 62);
    m_slots.append(new PartSlot(inPage));
    split->addWidget(m_slots.last(), 38, Qt::AlignTop);
    col->addLayout(split);
}

// Makes the frame only: the category chips have no text yet and the row of systems is empty.
// renderBand() fills both, on the first render and after each change.
QWidget *DashaScreen::buildBand(QWidget *parent)
{
    auto *band = new Card(parent);
    band->setObjectName(QStringLiteral("dashaBand"));
    band->fill(AppTheme::color(AppTheme::maroon)).radius(AppTheme::radiusCard);
    auto *v = new QVBoxLayout(band);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(10);
    // The two families and the engine's note: in further lines in a narrow page.
    auto *top = new WrapRow(band, 8, WrapRow::Wrap::Flow);
    // renderBand() pairs its labels with these chips by position and finds the chosen one by the
    // end of its object name, so both this order and the names matter there.
    for (const char *category : {"Nakshatra", "Rashi"}) {
        auto *c = new Chip(QString(), {}, band);
        c->colors(_bandChipColors()).textSize(12, 600);
        c->setCheckable(true);
        c->setObjectName(QStringLiteral("category:") + QLatin1String(category));
        const QString cat = QString::fromLatin1(category);
        connect(c, &QPushButton::clicked, this, [this, cat] { selectCategory(cat); });
        top->add(c);
        m_categoryChips.append(c);
    }
    QLabel *engine = _pill(QStringLiteral("Pure Local Astronomical Engine (18 Systems)"), AppTheme::gold, band);
    engine->setWordWrap(true); // two lines in a very narrow page
    top->add(engine);
    v->addWidget(top);

    // Each chip is made in its row, which goes on in lines in a narrow page
    // (the band scrolls with the page).
    m_chipsHolder = new QWidget(band);
    m_systemChips = std::make_unique<KeyedRow<Chip>>(new FlowLayout(m_chipsHolder, 8));
    v->addWidget(m_chipsHolder);
    return band;
}

void DashaScreen::renderBand()
{
    // In the order in which buildBand() appended the chips.
    static const char *const labels[] = {"Nakshatra Dashas (11)", "Rashi / Jaimini Dashas (7)"};
    for (int i = 0; i < m_categoryChips.size(); ++i) {
        m_categoryChips[i]->setLabel(ui::tr(QString::fromLatin1(labels[i])));
        // "category:Rashi" ends with "Rashi" and not with "Nakshatra". Neither name is the tail of
        // the other, so a chosen category checks one chip alone.
        m_categoryChips[i]->setChecked(m_categoryChips[i]->objectName().endsWith(m_state.category));
    }
    QStringList keys;
    for (const DashaChip &chip : m_view.chips)
        keys << chip.key;
    const QList<Chip *> chips = m_systemChips->sync(keys, [this](const QString &key) {
        // The keys were gathered from this same list just above, so the search finds an entry and
        // the iterator can be read without a test. The click handler keeps its own copy of the
        // key, since the view is replaced at each render.
        const auto it = std::find_if(m_view.chips.cbegin(), m_view.chips.cend(), [&](const DashaChip &c) { return c.key == key; });
        auto *c = new Chip(QString(), it->icon, m_chipsHolder);
        c->colors(_bandChipColors()).textSize(12, 600);
        c->setCheckable(true);
        c->setObjectName(QStringLiteral("system:") + key);
        connect(c, &QPushButton::clicked, this, [this, key] { selectSystem(key); });
        return c;
    });
    for (int i = 0; i < chips.size(); ++i) {
        // Index i must mean the same system in both lists: the chips are taken in the order of the
        // keys handed to sync(), which is the order of the view.
        const DashaChip &chip = m_view.chips[i];
        // Set on every pass and not in the maker, so that a kept chip also follows a new language.
        chips[i]->setLabel(ui::tr(chip.title) + QStringLiteral("  ·  ") + ui::tr(chip.cycleLabel));
        chips[i]->setChecked(chip.selected);
        // A child made under a parent that is already visible stays hidden until shown; for chips
        // on screen this changes nothing.
        chips[i]->show();
    }
}

// Reads the view at the moment it is made and is not updated afterwards; a new result replaces the
// whole card through its slot. The banner, spotlight and insights work alike.
QWidget *DashaScreen::buildHero(QWidget *parent) const
{
    const DashaScreenView &v = m_view;
    auto *hero = new Card(parent);
    hero->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonDeep)).radius(AppTheme::radiusCard);
    auto *hh = new QHBoxLayout(hero);
    hh->setContentsMargins(18, 14, 18, 14);
    hh->addWidget(icons::label(u"hourglass_top", 30, AppTheme::color(AppTheme::gold), hero));
    auto *titles = new QVBoxLayout;
    titles->addWidget(ui::tlabel(v.heroTitle, {.px = 19, .weight = 700, .color = AppTheme::gold, .wrap = true}, hero));
    titles->addWidget(ui::tlabel(v.heroLine, {.px = 13, .color = AppTheme::goldCream, .wrap = true}, hero));
    hh->addLayout(titles, 1);
    hh->addWidget(_pill(v.heroBadge, AppTheme::gold, hero, 13), 0, Qt::AlignTop);
    return hero;
}

QWidget *DashaScreen::buildBanner(QWidget *parent) const
{
    const DashaScreenView &v = m_view;
    // One tone carries the banner: at alpha 24 for the fill, 140 for the border and full strength
    // for the icon.
    const QRgb bannerTone = v.conditionSatisfied ? AppTheme::success : AppTheme::amber;
    auto *banner = new Card(parent);
    banner->fill(QColor::fromRgba(AppTheme::withAlpha(bannerTone, 24))).border(QColor::fromRgba(AppTheme::withAlpha(bannerTone, 140)), 1).radius(12);
    auto *bh = new QHBoxLayout(banner);
    bh->setContentsMargins(14, 10, 14, 10);
    bh->addWidget(icons::label(v.conditionSatisfied ? u"check_circle" : u"info", 22, AppTheme::color(bannerTone), banner), 0,
                  Qt::AlignTop);
    auto *bt = new QVBoxLayout;
    // On the green tint the plain green falls short of contrast: its deep shade reads.
    const QRgb headingTone = v.conditionSatisfied ? AppTheme::successDeep : bannerTone;
    bt->addWidget(ui::tlabel(v.bannerHeading, {.px = 14, .weight = 700, .color = headingTone, .wrap = true}, banner));
    bt->addWidget(ui::tlabel(v.bannerText, {.px = 13, .color = AppTheme::textBody, .wrap = true}, banner));
    bh->addLayout(bt, 1);
    return banner;
}

QWidget *DashaScreen::buildSpotlight(QWidget *parent) const
{
    // Without a spotlight the slot gets no part, which is why followLanguage() asks for one before
    // it looks for labels.
    if (!m_view.spotlight)
        return nullptr;
    const DashaSpotlight &s = *m_view.spotlight;
    auto *spot = new Card(parent);
    spot->fill(QColor::fromRgba(AppTheme::withAlpha(s.color, 22))).border(QColor::fromRgba(s.color), 1.5).radius(AppTheme::radiusCard);
    spot->setObjectName(QStringLiteral("dashaSpotlight"));
    // The lord's colour is deepened within its hue until it reads on the spotlight's tint.
    const QRgb ground = AppTheme::over(AppTheme::withAlpha(s.color, 22), AppTheme::tileFill);
    // The pill lies on the tinted card, so two layers are reckoned in. A channel of 100 over a
    // ground of 255 comes to about 242 after the card's alpha of 22, and to about 226 after the
    // pill's 28; the ink has to read on that last value.
    const QRgb ink = AppTheme::inkOn(s.color, AppTheme::over(AppTheme::withAlpha(s.color, 28), ground));
    auto *sv = new QVBoxLayout(spot);
    sv->setContentsMargins(16, 14, 16, 14);
    sv->setSpacing(10);
    auto *row = new WrapRow(spot, 10, WrapRow::Wrap::Flow);
    QLabel *now = _pill(QStringLiteral("CURRENT ACTIVE PERIOD (NOW RUNNING)"), s.color, spot);
    // _pill() wrote the text in the plain colour; only the ink is replaced, while fill and border
    // keep the lord's own.
    ui::setInk(now, ink);
    row->add(now);
    if (!s.daysLine.isEmpty())
        row->add(ui::tlabel(s.daysLine, {.px = 12, .weight = 600, .color = ink}, spot));
    sv->addWidget(row);
    auto *boxes = new QHBoxLayout;
    boxes->setSpacing(12);
    const auto box = [&](const QString &heading, const QString &glyph, const QString &title, const QString &dates,
                         quint32 color) {
        auto *b = new Card(spot);
        b->fill(AppTheme::color(AppTheme::tileFill)).border(QColor::fromRgba(AppTheme::withAlpha(color, 110)), 1).radius(12);
        auto *bv = new QVBoxLayout(b);
        bv->setContentsMargins(12, 10, 12, 10);
        bv->addWidget(ui::tlabel(heading, {.px = 11, .weight = 700, .color = AppTheme::textMuted, .wrap = true}, b));
        // The glyph is a colour emoji: drawn from a picture, since shaping it
        // searched every fallback font each time the label was measured.
        QLabel *lord = ui::emojiLabel(glyph, ui::tr(title),
                                      {.px = 15, .weight = 700, .color = AppTheme::inkOn(color, AppTheme::tileFill), .maxLines = 1}, b);
        // followLanguage() finds the label by this name and translates from the property. The
        // property therefore holds the title as it came, not the translated text on show.
        lord->setObjectName(QStringLiteral("dashaLord"));
        lord->setProperty("lord", title);
        bv->addWidget(lord);
        bv->addWidget(ui::plainLabel(dates, {.px = 12, .color = AppTheme::textBody, .wrap = true}, b));
        boxes->addWidget(b, 1);
    };
    // Both boxes are added with the same stretch, so main and sub period share the width evenly;
    // each takes the colour of its own lord.
    box(QStringLiteral("MAIN PERIOD (MAHA)"), s.mainGlyph, s.mainTitle, s.mainDates, s.color);
    box(QStringLiteral("SUB PERIOD (ANTAR / BHUKTI)"), s.subGlyph, s.subTitle, s.subDates, s.subColor);
    sv->addLayout(boxes);
    auto *prog = new QHBoxLayout;
    prog->addWidget(ui::tlabel(s.progressLabel, {.px = 12, .weight = 600, .color = AppTheme::textDark, .wrap = true}, spot), 1);
    prog->addStretch(1);
    // This figure stands on the card itself and not on a pill, so its ink is matched to the single
    // tint.
    prog->addWidget(ui::tlabel(s.progressValue, {.px = 12, .weight = 700, .color = AppTheme::inkOn(s.color, ground)}, spot));
    sv->addLayout(prog);
    sv->addWidget(new ShareBar(s.fraction, QColor::fromRgba(s.color), QColor::fromRgba(AppTheme::withAlpha(s.color, 40)), 8, spot));
    return spot;
}

QWidget *DashaScreen::buildInsights(QWidget *parent) const
{
    const DashaScreenView &v = m_view;
    auto [column, insights] = bareColumn(12);
    // bareColumn() is given no parent, so the column is put under the slot's widget here, before
    // the cards are made inside it.
    column->setParent(parent);
    // The influence card is left out when the view has none; the principles below are added either
    // way, so this slot always gets a part. The pair holds the heading first and the text second.
    if (v.influence) {
        auto *card = new Card(column);
        card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
        auto *iv = new QVBoxLayout(card);
        iv->setContentsMargins(16, 14, 16, 14);
        iv->addWidget(
            ui::tlabel(v.influence->first, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}, card));
        iv->addWidget(ui::tlabel(v.influence->second, {.px = 13, .color = AppTheme::textBody, .wrap = true}, card));
        insights->addWidget(card);
    }
    auto *principles = new Card(column);
    principles->fill(AppTheme::color(AppTheme::cream)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
    auto *pv = new QVBoxLayout(principles);
    pv->setContentsMargins(16, 14, 16, 14);
    pv->addWidget(
        ui::tlabel(v.principlesHeading, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}, principles));
    pv->addWidget(ui::tlabel(v.principlesText, {.px = 13, .color = AppTheme::textBody, .wrap = true}, principles));
    insights->addWidget(principles);
    return column;
}

} // namespace vt
