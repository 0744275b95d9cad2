/*
 * Shows the Arudha Lagna worked out for two vargas, with the chart of the one chosen. The
 * constructor computes both readings once and lays out the header, the chart column and a set of
 * empty slots. After that m_varga and m_style are the state that changes: selectVarga() and
 * setChartStyle() store a new value and call render(), which carries it to the pills, labels and
 * slots. Each slot is applied with a key, and its content is made again when that key differs, so
 * the key must name whatever the content depends on.
 */
#include "widgets/modules/arudha_lagna/arudha_lagna_tab.h"

#include "utils/app_theme.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/charts/chart_style_choice.h"
#include "widgets/chip.h"
#include "widgets/columns_fit.h"
#include "widgets/divider.h"
#include "widgets/charts/house_detail_bottom_sheet.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

// The card is made without a parent, so the caller has to put it in a layout or parent it, as
// buildVargaCard() does with the slot's widget.
Card *panelCard(QRgb fill = AppTheme::onPrimary, QRgb border = AppTheme::tileBorder, double width = 1)
{
    auto *c = new Card;
    c->fill(QColor::fromRgba(fill)).border(QColor::fromRgba(border), width).radius(AppTheme::radiusCard);
    return c;
}

// The label carries its ground as a hex property instead of a sheet of its own; a bg of 0xff102030
// becomes "ff102030". The rule that paints it is in _sheet(), so a bg not listed there gets no
// ground.
QLabel *badge(const QString &text, QRgb fg, QRgb bg)
{
    auto *l = ui::tlabel(text, {.px = 12, .weight = 700, .color = fg});
    l->setProperty("alBadge", QString::number(bg, 16)); // its ground from the tab's sheet
    // Keeps the badge no wider than its text, even beside a stretching title or in a wide grid
    // cell.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

// The tab's one sheet: the badges on each ground they take.
QString _sheet()
{
    QString sheet;
    // The hex text here must be formed exactly as badge() forms it, base 16 without a prefix, or
    // the selector misses. A badge on a new ground needs its colour added to this list.
    for (QRgb fill : {AppTheme::maroonText, AppTheme::gold, AppTheme::success, AppTheme::maroon})
        sheet += AppTheme::boxStyle(QStringLiteral(" QLabel[alBadge=\"%1\"]").arg(QString::number(fill, 16)),
                                    {.fill = fill, .radius = 10, .padding = QStringLiteral("3px 10px")});
    return sheet;
}

// Relies on the order arudhaVargas() returns, D1 at index 0 and D60 at 1, and on both being there.
// A key other than "D60" gives D1. The result is a reference into the list, so the list has to
// outlive it.
const ArudhaVarga &chosen(const QList<ArudhaVarga> &vargas, const QString &key)
{
    return key == QLatin1String("D60") ? vargas[1] : vargas[0];
}

// What Arudha Lagna means and the houses counted from it, for the varga shown.
QWidget *principlesCard(const ArudhaVarga &cur)
{
    // Of the varga only the title enters this card, in its heading; the rest is fixed text. That
    // is why render() can key its slot by the varga alone.
    auto *principles = panelCard(AppTheme::parchment, AppTheme::quoteBorder);
    auto *pv = new QVBoxLayout(principles);
    pv->setContentsMargins(16, 14, 16, 14);
    pv->setSpacing(8);
    pv->addWidget(ui::tlabel(QStringLiteral("Classical Shastra Principles: Arudha Lagna in ") + cur.title,
                             {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    pv->addWidget(ui::tlabel(
        QStringLiteral("• Satya vs. Maya: Janma Lagna reflects your intrinsic reality (Satya), soul character, and health. "
                       "Arudha Lagna (Pada Lagna) reflects how the world perceives, values, and rewards you (Maya).\n"
                       "• Benefics (Jupiter, Venus, Mercury, Moon) in Kendra or Trikona from AL bestow widespread popularity, "
                       "honor, and enduring professional distinction.\n"
                       "• Malefics in the 3rd and 6th from AL give valor, triumphant conquests, and destruction of rivals in "
                       "career competitions.\n"
                       "• Planets in the 11th from AL define the primary sources of your financial prosperity and wealth "
                       "accumulation."),
        {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    pv->addWidget(ui::tlabel(QStringLiteral("Significant Houses Measured from Arudha Lagna (AL):"),
                             {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    static const std::pair<const char *, const char *> houses[] = {
        {"1st from AL", "Physical image, aura, public persona and societal status."},
        {"2nd from AL", "Sustenance of reputation, family prestige, and financial support."},
        {"7th from AL", "Dvadasamsa relationship, public dealings, partner status and fame."},
        {"10th from AL", "Executive authority, public perception of career achievements and honor."},
        {"11th from AL (Labha)", "Material gains, financial earnings, and success of endeavors."},
        {"12th from AL (Vyaya)", "Secret expenditures, charitable donations, losses, and isolation."}};
    auto *hg = new QGridLayout;
    hg->setHorizontalSpacing(10);
    hg->setVerticalSpacing(6);
    // The bound is the number of entries in the table above and has to change with it. The texts
    // go through fromUtf8 because the table holds plain char pointers.
    for (int i = 0; i < 6; ++i) {
        hg->addWidget(badge(QString::fromUtf8(houses[i].first), AppTheme::onPrimary, AppTheme::maroonText), i, 0, Qt::AlignTop);
        hg->addWidget(ui::tlabel(QString::fromUtf8(houses[i].second), {.px = 13, .color = AppTheme::textBody, .wrap = true}), i, 1);
    }
    // The explanations take the spare width and wrap, while the badges in column 0 stay as wide as
    // their words.
    hg->setColumnStretch(1, 1);
    pv->addLayout(hg);
    return principles;
}

} // namespace

// The readings are worked out in the initialiser list, before a widget is made, because the
// header's pills, the card slots and render() all read m_vargas.
ArudhaLagnaTab::ArudhaLagnaTab(const KundliResult &chart, TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_vargas(arudhaVargas(chart)), m_translation(translation)
{
    setObjectName(QStringLiteral("arudhaLagnaTab"));
    // One sheet on the tab serves the badges at once, including those in cards made later, since a
    // style sheet also applies to the descendants of its widget.
    setStyleSheet(_sheet());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage(ScrollPage::Look{.margins = {16, 16, 16, 16}, .spacing = 14, .background = AppTheme::hubBg});
    m_page = page;
    outer->addWidget(page);
    auto *root = new QVBoxLayout;
    root->setSpacing(14);
    page->contentLayout()->addLayout(root);
    page->contentLayout()->addStretch(1);
    root->addWidget(buildHeader());

    // Left: chart card and guidance; right: the two calculations and the principles.
    QWidget *left = buildChartColumn();
    auto *right = new QVBoxLayout;
    right->setSpacing(14);
    // One empty slot for each reading. render() fills m_cards[i] from m_vargas[i], so the two
    // lists must keep the same length and order.
    for (int i = 0; i < m_vargas.size(); ++i) {
        m_cards.append(new PartSlot);
        right->addWidget(m_cards.last());
    }
    m_principles = new PartSlot;
    right->addWidget(m_principles);
    right->addStretch(1);

    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    // The chart column keeps its own width and sits at the top, and the cards beside it take what
    // is left.
    row->addWidget(left, 0, Qt::AlignTop);
    row->addLayout(right, 1);
    root->addLayout(row);
    // The chart column and the cards stack when the window is too narrow for both.
    new ColumnsFit(row, m_page->viewport(), 16 + 16);
    // Has to come last: render() uses the title, the badge, the style choice and the slots without
    // testing them for null, and they are set by the builders above.
    render();
}

const ArudhaVarga &ArudhaLagnaTab::current() const { return chosen(m_vargas, m_varga); }

// Reached from the header's pills and from a card's button. The key should be "D1" or "D60", since
// render() compares it with the pills' object names and the cards' keys.
void ArudhaLagnaTab::selectVarga(const QString &key)
{
    if (key == m_varga)
        return;
    m_varga = key;
    render();
}

// Of the slots only the diagram has the style in its key, so a new style redraws the chart and
// leaves both cards and the principles as they are.
void ArudhaLagnaTab::setChartStyle(const QString &style)
{
    if (style == m_style)
        return;
    m_style = style;
    render();
}

void ArudhaLagnaTab::tapHouse(int house)
{
    const ArudhaVarga &v = current();
    // Houses are counted from the varga's lagna on both sides, 1 to 12, so the tapped number can
    // be compared directly. The message is an extra for the AL's house; the sheet below opens for
    // every tap.
    if (house == v.alHouse)
        Snackbar::show(this, ui::tr(arudhaTapMessage(house, v.steps.al)), AppTheme::color(AppTheme::maroonText), 3000);
    HouseDetailBottomSheet::show(this, v.steps.lagna, v.title + QStringLiteral(" (AL in House %1)").arg(v.alHouse), v.houses,
                                 house, m_translation);
}

// The title band with a pill for each varga.
QWidget *ArudhaLagnaTab::buildHeader()
{
    auto *header = new Card;
    header->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonDeep)).radius(AppTheme::radiusCard);
    auto *hv = new QVBoxLayout(header);
    hv->setContentsMargins(18, 14, 18, 14);
    hv->setSpacing(8);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(icons::label(QStringLiteral("star"), 28, AppTheme::color(AppTheme::gold)));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(ui::tlabel(QStringLiteral("Arudha Lagna (AL) — Pada Lagna"),
                                 {.px = 20, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    titles->addWidget(ui::tlabel(QStringLiteral("Maya Lagna · Public Persona, Tangible Status & Societal Image (Maharishi "
                                                "Jaimini & Parashara)"),
                                 {.px = 12, .color = AppTheme::goldCream, .wrap = true}));
    titleRow->addLayout(titles, 1);
    hv->addLayout(titleRow);
    // The row is filled from m_vargas, so a further reading would get its pill here without other
    // changes to the header.
    auto *pills = new WrapRow(header, 8, WrapRow::Wrap::Flow); // under one another in a narrow page
    const ChipColors onDark{.fill = AppTheme::color(AppTheme::whiteWash), .text = AppTheme::color(AppTheme::goldCream),
                            .border = AppTheme::color(AppTheme::goldEdge), .selectedFill = AppTheme::color(AppTheme::gold),
                            .selectedText = AppTheme::color(AppTheme::maroon), .selectedBorder = AppTheme::color(AppTheme::gold)};
    for (const ArudhaVarga &v : m_vargas) {
        auto *chip = new Chip(QString());
        chip->colors(onDark).textSize(13, 700).padding(6, 14);
        chip->setCheckable(true);
        // render() finds the pill to check by this name, so the prefix must stay the same in both
        // places.
        chip->setObjectName(QStringLiteral("varga:") + v.key);
        // Copies, because the two lambdas below run long after the loop variable has gone.
        const QString label = v.pillLabel, sign = signNameOfNumber(v.steps.al), key = v.key;
        // The chip starts without text and gets it here. Label and sign are translated as two
        // separate texts and joined afterwards, so neither has to be known to the translations in
        // combination with the other.
        onTranslationsChanged(chip, [chip, label, sign] {
            chip->setLabel(ui::tr(label) + QStringLiteral("  ·  ") + ui::tr(sign));
        });
        connect(chip, &QPushButton::clicked, this, [this, key] { selectVarga(key); });
        pills->add(chip);
        m_pills.append(chip);
    }
    hv->addWidget(pills);
    return header;
}

// The chosen varga's chart, its style choice and the tap hint.
QWidget *ArudhaLagnaTab::buildChartColumn()
{
    auto *chartCard = panelCard();
    auto *cv = new QVBoxLayout(chartCard);
    cv->setContentsMargins(14, 12, 14, 14);
    cv->setSpacing(10);
    auto *ch = new QHBoxLayout;
    // render() needs setSourceText(), so the label is kept as a TText. The cast is unchecked and
    // holds only as long as ui::tlabel() makes one; the same goes for the AL badge below.
    m_chartTitle = static_cast<TText *>(
        ui::tlabel(QString(), {.px = 16, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    ch->addWidget(m_chartTitle, 1);
    m_alBadge = static_cast<TText *>(badge(QString(), AppTheme::maroon, AppTheme::gold));
    ch->addWidget(m_alBadge);
    cv->addLayout(ch);
    // The choice starts on the current style and reports a pick through setChartStyle(), the same
    // way in as for other callers.
    m_choice = makeChartStyleChoice(m_style, [this](const QString &s) { setChartStyle(s); }, {.withCaption = false});
    cv->addWidget(m_choice);
    // Left empty here; render() puts the chart in, as it depends on the varga and the style.
    m_diagram = new PartSlot;
    cv->addWidget(m_diagram);
    auto *guide = panelCard(AppTheme::highlightFill, AppTheme::highlightBorder);
    auto *gv = new QVBoxLayout(guide);
    gv->setContentsMargins(14, 10, 14, 10);
    gv->addWidget(ui::tlabel(QStringLiteral("💡 Tap any house in the chart above to inspect complete House Significance, "
                                            "Lordship, Seated Planets, and Arudha Lagna influences."),
                             {.px = 13, .color = AppTheme::textBrown, .wrap = true}));
    auto *left = new QWidget;
    left->setObjectName(QStringLiteral("arudhaChartColumn"));
    // 480 beside the cards; stacked in a narrower page, as wide as the page.
    left->setMaximumWidth(480);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(14);
    lv->addWidget(chartCard);
    lv->addWidget(guide);
    lv->addStretch(1);
    return left;
}

// One varga's AL worked out, with the button that shows its chart.
QWidget *ArudhaLagnaTab::buildVargaCard(const ArudhaVarga &v, QWidget *parent)
{
    // Fill, border and the top right corner all follow from this one flag, and none of them is
    // updated later. The card must therefore be made again when the choice changes, which render()
    // does through the "on" and "off" keys.
    const bool on = v.key == m_varga;
    auto *c = panelCard(on ? AppTheme::goldMist : AppTheme::onPrimary, on ? AppTheme::goldDeep : AppTheme::tileBorder, on ? 2 : 1);
    c->setParent(parent);
    c->setObjectName(QStringLiteral("alCard:") + v.key);
    auto *v2 = new QVBoxLayout(c);
    v2->setContentsMargins(16, 12, 16, 14);
    v2->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->addWidget(ui::tlabel(v.cardTitle, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}), 1);
    if (on) {
        top->addWidget(badge(QStringLiteral("Viewing on Chart"), AppTheme::onPrimary, AppTheme::success));
    } else {
        // This button exists only on the card that is not chosen, so a click on it always asks for
        // a change of varga.
        auto *view = makeButton(ButtonKind::Secondary, QString());
        view->setObjectName(QStringLiteral("view:") + v.key);
        onTranslationsChanged(view, [view] { view->setText(ui::tr(QStringLiteral("View Chart"))); });
        // Copied so that the click handler holds the key itself and not the reference v.
        const QString key = v.key;
        connect(view, &QPushButton::clicked, this, [this, key] { selectVarga(key); });
        top->addWidget(view);
    }
    v2->addLayout(top);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(5);
    int row = 0;
    for (const auto &[label, value] : v.rows) {
        // Matches the start of the label that reading() gives the exception row, and that row is
        // then set bold and amber. The test is made on the source text before translation;
        // renaming the label there would lose the emphasis.
        const bool exception = label.startsWith(QLatin1String("Parashara"));
        grid->addWidget(ui::tlabel(label, {.px = 13, .weight = 600, .color = AppTheme::textMuted, .wrap = true}), row, 0,
                        Qt::AlignTop);
        grid->addWidget(ui::tlabel(value, {.px = 13, .weight = exception ? 700 : 500,
                                           .color = exception ? AppTheme::amberText : AppTheme::textDark, .wrap = true}),
                        row, 1);
        ++row;
    }
    // The values take the spare width, so long ones wrap in their own column and do not squeeze
    // the labels.
    grid->setColumnStretch(1, 1);
    v2->addLayout(grid);
    v2->addWidget(new Divider);
    auto *al = new WrapRow(c, 8, WrapRow::Wrap::Flow); // the badge below the label in a narrow card
    al->add(ui::tlabel(QStringLiteral("Arudha Lagna (AL):"), {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    al->add(badge(QStringLiteral("%1 (Sign %2) · House %3").arg(signNameOfNumber(v.steps.al)).arg(v.steps.al).arg(v.alHouse),
                  AppTheme::gold, AppTheme::maroon));
    v2->addWidget(al);
    return c;
}

// Safe to call repeatedly with the same state: labels are set to the same texts, and slots whose
// key is unchanged keep their content.
void ArudhaLagnaTab::render()
{
    // A reference into m_vargas, which is not altered after construction. The makers below capture
    // it by reference, so they are meant to run during apply() and not later.
    const ArudhaVarga &cur = current();
    // Goes over all the pills, not just the new one, so the pill chosen before is unchecked in the
    // same pass.
    for (Chip *pill : std::as_const(m_pills))
        pill->setChecked(pill->objectName() == QStringLiteral("varga:") + m_varga);
    m_chartTitle->setSourceText(cur.title + QStringLiteral(" Chart"));
    m_alBadge->setSourceText(QStringLiteral("AL: House %1 (%2)").arg(cur.alHouse).arg(signNameOfNumber(cur.steps.al)));
    // Keeps the switch in step when setChartStyle() is called from code and not by a click on the
    // switch itself.
    m_choice->setSelected(m_style);
    // The key joins varga and style: going from "D1North" to "D60North" makes a new diagram, and
    // so does a change of style alone.
    m_diagram->apply(m_varga + m_style, [this, &cur](QWidget *parent) {
        ChartInput in;
        // The chart starts from the lagna of the chosen varga, the same sign its house map was
        // counted from. A D60 map drawn from the D1 lagna would put the bodies under the wrong
        // signs.
        in.ascSign = cur.steps.lagna;
        in.houseMap = cur.houses;
        in.label = cur.title + QStringLiteral(" Arudha Lagna");
        // Taps come back to tapHouse(), which reads current() at that moment, so the handler needs
        // no copy of the varga.
        in.onHouseTap = [this](int house) { tapHouse(house); };
        QWidget *diagram = makeChartView(m_style, in, parent, m_translation);
        diagram->setObjectName(QStringLiteral("arudhaChart"));
        return diagram;
    });
    // A card is made again only when it turns chosen or not.
    for (int i = 0; i < m_vargas.size(); ++i) {
        const ArudhaVarga &v = m_vargas[i];
        // Going from D1 to D60 turns card 0 from "on" to "off" and card 1 from "off" to "on", so
        // both are made again. A change of style alters neither key.
        m_cards[i]->apply(v.key == m_varga ? QStringLiteral("on") : QStringLiteral("off"),
                          [this, &v](QWidget *parent) { return buildVargaCard(v, parent); });
    }
    m_principles->apply(m_varga, [&cur](QWidget *parent) {
        QWidget *card = principlesCard(cur);
        card->setParent(parent);
        return card;
    });
}

} // namespace vt
