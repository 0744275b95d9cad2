#include "widgets/modules/dasha/dasha_screen.h"

#include "services/clock.h"
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/divider.h"
#include "widgets/flow_layout.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vt {

namespace {

QColor _tint(quint32 argb, int alpha)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlpha(alpha);
    return c;
}

QLabel *_pill(const QString &text, quint32 color, QWidget *parent, int px = 11)
{
    auto *l = ui::tlabel(text, {.px = px, .weight = 700, .color = color}, parent);
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 9px; padding: 2px 8px; }")
                         .arg(AppTheme::css(_tint(color, 28).rgba()), AppTheme::css(_tint(color, 120).rgba())));
    return l;
}

ChipColors _bandChipColors()
{
    return {.fill = AppTheme::color(AppTheme::whiteWash), .text = AppTheme::color(AppTheme::goldCream),
            .border = AppTheme::color(AppTheme::goldEdge), .selectedFill = AppTheme::color(AppTheme::gold),
            .selectedText = AppTheme::color(AppTheme::maroon), .selectedBorder = AppTheme::color(AppTheme::gold)};
}

// A pill as the tab's labels drew it: tinted fill, a stronger outline and
// bold text, 2 / 8 px padding and the label's indent; its width.
double _pillWidth(const QString &text, double px) { return panel::textWidth(text, px, 700) + 2 * (8 + 1 + 3); }
double _pillHeight(double px) { return std::ceil(panel::lineHeight(px, 700)) + 2 * (2 + 1); }

// `under` is the ground the pill stands on; its text reads on the pill's tint over it.
double _addPill(scene::Scene &sc, const QString &text, double left, double midY, quint32 color, double px, QRgb under)
{
    const double w = _pillWidth(text, px), h = _pillHeight(px);
    const QRgb fill = _tint(color, 28).rgba();
    sc.add(scene::Rect{QRectF(left + 0.5, midY - h / 2 + 0.5, w - 1, h - 1), fill, _tint(color, 120).rgba(), 1, 9});
    sc.add(panel::textItem(text, QPointF(left + w / 2, midY), scene::Anchor::Center, px, 700,
                           AppTheme::inkOn(color, AppTheme::over(fill, under))));
    return w;
}

// A sub-period row is as tall as its label, its dates and (running) its
// pill; in a narrow list the dates go under the label.
struct SubRowLayout {
    double width;
    static constexpr double kSpacing = 6;
    double labelRight(const DashaSubRow &r) const
    {
        const double lx = 14 + 8 + panel::textWidth(r.glyph, 13, 400) + kSpacing;
        return lx + panel::textWidth(ui::tr(r.label), 13, r.now ? 700 : 400) +
               (r.now ? kSpacing + _pillWidth(ui::tr(QStringLiteral("NOW")), 10) : 0);
    }
    bool datesBelow(const DashaSubRow &r) const
    {
        return labelRight(r) + kSpacing + panel::textWidth(r.dates, 12, 400) > width - 14 - 8;
    }
    double labelLineH(const DashaSubRow &r) const
    {
        return std::max(std::ceil(panel::textHeight(ui::tr(r.label), 13, r.now ? 700 : 400)), r.now ? _pillHeight(10) : 0);
    }
    double height(const DashaSubRow &r) const
    {
        const double dates = std::ceil(panel::textHeight(r.dates, 12, 400));
        return (datesBelow(r) ? labelLineH(r) + 2 + dates : std::max(labelLineH(r), dates)) + 8;
    }
};

