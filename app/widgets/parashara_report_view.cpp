/*
 * Shows the classical reports as one widget: a bar with the chart selector, the drawn chart on the
 * left, and the category buttons, chips and reading on the right. The user's choices live in
 * m_state; a select method changes one field and calls rebuild, which works out m_view with
 * reportView and makes all widgets below the root layout anew. The build methods read m_view and
 * m_state and don't change them, so control runs one way, from click to state to view data to
 * widgets. A new choice therefore needs a state field, a select method and a place in reportView,
 * not code that updates widgets.
 */
#include "widgets/layout_util.h"
#include "widgets/parashara_report_view.h"

#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/chip.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

// Width of the left card in pixels. The size of the chart is derived from it, so the two change
// together.
constexpr int kLeftPanel = 440;


// One colour serves the text, a faint fill and a stronger border, so a caller picks a single
// colour for each pill.
QLabel *_pill(const QString &text, QRgb color)
{
    auto *l = ui::tlabel(text, {.px = 11, .weight = 700, .color = color});
    ui::setBox(l, {.fill = AppTheme::withAlpha(color, 26), .border = AppTheme::withAlpha(color, 120), .radius = 9,
                   .padding = QStringLiteral("2px 8px")});
    return l;
}

// A labelled paragraph: the label translated, the engine's text as it stands.
QLabel *_paragraph(const ReportParagraph &p)
{
    auto *l = ui::plainLabel(ui::tr(p.label) + p.text, {.px = 12, .color = AppTheme::textBody, .wrap = true});
    ui::setBox(l, {.fill = AppTheme::parchment, .border = AppTheme::quoteBorder, .radius = 8, .padding = QStringLiteral("8px")});
    return l;
}

Card *_card()
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    return c;
}

// The text is translated for display, while the object name is built by callers from the
// untranslated key and so stays the same in every language.
Chip *_chip(const QString &text, bool selected, const QString &name)
{
    auto *c = new Chip(ui::tr(text));
    c->textSize(12, 600).padding(5, 12);
    // A click toggles a checkable button by itself, so clicking the selected chip would uncheck
    // it. The rebuild that follows replaces it with a chip whose mark comes from the state.
    c->setCheckable(true);
    c->setChecked(selected);
    c->setObjectName(name);
    return c;
}

} // namespace

ParasharaReportView::ParasharaReportView(const AppServices &services, KundliResult result, const QString &chartKey,
                                         const QString &planet, QWidget *parent)
    : QWidget(parent), m_services(services), m_result(std::move(result)),
      m_state(initialReportState(chartKey, planet))
{
    setObjectName(QStringLiteral("parasharaReportView"));
    // Qt doesn't paint a style sheet background on a plain QWidget subclass unless this attribute
    // is set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#parasharaReportView { background: %1; border: 1px solid %2; border-radius: 16px; }\n"
                                 "#reportBar { background: %3; border-top-left-radius: 15px; border-top-right-radius: 15px; }")
                      .arg(AppTheme::css(AppTheme::hubBg), AppTheme::css(AppTheme::goldAntique), AppTheme::css(AppTheme::maroon)));
    m_root = new QVBoxLayout(this);
    // The margin of 1 leaves the border of the view uncovered by its contents. The bar's corner
    // radius of 15 is the outer 16 less this 1.
    m_root->setContentsMargins(1, 1, 1, 1);
    m_root->setSpacing(0);
    // Must come last, since rebuild adds the body to m_root.
    rebuild();
}

ModalOverlay *ParasharaReportView::showAsDialog(QWidget *parent, const AppServices &services,
                                                const KundliResult &result, const QString &chartKey,
                                                const QString &planet)
{
    auto *view = new ParasharaReportView(services, result, chartKey, planet);
    // The size is at most 1240 by 760 and leaves at least 24 pixels at the sides and 20 above and
    // below. A window of 1000 by 700 gives 952 by 660 at (24, 20). The lower bound of 0 keeps a
    // tiny window from giving a negative size.
    return showDialog(parent, view, [](QSize window, QSize) {
        const int w = std::max(0, std::min(1240, window.width() - 48));
        const int h = std::max(0, std::min(760, window.height() - 40));
        return QRect((window.width() - w) / 2, (window.height() - h) / 2, w, h);
    });
}

