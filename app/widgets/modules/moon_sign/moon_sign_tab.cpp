/*
 * Shows the chart counted from the Moon's sign, with tables of houses and aspects and cards for
 * the yogas found. The constructor computes the view once and lays out empty slots, which render()
 * fills with the style buttons, the diagram and the painted tables. A change of style or language
 * calls render() again with new keys for the slots concerned. Without a Moon only the heading is
 * shown.
 */
#include "widgets/scroll_page.h"
#include "widgets/modules/moon_sign/moon_sign_tab.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/charts/chart_style_choice.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/modules/moon_sign/moon_sign_tab_model.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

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

// The yoga cards consist of labels and are built here once, outside the slots that render()
// refills.
MoonSignTab::MoonSignTab(const KundliResult &chart, TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_view(moonSignView(chart)), m_translation(translation)
{
    setObjectName(QStringLiteral("moonSignTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const ChartModulePage page = makeChartModulePage();
    outer->addWidget(page.scroll);
    page.left->addWidget(makeChartModuleHeading(m_view.heading, m_view.line));
    m_choice = new PartSlot;
    m_diagram = new PartSlot;
    page.left->addWidget(m_choice);
    page.left->addSpacing(12);
    page.left->addWidget(m_diagram);
    page.left->addStretch(1);

    auto *rightBox = new QWidget;
    auto *right = new QVBoxLayout(rightBox);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(10);
    // Without a Moon the heading says why there is nothing to draw or tabulate.
    if (m_view.moonSign != 0) {
        // These two slots exist only with a Moon, which is why render() must return early without
        // one.
        m_houseTable = new PartSlot;
        m_aspectTable = new PartSlot;
        right->addWidget(heading(QStringLiteral("Moon Lagna Houses & Lords")));
        right->addWidget(m_houseTable);
        right->addSpacing(6);
        right->addWidget(heading(QStringLiteral("Planet Drishti / Aspects from Moon")));
        right->addWidget(m_aspectTable);
        if (!m_view.yogas.isEmpty()) {
            right->addSpacing(6);
            right->addWidget(heading(QStringLiteral("Moon Based Yogas (Chandra Yogas)")));
            for (const MoonYogaCard &y : m_view.yogas)
                right->addWidget(yogaCard(y));
        }
    }
    page.row->addWidget(rightBox, 1, Qt::AlignTop);
    render();
    // The painted tables, the chart and the style buttons hold translated texts; the labels follow by themselves.
    ui::onLanguageChanged(this, [this] {
        // The counter stands for no particular language; raising it gives every slot a key it has
        // not had before.
        ++m_language;
        render();
    });
}

// An unchanged style ends here, without a pass through render().
void MoonSignTab::setChartStyle(const QString &style)
{
    if (style == m_style)
        return;
    m_style = style;
    render();
}

void MoonSignTab::render()
{
    if (m_view.moonSign == 0)
        return;
    const QString lang = QString::number(m_language);
    // With m_language at 1 and the style "South" the key is "1|South". The tables use just "1", so
    // a change of style leaves their key as it was.
    const QString styled = lang + QLatin1Char('|') + m_style;
    // The buttons take their selection from m_style when they are made, so the style has to be
    // part of their key.
    m_choice->apply(styled, [this](QWidget *) {
        return makeChartStyleChoice(m_style, [this](const QString &s) { setChartStyle(s); });
    });
    m_diagram->apply(styled, [this](QWidget *) { return buildChart(); });
    m_houseTable->apply(lang, [this](QWidget *) { return makePaintedTable(m_view.houseTable, 420); });
    // Beside the chart only while the houses table reads whole; else under it.
    m_houseTable->parentWidget()->setProperty("sideBySideWidth", m_houseTable->part()->property("sideBySideWidth"));
    m_aspectTable->apply(lang, [this](QWidget *) { return makePaintedTable(m_view.aspectTable, 520); });
}

QWidget *MoonSignTab::buildChart() const
{
    ChartInput in;
    // The Moon's sign takes the ascendant's place, so houses count from it: with the Moon in sign
    // 4, sign 4 is the first house and sign 5 the second.
    in.ascSign = m_view.moonSign;
    in.houseMap = m_view.houses;
    in.label = QStringLiteral("Chandra Lagna (Moon Chart)");
    QWidget *diagram = makeChartView(m_style, in, nullptr, m_translation);
    diagram->setObjectName(QStringLiteral("moonChart"));
    return diagram;
}

} // namespace vt
