/*
 * Shows one divisional chart at a time: a searchable list of vargas in a sidebar, and a page with
 * the chart, its controls and the painted readings. The public setters write to m_state and call
 * render, which reads the chart again only for another varga or another chart, then updates the
 * widgets that exist. render ends with applyTexts, which translates m_view into the members the
 * painted panels draw from, and placeColumns, which fits the columns to the width. m_view itself
 * keeps the source texts, so a language change needs no new reading. An empty m_readFor marks a
 * new chart and makes render build the page again.
 */
#include "widgets/modules/divisional/divisional_charts.h"

#include "scenes/divisional_tiles_scene.h"
#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/charts/d60_karmic_chart.h"
#include "widgets/layout_util.h"
#include "widgets/parashara_report_view.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/two_a_row.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vt {

namespace {

constexpr int kSidebar = 250;
constexpr int kLeftColumn = 440;

// The plain look shared by the information and chart cards. The radius of 14 is repeated in the
// sheet for the information strip, which covers the card's top corners.
Card *_card(QWidget *parent)
{
    auto *c = new Card(parent);
    c->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    return c;
}

// Chips and labels are made in their card, not moved into it once styled.
// A chip said again in each new language; an empty text is the view's to set.
void _follow(Chip *c, const QString &text)
{
    // The aspects switch is made with an empty text because its label depends on the state;
    // applyTexts sets it.
    if (!text.isEmpty())
        onTranslationsChanged(c, [c, text] { c->setLabel(ui::tr(text)); });
}

// The value a chip stands for is kept in its object name after a prefix, as in "category:Core",
// and render reads it back from there. The chips form no exclusive group, so which one is checked
// is decided by render.
Chip *_choice(const QString &text, bool selected, const QString &name, QWidget *parent, int px = 11)
{
    auto *c = new Chip(ui::tr(text), {}, parent);
    _follow(c, text);
    c->textSize(px, 600).padding(4, 10);
    c->setCheckable(true);
    c->setChecked(selected);
    c->setObjectName(name);
    return c;
}

// The chart card's actions: small filled pills, three in a row within the column.
Chip *_action(const QString &text, const QString &icon, QWidget *parent)
{
    auto *c = new Chip(ui::tr(text), icon, parent);
    _follow(c, text);
    c->colors({.fill = AppTheme::color(AppTheme::maroon), .text = AppTheme::color(AppTheme::gold),
               .border = AppTheme::color(AppTheme::maroon)})
        .textSize(11, 700)
        .padding(5, 10);
    return c;
}

QLabel *_heading(const QString &text, QWidget *parent)
{
    return ui::tlabel(text, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}, parent);
}

// The sidebar's list and the page take the room the module gives them; the
// size hint a scroll area works out from its content laid all of it out once
// more, at a width it is never shown at.
template <typename Area> class RoomFilling : public Area {
public:
    using Area::Area;
    // A fixed hint, independent of the content; the stretch given to these areas in their layouts
    // provides their real size.
    QSize sizeHint() const override { return {kSidebar, 240}; }
};

// The module's own looks, one sheet on its root: the list's column, its
// count, the information strip, the AI badge and the empty note.
QString _sheet()
{
    // The rules select by object name, so each name here must match the setObjectName of its
    // widget, or that widget loses its look.
    QString s = QStringLiteral("#vargaSidebar { background: %1; border-right: 1px solid %2; }\n")
                    .arg(AppTheme::css(AppTheme::tileFill), AppTheme::css(AppTheme::tileBorder));
    s += AppTheme::boxStyle(QStringLiteral("QLabel#vargaCount"), {.fill = AppTheme::maroon, .radius = 10, .padding = QStringLiteral("2px 8px")}) +
         QLatin1Char('\n');
    // Only the top corners are rounded: the strip lies against the card's upper edge, with the
    // card's other texts below it.
    s += QStringLiteral("#vargaInfoStrip { background: %1; border-top-left-radius: 14px; border-top-right-radius: 14px; }\n")
             .arg(AppTheme::css(AppTheme::maroon));
    s += AppTheme::boxStyle(QStringLiteral("QLabel#vargaAiBadge"), {.fill = AppTheme::successDeep, .radius = 8, .padding = QStringLiteral("1px 6px")}) +
         QLatin1Char('\n');
    s += AppTheme::boxStyle(QStringLiteral("QLabel#vargaEmpty"), {.fill = AppTheme::amberPale, .border = AppTheme::highlightBorder,
                                                                 .radius = 10, .padding = QStringLiteral("12px")});
    return s;
}

} // namespace

