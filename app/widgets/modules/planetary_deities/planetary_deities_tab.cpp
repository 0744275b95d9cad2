/*
 * Shows the presiding deities of a chart as a scrolling page: a division choice, an ascendant
 * card, a description and a table, built once and refilled in place. A new chart or division goes
 * through recalculate(), which computes the view, raises the generation and calls render(). There
 * the generation is the key handed to both part slots, and the table's data is written into an
 * object shared with the panel that draws it. A language change runs render() alone, so the view
 * and the generation stay as they were.
 */
#include "widgets/modules/planetary_deities/planetary_deities_tab.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/modules/planetary_deities/planetary_deities_tab_model.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vt {

namespace {

QLabel *_text(const QString &t, int px, QRgb color, int weight = 400)
{
    return ui::tlabel(t, {.px = px, .weight = weight, .color = color, .wrap = true});
}

// The one flag c.benefic picks the tone, the fill, the icon and the chip's object name, so these
// four cannot disagree within a card.
QWidget *_ascendantCard(const D60AscendantCard &c)
{
    const QRgb tone = c.benefic ? AppTheme::success : AppTheme::danger;
    auto *card = new Card;
    card->fill(AppTheme::color(c.benefic ? AppTheme::successMist : AppTheme::noticeFill))
        .border(AppTheme::color(tone), 1.5)
        .radius(14);
    card->setObjectName(QStringLiteral("d60AscendantCard"));
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(18, 16, 18, 16);
    v->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(c.benefic ? QStringLiteral("verified") : QStringLiteral("warning"), 24, AppTheme::color(tone)));
    head->addWidget(_text(QStringLiteral("D60 Lagna (Ascendant) Deity"), 16, tone, 700), 1);
    v->addLayout(head);
    // The deity with its nature, and the three values: in further lines in a narrow page.
    auto *deity = new WrapRow(card, 10, WrapRow::Wrap::Flow);
    deity->add(ui::tlabel(c.deityLine, {.px = 18, .weight = 700, .color = AppTheme::textDark, .wrap = true}));
    auto *chip = ui::tlabel(c.nature, {.px = 12, .weight = 700, .color = AppTheme::onPrimary});
    // These two names are what the style sheet set in the tab's constructor matches
    // (QLabel#natureBenefic, QLabel#natureMalefic). Rename them in both places, or the chip loses
    // its coloured ground.
    chip->setObjectName(c.benefic ? QStringLiteral("natureBenefic") : QStringLiteral("natureMalefic"));
    deity->add(chip);
    v->addWidget(deity);
    auto *values = new WrapRow(card, 18, WrapRow::Wrap::Flow);
    for (const QString &s : {c.d1Lagna, c.d60Sign, c.part})
        values->add(ui::tlabel(s, {.px = 13, .weight = 600, .color = AppTheme::textBody}));
    v->addWidget(values);
    v->addWidget(_text(c.verdict, 13, AppTheme::textBody));
    return card;
}

QWidget *_descriptionCard(const QString &description)
{
    auto *desc = new Card;
    desc->fill(AppTheme::color(AppTheme::amberWash)).border(AppTheme::color(AppTheme::amberEdge), 1).radius(12);
    auto *dv = new QHBoxLayout(desc);
    dv->setContentsMargins(16, 12, 16, 12);
    dv->addWidget(icons::label(QStringLiteral("info"), 20, AppTheme::color(AppTheme::amberText)), 0, Qt::AlignTop);
    dv->addWidget(_text(description, 13, AppTheme::textBody), 1);
    return desc;
}

// The view's table texts in the current language.
PlanetaryDeitiesView _shownTable(PlanetaryDeitiesView v)
{
    // Works on a by-value copy: m_view keeps its English texts, so a later language change
    // translates from the source again and not from an earlier translation.
    for (QString &s : v.headers)
        s = ui::tr(s);
    for (DeityRow &r : v.rows) {
        r.body = ui::tr(r.body);
        r.d1Sign = ui::tr(r.d1Sign);
        r.divisionSign = ui::tr(r.divisionSign);
        if (r.deity) {
            r.deity->name = ui::tr(r.deity->name);
            // With a translated label set here, deityTable() does not fall back to the English one
            // from deityNatureLabel().
            r.natureLabel = ui::tr(deityNatureLabel(r.deity->nature));
        }
    }
    return v;
}

// First the English text shown, then the key kept as item data and passed to setDivision().
// render() labels item i from entry i, so the combo must be filled in this order.
const std::pair<const char *, const char *> kDivisions[] = {
    {"D60 (Shashtiamsa)", "D60"}, {"D10 (Dasamsa)", "D10"}, {"D1 (Rasi)", "D1"}};

} // namespace

