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

Card *_card(QWidget *parent)
{
    auto *c = new Card(parent);
    c->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    return c;
}

// Chips and labels are made in their card, not moved into it once styled.
Chip *_choice(const QString &text, bool selected, const QString &name, QWidget *parent, int px = 11)
{
    auto *c = new Chip(ui::tr(text), {}, parent);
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
    QSize sizeHint() const override { return {kSidebar, 240}; }
};

} // namespace

DivisionalCharts::DivisionalCharts(const ChartContext &context, DivisionalActions actions, QWidget *parent)
    : QWidget(parent), m_result(context.result), m_actions(std::move(actions)), m_services(*context.services)
{
    setObjectName(QStringLiteral("divisionalCharts"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_sidebar = buildSidebar();
    m_row->addWidget(m_sidebar);
    rebuild();
}

void DivisionalCharts::setContext(const ChartContext &context)
{
    m_result = context.result;
    rebuild();
}

void DivisionalCharts::selectKey(const QString &key)
{
    m_state = selectVarga(m_state, key);
    rebuild();
}

void DivisionalCharts::selectHouse(int house)
{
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
    m_state.search = text;
    if (m_search->text() != text)
        m_search->setText(text);
    rebuild();
}

void DivisionalCharts::openPredictions()
{
    if (m_result)
        ParasharaReportView::showAsDialog(this, m_services, *m_result, m_state.key);
}

void DivisionalCharts::rebuild()
{
    static const KundliResult none;
    m_view = divisionalView(m_result ? *m_result : none, m_state);
    fillSidebar();
    if (m_main) {
        m_main->hide();
        m_main->deleteLater();
    }
    m_leftColumn = m_chart = nullptr;
    m_main = buildMain();
    m_row->addWidget(m_main, 1);
}

QWidget *DivisionalCharts::buildSidebar()
{
    // Made in place, as the cards below: moving a filled part in restyled
    // every styled child of it again.
    auto *side = new QFrame(this);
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
    titles->addWidget(
        ui::tlabel(QStringLiteral("Varga Charts"), {.px = 16, .weight = 700, .color = AppTheme::maroonText}, side));
    titles->addWidget(
        ui::tlabel(QStringLiteral("D1 to D60 Subdivisions"), {.px = 11, .color = AppTheme::textMuted, .wrap = true}, side));
    head->addLayout(titles, 1);
    m_count = ui::plainLabel({}, {.px = 12, .weight = 700, .color = AppTheme::gold, .align = Qt::AlignCenter}, side);
    m_count->setObjectName(QStringLiteral("vargaCount"));
    m_count->setMinimumWidth(30);
    m_count->setStyleSheet(AppTheme::labelStyle({.fill = AppTheme::maroon, .radius = 10, .padding = QStringLiteral("2px 8px")}));
    head->addWidget(m_count, 0, Qt::AlignTop);
    v->addLayout(head);
    m_search = new QLineEdit(side);
    m_search->setObjectName(QStringLiteral("vargaSearch"));
    // The hint stays as it stands: it shows the keys to type.
    m_search->setPlaceholderText(ui::tr(QStringLiteral("Search D1..D60, name...")));
    m_search->setClearButtonEnabled(true);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t != m_state.search)
            setSearch(t);
    });
    v->addWidget(m_search);
    auto *catHolder = new QWidget(side);
    m_categories = new QGridLayout(catHolder);
    m_categories->setContentsMargins(0, 0, 0, 0);
    m_categories->setSpacing(4);
    v->addWidget(catHolder);
    auto *scroll = new RoomFilling<QScrollArea>(side);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *listHolder = new QWidget;
    m_list = new QVBoxLayout(listHolder);
    m_list->setContentsMargins(0, 0, 4, 0);
    m_list->setSpacing(4);
    scroll->setWidget(listHolder);
    v->addWidget(scroll, 1);
    return side;
}

