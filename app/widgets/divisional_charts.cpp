/*
 * Lets the user browse divisional charts through a sidebar list and a main page with chart, table
 * and texts. The choices live in m_state; a setter changes them and calls rebuild(), which derives
 * m_view from the result and the state, refills the sidebar and replaces the whole main page. The
 * build methods read m_view and m_state and connect their controls back to the setters, so a click
 * travels through the state and not from widget to widget. The sidebar frame is made once, before
 * the first rebuild(), because fillSidebar() writes into its label and layouts.
 */
#include "widgets/divisional_charts.h"

#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/d60_karmic_chart.h"
#include "widgets/layout_util.h"
#include "widgets/parashara_report_view.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

// Both widths enter the sum in placeColumns(), and the chart's side is derived from the left
// column, so a change here moves the point at which the columns stack.
constexpr int kSidebar = 250;
constexpr int kLeftColumn = 440;

Card *_card()
{
    // Made without a parent; the layout the caller adds it to settles the ownership.
    // buildInfoCard() repeats the radius of 14 for its top strip, so the two have to change
    // together.
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    return c;
}

Chip *_choice(const QString &text, bool selected, const QString &name, int px = 11)
{
    auto *c = new Chip(ui::tr(text));
    c->textSize(px, 600).padding(4, 10);
    // Qt flips a checkable button on its own when clicked, so a click on the chosen chip would
    // uncheck it. The setters behind these chips rebuild the page or sidebar, and the new chip
    // takes its mark from m_state again.
    c->setCheckable(true);
    c->setChecked(selected);
    c->setObjectName(name);
    return c;
}

// The chart card's actions: small filled pills, three in a row within the column.
Chip *_action(const QString &text, const QString &icon)
{
    auto *c = new Chip(ui::tr(text), icon);
    c->colors({.fill = AppTheme::color(AppTheme::maroon), .text = AppTheme::color(AppTheme::gold),
               .border = AppTheme::color(AppTheme::maroon)})
        .textSize(11, 700)
        .padding(5, 10);
    return c;
}

QLabel *_heading(const QString &text)
{
    return ui::tlabel(text, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true});
}

// The sidebar's list: a rounded row per varga, its key in a badge, name and
// theme cut to one line each; the selected row tinted and marked.
std::pair<scene::Scene, QList<ScenePanel::Hit>> _vargaListScene(const QList<VargaListEntry> &entries, double width)
{
    // Drawing and hit areas come from this one function, so they agree as long as both are asked
    // for with the same width. Positions are worked out from the top down, with y as the upper
    // edge of the current row.
    constexpr double kGap = 4, kBadge = 38;
    const double nameH = panel::lineHeight(12, 700), themeH = panel::lineHeight(10, 400);
    // The taller of the badge and the two text lines decides, plus 8 pixels above and below. All
    // rows share this height, whatever their text.
    const double rowH = std::max(panel::lineHeight(11, 700) + 6, nameH + themeH) + 16;
    scene::Scene sc;
    QList<ScenePanel::Hit> hits;
    double y = 0;
    for (const VargaListEntry &e : entries) {
        const QRectF r(0, y, width, rowH);
        const double bw = e.selected ? 1.5 : 1;
        // The border is drawn centred on the rectangle's edge, so the rectangle is inset by half
        // its width: 0.75 for the 1.5 wide border of a selected row. Without this the outer half
        // would spill over the row.
        sc.add(scene::Rect{r.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2), e.selected ? AppTheme::amberPale : AppTheme::tileFill,
                           e.selected ? AppTheme::amber : AppTheme::tileBorder, bw, 10});
        const double bh = panel::lineHeight(11, 700) + 6;
        const QRectF badge(8, y + (rowH - bh) / 2, kBadge, bh);
        sc.add(scene::Rect{badge, AppTheme::maroon, 0, 0, 8});
        sc.add(panel::textItem(e.key, badge.center(), scene::Anchor::Center, 11, 700, AppTheme::gold));
        // Text starts at 8 + 38 + 8 = 54. In a list 200 wide that leaves 200 - 54 - 8 = 138 for
        // the text, or 120 in the selected row, where 18 are set aside for the arrow at the right
        // edge.
        const double tx = 8 + kBadge + 8, room = width - tx - 8 - (e.selected ? 18 : 0);
        const double top = y + (rowH - nameH - themeH) / 2;
        sc.add(panel::textItem(panel::elided(ui::tr(e.name), room, 12, 700), QPointF(tx, top), scene::Anchor::TopLeft, 12, 700,
                               AppTheme::textDark));
        sc.add(panel::textItem(panel::elided(ui::tr(e.theme), room, 10, 400), QPointF(tx, top + nameH), scene::Anchor::TopLeft, 10,
                               400, AppTheme::textMuted));
        if (e.selected)
            sc.add(panel::textItem(QStringLiteral("›"), QPointF(width - 8, y + rowH / 2), scene::Anchor::CenterRight, 18, 700,
                                   AppTheme::amberText));
        // The hit covers the full row and not just the drawn text. fillSidebar() cuts the six
        // characters of the prefix off again to get the key.
        hits.append({r, QStringLiteral("varga:") + e.key});
        y += rowH + kGap;
    }
    // The loop leaves a gap after the last row, which is taken off here. An empty list has no such
    // gap and would end up at -4, hence the separate 0.
    sc.size = QSizeF(width, entries.isEmpty() ? 0 : y - kGap);
    return {sc, hits};
}

} // namespace

