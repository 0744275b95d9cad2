/*
 * Shows the KP chart page: a chart card, a house inspector, a summary, and a tab bar with its
 * content. Data flows one way: recompute turns the chart and birth input into m_data, the select
 * methods replace m_state, and render derives m_view from both and hands the page's parts their
 * keys and builders. A part's key names what its content depends on, so a tap on a house leaves
 * the chart card standing. Nothing is built until the first resize gives a width, which also
 * decides between two columns and one.
 */
#include "widgets/modules/kp/kp_chart.h"

#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/divider.h"
#include "widgets/follow_text.h"
#include "widgets/charts/house_detail_bottom_sheet.h"
#include "widgets/responsive.h"
#include "widgets/rounded_backdrop.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace vt {

namespace {

// Width of the left column in the wide layout. buildChartCard also sizes the chart from it, so
// both follow a change here.
constexpr int kLeftColumn = 440;

QColor _tint(QRgb c, int alpha)
{
    return AppTheme::color(AppTheme::withAlpha(c, alpha));
}

// A colour's own tint over the card is the ground of its text: the ink
// deepened in its hue until it reads there.
QRgb _inkOnTint(QRgb c, int alpha)
{
    return AppTheme::inkOn(c, AppTheme::over(AppTheme::withAlpha(c, alpha), AppTheme::tileFill));
}

// A lord's label above its value, both in one ink. An empty value shows a dash, so the chip keeps
// its height and its place in the row.
QWidget *_lordChip(const KpLordChip &c)
{
    auto *box = new Card;
    box->setObjectName(QStringLiteral("kpLordChip"));
    box->fill(_tint(c.color, 24)).border(_tint(c.color, 90), 1).radius(8);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(9, 6, 9, 6); // inside its 1 px border
    v->setSpacing(1);
    // The alpha must be the same as in the fill above: the ink is worked out for exactly that
    // ground.
    const QRgb ink = _inkOnTint(c.color, 24);
    v->addWidget(ui::tlabel(c.label, {.px = 10, .weight = 600, .color = ink, .align = Qt::AlignCenter}));
    v->addWidget(ui::tlabel(c.value.isEmpty() ? QStringLiteral("—") : c.value,
                            {.px = 13, .weight = 700, .color = ink, .align = Qt::AlignCenter}));
    return box;
}

// Equal stretch gives the chips equal shares of the width. The layout comes back without a parent,
// so the caller has to add it to one.
QHBoxLayout *_lordRow(const QList<KpLordChip> &lords)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    for (const KpLordChip &c : lords)
        row->addWidget(_lordChip(c), 1);
    return row;
}

// Pass translate = false for text that must appear as it stands, such as house chips. As in
// _lordChip, the ink's alpha and the fill's alpha (28) have to stay equal.
QLabel *_pill(const QString &text, QRgb color, bool translate = true)
{
    const ui::TextStyle st{.px = 11, .weight = 700, .color = _inkOnTint(color, 28)};
    QLabel *l = translate ? ui::tlabel(text, st) : ui::plainLabel(text, st);
    setBackdrop(l, {.fill = _tint(color, 28), .border = _tint(color, 120), .radius = 9, .padding = {8, 2, 8, 2}});
    return l;
}

// An amber box of wrapping text, used both for the page's warnings and for the note above the tab
// content.
QLabel *_notice(const QString &text)
{
    auto *l = ui::tlabel(text, {.px = 12, .color = AppTheme::amberDeep, .wrap = true});
    setBackdrop(l, {.fill = AppTheme::color(AppTheme::amberPale), .border = AppTheme::color(AppTheme::highlightBorder),
                    .radius = 10, .padding = {10, 10, 10, 10}});
    return l;
}

// A radius of half the fixed 30 px side makes the square label a circle.
QLabel *_roundBadge(int n, QRgb fill)
{
    auto *b = ui::plainLabel(QString::number(n), {.px = 13, .weight = 700, .color = AppTheme::onPrimary,
                                                  .align = Qt::AlignCenter});
    b->setFixedSize(30, 30);
    setBackdrop(b, {.fill = QColor::fromRgba(fill), .radius = 15});
    return b;
}

