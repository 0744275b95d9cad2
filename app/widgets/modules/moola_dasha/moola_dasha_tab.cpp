/*
 * Builds a page that holds the D60 chart and a timeline of periods whose rows unfold on a click.
 * The constructor computes all the data once, builds the chart card and the timeline, and then
 * calls render(), which works on the widgets and rows those builders left in the members. After
 * that a chosen style or a clicked row only changes m_style or m_expanded and calls render()
 * again. At most one row is open at a time; its details are made when it first opens and are
 * afterwards just hidden or shown.
 */
#include "widgets/modules/moola_dasha/moola_dasha_tab.h"

#include "services/clock.h"
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/charts/chart_style_choice.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

// A planet whose only position is a sign number outside the zodiac has no
// place in the D60; the timeline would otherwise read sign 13 as 0° Aries.
KundliResult _withUsablePositions(const KundliResult &chart)
{
    // Copying the whole chart keeps the ascendant and the other fields; only the planet list is
    // refilled, in its old order. A planet with fullDegree 0 and signNo 13 is dropped, while one
    // with fullDegree 200 and signNo 13 stays, because the degree alone places it.
    KundliResult c = chart;
    c.planets.clear();
    for (const Planet &p : chart.planets)
        if (p.fullDegree > 0 || (p.signNo >= 1 && p.signNo <= 12))
            c.planets.append(p);
    return c;
}

// The tab's one sheet: the grounds of its bands, rows and badges.
QString _sheet()
{
    // Lines are selected by the dynamic property that _line() sets, so the words used below must
    // match the ones passed there; a word without a rule gets neither ground nor divider.
    const auto line = [](const char *fill, QRgb ground) {
        return QStringLiteral("QWidget[moolaLine=\"%1\"] { background: %2; border-bottom: 1px solid %3; }")
            .arg(QLatin1String(fill), AppTheme::css(ground), AppTheme::css(AppTheme::divider));
    };
    // Children are matched by object name or property, so renaming one of them where it is built
    // loses its style without any error.
    return QStringLiteral("#moolaChartBand { background: %1; border-top-left-radius: 16px; border-top-right-radius: 16px; }")
               .arg(AppTheme::css(AppTheme::maroon)) +
           line("head", AppTheme::maroon) + line("current", AppTheme::amberPale) + line("even", AppTheme::onPrimary) +
           line("odd", AppTheme::cream) +
           QStringLiteral(" #moolaSubNow { background: %1; border-radius: 6px; }").arg(AppTheme::css(AppTheme::amberPale)) +
           AppTheme::boxStyle(QStringLiteral(" QLabel#moolaC2"),
                              {.border = AppTheme::maroonText, .radius = 6, .padding = QStringLiteral("0 4px")});
}

} // namespace

// The clock is kept by reference and read again when a row first opens, so it must outlive the
// tab. The chart and the input are used only here; nothing recomputes m_data later.
MoolaDashaTab::MoolaDashaTab(const KundliResult &chart, const KundliInput &input, const Clock &clock,
                             TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_clock(clock), m_translation(translation)
{
    setObjectName(QStringLiteral("moolaDashaTab"));
    setStyleSheet(_sheet());
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // The calculation is synchronous, so the page is ready at once.
    m_data = moolaTabData(_withUsablePositions(chart), input);
    // This only sets the index; the row is unfolded by render() at the end. Without a running
    // period the index stays empty and the page starts with all rows closed.
    m_expanded = runningMoolaRow(m_data.rows, m_clock.now());
    // No row is passed as expanded, so these views carry just the header cells. The reading and
    // the sub-periods are asked for again when a row opens.
    m_rowViews = moolaRowViews(m_data.rows, m_clock.now(), std::nullopt);

    const ChartModulePage page = makeChartModulePage();
    // Parented before it is filled: moving the finished page in repolished
    // every styled label of the timeline.
    page.scroll->setParent(this);
    QVBoxLayout *lv = page.left;
    lv->addWidget(makeChartModuleHeading(QStringLiteral("Moola Dasha (D60)"),
                                         QStringLiteral("Timing the exact delivery of past-life karmic rewards and debts "
                                                        "(Sanchita Karma) based strictly on D60 strength and positions."),
                                         18));
    lv->addWidget(buildChartCard());
    lv->addStretch(1);
    page.row->addWidget(buildTimeline(page.scroll->widget()), 1, Qt::AlignTop);
    root->addWidget(page.scroll);
    // Fills the still empty chart slot and unfolds the running row.
    render();
}

// Also reached from the style buttons. render() marks the selected button itself, so a call from
// code and a click end in the same state.
void MoolaDashaTab::setChartStyle(const QString &style)
{
    m_style = style;
    render();
}

// With row 2 open, toggling 2 closes it and leaves none open; toggling 4 instead closes 2 and
// opens 4.
void MoolaDashaTab::toggleRow(int index)
{
    m_expanded = m_expanded == index ? std::nullopt : std::optional<int>(index);
    render();
}

// Brings the widgets in line with m_style and m_expanded. It can be called repeatedly, since
// details already built are reused.
void MoolaDashaTab::render()
{
    m_choice->setSelected(m_style);
    // The style alone serves as the slot's key, because the chart data put into the input below
    // does not change after construction.
    m_chart->apply(m_style, [this](QWidget *parent) {
        ChartInput in;
        in.ascSign = m_data.d60AscSign;
        in.ascLongitude = m_data.d60AscLongitude;
        in.houseMap = m_data.d60Houses;
        in.label = QStringLiteral("D60 Shashtiamsha Chart");
        QWidget *chart = makeChartView(m_style, in, parent, m_translation);
        chart->setObjectName(QStringLiteral("moolaChart"));
        return chart;
    });
    // All rows are visited, not just the clicked one, since opening a row must also fold the one
    // that was open before.
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        // An empty optional equals no index, so every row then counts as closed.
        const bool open = m_expanded == i;
        row.arrow->setText(open ? QStringLiteral("▾") : QStringLiteral("▸"));
        // The views are computed afresh with row i expanded, as m_rowViews holds no details. The
        // sub-period marked as running is therefore the one at the row's first opening, and it
        // stays marked when the row is folded and opened again.
        if (open && !row.details) {
            row.details = buildDetails(moolaRowViews(m_data.rows, m_clock.now(), i).value(i), row.click);
            // The row's layout already holds the header line, so the details land beneath it.
            row.click->layout()->addWidget(row.details);
        }
        // A row that was never opened has no details to hide.
        if (row.details)
            row.details->setVisible(open);
    }
}

