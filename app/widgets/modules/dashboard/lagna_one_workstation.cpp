/*
 * Builds the dashboard of one birth chart: a summary strip, a reading guide and seven cards set in
 * columns inside a scrolling page. The constructor works the card readings out once, and the card
 * builders draw from them, so cards can be thrown away and made again without repeating that work.
 * There are three depths of refresh: renderCards() replaces the cards, renderCharts() redraws the
 * two diagrams with their pills and menu, and retext() redraws what was drawn in a language. The
 * last two reach into slots, pills and frames that the builders register while they run, so
 * renderCards() empties those lists before building. Clicks leave through the callbacks in
 * m_actions, which are tested before use.
 */
#include "widgets/modules/dashboard/lagna_one_workstation.h"

#include "scenes/strength_bars_scene.h"
#include "services/app_services.h"
#include "services/clock.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "utils/chart_card_guide_i18n.h"
#include "utils/result_module_index.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/charts/chart_style_choice.h"
#include "widgets/columns_fit.h"
#include "widgets/modules/dashboard/dashboard_cards_model.h"
#include "widgets/material_icons.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QComboBox>
#include <QEasingCurve>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>

namespace vt {

namespace {

// Pixels between columns and between the cards of one column. dashboardColumns() is given the same
// number, so its reckoning of what fits agrees with the layouts.
constexpr int kCardGap = 14;

// Every piece is made under its final parent: moving a styled widget under
// another parent polishes it and all its children again.
QPushButton *_smallButton(const QString &text, QWidget *owner, std::function<void()> onClick, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    // Qt reads a single & in a button's text as a shortcut mark and hides it, so "A & B" is set as
    // "A && B" and shows as typed. The lambda keeps the source text, not the translated one, so
    // each language starts from the same words.
    onTranslationsChanged(b, [b, text] { b->setText(ui::tr(text).replace(QLatin1Char('&'), QStringLiteral("&&"))); });
    b->setCursor(Qt::PointingHandCursor);
    // The sheet's small button rule selects on this property. It is set before the button is first
    // polished, since a property changed later would not restyle it by itself.
    b->setProperty("dashSmall", true);
    // The owner is the connection's context, so the callback cannot run once the owner is
    // destroyed.
    QObject::connect(b, &QPushButton::clicked, owner, [onClick] {
        if (onClick)
            onClick();
    });
    return b;
}

// renderCharts() later casts this label to TText and swaps its source text in place, so a change
// of style does not need a new card. It has to stay a kind of label that passes that cast.
QLabel *_stylePill(const QString &style, QWidget *parent)
{
    auto *l = ui::tlabel(style, {.px = 11, .weight = 700, .color = AppTheme::goldCream}, parent);
    l->setObjectName(QStringLiteral("stylePill"));
    return l;
}

// The dashboard's one sheet: its buttons, pills, badges and card heads.
QString _sheet()
{
    using T = AppTheme;
    // buttonStyle() writes its rule for QPushButton at large. The sheet is set on the whole
    // workstation, so the selector is narrowed to marked buttons, or the reset and tree buttons
    // would take this look too. The replacement looks for the exact text "QPushButton {" and
    // changes nothing if the rule is spelled otherwise.
    return T::buttonStyle({.fill = T::goldTint, .ink = T::gold, .border = T::goldEdge, .radius = 10,
                           .padding = QStringLiteral("3px 10px"), .fontPx = 11, .weight = 700})
               .replace(QStringLiteral("QPushButton {"), QStringLiteral("QPushButton[dashSmall=\"true\"] {")) +
           T::boxStyle(QStringLiteral(" QLabel#stylePill"), {.fill = T::maroonDeep, .radius = 8, .padding = QStringLiteral("2px 8px")}) +
           T::boxStyle(QStringLiteral(" QLabel#relocatedTag"), {.fill = T::gold, .radius = 5, .padding = QStringLiteral("1px 5px")}) +
           T::boxStyle(QStringLiteral(" QLabel#summaryBadge"), {.fill = T::whiteWash, .radius = 8, .padding = QStringLiteral("3px 8px")}) +
           QStringLiteral(" QPushButton#resetLocation { background: transparent; border: 1px solid %1; border-radius: 8px; padding: 4px; }")
               .arg(T::css(T::goldEdge)) +
           QStringLiteral(" #cardHead { background: %1; border-top-left-radius: 14px; border-top-right-radius: 14px; }")
               .arg(T::css(T::maroon)) +
           QStringLiteral(" QComboBox#vargaSelector { background: transparent; color: %1; border: 1px solid %2; border-radius: 8px; "
                          "padding: 3px 8px; font-weight: 700; font-size: 12px; }")
               .arg(T::css(T::gold), T::css(T::goldEdge)) +
           QStringLiteral(" #activeDasha { background: %1; border: 1px solid %2; border-radius: 8px; }")
               .arg(T::css(T::amberPale), T::css(T::goldDeep)) +
           QStringLiteral(" QPushButton#viewFullTree { background: transparent; border: none; color: %1; text-decoration: underline; "
                          "font-size: 11px; font-weight: 600; }")
               .arg(T::css(T::goldCream));
}

// A table of label and value rows on alternating fills, painted as one
// scene. `cell` may give its own cell (a person's data, shown as typed and
// never sent for translation); else the text is translated.
using CellOverride = std::function<std::optional<panel::GridCell>(int row, int col, const QString &)>;
// The words go through ui::tr() while the grid is being filled, so a finished table is fixed in
// one language. Callers therefore make it inside languagePart(), which can run the same maker
// again. An empty head gives a table without a heading row.
QWidget *_table(QWidget *parent, const QList<QStringList> &rows, const QStringList &head, const QList<double> &weights,
                const CellOverride &cell = {})
{
    panel::Grid g;
    g.weights = weights;
    for (const QString &h : head)
        g.head.append({.text = ui::tr(h), .px = 11, .weight = 700, .color = AppTheme::brownDeep});
    for (int r = 0; r < rows.size(); ++r) {
        QList<panel::GridCell> row;
        for (int c = 0; c < rows[r].size(); ++c) {
            // The override is asked first, with the untranslated text; nullopt means the usual
            // cell. The usual cell is muted and light in column 0, the label, and dark and heavier
            // in the columns after it.
            std::optional<panel::GridCell> own = cell ? cell(r, c, rows[r][c]) : std::nullopt;
            row.append(own ? *own
                           : panel::GridCell{.text = ui::tr(rows[r][c]), .px = 12, .weight = c == 0 ? 400 : 600,
                                             .color = c == 0 ? AppTheme::textMuted : AppTheme::textDark, .wrap = true});
        }
        g.rows.append(row);
    }
    // The empty argument stands where the planet table passes its row click handler: these tables
    // do not answer clicks.
    return makePaintedGrid(g, {}, parent);
}

// Row r of the result comes from entry r of the list. The birth details card relies on this when
// it looks up a row's label by its number.
QList<QStringList> _pairs(const QList<LabelValue> &rows)
{
    QList<QStringList> out;
    for (const LabelValue &lv : rows)
        out.append({lv.label, lv.value});
    return out;
}

} // namespace

// The order of steps matters. The readings come before the cards that draw from them. The strip
// comes before renderCards(), because it makes m_styleChoice, which renderCharts() uses without a
// check. The column is filled from top to bottom, as the first renderCards() appends at its end.
LagnaOneWorkstation::LagnaOneWorkstation(const AppServices &services, const KundliResult &chart,
                                         const KundliInput &input, const QString &chartStyle, Actions actions,
                                         QWidget *parent)
    : QWidget(parent), m_services(services), m_chart(chart), m_input(input),
      m_birth(BirthMoment::fromInput(input)), m_style(chartStyle),
      m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("lagnaOneWorkstation"));
    // Set while there are no children yet. A sheet set on a filled widget would polish all its
    // children again.
    setStyleSheet(_sheet());
    // The clock is read once, here, so the active dasha is the one at the moment of construction,
    // and cards made again later show the same one.
    m_readings = {.planets = dashboardPlanetRows(m_chart),
                  .panchanga = panchangaRows(m_chart, m_input, m_birth),
                  .birth = birthDetailsView(m_input, m_birth),
                  .dasha = dashaCardView(m_chart, m_birth, m_services.clock->now()),
                  .strength = strengthLines(m_chart)};
    // Counts how often chart data was worked out: once here and once for each change of the cached
    // division in renderCharts(). Redrawing in another style or language leaves it as it is.
    ++m_workedOut;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The side margins of 16 are counted again by hand at the end of buildSummaryStrip(), so the
    // two places must change together.
    m_page = new ScrollPage({.margins = {16, 12, 16, 12}, .maxContentWidth = 0, .spacing = 0, .background = AppTheme::hubBg},
                            this);
    outer->addWidget(m_page);
    m_column = m_page->contentLayout();
    m_column->addWidget(buildSummaryStrip());
    m_column->addSpacing(12);
    // The guide stands outside the card area. Its callbacks lead to renderCards(), which replaces
    // the cards but leaves the guide that is calling in place.
    m_guide = new ChartReadingGuideCard(
        m_services, m_chart, [this](int m) { open(m); },
        {.dialogMode = false, .highlight = m_state.highlight, .onHighlightChange = [this](bool on) { setHighlight(on); },
         .onStepChange = [this](int step) { scrollToGuideStep(step); }},
        m_page->contentWidget());
    m_column->addWidget(m_guide);
    m_column->addSpacing(8);
    renderCards();
    m_column->addStretch(1);
    // The viewport is watched rather than this widget, because a vertical scroll bar coming or
    // going changes the width left for the cards without resizing the workstation.
    m_page->viewport()->installEventFilter(this);
    // The cards' tables and guide lines are drawn in a language: they are made
    // again in the new one, under the strip and the guide that stay.
    if (m_services.translation)
        onLanguageSwitch(this, *m_services.translation, [this] { retext(); });
}