// The common frame of the cards that are not clickable. The parent is taken here so that the card
// is created where it will stay.
Card *_card(QWidget *parent)
{
    auto *c = new Card(parent);
    c->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    return c;
}

// Shared by the style chips and the tabs, which both sit on maroon: an unselected chip is
// transparent and lets that ground show, a selected one turns pale with maroon text.
ChipColors _segmentColors()
{
    return {.fill = Qt::transparent, .text = AppTheme::color(AppTheme::goldCream),
            .border = Qt::transparent, .selectedFill = AppTheme::color(AppTheme::amberPale),
            .selectedText = AppTheme::color(AppTheme::maroon), .selectedBorder = AppTheme::color(AppTheme::amberPale)};
}

} // namespace

// Without a service the page uses viewTranslation(). The recompute at the end fills m_data and
// m_view, but no cards are built yet because no size has been given.
KpChart::KpChart(KundliResultPtr chart, KundliInputPtr input, TranslationService *service, QWidget *parent)
    : QWidget(parent), m_chart(std::move(chart)), m_input(std::move(input)),
      m_service(service ? service : &viewTranslation())
{
    setObjectName(QStringLiteral("kpChart"));
    // The rule finds its target by object name, which buildChartCard sets on the head. Its 14 px
    // corners match the radius of _card, or the head would stick out at the card's top corners.
    setStyleSheet(QStringLiteral("#kpChartHead { background: %1; border-top-left-radius: 14px; "
                                 "border-top-right-radius: 14px; }")
                      .arg(AppTheme::css(AppTheme::maroon)));
    m_root = new QVBoxLayout(this);
    m_root->setContentsMargins(0, 0, 0, 0);
    recompute();
}

// Skips the calculation when the chart is the same object and birth date, time and timezone are
// equal, so a change to another input field does not rebuild the page. If either input is null the
// data counts as changed. The comparison has to come before the moves, which overwrite the old
// values.
void KpChart::setInputs(KundliResultPtr chart, KundliInputPtr input)
{
    const bool same = chart == m_chart && input && m_input && input->dob == m_input->dob &&
                      input->tob == m_input->tob && input->timezone == m_input->timezone;
    m_chart = std::move(chart);
    m_input = std::move(input);
    if (!same)
        recompute();
}

void KpChart::recompute()
{
    // A lasting empty result stands in for a null chart, so the reference stays valid and
    // buildKpData needs no null case. A missing input is passed on as nullopt.
    static const KundliResult none;
    const KundliResult &c = m_chart ? *m_chart : none;
    m_data = buildKpData(c, m_input ? BirthMoment::fromInput(*m_input) : std::nullopt);
    // The number begins every part's key in render, so new data changes all of the keys at once,
    // even if house, tab and style stay as they were.
    ++m_dataGeneration;
    render();
}

// Also the target of taps in the chart and on the house cards, so the inspector and the
// highlighted card follow from one state change.
void KpChart::selectHouse(int house)
{
    m_state = kpSelectHouse(m_state, house);
    render();
}

void KpChart::selectTab(int tab)
{
    m_state = kpSelectTab(m_state, tab);
    render();
}

void KpChart::selectStyle(const QString &style)
{
    m_state = kpSelectStyle(m_state, style);
    render();
}

// Reads m_data and m_view as the last render left them, so the sheet opens on the house the
// inspector shows.
void KpChart::openHouseDetails()
{
    HouseDetailBottomSheet::show(this, m_data.ascSignNo, m_view.inspector.sheetLabel, m_data.houseMap,
                                 m_state.selectedHouse, m_service);
}

// After the first size, the page is rendered again just when the width crosses responsive::kWide,
// not at each step of a drag.
void KpChart::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (!m_sized || (e->size().width() >= responsive::kWide) != m_wide) {
        m_sized = true;
        render();
    }
}

