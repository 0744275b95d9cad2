/*
 * Builds the yogas page and keeps its widgets in step with a small state: a mode, a family and a
 * search text. The public setters change that state or the chart and then call render(), which
 * computes m_view from the chart, the state and the stored facts before the parts of the page are
 * updated from it. Card lists and the comparison are made when first needed, then shown and hidden
 * until setChart() drops them. The free functions at the top build the cards, and the look of
 * labels and mode buttons comes from one style sheet that selects on the dynamic properties
 * yogaLook and yogaMode.
 */
#include "widgets/layout_util.h"
#include "widgets/modules/yogas/yogas_tab.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/charts/chart_style_choice.h"
#include "widgets/chip.h"
#include "widgets/divider.h"
#include "widgets/flow_layout.h"
#include "widgets/material_icons.h"
#include "widgets/page_paint.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vt {

namespace {

constexpr QRgb kBrown = AppTheme::brownDeep;

// Replaces the colour's own alpha and does not multiply it: an opacity of 0.15 gives an alpha of
// about 38 out of 255, whatever alpha argb carried.
QColor _alpha(quint32 argb, double opacity)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(opacity);
    return c;
}

// A label's look from the tab's sheet, by name (a pill's tone, the comparison's
// name tag and marks).
void _look(QLabel *l, const char *look) { l->setProperty("yogaLook", QLatin1String(look)); }

// Maps a fill colour to the name of a pill rule in _yogaSheet(). The match is on the exact colour,
// and a fill that is not listed falls back to the cream "chip" look, so a new fill needs a branch
// here and a rule in the sheet.
const char *_pillOf(QRgb fill)
{
    return fill == AppTheme::errorFill ? "red" : fill == AppTheme::successFill ? "green" : fill == AppTheme::blueFill ? "blue" : "chip";
}

// The tab's one sheet: the mode buttons' two looks (by "yogaMode") and the
// labels' looks (by "yogaLook").
QString _yogaSheet()
{
    // The line break after each rule keeps the joined rules apart in the finished sheet.
    const auto rule = [](const QString &selector, const AppTheme::BoxLook &look) { return AppTheme::boxStyle(selector, look) + QLatin1Char('\n'); };
    const auto label = [&](const char *look, const AppTheme::BoxLook &box) {
        return rule(QStringLiteral("QLabel[yogaLook=\"%1\"]").arg(QLatin1String(look)), box);
    };
    // Without a border argument the optional stays empty, as for the plain colour pills; the
    // "good" and "bad" badges pass one.
    const auto pill = [&](const char *look, QRgb fill, std::optional<QRgb> border = std::nullopt) {
        return label(look, {.fill = fill, .border = border, .radius = 9, .padding = QStringLiteral("2px 8px")});
    };
    // The background is the ink colour at 15 percent. It is passed on with rgba(), as rgb() would
    // force the alpha back to opaque.
    const auto tint = [&](const char *look, QRgb ink) {
        return label(look, {.fill = _alpha(ink, 0.15).rgba(), .radius = 7, .padding = QStringLiteral("1px 6px")});
    };
    // The strength badges take their colours from the same yogaCardColors() that _yogaCard() uses
    // for the border and the name, so badge and card agree.
    const YogaCardColors good = yogaCardColors(true), bad = yogaCardColors(false);
    return rule(QStringLiteral("QPushButton[yogaMode=\"on\"]"), {.fill = kBrown, .ink = AppTheme::white, .borderless = true, .radius = 10,
                                                                  .padding = QStringLiteral("6px 10px"), .weight = 700}) +
           rule(QStringLiteral("QPushButton[yogaMode=\"off\"]"), {.fill = AppTheme::tileFill, .ink = AppTheme::textBodySoft,
                                                                   .border = AppTheme::chipBorder, .radius = 10,
                                                                   .padding = QStringLiteral("6px 10px"), .weight = 600}) +
           pill("chip", AppTheme::cream) + pill("red", AppTheme::errorFill) + pill("green", AppTheme::successFill) +
           pill("blue", AppTheme::blueFill) + pill("good", good.badgeFill, good.badgeBorder) + pill("bad", bad.badgeFill, bad.badgeBorder) +
           label("name", {.fill = kBrown, .radius = 8, .padding = QStringLiteral("3px 10px")}) + tint("saumya", AppTheme::greenBright) +
           tint("krura", AppTheme::redBright) + label("mark", {.fill = AppTheme::goldTint, .radius = 23});
}