// Serves as the key of the language slots. Without a translation service it is an empty string,
// and so stays the same.
QString LagnaOneWorkstation::language() const
{
    return m_services.translation ? m_services.translation->currentLang() : QString();
}

// For content whose words are fixed while it is drawn. The maker is run once now and kept for
// retext(), so it outlives the calling method: it may capture this or copies, but not locals by
// reference. It is moved into the list only after apply() has used it.
QWidget *LagnaOneWorkstation::languagePart(QWidget *parent, PartSlot::Make make)
{
    auto *slot = new PartSlot(parent);
    slot->apply(language(), make);
    m_languageParts.append({slot, std::move(make)});
    return slot;
}

// Handles three kinds of text that do not follow a language switch by themselves: the slots made
// through languagePart(), the guide bands around the cards, and the entries of the division menu.
void LagnaOneWorkstation::retext()
{
    const QString lang = language();
    for (const auto &[slot, make] : std::as_const(m_languageParts))
        if (slot)
            slot->apply(lang, make);
    const ChartCardGuideCopy &copy = ChartCardGuideI18n::forLang(resolveGuideLang(m_services.translation));
    const auto said = [](QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); };
    // The bands were written when their shells were made, so their labels and buttons are found by
    // object name and given new text. Renaming one of those objects leaves it in the old language
    // without any error, since a child that is not found is passed over.
    for (const auto &[frame, card] : std::as_const(m_frames)) {
        if (!frame)
            continue;
        const CardGuideAction action = copy.cards.value(cardCopyIndex(card));
        if (auto *tag = frame->findChild<QLabel *>(QStringLiteral("guideStepTag")))
            tag->setText(action.stepTag);
        if (auto *b = frame->findChild<QPushButton *>(QStringLiteral("guidePrimary")))
            b->setText(said(action.firstAction));
        if (auto *b = frame->findChild<QPushButton *>(QStringLiteral("guideSecondary")))
            b->setText(said(action.secondAction));
        // The band's other label is the card's hint.
        if (auto *band = frame->findChild<QWidget *>(QStringLiteral("guideFrameBand")))
            for (QLabel *l : band->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                if (l->objectName() != QLatin1String("guideStepTag"))
                    l->setText(action.description);
    }
    // Entries are changed in place instead of being filled in anew, so the chosen index and the
    // division stored with each entry stay. This needs vargaOptions() to keep the order in which
    // the menu was filled.
    if (m_vargaMenu) {
        const QList<VargaOption> &options = vargaOptions();
        for (int i = 0; i < options.size() && i < m_vargaMenu->count(); ++i)
            m_vargaMenu->setItemText(i, ui::tr(options[i].label));
    }
}