// Brings the page in line with m_data, m_state and the width. Call it after any change to these.
// An ascendant sign outside 1 to 12 makes the chart unusable, and the view is told so.
void KpChart::render()
{
    const bool usable = m_chart && m_chart->ascendantSignNo >= 1 && m_chart->ascendantSignNo <= 12;
    m_view = kpChartView(m_data, m_state, usable);
    // The page is built at the first size the panel is given (always before
    // it is first shown): a build at the default width would be thrown away.
    if (!m_sized)
        return;
    // Stored before the frame is applied, because the builders read m_wide for their layout and
    // sizes.
    m_wide = width() >= responsive::kWide;
    // The scroll page is made once and kept; later changes happen inside its slots. The stretch
    // below the frame holds short content at the top.
    if (!m_page) {
        auto *page = new ScrollPage({.margins = {12, 12, 12, 12}, .spacing = 12, .background = AppTheme::cream});
        m_page = page;
        m_root->addWidget(page);
        m_content = page->contentWidget();
        m_frame = new PartSlot(m_content);
        page->contentLayout()->addWidget(m_frame);
        page->contentLayout()->addStretch(1);
    }
    const QString data = QString::number(m_dataGeneration);
    // The key joins data generation and layout, for example "3|1" for the third data set in a wide
    // window. The keys further down leave the width out, though the chart size and the rule badges
    // depend on it: a new frame brings new, empty slots, so their content is built again anyway.
    m_frame->apply(data + QStringLiteral("|%1").arg(m_wide), [this](QWidget *p) { return buildFrame(p); });
    // In this case buildFrame made a notice and no slots, so the slot pointers are null and must
    // not be used.
    if (!m_view.emptyText.isEmpty())
        return;
    const QString house = QString::number(m_state.selectedHouse);
    // Cards and chips are made under their part, where they stay: a chip with
    // its own style sheet is polished again at every new parent.
    const auto in = [this](PartSlot *slot, const QString &key, auto build) {
        // The builders take no argument: they find their parent in m_cardParent or m_content, set
        // here just before each build. The builder is captured by reference, so it has to run
        // before apply returns.
        slot->apply(key, [this, &build](QWidget *p) {
            m_cardParent = m_content = p;
            return build();
        });
    };
    // The selected house is not part of this key because the chart is not given it.
    in(m_chartPart, data + QLatin1Char('|') + m_state.chartStyle, [this] { return buildChartCard(); });
    // The inspector describes a single house, so the house belongs in its key; the tab and the
    // chart style do not.
    in(m_inspectorPart, data + QLatin1Char('|') + house, [this] { return buildInspectorCard(); });
    in(m_summaryPart, data, [this] { return buildSummaryCard(); });
    in(m_tabBarPart, data, [this] { return sideStrip(buildTabBar(), 0, 12); }); // long tab names scroll sideways
    // The bar's key does not name the tab, so the checked chip is set here, found by the object
    // name from buildTabBar. This also checks the active tab's chip again after a click on it has
    // toggled it off.
    for (Chip *c : m_tabBarPart->part()->findChildren<Chip *>())
        c->setChecked(c->objectName() == QStringLiteral("kpTab:%1").arg(m_state.activeTab));
    // The house is in the key because the house cards highlight the selected one. Generation 3,
    // tab 1 and house 7 give "3|1|7".
    in(m_tabPart, data + QStringLiteral("|%1|").arg(m_state.activeTab) + house, [this] { return buildTabContent(); });
}