// The sidebar is added first to stand on the left and to exist when rebuild() fills it; rebuild()
// then appends the main page after it.
DivisionalCharts::DivisionalCharts(const AppServices &services, KundliResultPtr result, KundliInputPtr input,
                                   DivisionalActions actions, QWidget *parent)
    : QWidget(parent), m_result(std::move(result)), m_input(std::move(input)), m_actions(std::move(actions)),
      m_services(services)
{
    setObjectName(QStringLiteral("divisionalCharts"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_row->addWidget(buildSidebar());
    rebuild();
}

void DivisionalCharts::setResult(KundliResultPtr result, KundliInputPtr input)
{
    // m_state is left alone, so the chosen varga, style and filters carry over to the new result.
    // A null result is accepted, and rebuild() puts an empty one in its place.
    m_result = std::move(result);
    m_input = std::move(input);
    rebuild();
}

void DivisionalCharts::selectKey(const QString &key)
{
    // The whole next state comes from selectVarga(), so whatever else has to change along with the
    // key is decided there and not here.
    m_state = selectVarga(m_state, key);
    rebuild();
}

void DivisionalCharts::selectHouse(int house)
{
    // Houses count from 1 to 12. Any other number is dropped without a rebuild, and the earlier
    // choice stays.
    if (house < 1 || house > 12)
        return;
    m_state.selectedHouse = house;
    rebuild();
}

void DivisionalCharts::setStyle(const QString &style)
{
    m_state.style = style;
    rebuild();
}

void DivisionalCharts::toggleAspects()
{
    // The aspect mode is not touched, so switching aspects off and on again returns to the mode
    // used before.
    m_state.aspects = !m_state.aspects;
    rebuild();
}

void DivisionalCharts::setAspectMode(const QString &mode)
{
    m_state.aspectMode = mode;
    rebuild();
}

void DivisionalCharts::setCategory(const QString &category)
{
    m_state.category = category;
    rebuild();
}

void DivisionalCharts::setSearch(const QString &text)
{
    // Stored before the field is touched: setText() emits textChanged at once, and its handler
    // compares the text with m_state.search. Finding them equal it does nothing, which avoids a
    // second rebuild from within this one. When the user types, the field already holds the text
    // and setText() is skipped, so the cursor stays where it is.
    m_state.search = text;
    if (m_search->text() != text)
        m_search->setText(text);
    rebuild();
}

void DivisionalCharts::openPredictions()
{
    // Without a result there is nothing to report on, and the button does nothing.
    if (m_result)
        ParasharaReportView::showAsDialog(this, m_services, *m_result, m_state.key);
}

// Works in a fixed order: the view first, because both fillSidebar() and buildMain() read it, then
// the sidebar, then the page. The page is made anew on each call, so anything worth keeping
// between calls belongs in m_state and not in a widget of the page.
void DivisionalCharts::rebuild()
{
    // Gives divisionalView() an empty result to work on while there is no real one, so the view is
    // built the same way in both cases.
    static const KundliResult none;
    m_view = divisionalView(m_result ? *m_result : none, m_state);
    fillSidebar();
    if (m_main) {
        // The call often comes from a button inside this very page, whose click is still being
        // handled, so the page is deleted later from the event loop. Until then it is hidden, or
        // the layout would give it room beside the new page.
        m_main->hide();
        m_main->deleteLater();
    }
    m_main = buildMain();
    m_row->addWidget(m_main, 1);
}

// Creates the lasting part of the sidebar and stores the label, the grid and the list layout that
// fillSidebar() fills. The search field survives each rebuild, so typing keeps its focus although
// every changed letter rebuilds the page.
QWidget *DivisionalCharts::buildSidebar()
{
    auto *side = new QFrame;
    side->setObjectName(QStringLiteral("vargaSidebar"));
    side->setFixedWidth(kSidebar);
    side->setStyleSheet(QStringLiteral("#vargaSidebar { background: %1; border-right: 1px solid %2; }")
                            .arg(AppTheme::css(AppTheme::tileFill), AppTheme::css(AppTheme::tileBorder)));
    auto *v = new QVBoxLayout(side);
    v->setContentsMargins(12, 12, 12, 8);
    v->setSpacing(8);
    auto *head = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(ui::tlabel(QStringLiteral("Varga Charts"), {.px = 16, .weight = 700, .color = AppTheme::maroonText}));
    titles->addWidget(ui::tlabel(QStringLiteral("D1 to D60 Subdivisions"), {.px = 11, .color = AppTheme::textMuted, .wrap = true}));
    head->addLayout(titles, 1);
    m_count = ui::plainLabel({}, {.px = 12, .weight = 700, .color = AppTheme::gold, .align = Qt::AlignCenter});
    m_count->setObjectName(QStringLiteral("vargaCount"));
    m_count->setMinimumWidth(30);
    m_count->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 10px; padding: 2px 8px; }")
                               .arg(AppTheme::css(AppTheme::maroon)));
    head->addWidget(m_count, 0, Qt::AlignTop);
    v->addLayout(head);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("vargaSearch"));
    // The hint stays as it stands: it shows the keys to type.
    m_search->setPlaceholderText(QStringLiteral("Search D1..D60, name..."));
    m_search->setClearButtonEnabled(true);
    // Typed text differs from the state and goes on to setSearch(). Text that setSearch() itself
    // put into the field is equal by then and stops here.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t != m_state.search)
            setSearch(t);
    });
    v->addWidget(m_search);
    auto *catHolder = new QWidget;
    m_categories = new QGridLayout(catHolder);
    m_categories->setContentsMargins(0, 0, 0, 0);
    m_categories->setSpacing(4);
    v->addWidget(catHolder);
    auto *scroll = new QScrollArea;
    // The holder follows the width of the view, so the list is drawn to fit and only ever scrolls
    // up and down.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *listHolder = new QWidget;
    m_list = new QVBoxLayout(listHolder);
    m_list->setContentsMargins(0, 0, 4, 0);
    m_list->setSpacing(4);
    scroll->setWidget(listHolder);
    // Both the view and the holder inside it are made transparent so that the sidebar's own fill
    // shows behind the list.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    v->addWidget(scroll, 1);
    return side;
}