void DivisionalCharts::fillSidebar()
{
    m_count->setText(QString::number(m_view.listedCount));
    clearLayout(m_categories);
    const struct {
        const char *category, *label;
    } cats[] = {{"All", "All (60)"}, {"Core", "Core (16)"}, {"Sapta", "Sapta (7)"}, {"Dasha", "Dasha (10)"}};
    QList<Chip *> chips;
    for (int i = 0; i < 4; ++i) {
        const QString cat = QString::fromLatin1(cats[i].category);
        Chip *chip = _choice(QString::fromLatin1(cats[i].label), m_state.category == cat, QStringLiteral("category:") + cat,
                             m_categories->parentWidget());
        connect(chip, &QPushButton::clicked, this, [this, cat] { setCategory(cat); });
        chips << chip;
    }
    // Two a row while each fits half the list's width, else one a row (long names in some languages).
    const int half = (kSidebar - 24 - m_categories->spacing()) / 2;
    const int columns = std::all_of(chips.begin(), chips.end(), [half](Chip *c) { return c->sizeHint().width() <= half; }) ? 2 : 1;
    for (int i = 0; i < chips.size(); ++i)
        m_categories->addWidget(chips[i], i / columns, i % columns);
    clearLayout(m_list);
    // The sixty entries painted as one list: a card of labels each made the
    // module's first frame slow.
    QList<VargaListEntry> entries = m_view.list;
    for (VargaListEntry &e : entries) {
        e.name = ui::tr(e.name);
        e.theme = ui::tr(e.theme);
    }
    auto *list = new ScenePanel([entries](double w) { return vargaListScene(entries, w).first; });
    list->setObjectName(QStringLiteral("vargaList"));
    list->setHits([entries](double w) { return vargaListScene(entries, w).second; },
                  [this](const QString &key) { selectKey(key.mid(6)); });
    m_list->addWidget(list);
    m_list->addStretch(1);
}