// Guide, card buttons and guide actions all come through here, so without a callback their clicks
// do nothing.
void LagnaOneWorkstation::open(int module) const
{
    if (m_actions.openModule)
        m_actions.openModule(module);
}

// The key is a division such as "D1", or empty when the request is not about one division. The
// planet is filled in when the report of one graha is wanted.
void LagnaOneWorkstation::report(const QString &key, const QString &planet) const
{
    if (m_actions.openClassicalReport)
        m_actions.openClassicalReport(key, planet);
}

// Clicking the choice in the strip changes nothing here by itself. It calls the owner's callback,
// and the diagrams follow when the owner hands the new style back through this method. The same
// style again costs no redraw.
void LagnaOneWorkstation::setChartStyle(const QString &style)
{
    if (style == m_style)
        return;
    m_style = style;
    renderCharts();
}

// The vt:: prefix is needed, since the member of the same name hides the free function. The new
// state is stored before the redraw, because renderCharts() takes both the division and its label
// from m_state.
void LagnaOneWorkstation::selectDivision(int division)
{
    m_state = vt::selectDivision(m_state, division);
    renderCharts();
}

// The next division is worked out from the present state. The menu follows through renderCharts(),
// so it shows the new division although nobody touched it.
void LagnaOneWorkstation::switchCareerDivision()
{
    m_state = vt::switchCareerDivision(m_state);
    renderCharts();
}

// Brings the diagrams, pills, style choice and division menu in line with m_style and m_state. The
// card builders leave the two chart slots empty, so this is where the diagrams are first made as
// well, at the end of renderCards().
void LagnaOneWorkstation::renderCharts()
{
    const QString style = dashboardDiagramStyle(m_style);
    m_styleChoice->setSelected(m_style);
    // The pills name the style that is drawn, as dashboardDiagramStyle() gives it, while the
    // choice in the strip shows m_style itself.
    for (const QPointer<QLabel> &pill : std::as_const(m_stylePills))
        if (auto *t = qobject_cast<TText *>(pill.data()))
            t->setSourceText(style);
    if (m_d1Chart)
        m_d1Chart->apply(style, [this](QWidget *slot) {
            QWidget *diagram = buildDiagram(slot, m_chart.ascendantSignNo, m_chart.planetHouseMap(),
                                            QStringLiteral("D1 Lagna Chart"), m_chart.ascendantLongitude());
            diagram->setObjectName(QStringLiteral("d1Chart"));
            return diagram;
        });
    // The slot's key joins style and division, because either one changes the picture: "North"
    // with division 9 gives "North9". The birth chart above has one division, so its key is the
    // style alone.
    if (m_vargaChart)
        m_vargaChart->apply(style + QString::number(m_state.division), [this](QWidget *slot) {
            // Worked out once per division: a style or a card rebuilt draws the same chart again.
            if (!m_varga || m_varga->first != m_state.division) {
                // One division is remembered. Going from 9 to 10 and back to 9 works out three
                // charts, while changing the style at 9 works out none.
                m_varga = std::pair{m_state.division, vargaChart(m_chart, m_state.division)};
                ++m_workedOut;
            }
            const VargaChart &d = m_varga->second;
            QWidget *diagram = buildDiagram(slot, d.ascSignNo, d.houseMap, m_state.vargaLabel, d.ascLongitude);
            diagram->setObjectName(QStringLiteral("vargaChart"));
            return diagram;
        });
    // findData() gives -1 for a division the menu does not list, and max() turns that into the
    // first entry. Setting the index from code does not emit activated, so this does not come back
    // through selectDivision().
    if (m_vargaMenu)
        m_vargaMenu->setCurrentIndex(std::max(0, m_vargaMenu->findData(m_state.division)));
}

// A card's guide frame is settled when the card is built, so the cards are made again rather than
// restyled. The state has to be set first, since guided() reads it.
void LagnaOneWorkstation::setHighlight(bool on)
{
    m_state.highlight = on;
    m_guide->setHighlight(on);
    renderCards();
}

// Guide steps run from 0 to 4. A step outside that range, or one whose card is gone, gives null.
QWidget *LagnaOneWorkstation::cardOfStep(int step) const
{
    return step >= 0 && step < 5 ? m_stepCards[step].data() : nullptr;
}