void DivisionalCharts::fillSidebar()
{
    // The count comes from the view, whereas the numbers in the chip labels below are fixed text
    // and do not follow the search.
    m_count->setText(QString::number(m_view.listedCount));
    clearLayout(m_categories);
    const struct {
        const char *category, *label;
    } cats[] = {{"All", "All (60)"}, {"Core", "Core (16)"}, {"Sapta", "Sapta (7)"}, {"Dasha", "Dasha (10)"}};
    // Two chips to a row: index 2 lands in row 1, column 0. The chip is matched by its category
    // key, not by its label, which may be translated.
    for (int i = 0; i < 4; ++i) {
        const QString cat = QString::fromLatin1(cats[i].category);
        Chip *chip = _choice(QString::fromLatin1(cats[i].label), m_state.category == cat, QStringLiteral("category:") + cat);
        connect(chip, &QPushButton::clicked, this, [this, cat] { setCategory(cat); });
        m_categories->addWidget(chip, i / 2, i % 2);
    }
    clearLayout(m_list);
    // The sixty entries painted as one list: a card of labels each made the
    // module's first frame slow.
    auto *list = new ScenePanel([entries = m_view.list](double w) { return _vargaListScene(entries, w).first; });
    list->setObjectName(QStringLiteral("vargaList"));
    // The entries are captured as a copy, so the panel keeps drawing and hit-testing the list it
    // was made for even after rebuild() assigns a new m_view. mid(6) removes the "varga:" prefix
    // set in _vargaListScene().
    list->setHits([entries = m_view.list](double w) { return _vargaListScene(entries, w).second; },
                  [this](const QString &key) { selectKey(key.mid(6)); });
    m_list->addWidget(list);
    m_list->addStretch(1);
}