// Sets m_choice and m_chart, which render() uses without a null check, so this must run before the
// first render(). The card gets its parent when the caller adds it to a layout.
QWidget *MoolaDashaTab::buildChartCard()
{
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
    auto *v = new QVBoxLayout(card);
    // Without top and side margins the maroon band reaches the card's edges; the sheet rounds its
    // upper corners.
    v->setContentsMargins(0, 0, 0, 10);
    auto *band = new QWidget;
    band->setObjectName(QStringLiteral("moolaChartBand"));
    band->setAttribute(Qt::WA_StyledBackground);
    auto *bh = new QVBoxLayout(band);
    bh->setContentsMargins(14, 10, 14, 10);
    bh->setSpacing(8);
    bh->addWidget(ui::tlabel(QStringLiteral("D60 Shashtiamsha Chart"), {.px = 15, .weight = 700, .color = AppTheme::gold}));
    m_choice = makeChartStyleChoice(m_style, [this](const QString &s) { setChartStyle(s); },
                                    {.onDark = true, .withCaption = false});
    bh->addWidget(m_choice);
    v->addWidget(band);
    m_chart = new PartSlot;
    // The card has no side margins, so this extra layout keeps the diagram 10 pixels away from its
    // border.
    auto *holder = new QHBoxLayout;
    holder->setContentsMargins(10, 0, 10, 0);
    holder->addWidget(m_chart);
    v->addLayout(holder);
    return card;
}

namespace {

// A line of the timeline on its ground ("head", "current", "even" or "odd").
std::pair<QWidget *, QGridLayout *> _line(const char *ground, const QString &name, QWidget *in)
{
    auto *w = new QWidget(in);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    // Qt does not re-evaluate a property selector by itself when the property changes, so the
    // ground is set once, while the line is being built.
    w->setProperty("moolaLine", QString::fromLatin1(ground));
    auto *g = new QGridLayout(w);
    g->setContentsMargins(14, 9, 14, 9);
    // Each line is a grid of its own; equal stretches are what keep the columns aligned between
    // header and rows. Of 600 spare pixels the columns get about 200, 300 and 100, as long as
    // their contents fit.
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(2, 1);
    return {w, g};
}

} // namespace