// The cards' arrangement, their parts empty (render fills them).
QWidget *KpChart::buildFrame(QWidget *parent)
{
    auto *frame = new QWidget(parent);
    auto *col = new QVBoxLayout(frame);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    // The old slots belonged to the previous frame. Clearing the pointers first leaves them null,
    // not dangling, when the unusable case returns early.
    m_chartPart = m_inspectorPart = m_summaryPart = m_tabBarPart = m_tabPart = nullptr;
    if (!m_view.emptyText.isEmpty()) {
        col->addWidget(_notice(m_view.emptyText));
        return frame;
    }
    if (!m_view.inputNotice.isEmpty())
        col->addWidget(_notice(m_view.inputNotice));
    // In a wide window the left cards live in a fixed-width column of their own.
    QWidget *leftHolder = nullptr;
    if (m_wide) {
        leftHolder = new QWidget(frame);
        leftHolder->setObjectName(QStringLiteral("kpLeftColumn"));
        leftHolder->setFixedWidth(kLeftColumn);
    }
    // In the narrow layout this layout has no parent yet; col takes it over at the end of the
    // method.
    auto *left = leftHolder ? new QVBoxLayout(leftHolder) : new QVBoxLayout;
    left->setSpacing(12);
    // Looping over the addresses of the members both sets the pointers and fixes the order from
    // top to bottom: chart, inspector, summary.
    for (PartSlot **slot : {&m_chartPart, &m_inspectorPart, &m_summaryPart}) {
        *slot = new PartSlot(leftHolder ? leftHolder : frame);
        left->addWidget(*slot);
    }
    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    m_tabBarPart = new PartSlot(frame);
    m_tabPart = new PartSlot(frame);
    right->addWidget(m_tabBarPart);
    right->addWidget(m_tabPart);
    // When the left column is the taller one, the spare height goes below the tab content and the
    // tabs stay at the top.
    right->addStretch(1);
    if (leftHolder) {
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        left->setContentsMargins(0, 0, 0, 0);
        // Top alignment keeps the column at its own height beside longer tab content.
        row->addWidget(leftHolder, 0, Qt::AlignTop);
        row->addLayout(right, 1);
        col->addLayout(row);
    } else {
        col->addLayout(left);
        col->addLayout(right);
    }
    return frame;
}

