#include "widgets/modules/divisional/divisional_charts.h"

#include "services/app_services.h"
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/charts/d60_karmic_chart.h"
#include "widgets/layout_util.h"
#include "widgets/parashara_report_view.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vt {

namespace {

constexpr int kSidebar = 250;
constexpr int kLeftColumn = 440;

Card *_card(QWidget *parent)
{
    auto *c = new Card(parent);
    c->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    return c;
}

// Chips and labels are made in their card, not moved into it once styled.
Chip *_choice(const QString &text, bool selected, const QString &name, QWidget *parent, int px = 11)
{
    auto *c = new Chip(ui::tr(text), {}, parent);
    c->textSize(px, 600).padding(4, 10);
    c->setCheckable(true);
    c->setChecked(selected);
    c->setObjectName(name);
    return c;
}

// The chart card's actions: small filled pills, three in a row within the column.
Chip *_action(const QString &text, const QString &icon, QWidget *parent)
{
    auto *c = new Chip(ui::tr(text), icon, parent);
    c->colors({.fill = AppTheme::color(AppTheme::maroon), .text = AppTheme::color(AppTheme::gold),
               .border = AppTheme::color(AppTheme::maroon)})
        .textSize(11, 700)
        .padding(5, 10);
    return c;
}

QLabel *_heading(const QString &text, QWidget *parent)
{
    return ui::tlabel(text, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}, parent);
}

// The sidebar's list: a rounded row per varga, its key in a badge, name and
// theme cut to one line each; the selected row tinted and marked.
std::pair<scene::Scene, QList<ScenePanel::Hit>> _vargaListScene(const QList<VargaListEntry> &entries, double width)
{
    constexpr double kGap = 4, kBadge = 38;
    const double nameH = panel::lineHeight(12, 700), themeH = panel::lineHeight(10, 400);
    const double rowH = std::max(panel::lineHeight(11, 700) + 6, nameH + themeH) + 16;
    scene::Scene sc;
    QList<ScenePanel::Hit> hits;
    double y = 0;
    for (const VargaListEntry &e : entries) {
        const QRectF r(0, y, width, rowH);
        const double bw = e.selected ? 1.5 : 1;
        sc.add(scene::Rect{r.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2), e.selected ? AppTheme::amberPale : AppTheme::tileFill,
                           e.selected ? AppTheme::amber : AppTheme::tileBorder, bw, 10});
        const double bh = panel::lineHeight(11, 700) + 6;
        const QRectF badge(8, y + (rowH - bh) / 2, kBadge, bh);
        sc.add(scene::Rect{badge, AppTheme::maroon, 0, 0, 8});
        sc.add(panel::textItem(e.key, badge.center(), scene::Anchor::Center, 11, 700, AppTheme::gold));
        const double tx = 8 + kBadge + 8, room = width - tx - 8 - (e.selected ? 18 : 0);
        const double top = y + (rowH - nameH - themeH) / 2;
        sc.add(panel::textItem(panel::elided(ui::tr(e.name), room, 12, 700), QPointF(tx, top), scene::Anchor::TopLeft, 12, 700,
                               AppTheme::textDark));
        sc.add(panel::textItem(panel::elided(ui::tr(e.theme), room, 10, 400), QPointF(tx, top + nameH), scene::Anchor::TopLeft, 10,
                               400, AppTheme::textMuted));
        if (e.selected)
            sc.add(panel::textItem(QStringLiteral("›"), QPointF(width - 8, y + rowH / 2), scene::Anchor::CenterRight, 18, 700,
                                   AppTheme::amberText));
        hits.append({r, QStringLiteral("varga:") + e.key});
        y += rowH + kGap;
    }
    sc.size = QSizeF(width, entries.isEmpty() ? 0 : y - kGap);
    return {sc, hits};
}

// The sidebar's list and the page take the room the module gives them; the
// size hint a scroll area works out from its content laid all of it out once
// more, at a width it is never shown at.
template <typename Area> class RoomFilling : public Area {
public:
    using Area::Area;
    QSize sizeHint() const override { return {kSidebar, 240}; }
};