// The services are dereferenced at once, so the context must carry them, while its result may be
// null and is then read as an empty chart. The sidebar has to be built before the first render,
// which writes to the count, the category chips and the list.
DivisionalCharts::DivisionalCharts(const ChartContext &context, DivisionalActions actions, QWidget *parent)
    : QWidget(parent), m_result(context.result), m_actions(std::move(actions)), m_services(*context.services)
{
    setObjectName(QStringLiteral("divisionalCharts"));
    // Set while there are no children yet, so the parts built afterwards are styled by it from the
    // start.
    setStyleSheet(_sheet());
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_sidebar = buildSidebar();
    m_row->addWidget(m_sidebar);
    render();
    // The painted list, table and readings and the chips hold translated
    // words; the labels follow by themselves.
    ui::onLanguageChanged(this, [this] {
        // The order matters: the new words must be in the panels before placeColumns asks how wide
        // the tables need to be.
        applyTexts();
        placeCategories();
        placeColumns();
    });
}

void DivisionalCharts::setContext(const ChartContext &context)
{
    m_result = context.result;
    // Forgets the reading even if the same varga stays selected, so the new chart is read and the
    // page built again. The selected varga, house, style and filters are kept, and so are the
    // services from the constructor.
    m_readFor.clear();
    render();
}

void DivisionalCharts::selectKey(const QString &key)
{
    m_state = selectVarga(m_state, key);
    render();
}

void DivisionalCharts::selectHouse(int house)
{
    // Houses outside 1..12 are ignored and the earlier selection stays.
    if (house < 1 || house > 12)
        return;
    m_state.selectedHouse = house;
    render();
}

void DivisionalCharts::setStyle(const QString &style)
{
    m_state.style = style;
    render();
}

void DivisionalCharts::toggleAspects()
{
    // The chosen aspect mode is left alone, so switching aspects off and on again returns to the
    // same mode.
    m_state.aspects = !m_state.aspects;
    render();
}

void DivisionalCharts::setAspectMode(const QString &mode)
{
    m_state.aspectMode = mode;
    render();
}

void DivisionalCharts::setCategory(const QString &category)
{
    m_state.category = category;
    render();
}

void DivisionalCharts::setSearch(const QString &text)
{
    // Stored before the field is changed: setText emits textChanged at once, and its handler calls
    // setSearch again unless the text already equals the state. When the user types, the field
    // holds the text already and is left alone, so the cursor does not move.
    m_state.search = text;
    if (m_search->text() != text)
        m_search->setText(text);
    render();
}

void DivisionalCharts::openPredictions()
{
    // Does nothing without a chart, since the report needs a result to read.
    if (m_result)
        ParasharaReportView::showAsDialog(this, m_services, *m_result, m_state.key);
}