// The card with titles, style chips and the chart itself. The chart reports taps through
// selectHouse and the chips through selectStyle.
QWidget *KpChart::buildChartCard()
{
    auto *card = _card(m_cardParent);
    auto *v = new QVBoxLayout(card);
    // No side or top margin, so the maroon head reaches the card's edges; the head brings its own
    // padding.
    v->setContentsMargins(0, 0, 0, 10);
    v->setSpacing(8);
    auto *head = new QFrame(card);
    head->setObjectName(QStringLiteral("kpChartHead"));
    auto *hh = new QHBoxLayout(head);
    hh->setContentsMargins(14, 10, 10, 10);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    // The titles wrap beside the style chips in the fixed-width column.
    titles->addWidget(ui::tlabel(m_view.chartTitle, {.px = 15, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    titles->addWidget(ui::tlabel(m_view.chartSubtitle, {.px = 11, .color = AppTheme::goldCream, .wrap = true}));
    hh->addLayout(titles, 1);
    // These English words are the state values too: the chip shows a translation, while the
    // comparison, the object name and the click use the word itself.
    for (const QString &style : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")}) {
        auto *c = new Chip(QString(), {}, head);
        followEnglish(c, style);
        c->colors(_segmentColors()).textSize(11, 700).radius(8).padding(4, 8);
        c->setCheckable(true);
        c->setChecked(m_state.chartStyle == style);
        c->setObjectName(QStringLiteral("kpStyle:") + style);
        connect(c, &QPushButton::clicked, this, [this, style] { selectStyle(style); });
        hh->addWidget(c);
    }
    v->addWidget(head);

    ChartInput in;
    in.ascSign = m_data.ascSignNo;
    in.ascLongitude = m_data.ascLongitude;
    in.houseMap = m_data.houseMap;
    in.label = m_view.chartLabel;
    in.onHouseTap = [this](int house) { selectHouse(house); };
    QWidget *chart = makeChartView(m_state.chartStyle, in, nullptr, m_service);
    chart->setObjectName(QStringLiteral("kpChartView"));
    // Wide, the side is 440 - 20 = 420. Narrow, the page's two 12 px margins come off first: a 400
    // px window gives 400 - 24 - 20 = 356. The cap of 480 limits it to 460, and it never goes
    // below 200.
    const int side = (m_wide ? kLeftColumn : std::min(width() - 24, 480)) - 20;
    chart->setFixedSize(std::max(side, 200), std::max(side, 200));
    v->addWidget(chart, 0, Qt::AlignHCenter);
    auto *hint = ui::tlabel(m_view.chartHint, {.px = 11, .color = AppTheme::textMuted, .italic = true, .wrap = true,
                                               .align = Qt::AlignCenter});
    hint->setContentsMargins(10, 0, 10, 0);
    v->addWidget(hint);
    return card;
}

// Shows the selected house: number, title, nakshatra, meaning, lords and occupants, with a button
// to the detail sheet. The texts come ready from m_view.inspector.
QWidget *KpChart::buildInspectorCard()
{
    const KpInspector &in = m_view.inspector;
    auto *card = _card(m_cardParent);
    card->setObjectName(QStringLiteral("kpInspector"));
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 12);
    v->setSpacing(8);
    auto *top = new QHBoxLayout;
    top->addWidget(_roundBadge(in.house, AppTheme::maroonText));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(ui::tlabel(in.title, {.px = 14, .weight = 700, .color = AppTheme::textDark, .maxLines = 1}));
    titles->addWidget(ui::tlabel(in.nakshatra, {.px = 12, .color = AppTheme::textMuted}));
    top->addLayout(titles, 1);
    QPushButton *details = makeButton(ButtonKind::Secondary, QString(), u"open_in_new");
    followEnglish(details, QStringLiteral("Details"));
    details->setObjectName(QStringLiteral("kpDetails"));
    connect(details, &QPushButton::clicked, this, &KpChart::openHouseDetails);
    top->addWidget(details);
    v->addLayout(top);
    v->addWidget(ui::tlabel(in.meaning, {.px = 12, .color = AppTheme::textBody, .italic = true, .wrap = true}));
    v->addWidget(new Divider);
    v->addLayout(_lordRow(in.lords));
    // An empty house leaves out the whole row, label included.
    if (!in.occupants.isEmpty()) {
        auto *occ = new QHBoxLayout;
        occ->setSpacing(6);
        occ->addWidget(ui::tlabel(QStringLiteral("Occupants: "), {.px = 12, .weight = 600, .color = AppTheme::textDark}));
        for (const KpOccupantChip &o : in.occupants)
            occ->addWidget(_pill(o.text, o.color));
        occ->addStretch(1);
        v->addLayout(occ);
    }
    return card;
}

// The ayanamsa line and two pillars, the lagna and the moon. It depends on neither house, tab nor
// style, so its key is the data generation alone.
QWidget *KpChart::buildSummaryCard()
{
    auto *card = _card(m_cardParent);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 12);
    v->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->addWidget(ui::tlabel(m_view.pillarsTitle, {.px = 14, .weight = 700, .color = AppTheme::maroonText}), 1);
    auto *ayan = ui::tlabel(m_view.ayanamsaLine, {.px = 12, .weight = 600, .color = AppTheme::amberText});
    ayan->setObjectName(QStringLiteral("kpAyanamsa"));
    head->addWidget(ayan);
    v->addLayout(head);
    // Both pillars have the same shape, so one loop builds them, lagna first.
    for (const KpPillar *p : {&m_view.lagna, &m_view.moon}) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(_pill(p->label, p->color), 0, Qt::AlignTop);
        auto *lines = new QVBoxLayout;
        lines->setSpacing(1);
        lines->addWidget(ui::tlabel(p->mainLine, {.px = 13, .weight = 700, .color = p->color}));
        lines->addWidget(ui::tlabel(p->lordsLine, {.px = 11, .color = AppTheme::textMuted}));
        // Under the lines, not beside them: the card is a narrow column and
        // the sub lord's name is long in some languages.
        lines->addSpacing(4);
        lines->addWidget(_pill(p->badge, AppTheme::kpSubLord), 0, Qt::AlignLeft);
        row->addLayout(lines, 1);
        v->addLayout(row);
    }
    return card;
}