// The right column's cards are painted: their wrapped labels, each measured
// again for every width the page's layout tried, were most of the module's
// first frame.
constexpr double kTileRadius = 14;

// Lines a whole pixel apart, as these labels spaced them.
double _lineGap(double px, int weight)
{
    const double h = panel::lineHeight(px, weight);
    return std::ceil(h) - h;
}

// Wrapped text as a label shows it; its height.
double _paragraph(scene::Scene &sc, const QString &text, double x, double y, double w, QRgb color, double px = 12,
                  int weight = 400)
{
    return std::ceil(panel::addWrapped(sc, text, QPointF(x, y), w, px, weight, color, _lineGap(px, weight)));
}

double _paragraphHeight(const QString &text, double w, double px = 12, int weight = 400)
{
    return std::ceil(panel::wrappedHeight(text, w, px, weight, _lineGap(px, weight)));
}

double _headingBlock(scene::Scene &sc, const QString &english, double x, double y, double w)
{
    return _paragraph(sc, ui::tr(english), x, y, w, AppTheme::maroonText, 15, 700);
}

// A tile of the column (the look of _card()) round what `content` draws at
// 14 / 12 px from its edges; `content` gives the height it took.
scene::Scene _tileScene(double width, const std::function<double(scene::Scene &, double, double, double)> &content,
                        QMarginsF pad = QMarginsF(14, 12, 14, 12))
{
    scene::Scene sc;
    sc.add(scene::Rect{});
    const double h = pad.top() + content(sc, pad.left(), pad.top(), width - pad.left() - pad.right()) + pad.bottom();
    sc.items.front() = scene::Rect{QRectF(0.5, 0.5, width - 1, h - 1), AppTheme::tileFill, AppTheme::tileBorder, 1, kTileRadius};
    sc.size = QSizeF(width, h);
    return sc;
}

// Planet, D1 sign, varga sign and house in columns 3 : 4 : 4 : 2, every
// other row's cells on cream.
scene::Scene _planetTableScene(const QList<VargaTableRow> &rows, const QString &emptyText, double width)
{
    return _tileScene(
        width,
        [&](scene::Scene &sc, double x, double y, double w) {
            constexpr double kGap = 8;
            const double weights[] = {3, 4, 4, 2};
            const double room = w - 3 * kGap;
            double left[5] = {x};
            for (int c = 0; c < 4; ++c)
                left[c + 1] = left[c] + room * weights[c] / 13 + kGap;
            const auto cellWidth = [&](int c) { return left[c + 1] - left[c] - kGap; };
            const QStringList heads = {QStringLiteral("Planet"), QStringLiteral("D1 Sign"), QStringLiteral("Varga Sign"),
                                       QStringLiteral("House")};
            const double headH = std::ceil(panel::lineHeight(12, 700));
            for (int c = 0; c < 4; ++c)
                sc.add(panel::textItem(panel::elided(ui::tr(heads[c]), cellWidth(c), 12, 700), QPointF(left[c], y + headH / 2),
                                       scene::Anchor::CenterLeft, 12, 700, AppTheme::maroonText));
            double at = y + headH;
            const double rowH = std::ceil(panel::lineHeight(12, 400)) + 10;
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const VargaTableRow &row = rows[r];
                const QStringList cells = {row.name, row.d1Sign, row.vargaSign, QStringLiteral("H") + QString::number(row.house)};
                for (int c = 0; c < 4; ++c) {
                    if (r % 2 == 0)
                        sc.add(scene::Rect{QRectF(left[c], at, cellWidth(c), rowH), AppTheme::cream, 0, 0, 0});
                    const int weight = c == 0 ? 600 : 400;
                    sc.add(panel::textItem(panel::elided(ui::tr(cells[c]), cellWidth(c) - 8, 12, weight),
                                           QPointF(left[c] + 4, at + rowH / 2), scene::Anchor::CenterLeft, 12, weight,
                                           AppTheme::textDark));
                }
                at += rowH;
            }
            if (!emptyText.isEmpty()) {
                scene::Scene part;
                at += panel::addWrapped(part, ui::tr(emptyText), QPointF(x, at), w, 12, 400, AppTheme::textMuted, 0);
                for (scene::Item &item : part.items) {
                    std::get<scene::Text>(item).italic = true;
                    sc.add(std::move(item));
                }
            }
            return at - y;
        },
        QMarginsF(12, 10, 12, 10));
}