// The state applied in place: the engines read the chart only for a varga
// not read yet, and the page is made again only for another chart.
void DivisionalCharts::render()
{
    static const KundliResult none;
    // Must be taken before m_readFor is filled below, or a new chart could no longer be told from
    // a new varga.
    const bool newChart = m_readFor.isEmpty();
    if (m_readFor != m_state.key) {
        // Tapping a house, changing the style or typing a search leaves the key as it was, so none
        // of them gets here. m_analysisRuns counts these readings.
        m_view = divisionalReading(m_result ? *m_result : none, m_state.key);
        m_readFor = m_state.key;
        ++m_analysisRuns;
    }
    // Done on each render, because the category and the search change the list without changing
    // the varga.
    listVargas(m_view, m_state);
    m_count->setText(QString::number(m_view.listedCount));
    // A click on a checkable chip flips it by itself, so tapping the chosen category would leave
    // it unchecked; setting each chip from the state puts that right. setChecked does not emit
    // clicked, so this starts no new render. mid(9) drops "category:".
    for (Chip *c : std::as_const(m_categoryChips))
        c->setChecked(c->objectName().mid(9) == m_state.category);
    if (newChart || !m_main) {
        if (m_main) {
            // Hidden at once so that the old page takes no room beside the new one; deleteLater
            // removes it when control is back in the event loop, so it is not destroyed under a
            // handler that may still be running.
            m_main->hide();
            m_main->deleteLater();
        }
        m_main = buildMain();
        m_row->addWidget(m_main, 1);
    }
    // The empty page is not rebuilt when another varga is chosen; its heading alone is brought up
    // to date here.
    if (m_emptyHeading)
        m_emptyHeading->setSourceText(m_view.key + QStringLiteral(" (") + m_view.name + QLatin1Char(')'));
    // The widgets below exist only on a page with a chart; on the empty page m_chart is null.
    if (m_chart) {
        m_ascendant->setSourceText(m_view.ascendantLine);
        m_theme->setSourceText(m_view.theme);
        m_deity->setVisible(!m_view.deityLine.isEmpty());
        if (!m_view.deityLine.isEmpty()) {
            m_deity->setSourceText(m_view.deityLine);
            // The same line serves both verdicts, so the ink has to be set again for each varga.
            ui::setInk(m_deity, m_view.deityBenefic ? AppTheme::success : AppTheme::danger);
        }
        m_chartTitle->setSourceText(m_view.chartTitle);
        m_aspects->setChecked(m_state.aspects);
        for (Chip *c : std::as_const(m_modes)) {
            c->setVisible(m_state.aspects);
            // mid(11) drops "aspectMode:", and below it drops "vargaStyle:", which is just as
            // long. A renamed prefix must keep step with these numbers.
            c->setChecked(c->objectName().mid(11) == m_state.aspectMode);
        }
        for (Chip *c : std::as_const(m_styles))
            c->setChecked(c->objectName().mid(11) == m_state.style);
        // Starts from the chart's present configuration so that the tap handler and the size given
        // in buildChartCard survive; the fields that follow the varga and the state are then
        // replaced.
        D60KarmicChartConfig cfg = m_chart->config();
        cfg.ascSign = m_view.ascSign;
        cfg.houseMap = m_view.houseMap;
        cfg.selectedHouse = m_state.selectedHouse;
        cfg.style = m_state.style;
        cfg.showAspects = m_state.aspects;
        cfg.aspectMode = m_state.aspectMode;
        cfg.label = m_view.chartLabel;
        m_chart->setConfig(cfg);
        m_yogasPanel->setVisible(!m_view.yogas.isEmpty());
    }
    // Comes before placeColumns, which measures the panels with their new texts.
    applyTexts();
    placeColumns();
}

