/*
 * Lays out the page for one chart's three-ring reading: a header, then either a card saying why
 * nothing can be shown or the painted wheel beside the house matrix. The constructor takes its
 * data from sudarshanView() once and keeps it in m_view; wheel and matrix draw through callbacks
 * that read m_view and m_texts. applyTexts() refills the translated parts of both and asks the two
 * widgets to draw again, at the end of construction and on a language change. An invalid view ends
 * construction early, with m_wheel and m_matrix still null and no language callback registered.
 */
#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab.h"

#include "widgets/charts/chart_contract.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/columns_fit.h"
#include "widgets/layout_util.h"
#include "widgets/chakra_pieces.h"
#include "widgets/scene_panel.h"
#include "widgets/scene_widget.h"
#include "widgets/scroll_page.h"
#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab_model.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace vt {

namespace {

// The tab's own looks, one sheet on its root: the sign pills, the matrix's
// title bar and the legend's swatches.
QString _sheet()
{
    // The selector matches the `role` property the constructor sets on a pill, so one rule serves
    // all three; the two spellings have to stay the same.
    QString s = AppTheme::boxStyle(QStringLiteral("QLabel[role=\"sudarshanPill\"]"),
                                   {.fill = AppTheme::maroon, .ink = AppTheme::secondary, .border = AppTheme::pillBorder, .radius = 8,
                                    .padding = QStringLiteral("2px 8px"), .fontPx = 11, .weight = 700});
    // The 14px top corners equal the radius of the table card, so the bar's ground does not stick
    // out past the card's rounded edge.
    s += QStringLiteral("\n#sudarshanBar { background: %1; border-top-left-radius: 14px; border-top-right-radius: 14px; }")
             .arg(AppTheme::css(AppTheme::maroon));
    // The order Lagna, Moon, Sun is the order of the `rings` texts in the constructor. Only the
    // index ties a colour to its text, so a change of order has to be made in both places.
    const std::pair<QRgb, QRgb> swatches[] = {{AppTheme::sudarshanLagnaFill, AppTheme::sudarshanLagnaLine},
                                              {AppTheme::sudarshanMoonFill, AppTheme::sudarshanMoonLine},
                                              {AppTheme::sudarshanSunFill, AppTheme::sudarshanSunLine}};
    // The first arg() fills %1 with the index and the two-string arg() then fills %2 and %3: i = 1
    // gives #sudarshanSwatch1 the Moon's fill and line.
    for (int i = 0; i < 3; ++i)
        s += QStringLiteral("\nQLabel#sudarshanSwatch%1 { background: %2; border: 1.5px solid %3; border-radius: 3px; }")
                 .arg(i)
                 .arg(AppTheme::css(swatches[i].first), AppTheme::css(swatches[i].second));
    return s;
}

} // namespace