// Only the chart changes: the category, planet, house and subject stay selected, so the same
// question can be compared from chart to chart.
void ParasharaReportView::selectChart(const QString &key)
{
    m_state.chart = key;
    rebuild();
}

void ParasharaReportView::selectStyle(const QString &style)
{
    m_state.style = style;
    rebuild();
}

void ParasharaReportView::selectCategory(const QString &category)
{
    m_state.category = category;
    rebuild();
}

void ParasharaReportView::selectPlanet(const QString &planet)
{
    m_state.planet = planet;
    rebuild();
}

void ParasharaReportView::selectHouse(int house)
{
    // Keeps the house inside 1 to 12, the range of the chips. A key that is no number arrives here
    // as 0 and becomes 1.
    m_state.house = std::clamp(house, 1, 12);
    rebuild();
}

void ParasharaReportView::selectSubject(const QString &subject)
{
    m_state.subject = subject;
    rebuild();
}

// Replaces the whole body instead of updating it. The widgets are new after each call, so pointers
// to old ones must not be kept, and the reading starts again at the top of its scroll page.
void ParasharaReportView::rebuild()
{
    // Comes first, because the build methods below take what they show from m_view.
    m_view = reportView(m_result, m_state);
    if (m_body) {
        // The call usually comes from a click on a chip or the selector inside this very body, so
        // deleting it at once would destroy the sender while its signal is still running. Hiding
        // it keeps it from sharing the layout with the new body until the event loop deletes it.
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = new QWidget;
    auto *v = new QVBoxLayout(m_body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(buildControlBar());
    auto *row = new QHBoxLayout;
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);
    row->addWidget(buildLeftPanel(), 0);
    // The left card has a fixed width, so the stretch gives the remaining width to the reading.
    row->addWidget(buildRightPanel(), 1);
    v->addLayout(row, 1);
    m_root->addWidget(m_body);
}

QWidget *ParasharaReportView::buildControlBar()
{
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("reportBar"));
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(16, 10, 16, 10);
    h->addWidget(ui::tlabel(m_view.controlTitle, {.px = 16, .weight = 700, .color = AppTheme::gold}), 1);
    auto *selector = new QComboBox;
    selector->setObjectName(QStringLiteral("reportChartSelector"));
    // The title shown is translated; the key goes along as item data and is what selectChart
    // receives, so the choice doesn't depend on the language.
    for (const auto &[key, title] : reportChartKeys())
        selector->addItem(ui::tr(title), key);
    // An index of -1, for a key outside the list, leaves the selector with no entry chosen.
    selector->setCurrentIndex(m_view.selectorIndex);
    selector->setMinimumWidth(300);
    // The activated signal comes only from the user, not from setCurrentIndex, so filling the
    // selector cannot start another rebuild.
    connect(selector, &QComboBox::activated, this, [this, selector](int i) { selectChart(selector->itemData(i).toString()); });
    h->addWidget(selector);
    return bar;
}

QWidget *ParasharaReportView::buildLeftPanel()
{
    auto *panel = _card();
    panel->setFixedWidth(kLeftPanel);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->addWidget(ui::tlabel(m_view.headerTitle, {.px = 14, .weight = 700, .color = AppTheme::maroonText,
                                                    .maxLines = 1}),
                    1);
    head->addWidget(ui::tlabel(m_view.ascLine, {.px = 12, .weight = 600, .color = AppTheme::amberText}));
    v->addLayout(head);
    // The card width less its two margins of 12: 440 - 24 = 416, so the square chart just fits.
    const int side = kLeftPanel - 24;
    // The chart is drawn only when there is no explanation to show; otherwise chartAsc holds
    // merely its default of 1 and would draw a wrong ascendant.
    if (m_view.chartEmptyText.isEmpty()) {
        ChartInput in;
        in.ascSign = m_view.chartAsc;
        in.ascLongitude = m_view.chartAscLongitude;
        in.houseMap = m_view.houseMap;
        in.label = m_view.chartLabel;
        QWidget *chart = makeChartView(m_state.style, in, nullptr, m_services.translation);
        chart->setObjectName(QStringLiteral("reportChart"));
        chart->setFixedSize(side, side);
        v->addWidget(chart, 0, Qt::AlignHCenter);
    } else {
        auto *note = ui::tlabel(m_view.chartEmptyText, {.px = 13, .color = AppTheme::textMuted, .wrap = true,
                                                        .align = Qt::AlignCenter});
        note->setObjectName(QStringLiteral("reportChartEmpty"));
        // Half the chart's height, 208, so the card doesn't collapse to a line of text when the
        // chart is missing.
        note->setMinimumHeight(side / 2);
        v->addWidget(note);
    }
    auto *styles = new QHBoxLayout;
    styles->setSpacing(6);
    styles->addStretch(1);
    // The English name is at once the label, the state value and the style handed to
    // makeChartView; only the label is translated, inside _chip.
    for (const QString &style : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")}) {
        Chip *c = _chip(style, m_state.style == style, QStringLiteral("reportStyle:") + style);
        // Captures the name by value, because the loop variable is gone by the time of a click.
        connect(c, &QPushButton::clicked, this, [this, style] { selectStyle(style); });
        styles->addWidget(c);
    }
    styles->addStretch(1);
    v->addLayout(styles);
    v->addStretch(1);
    return panel;
}