// Makes a chip per tab title in the view. The object names carry the tab's index, and render looks
// them up to set the checked chip, so the two patterns must change together.
QWidget *KpChart::buildTabBar()
{
    auto *bar = new QFrame(m_content);
    bar->setObjectName(QStringLiteral("kpTabBar"));
    setBackdrop(bar, {.fill = AppTheme::color(AppTheme::maroon), .radius = 12});
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(4, 4, 4, 4);
    // The tabs share the bar's width, and go on in further lines when long names leave them no room.
    auto *row = new WrapRow(bar, 4, WrapRow::Wrap::Flow);
    h->addWidget(row);
    for (int i = 0; i < m_view.tabs.size(); ++i) {
        auto *c = new Chip(QString(), {}, row);
        followEnglish(c, m_view.tabs[i]);
        c->colors(_segmentColors()).textSize(12, 700).radius(9).padding(8, 6);
        c->setCheckable(true);
        c->setChecked(i == m_state.activeTab);
        c->setObjectName(QStringLiteral("kpTab:%1").arg(i));
        c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The index is captured by value, so each chip keeps its own tab number after the loop has
        // moved on.
        connect(c, &QPushButton::clicked, this, [this, i] { selectTab(i); });
        row->add(c, 1);
    }
    return bar;
}