// The sub-period rows under a card's sub-heading, from top; gives the bottom.
double addSubRows(scene::Scene &sc, const SubRowLayout &rows, const DashaCard &c, QRgb cardFill, double x, double right,
                  double top)
{
    constexpr double kSpacing = SubRowLayout::kSpacing;
    for (const DashaSubRow &r : c.subRows) {
        top += kSpacing;
        const double rowH = rows.height(r);
        const bool below = rows.datesBelow(r);
        const double mid = below ? top + 4 + rows.labelLineH(r) / 2 : top + rowH / 2;
        const QRgb rowFill = r.now ? AppTheme::over(_tint(r.color, 26).rgba(), cardFill) : cardFill;
        if (r.now)
            sc.add(scene::Rect{QRectF(x + 0.5, top + 0.5, right - x - 1, rowH - 1), rowFill, r.color, 1, 8});
        sc.add(panel::textItem(r.glyph, QPointF(x + 8, mid), scene::Anchor::CenterLeft, 13, 400, AppTheme::inkOn(r.color, rowFill)));
        const double lx = x + 8 + panel::textWidth(r.glyph, 13, 400) + kSpacing;
        const QString label = ui::tr(r.label);
        const int weight = r.now ? 700 : 400;
        sc.add(panel::textItem(label, QPointF(lx, mid), scene::Anchor::CenterLeft, 13, weight, AppTheme::textDark));
        if (r.now)
            _addPill(sc, ui::tr(QStringLiteral("NOW")), lx + panel::textWidth(label, 13, weight) + kSpacing, mid, r.color, 10,
                     rowFill);
        if (below)
            sc.add(panel::textItem(r.dates, QPointF(lx, top + 4 + rows.labelLineH(r) + 2), scene::Anchor::TopLeft, 12, 400,
                                   AppTheme::textMuted));
        else
            sc.add(panel::textItem(r.dates, QPointF(right - 8, mid), scene::Anchor::CenterRight, 12, 400, AppTheme::textMuted));
        top += rowH;
    }
    return top;
}