QWidget *ParasharaReportView::buildRightPanel()
{
    // Stacks the category buttons, the chips of the chosen category and the scrolling reading,
    // which takes the height left over.
    auto [panel, v] = bareColumn(10);
    auto *cats = new QHBoxLayout;
    cats->setSpacing(8);
    for (const ReportChip &c : m_view.categories) {
        Chip *b = _chip(c.label, c.selected, QStringLiteral("reportCategory:") + c.key);
        // Copied, because c refers into m_view, which the next rebuild replaces.
        const QString key = c.key;
        connect(b, &QPushButton::clicked, this, [this, key] { selectCategory(key); });
        cats->addWidget(b);
    }
    cats->addStretch(1);
    v->addLayout(cats);

    auto [chipsHolder, chips] = bareRow(6);
    for (const ReportChip &c : m_view.chips) {
        Chip *b = _chip(c.label, c.selected, QStringLiteral("reportChip:") + c.key);
        b->textSize(11, 600).padding(4, 10);
        const QString key = c.key;
        // What a chip key means depends on the category: a planet name, a house number or a
        // subject. Changing the category rebuilds the chips, so the category read at the click is
        // the one they were made for.
        connect(b, &QPushButton::clicked, this, [this, key] {
            if (m_state.category == QLatin1String("Planet"))
                selectPlanet(key);
            else if (m_state.category == QLatin1String("HouseLord"))
                selectHouse(key.toInt());
            else
                selectSubject(key);
        });
        chips->addWidget(b);
    }
    chips->addStretch(1);
    v->addWidget(sideStrip(chipsHolder, 0, 14));

    auto *page = new ScrollPage({.margins = {0, 0, 6, 12}, .spacing = 10});
    page->setObjectName(QStringLiteral("reportContent"));
    addReport(page->contentLayout());
    // Keeps a short report at the top of the page instead of spreading its parts over the height.
    page->contentLayout()->addStretch(1);
    v->addWidget(page, 1);
    return panel;
}