// The yogas as amber pills two to a row, each row as tall as its taller pill.
scene::Scene _yogasScene(const QStringList &yogas, double width)
{
    return _tileScene(width, [&](scene::Scene &sc, double x, double y, double w) {
        double h = _headingBlock(sc, QStringLiteral("Special Combinations & Yogas"), x, y, w) + 6;
        // The label's 3 / 8 px padding, its indent and line box round the text.
        constexpr double kGap = 6, kPadX = 11, kPadY = 5;
        const double cw = (w - kGap) / 2;
        for (qsizetype i = 0; i < yogas.size(); i += 2) {
            double rowH = 0;
            for (qsizetype j = i; j < std::min(i + 2, yogas.size()); ++j)
                rowH = std::max(rowH, _paragraphHeight(ui::tr(yogas[j]), cw - 2 * kPadX, 11, 600) + 2 * kPadY);
            for (qsizetype j = i; j < std::min(i + 2, yogas.size()); ++j) {
                const QString text = ui::tr(yogas[j]);
                const double cx = x + (j - i) * (cw + kGap);
                const double th = _paragraphHeight(text, cw - 2 * kPadX, 11, 600);
                sc.add(scene::Rect{QRectF(cx, y + h, cw, rowH), AppTheme::amberPale, 0, 0, 9});
                _paragraph(sc, text, cx + kPadX, y + h + (rowH - th) / 2, cw - 2 * kPadX, AppTheme::amberDeep, 11, 600);
            }
            h += rowH + kGap;
        }
        return h - kGap;
    });
}

} // namespace

DivisionalCharts::DivisionalCharts(const ChartContext &context, DivisionalActions actions, QWidget *parent)
    : QWidget(parent), m_result(context.result), m_actions(std::move(actions)), m_services(*context.services)
{
    setObjectName(QStringLiteral("divisionalCharts"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_sidebar = buildSidebar();
    m_row->addWidget(m_sidebar);
    rebuild();
}

void DivisionalCharts::setContext(const ChartContext &context)
{
    m_result = context.result;
    rebuild();
}

void DivisionalCharts::selectKey(const QString &key)
{
    m_state = selectVarga(m_state, key);
    rebuild();
}

void DivisionalCharts::selectHouse(int house)
{
    if (house < 1 || house > 12)
        return;
    m_state.selectedHouse = house;
    rebuild();
}

void DivisionalCharts::setStyle(const QString &style)
{
    m_state.style = style;
    rebuild();
}

void DivisionalCharts::toggleAspects()
{
    m_state.aspects = !m_state.aspects;
    rebuild();
}

void DivisionalCharts::setAspectMode(const QString &mode)
{
    m_state.aspectMode = mode;
    rebuild();
}

void DivisionalCharts::setCategory(const QString &category)
{
    m_state.category = category;
    rebuild();
}

void DivisionalCharts::setSearch(const QString &text)
{
    m_state.search = text;
    if (m_search->text() != text)
        m_search->setText(text);
    rebuild();
}

void DivisionalCharts::openPredictions()
{
    if (m_result)
        ParasharaReportView::showAsDialog(this, m_services, *m_result, m_state.key);
}

void DivisionalCharts::rebuild()
{
    static const KundliResult none;
    m_view = divisionalView(m_result ? *m_result : none, m_state);
    fillSidebar();
    if (m_main) {
        m_main->hide();
        m_main->deleteLater();
    }
    m_leftColumn = m_chart = nullptr;
    m_main = buildMain();
    m_row->addWidget(m_main, 1);
}

QWidget *DivisionalCharts::buildSidebar()
{
    // Made in place, as the cards below: moving a filled part in restyled
    // every styled child of it again.
    auto *side = new QFrame(this);
    side->setObjectName(QStringLiteral("vargaSidebar"));
    side->setFixedWidth(kSidebar);
    side->setStyleSheet(QStringLiteral("#vargaSidebar { background: %1; border-right: 1px solid %2; }")
                            .arg(AppTheme::css(AppTheme::tileFill), AppTheme::css(AppTheme::tileBorder)));
    auto *v = new QVBoxLayout(side);
    v->setContentsMargins(12, 12, 12, 8);
    v->setSpacing(8);
    auto *head = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(
        ui::tlabel(QStringLiteral("Varga Charts"), {.px = 16, .weight = 700, .color = AppTheme::maroonText}, side));
    titles->addWidget(
        ui::tlabel(QStringLiteral("D1 to D60 Subdivisions"), {.px = 11, .color = AppTheme::textMuted, .wrap = true}, side));
    head->addLayout(titles, 1);
    m_count = ui::plainLabel({}, {.px = 12, .weight = 700, .color = AppTheme::gold, .align = Qt::AlignCenter}, side);
    m_count->setObjectName(QStringLiteral("vargaCount"));
    m_count->setMinimumWidth(30);
    m_count->setStyleSheet(AppTheme::labelStyle({.fill = AppTheme::maroon, .radius = 10, .padding = QStringLiteral("2px 8px")}));
    head->addWidget(m_count, 0, Qt::AlignTop);
    v->addLayout(head);
    m_search = new QLineEdit(side);
    m_search->setObjectName(QStringLiteral("vargaSearch"));
    // The hint stays as it stands: it shows the keys to type.
    m_search->setPlaceholderText(ui::tr(QStringLiteral("Search D1..D60, name...")));
    m_search->setClearButtonEnabled(true);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t != m_state.search)
            setSearch(t);
    });
    v->addWidget(m_search);
    auto *catHolder = new QWidget(side);
    m_categories = new QGridLayout(catHolder);
    m_categories->setContentsMargins(0, 0, 0, 0);
    m_categories->setSpacing(4);
    v->addWidget(catHolder);
    auto *scroll = new RoomFilling<QScrollArea>(side);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *listHolder = new QWidget;
    m_list = new QVBoxLayout(listHolder);
    m_list->setContentsMargins(0, 0, 4, 0);
    m_list->setSpacing(4);
    scroll->setWidget(listHolder);
    v->addWidget(scroll, 1);
    return side;
}