// The painted parts and the chips in the interface language.
void DivisionalCharts::applyTexts()
{
    // The sixty entries painted as one list: a card of labels each made the
    // module's first frame slow.
    m_entries = m_view.list;
    for (VargaListEntry &e : m_entries) {
        e.name = ui::tr(e.name);
        e.theme = ui::tr(e.theme);
    }
    // The panel's scene reads m_entries when it is laid out, so the entries must be complete by
    // now.
    m_list->relayout();
    // The empty page has no table or reading panels to fill.
    if (!m_chart)
        return;
    m_aspects->setLabel(ui::tr(m_state.aspects ? QStringLiteral("Aspects: ON") : QStringLiteral("Aspects: OFF")));
    // Cleared as a whole, so an empty-table text from the varga shown before does not stay on.
    m_table = {};
    for (const char *head : {"Planet", "D1 Sign", "Varga Sign", "House"})
        m_table.heads << ui::tr(QString::fromLatin1(head));
    for (const VargaTableRow &row : m_view.rows)
        m_table.rows << QStringList{ui::tr(row.name), ui::tr(row.d1Sign), ui::tr(row.vargaSign),
                                    ui::tr(QStringLiteral("H") + QString::number(row.house))};
    if (!m_view.tableEmptyText.isEmpty())
        m_table.emptyText = ui::tr(m_view.tableEmptyText);
    m_synthesisHeading = ui::tr(m_view.synthesisHeading);
    m_synthesis.clear();
    for (const QString &p : m_view.synthesis)
        m_synthesis << ui::tr(QStringLiteral("✦ ") + p);
    m_yogasHeading = ui::tr(QStringLiteral("Special Combinations & Yogas"));
    m_yogas.clear();
    for (const QString &y : m_view.yogas)
        m_yogas << ui::tr(y);
    m_commentaryHeading = ui::tr(m_view.commentaryHeading);
    m_commentary.clear();
    for (const QString &p : m_view.commentary)
        m_commentary << ui::tr(p);
    // Last, once every member the four scenes read has been filled. A hidden yogas panel is laid
    // out too, so it is ready when it is shown.
    for (ScenePanel *panel : {m_planetTable, m_synthesisPanel, m_yogasPanel, m_commentaryPanel})
        panel->relayout();
}

QWidget *DivisionalCharts::buildSidebar()
{
    // Made in place, as the cards below: moving a filled part in restyled
    // every styled child of it again.
    auto *side = new QFrame(this);
    side->setObjectName(QStringLiteral("vargaSidebar"));
    side->setFixedWidth(kSidebar);
    auto *v = new QVBoxLayout(side);
    v->setContentsMargins(12, 12, 12, 8);
    v->setSpacing(8);
    auto *head = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(
        ui::tlabel(QStringLiteral("Varga Charts"), {.px = 16, .weight = 700, .color = AppTheme::maroonText}, side));
    titles->addWidget(
        ui::tlabel(QStringLiteral("D1 to D60 Subdivisions"), {.px = 11, .color = AppTheme::textMuted, .wrap = true}, side));
    head->addLayout(titles, 1);
    // A plain label, since it holds just a number; render sets it to the count of vargas that pass
    // the filters.
    m_count = ui::plainLabel({}, {.px = 12, .weight = 700, .color = AppTheme::gold, .align = Qt::AlignCenter}, side);
    m_count->setObjectName(QStringLiteral("vargaCount"));
    m_count->setMinimumWidth(30);
    head->addWidget(m_count, 0, Qt::AlignTop);
    v->addLayout(head);
    m_search = new QLineEdit(side);
    m_search->setObjectName(QStringLiteral("vargaSearch"));
    // The hint stays as it stands: it shows the keys to type.
    onTranslationsChanged(m_search, [this] { m_search->setPlaceholderText(ui::tr(QStringLiteral("Search D1..D60, name..."))); });
    m_search->setClearButtonEnabled(true);
    // The comparison stops the echo: when setSearch itself fills the field, the state already
    // equals `t` and no second render starts.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t != m_state.search)
            setSearch(t);
    });
    v->addWidget(m_search);
    auto *catHolder = new QWidget(side);
    m_categories = new QGridLayout(catHolder);
    m_categories->setContentsMargins(0, 0, 0, 0);
    m_categories->setSpacing(4);
    // The first text is the value kept in the state and the object name and is not translated; the
    // second is the label.
    const struct {
        const char *category, *label;
    } cats[] = {{"All", "All (60)"}, {"Core", "Core (16)"}, {"Sapta", "Sapta (7)"}, {"Dasha", "Dasha (10)"}};
    for (const auto &c : cats) {
        const QString cat = QString::fromLatin1(c.category), label = QString::fromLatin1(c.label);
        // Made unchecked; the constructor's render checks the chip of the current category.
        Chip *chip = _choice(label, false, QStringLiteral("category:") + cat, catHolder);
        connect(chip, &QPushButton::clicked, this, [this, cat] { setCategory(cat); });
        m_categoryChips << chip;
    }
    placeCategories();
    v->addWidget(catHolder);
    auto *scroll = new RoomFilling<QScrollArea>(side);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *listHolder = new QWidget;
    auto *list = new QVBoxLayout(listHolder);
    list->setContentsMargins(0, 0, 4, 0);
    list->setSpacing(4);
    // Holds no data of its own: it reads m_entries at each layout, which is why applyTexts just
    // refills them and calls relayout. The panel has no parent here and gets one from the layout
    // it is added to.
    m_list = new ScenePanel([this](double w) { return vargaListScene(m_entries, w).first; });
    m_list->setObjectName(QStringLiteral("vargaList"));
    // The tap areas come from the same scene call as the picture, with the same entries and width,
    // so they lie over the rows drawn. mid(6) drops the prefix of the hit's key and leaves the
    // varga key.
    m_list->setHits([this](double w) { return vargaListScene(m_entries, w).second; },
                    [this](const QString &key) { selectKey(key.mid(6)); });
    list->addWidget(m_list);
    list->addStretch(1);
    // The scroll area takes ownership of the holder, which was made without a parent.
    scroll->setWidget(listHolder);
    v->addWidget(scroll, 1);
    return side;
}