// Shows one of three things: the explanation, a general report or a placement reading. reportView
// fills just one of them, and the early returns keep them apart.
void ParasharaReportView::addReport(QVBoxLayout *col)
{
    if (!m_view.reportEmptyText.isEmpty()) {
        auto *note = ui::tlabel(m_view.reportEmptyText, {.px = 13, .color = AppTheme::amberDeep, .wrap = true});
        note->setObjectName(QStringLiteral("reportEmpty"));
        ui::setBox(note, {.fill = AppTheme::amberPale, .border = AppTheme::highlightBorder, .radius = 10, .padding = QStringLiteral("12px")});
        col->addWidget(note);
        return;
    }
    if (m_view.general) {
        const GeneralReportView &g = *m_view.general;
        auto *card = _card();
        auto *cv = new QVBoxLayout(card);
        cv->setContentsMargins(16, 14, 16, 14);
        cv->setSpacing(8);
        cv->addWidget(ui::tlabel(g.heading, {.px = 17, .weight = 700, .color = AppTheme::maroonText}));
        // The lucky points have rows but no text; without the test an empty label would take up
        // space above them.
        if (!g.text.isEmpty())
            cv->addWidget(ui::tlabel(g.text, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
        for (const auto &[key, value] : g.rows) {
            auto *row = new QHBoxLayout;
            row->addWidget(ui::tlabel(key, {.px = 13, .weight = 600, .color = AppTheme::textDark}));
            row->addStretch(1);
            row->addWidget(ui::tlabel(value, {.px = 13, .color = AppTheme::amberText, .align = Qt::AlignRight}));
            cv->addLayout(row);
        }
        col->addWidget(card);
        return;
    }
    if (!m_view.placement)
        return;
    // A reference into m_view, good while the widgets are built; the labels are given the texts,
    // and no handler made here keeps the reference.
    const PlacementReportView &p = *m_view.placement;
    col->addWidget(ui::tlabel(p.title, {.px = 20, .weight = 700, .color = AppTheme::maroonText, .wrap = true,
                                        .align = Qt::AlignCenter}));
    col->addWidget(ui::tlabel(p.placement, {.px = 13, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
    auto *pills = new QHBoxLayout;
    pills->addStretch(1);
    // The pills arrive ready in order: sign, dignity and, when there is a star reading, the
    // nakshatra.
    for (const ReportPill &pill : p.pills)
        pills->addWidget(_pill(pill.text, pill.color));
    pills->addStretch(1);
    col->addLayout(pills);
    for (const ReportParagraph &para : p.results)
        col->addWidget(_paragraph(para));

    // The sign section has a card of its own, with the dignity pill repeated beside its heading.
    auto *rashi = _card();
    rashi->setObjectName(QStringLiteral("reportRashi"));
    auto *rv = new QVBoxLayout(rashi);
    rv->setContentsMargins(14, 12, 14, 12);
    rv->setSpacing(6);
    auto *rh = new QHBoxLayout;
    rh->addWidget(ui::tlabel(p.rashiHeading, {.px = 14, .weight = 700, .color = AppTheme::textDark, .wrap = true}), 1);
    rh->addWidget(_pill(p.dignity.text, p.dignity.color), 0, Qt::AlignTop);
    rv->addLayout(rh);
    auto *lines = new QHBoxLayout;
    for (const QString &l : p.rashiLines)
        lines->addWidget(ui::tlabel(l, {.px = 12, .weight = 600, .color = AppTheme::amberText}));
    lines->addStretch(1);
    rv->addLayout(lines);
    for (const ReportParagraph &para : p.rashiParagraphs)
        rv->addWidget(_paragraph(para));
    rv->addWidget(ui::tlabel(p.qualities, {.px = 12, .color = AppTheme::textMuted, .italic = true, .wrap = true}));
    col->addWidget(rashi);

    // Tested before the card is made, so a planet without a star reading leaves no empty frame.
    if (p.hasNakshatra) {
        auto *nak = _card();
        nak->setObjectName(QStringLiteral("reportNakshatra"));
        auto *nv = new QVBoxLayout(nak);
        nv->setContentsMargins(14, 12, 14, 12);
        nv->setSpacing(6);
        auto *nh = new QHBoxLayout;
        nh->addWidget(ui::tlabel(p.nakshatraHeading, {.px = 14, .weight = 700, .color = AppTheme::textDark, .wrap = true}), 1);
        nh->addWidget(_pill(p.nakshatraPill, AppTheme::violet), 0, Qt::AlignTop);
        nv->addLayout(nh);
        auto *nl = new QHBoxLayout;
        for (const QString &l : p.nakshatraLines)
            nl->addWidget(ui::tlabel(l, {.px = 12, .weight = 600, .color = AppTheme::violet}));
        nl->addStretch(1);
        nv->addLayout(nl);
        for (const ReportParagraph &para : p.nakshatraParagraphs)
            nv->addWidget(_paragraph(para));
        nv->addWidget(ui::tlabel(p.nakshatraReference, {.px = 11, .color = AppTheme::textMuted, .italic = true,
                                                        .wrap = true}));
        col->addWidget(nak);
    }
    // Belongs to the house reading at the top and not to the star, so it stands outside the cards
    // and is shown with or without the nakshatra section.
    col->addWidget(ui::tlabel(p.classicalReference, {.px = 11, .weight = 600, .color = AppTheme::textMuted, .wrap = true}));
}

} // namespace vt