void DivisionalCharts::fillSidebar()
{
    m_count->setText(QString::number(m_view.listedCount));
    clearLayout(m_categories);
    const struct {
        const char *category, *label;
    } cats[] = {{"All", "All (60)"}, {"Core", "Core (16)"}, {"Sapta", "Sapta (7)"}, {"Dasha", "Dasha (10)"}};
    QList<Chip *> chips;
    for (int i = 0; i < 4; ++i) {
        const QString cat = QString::fromLatin1(cats[i].category);
        Chip *chip = _choice(QString::fromLatin1(cats[i].label), m_state.category == cat, QStringLiteral("category:") + cat,
                             m_categories->parentWidget());
        connect(chip, &QPushButton::clicked, this, [this, cat] { setCategory(cat); });
        chips << chip;
    }
    // Two a row while each fits half the list's width, else one a row (long names in some languages).
    const int half = (kSidebar - 24 - m_categories->spacing()) / 2;
    const int columns = std::all_of(chips.begin(), chips.end(), [half](Chip *c) { return c->sizeHint().width() <= half; }) ? 2 : 1;
    for (int i = 0; i < chips.size(); ++i)
        m_categories->addWidget(chips[i], i / columns, i % columns);
    clearLayout(m_list);
    // The sixty entries painted as one list: a card of labels each made the
    // module's first frame slow.
    auto *list = new ScenePanel([entries = m_view.list](double w) { return _vargaListScene(entries, w).first; });
    list->setObjectName(QStringLiteral("vargaList"));
    list->setHits([entries = m_view.list](double w) { return _vargaListScene(entries, w).second; },
                  [this](const QString &key) { selectKey(key.mid(6)); });
    m_list->addWidget(list);
    m_list->addStretch(1);
}