void DivisionalCharts::placeCategories()
{
    // The room inside the sidebar: 250 less its margins of 12 on both sides, 226. Called again for
    // a new language because the chips' widths follow their labels.
    placeTwoOrOneARow(m_categories, m_categoryChips, kSidebar - 24);
}

void DivisionalCharts::placeColumns()
{
    // The tables need about this much beside the chart; narrower, they go under it.
    constexpr int kRightColumn = 260, kPageMargins = 28 + 14;
    // The list of vargas beside the page while the chart fits next to it;
    // in a narrower module it stands above the page, a few entries high.
    constexpr int kListAbove = 260;
    // The list stands beside the page from 250 + 42 + 440 = 732 pixels of width.
    const bool listBeside = width() >= kSidebar + kPageMargins + kLeftColumn;
    if (m_row->direction() != (listBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) {
        m_row->setDirection(listBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        // Beside the page the list has a fixed width and a free height; above it, a free width and
        // a fixed height. Both limits must change with the direction, or the old fixed side would
        // hold the sidebar back.
        m_sidebar->setMinimumSize(listBeside ? kSidebar : 0, listBeside ? 0 : kListAbove);
        m_sidebar->setMaximumSize(listBeside ? kSidebar : QWIDGETSIZE_MAX, listBeside ? QWIDGETSIZE_MAX : kListAbove);
    }
    // The chart column as wide as the page allows, up to its own width.
    const int leftWidth = std::clamp(width() - (listBeside ? kSidebar : 0) - kPageMargins, 200, kLeftColumn);
    // Compared first, so a resize that leaves the column as it was causes no new layout. The chart
    // is 20 narrower than the column, for the card's margins of 10 on each side.
    if (m_leftColumn && m_chart && m_leftColumn->maximumWidth() != leftWidth) {
        m_leftColumn->setFixedWidth(leftWidth);
        m_chart->setFixedSize(leftWidth - 20, leftWidth - 20);
    }
    if (!m_pageRow)
        return;
    // Long words in some languages make the tables ask for more.
    int right = kRightColumn;
    // Starts at 1 because item 0 is the chart's own row; what follows is the analysis column.
    for (int i = 1; i < m_pageRow->count(); ++i)
        right = std::max(right, m_pageRow->itemAt(i)->minimumSize().width());
    // With the list beside the page and tables asking no more than 260, the tables stand next to
    // the chart from 250 + 42 + 440 + 14 + 260 = 1006. With the list above the page, this width is
    // not reached and the tables go under the chart.
    const bool side = width() >= (listBeside ? kSidebar : 0) + kPageMargins + leftWidth + 14 + right;
    const auto dir = side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_pageRow->direction() != dir)
        m_pageRow->setDirection(dir);
}

void DivisionalCharts::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeColumns();
}