// The chart is read here and not kept, so another chart needs a new tab; what later redraws need
// stays in m_view and m_texts.
SudarshanChakraTab::SudarshanChakraTab(const KundliResult &chart, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sudarshanTab"));
    setStyleSheet(_sheet());
    // Filled before any widget is made, because the header and both painted parts depend on it.
    // `v` is a reference to the member, not a second copy.
    m_view = sudarshanView(chart);
    const SudarshanView &v = m_view;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage({.margins = {16, 14, 16, 14}, .spacing = 14, .background = AppTheme::hubBg});
    outer->addWidget(page);
    QVBoxLayout *col = page->contentLayout();

    auto *head = new Card;
    head->fill(QColor::fromRgba(AppTheme::chakraBar)).border(AppTheme::color(AppTheme::maroonBanner), 1).radius(12);
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(16, 12, 16, 12);
    hl->setSpacing(6);
    auto *ht = new QVBoxLayout;
    ht->addWidget(ui::tlabel(QStringLiteral("Sudarshan Chakra (Parashari Tri-Lagna Synthesis)"), {.px = 16, .weight = 700, .color = AppTheme::secondary, .wrap = true}));
    ht->addWidget(ui::tlabel(QStringLiteral("Aligns Lagna (Physical Body), Chandra (Subconscious Mind), and Surya (Eternal Soul) concentrically to evaluate the unified strength of all 12 houses."),
                             {.px = 11, .color = AppTheme::white70, .wrap = true}));
    hl->addLayout(ht, 1);
    // sudarshanView() sets asc, moon and sun only when it also sets `valid`, so without it there
    // are no signs to put on pills.
    if (v.valid) {
        // The three signs one under the other where the header is narrow.
        auto *pills = new WrapRow(head, 6);
        hl->addWidget(pills);
        for (const auto &[label, sign] : {std::pair{"Lagna", v.asc}, std::pair{"Moon", v.moon}, std::pair{"Sun", v.sun}}) {
            auto *pill = ui::tlabel(QString::fromLatin1(label) + QStringLiteral(": ") + signNameOfNumber(sign));
            pill->setObjectName(QStringLiteral("sudarshanPill_") + QString::fromLatin1(label));
            pill->setProperty("role", QStringLiteral("sudarshanPill"));
            // Maximum keeps a pill from being stretched beyond its text's width, and Fixed holds
            // its height.
            pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
            pills->add(pill);
        }
    }
    col->addWidget(head);

    if (!v.valid) {
        auto *empty = new Card;
        empty->setObjectName(QStringLiteral("sudarshanEmpty"));
        empty->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
        auto *el = new QVBoxLayout(empty);
        el->setContentsMargins(24, 24, 24, 24);
        el->addWidget(ui::tlabel(QStringLiteral("No Sudarshan Chakra for this chart"), {.px = 15, .weight = 700, .color = AppTheme::maroonText}));
        el->addWidget(ui::tlabel(v.emptyReason, {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
        col->addWidget(empty);
        // The stretch takes the spare height, which keeps the card at the top of the page.
        col->addStretch(1);
        return;
    }

    auto *wheelCard = new Card;
    wheelCard->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *wl = new QVBoxLayout(wheelCard);
    wl->setContentsMargins(14, 14, 14, 14);
    wl->setSpacing(14);
    wl->addWidget(ui::tlabel(QStringLiteral("Sudarshan Chakra Wheel"), {.px = 15, .weight = 700, .color = AppTheme::brownDeep}));
    // The callback goes through `this` so that a rebuild() sees the abbreviations applyTexts() has
    // just put into m_view; a copy captured here would keep the words of the first language.
    auto *wheel = new SceneWidget([this](double side) { return sudarshanScene(m_view, side); }, 440);
    m_wheel = wheel;
    wheel->setObjectName(QStringLiteral("sudarshanWheel"));
    wheel->setMinimumSize(240, 240);
    wl->addWidget(wheel);
    auto *legend = new QHBoxLayout;
    const char *rings[] = {"Inner: Lagna (Body)", "Middle: Moon (Mind)", "Outer: Sun (Soul)"};
    // A stretch before each entry and one after the last share the spare width among four gaps.
    // The object name picks the swatch's colours from _sheet() by index.
    for (int i = 0; i < 3; ++i) {
        const char *text = rings[i];
        legend->addStretch(1);
        auto *sw = new QLabel;
        sw->setObjectName(QStringLiteral("sudarshanSwatch%1").arg(i));
        sw->setFixedSize(14, 14);
        legend->addWidget(sw);
        legend->addSpacing(6);
        // Long names wrap under the wheel rather than widen the page.
        legend->addWidget(ui::tlabel(QString::fromLatin1(text), {.px = 11, .weight = 700, .color = AppTheme::textBody, .wrap = true}));
    }
    legend->addStretch(1);
    wl->addLayout(legend);
    wl->addStretch(1);

    auto *table = new Card;
    table->setObjectName(QStringLiteral("sudarshanTable"));
    table->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *tl = new QVBoxLayout(table);
    // No margin at the top and sides lets the title bar reach the card's edges; the 8 below keeps
    // the last row off the rounded bottom.
    tl->setContentsMargins(0, 0, 0, 8);
    tl->setSpacing(0);
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("sudarshanBar"));
    // Has Qt draw the style sheet's background on this bare QWidget, so the #sudarshanBar rule
    // shows.
    bar->setAttribute(Qt::WA_StyledBackground);
    auto *bl = new QHBoxLayout(bar);
    bl->setContentsMargins(14, 10, 14, 10);
    bl->addWidget(ui::tlabel(QStringLiteral("Tri-Bhava House Synthesis Matrix (12 Houses across 3 Concentric Charts)"),
                             {.px = 13, .weight = 700, .color = AppTheme::secondary, .wrap = true}), 1);
    bl->addWidget(ui::tlabel(QStringLiteral("Unified Potency Score"), {.px = 11, .color = AppTheme::white70}));
    tl->addWidget(bar);
    // m_texts is still empty at this point; applyTexts(), at the end of the constructor, fills it
    // and has the panel laid out again.
    auto *matrix = new ScenePanel([this](double w) { return sudarshanSynthesisScene(m_view, m_texts, w); });
    matrix->setObjectName(QStringLiteral("sudarshanMatrix"));
    m_matrix = matrix;
    tl->addWidget(matrix);

    QWidget *columns = twoColumns({wheelCard}, 5, {table}, 7);
    col->addWidget(columns);
    // 16 + 16 are the left and right margins given to the ScrollPage above and have to change with
    // them. The cast is unchecked, so the widget from twoColumns() must have a QBoxLayout as its
    // layout.
    new ColumnsFit(static_cast<QBoxLayout *>(columns->layout()), ColumnsFit::pageOf(columns), 16 + 16);
    col->addStretch(1);
    // Has to come after m_wheel and m_matrix are set: with null pointers it would fill the texts
    // but redraw nothing.
    applyTexts();
    // The painted wheel and matrix hold translated words; the labels follow by themselves.
    ui::onLanguageChanged(this, [this] { applyTexts(); });
}

// Translates afresh from the English source words each time, so switching between languages never
// translates a translation.
void SudarshanChakraTab::applyTexts()
{
    // English keeps the wheel's own tokens; other languages take their chart abbreviations.
    m_view.abbreviations.clear();
    // The map was emptied just above, so when no labels come back the previous language's
    // abbreviations are gone as well. Planets, signs and the ascendant share this one map.
    if (const auto labels = chart::interfaceChartLabels()) {
        m_view.abbreviations = labels->planets;
        m_view.abbreviations.insert(labels->signs);
        m_view.abbreviations.insert(QStringLiteral("Ascendant"), labels->ascendant);
    }
    // The lists below are appended to, so each run starts with a new object; appending to m_texts
    // itself would leave 24 sign names after the second run.
    SudarshanSynthesisTexts texts;
    for (const char *head : {"House", "From Lagna (Body)", "From Moon (Mind)", "From Sun (Soul)", "Combined Potency"})
        texts.heads << ui::tr(QString::fromLatin1(head));
    for (const QString &name : sudarshanHouseNames())
        texts.houseNames << ui::tr(name);
    // Sign n ends up at index n - 1, so Aries, sign 1, is at 0.
    for (int sign = 1; sign <= 12; ++sign)
        texts.signNames << ui::tr(signNameOfNumber(sign));
    // Keyed by the English grade, which the rows keep in every language. Twelve rows share at most
    // three grades, and a repeat just writes the same entry again.
    for (const SudarshanRow &r : m_view.rows)
        texts.grades.insert(r.grade, ui::tr(r.grade));
    // Stored before the redraws below, since the matrix callback reads m_texts.
    m_texts = texts;
    if (m_wheel)
        m_wheel->rebuild();
    if (m_matrix)
        m_matrix->relayout();
}

} // namespace vt