void DivisionalCharts::placeColumns()
{
    // The tables need about this much beside the chart; narrower, they go under it.
    constexpr int kRightColumn = 260, kPageMargins = 28 + 14;
    // The list of vargas beside the page while the chart fits next to it;
    // in a narrower module it stands above the page, a few entries high.
    constexpr int kListAbove = 260;
    const bool listBeside = width() >= kSidebar + kPageMargins + kLeftColumn;
    if (m_row->direction() != (listBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) {
        m_row->setDirection(listBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        m_sidebar->setMinimumSize(listBeside ? kSidebar : 0, listBeside ? 0 : kListAbove);
        m_sidebar->setMaximumSize(listBeside ? kSidebar : QWIDGETSIZE_MAX, listBeside ? QWIDGETSIZE_MAX : kListAbove);
    }
    // The chart column as wide as the page allows, up to its own width.
    const int leftWidth = std::clamp(width() - (listBeside ? kSidebar : 0) - kPageMargins, 200, kLeftColumn);
    if (m_leftColumn && m_chart && m_leftColumn->maximumWidth() != leftWidth) {
        m_leftColumn->setFixedWidth(leftWidth);
        m_chart->setFixedSize(leftWidth - 20, leftWidth - 20);
    }
    if (!m_pageRow)
        return;
    // Long words in some languages make the tables ask for more.
    int right = kRightColumn;
    for (int i = 1; i < m_pageRow->count(); ++i)
        right = std::max(right, m_pageRow->itemAt(i)->minimumSize().width());
    const bool side = width() >= (listBeside ? kSidebar : 0) + kPageMargins + leftWidth + 14 + right;
    const auto dir = side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_pageRow->direction() != dir)
        m_pageRow->setDirection(dir);
}

void DivisionalCharts::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeColumns();
}

QWidget *DivisionalCharts::buildMain()
{
    m_pageRow = nullptr;
    auto *page = new RoomFilling<ScrollPage>(
        ScrollPage::Look{.margins = {14, 14, 14, 24}, .spacing = 12, .background = AppTheme::hubBg});
    // Parented before it is filled: moving a finished page under this widget
    // repolished every styled child and measured every wrapped label again.
    page->setParent(this);
    QVBoxLayout *col = page->contentLayout();
    if (!m_view.emptyText.isEmpty()) {
        col->addWidget(_heading(m_view.key + QStringLiteral(" (") + m_view.name + QLatin1Char(')'), page->contentWidget()));
        auto *note = ui::tlabel(m_view.emptyText, {.px = 13, .color = AppTheme::amberDeep, .wrap = true});
        note->setObjectName(QStringLiteral("vargaEmpty"));
        note->setStyleSheet(AppTheme::labelStyle({.fill = AppTheme::amberPale, .border = AppTheme::highlightBorder, .radius = 10, .padding = QStringLiteral("12px")}));
        col->addWidget(note);
        col->addStretch(1);
        return page;
    }
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight);
    row->setSpacing(14);
    m_pageRow = row;
    auto *leftHolder = new QWidget(page->contentWidget());
    leftHolder->setFixedWidth(kLeftColumn);
    m_leftColumn = leftHolder;
    auto *left = new QVBoxLayout(leftHolder);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(12);
    left->addWidget(buildInfoCard(leftHolder));
    if (m_actions.askAi)
        left->addWidget(buildAiBanner(leftHolder));
    left->addWidget(buildChartCard(leftHolder));
    left->addStretch(1);
    row->addWidget(leftHolder, 0, Qt::AlignTop);
    auto *right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(buildPlanetTable());
    addAnalysis(right);
    right->addStretch(1);
    row->addLayout(right, 1);
    col->addLayout(row);
    placeColumns();
    return page;
}