QWidget *DivisionalCharts::buildMain()
{
    // Cleared first because the empty page returns early without setting the last three layout and
    // chart parts; render, applyTexts and placeColumns test these pointers to know which page is
    // there.
    m_pageRow = nullptr;
    m_leftColumn = nullptr;
    m_chart = nullptr;
    m_emptyHeading = nullptr;
    auto *page = new RoomFilling<ScrollPage>(
        ScrollPage::Look{.margins = {14, 14, 14, 24}, .spacing = 12, .background = AppTheme::hubBg});
    // Parented before it is filled: moving a finished page under this widget
    // repolished every styled child and measured every wrapped label again.
    page->setParent(this);
    QVBoxLayout *col = page->contentLayout();
    // A reading with an empty text gets a heading and a note in place of the chart and the panels.
    if (!m_view.emptyText.isEmpty()) {
        m_emptyHeading = static_cast<TText *>(_heading(QString(), page->contentWidget()));
        col->addWidget(m_emptyHeading);
        auto *note = ui::tlabel(m_view.emptyText, {.px = 13, .color = AppTheme::amberDeep, .wrap = true});
        note->setObjectName(QStringLiteral("vargaEmpty"));
        col->addWidget(note);
        col->addStretch(1);
        return page;
    }
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight);
    row->setSpacing(14);
    m_pageRow = row;
    auto *leftHolder = new QWidget(page->contentWidget());
    // The full width to begin with; placeColumns, at the end of the same render, narrows it when
    // the page is too small.
    leftHolder->setFixedWidth(kLeftColumn);
    m_leftColumn = leftHolder;
    auto *left = new QVBoxLayout(leftHolder);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(12);
    left->addWidget(buildInfoCard(leftHolder));
    // The banner is left out when no handler is given, so its click can call askAi without testing
    // it.
    if (m_actions.askAi)
        left->addWidget(buildAiBanner(leftHolder));
    left->addWidget(buildChartCard(leftHolder));
    left->addStretch(1);
    // In its own row: a column asks a fixed-width child its height for the
    // column's width, so once the tables go under the chart the chart column
    // was measured too short and took the room of the commentary.
    auto *leftRow = new QHBoxLayout;
    leftRow->setContentsMargins(0, 0, 0, 0);
    leftRow->addWidget(leftHolder, 0, Qt::AlignTop);
    leftRow->addStretch(1);
    row->addLayout(leftRow);
    auto *right = new QVBoxLayout;
    right->setSpacing(12);
    addAnalysis(right, page->contentWidget());
    right->addStretch(1);
    // The stretch gives the analysis the width left over, while the chart column keeps its fixed
    // one.
    row->addLayout(right, 1);
    col->addLayout(row);
    return page;
}