void DivisionalCharts::placeColumns()
{
    // The tables need about this much beside the chart; narrower, they go under it.
    constexpr int kRightColumn = 260, kPageMargins = 28 + 14;
    // The list of vargas beside the page while the chart fits next to it;
    // in a narrower module it stands above the page, a few entries high.
    constexpr int kListAbove = 260;
    const bool listBeside = width() >= kSidebar + kPageMargins + kLeftColumn;
    if (m_row->direction() != (listBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) {
        m_row->setDirection(listBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        m_sidebar->setMinimumSize(listBeside ? kSidebar : 0, listBeside ? 0 : kListAbove);
        m_sidebar->setMaximumSize(listBeside ? kSidebar : QWIDGETSIZE_MAX, listBeside ? QWIDGETSIZE_MAX : kListAbove);
    }
    // The chart column as wide as the page allows, up to its own width.
    const int leftWidth = std::clamp(width() - (listBeside ? kSidebar : 0) - kPageMargins, 200, kLeftColumn);
    if (m_leftColumn && m_chart && m_leftColumn->maximumWidth() != leftWidth) {
        m_leftColumn->setFixedWidth(leftWidth);
        m_chart->setFixedSize(leftWidth - 20, leftWidth - 20);
    }
    if (!m_pageRow)
        return;
    // Long words in some languages make the tables ask for more.
    int right = kRightColumn;
    for (int i = 1; i < m_pageRow->count(); ++i)
        right = std::max(right, m_pageRow->itemAt(i)->minimumSize().width());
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
    m_pageRow = nullptr;
    auto *page = new RoomFilling<ScrollPage>(
        ScrollPage::Look{.margins = {14, 14, 14, 24}, .spacing = 12, .background = AppTheme::hubBg});
    // Parented before it is filled: moving a finished page under this widget
    // repolished every styled child and measured every wrapped label again.
    page->setParent(this);
    QVBoxLayout *col = page->contentLayout();
    if (!m_view.emptyText.isEmpty()) {
        col->addWidget(_heading(m_view.key + QStringLiteral(" (") + m_view.name + QLatin1Char(')'), page->contentWidget()));
        auto *note = ui::tlabel(m_view.emptyText, {.px = 13, .color = AppTheme::amberDeep, .wrap = true});
        note->setObjectName(QStringLiteral("vargaEmpty"));
        note->setStyleSheet(AppTheme::labelStyle({.fill = AppTheme::amberPale, .border = AppTheme::highlightBorder, .radius = 10, .padding = QStringLiteral("12px")}));
        col->addWidget(note);
        col->addStretch(1);
        return page;
    }
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight);
    row->setSpacing(14);
    m_pageRow = row;
    auto *leftHolder = new QWidget(page->contentWidget());
    leftHolder->setFixedWidth(kLeftColumn);
    m_leftColumn = leftHolder;
    auto *left = new QVBoxLayout(leftHolder);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(12);
    left->addWidget(buildInfoCard(leftHolder));
    if (m_actions.askAi)
        left->addWidget(buildAiBanner(leftHolder));
    left->addWidget(buildChartCard(leftHolder));
    left->addStretch(1);
    row->addWidget(leftHolder, 0, Qt::AlignTop);
    auto *right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(buildPlanetTable());
    addAnalysis(right);
    right->addStretch(1);
    row->addLayout(right, 1);
    col->addLayout(row);
    placeColumns();
    return page;
}

QWidget *DivisionalCharts::buildInfoCard(QWidget *parent)
{
    auto *card = _card(parent);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(0, 0, 0, 12);
    v->setSpacing(8);
    auto *strip = new QFrame(card);
    strip->setObjectName(QStringLiteral("vargaInfoStrip"));
    strip->setStyleSheet(QStringLiteral("#vargaInfoStrip { background: %1; border-top-left-radius: 14px; "
                                        "border-top-right-radius: 14px; }")
                             .arg(AppTheme::css(AppTheme::maroon)));
    auto *sh = new QHBoxLayout(strip);
    sh->setContentsMargins(14, 8, 14, 8);
    sh->addWidget(ui::plainLabel(QStringLiteral(" — "), {.px = 14, .weight = 700, .color = AppTheme::gold}, strip));
    sh->addStretch(1);
    sh->addWidget(ui::tlabel(m_view.ascendantLine, {.px = 13, .weight = 700, .color = AppTheme::gold}, strip));
    v->addWidget(strip);
    auto *theme = ui::tlabel(m_view.theme, {.px = 13, .color = AppTheme::textBody, .wrap = true}, card);
    theme->setContentsMargins(14, 0, 14, 0);
    v->addWidget(theme);
    if (!m_view.deityLine.isEmpty()) {
        auto *d = ui::tlabel(m_view.deityLine,
                             {.px = 13, .weight = 700, .color = m_view.deityBenefic ? AppTheme::success : AppTheme::danger},
                             card);
        d->setObjectName(QStringLiteral("vargaDeity"));
        d->setContentsMargins(14, 0, 14, 0);
        v->addWidget(d);
    }
    return card;
}

QWidget *DivisionalCharts::buildAiBanner(QWidget *parent)
{
    auto *card = new Card(parent);
    card->gradient(AppTheme::color(AppTheme::aiCardTop), AppTheme::color(AppTheme::aiCardBottom)).radius(14).clickable();
    card->setObjectName(QStringLiteral("vargaAi"));
    connect(card, &Card::clicked, this, [this] { m_actions.askAi(this, m_state.key); });
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(14, 10, 14, 10);
    v->setSpacing(3);
    auto *top = new QHBoxLayout;
    top->addWidget(ui::tlabel(QStringLiteral("Ask AI Astrologer"), {.px = 14, .weight = 700, .color = AppTheme::gold}, card));
    auto *badge = ui::tlabel(QStringLiteral(" Active"), {.px = 10, .weight = 700, .color = AppTheme::successPale}, card);
    badge->setStyleSheet(AppTheme::labelStyle({.fill = AppTheme::successDeep, .radius = 8, .padding = QStringLiteral("1px 6px")}));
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
    v->addWidget(_heading(m_view.chartTitle, card));
    // The actions and the switches go on in lines when their texts are long.
    auto *actions = new WrapRow(card, 6, WrapRow::Wrap::Flow);
    QPushButton *predictions = _action(QStringLiteral("Predictions"), QStringLiteral("menu_book"), card);
    predictions->setObjectName(QStringLiteral("vargaPredictions"));
    connect(predictions, &QPushButton::clicked, this, &DivisionalCharts::openPredictions);
    actions->add(predictions);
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
    Chip *aspects = _choice(m_state.aspects ? QStringLiteral("Aspects: ON") : QStringLiteral("Aspects: OFF"),
                            m_state.aspects, QStringLiteral("vargaAspects"), card);
    connect(aspects, &QPushButton::clicked, this, &DivisionalCharts::toggleAspects);
    controls->add(aspects);
    if (m_state.aspects) {
        const struct {
            const char *mode, *label;
        } modes[] = {{"selected", "Selected"}, {"all", "All Drishtis"}, {"special", "Special"}};
        for (const auto &m : modes) {
            const QString mode = QString::fromLatin1(m.mode);
            Chip *c = _choice(QString::fromLatin1(m.label), m_state.aspectMode == mode, QStringLiteral("aspectMode:") + mode,
                              card);
            connect(c, &QPushButton::clicked, this, [this, mode] { setAspectMode(mode); });
            controls->add(c);
        }
    }
    v->addWidget(controls);
    auto *styles = new WrapRow(card, 4, WrapRow::Wrap::Flow);
    for (const QString &style : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")}) {
        Chip *c = _choice(style, m_state.style == style, QStringLiteral("vargaStyle:") + style, card);
        connect(c, &QPushButton::clicked, this, [this, style] { setStyle(style); });
        styles->add(c);
    }
    v->addWidget(styles);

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
    auto *chart = new D60KarmicChart(cfg, card, m_services.translation);
    chart->setObjectName(QStringLiteral("vargaChart"));
    chart->setFixedSize(kLeftColumn - 20, kLeftColumn - 20);
    m_chart = chart;
    v->addWidget(chart, 0, Qt::AlignHCenter);
    return card;
}

QWidget *DivisionalCharts::buildPlanetTable()
{
    VargaPlanetTable t;
    for (const char *head : {"Planet", "D1 Sign", "Varga Sign", "House"})
        t.heads << ui::tr(QString::fromLatin1(head));
    for (const VargaTableRow &row : m_view.rows)
        t.rows << QStringList{ui::tr(row.name), ui::tr(row.d1Sign), ui::tr(row.vargaSign),
                              ui::tr(QStringLiteral("H") + QString::number(row.house))};
    if (!m_view.tableEmptyText.isEmpty())
        t.emptyText = ui::tr(m_view.tableEmptyText);
    auto *table = new ScenePanel([t](double w) { return vargaPlanetTableScene(t, w); });
    table->setObjectName(QStringLiteral("vargaTable"));
    return table;
}

void DivisionalCharts::addAnalysis(QVBoxLayout *col)
{
    const DivisionalView &v = m_view;
    QStringList lines;
    for (const QString &p : v.synthesis)
        lines << ui::tr(QStringLiteral("✦ ") + p);
    auto *synth = new ScenePanel([heading = ui::tr(v.synthesisHeading), lines](double w) {
        return vargaSynthesisScene(heading, lines, w);
    });
    synth->setObjectName(QStringLiteral("vargaSynthesis"));
    col->addWidget(synth);
    if (!v.yogas.isEmpty()) {
        QStringList yogaTexts;
        for (const QString &y : v.yogas)
            yogaTexts << ui::tr(y);
        auto *yogas = new ScenePanel([heading = ui::tr(QStringLiteral("Special Combinations & Yogas")), yogaTexts](double w) {
            return vargaYogasScene(heading, yogaTexts, w);
        });
        yogas->setObjectName(QStringLiteral("vargaYogas"));
        col->addWidget(yogas);
    }
    QStringList paragraphs;
    for (const QString &p : v.commentary)
        paragraphs << ui::tr(p);
    auto *comm = new ScenePanel([heading = ui::tr(v.commentaryHeading), paragraphs](double w) {
        return vargaCommentaryScene(heading, paragraphs, w);
    });
    comm->setObjectName(QStringLiteral("vargaCommentary"));
    col->addWidget(comm);
}

} // namespace vt