void DivisionalCharts::placeColumns()
{
    // The tables need about this much beside the chart; narrower, they go under it.
    constexpr int kRightColumn = 260, kPageMargins = 28 + 14;
    // There is no row before the first page is built or while the page shows the note for an empty
    // view.
    if (!m_pageRow)
        return;
    // Long words in some languages make the tables ask for more.
    int right = kRightColumn;
    // Starts at 1 because item 0 is the left column, whose fixed width is already part of the sum
    // below.
    for (int i = 1; i < m_pageRow->count(); ++i)
        right = std::max(right, m_pageRow->itemAt(i)->minimumSize().width());
    // With the default right column the limit is 250 + 42 + 440 + 14 + 260 = 1006: at 1006 the
    // columns stand side by side, at 1005 they stack. A table that needs 300 moves the limit to
    // 1046. The single 14 is the spacing of the row.
    const bool side = width() >= kSidebar + kPageMargins + kLeftColumn + 14 + right;
    const auto dir = side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_pageRow->direction() != dir)
        m_pageRow->setDirection(dir);
}

void DivisionalCharts::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The choice depends on this widget's own width, so it is made again on resizing and not just
    // when a page is built.
    placeColumns();
}

QWidget *DivisionalCharts::buildMain()
{
    // The old row belongs to the page that rebuild() has just marked for deletion. The branch for
    // an empty view returns without setting a new one, so a pointer left here would dangle and be
    // used at the next resize.
    m_pageRow = nullptr;
    auto *page = new ScrollPage({.margins = {14, 14, 14, 24}, .spacing = 12, .background = AppTheme::hubBg});
    // Parented before it is filled: moving a finished page under this widget
    // repolished every styled child and measured every wrapped label again.
    page->setParent(this);
    QVBoxLayout *col = page->contentLayout();
    // A view with this text gets a heading such as "D9 (name)" and the note in place of the two
    // columns.
    if (!m_view.emptyText.isEmpty()) {
        col->addWidget(_heading(m_view.key + QStringLiteral(" (") + m_view.name + QLatin1Char(')')));
        auto *note = ui::tlabel(m_view.emptyText, {.px = 13, .color = AppTheme::amberDeep, .wrap = true});
        note->setObjectName(QStringLiteral("vargaEmpty"));
        note->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 10px; padding: 12px; }")
                                .arg(AppTheme::css(AppTheme::amberPale), AppTheme::css(AppTheme::highlightBorder)));
        col->addWidget(note);
        col->addStretch(1);
        return page;
    }
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight);
    row->setSpacing(14);
    m_pageRow = row;
    auto *leftHolder = new QWidget;
    leftHolder->setFixedWidth(kLeftColumn);
    auto *left = new QVBoxLayout(leftHolder);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(12);
    left->addWidget(buildInfoCard());
    // The banner calls askAi without testing it, so it is built only when the callback is set.
    if (m_actions.askAi)
        left->addWidget(buildAiBanner());
    left->addWidget(buildChartCard());
    left->addStretch(1);
    // Aligned to the top, the column keeps its natural height when the texts beside it are longer.
    row->addWidget(leftHolder, 0, Qt::AlignTop);
    auto *right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(buildPlanetTable());
    addAnalysis(right);
    right->addStretch(1);
    row->addLayout(right, 1);
    // The right column is a bare layout without a widget of its own. Its cards get their parent
    // when the row joins the page's layout here.
    col->addLayout(row);
    // Called once both columns are filled, because it measures the least width of the right one.
    placeColumns();
    return page;
}