// Appends to m_rows in the order of m_rowViews, which follows m_data.rows, so one index means the
// same period in all three lists. It is meant to run once: a second call would append the rows
// again and break that match.
QWidget *MoolaDashaTab::buildTimeline(QWidget *parent)
{
    // Every part is made in its final parent: a filled row moved into the
    // card restyled each styled label in it again.
    auto *card = new Card(parent);
    card->setObjectName(QStringLiteral("moolaTimeline"));
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(12);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(0, 0, 0, 6);
    v->setSpacing(0);
    {
        auto [w, g] = _line("head", QStringLiteral("moolaLine"), card);
        g->addWidget(ui::tlabel(QStringLiteral("Planet"), {.px = 13, .weight = 700, .color = AppTheme::gold}, w), 0, 0);
        g->addWidget(ui::tlabel(QStringLiteral("Period (Moola)"), {.px = 13, .weight = 700, .color = AppTheme::gold}, w), 0, 1);
        g->addWidget(ui::tlabel(QStringLiteral("Duration"), {.px = 13, .weight = 700, .color = AppTheme::gold,
                                                             .align = Qt::AlignRight | Qt::AlignVCenter}, w), 0, 2);
        v->addWidget(w);
    }
    // With no rows the header stays, this message follows it and the loop below adds nothing.
    if (m_rowViews.isEmpty())
        v->addWidget(ui::tlabel(QStringLiteral("No Moola Dasha timeline: this chart has no planet with a usable "
                                               "position, so no period can be ordered or timed."),
                                {.px = 13, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter}, card));
    for (int i = 0; i < m_rowViews.size(); ++i) {
        const MoolaRowView &r = m_rowViews[i];
        auto *click = new Card(card);
        click->fill(Qt::transparent).radius(0).clickable();
        click->setObjectName(QStringLiteral("moolaRow:%1").arg(i));
        // The index is captured by value and stays right because rows are neither reordered nor
        // removed.
        connect(click, &Card::clicked, this, [this, i] { toggleRow(i); });
        // The running row's ground takes precedence over the stripes; otherwise row 0 is "even",
        // row 1 "odd" and so on.
        auto [w, g] = _line(r.current ? "current" : (i % 2 == 0 ? "even" : "odd"), QStringLiteral("moolaRow"), click);
        auto *name = new QHBoxLayout;
        name->setSpacing(6);
        QLabel *arrow = ui::plainLabel(QStringLiteral("▸"), {.px = 13, .color = AppTheme::maroonText}, w);
        name->addWidget(arrow);
        name->addWidget(ui::tlabel(r.planet, {.px = 13, .weight = 700, .color = AppTheme::textDark}, w));
        if (r.secondCycle) {
            auto *c2 = ui::tlabel(QStringLiteral("C2"), {.px = 10, .weight = 700, .color = AppTheme::maroonText}, w);
            c2->setObjectName(QStringLiteral("moolaC2"));
            name->addWidget(c2);
        }
        if (r.current)
            name->addWidget(ui::plainLabel(QStringLiteral("★"), {.px = 13, .color = AppTheme::inkOn(AppTheme::amber, AppTheme::amberPale)}, w));
        name->addStretch(1);
        g->addLayout(name, 0, 0);
        g->addWidget(ui::tlabel(r.period, {.px = 13, .weight = r.current ? 700 : 400,
                                           .color = r.current ? AppTheme::amberText : AppTheme::textDark}, w), 0, 1);
        g->addWidget(ui::tlabel(r.duration, {.px = 13, .weight = 700, .color = AppTheme::textDark,
                                             .align = Qt::AlignRight | Qt::AlignVCenter}, w), 0, 2);
        // render() adds the details through click->layout(), so this layout has to be installed on
        // the card itself and not on the line inside it.
        auto *cl = new QVBoxLayout(click);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->addWidget(w);
        v->addWidget(click);
        // The null details mark the row as not yet opened.
        m_rows.append({click, arrow, nullptr});
    }
    return card;
}

// Expects a view made with its row expanded; in any other view the heading, the prediction and the
// sub-lines are empty.
QWidget *MoolaDashaTab::buildDetails(const MoolaRowView &r, QWidget *parent)
{
    auto *details = new QWidget(parent);
    auto *dv = new QVBoxLayout(details);
    dv->setContentsMargins(16, 8, 16, 10);
    dv->setSpacing(6);
    auto *reading = new Card(details);
    reading->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(10);
    auto *rv = new QVBoxLayout(reading);
    rv->setContentsMargins(12, 10, 12, 10);
    rv->addWidget(ui::tlabel(r.detailHeading, {.px = 14, .weight = 700, .color = AppTheme::maroonText}, reading));
    rv->addWidget(ui::tlabel(r.prediction, {.px = 13, .color = AppTheme::textBody, .wrap = true}, reading));
    dv->addWidget(reading);
    dv->addWidget(ui::tlabel(QStringLiteral("Moola Antardashas"), {.px = 13, .weight = 700, .color = AppTheme::maroonText}, details));
    for (const MoolaSubLine &sub : r.subLines) {
        auto *sl = new QWidget(details);
        // The object name picks the look: the sheet has a pale amber ground for moolaSubNow and no
        // rule for moolaSub.
        sl->setObjectName(sub.now ? QStringLiteral("moolaSubNow") : QStringLiteral("moolaSub"));
        sl->setAttribute(Qt::WA_StyledBackground);
        auto *sh = new QHBoxLayout(sl);
        sh->setContentsMargins(8, 3, 8, 3);
        sh->addWidget(ui::tlabel(sub.title, {.px = 12, .weight = sub.now ? 700 : 400,
                                             .color = sub.now ? AppTheme::amberText : AppTheme::textDark}, sl));
        sh->addStretch(1);
        sh->addWidget(ui::tlabel(sub.dates, {.px = 12, .color = AppTheme::textMuted}, sl));
        dv->addWidget(sl);
    }
    return details;
}

} // namespace vt