// The step is stored before the cards are made, so that guided() can mark the right frame as
// current. The card is looked up after renderCards(), because that call replaces the one the step
// pointed to before.
void LagnaOneWorkstation::scrollToGuideStep(int step)
{
    m_state.guideStep = step;
    renderCards();
    QPointer<QWidget> card = cardOfStep(step);
    if (!card)
        return;
    // After the new cards are laid out, glide the card to 12 % from the top.
    QTimer::singleShot(0, this, [this, card] {
        // The lambda runs on a later turn of the event loop, and the card may have been deleted by
        // another rebuild in the meantime.
        if (!card)
            return;
        QScrollBar *bar = m_page->verticalScrollBar();
        // Measured against the page's content, not the viewport, so the result does not depend on
        // how far the page is scrolled now.
        const int top = card->mapTo(m_page->widget(), QPoint()).y();
        // With a viewport 810 high and a card at 1000, int(97.2) is 97 and the target is 903.
        // Clamping matters for cards near either end of the page, which cannot reach the 12 %
        // mark; the bar then stops at its limit.
        const int target = std::clamp(top - int(0.12 * m_page->viewport()->height()), bar->minimum(), bar->maximum());
        // No start value is set, so the glide begins wherever the bar stands when it starts.
        auto *anim = new QPropertyAnimation(bar, "value", this);
        anim->setDuration(350);
        anim->setEasingCurve(QEasingCurve::OutCubic);
        anim->setEndValue(target);
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

// The cards stand in as many columns as the page has room for; they stay
// children of one widget, so moving them between columns reparents nothing.
void LagnaOneWorkstation::fitCardColumns()
{
    if (!m_cards)
        return;
    // Measured once for each set of cards and kept until renderCards() clears the list, so
    // dragging the window's edge does not measure the cards at each step. The larger of the
    // layout's minimum and a width set by hand counts.
    if (m_cardWidths.isEmpty())
        for (QWidget *card : m_cardList)
            m_cardWidths.append(std::max(card->minimumSizeHint().width(), card->minimumWidth()));
    // A viewport 1032 wide with side margins of 16 leaves 1000 for the cards and the gaps between
    // them.
    const QMargins m = m_page->widget()->layout()->contentsMargins();
    placeCards(dashboardColumns(m_page->viewport()->width() - m.left() - m.right(), m_cardWidths, kCardGap));
}

// Does nothing when each card would stay where it is, which is the usual case while a window is
// being resized. The cards are compared, not the stretch, so renderCards() must clear
// m_cardsInColumns to force a filling.
void LagnaOneWorkstation::placeCards(const CardColumns &fit)
{
    if (fit.cards == m_cardsInColumns)
        return;
    m_cardsInColumns = fit.cards;
    m_cardStretch = fit.stretch;
    // The cast holds because renderCards() gives m_cards a QHBoxLayout; another kind of layout
    // there would break it.
    auto *row = static_cast<QHBoxLayout *>(m_cards->layout());
    // Runs over all the column layouts, not just those in use. When three columns become two, the
    // third is still emptied here, gets no cards from value(i) and falls back to a stretch of 0.
    for (int i = 0; i < int(m_cardColumns.size()); ++i) {
        QVBoxLayout *col = m_cardColumns[i];
        while (QLayoutItem *item = col->takeAt(0))
            delete item; // the card's item; the card stays
        for (int card : fit.cards.value(i))
            col->addWidget(m_cardList[card]);
        // Takes up the spare height at the foot of a used column, so that short columns keep their
        // cards at the top instead of spreading them.
        if (i < fit.cards.size())
            col->addStretch(1);
        row->setStretch(i, fit.stretch.value(i));
    }
}

// Watches the page's viewport. The event is passed on to the base class and not swallowed, so the
// viewport still handles its own resize.
bool LagnaOneWorkstation::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Resize)
        fitCardColumns();
    return QWidget::eventFilter(o, e);
}

// Makes the seven cards again from the stored readings. Callers change m_state first; the
// highlight and the current guide step are taken from it while the frames are built.
void LagnaOneWorkstation::renderCards()
{
    // The place is read while the old area is still in the column. On the first run there is none
    // and the count means the end; later runs get the old index back, which keeps the cards above
    // the constructor's closing stretch.
    const int at = m_cards ? m_column->indexOf(m_cards) : m_column->count();
    retireWidget(m_cards);
    // Parented before it is filled: moving finished cards under the page
    // repolished every styled child and measured every label again.
    m_cards = new QWidget(m_column->parentWidget());
    m_cards->setObjectName(QStringLiteral("dashboardCards"));
    auto *row = new QHBoxLayout(m_cards);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kCardGap);
    // The entries of these four lists belong to the old cards. The builders below append the new
    // ones, so clearing must come before building.
    m_cardList.clear();
    m_stylePills.clear();
    m_languageParts.clear();
    m_frames.clear();
    // The order is binding: the numbers in CardColumns::cards are positions in this list, and
    // m_cardWidths follows the same order.
    for (auto build : {&LagnaOneWorkstation::buildD1Card, &LagnaOneWorkstation::buildVargaCard,
                       &LagnaOneWorkstation::buildPlanetsCard, &LagnaOneWorkstation::buildPanchangaCard,
                       &LagnaOneWorkstation::buildBirthDetailsCard, &LagnaOneWorkstation::buildDashaCard,
                       &LagnaOneWorkstation::buildStrengthCard}) {
        QWidget *card = (this->*build)(m_cards);
        // The columns keep their ratio whatever their contents ask for.
        card->setSizePolicy(QSizePolicy::Ignored, card->sizePolicy().verticalPolicy());
        m_cardList.append(card);
    }
    // The old column layouts went with the old card area, so each pointer in the array is
    // replaced, which is why the loop variable is a reference.
    for (QVBoxLayout *&col : m_cardColumns) {
        col = new QVBoxLayout;
        col->setSpacing(kCardGap);
        row->addLayout(col);
    }
    // The new cards have not been measured yet; fitCardColumns() does it when it finds the list
    // empty.
    m_cardWidths.clear();
    // As they stood (three columns at first), so that the cards are laid out
    // once when shown; a page not shown yet is fitted then, with its fonts known.
    const CardColumns before = m_cardsInColumns.isEmpty() ? dashboardColumns(INT_MAX, {}, kCardGap)
                                                          : CardColumns{m_cardsInColumns, m_cardStretch};
    // Cleared after the copy was taken. Otherwise placeCards() would find the same arrangement,
    // return at once and leave the new columns empty.
    m_cardsInColumns.clear();
    placeCards(before);
    if (m_page->isVisible())
        fitCardColumns();
    m_column->insertWidget(at, m_cards);
    renderCharts();
}

// Wraps a card in its guide shell and registers it for retext() and for scrolling. The build
// function runs before this returns, so callers may capture locals in it by reference. The two
// actions are kept for later clicks and must not do that.
QWidget *LagnaOneWorkstation::guided(DashboardCard card, QWidget *parent,
                                     const std::function<QWidget *(QWidget *host)> &build, std::function<void()> primary,
                                     std::function<void()> secondary, const QString &primaryIcon,
                                     const QString &secondaryIcon)
{
    const ChartCardGuideCopy &copy = ChartCardGuideI18n::forLang(resolveGuideLang(m_services.translation));
    const int step = guideStepOf(card);
    // A negative step marks a card that has no place in the guide. It is tested before the
    // comparison, so such a card is not shown as current even if m_state.guideStep is negative
    // too.
    GuidedCardFrame f{.highlight = m_state.highlight, .current = step >= 0 && step == m_state.guideStep,
                      .copy = copy.cards.value(cardCopyIndex(card)), .primary = std::move(primary),
                      .secondary = std::move(secondary), .primaryIcon = primaryIcon, .secondaryIcon = secondaryIcon};
    const GuidedCardShell shell = makeGuidedChartCardShell(f, parent);
    QWidget *w = placeInGuidedShell(shell, build(shell.host));
    // Without a frame there is no band, and so nothing for retext() to rewrite.
    if (shell.frame)
        m_frames.append({shell.frame, card});
    // What is stored is the widget that goes into the column, shell included where there is one,
    // so the guide scrolls to that and not to the card inside it.
    if (step >= 0)
        m_stepCards[step] = w;
    return w;
}