QWidget *DivisionalCharts::buildInfoCard()
{
    auto *card = _card();
    auto *v = new QVBoxLayout(card);
    // No margin at the top and sides, so the coloured strip reaches the card's edges and rounds
    // its upper corners with them. The labels below therefore bring their own side margins of 14.
    v->setContentsMargins(0, 0, 0, 12);
    v->setSpacing(8);
    auto *strip = new QFrame;
    strip->setObjectName(QStringLiteral("vargaInfoStrip"));
    strip->setStyleSheet(QStringLiteral("#vargaInfoStrip { background: %1; border-top-left-radius: 14px; "
                                        "border-top-right-radius: 14px; }")
                             .arg(AppTheme::css(AppTheme::maroon)));
    auto *sh = new QHBoxLayout(strip);
    sh->setContentsMargins(14, 8, 14, 8);
    sh->addWidget(ui::plainLabel(QStringLiteral(" — "), {.px = 14, .weight = 700, .color = AppTheme::gold}));
    sh->addStretch(1);
    sh->addWidget(ui::tlabel(m_view.ascendantLine, {.px = 13, .weight = 700, .color = AppTheme::gold}));
    v->addWidget(strip);
    auto *theme = ui::tlabel(m_view.theme, {.px = 13, .color = AppTheme::textBody, .wrap = true});
    theme->setContentsMargins(14, 0, 14, 0);
    v->addWidget(theme);
    // Not every varga view has a deity line; when it is empty the label is left out, so no blank
    // gap remains. The colour follows deityBenefic.
    if (!m_view.deityLine.isEmpty()) {
        auto *d = ui::tlabel(m_view.deityLine, {.px = 13, .weight = 700,
                                                .color = m_view.deityBenefic ? AppTheme::success : AppTheme::danger});
        d->setObjectName(QStringLiteral("vargaDeity"));
        d->setContentsMargins(14, 0, 14, 0);
        v->addWidget(d);
    }
    return card;
}

QWidget *DivisionalCharts::buildAiBanner()
{
    auto *card = new Card;
    card->gradient(AppTheme::color(AppTheme::aiCardTop), AppTheme::color(AppTheme::aiCardBottom)).radius(14).clickable();
    card->setObjectName(QStringLiteral("vargaAi"));
    // The key is read at the moment of the click, so the question concerns the varga selected
    // then. buildMain() has already checked that askAi is set.
    connect(card, &Card::clicked, this, [this] { m_actions.askAi(this, m_state.key); });
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(14, 10, 14, 10);
    v->setSpacing(3);
    auto *top = new QHBoxLayout;
    top->addWidget(ui::tlabel(QStringLiteral("Ask AI Astrologer"), {.px = 14, .weight = 700, .color = AppTheme::gold}));
    auto *badge = ui::tlabel(QStringLiteral(" Active"), {.px = 10, .weight = 700, .color = AppTheme::successPale});
    badge->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 8px; padding: 1px 6px; }")
                             .arg(AppTheme::css(AppTheme::successDeep)));
    top->addWidget(badge);
    top->addStretch(1);
    v->addLayout(top);
    v->addWidget(ui::tlabel(QStringLiteral("AI calculates related divisional vargas & yogas"),
                            {.px = 11, .color = AppTheme::goldCream}));
    return card;
}