QWidget *DivisionalCharts::buildInfoCard(QWidget *parent)
{
    auto *card = _card(parent);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(0, 0, 0, 12);
    v->setSpacing(8);
    auto *strip = new QFrame(card);
    strip->setObjectName(QStringLiteral("vargaInfoStrip"));
    strip->setStyleSheet(QStringLiteral("#vargaInfoStrip { background: %1; border-top-left-radius: 14px; "
                                        "border-top-right-radius: 14px; }")
                             .arg(AppTheme::css(AppTheme::maroon)));
    auto *sh = new QHBoxLayout(strip);
    sh->setContentsMargins(14, 8, 14, 8);
    sh->addWidget(ui::plainLabel(QStringLiteral(" — "), {.px = 14, .weight = 700, .color = AppTheme::gold}, strip));
    sh->addStretch(1);
    sh->addWidget(ui::tlabel(m_view.ascendantLine, {.px = 13, .weight = 700, .color = AppTheme::gold}, strip));
    v->addWidget(strip);
    auto *theme = ui::tlabel(m_view.theme, {.px = 13, .color = AppTheme::textBody, .wrap = true}, card);
    theme->setContentsMargins(14, 0, 14, 0);
    v->addWidget(theme);
    if (!m_view.deityLine.isEmpty()) {
        auto *d = ui::tlabel(m_view.deityLine,
                             {.px = 13, .weight = 700, .color = m_view.deityBenefic ? AppTheme::success : AppTheme::danger},
                             card);
        d->setObjectName(QStringLiteral("vargaDeity"));
        d->setContentsMargins(14, 0, 14, 0);
        v->addWidget(d);
    }
    return card;
}

QWidget *DivisionalCharts::buildAiBanner(QWidget *parent)
{
    auto *card = new Card(parent);
    card->gradient(AppTheme::color(AppTheme::aiCardTop), AppTheme::color(AppTheme::aiCardBottom)).radius(14).clickable();
    card->setObjectName(QStringLiteral("vargaAi"));
    connect(card, &Card::clicked, this, [this] { m_actions.askAi(this, m_state.key); });
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(14, 10, 14, 10);
    v->setSpacing(3);
    auto *top = new QHBoxLayout;
    top->addWidget(ui::tlabel(QStringLiteral("Ask AI Astrologer"), {.px = 14, .weight = 700, .color = AppTheme::gold}, card));
    auto *badge = ui::tlabel(QStringLiteral(" Active"), {.px = 10, .weight = 700, .color = AppTheme::successPale}, card);
    badge->setStyleSheet(AppTheme::labelStyle({.fill = AppTheme::successDeep, .radius = 8, .padding = QStringLiteral("1px 6px")}));
    top->addWidget(badge);
    top->addStretch(1);
    v->addLayout(top);
    v->addWidget(ui::tlabel(QStringLiteral("AI calculates related divisional vargas & yogas"),
                            {.px = 11, .color = AppTheme::goldCream}, card));
    return card;
}