PlanetaryDeitiesTab::PlanetaryDeitiesTab(const KundliResult &chart, QWidget *parent) : QWidget(parent), m_chart(chart)
{
    setObjectName(QStringLiteral("planetaryDeitiesTab"));
    // The D60 ascendant's nature on the tone of its card.
    setStyleSheet(QStringLiteral("QLabel#natureBenefic { background: %1; border-radius: 9px; padding: 3px 10px; }"
                                 " QLabel#natureMalefic { background: %2; border-radius: 9px; padding: 3px 10px; }")
                      .arg(AppTheme::css(AppTheme::success), AppTheme::css(AppTheme::danger)));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage(ScrollPage::Look{.margins = {24, 20, 24, 24}, .maxContentWidth = 1100, .spacing = 14,
                                                 .background = AppTheme::hubBg});
    outer->addWidget(page);
    QVBoxLayout *col = page->contentLayout();

    auto *header = new Card;
    header->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *h = new QVBoxLayout(header);
    h->setContentsMargins(18, 14, 18, 14);
    // The division's choice goes under the title in a narrow page.
    auto *row = new WrapRow(header, 12);
    const auto title = bareRow();
    title.layout->addWidget(icons::label(QStringLiteral("temple_hindu"), 26, AppTheme::color(AppTheme::maroonText)));
    title.layout->addWidget(_text(QStringLiteral("Planetary Deities"), 19, AppTheme::maroonText, 700), 1);
    row->add(title.widget, 1);
    m_combo = new QComboBox;
    m_combo->setObjectName(QStringLiteral("divisionChoice"));
    for (const auto &d : kDivisions)
        m_combo->addItem(QString(), QString::fromLatin1(d.second)); // texted by render()
    m_combo->setMinimumWidth(200);
    // activated comes only from a choice by the user, not from setCurrentIndex(), so render() can
    // move the selection without starting another recalculation.
    connect(m_combo, &QComboBox::activated, this, [this](int i) { setDivision(m_combo->itemData(i).toString()); });
    row->add(m_combo);
    h->addWidget(row);
    col->addWidget(header);

    m_ascendant = new PartSlot;
    m_description = new PartSlot;
    col->addWidget(m_ascendant);
    col->addWidget(m_description);
    // Shared with the panel's layout function, which holds its own reference. The tab's members
    // are destroyed before its child widgets, so the data has to live as long as the panel does.
    m_table = std::make_shared<DeityTable>();
    m_tablePanel = new ScenePanel([table = m_table](double w) { return deityTableScene(*table, w); });
    m_tablePanel->setObjectName(QStringLiteral("deityTable"));
    // Narrower than its columns need, the table scrolls sideways with its bar.
    col->addWidget(makeSidewaysPanel(m_tablePanel, 480));
    col->addStretch(1);
    // Has to come after the combo, the slots, the table and the panel exist, since render() uses
    // all of them without a check.
    recalculate();
    // The table and the choices hold translated texts; the labels follow by themselves.
    ui::onLanguageChanged(this, [this] { render(); });
}

void PlanetaryDeitiesTab::setChart(const KundliResult &chart)
{
    m_chart = chart;
    recalculate();
}

void PlanetaryDeitiesTab::setDivision(const QString &division)
{
    m_division = division;
    recalculate();
}

void PlanetaryDeitiesTab::recalculate()
{
    m_view = planetaryDeitiesView(m_chart, m_division);
    // Raised before render() reads it, so a new view reaches the slots under a new key.
    ++m_generation;
    render();
}

void PlanetaryDeitiesTab::render()
{
    // The items were added without text; their data stays untouched here, so the selection can
    // still be found by key after a language change.
    for (int i = 0; i < m_combo->count(); ++i)
        m_combo->setItemText(i, ui::tr(QString::fromLatin1(kDivisions[i].first)));
    // Brings the combo in step when setDivision() was called from code and not by the combo
    // itself.
    m_combo->setCurrentIndex(std::max(0, m_combo->findData(m_division)));
    const QString key = QString::number(m_generation);
    // The view has a card only for D60 with a known ascendant sign. Otherwise the slot is hidden
    // and its builder returns no widget.
    m_ascendant->setVisible(m_view.ascendantCard.has_value());
    m_ascendant->apply(key, [this](QWidget *) { return m_view.ascendantCard ? _ascendantCard(*m_view.ascendantCard) : nullptr; });
    m_description->apply(key, [this](QWidget *) { return _descriptionCard(m_view.description); });
    *m_table = deityTable(_shownTable(m_view));
    // The panel's layout function reads *m_table, so the new rows must be in place before it is
    // asked to lay out again.
    m_tablePanel->relayout();
}

} // namespace vt