QWidget *DivisionalCharts::buildChartCard()
{
    auto *card = _card();
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(10, 10, 10, 10);
    v->setSpacing(8);
    v->addWidget(_heading(m_view.chartTitle));
    auto *actions = new QHBoxLayout;
    actions->setSpacing(6);
    QPushButton *predictions = _action(QStringLiteral("Predictions"), QStringLiteral("menu_book"));
    predictions->setObjectName(QStringLiteral("vargaPredictions"));
    connect(predictions, &QPushButton::clicked, this, &DivisionalCharts::openPredictions);
    actions->addWidget(predictions);
    // The two print buttons depend on callbacks from the owner and are missing when these are not
    // set. The Predictions button needs none, as openPredictions() belongs to this class.
    if (m_actions.printVarga) {
        QPushButton *b = _action(QStringLiteral("Print Varga"), QStringLiteral("print"));
        b->setObjectName(QStringLiteral("vargaPrint"));
        connect(b, &QPushButton::clicked, this, [this] { m_actions.printVarga(this, m_state.key); });
        actions->addWidget(b);
    }
    if (m_actions.printAll) {
        QPushButton *b = _action(QStringLiteral("Print 60 Vargas"), QStringLiteral("auto_stories"));
        b->setObjectName(QStringLiteral("vargaPrintAll"));
        connect(b, &QPushButton::clicked, this, [this] { m_actions.printAll(this); });
        actions->addWidget(b);
    }
    actions->addStretch(1);
    v->addLayout(actions);

    auto *controls = new QGridLayout;
    controls->setHorizontalSpacing(4);
    controls->setVerticalSpacing(6);
    Chip *aspects = _choice(m_state.aspects ? QStringLiteral("Aspects: ON") : QStringLiteral("Aspects: OFF"),
                            m_state.aspects, QStringLiteral("vargaAspects"));
    connect(aspects, &QPushButton::clicked, this, &DivisionalCharts::toggleAspects);
    controls->addWidget(aspects, 0, 0);
    int col = 1;
    // The mode chips exist only while aspects are on. They take columns 1 to 3 of row 0, to the
    // right of the toggle.
    if (m_state.aspects) {
        const struct {
            const char *mode, *label;
        } modes[] = {{"selected", "Selected"}, {"all", "All Drishtis"}, {"special", "Special"}};
        for (const auto &m : modes) {
            const QString mode = QString::fromLatin1(m.mode);
            Chip *c = _choice(QString::fromLatin1(m.label), m_state.aspectMode == mode, QStringLiteral("aspectMode:") + mode);
            connect(c, &QPushButton::clicked, this, [this, mode] { setAspectMode(mode); });
            controls->addWidget(c, 0, col++);
        }
    }
    col = 0;
    for (const QString &style : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")}) {
        Chip *c = _choice(style, m_state.style == style, QStringLiteral("vargaStyle:") + style);
        // The style is captured by copy, because the loop variable refers to a temporary list that
        // is gone once the loop ends.
        connect(c, &QPushButton::clicked, this, [this, style] { setStyle(style); });
        controls->addWidget(c, 1, col++);
    }
    // Column 4 lies past the last chip and takes the spare width, so the chips stay together on
    // the left.
    controls->setColumnStretch(4, 1);
    v->addLayout(controls);

    // The chart receives a copy of the current choices. A tap on a house does not alter this
    // chart: it goes through selectHouse(), and the rebuild makes a new chart with the new house.
    D60KarmicChartConfig cfg;
    cfg.ascSign = m_view.ascSign;
    cfg.houseMap = m_view.houseMap;
    cfg.selectedHouse = m_state.selectedHouse;
    cfg.onHouseTap = [this](int house) { selectHouse(house); };
    cfg.style = m_state.style;
    cfg.showAspects = m_state.aspects;
    cfg.aspectMode = m_state.aspectMode;
    cfg.size = 420;
    cfg.label = m_view.chartLabel;
    auto *chart = new D60KarmicChart(cfg, nullptr, m_services.translation);
    chart->setObjectName(QStringLiteral("vargaChart"));
    // 440 - 20 = 420: the column less the card's margins of 10 on either side. It equals cfg.size
    // above, which is written as a plain number and has to be changed along with kLeftColumn.
    chart->setFixedSize(kLeftColumn - 20, kLeftColumn - 20);
    v->addWidget(chart, 0, Qt::AlignHCenter);
    return card;
}