std::pair<scene::Scene, QList<ScenePanel::Hit>> dashaPeriodsScene(const QList<DashaCard> &cards, double width)
{
    constexpr double kGap = 10, kSpacing = 6, kMark = 34;
    const double titleH = std::ceil(panel::lineHeight(15, 700));
    const double rowPillH = std::max(titleH, _pillHeight(11)), tagsH = _pillHeight(10);
    const double subHeadH = std::ceil(panel::lineHeight(13, 700));
    const SubRowLayout rows{width};
    scene::Scene sc;
    QList<ScenePanel::Hit> hits;
    double y = 0;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const DashaCard &c = cards[i];
        const double datesH = std::ceil(panel::textHeight(c.dates, 12, 400));
        const double x = 14, right = width - 14;
        const double tx = x + kMark + kSpacing;
        const QString title = ui::tr(c.title), current = ui::tr(QStringLiteral("CURRENT ACTIVE"));
        const QString duration = ui::tr(c.duration);
        const double chevronLeft = right - 22 - kSpacing;
        // "Current" stands beside the title while it fits, else it leads the tags.
        const bool currentBeside = c.active && tx + panel::textWidth(title, 15, 700) + kSpacing + _pillWidth(current, 11) <= chevronLeft;
        // The duration stands at the right of the head unless the title or the
        // dates reach it; then it joins the tags.
        const double headTextsRight =
            tx + std::max(panel::textWidth(title, 15, 700) + (currentBeside ? kSpacing + _pillWidth(current, 11) : 0),
                          panel::textWidth(c.dates, 12, 400));
        const double durationLeft = chevronLeft - _pillWidth(duration, 11);
        const bool durationInTags = headTextsRight + kSpacing > durationLeft;
        // The tags go on in lines up to the chevron.
        struct Tag {
            QString text;
            quint32 color;
            double px;
        };
        QList<Tag> tags;
        if (c.active && !currentBeside)
            tags.append({current, c.color, 11});
        for (const DashaTag &t : c.tags)
            tags.append({ui::tr(t.text), t.color, 10});
        if (durationInTags)
            tags.append({duration, AppTheme::primary, 11});
        QList<QPointF> tagAt; // left and line of each tag
        int tagLines = tags.isEmpty() ? 0 : 1;
        for (double tagX = tx; const Tag &t : tags) {
            const double w = _pillWidth(t.text, t.px);
            if (tagX > tx && tagX + w > chevronLeft)
                tagX = tx, ++tagLines;
            tagAt.append({tagX, double(tagLines - 1)});
            tagX += w + kSpacing;
        }
        const double tagLineH = std::max(tagsH, _pillHeight(11));
        const double tagsBlockH = tagLines ? tagLines * tagLineH + (tagLines - 1) * kSpacing : 0;
        const double textsH = rowPillH + kSpacing + datesH + (tagLines ? kSpacing + tagsBlockH : 0);
        const double headH = std::max(kMark, textsH);
        double h = 12 + headH + 12;
        if (!c.subHeading.isEmpty())
            h += kSpacing + 1 + kSpacing + subHeadH;
        for (const DashaSubRow &r : c.subRows)
            h += c.subHeading.isEmpty() ? 0 : kSpacing + rows.height(r);
        const double bw = c.active ? 2 : 1;
        const QRgb cardFill = c.active ? AppTheme::over(_tint(c.color, 20).rgba(), AppTheme::onPrimary) : AppTheme::onPrimary;
        sc.add(scene::Rect{QRectF(bw / 2, y + bw / 2, width - bw, h - bw), cardFill,
                           c.active ? c.color : QRgb(AppTheme::tileBorder), bw, 14});
        double top = y + 12;
        // The head: the lord's mark, title, dates and tags, the duration and the chevron.
        // The lord's colour deepened as far as its white glyph needs.
        sc.add(scene::Circle{QPointF(x + kMark / 2, top + headH / 2), kMark / 2, AppTheme::inkOn(c.color, AppTheme::onPrimary),
                             0, 0});
        sc.add(panel::textItem(c.glyph, QPointF(x + kMark / 2, top + headH / 2), scene::Anchor::Center, 16, 700,
                               AppTheme::onPrimary));
        const double textsTop = top + (headH - textsH) / 2;
        sc.add(panel::textItem(title, QPointF(tx, textsTop + rowPillH / 2), scene::Anchor::CenterLeft, 15, 700,
                               c.active ? AppTheme::inkOn(c.color, cardFill) : QRgb(AppTheme::textDark)));
        if (currentBeside)
            _addPill(sc, current, tx + panel::textWidth(title, 15, 700) + kSpacing,
                     textsTop + rowPillH / 2, c.color, 11, cardFill);
        const double datesTop = textsTop + rowPillH + kSpacing;
        sc.add(panel::textItem(c.dates, QPointF(tx, datesTop), scene::Anchor::TopLeft, 12, 400, AppTheme::textMuted));
        const double tagsTop = datesTop + datesH + kSpacing;
        for (qsizetype k = 0; k < tags.size(); ++k)
            _addPill(sc, tags[k].text, tagAt[k].x(), tagsTop + tagAt[k].y() * (tagLineH + kSpacing) + tagLineH / 2, tags[k].color,
                     tags[k].px, cardFill);
        panel::addIcon(sc, c.expanded ? QStringLiteral("expand_less") : QStringLiteral("expand_more"),
                       QPointF(right - 22, top + (headH - 22) / 2), 22, AppTheme::textMuted);
        if (!durationInTags)
            _addPill(sc, duration, durationLeft, top + headH / 2, AppTheme::primary, 11, cardFill);
        top += headH;
        if (!c.subHeading.isEmpty()) {
            top += kSpacing;
            sc.add(scene::Rect{QRectF(x, top, right - x, 1), AppTheme::divider, 0, 0, 0});
            top += 1 + kSpacing;
            sc.add(panel::textItem(ui::tr(c.subHeading), QPointF(x, top), scene::Anchor::TopLeft, 13, 700,
                                   AppTheme::maroonText));
            top += subHeadH;
            top = addSubRows(sc, rows, c, cardFill, x, right, top);
        }
        hits.append({QRectF(0, y, width, h), QStringLiteral("period:%1").arg(i)});
        y += h + kGap;
    }
    sc.size = QSizeF(width, cards.isEmpty() ? 0 : y - kGap);
    return {sc, hits};
}

} // namespace