// Called once, from the constructor. Neither renderCards() nor retext() makes the strip again, so
// its translated words are tlabels and its buttons register for translation changes.
QWidget *LagnaOneWorkstation::buildSummaryStrip()
{
    const SummaryStripView v = summaryStripView(m_chart, m_input, m_birth);
    auto *strip = new Card(m_page->contentWidget());
    strip->setObjectName(QStringLiteral("summaryStrip"));
    strip->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonDeep)).radius(14);
    auto *rows = new QVBoxLayout(strip);
    rows->setContentsMargins(14, 10, 14, 10);
    rows->setSpacing(8);
    auto *h = new QHBoxLayout;
    h->setSpacing(12);
    // The badges have a row of their own below the name and the tools, where they can wrap without
    // squeezing either.
    auto *badges = new WrapRow(strip, 8);
    rows->addLayout(h);
    rows->addWidget(badges);
    // Who and where, then the tools: side by side, or the tools below in a narrow page.
    auto *who = new QWidget(strip);
    auto *wh = new QHBoxLayout(who);
    wh->setContentsMargins(0, 0, 0, 0);
    wh->setSpacing(12);
    wh->addWidget(icons::label(u"auto_awesome", 24, AppTheme::color(AppTheme::gold), who));
    auto *nameBox = new QWidget(who);
    nameBox->setMaximumWidth(280);
    nameBox->setMinimumWidth(160);
    auto *nv = new QVBoxLayout(nameBox);
    nv->setContentsMargins(0, 0, 0, 0);
    nv->setSpacing(2);
    auto *nameRow = new QHBoxLayout;
    // A person's name and birth data are shown as typed.
    const bool anonymous = v.name == QLatin1String("Unknown");
    const ui::TextStyle nameStyle{.px = 15, .weight = 700, .color = AppTheme::onPrimary, .maxLines = 1};
    nameRow->addWidget(anonymous ? ui::tlabel(v.name, nameStyle, nameBox) : ui::plainLabel(v.name, nameStyle, nameBox), 1);
    // A relocated chart shows in three places: this tag, the stronger colours of the location
    // pill, and the reset button after it.
    if (v.relocated) {
        auto *tag = ui::tlabel(QStringLiteral("RELOCATED"), {.px = 9, .weight = 700, .color = AppTheme::maroon}, nameBox);
        tag->setObjectName(QStringLiteral("relocatedTag"));
        nameRow->addWidget(tag);
    }
    nv->addLayout(nameRow);
    // The date and place go on a second line rather than lose the place.
    const ui::TextStyle lineStyle{.px = 11, .color = AppTheme::white80, .wrap = true};
    nv->addWidget(anonymous ? ui::tlabel(v.line, lineStyle, nameBox) : ui::plainLabel(v.line, lineStyle, nameBox));
    wh->addWidget(nameBox);

    auto *pill = new Card(who);
    pill->setObjectName(QStringLiteral("locationPill"));
    pill->fill(AppTheme::color(v.relocated ? AppTheme::maroonHover : AppTheme::maroonDeep))
        .border(AppTheme::color(v.relocated ? AppTheme::gold : AppTheme::goldEdge), v.relocated ? 1.4 : 1)
        .radius(10)
        .clickable();
    connect(pill, &Card::clicked, this, [this] {
        if (m_actions.openRelocation)
            m_actions.openRelocation();
    });
    auto *pv = new QVBoxLayout(pill);
    pv->setContentsMargins(10, 4, 10, 4);
    pv->setSpacing(0);
    pv->addWidget(ui::tlabel(v.locationCaption, {.px = 9, .weight = 600, .color = AppTheme::goldCream}, pill));
    // The caption above is translated, but the city is left as it is written.
    pv->addWidget(ui::plainLabel(v.locationCity, {.px = 12, .weight = 700, .color = AppTheme::gold}, pill));
    wh->addWidget(pill);
    if (v.relocated) {
        auto *reset = new QPushButton(icons::icon(u"restart_alt", AppTheme::color(AppTheme::gold), 18), QString(), who);
        reset->setObjectName(QStringLiteral("resetLocation"));
        reset->setToolTip(v.resetTooltip);
        reset->setCursor(Qt::PointingHandCursor);
        connect(reset, &QPushButton::clicked, this, [this] {
            if (m_actions.resetToBirthPlace)
                m_actions.resetToBirthPlace();
        });
        wh->addWidget(reset);
    }
    wh->addStretch(1);
    h->addWidget(who);
    for (const LabelValue &b : v.badges) {
        // Through the translation service: its label rule translates "Lagna: Gemini (3)" as a whole.
        QLabel *badge = ui::tlabel(b.label + QStringLiteral(": ") + b.value,
                                   {.px = 12, .weight = 700, .color = AppTheme::goldCream}, strip);
        badge->setObjectName(QStringLiteral("summaryBadge"));
        badges->add(badge);
    }
    // Pushes the tools to the right edge while they share the row with the name.
    h->addStretch(1);
    auto *tools = new WrapRow(strip, 12); // under one another in a narrow window
    // The result screen keeps the style and hands it back through setChartStyle().
    m_styleChoice = makeChartStyleChoice(m_style, m_actions.setChartStyle, {.onDark = true, .withCaption = true}, tools);
    tools->add(m_styleChoice);
    auto *classical = _smallButton(QStringLiteral("Classical Predictions"), this, [this] { report(QString()); }, tools);
    classical->setObjectName(QStringLiteral("classicalPredictions"));
    tools->add(classical);
    h->addWidget(tools);
    // The sum is the width lost on the way from viewport to row: 16 + 16 for the page's margins
    // and 14 + 14 for the strip's, 60 in all, so a viewport of 900 leaves 840. Changing any of
    // those margins means changing this sum.
    new ColumnsFit(h, m_page->viewport(), 16 + 16 + 14 + 14);
    return strip;
}

