/*
 * Shows a chart for one of two lagnas beside its base data and readings. The choice lives in two
 * strings, the lagna and the chart style. Each change goes through a setter to render(), which
 * empties both columns and fills them from a freshly computed view, so no widget made there should
 * be kept across a render.
 */
#include "widgets/special_lagnas_tab.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chart_contract.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chart_style_choice.h"
#include "widgets/chip.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scene_panel.h"
#include "widgets/special_lagnas_tab_model.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

// Has no parent yet; the column it is added to takes it over.
Card *whiteCard()
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
    return c;
}

} // namespace

SpecialLagnasTab::SpecialLagnasTab(const KundliResult &chart, const std::optional<BirthMoment> &birth,
                                   TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_birth(birth), m_translation(translation)
{
    setObjectName(QStringLiteral("specialLagnasTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const ChartModulePage page = makeChartModulePage();
    outer->addWidget(page.scroll);
    m_left = page.left;
    auto *rightBox = new QWidget;
    m_right = new QVBoxLayout(rightBox);
    m_right->setContentsMargins(0, 0, 0, 0);
    m_right->setSpacing(14);
    // Top alignment keeps the right side at its own height, so its column needs no stretch at the
    // end as the left one does.
    page.row->addWidget(rightBox, 1, Qt::AlignTop);
    // Both columns must exist by now, since render() clears them before it fills them.
    render();
    // The segments and style chips hold translated texts: built again in a new language.
    ui::onLanguageChanged(this, [this] { render(); });
}

void SpecialLagnasTab::selectLagna(const QString &lagna)
{
    if (lagna == m_lagna)
        return;
    // Stored before render(), which reads the choice from the member and not from an argument.
    m_lagna = lagna;
    render();
}

void SpecialLagnasTab::setChartStyle(const QString &style)
{
    if (style == m_style)
        return;
    m_style = style;
    render();
}

void SpecialLagnasTab::render()
{
    clearLayout(m_left);
    clearLayout(m_right);
    // Every card below reads from this one view, so chart, base data and readings belong to the
    // same lagna.
    const SpecialLagnasView v = specialLagnasView(m_chart, m_birth, m_lagna);

    // Lagna selector: two equal segments.
    auto [selector, sh] = bareRow(8);
    const ChipColors colors{.fill = AppTheme::color(AppTheme::onPrimary), .text = AppTheme::color(AppTheme::maroonText),
                            .border = AppTheme::color(AppTheme::maroonText), .selectedFill = AppTheme::color(AppTheme::maroon),
                            .selectedText = AppTheme::color(AppTheme::gold), .selectedBorder = AppTheme::color(AppTheme::gold)};
    for (const char *name : {"Bhava", "Ghatika"}) {
        // The key stays English in the stored choice and in the object name, such as
        // "lagna:Bhava"; only the label "Bhava Lagna" is translated. The choice therefore survives
        // a change of language.
        const QString key = QString::fromLatin1(name);
        auto *seg = new Chip(ui::tr(key + QStringLiteral(" Lagna")));
        seg->colors(colors).textSize(14, 700).padding(9, 14).radius(12);
        seg->setCheckable(true);
        // Compared with the view's lagna and not with m_lagna, so the marked segment is the one
        // the cards were filled for.
        seg->setChecked(key == v.lagna);
        seg->setObjectName(QStringLiteral("lagna:") + key);
        connect(seg, &QPushButton::clicked, this, [this, key] { selectLagna(key); });
        sh->addWidget(seg, 1);
    }
    m_left->addWidget(selector);

    auto *chartCard = whiteCard();
    auto *cv = new QVBoxLayout(chartCard);
    cv->setContentsMargins(14, 12, 14, 14);
    cv->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(icons::label(QStringLiteral("star"), 20, AppTheme::color(AppTheme::goldDeep)));
    head->addWidget(ui::tlabel(v.chartTitle, {.px = 16, .weight = 700, .color = AppTheme::maroonText}), 1);
    cv->addLayout(head);
    // The callback leads back into setChartStyle(), and so to a full render that makes this
    // control anew with the new style.
    cv->addWidget(makeChartStyleChoice(m_style, [this](const QString &s) { setChartStyle(s); }, {.withCaption = false}));
    ChartInput in;
    // The selected lagna's sign takes the ascendant's place, so the diagram is drawn from that
    // lagna.
    in.ascSign = v.sign;
    in.houseMap = v.houses;
    in.label = v.chartTitle;
    QWidget *diagram = makeChartView(m_style, in, nullptr, m_translation);
    diagram->setObjectName(QStringLiteral("specialLagnaChart"));
    cv->addWidget(diagram);
    m_left->addWidget(chartCard);
    // Takes up the spare height, so that the selector and the chart card stay at the top.
    m_left->addStretch(1);

    auto *astro = whiteCard();
    astro->setObjectName(QStringLiteral("astronomicalCard"));
    auto *av = new QVBoxLayout(astro);
    av->setContentsMargins(16, 12, 16, 14);
    av->setSpacing(10);
    av->addWidget(ui::tlabel(QStringLiteral("Astronomical Base Data"), {.px = 16, .weight = 700, .color = AppTheme::maroonText}));
    // Side by side while they fit, one under the other in a narrow page.
    auto *values = new WrapRow(astro, 10);
    // Paired with the view's astronomy entries by position: the first value gets "wb_twilight",
    // the second "schedule". The loop runs over the entries, so the view may give at most three; a
    // fourth needs an icon here first.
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
    m_right->addWidget(astro);

    auto *reading = whiteCard();
    reading->setObjectName(QStringLiteral("interpretationCard"));
    auto *rv = new QVBoxLayout(reading);
    rv->setContentsMargins(16, 12, 16, 14);
    rv->setSpacing(10);
    rv->addWidget(ui::tlabel(v.interpretationHeading, {.px = 16, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    // One wrapped paragraph per reading; with no readings the card shows its heading alone.
    for (const QString &text : v.readings)
        rv->addWidget(ui::tlabel(text, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    m_right->addWidget(reading);
    // Comes after both columns are filled, as it looks only at the children present now. During
    // construction the page is not visible yet, so these calls do nothing; they matter when a
    // choice or the language changes on a visible page. Only direct children need it, since what
    // is inside a card appears with the card.
    showRebuiltChildren(m_left->parentWidget());
    showRebuiltChildren(m_right->parentWidget());
}

} // namespace vt
