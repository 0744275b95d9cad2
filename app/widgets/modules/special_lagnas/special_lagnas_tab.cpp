/*
 * Shows the two special lagnas of a chart on a page whose widgets are laid out once and refilled
 * afterwards. The constructor creates the segments, the title and four slots; render() then pushes
 * m_view into them. A different lagna, chart, style or language changes the members concerned and
 * ends in render(). Each slot gets a text key naming what its content depends on, so render() can
 * run after any change while only the affected parts are made again.
 */
#include "widgets/modules/special_lagnas/special_lagnas_tab.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/charts/chart_style_choice.h"
#include "widgets/chip.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scene_panel.h"
#include "widgets/modules/special_lagnas/special_lagnas_tab_model.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

Card *whiteCard()
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
    return c;
}

} // namespace

// m_view is computed in the initialiser list from the stored members, not the parameters. This
// works because the class declares m_chart, m_birth and m_lagna, with its default "Bhava", ahead
// of m_view; declaring m_view above them would read members not yet constructed.
SpecialLagnasTab::SpecialLagnasTab(const KundliResult &chart, const std::optional<BirthMoment> &birth,
                                   TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_birth(birth), m_translation(translation),
      m_view(specialLagnasView(m_chart, m_birth, m_lagna))
{
    setObjectName(QStringLiteral("specialLagnasTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const ChartModulePage page = makeChartModulePage();
    outer->addWidget(page.scroll);

    // Lagna selector: two equal segments.
    auto [selector, sh] = bareRow(8);
    const ChipColors colors{.fill = AppTheme::color(AppTheme::onPrimary), .text = AppTheme::color(AppTheme::maroonText),
                            .border = AppTheme::color(AppTheme::maroonText), .selectedFill = AppTheme::color(AppTheme::maroon),
                            .selectedText = AppTheme::color(AppTheme::gold), .selectedBorder = AppTheme::color(AppTheme::gold)};
    // The names serve as keys as well as label stems: they must match the strings
    // specialLagnasView puts in its lagna field, or no segment would be shown as checked.
    for (const char *name : {"Bhava", "Ghatika"}) {
        const QString key = QString::fromLatin1(name);
        auto *seg = new Chip(QString());
        seg->colors(colors).textSize(14, 700).padding(9, 14).radius(12);
        seg->setCheckable(true);
        seg->setObjectName(QStringLiteral("lagna:") + key);
        seg->setProperty("vtLagna", key);
        connect(seg, &QPushButton::clicked, this, [this, key] { selectLagna(key); });
        sh->addWidget(seg, 1);
        m_segments.append(seg);
    }
    page.left->addWidget(selector);
    // Fills in m_chartTitle, m_choice and m_diagram, which render() dereferences without a check,
    // so this has to come before the render() call below.
    page.left->addWidget(buildChartCard());
    page.left->addStretch(1);

    auto *rightBox = new QWidget;
    auto *right = new QVBoxLayout(rightBox);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(14);
    m_astronomy = new PartSlot;
    m_readings = new PartSlot;
    right->addWidget(m_astronomy);
    right->addWidget(m_readings);
    page.row->addWidget(rightBox, 1, Qt::AlignTop);
    render();
    ui::onLanguageChanged(this, [this] {
        // Changes the key of the slots whose widgets hold text translated when they were made;
        // without the count their keys would stay equal and the old language would remain.
        ++m_language;
        render();
    });
}

void SpecialLagnasTab::selectLagna(const QString &lagna)
{
    if (lagna == m_lagna)
        return;
    m_lagna = lagna;
    m_view = specialLagnasView(m_chart, m_birth, m_lagna);
    render();
}

void SpecialLagnasTab::setChart(const KundliResult &chart, const std::optional<BirthMoment> &birth)
{
    m_chart = chart;
    m_birth = birth;
    // A new chart can leave the lagna as it was, so the revision is what makes the keys differ:
    // "0|Bhava" becomes "1|Bhava" on the first call.
    ++m_chartRevision;
    m_view = specialLagnasView(m_chart, m_birth, m_lagna);
    render();
}

// The style changes only how the houses are drawn, so m_view is kept and the astronomy and
// readings slots keep their keys.
void SpecialLagnasTab::setChartStyle(const QString &style)
{
    if (style == m_style)
        return;
    m_style = style;
    render();
}

void SpecialLagnasTab::render()
{
    for (Chip *seg : std::as_const(m_segments)) {
        const QString key = seg->property("vtLagna").toString();
        seg->setLabel(ui::tr(key + QStringLiteral(" Lagna")));
        // Compared with the view's lagna rather than m_lagna: the view turns any unknown name into
        // "Bhava", so one segment still matches.
        seg->setChecked(key == m_view.lagna);
    }
    m_chartTitle->setText(ui::tr(m_view.chartTitle));
    const QString lang = QString::number(m_language);
    m_choice->apply(lang + QLatin1Char('|') + m_style, [this](QWidget *) {
        return makeChartStyleChoice(m_style, [this](const QString &s) { setChartStyle(s); }, {.withCaption = false});
    });
    // The chart parts follow the chart shown as well as the lagna chosen.
    const QString lagnaOfChart = QString::number(m_chartRevision) + QLatin1Char('|') + m_lagna;
    // The key starts as "0|North|0|Bhava": language, style, chart revision and lagna. A value that
    // affects the drawing but is missing from the key would leave an outdated diagram on screen.
    m_diagram->apply(lang + QLatin1Char('|') + m_style + QLatin1Char('|') + lagnaOfChart, [this](QWidget *) -> QWidget * {
        // No lagna and no ascendant: no sign to draw the houses from.
        if (m_view.sign < 1)
            return new QWidget;
        // The chosen lagna's sign stands where the ascendant's would; the houses were counted from
        // this same sign in specialLagnasView, so the two have to come from one view.
        ChartInput in;
        in.ascSign = m_view.sign;
        in.houseMap = m_view.houses;
        in.label = m_view.chartTitle;
        QWidget *diagram = makeChartView(m_style, in, nullptr, m_translation);
        diagram->setObjectName(QStringLiteral("specialLagnaChart"));
        return diagram;
    });
    // Their labels follow the language by themselves.
    m_astronomy->apply(lagnaOfChart, [this](QWidget *) { return buildAstronomy(); });
    m_readings->apply(lagnaOfChart, [this](QWidget *) { return buildReadings(); });
}

QWidget *SpecialLagnasTab::buildChartCard()
{
    auto *chartCard = whiteCard();
    auto *cv = new QVBoxLayout(chartCard);
    cv->setContentsMargins(14, 12, 14, 14);
    cv->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(icons::label(QStringLiteral("star"), 20, AppTheme::color(AppTheme::goldDeep)));
    m_chartTitle = ui::plainLabel(QString(), {.px = 16, .weight = 700, .color = AppTheme::maroonText});
    head->addWidget(m_chartTitle, 1);
    cv->addLayout(head);
    m_choice = new PartSlot;
    m_diagram = new PartSlot;
    cv->addWidget(m_choice);
    cv->addWidget(m_diagram);
    return chartCard;
}

QWidget *SpecialLagnasTab::buildAstronomy() const
{
    const SpecialLagnasView &v = m_view;
    auto *astro = whiteCard();
    astro->setObjectName(QStringLiteral("astronomicalCard"));
    auto *av = new QVBoxLayout(astro);
    av->setContentsMargins(16, 12, 16, 14);
    av->setSpacing(10);
    av->addWidget(ui::tlabel(QStringLiteral("Astronomical Base Data"), {.px = 16, .weight = 700, .color = AppTheme::maroonText}));
    // Side by side while they fit, one under the other in a narrow page.
    auto *values = new WrapRow(astro, 10);
    // One icon for each line of v.astronomy, in the same order. specialLagnasView fills three
    // lines on both of its paths; a fourth line there needs a fourth icon here, since the loop
    // indexes this array without a bound.
    const char *iconNames[] = {"wb_twilight", "schedule", "wb_sunny"};
    for (int i = 0; i < v.astronomy.size(); ++i) {
        auto *box = new Card;
        box->fill(AppTheme::color(AppTheme::cream)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(12);
        auto *bh = new QHBoxLayout(box);
        bh->setContentsMargins(10, 8, 10, 8);
        bh->setSpacing(8);
        bh->addWidget(icons::label(QString::fromLatin1(iconNames[i]), 20, AppTheme::color(AppTheme::amber)));
        bh->addWidget(ui::tlabel(v.astronomy[i], {.px = 13, .weight = 600, .color = AppTheme::textDark, .wrap = true}), 1);
        values->add(box, 1);
    }
    av->addWidget(values);
    return astro;
}

QWidget *SpecialLagnasTab::buildReadings() const
{
    auto *reading = whiteCard();
    reading->setObjectName(QStringLiteral("interpretationCard"));
    auto *rv = new QVBoxLayout(reading);
    rv->setContentsMargins(16, 12, 16, 14);
    rv->setSpacing(10);
    rv->addWidget(ui::tlabel(m_view.interpretationHeading, {.px = 16, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    for (const QString &text : m_view.readings)
        rv->addWidget(ui::tlabel(text, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    return reading;
}

} // namespace vt
