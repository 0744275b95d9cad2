/*
 * Builds a two-part page, with the chart and its style choice on the left and the tables and yoga
 * cards on the right. The constructor lays out the fixed frame once, then renderChart and
 * renderTables fill m_chartHost and m_right, and both can be run again at any time because they
 * clear their layout first. Each of them derives a fresh view from the stored chart. A style
 * change rebuilds the left part alone, a language change both.
 */
#include "widgets/scroll_page.h"
#include "widgets/moon_sign_tab.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chart_contract.h"
#include "widgets/chart_style_choice.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/moon_sign_tab_model.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

QLabel *heading(const QString &text)
{
    return ui::tlabel(text, {.px = 17, .weight = 700, .color = AppTheme::maroonText, .wrap = true});
}

// The text column alone has a stretch factor, so long descriptions wrap between the star and the
// strength, which stay at the top edge.
QWidget *yogaCard(const MoonYogaCard &y)
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(12);
    auto *h = new QHBoxLayout(c);
    h->setContentsMargins(14, 12, 14, 12);
    h->setSpacing(10);
    h->addWidget(icons::label(QStringLiteral("star"), 20, AppTheme::color(AppTheme::goldDeep)), 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(4);
    v->addWidget(ui::tlabel(y.name, {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    v->addWidget(ui::tlabel(y.description, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    h->addLayout(v, 1);
    h->addWidget(ui::plainLabel(y.strength, {.px = 14, .weight = 700, .color = AppTheme::success}), 0, Qt::AlignTop);
    return c;
}

} // namespace

// The chart is copied, so later rebuilds do not depend on the caller's object. The translation
// service is kept as a pointer and handed on at each chart rebuild, so it must outlive the tab
// when it is given.
MoonSignTab::MoonSignTab(const KundliResult &chart, TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_translation(translation)
{
    setObjectName(QStringLiteral("moonSignTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const MoonSignView v = moonSignView(chart);
    const ChartModulePage page = makeChartModulePage();
    outer->addWidget(page.scroll);
    page.left->addWidget(makeChartModuleHeading(v.heading, v.line));
    // Both host layouts must exist before the first render calls below, which clear and fill them.
    m_chartHost = new QVBoxLayout;
    m_chartHost->setSpacing(12);
    page.left->addLayout(m_chartHost);
    page.left->addStretch(1);

    auto *rightBox = new QWidget;
    m_right = new QVBoxLayout(rightBox);
    m_right->setContentsMargins(0, 0, 0, 0);
    m_right->setSpacing(10);
    page.row->addWidget(rightBox, 1, Qt::AlignTop);
    renderChart();
    renderTables();
    // The painted tables and the style chips hold translated texts: built again in a new language.
    ui::onLanguageChanged(this, [this] {
        renderChart();
        renderTables();
    });
}

void MoonSignTab::renderTables()
{
    clearLayout(m_right);
    const MoonSignView v = moonSignView(m_chart);
    if (v.moonSign == 0)
        return; // the heading says why there is nothing to tabulate
    m_right->addWidget(heading(QStringLiteral("Moon Lagna Houses & Lords")));
    m_right->addWidget(makePaintedTable(v.houseTable, 420));
    m_right->addSpacing(6);
    m_right->addWidget(heading(QStringLiteral("Planet Drishti / Aspects from Moon")));
    m_right->addWidget(makePaintedTable(v.aspectTable, 520));
    // With no yogas the heading is left out too, so no empty section appears.
    if (!v.yogas.isEmpty()) {
        m_right->addSpacing(6);
        m_right->addWidget(heading(QStringLiteral("Moon Based Yogas (Chandra Yogas)")));
        for (const MoonYogaCard &y : v.yogas)
            m_right->addWidget(yogaCard(y));
    }
    showRebuiltChildren(m_right->parentWidget());
}

void MoonSignTab::setChartStyle(const QString &style)
{
    // Picking the current style again leaves the widgets alone instead of rebuilding them.
    if (style == m_style)
        return;
    m_style = style;
    renderChart();
}

void MoonSignTab::renderChart()
{
    clearLayout(m_chartHost);
    const MoonSignView v = moonSignView(m_chart);
    if (v.moonSign == 0)
        return;
    // A pick returns through setChartStyle, which stores the style and runs this method again, so
    // the choice row is rebuilt together with the chart and shows the new style.
    m_chartHost->addWidget(makeChartStyleChoice(m_style, [this](const QString &s) { setChartStyle(s); }));
    ChartInput in;
    // The Moon's sign stands in for the birth ascendant, so the diagram counts its houses from the
    // Moon.
    in.ascSign = v.moonSign;
    in.houseMap = v.houses;
    in.label = QStringLiteral("Chandra Lagna (Moon Chart)");
    QWidget *diagram = makeChartView(m_style, in, nullptr, m_translation);
    diagram->setObjectName(QStringLiteral("moonChart"));
    m_chartHost->addWidget(diagram);
    // The diagram gets its parent when it is added to the layout, so this has to come after
    // addWidget.
    showRebuiltChildren(diagram->parentWidget());
}

} // namespace vt