// Does not look at the active tab: it draws whatever lists m_view holds, in the order planets,
// houses, significators, rules, and an empty list adds nothing. What a tab shows is therefore
// decided in the view, not here.
QWidget *KpChart::buildTabContent()
{
    auto *box = new QWidget(m_content);
    box->setObjectName(QStringLiteral("kpTabContent"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 32);
    v->setSpacing(10);
    v->addWidget(_notice(m_view.notice));
    if (!m_view.planetsEmptyText.isEmpty())
        v->addWidget(ui::tlabel(m_view.planetsEmptyText, {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
    for (const KpPlanetCard &p : m_view.planets) {
        auto *card = _card(box);
        auto *cv = new QVBoxLayout(card);
        cv->setContentsMargins(12, 10, 12, 10);
        cv->setSpacing(6);
        auto *top = new QHBoxLayout;
        top->setSpacing(8);
        top->addWidget(ui::plainLabel(p.symbol, {.px = 16}));
        top->addWidget(ui::tlabel(p.name, {.px = 14, .weight = 700, .color = p.color, .maxLines = 1}), 1);
        // The house chip goes in untranslated, unlike the name and sign line beside it.
        top->addWidget(_pill(p.houseChip, AppTheme::maroonText, false));
        top->addWidget(ui::tlabel(p.signLine, {.px = 13, .weight = 600, .color = AppTheme::textDark}));
        if (p.retrograde)
            top->addWidget(_pill(QStringLiteral("R"), AppTheme::danger));
        cv->addLayout(top);
        // "(1)" read whole would come out as the first pada.
        const QString nak = p.nakshatra;
        // Name and number are copied because p refers into m_view, which the next render replaces,
        // while the label's text function may run again later.
        const int no = p.nakshatraNo;
        cv->addWidget(followText(ui::plainLabel({}, {.px = 12, .color = AppTheme::textMuted}), [nak, no] {
            return ui::tr(QStringLiteral("Nakshatra: ") + nak) + QStringLiteral(" (%1)").arg(no);
        }));
        cv->addLayout(_lordRow(p.lords));
        v->addWidget(card);
    }
    for (const KpHouseCard &hc : m_view.houses) {
        // A house card is clickable and selects its house. The selected one has a pale amber
        // ground and a thicker amber border, which is why this does not use _card.
        auto *card = new Card(box);
        card->fill(AppTheme::color(hc.selected ? AppTheme::amberWash : AppTheme::tileFill))
            .border(AppTheme::color(hc.selected ? AppTheme::amber : AppTheme::tileBorder), hc.selected ? 1.5 : 1)
            .radius(14)
            .clickable();
        card->setObjectName(QStringLiteral("kpHouse:%1").arg(hc.house));
        // Copied for the click handler: hc is a reference into m_view and is no longer valid when
        // the click comes.
        const int house = hc.house;
        connect(card, &Card::clicked, this, [this, house] { selectHouse(house); });
        auto *cv = new QVBoxLayout(card);
        cv->setContentsMargins(12, 10, 12, 10);
        cv->setSpacing(6);
        auto *top = new QHBoxLayout;
        top->setSpacing(8);
        top->addWidget(_roundBadge(hc.house, hc.selected ? AppTheme::amber : AppTheme::maroonText), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto *line = new QHBoxLayout;
        line->addWidget(ui::tlabel(hc.title, {.px = 14, .weight = 700, .color = AppTheme::textDark}));
        line->addWidget(ui::tlabel(hc.signLine, {.px = 12, .color = AppTheme::textMuted}));
        line->addStretch(1);
        texts->addLayout(line);
        texts->addWidget(ui::tlabel(hc.meaning, {.px = 11, .color = AppTheme::textBody, .wrap = true}));
        top->addLayout(texts, 1);
        if (!hc.occupants.isEmpty())
            top->addWidget(_pill(hc.occupants, AppTheme::amberText), 0, Qt::AlignTop);
        cv->addLayout(top);
        cv->addLayout(_lordRow(hc.lords));
        v->addWidget(card);
    }
    // A planet's symbol and name over the houses it signifies, one pill per house in the planet's
    // colour.
    for (const KpSignificatorCard &s : m_view.significators) {
        auto *card = _card(box);
        auto *cv = new QVBoxLayout(card);
        cv->setContentsMargins(12, 10, 12, 10);
        cv->setSpacing(6);
        auto *top = new QHBoxLayout;
        top->addWidget(ui::plainLabel(s.symbol, {.px = 16}));
        top->addWidget(ui::tlabel(s.name, {.px = 14, .weight = 700, .color = s.color}), 1);
        cv->addLayout(top);
        auto *chips = new QHBoxLayout;
        chips->setSpacing(6);
        // A planet without houses gets a line saying so, so that its card does not look
        // unfinished.
        if (s.houses.isEmpty())
            chips->addWidget(ui::tlabel(QStringLiteral("No signified houses"), {.px = 12, .color = AppTheme::textMuted,
                                                                                .italic = true}));
        for (const QString &h : s.houses)
            chips->addWidget(_pill(h, s.color, false));
        chips->addStretch(1);
        cv->addLayout(chips);
        v->addWidget(card);
    }
    // A rule's title, its badges and its text. The check mark is the same on each card and does
    // not depend on the rule's result.
    for (const KpRuleCard &r : m_view.rules) {
        auto *card = _card(box);
        auto *cv = new QVBoxLayout(card);
        cv->setContentsMargins(12, 10, 12, 10);
        cv->setSpacing(8);
        auto *top = new QHBoxLayout;
        top->addWidget(ui::plainLabel(QStringLiteral("✔"), {.px = 15, .weight = 700, .color = AppTheme::success}));
        top->addWidget(ui::tlabel(r.title, {.px = 14, .weight = 700, .color = AppTheme::textDark}), 1);
        cv->addLayout(top);
        // One text per badge, so that its label and houses are read together.
        auto *badges = new QGridLayout;
        badges->setSpacing(6);
        for (int i = 0; i < r.badges.size(); ++i) {
            const KpRuleBadge &b = r.badges[i];
            auto *l = _pill(QStringLiteral("%1: %2").arg(b.label, b.houses), b.color);
            // The label and house list form one text that can outgrow its cell, so it wraps there.
            l->setWordWrap(true);
            // Wide, the badges share row 0 in columns 0, 1, 2 and so on; narrow, they stack in
            // column 0, one row each.
            badges->addWidget(l, m_wide ? 0 : i, m_wide ? i : 0);
        }
        cv->addLayout(badges);
        cv->addWidget(ui::tlabel(r.rule, {.px = 12, .color = AppTheme::textBody, .wrap = true}));
        v->addWidget(card);
    }
    return box;
}

} // namespace vt