// The parts come in as functions and are called here with their final parent, which spares the
// second polishing. They run before this returns. A titleView takes the place of both title and
// subtitle; an empty right leaves the title alone in the head.
QWidget *LagnaOneWorkstation::buildChartCard(QWidget *parent, const std::function<QWidget *(QWidget *card)> &body,
                                             const std::function<QList<QWidget *>(QWidget *head)> &right,
                                             const QString &title, const QString &subtitle,
                                             const std::function<QWidget *(QWidget *head)> &titleView)
{
    auto *card = new Card(parent);
    // The radius of 14 is repeated in the sheet's cardHead rule, so that the coloured head follows
    // the card's upper corners.
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *v = new QVBoxLayout(card);
    // No margin at the top and sides, so the head reaches the card's edges. The body gets its own
    // padding of 10 further down, and the 10 here closes the card at the bottom.
    v->setContentsMargins(0, 0, 0, 10);
    v->setSpacing(0);
    auto *head = new QWidget(card);
    head->setObjectName(QStringLiteral("cardHead"));
    // Lets the sheet's cardHead rule paint the background of a plain widget.
    head->setAttribute(Qt::WA_StyledBackground);
    auto *h = new QHBoxLayout(head);
    h->setContentsMargins(12, 8, 12, 8);
    h->setSpacing(6);
    if (titleView) {
        h->addWidget(titleView(head), 1);
    } else {
        auto *t = new QVBoxLayout;
        t->setSpacing(0);
        t->addWidget(ui::tlabel(title, {.px = 13, .weight = 700, .color = AppTheme::gold, .wrap = true}, head));
        if (!subtitle.isEmpty())
            t->addWidget(ui::tlabel(subtitle, {.px = 10, .color = AppTheme::white70, .wrap = true}, head));
        h->addLayout(t, 1);
    }
    if (right)
        for (QWidget *w : right(head))
            h->addWidget(w, 0, Qt::AlignVCenter);
    v->addWidget(head);
    auto *pad = new QVBoxLayout;
    pad->setContentsMargins(10, 10, 10, 0);
    pad->addWidget(body(card));
    v->addLayout(pad);
    return card;
}

// A widget comes back in either case, a diagram or a note in its place, so callers can name it and
// put it in a slot without a check.
QWidget *LagnaOneWorkstation::buildDiagram(QWidget *parent, int ascSign, const HouseMap &houses, const QString &label,
                                           std::optional<double> ascLongitude)
{
    // Signs are numbered from 1 to 12. A 0 or any other number outside that range means there is
    // nothing to count the houses from.
    if (ascSign < 1 || ascSign > 12)
        return ui::tlabel(QStringLiteral("This chart has no ascendant sign, so its houses cannot be drawn."),
                          {.px = 13, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter}, parent);
    ChartInput in;
    in.ascSign = ascSign;
    in.houseMap = houses;
    in.label = label;
    const QString style = dashboardDiagramStyle(m_style);
    // The exact longitude is handed on for the North style alone; for other styles it stays unset,
    // even when the caller gave one.
    if (style == QLatin1String("North"))
        in.ascLongitude = ascLongitude;
    return makeChartView(style, in, parent, m_services.translation);
}

QWidget *LagnaOneWorkstation::buildD1Card(QWidget *parent)
{
    const auto build = [&](QWidget *host) {
        return buildChartCard(
            host,
            [&](QWidget *card) {
                // Left empty on purpose: renderCharts() finds the slot through m_d1Chart and fills
                // it once all the cards stand.
                m_d1Chart = new PartSlot(card);
                return m_d1Chart.data();
            },
            [&](QWidget *head) {
                m_stylePills.append(_stylePill(dashboardDiagramStyle(m_style), head));
                return QList<QWidget *>{m_stylePills.last(),
                                        _smallButton(QStringLiteral("Report"), this, [this] { report(QStringLiteral("D1")); }, head)};
            },
            QStringLiteral("Lagna Chart (D1 - Birth)"), d1Subtitle(m_chart));
    };
    // Both actions are about the birth chart. The question is sent empty here, unlike in the dasha
    // card, which sends a ready one.
    return guided(DashboardCard::D1, parent, build, [this] { report(QStringLiteral("D1")); },
                  [this] {
                      if (m_actions.askAstrologer)
                          m_actions.askAstrologer(QStringLiteral("D1"), QString());
                  },
                  QStringLiteral("menu_book"), QStringLiteral("smart_toy"));
}

QWidget *LagnaOneWorkstation::buildVargaCard(QWidget *parent)
{
    const auto build = [&](QWidget *host) {
        const auto selector = [&](QWidget *head) {
            auto *menu = new QComboBox(head);
            menu->setObjectName(QStringLiteral("vargaSelector"));
            // Each entry carries its division number as data, so choosing and finding a division
            // do not depend on its translated name or its place in the menu.
            for (const VargaOption &o : vargaOptions())
                menu->addItem(ui::tr(o.label), o.division);
            menu->setCurrentIndex(std::max(0, menu->findData(m_state.division)));
            // The longest division name is elided in a narrow card, not pushing it wider.
            menu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            menu->setMinimumContentsLength(12);
            // activated is emitted when the user picks an entry, not when code sets the index, so
            // renderCharts() can move the menu without starting another redraw.
            connect(menu, &QComboBox::activated, this, [this, menu](int i) { selectDivision(menu->itemData(i).toInt()); });
            m_vargaMenu = menu;
            return menu;
        };
        return buildChartCard(
            host,
            [&](QWidget *card) {
                m_vargaChart = new PartSlot(card);
                return m_vargaChart.data();
            },
            [&](QWidget *head) {
                m_stylePills.append(_stylePill(dashboardDiagramStyle(m_style), head));
                return QList<QWidget *>{m_stylePills.last(), _smallButton(QStringLiteral("Report"), this, [this] {
                                            // The division is read at the click, not when the
                                            // button was made. Once 10 has been chosen in the
                                            // menu, the same button asks for "D10".
                                            report(QStringLiteral("D%1").arg(m_state.division));
                                        }, head)};
            },
            {}, {}, selector);
    };
    // The first action changes the division within this card; the second leaves for the divisional
    // module.
    return guided(DashboardCard::Varga, parent, build, [this] { switchCareerDivision(); }, [this] { open(modules::Divisional); },
                  QStringLiteral("work"), QStringLiteral("view_module"));
}