QWidget *DivisionalCharts::buildInfoCard(QWidget *parent)
{
    auto *card = _card(parent);
    auto *v = new QVBoxLayout(card);
    // No margin at the top and sides, so the strip reaches the card's edges; the texts below bring
    // their own side margins of 14.
    v->setContentsMargins(0, 0, 0, 12);
    v->setSpacing(8);
    auto *strip = new QFrame(card);
    strip->setObjectName(QStringLiteral("vargaInfoStrip"));
    auto *sh = new QHBoxLayout(strip);
    sh->setContentsMargins(14, 8, 14, 8);
    sh->addWidget(ui::plainLabel(QStringLiteral(" — "), {.px = 14, .weight = 700, .color = AppTheme::gold}, strip));
    sh->addStretch(1);
    // Made empty, like the theme and deity lines; render fills them for each varga. The cast is
    // unchecked and relies on tlabel making a TText, which setSourceText needs.
    m_ascendant = static_cast<TText *>(ui::tlabel(QString(), {.px = 13, .weight = 700, .color = AppTheme::gold}, strip));
    sh->addWidget(m_ascendant);
    v->addWidget(strip);
    m_theme = static_cast<TText *>(ui::tlabel(QString(), {.px = 13, .color = AppTheme::textBody, .wrap = true}, card));
    m_theme->setContentsMargins(14, 0, 14, 0);
    v->addWidget(m_theme);
    m_deity = static_cast<TText *>(ui::tlabel(QString(), {.px = 13, .weight = 700, .color = AppTheme::success}, card));
    m_deity->setObjectName(QStringLiteral("vargaDeity"));
    m_deity->setContentsMargins(14, 0, 14, 0);
    v->addWidget(m_deity);
    return card;
}

QWidget *DivisionalCharts::buildAiBanner(QWidget *parent)
{
    auto *card = new Card(parent);
    card->gradient(AppTheme::color(AppTheme::aiCardTop), AppTheme::color(AppTheme::aiCardBottom)).radius(14).clickable();
    card->setObjectName(QStringLiteral("vargaAi"));
    // The key is read at the click, so the question concerns the varga shown then and not the one
    // shown when the banner was built.
    connect(card, &Card::clicked, this, [this] { m_actions.askAi(this, m_state.key); });
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(14, 10, 14, 10);
    v->setSpacing(3);
    auto *top = new QHBoxLayout;
    top->addWidget(ui::tlabel(QStringLiteral("Ask AI Astrologer"), {.px = 14, .weight = 700, .color = AppTheme::gold}, card));
    auto *badge = ui::tlabel(QStringLiteral(" Active"), {.px = 10, .weight = 700, .color = AppTheme::successPale}, card);
    badge->setObjectName(QStringLiteral("vargaAiBadge"));
    top->addWidget(badge);
    top->addStretch(1);
    v->addLayout(top);
    v->addWidget(ui::tlabel(QStringLiteral("AI calculates related divisional vargas & yogas"),
                            {.px = 11, .color = AppTheme::goldCream}, card));
    return card;
}