// The fill is not painted here: it only picks a look by name through _pillOf(), and the tab's
// sheet does the painting. The ink goes straight to the label.
QLabel *_chip(const QString &text, QRgb fill, QRgb ink)
{
    auto *l = ui::tlabel(text, {.px = 11, .weight = 600, .color = ink});
    _look(l, _pillOf(fill));
    return l;
}

// Returns a box without a parent; the layout the caller adds it to takes it over. Both the yoga
// details and the comparison cards end with this box.
QWidget *_remedyBox(const YogaRemedy &r)
{
    auto *box = new Card;
    box->fill(AppTheme::color(AppTheme::lilacFill)).border(AppTheme::color(AppTheme::lilacBorder), 1).radius(10);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(6);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(u"healing", 18, QColor::fromRgba(AppTheme::violet)));
    head->addWidget(ui::tlabel(QStringLiteral("3-Tier Karmic Remedial Protocol (Rina Vimochana)"),
                               {.px = 13, .weight = 700, .color = AppTheme::violet, .wrap = true}), 1);
    v->addLayout(head);
    // Adds one row to the box: the mark at the top left and the lines stacked beside it, so that
    // wrapped text lines up under itself and not under the mark. It captures the local layouts by
    // reference, so it must not outlive this function.
    const auto entry = [&](const QString &mark, QList<QLabel *> lines) {
        auto *h = new QHBoxLayout;
        h->addWidget(ui::plainLabel(mark, {.px = 14}), 0, Qt::AlignTop);
        auto *col = new QVBoxLayout;
        col->setSpacing(2);
        for (QLabel *l : lines)
            col->addWidget(l);
        h->addLayout(col, 1);
        v->addLayout(h);
    };
    const ui::TextStyle body{.px = 12, .color = AppTheme::textBody, .wrap = true};
    entry(QStringLiteral("📿 "),
          {ui::tlabel(QStringLiteral("Rudraksha Therapy: ") + r.rudraksha, {.px = 12, .weight = 700, .color = AppTheme::textDark, .wrap = true}),
           ui::tlabel(QStringLiteral("Bio-Magnetic Action: ") + r.bioMagneticAction, body)});
    entry(QStringLiteral("🕉️ "), {ui::tlabel(QStringLiteral("Sacred Mantra Recitation:"), {.px = 12, .weight = 600, .color = AppTheme::textDark}),
                                  ui::tlabel(r.mantra, {.px = 12, .color = AppTheme::textBody, .italic = true, .wrap = true})});
    entry(QStringLiteral("🌾 "), {ui::tlabel(QStringLiteral("Targeted Daanam (Charity to Lighten Karmic Debt):"),
                                             {.px = 12, .weight = 600, .color = AppTheme::textDark, .wrap = true}),
                                  ui::tlabel(r.charity, body)});
    auto *atone = new Card;
    atone->fill(AppTheme::color(AppTheme::white)).radius(8);
    auto *ah = new QHBoxLayout(atone);
    ah->setContentsMargins(10, 8, 10, 8);
    ah->addWidget(icons::label(u"auto_fix_high", 16, QColor::fromRgba(AppTheme::violet)), 0, Qt::AlignTop);
    ah->addWidget(ui::tlabel(QStringLiteral("Karmic Atonement: ") + r.karmicAtonement,
                             {.px = 12, .color = AppTheme::textBody, .italic = true, .wrap = true}), 1);
    v->addWidget(atone);
    return box;
}