QWidget *LagnaOneWorkstation::buildPlanetsCard(QWidget *parent)
{
    const auto build = [&](QWidget *host) {
        const auto table = [this](QWidget *card) { return languagePart(card, [this](QWidget *slot) {
            const QList<DashboardPlanetRow> &rows = m_readings.planets;
            panel::Grid g;
            g.padX = 6;
            g.padY = 5;
            // One weight for each heading below, in the same order. A new column needs a weight
            // here, a heading, and a cell in the rows.
            g.weights = {20, 25, 20, 28, 14, 20};
            for (const char *h : {"Graha", "Rashi", "Degree", "Nakshatra (P)", "House", "Dignity"})
                g.head.append({.text = ui::tr(QString::fromLatin1(h)), .px = 11, .weight = 700, .color = AppTheme::brownDeep});
            for (const DashboardPlanetRow &r : rows) {
                // The ascendant is a row of the table but not a graha, so its name is no link; the
                // click handler below leaves it out in the same way.
                panel::GridCell graha{.text = ui::tr(r.graha), .px = 12, .weight = 700,
                                      .color = r.ascendant ? AppTheme::textDark : AppTheme::brownDeep, .link = !r.ascendant};
                if (r.retrograde)
                    graha.marks.append({QStringLiteral("R"), AppTheme::danger});
                if (r.combust)
                    graha.marks.append({QStringLiteral("C"), AppTheme::choice});
                QList<panel::GridCell> row{graha};
                const QStringList cells = {r.rashi, r.degree, r.nakshatra, r.house};
                // Fills the four middle columns in the order of the headings. Index 2 is the
                // nakshatra, the one of the four that may wrap.
                for (int c = 0; c < cells.size(); ++c)
                    row.append({.text = ui::tr(cells[c]), .px = 12, .wrap = c == 2});
                // Size and colour are chosen from the untranslated word, so they do not depend on
                // the language. A lone dash is drawn larger, at 14 instead of 12.
                row.append({.text = ui::tr(r.dignity), .px = r.dignity == QLatin1String("-") ? 14.0 : 12.0, .weight = 700,
                            .color = dashboardDignityColor(r.dignity)});
                g.rows.append(row);
            }
            // A graha's name opens its classical report.
            ScenePanel *body = makePaintedGrid(
                g,
                [this](int row) {
                    // The grid's rows were appended in the order of m_readings.planets, so the
                    // clicked row number points straight into that list.
                    if (!m_readings.planets.value(row).ascendant)
                        report(QString(), m_readings.planets.value(row).graha);
                },
                slot);
            body->setObjectName(QStringLiteral("planetTable"));
            body->setCursor(Qt::PointingHandCursor);
            return body;
        }); };
        return buildChartCard(
            host, table,
            [](QWidget *head) {
                return QList<QWidget *>{ui::tlabel(QStringLiteral("Ayanamsa: Lahiri"), {.px = 10, .color = AppTheme::white70}, head)};
            },
            QStringLiteral("Planetary Degrees & Placements"), {});
    };
    // The second action opens the report of the planet that rules the ascendant's sign.
    return guided(DashboardCard::Planets, parent, build, [this] { open(modules::Planets); },
                  [this] { report(QString(), lagnaLord(m_chart.ascendantSignNo)); }, QStringLiteral("analytics"),
                  QStringLiteral("person"));
}

// A table of two columns without a heading row. The empty braces after the body mean no buttons in
// the card's head.
QWidget *LagnaOneWorkstation::buildPanchangaCard(QWidget *parent)
{
    const auto build = [&](QWidget *host) {
        return buildChartCard(
            host,
            [this](QWidget *card) {
                return languagePart(card, [this](QWidget *slot) { return _table(slot, _pairs(m_readings.panchanga), {}, {12, 20}); });
            },
            {},
            QStringLiteral("Panchanga At Birth"), {});
    };
    return guided(DashboardCard::Panchanga, parent, build, [this] { open(modules::MoonSign); }, [this] { open(modules::PersonDetails); }, QStringLiteral("calendar_month"),
                  QStringLiteral("badge"));
}