QWidget *DivisionalCharts::buildPlanetTable()
{
    auto *card = _card();
    card->setObjectName(QStringLiteral("vargaTable"));
    auto *grid = new QGridLayout(card);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    // Rows touch each other so that the tinted stripes have no gaps between them from top to
    // bottom. The air around the text comes from the margins of the labels instead.
    grid->setVerticalSpacing(0);
    const QStringList heads = {QStringLiteral("Planet"), QStringLiteral("D1 Sign"), QStringLiteral("Varga Sign"),
                               QStringLiteral("House")};
    // Shares of the spare width: the two sign columns get 4 parts each, the name 3 and the house
    // number 2.
    const int stretch[] = {3, 4, 4, 2};
    for (int c = 0; c < 4; ++c) {
        grid->addWidget(ui::tlabel(heads[c], {.px = 12, .weight = 700, .color = AppTheme::maroonText}), 0, c);
        grid->setColumnStretch(c, stretch[c]);
    }
    for (int r = 0; r < m_view.rows.size(); ++r) {
        const VargaTableRow &row = m_view.rows[r];
        const QStringList cells = {row.name, row.d1Sign, row.vargaSign, QStringLiteral("H") + QString::number(row.house)};
        for (int c = 0; c < 4; ++c) {
            auto *l = ui::tlabel(cells[c], {.px = 12, .weight = c == 0 ? 600 : 400, .color = AppTheme::textDark});
            l->setContentsMargins(4, 5, 4, 5);
            // Rows with an even index are tinted, beginning with the first one below the headings.
            // Each cell is tinted by itself, so the spacing between columns stays untinted.
            if (r % 2 == 0)
                l->setStyleSheet(QStringLiteral("QLabel { background: %1; }").arg(AppTheme::css(AppTheme::cream)));
            grid->addWidget(l, r + 1, c);
        }
    }
    // Spans all four columns in grid row 1, where the first planet would stand, so the text is
    // meant for a view without rows.
    if (!m_view.tableEmptyText.isEmpty())
        grid->addWidget(ui::tlabel(m_view.tableEmptyText, {.px = 12, .color = AppTheme::textMuted, .italic = true,
                                                           .wrap = true}),
                        1, 0, 1, 4);
    return card;
}

// Appends the text cards to the caller's column in reading order: synthesis, combinations,
// commentary. The middle card is left out when there are no yogas, while the other two appear with
// just their heading if their lists are empty.
void DivisionalCharts::addAnalysis(QVBoxLayout *col)
{
    auto *synth = _card();
    synth->setObjectName(QStringLiteral("vargaSynthesis"));
    auto *sv = new QVBoxLayout(synth);
    sv->setContentsMargins(14, 12, 14, 12);
    sv->setSpacing(6);
    sv->addWidget(_heading(m_view.synthesisHeading));
    for (const QString &p : m_view.synthesis)
        sv->addWidget(ui::tlabel(QStringLiteral("✦ ") + p, {.px = 12, .color = AppTheme::textBody, .wrap = true}));
    col->addWidget(synth);
    if (!m_view.yogas.isEmpty()) {
        auto *yogas = _card();
        auto *yv = new QVBoxLayout(yogas);
        yv->setContentsMargins(14, 12, 14, 12);
        yv->addWidget(_heading(QStringLiteral("Special Combinations & Yogas")));
        auto *flow = new QGridLayout;
        flow->setSpacing(6);
        for (int i = 0; i < m_view.yogas.size(); ++i) {
            auto *c = ui::tlabel(m_view.yogas[i], {.px = 11, .weight = 600, .color = AppTheme::amberDeep, .wrap = true});
            c->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 9px; padding: 3px 8px; }")
                                 .arg(AppTheme::css(AppTheme::amberPale)));
            // Two to a row: index 3 goes to row 1, column 1. An odd number leaves the last
            // right-hand cell empty.
            flow->addWidget(c, i / 2, i % 2);
        }
        yv->addLayout(flow);
        col->addWidget(yogas);
    }
    auto *comm = _card();
    auto *cv = new QVBoxLayout(comm);
    cv->setContentsMargins(14, 12, 14, 12);
    cv->setSpacing(8);
    cv->addWidget(_heading(m_view.commentaryHeading));
    for (const QString &p : m_view.commentary) {
        auto *l = ui::tlabel(p, {.px = 12, .color = AppTheme::textBody, .wrap = true});
        // Each paragraph gets a box of its own, so long commentary stays divided without
        // separators between the labels.
        l->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 8px; padding: 8px; }")
                             .arg(AppTheme::css(AppTheme::parchment), AppTheme::css(AppTheme::quoteBorder)));
        cv->addWidget(l);
    }
    col->addWidget(comm);
}

} // namespace vt