// Builds the collapsed card of one yoga: the name with its strength badge, then the chips. The
// click handler holds its own copy of the yoga, because the details may be built long after the
// caller's reference is gone.
QWidget *_yogaCard(const YogaResult &y, QWidget *parent)
{
    const YogaCardColors c = yogaCardColors(y.isAuspicious);
    auto *card = new Card(parent);
    card->setObjectName(QStringLiteral("yogaCard"));
    card->fill(AppTheme::color(AppTheme::white)).border(QColor::fromRgba(c.border), 1.2).radius(12).clickable();
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 12);
    v->setSpacing(6);
    auto *head = new QHBoxLayout;
    head->addWidget(ui::tlabel(y.name, {.px = 15, .weight = 700, .color = c.name, .wrap = true}), 1);
    auto *badge = ui::tlabel(yogaStrengthBadge(y), {.px = 11, .weight = 700, .color = c.badgeText});
    // The look must be one of the names in _yogaSheet(); a name without a rule there would leave
    // the badge without its fill and border.
    _look(badge, y.isAuspicious ? "good" : "bad");
    head->addWidget(badge, 0, Qt::AlignTop);
    v->addLayout(head);
    // The chips go on in lines in a narrow column.
    auto *chips = new WrapRow(card, 6, WrapRow::Wrap::Flow);
    for (const QString &chip : yogaCardChips(y))
        chips->add(_chip(chip, AppTheme::cream, AppTheme::maroonText));
    v->addWidget(chips);
    // The details are made at the first tap: a card starts collapsed, and
    // making every card's hidden texts cost more than the visible list.
    QObject::connect(card, &Card::clicked, card, [card, v, y] {
        // The object name serves as the record that the details exist. The first click finds
        // nothing and builds them, the second hides them and the third shows the same widget
        // again. The search is limited to direct children, which is why the details widget is
        // parented to the card itself.
        if (auto *more = card->findChild<QWidget *>(QStringLiteral("yogaDetails"), Qt::FindDirectChildrenOnly)) {
            more->setVisible(!more->isVisible());
            return;
        }
        auto *more = new QWidget(card);
        more->setObjectName(QStringLiteral("yogaDetails"));
        auto *mv = new QVBoxLayout(more);
        mv->setContentsMargins(0, 4, 0, 0);
        mv->setSpacing(8);
        mv->addWidget(new Divider);
        mv->addWidget(ui::tlabel(y.description, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
        auto *formula = new Card;
        formula->fill(AppTheme::color(AppTheme::cream)).radius(8);
        auto *fh = new QHBoxLayout(formula);
        fh->setContentsMargins(10, 8, 10, 8);
        fh->addWidget(icons::label(u"menu_book", 16, QColor::fromRgba(kBrown)), 0, Qt::AlignTop);
        fh->addWidget(ui::tlabel(QStringLiteral("Classical Formula: ") + y.formula,
                                 {.px = 12, .color = AppTheme::textDark, .wrap = true}), 1);
        mv->addWidget(formula);
        mv->addWidget(_remedyBox(y.remedy));
        v->addWidget(more);
        // A child created under a parent that is already on screen starts hidden, so it has to be
        // shown explicitly.
        more->show();
    });
    return card;
}

// Frames the given widgets under a small heading, in the order given. The layout takes them over,
// so the caller can pass freshly made widgets without parents.
QWidget *_panel(const QString &title, QStringView icon, const QList<QWidget *> &lines)
{
    auto *p = new Card;
    p->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(10);
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(4);
    auto *h = new QHBoxLayout;
    h->addWidget(icons::label(icon, 16, QColor::fromRgba(kBrown)));
    h->addWidget(ui::tlabel(title, {.px = 12, .weight = 700, .color = kBrown}), 1);
    v->addLayout(h);
    for (QWidget *w : lines)
        v->addWidget(w);
    return p;
}

// Builds one planet's comparison from top to bottom: name and verdict, the D1 and D60 panels side
// by side, the synthesis text and the remedies.
QWidget *_comparisonCard(const ComparisonCard &c)
{
    // One verdict colour drives the whole card: at 0.35 for the outer border, 0.12 for the badge
    // fill, 0.5 for the badge border and in full for its icon and text.
    const quint32 tone = c.verdict.color;
    auto *card = new Card;
    card->setObjectName(QStringLiteral("comparisonCard"));
    card->fill(AppTheme::color(AppTheme::white)).border(_alpha(tone, 0.35), 1.5).radius(12);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 12);
    v->setSpacing(8);
    auto *top = new QHBoxLayout;
    auto *name = ui::tlabel(c.title, {.px = 13, .weight = 700, .color = AppTheme::onPrimary});
    _look(name, "name");
    top->addWidget(name);
    top->addStretch(1);
    auto *verdict = new Card;
    verdict->setObjectName(QStringLiteral("verdict"));
    verdict->fill(_alpha(tone, 0.12)).border(_alpha(tone, 0.5), 1).radius(10);
    auto *vh = new QHBoxLayout(verdict);
    vh->setContentsMargins(8, 3, 10, 3);
    vh->addWidget(icons::label(c.verdict.icon, 15, QColor::fromRgba(tone)));
    vh->addWidget(ui::tlabel(c.row.verdictTitle, {.px = 12, .weight = 700, .color = tone, .maxLines = 1}), 1);
    top->addWidget(verdict, 1);
    v->addLayout(top);
    // Chooses fill and ink together so that they stay a matching pair; a tone that is neither Red
    // nor Green comes out blue. The fills must be ones _pillOf() knows, or the chip would turn
    // cream.
    const auto dignity = [](const QString &text, ComparisonCard::Tone t) {
        const QRgb fill = t == ComparisonCard::Tone::Red ? AppTheme::errorFill : t == ComparisonCard::Tone::Green ? AppTheme::successFill : AppTheme::blueFill;
        const QRgb ink = t == ComparisonCard::Tone::Red ? AppTheme::error : t == ComparisonCard::Tone::Green ? AppTheme::successInk : AppTheme::blueInk;
        auto *l = _chip(text, fill, ink);
        // The maximum policy stops the chip at the width of its text; otherwise the panel's column
        // would stretch its background across the full width.
        l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        return l;
    };
    const ui::TextStyle line{.px = 12, .color = AppTheme::textDark, .wrap = true};
    auto *panels = new QHBoxLayout;
    panels->setSpacing(10);
    // The D1 dignity has just two outcomes, red or green, from a flag. The D60 panel below passes
    // a tone of its own and can also be blue.
    panels->addWidget(_panel(QStringLiteral("D1 (Physical Reality)"), u"wb_sunny",
                             {ui::tlabel(QStringLiteral("Sign: ") + c.row.d1Sign, line), ui::tlabel(c.d1House, line),
                              dignity(c.row.d1Dignity, c.d1Red ? ComparisonCard::Tone::Red : ComparisonCard::Tone::Green)}), 1);
    // The deity's text and its badge share one line, so they are wrapped in a row widget that
    // _panel() can take like a label.
    auto [deity, dh] = bareRow(4);
    dh->addWidget(ui::tlabel(QStringLiteral("Deity: ") + c.row.d60Deity + QLatin1Char(' '), line));
    // The test is on the exact text "Saumya", and another value takes the red side. The ink here
    // and the look two lines below use the same test and must change together.
    const QRgb natureInk = c.natureBadge == QLatin1String("Saumya") ? AppTheme::greenBright : AppTheme::redBright;
    auto *nature = ui::tlabel(c.natureBadge, {.px = 11, .weight = 700, .color = natureInk});
    _look(nature, c.natureBadge == QLatin1String("Saumya") ? "saumya" : "krura");
    dh->addWidget(nature);
    dh->addStretch(1);
    panels->addWidget(_panel(QStringLiteral("D60 (Sanchita Karma)"), u"psychology",
                             {ui::tlabel(c.d60Sign, line), deity, dignity(c.row.d60Dignity, c.d60Tone)}), 1);
    v->addLayout(panels);
    auto *synth = new Card;
    synth->fill(AppTheme::color(AppTheme::amberWash)).border(AppTheme::color(AppTheme::goldPale), 1).radius(10);
    auto *sv = new QVBoxLayout(synth);
    sv->setContentsMargins(12, 10, 12, 10);
    auto *sh = new QHBoxLayout;
    sh->addWidget(icons::label(u"lightbulb", 16, AppTheme::color(AppTheme::amber)));
    sh->addWidget(ui::tlabel(QStringLiteral("Synthesis Prediction & Real-World Manifestation"),
                             {.px = 13, .weight = 700, .color = AppTheme::amberText, .wrap = true}), 1);
    sv->addLayout(sh);
    sv->addWidget(ui::tlabel(c.row.verdictText, {.px = 12, .color = AppTheme::textBody, .wrap = true}));
    v->addWidget(synth);
    v->addWidget(_remedyBox(c.row.remedy));
    return card;
}

} // namespace