// The one card not passed through guided(): it has no frame, no guide step and no pair of guide
// actions, so the highlight and the scrolling do not concern it.
QWidget *LagnaOneWorkstation::buildBirthDetailsCard(QWidget *parent)
{
    const BirthDetailsView &v = m_readings.birth;
    // Place, date and time are the person's own: shown as they stand.
    static const QStringList personal = {QStringLiteral("Birth Place"), QStringLiteral("Current City"), QStringLiteral("City"),
                                         QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Country")};
    // Copied, because the table's maker is kept for later language switches and runs long after
    // this method has returned.
    const QList<LabelValue> rows = v.rows;
    const auto table = [this, rows](QWidget *card) {
        return languagePart(card, [rows](QWidget *slot) {
            return _table(slot, _pairs(rows), {}, {12, 20},
                          [rows](int r, int c, const QString &text) -> std::optional<panel::GridCell> {
                              // Only the value in column 1 is left alone. For "Birth Place" the
                              // label is still translated, while the place itself stands as typed.
                              if (c == 1 && personal.contains(rows[r].label))
                                  return panel::GridCell{.text = text, .px = 12, .weight = 600, .wrap = true};
                              return std::nullopt;
                          });
        });
    };
    const auto change = [this](QWidget *head) {
        auto *b = _smallButton(QStringLiteral("Change Location"), this, [this] {
            if (m_actions.openRelocation)
                m_actions.openRelocation();
        }, head);
        b->setObjectName(QStringLiteral("changeLocation"));
        return QList<QWidget *>{b};
    };
    return buildChartCard(parent, table, change, v.header, {});
}

QWidget *LagnaOneWorkstation::buildDashaCard(QWidget *parent)
{
    const auto build = [&](QWidget *host) {
        // The reference is to a member, and the functions that capture it by reference run while
        // guided() is still active.
        const DashaCardView &v = m_readings.dasha;
        const auto content = [&](QWidget *card) {
            auto *body = new QWidget(card);
            auto *bv = new QVBoxLayout(body);
            bv->setContentsMargins(0, 0, 0, 0);
            bv->setSpacing(8);
            if (!v.activeLine.isEmpty()) {
                auto *line = new QWidget(body);
                line->setObjectName(QStringLiteral("activeDasha"));
                line->setAttribute(Qt::WA_StyledBackground);
                auto *lh = new QHBoxLayout(line);
                lh->setContentsMargins(8, 6, 8, 6);
                lh->addWidget(ui::emojiLabel(QStringLiteral("⏳"), QString(), {.px = 13}, line));
                lh->addWidget(ui::tlabel(v.activeLine, {.px = 12, .weight = 700, .color = AppTheme::maroonText, .wrap = true}, line), 1);
                if (!v.balance.isEmpty())
                    lh->addWidget(ui::tlabel(v.balance, {.px = 11, .color = AppTheme::textMuted}, line));
                bv->addWidget(line);
            }
            // Only the table needs a language slot. The lines above and below it are tlabels and
            // are left standing when the table is made again.
            bv->addWidget(languagePart(body, [this](QWidget *slot) {
                return _table(slot, m_readings.dasha.rows,
                              {QStringLiteral("Level"), QStringLiteral("Planet"), QStringLiteral("Start Date"),
                               QStringLiteral("End Date")},
                              {20, 18, 22, 22}, [](int, int c, const QString &text) -> std::optional<panel::GridCell> {
                                  // Columns 2 and 3 are the start and end dates, shown as they are
                                  // in a smaller size. Level and planet, columns 0 and 1, fall
                                  // through to the translated cell.
                                  if (c >= 2)
                                      return panel::GridCell{.text = text, .px = 11};
                                  return std::nullopt;
                              });
            }));
            if (!v.emptyNote.isEmpty())
                bv->addWidget(ui::tlabel(v.emptyNote, {.px = 12, .color = AppTheme::textMuted, .wrap = true}, body));
            return body;
        };
        const auto title = [](QWidget *head) {
            auto *title = new QWidget(head);
            auto *th = new QHBoxLayout(title);
            th->setContentsMargins(0, 0, 0, 0);
            th->setSpacing(4);
            th->addWidget(ui::tlabel(QStringLiteral("Dasha: "), {.px = 12, .color = AppTheme::white70}, title));
            th->addWidget(ui::tlabel(QStringLiteral("Vimshottari Dasha"), {.px = 13, .weight = 700, .color = AppTheme::gold, .wrap = true},
                                     title),
                          1);
            th->addStretch(1);
            return title;
        };
        const auto tree = [this](QWidget *head) {
            auto *b = new QPushButton(head);
            onTranslationsChanged(b, [b] { b->setText(ui::tr(QStringLiteral("View Full Tree"))); });
            // Given before the button is polished below, so that the viewFullTree rule with its
            // font size is already in force when the text is measured.
            b->setObjectName(QStringLiteral("viewFullTree"));
            b->setCursor(Qt::PointingHandCursor);
            // Without padding the link is one line of the main font high; glyphs of
            // taller scripts (Tamil) come from fonts that need a little more.
            b->ensurePolished();
            // The metrics are those of the sheet's font only because the button has just been
            // polished. A line height of 14 gives a minimum of 20.
            b->setMinimumHeight(b->fontMetrics().height() + 6);
            connect(b, &QPushButton::clicked, this, [this] { open(modules::Dasha); });
            return QList<QWidget *>{b};
        };
        return buildChartCard(host, content, tree, {}, {}, title);
    };
    // The question goes out in the words written here, not through ui::tr(), together with the key
    // of the birth chart.
    return guided(DashboardCard::Dasha, parent, build, [this] { open(modules::Dasha); },
                  [this] {
                      if (m_actions.askAstrologer)
                          m_actions.askAstrologer(QStringLiteral("D1"),
                                                  QStringLiteral("What does my active Mahadasha predict for career & life?"));
                  },
                  QStringLiteral("account_tree"), QStringLiteral("schedule"));
}

QWidget *LagnaOneWorkstation::buildStrengthCard(QWidget *parent)
{
    const auto build = [&](QWidget *host) {
        const auto bars = [this](QWidget *card) {
            return languagePart(card, [this](QWidget *slot) {
                // A copy, since the names are translated in place. Doing that in m_readings would
                // have the next language switch translate words that are already translated.
                QList<StrengthLine> lines = m_readings.strength;
                for (StrengthLine &l : lines)
                    l.planet = ui::tr(l.planet);
                // The scene is drawn for whatever width the panel passes in, so its function holds
                // its own copy of the lines beyond this call.
                auto *body = new ScenePanel([lines](double w) { return strengthBarsScene(lines, w); }, 0, slot);
                body->setObjectName(QStringLiteral("strengthBars"));
                return body;
            });
        };
        const auto all = [this](QWidget *head) {
            return QList<QWidget *>{_smallButton(QStringLiteral("Show All"), this, [this] { open(modules::Strengths); }, head)};
        };
        return buildChartCard(host, bars, all, QStringLiteral("Planetary strength (Vimsopaka)"), {});
    };
    // The first action leads to the same module as the Show All button. The second asks for the
    // classical report without a division or a planet, as the button in the strip does.
    return guided(DashboardCard::Strength, parent, build, [this] { open(modules::Strengths); }, [this] { report(QString()); },
                  QStringLiteral("fitness_center"), QStringLiteral("auto_stories"));
}

} // namespace vt