QWidget *DivisionalCharts::buildChartCard(QWidget *parent)
{
    auto *card = _card(parent);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(10, 10, 10, 10);
    v->setSpacing(8);
    m_chartTitle = static_cast<TText *>(_heading(QString(), card));
    v->addWidget(m_chartTitle);
    // The actions and the switches go on in lines when their texts are long.
    auto *actions = new WrapRow(card, 6, WrapRow::Wrap::Flow);
    QPushButton *predictions = _action(QStringLiteral("Predictions"), QStringLiteral("menu_book"), card);
    predictions->setObjectName(QStringLiteral("vargaPredictions"));
    connect(predictions, &QPushButton::clicked, this, &DivisionalCharts::openPredictions);
    actions->add(predictions);
    // Each print button is made only when its action is given, because calling an empty
    // std::function throws.
    if (m_actions.printVarga) {
        QPushButton *b = _action(QStringLiteral("Print Varga"), QStringLiteral("print"), card);
        b->setObjectName(QStringLiteral("vargaPrint"));
        connect(b, &QPushButton::clicked, this, [this] { m_actions.printVarga(this, m_state.key); });
        actions->add(b);
    }
    if (m_actions.printAll) {
        QPushButton *b = _action(QStringLiteral("Print 60 Vargas"), QStringLiteral("auto_stories"), card);
        b->setObjectName(QStringLiteral("vargaPrintAll"));
        connect(b, &QPushButton::clicked, this, [this] { m_actions.printAll(this); });
        actions->add(b);
    }
    v->addWidget(actions);

    auto *controls = new WrapRow(card, 4, WrapRow::Wrap::Flow);
    // The text stays empty here, as applyTexts writes ON or OFF from the state.
    m_aspects = _choice(QString(), m_state.aspects, QStringLiteral("vargaAspects"), card);
    connect(m_aspects, &QPushButton::clicked, this, &DivisionalCharts::toggleAspects);
    controls->add(m_aspects);
    const struct {
        const char *mode, *label;
    } modes[] = {{"selected", "Selected"}, {"all", "All Drishtis"}, {"special", "Special"}};
    for (const auto &m : modes) {
        const QString mode = QString::fromLatin1(m.mode);
        // Made unchecked; render sets the checked mode and hides the modes while aspects are off.
        // The mode is captured by value because the loop's variable is gone by the time of a
        // click.
        m_modes << _choice(QString::fromLatin1(m.label), false, QStringLiteral("aspectMode:") + mode, card);
        connect(m_modes.last(), &QPushButton::clicked, this, [this, mode] { setAspectMode(mode); });
        controls->add(m_modes.last());
    }
    v->addWidget(controls);
    auto *styles = new WrapRow(card, 4, WrapRow::Wrap::Flow);
    for (const QString &style : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")}) {
        m_styles << _choice(style, false, QStringLiteral("vargaStyle:") + style, card);
        connect(m_styles.last(), &QPushButton::clicked, this, [this, style] { setStyle(style); });
        styles->add(m_styles.last());
    }
    v->addWidget(styles);

    D60KarmicChartConfig cfg;
    // A tap goes through selectHouse and render back to this same chart as a new configuration;
    // the chart itself is not made again. The signs, houses and style are left for render to fill.
    cfg.onHouseTap = [this](int house) { selectHouse(house); };
    cfg.size = 420;
    auto *chart = new D60KarmicChart(cfg, card, m_services.translation);
    chart->setObjectName(QStringLiteral("vargaChart"));
    chart->setFixedSize(kLeftColumn - 20, kLeftColumn - 20);
    m_chart = chart;
    v->addWidget(chart, 0, Qt::AlignHCenter);
    return card;
}

void DivisionalCharts::addAnalysis(QVBoxLayout *col, QWidget *parent)
{
    // The four panels read their members at each layout instead of keeping copies, so the members
    // can be refilled in place and relayout shows the change. They are empty until applyTexts
    // runs, later in the render that builds the page.
    m_planetTable = new ScenePanel([this](double w) { return vargaPlanetTableScene(m_table, w); }, 0, parent);
    m_planetTable->setObjectName(QStringLiteral("vargaTable"));
    col->addWidget(m_planetTable);
    m_synthesisPanel = new ScenePanel([this](double w) { return vargaSynthesisScene(m_synthesisHeading, m_synthesis, w); }, 0, parent);
    m_synthesisPanel->setObjectName(QStringLiteral("vargaSynthesis"));
    col->addWidget(m_synthesisPanel);
    // Built even when the varga has no yogas: render shows or hides it for each varga without
    // rebuilding the page.
    m_yogasPanel = new ScenePanel([this](double w) { return vargaYogasScene(m_yogasHeading, m_yogas, w); }, 0, parent);
    m_yogasPanel->setObjectName(QStringLiteral("vargaYogas"));
    col->addWidget(m_yogasPanel);
    m_commentaryPanel = new ScenePanel([this](double w) { return vargaCommentaryScene(m_commentaryHeading, m_commentary, w); }, 0, parent);
    m_commentaryPanel->setObjectName(QStringLiteral("vargaCommentary"));
    col->addWidget(m_commentaryPanel);
}

} // namespace vt