DashaScreen::DashaScreen(QList<Dasha> dashas, std::optional<BirthMoment> birth, QList<Planet> planets,
                         int ascendantSign, const Clock &clock, QWidget *parent)
    : QWidget(parent), m_dashas(std::move(dashas)), m_birth(std::move(birth)), m_planets(std::move(planets)), m_asc(ascendantSign), m_clock(clock)
{
    setObjectName(QStringLiteral("dashaScreen"));
    m_activators = computeDashaActivators(m_planets, m_asc);
    buildPage();
    recalculate();
}

DashaScreen::~DashaScreen() = default;

void DashaScreen::followLanguage(TranslationService &service)
{
    onLanguageSwitch(this, service, [this] {
        for (PartSlot *slot : std::as_const(m_slots))
            slot->invalidate();
        render();
    });
}

void DashaScreen::selectCategory(const QString &category)
{
    if (category == m_state.category)
        return;
    m_state = selectDashaCategory(m_state, category);
    recalculate();
}

void DashaScreen::selectSystem(const QString &key)
{
    m_state = selectDashaSystem(m_state, key);
    recalculate();
}

void DashaScreen::toggleCard(int index)
{
    m_state = toggleDashaCard(m_state, index);
    render();
}

void DashaScreen::recalculate()
{
    m_result = MultiDashaService::calculateDasha(m_asc, m_state.systemKey, m_birth, m_planets, m_dashas, m_clock);
    m_state.expanded = activePeriodIndex(m_result);
    ++m_resultGeneration;
    render();
}

void DashaScreen::render()
{
    m_view = dashaScreenView(m_result, m_activators, m_state);
    renderBand();
    // The summary parts show the result alone: an opened card leaves them be.
    const QString key = QString::number(m_resultGeneration);
    m_slots[0]->apply(key, [this](QWidget *p) { return buildHero(p); });
    m_slots[1]->apply(key, [this](QWidget *p) { return buildBanner(p); });
    m_slots[2]->apply(key, [this](QWidget *p) { return buildSpotlight(p); });
    m_slots[3]->apply(key, [this](QWidget *p) { return buildInsights(p); });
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
    // The choice of system scrolls away with the page: held above it, it took
    // a third of a small window.
    col->addWidget(buildBand(inPage));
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
    m_periods = new ScenePanel([this](double w) { return dashaPeriodsScene(m_view.cards, w).first; });
    m_periods->setObjectName(QStringLiteral("dashaPeriods"));
    m_periods->setHits([this](double w) { return dashaPeriodsScene(m_view.cards, w).second; },
                       [this](const QString &key) { toggleCard(key.mid(7).toInt()); });
    periods->addWidget(m_periods);
    periods->addStretch(1);
    split->addLayout(periods, 62);
    m_slots.append(new PartSlot(inPage));
    split->addWidget(m_slots.last(), 38, Qt::AlignTop);
    col->addLayout(split);
}