QWidget *DivisionalCharts::buildChartCard(QWidget *parent)
{
    auto *card = _card(parent);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(10, 10, 10, 10);
    v->setSpacing(8);
    v->addWidget(_heading(m_view.chartTitle, card));
    // The actions and the switches go on in lines when their texts are long.
    auto *actions = new WrapRow(card, 6, WrapRow::Wrap::Flow);
    QPushButton *predictions = _action(QStringLiteral("Predictions"), QStringLiteral("menu_book"), card);
    predictions->setObjectName(QStringLiteral("vargaPredictions"));
    connect(predictions, &QPushButton::clicked, this, &DivisionalCharts::openPredictions);
    actions->add(predictions);
    if (m_actions.printVarga) {
        QPushButton *b = _action(QStringLiteral("Print Varga"), QStringLiteral("print"), card);
        b->setObjectName(QStringLiteral("vargaPrint"));
        connect(b, &QPushButton::clicked, this, [this] { m_actions.printVarga(this, m_state.key); });
        actions->add(b);
    }
    if (m_actions.printAll) {
        QPushButton *b = _action(QStringLiteral("Print 60 Vargas"), QStringLiteral("auto_stories"), card);
        b->setObjectName(QStringLiteral("vargaPrintAll"));
        connect(b, &QPushButton::clicked, this, [this] { m_actions.printAll(this); });
        actions->add(b);
    }
    v->addWidget(actions);

    auto *controls = new WrapRow(card, 4, WrapRow::Wrap::Flow);
    Chip *aspects = _choice(m_state.aspects ? QStringLiteral("Aspects: ON") : QStringLiteral("Aspects: OFF"),
                            m_state.aspects, QStringLiteral("vargaAspects"), card);
    connect(aspects, &QPushButton::clicked, this, &DivisionalCharts::toggleAspects);
    controls->add(aspects);
    if (m_state.aspects) {
        const struct {
            const char *mode, *label;
        } modes[] = {{"selected", "Selected"}, {"all", "All Drishtis"}, {"special", "Special"}};
        for (const auto &m : modes) {
            const QString mode = QString::fromLatin1(m.mode);
            Chip *c = _choice(QString::fromLatin1(m.label), m_state.aspectMode == mode, QStringLiteral("aspectMode:") + mode,
                              card);
            connect(c, &QPushButton::clicked, this, [this, mode] { setAspectMode(mode); });
            controls->add(c);
        }
    }
    v->addWidget(controls);
    auto *styles = new WrapRow(card, 4, WrapRow::Wrap::Flow);
    for (const QString &style : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")}) {
        Chip *c = _choice(style, m_state.style == style, QStringLiteral("vargaStyle:") + style, card);
        connect(c, &QPushButton::clicked, this, [this, style] { setStyle(style); });
        styles->add(c);
    }
    v->addWidget(styles);

    D60KarmicChartConfig cfg;
    cfg.ascSign = m_view.ascSign;
    cfg.houseMap = m_view.houseMap;
    cfg.selectedHouse = m_state.selectedHouse;
    cfg.onHouseTap = [this](int house) { selectHouse(house); };
    cfg.style = m_state.style;
    cfg.showAspects = m_state.aspects;
    cfg.aspectMode = m_state.aspectMode;
    cfg.size = 420;
    cfg.label = m_view.chartLabel;
    auto *chart = new D60KarmicChart(cfg, card, m_services.translation);
    chart->setObjectName(QStringLiteral("vargaChart"));
    chart->setFixedSize(kLeftColumn - 20, kLeftColumn - 20);
    m_chart = chart;
    v->addWidget(chart, 0, Qt::AlignHCenter);
    return card;
}

QWidget *DivisionalCharts::buildPlanetTable()
{
    auto *table = new ScenePanel([rows = m_view.rows, empty = m_view.tableEmptyText](double w) {
        return _planetTableScene(rows, empty, w);
    });
    table->setObjectName(QStringLiteral("vargaTable"));
    return table;
}

void DivisionalCharts::addAnalysis(QVBoxLayout *col)
{
    const DivisionalView &v = m_view;
    auto *synth = new ScenePanel([heading = v.synthesisHeading, lines = v.synthesis](double w) {
        return _tileScene(w, [&](scene::Scene &sc, double x, double y, double cw) {
            double h = _headingBlock(sc, heading, x, y, cw);
            for (const QString &p : lines) {
                h += 6;
                h += _paragraph(sc, ui::tr(QStringLiteral("✦ ") + p), x, y + h, cw, AppTheme::textBody);
            }
            return h;
        });
    });
    synth->setObjectName(QStringLiteral("vargaSynthesis"));
    col->addWidget(synth);
    if (!v.yogas.isEmpty()) {
        auto *yogas = new ScenePanel([yogas = v.yogas](double w) { return _yogasScene(yogas, w); });
        yogas->setObjectName(QStringLiteral("vargaYogas"));
        col->addWidget(yogas);
    }
    auto *comm = new ScenePanel([heading = v.commentaryHeading, paragraphs = v.commentary](double w) {
        return _tileScene(w, [&](scene::Scene &sc, double x, double y, double cw) {
            double h = _headingBlock(sc, heading, x, y, cw);
            for (const QString &p : paragraphs) {
                // A quoted box: 1 px border and 8 px padding round the text,
                // and the label's 3 px indent at the sides.
                const QString text = ui::tr(p);
                const double th = _paragraphHeight(text, cw - 24);
                sc.add(scene::Rect{QRectF(x + 0.5, y + h + 8.5, cw - 1, th + 17), AppTheme::parchment, AppTheme::quoteBorder,
                                   1, 8});
                _paragraph(sc, text, x + 12, y + h + 8 + 9, cw - 24, AppTheme::textBody);
                h += 8 + th + 18;
            }
            return h;
        });
    });
    comm->setObjectName(QStringLiteral("vargaCommentary"));
    col->addWidget(comm);
}

} // namespace vt
