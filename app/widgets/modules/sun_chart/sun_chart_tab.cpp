/*
 * Builds the page of the chart counted from the Sun's sign: heading, style choice and diagram on
 * the left, the table of houses on the right. The constructor takes its content from
 * sunChartView() and, on an error, shows the message alone. setChartStyle() draws the first
 * diagram and later replacements from m_chartInput, so that member, m_choice and m_diagram have to
 * be ready before its first call.
 */
#include "widgets/modules/sun_chart/sun_chart_tab.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/charts/chart_style_choice.h"
#include "widgets/modules/sun_chart/sun_chart_tab_model.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

// A table cell: its ground ("head", "even" or "odd") comes from the tab's sheet.
QLabel *_cell(QLabel *l, const char *ground)
{
    // Returns the same label, so a cell can be made, marked and put into the grid in one
    // expression.
    l->setContentsMargins(10, 8, 10, 8);
    l->setProperty("sunCell", QString::fromLatin1(ground));
    return l;
}

// The bare [sunCell] rule gives all cells their bottom line; the three others add only the ground.
QString _tableSheet()
{
    return QStringLiteral("QLabel[sunCell] { border-bottom: 1px solid %1; }"
                          " QLabel[sunCell=\"head\"] { background: %2; }"
                          " QLabel[sunCell=\"even\"] { background: %3; }"
                          " QLabel[sunCell=\"odd\"] { background: %4; }")
        .arg(AppTheme::css(AppTheme::divider), AppTheme::css(AppTheme::maroon), AppTheme::css(AppTheme::onPrimary),
             AppTheme::css(AppTheme::cream));
}

} // namespace

SunChartTab::SunChartTab(const KundliResult &chart, const QString &chartStyle,
                         std::function<void(const QString &)> setStyle, TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_translation(translation)
{
    setObjectName(QStringLiteral("sunChartTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const SunChartView v = sunChartView(chart);
    // Returning here leaves m_choice and m_diagram null, which setChartStyle() relies on to
    // recognise the error page.
    if (!v.error.isEmpty()) {
        setAttribute(Qt::WA_StyledBackground);
        setProperty("surface", "hub");
        outer->addWidget(ui::tlabel(v.error, {.px = 15, .weight = 600, .color = AppTheme::maroonText, .wrap = true,
                                              .align = Qt::AlignCenter}));
        return;
    }
    const ChartModulePage page = makeChartModulePage();
    outer->addWidget(page.scroll);
    QVBoxLayout *lv = page.left;
    lv->addWidget(makeChartModuleHeading(v.heading, v.line));
    m_choice = makeChartStyleChoice(chartStyle, std::move(setStyle));
    lv->addWidget(m_choice);
    // The Sun's sign stands in the ascendant's place, and the house map is already counted from
    // that sign; the two have to be set together or planets would appear under the wrong signs.
    m_chartInput.ascSign = v.sunSign;
    m_chartInput.houseMap = v.houses;
    m_chartInput.label = QStringLiteral("Surya Lagna Chart");
    m_diagram = new PartSlot;
    lv->addWidget(m_diagram);
    lv->addStretch(1);
    setChartStyle(chartStyle);

    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    right->addWidget(ui::tlabel(QStringLiteral("Surya Lagna Houses & Lords (Solar Soul Hierarchy)"),
                                {.px = 17, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    auto *table = new Card;
    table->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(12);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 6);
    // Without gaps the cells' grounds and bottom lines join into unbroken rows.
    grid->setSpacing(0);
    const QStringList heads = {QStringLiteral("House"), QStringLiteral("Sign"), QStringLiteral("Lord"),
                               QStringLiteral("Solar Signification")};
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(_cell(ui::tlabel(heads[c], {.px = 13, .weight = 700, .color = AppTheme::gold, .wrap = true}),
                              "head"),
                        0, c);
    for (int i = 0; i < v.rows.size(); ++i) {
        const SunHouseRow &r = v.rows[i];
        // Counted from 0, so H1 takes the "even" ground. Row 0 of the grid holds the heads, hence
        // i + 1 below.
        const char *ground = i % 2 == 0 ? "even" : "odd";
        const QStringList cells = {r.house, r.sign, r.lord, r.signification};
        for (int c = 0; c < cells.size(); ++c)
            grid->addWidget(_cell(ui::tlabel(cells[c], {.px = 13, .weight = c == 0 ? 700 : 400,
                                                        .color = c == 0 ? AppTheme::maroonText : AppTheme::textDark,
                                                        .wrap = true}),
                                  ground),
                            i + 1, c);
    }
    // Shares of the width, 65 in all: the signification column gets about 38 percent as far as the
    // cells' minimum widths allow. One entry is needed per head.
    const int stretch[] = {10, 18, 12, 25};
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, stretch[c]);
    right->addWidget(table);
    right->addStretch(1);
    page.row->addLayout(right, 1);
    // Set on the tab, so it reaches the cells below it, and after they carry their property: Qt
    // does not restyle a widget by itself when a property used in a selector changes later.
    setStyleSheet(_tableSheet());
}

// Tells the choice which style is selected and puts a matching diagram into the slot; heading and
// table are not touched.
void SunChartTab::setChartStyle(const QString &style)
{
    if (!m_diagram)
        return; // the error page has no chart
    m_choice->setSelected(style);
    // The choice gets the style as given, while the diagram gets one of the three names that
    // sunChartDiagramStyle() returns.
    const QString shown = sunChartDiagramStyle(style);
    // `shown` is captured by value, so the builder does not depend on this call's local variable.
    m_diagram->apply(shown, [this, shown](QWidget *parent) {
        QWidget *diagram = makeChartView(shown, m_chartInput, parent, m_translation);
        diagram->setObjectName(QStringLiteral("sunChartDiagram"));
        return diagram;
    });
}

} // namespace vt