QWidget *DashaScreen::buildBand(QWidget *parent)
{
    auto *band = new QWidget(parent);
    band->setObjectName(QStringLiteral("dashaBand"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("#dashaBand { background: %1; border-radius: %2px; }")
                            .arg(AppTheme::css(AppTheme::maroon))
                            .arg(AppTheme::radiusCard));
    auto *v = new QVBoxLayout(band);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(10);
    // The two families and the engine's note: in further lines in a narrow page.
    auto *top = new WrapRow(band, 8, WrapRow::Wrap::Flow);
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
    static const char *const labels[] = {"Nakshatra Dashas (11)", "Rashi / Jaimini Dashas (7)"};
    for (int i = 0; i < m_categoryChips.size(); ++i) {
        m_categoryChips[i]->setLabel(ui::tr(QString::fromLatin1(labels[i])));
        m_categoryChips[i]->setChecked(m_categoryChips[i]->objectName().endsWith(m_state.category));
    }
    QStringList keys;
    for (const DashaChip &chip : m_view.chips)
        keys << chip.key;
    const QList<Chip *> chips = m_systemChips->sync(keys, [this](const QString &key) {
        const auto it = std::find_if(m_view.chips.cbegin(), m_view.chips.cend(), [&](const DashaChip &c) { return c.key == key; });
        auto *c = new Chip(QString(), it->icon, m_chipsHolder);
        c->colors(_bandChipColors()).textSize(12, 600);
        c->setCheckable(true);
        c->setObjectName(QStringLiteral("system:") + key);
        connect(c, &QPushButton::clicked, this, [this, key] { selectSystem(key); });
        return c;
    });
    for (int i = 0; i < chips.size(); ++i) {
        const DashaChip &chip = m_view.chips[i];
        chips[i]->setLabel(ui::tr(chip.title) + QStringLiteral("  ·  ") + ui::tr(chip.cycleLabel));
        chips[i]->setChecked(chip.selected);
        chips[i]->show();
    }
}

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
    const QRgb bannerTone = v.conditionSatisfied ? AppTheme::success : AppTheme::amber;
    auto *banner = new Card(parent);
    banner->fill(_tint(bannerTone, 24)).border(_tint(bannerTone, 140), 1).radius(12);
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
    if (!m_view.spotlight)
        return nullptr;
    const DashaSpotlight &s = *m_view.spotlight;
    auto *spot = new Card(parent);
    spot->fill(_tint(s.color, 22)).border(QColor::fromRgba(s.color), 1.5).radius(AppTheme::radiusCard);
    spot->setObjectName(QStringLiteral("dashaSpotlight"));
    // The lord's colour is deepened within its hue until it reads on the spotlight's tint.
    const QRgb ground = AppTheme::over(_tint(s.color, 22).rgba(), AppTheme::tileFill);
    const QRgb ink = AppTheme::inkOn(s.color, AppTheme::over(_tint(s.color, 28).rgba(), ground));
    auto *sv = new QVBoxLayout(spot);
    sv->setContentsMargins(16, 14, 16, 14);
    sv->setSpacing(10);
    auto *row = new WrapRow(spot, 10, WrapRow::Wrap::Flow);
    QLabel *now = _pill(QStringLiteral("CURRENT ACTIVE PERIOD (NOW RUNNING)"), s.color, spot);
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
        b->fill(AppTheme::color(AppTheme::tileFill)).border(_tint(color, 110), 1).radius(12);
        auto *bv = new QVBoxLayout(b);
        bv->setContentsMargins(12, 10, 12, 10);
        bv->addWidget(ui::tlabel(heading, {.px = 11, .weight = 700, .color = AppTheme::textMuted, .wrap = true}, b));
        bv->addWidget(ui::plainLabel(glyph + QLatin1Char(' ') + ui::tr(title),
                                     {.px = 15, .weight = 700, .color = AppTheme::inkOn(color, AppTheme::tileFill), .maxLines = 1}, b));
        bv->addWidget(ui::plainLabel(dates, {.px = 12, .color = AppTheme::textBody, .wrap = true}, b));
        boxes->addWidget(b, 1);
    };
    box(QStringLiteral("MAIN PERIOD (MAHA)"), s.mainGlyph, s.mainTitle, s.mainDates, s.color);
    box(QStringLiteral("SUB PERIOD (ANTAR / BHUKTI)"), s.subGlyph, s.subTitle, s.subDates, s.subColor);
    sv->addLayout(boxes);
    auto *prog = new QHBoxLayout;
    prog->addWidget(ui::tlabel(s.progressLabel, {.px = 12, .weight = 600, .color = AppTheme::textDark, .wrap = true}, spot), 1);
    prog->addStretch(1);
    prog->addWidget(ui::tlabel(s.progressValue, {.px = 12, .weight = 700, .color = AppTheme::inkOn(s.color, ground)}, spot));
    sv->addLayout(prog);
    auto *bar = new QProgressBar(spot);
    bar->setRange(0, 1000);
    bar->setValue(int(s.fraction * 1000));
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                                      "QProgressBar::chunk { background: %2; border-radius: 4px; }")
                           .arg(AppTheme::css(_tint(s.color, 40).rgba()), AppTheme::css(s.color)));
    sv->addWidget(bar);
    return spot;
}

QWidget *DashaScreen::buildInsights(QWidget *parent) const
{
    const DashaScreenView &v = m_view;
    auto [column, insights] = bareColumn(12);
    column->setParent(parent);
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