// Builds the fixed frame and fills it with a first render(). The render has to come last, since it
// uses the search panel, the chips, the list page and the empty box without checking that they
// exist.
YogasTab::YogasTab(const KundliResult &chart, QWidget *parent) : QWidget(parent), m_chart(chart)
{
    setObjectName(QStringLiteral("yogasTab"));
    // A plain QWidget subclass does not paint a style sheet background by itself; this attribute
    // makes it do so.
    setAttribute(Qt::WA_StyledBackground);
    setProperty("surface", "hub");
    setStyleSheet(_yogaSheet());
    m_root = new QVBoxLayout(this);
    // The bottom margin is 0 because the list page and the comparison page bring their own 16
    // pixels at the end of their content.
    m_root->setContentsMargins(16, 12, 16, 0);
    m_root->setSpacing(10);
    m_root->addWidget(buildModeBar());
    // The list page holds the cards of each mode, each made once and shown by
    // the filter, under the search and the families: those scroll with the
    // list, so their lines in a narrow window leave the list its room.
    auto *page = new ScrollPage({.margins = {0, 0, 0, 16}, .maxContentWidth = 0, .spacing = 10});
    page->setParent(this);
    m_listPage = page;
    paintOnlyWhatChanges(page->contentWidget(), page->viewport());
    m_listColumn = page->contentLayout();
    m_listColumn->addWidget(buildSearchPanel());
    m_emptyBox = new QWidget(page->contentWidget());
    auto *ev = new QVBoxLayout(m_emptyBox);
    ev->setContentsMargins(0, 40, 0, 0);
    ev->addWidget(icons::label(u"search_off", 40, AppTheme::color(AppTheme::textFaint)), 0, Qt::AlignHCenter);
    // The cast is unchecked and relies on ui::tlabel() making a TText. The label starts empty, and
    // renderList() gives it its message.
    m_empty = static_cast<TText *>(ui::tlabel(QString(), {.px = 14, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
    ev->addWidget(m_empty);
    m_listColumn->addWidget(m_emptyBox);
    // This stretch must stay the last item of the column: renderList() inserts the card lists just
    // before it.
    m_listColumn->addStretch(1);
    m_root->addWidget(page, 1);
    render();
}

// Defined here and not in the header, because the unique_ptr member needs the full KeyedRow type
// to destroy it and the header only declares that template.
YogasTab::~YogasTab() = default;

void YogasTab::followLanguage(TranslationService &service)
{
    onLanguageSwitch(this, service, [this] { render(); });
}

// The whole state is replaced by what selectYogaMode() returns, so its rules decide what a change
// of mode does to the other settings.
void YogasTab::selectMode(int mode)
{
    m_state = selectYogaMode(m_state, mode);
    render();
}

// There is no early return for the family already selected, and one should not be added: a click
// on a checkable button toggles it, so clicking the selected chip unchecks it, and the render that
// follows sets the check mark again.
void YogasTab::selectFamily(const QString &family)
{
    m_state.family = family;
    render();
}

// Serves both the field's textChanged signal and callers in code. An unchanged text ends here,
// which saves a render and stops an echo from the field.
void YogasTab::setSearch(const QString &text)
{
    if (text == m_state.search)
        return;
    m_state.search = text;
    render();
}

// Drops what was derived from the old chart: the facts, the card lists and the comparison. The
// hash is cleared and the pointer nulled before render(), so that it builds new widgets and does
// not touch those waiting for deletion. Mode, family and search are kept.
void YogasTab::setChart(const KundliResult &chart)
{
    m_chart = chart;
    m_facts = {};
    for (QWidget *cards : std::as_const(m_modeCards))
        cards->deleteLater();
    m_modeCards.clear();
    if (m_comparison)
        m_comparison->deleteLater();
    m_comparison = nullptr;
    render();
}

// Brings the page in line with the state. The view is computed first because the steps below read
// it, and they may run repeatedly without a change of state.
void YogasTab::render()
{
    m_view = yogasTabView(m_chart, m_state, m_facts);
    renderModes();
    m_searchPanel->setVisible(!m_view.comparison);
    m_search->setPlaceholderText(ui::tr(QStringLiteral("Search classical yogas, planets, formulas...")));
    // Writing the field moves its cursor, so it is left alone while it already matches, as it does
    // during typing. A search set from code does differ; the signals are blocked so that writing
    // it does not call back into setSearch().
    if (m_search->text() != m_state.search) {
        const QSignalBlocker block(m_search);
        m_search->setText(m_state.search);
    }
    if (!m_view.comparison) // the comparison has no chips: the hidden ones stay for the way back
        renderChips();
    // Made at the first visit to the comparison and kept afterwards; its cards are not filled
    // again until setChart() resets the pointer. The view must already be in comparison mode, as
    // the cards are read from it.
    if (m_view.comparison && !m_comparison) {
        m_comparison = buildComparison();
        m_root->addWidget(m_comparison, 1);
    }
    if (m_comparison)
        m_comparison->setVisible(m_view.comparison);
    m_listPage->setVisible(!m_view.comparison);
    if (!m_view.comparison)
        renderList();
}

// Makes the buttons without texts or icons; renderModes() supplies those. It pairs buttons and
// view entries by position, so the order 1, 60, 160 has to match the order of m_view.modes.
QWidget *YogasTab::buildModeBar()
{
    // Side by side while their texts fit; narrower, they go on in further lines, none cut.
    auto *bar = new WrapRow(this, 8, WrapRow::Wrap::Flow);
    for (int mode : {1, 60, 160}) {
        auto *b = new QPushButton(bar);
        b->setObjectName(QStringLiteral("mode:%1").arg(mode));
        b->setMinimumHeight(40);
        b->setCursor(Qt::PointingHandCursor);
        // -1 equals neither 0 nor 1, so the first renderModes() is certain to style the button,
        // even an unselected one.
        b->setProperty("vtOn", -1);
        connect(b, &QPushButton::clicked, this, [this, mode] { selectMode(mode); });
        bar->add(b, 1);
        m_modes.append(b);
    }
    return bar;
}

// Updates the texts at every call, since the language may have changed, but the icon and the look
// only when the selection did. The loop stops at the shorter of the two lists.
void YogasTab::renderModes()
{
    for (int i = 0; i < m_modes.size() && i < m_view.modes.size(); ++i) {
        const YogaModeButton &m = m_view.modes[i];
        QPushButton *b = m_modes[i];
        b->setText(ui::tr(m.label));
        b->setToolTip(ui::tr(m.label));
        // Styled again only when its selection changes.
        if (b->property("vtOn").toInt() == int(m.selected))
            continue;
        b->setProperty("vtOn", int(m.selected));
        b->setIcon(icons::icon(m.icon, QColor::fromRgba(m.selected ? AppTheme::white : kBrown), 18));
        b->setProperty("yogaMode", m.selected ? "on" : "off");
        // Qt does not evaluate property selectors again when a dynamic property changes. Without
        // this unpolish and polish the button would keep its former look.
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

// Besides returning the panel it sets m_searchPanel, m_search, m_chipsHolder and m_chips, so it
// must run before the first render().
QWidget *YogasTab::buildSearchPanel()
{
    // The search field lives across renders so that typing keeps its focus.
    auto *panel = new Card(this);
    panel->fill(AppTheme::color(AppTheme::cream)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(12);
    m_searchPanel = panel;
    auto *sv = new QVBoxLayout(panel);
    sv->setContentsMargins(12, 10, 12, 10);
    sv->setSpacing(8);
    m_search = new QLineEdit(panel);
    m_search->setObjectName(QStringLiteral("yogaSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(icons::icon(u"search", AppTheme::color(AppTheme::textMuted), 18), QLineEdit::LeadingPosition);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) { setSearch(t); });
    sv->addWidget(m_search);
    // The families go on in lines in a narrow page.
    m_chipsHolder = new QWidget;
    m_chips = std::make_unique<KeyedRow<Chip>>(new FlowLayout(m_chipsHolder, 6));
    sv->addWidget(m_chipsHolder);
    return panel;
}

// Reuses the chips by family name and creates one for a new name. The loop below pairs chips and
// view entries by index, so it depends on sync() returning them in the order of the keys.
void YogasTab::renderChips()
{
    QStringList keys;
    for (const YogaFamilyChip &chip : m_view.chips)
        keys << chip.family;
    const QList<Chip *> chips = m_chips->sync(keys, [this](const QString &family) {
        auto *c = new Chip(QString(), {}, m_chipsHolder);
        c->colors({.fill = AppTheme::color(AppTheme::white), .text = QColor::fromRgba(kBrown), .border = AppTheme::color(AppTheme::chipBorderWarm),
                   .selectedFill = QColor::fromRgba(kBrown), .selectedText = AppTheme::color(AppTheme::white),
                   .selectedBorder = QColor::fromRgba(kBrown)});
        c->setCheckable(true);
        c->setObjectName(QStringLiteral("family:") + family);
        c->setProperty("vtOn", -1);
        connect(c, &QPushButton::clicked, this, [this, family] { selectFamily(family); });
        return c;
    });
    for (int i = 0; i < chips.size(); ++i) {
        const YogaFamilyChip &chip = m_view.chips[i];
        Chip *c = chips[i];
        // Translates just the family name and keeps the rest of the label as it is: a family
        // "Raja" with the label "Raja (3)" gives the translation of "Raja" followed by " (3)".
        // This holds only while the label begins with the untranslated family name.
        c->setLabel(ui::tr(chip.family) + chip.label.mid(chip.family.size()));
        c->setChecked(chip.selected);
        // The check mark and the weight are touched only when the selection changes, while the
        // checked state above is set every time because a click may have toggled it.
        if (c->property("vtOn").toInt() != int(chip.selected)) {
            c->setProperty("vtOn", int(chip.selected));
            c->setIcon(chip.selected ? icons::icon(u"check", AppTheme::color(AppTheme::white), 16) : QIcon());
            c->textSize(12, chip.selected ? 700 : 600);
        }
        c->show();
    }
}

// Makes a card for every yoga of the mode, not just the filtered ones. A card's position in this
// layout is its index in the list from m_facts, and renderList() relies on that, so nothing else
// may be added to the column.
QWidget *YogasTab::buildModeCards(int mode)
{
    auto [cards, v] = bareColumn(10);
    cards->setParent(m_listColumn->parentWidget());
    for (const YogaResult &y : m_facts.yogas(m_chart, mode))
        v->addWidget(_yogaCard(y, cards));
    return cards;
}

// Shows the card list of the current mode, building it if needed, and applies the filter. Mode 60
// has its own list; another value uses list 1.
void YogasTab::renderList()
{
    const int mode = m_state.mode == 60 ? 60 : 1;
    // A reference into the hash: a missing mode gets a null entry, which is filled in below.
    // Nothing may be inserted into m_modeCards while the reference is in use, since a rehash would
    // leave it dangling.
    QWidget *&cards = m_modeCards[mode];
    if (!cards) {
        cards = buildModeCards(mode);
        // Goes in before the closing stretch. With the constructor's three items in the column,
        // count() - 1 is 2, which puts the cards between the empty box and the stretch.
        m_listColumn->insertWidget(m_listColumn->count() - 1, cards);
    }
    for (auto it = m_modeCards.cbegin(); it != m_modeCards.cend(); ++it)
        it.value()->setVisible(it.key() == mode);
    // The filter shows and hides the mode's cards: an open card stays open.
    QList<bool> shown(cards->layout()->count(), false);
    // Turns the listed indices into one flag per card: with four cards and the indices 0 and 2,
    // the flags are true, false, true, false. An index past the last card is skipped.
    for (int i : std::as_const(m_view.listed))
        if (i < shown.size())
            shown[i] = true;
    for (int i = 0; i < shown.size(); ++i)
        if (QWidget *card = cards->layout()->itemAt(i)->widget())
            card->setVisible(shown[i]);
    m_empty->setSourceText(m_view.emptyMessage);
    m_emptyBox->setVisible(m_view.yogas.isEmpty());
}

// Builds the comparison page from the current m_view, one card per entry. The caller keeps the
// page in m_comparison and places it in the root layout.
QWidget *YogasTab::buildComparison()
{
    auto *page = new ScrollPage({.margins = {0, 0, 0, 16}, .maxContentWidth = 0, .spacing = 12});
    page->setParent(this);
    QVBoxLayout *col = page->contentLayout();
    auto *head = new Card;
    head->gradient(QColor::fromRgba(kBrown), AppTheme::color(AppTheme::maroonDeep)).radius(14);
    auto *hh = new QHBoxLayout(head);
    hh->setContentsMargins(16, 14, 16, 14);
    hh->setSpacing(14);
    auto *mark = icons::label(u"compare_arrows", 26, AppTheme::color(AppTheme::gold));
    // The size belongs with the "mark" look in the sheet: its radius of 23 is half of 46, which
    // makes the background a circle.
    mark->setFixedSize(46, 46);
    mark->setAlignment(Qt::AlignCenter);
    _look(mark, "mark");
    hh->addWidget(mark, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->addWidget(ui::tlabel(QStringLiteral("D1 \u2B80 D60 Comparative Karma Triangulation"),
                                {.px = 17, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    texts->addWidget(ui::tlabel(QStringLiteral("Physical Manifestation (D1) vs Subtle Soul Sanchita Seed (D60)"),
                                {.px = 13, .weight = 600, .color = AppTheme::goldCream, .wrap = true}));
    texts->addWidget(ui::tlabel(
        QStringLiteral("Classical Maharishi Parashara BPHS principle: An afflicted planet in D1 that is exalted or governed "
                       "by a Saumya Deva in D60 reveals Hidden Grace — severe initial struggle terminating in miraculous "
                       "breakthroughs. Conversely, a planet strong in D1 but afflicted in D60 indicates Dridha Karma (past "
                       "debt masking as privilege), demanding strict remedial charity to prevent sudden reversals."),
        {.px = 12, .color = AppTheme::white85, .wrap = true}));
    hh->addLayout(texts, 1);
    col->addWidget(head);
    for (const ComparisonCard &c : m_view.comparisonCards)
        col->addWidget(_comparisonCard(c));
    // Takes up the spare height, so that a few cards stay at the top and are not spread out.
    col->addStretch(1);
    return page;
}

} // namespace vt
