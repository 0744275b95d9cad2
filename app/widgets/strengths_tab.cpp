/*
 * Builds a page that shows a birth chart re-signed for a chosen division, around two strength
 * graphs that depend on the birth chart alone. The chosen division, drawing style and view mode
 * live in m_state; the controls write to it and then have rebuildVargaArea recreate the widgets
 * above and below the graphs. The constructor first asks strengthsEmptyReason whether the chart
 * can be measured, and on a refusal leaves the area pointers null. One table of divisions feeds
 * the picker, the browser and the previous and next buttons.
 */
#include "widgets/strengths_tab.h"

#include "utils/app_theme.h"
#include "utils/astro_bhava_bala.h"
#include "utils/astro_calc.h"
#include "utils/astro_shadbala.h"
#include "widgets/bhava_bala_bar_graph.h"
#include "widgets/bottom_sheet.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/columns_fit.h"
#include "widgets/scroll_page.h"
#include "widgets/shadbala_bar_graph.h"
#include "widgets/ui_text.h"
#include "widgets/varga_strength_sections.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace vt {

// Built on the first call and kept for the life of the program, so references into it stay valid.
// Position matters as well as content: vargaRow falls back to index 9, which is D10, and
// stepVargaKey wraps at 20, the number of rows. Adding, removing or moving a row means checking
// both numbers.
const QList<VargaRow> &vargaTable()
{
    static const QList<VargaRow> rows = {
        {"D1", 1, "Rashi", "Physical Body, General Karma & Foundation of Life"},
        {"D2", 2, "Hora", "Wealth, Food, Family Resources, Earning & Sustenance"},
        {"D3", 3, "Drekkana", "Siblings, Courage, Effort, Initiative & Vitality"},
        {"D4", 4, "Chaturthamsa", "Home, Property, Land, Mother & Fixed Assets"},
        {"D5", 5, "Panchamsa", "Authority, Power, Merit, Fame & Recognition"},
        {"D6", 6, "Shashthamsa", "Disease, Debt, Enemies, Competition & Obstacles"},
        {"D7", 7, "Saptamsa", "Children, Fertility, Creativity, Lineage & Progeny"},
        {"D8", 8, "Ashtamsa", "Longevity, Sudden Events, Hidden Transformation & Crisis"},
        {"D9", 9, "Navamsa", "Marriage, Dharma, Soul Fortune & True Strength of Planets"},
        {"D10", 10, "Dasamsa", "Career, Karma, Profession, Leadership & Public Status"},
        {"D11", 11, "Rudramsa", "Gains, Income, Networks, Elder Siblings & Fulfilment"},
        {"D12", 12, "Dvadasamsa", "Parents, Ancestry, Heritage & Inherited Patterns"},
        {"D16", 16, "Shodasamsa", "Vehicles, Conveyance, Comforts, Luxury & Happiness"},
        {"D20", 20, "Vimshamsa", "Spiritual Practice, Devotion, Mantra & Inner Evolution"},
        {"D24", 24, "Chaturvimshamsa", "Higher Education, Learning, Knowledge & Scholarship"},
        {"D27", 27, "Saptavimshamsa", "Strengths, Weaknesses, Resilience & Inner Capacity"},
        {"D30", 30, "Trimshamsa", "Misfortune, Hidden Arishta, Afflictions & Negative Karma"},
        {"D40", 40, "Khavedamsa", "Maternal Lineage Blessings, Auspiciousness & Ethics"},
        {"D45", 45, "Akshavedamsa", "Paternal Lineage Blessings, Character & Integrity"},
        {"D60", 60, "Shashtiamsa", "Deep Past-Life Root Karma & Final Confirmation"}};
    return rows;
}

const VargaRow &vargaRow(const QString &key)
{
    for (const VargaRow &r : vargaTable())
        if (r.key == key)
            return r;
    return vargaTable()[9];
}

// Finds the key's index and moves it round a ring of 20. A remainder can be negative in C++, so 20
// is added before the outer one: D1 with -1 gives (0 - 1 + 20) % 20 = 19, which is D60, and D60
// with +1 gives (19 + 1 + 20) % 20 = 0, back at D1.
QString stepVargaKey(const QString &key, int delta)
{
    const QList<VargaRow> &t = vargaTable();
    for (int i = 0; i < t.size(); ++i)
        if (t[i].key == key)
            return t[(i + delta % 20 + 20) % 20].key;
    return key;
}

// The varga's planets are held twice, in the flat list and again by house, and a QList<Planet>
// stores copies. Both have to be cleared, or a reader of one would see motion that the other
// denies. Fields other than isAtichari and dailySpeed stay as vargaChart set them.
VargaChart computeVarga(const KundliResult &chart, int division)
{
    VargaChart d = vargaChart(chart, division);
    const auto still = [](Planet &q) {
        q.isAtichari = false;
        q.dailySpeed = 0;
    };
    for (Planet &q : d.planets)
        still(q);
    for (QList<Planet> &house : d.houseMap)
        for (Planet &q : house)
            still(q);
    return d;
}

// The first check that fails gives the message, so a chart without planets gets that one even when
// its ascendant is bad too. The constructor calls this before it calculates any strength.
std::optional<QString> strengthsEmptyReason(const KundliResult &chart)
{
    if (chart.planets.isEmpty())
        return QStringLiteral("This chart has no planets yet, so there is nothing to weigh. Calculate the chart again "
                              "to see its strengths.");
    if (chart.ascendantSignNo < 1 || chart.ascendantSignNo > 12 || !std::isfinite(chart.ascendantDegree))
        return QStringLiteral("The ascendant of this chart is not one of the twelve signs, so its houses and "
                              "strengths cannot be counted.");
    // Outer planets are skipped, so a bad sign on one of them does not block the page; a single
    // bad planet among the rest does. The isfinite test turns away NaN and infinity, which a sign
    // in range does not rule out.
    for (const Planet &p : chart.planets)
        if (!chart::isOuterPlanet(p.name) && (p.signNo < 1 || p.signNo > 12 || !std::isfinite(p.degree)))
            return QStringLiteral("Some planets of this chart have no valid sign, so their strengths cannot be "
                                  "measured. Check the birth details and calculate the chart again.");
    return std::nullopt;
}

namespace {

constexpr QRgb kBand = AppTheme::maroon;

// Builds one framed chart, with a header band above the drawing. style picks how the chart is
// drawn, while tag is just text in the header, so callers pass the style name twice to have it
// shown as well. The ascendant and houses come from data, so the drawing follows the varga and not
// the birth chart.
QWidget *chartBox(const QString &title, const QString &subtitle, const QString &tag, const QString &style,
                  const VargaChart &data, const QString &label, TranslationService *translation, QWidget *parent)
{
    QWidget *box = paintedBox(AppTheme::white, AppTheme::balaCardLine, 10, false, parent);
    box->setObjectName(QStringLiteral("vargaChartBox"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 8);
    v->setSpacing(6);
    QWidget *head = paintedBox(kBand, 0, 10, true, box);
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(10, 6, 10, 6);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(ui::tlabel(title, {.px = 13, .weight = 700, .color = AppTheme::gold, .maxLines = 1}, head));
    texts->addWidget(ui::tlabel(subtitle, {.px = 11, .color = AppTheme::white85, .maxLines = 1}, head));
    hl->addLayout(texts, 1);
    hl->addWidget(ui::tlabel(tag, {.px = 11, .weight = 700, .color = AppTheme::gold}, head));
    v->addWidget(head);
    ChartInput in;
    in.ascSign = data.ascSignNo;
    in.ascLongitude = data.ascLongitude;
    in.houseMap = data.houseMap;
    in.label = label;
    QWidget *view = makeChartView(style, in, box, translation);
    view->setMaximumHeight(360);
    v->addWidget(view, 0, Qt::AlignHCenter);
    return box;
}

} // namespace

StrengthsTab::StrengthsTab(const KundliResult &chart, TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_translation(translation)
{
    setObjectName(QStringLiteral("strengthsTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage(ScrollPage::Look{{16, 12, 16, 12}, 1280, 18, 0});
    outer->addWidget(page);
    QVBoxLayout *col = page->contentLayout();

    // The early return leaves the areas and both card pointers null, so shadbalaCard() and
    // bhavaBalaCard() return null for such a chart. showsEmptyState() tells callers when this is
    // the case.
    if (const auto reason = strengthsEmptyReason(m_chart)) {
        m_emptyShown = true;
        col->addWidget(ui::tlabel(QStringLiteral("Strengths & Vargas"), {.px = 20, .weight = 700, .color = kBand}));
        auto *msg = ui::tlabel(*reason, {.px = 14, .color = AppTheme::textDark, .wrap = true});
        msg->setObjectName(QStringLiteral("strengthsEmpty"));
        col->addWidget(msg);
        col->addStretch(1);
        return;
    }
    // Everything is built under its final parent (see section()).
    QWidget *column = page->contentWidget();
    m_vargaArea = new QWidget(column);
    col->addWidget(m_vargaArea);
    // The planet strengths feed the house calculation as well as the first graph, so they come
    // first. Neither graph depends on m_state, which is why they sit outside the two areas that a
    // rebuild clears.
    const QList<PlanetShadbala> shadbala = AstroShadbala::calculate(m_chart);
    m_shadbala = new ShadbalaBarGraphCard(shadbala, translation, column);
    col->addWidget(m_shadbala);
    m_bhava = new BhavaBalaBarGraphCard(AstroBhavaBala::calculate(m_chart, shadbala), translation, column);
    col->addWidget(m_bhava);
    m_vargaLower = new QWidget(column);
    col->addWidget(m_vargaLower);
    col->addStretch(1);
    // Comes last because the rebuild fills both m_vargaArea and m_vargaLower and tests just the
    // first for null.
    rebuildVargaArea();
}

// Rebuilds at once, where the page's own controls put it off to the event loop. A slot of a widget
// inside the varga area must not call this directly, since that widget would be deleted while its
// signal is still running. On an empty page the state is stored and nothing is drawn.
void StrengthsTab::setState(const StrengthsTabState &state)
{
    m_state = state;
    rebuildVargaArea();
}

void StrengthsTab::showVargaBrowser()
{
    auto *page = new ScrollPage(ScrollPage::Look{{16, 14, 16, 14}, 0, 8, AppTheme::balaPage});
    page->setObjectName(QStringLiteral("vargaBrowser"));
    page->setMinimumHeight(420);
    QVBoxLayout *col = page->contentLayout();
    auto *head = new QHBoxLayout;
    head->addWidget(ui::tlabel(QStringLiteral("Browse All Shodashavarga & Vargas (D1 to D60)"),
                               {.px = 16, .weight = 700, .color = AppTheme::gold, .wrap = true}),
                    1);
    auto *close = new QPushButton(ui::tr(QStringLiteral("Close")));
    close->setObjectName(QStringLiteral("vargaBrowserClose"));
    connect(close, &QPushButton::clicked, close, [close] { ModalOverlay::closeFor(close); });
    head->addWidget(close);
    col->addLayout(head);
    for (const VargaRow &r : vargaTable()) {
        const bool on = r.key == m_state.vargaKey;
        // "&&": a button reads a lone "&" as a shortcut mark.
        QString text = r.key + QStringLiteral(" · ") + ui::tr(r.name) + QLatin1Char('\n') + ui::tr(r.description);
        auto *b = new QPushButton(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
        b->setObjectName(QStringLiteral("browse:") + r.key);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; } ") +
                         (on ? AppTheme::buttonStyle({.fill = AppTheme::balaBrowseOn, .ink = AppTheme::gold, .border = AppTheme::gold,
                                                      .radius = 10, .padding = QStringLiteral("8px 12px"), .weight = 700})
                             : AppTheme::buttonStyle({.fill = AppTheme::balaBrowseFill, .ink = AppTheme::balaBrowseInk,
                                                      .border = AppTheme::balaBrowseLine, .radius = 10,
                                                      .padding = QStringLiteral("8px 12px")})));
        const QString key = r.key;
        connect(b, &QPushButton::clicked, this, [this, b, key] {
            m_state.vargaKey = key;
            ModalOverlay::closeFor(b);
            // Queued, so the click handler has returned before the varga area is rebuilt. With the
            // tab as context object, Qt drops the call if the tab is destroyed first.
            QMetaObject::invokeMethod(this, [this] { rebuildVargaArea(); }, Qt::QueuedConnection);
        });
        col->addWidget(b);
    }
    showBottomSheet(this, page, 0.9);
}

// Throws away what the two varga areas hold and builds it afresh from m_state, so no control or
// chart has to be updated in step with another. The graphs between the areas are left alone.
void StrengthsTab::rebuildVargaArea()
{
    if (!m_vargaArea)
        return;
    for (QWidget *area : {m_vargaArea, m_vargaLower}) {
        // The old layout has to go first: Qt does not install a second one on a widget that still
        // has one, and deleting a layout leaves its widgets alive. On the first run there is no
        // layout, and delete on null does nothing.
        delete area->layout();
        // Direct children are enough, because each takes its descendants with it. A recursive
        // search would also list widgets that are already gone by the time qDeleteAll reaches
        // them.
        qDeleteAll(area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    }
    auto *v = new QVBoxLayout(m_vargaArea);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    auto *lower = new QVBoxLayout(m_vargaLower);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->setSpacing(18);
    // For a key the table lacks this is the D10 row, while m_state keeps the unknown key. The
    // labels and charts below therefore go by row and not by the state.
    const VargaRow &row = vargaRow(m_state.vargaKey);

    // Control bar: varga picker, view mode, chart style.
    auto *bar = new QFrame(m_vargaArea);
    bar->setObjectName(QStringLiteral("strengthsControls"));
    // The id selector keeps the bar's fill to the bar, while the QPushButton and QComboBox rules
    // reach the controls inside it. The rule for "on" reads the dynamic property set by the button
    // helper; no repolish is needed, because a change of state makes new buttons.
    bar->setStyleSheet(QStringLiteral(
        "#strengthsControls{background:%1;border-radius:10px;}"
        "QPushButton{color:%2;background:%3;border:1px solid %4;"
        "border-radius:12px;padding:4px 10px;font-weight:600;}"
        "QPushButton[on=\"true\"]{color:%1;background:%5;border-color:%5;font-weight:700;}"
        "QComboBox{padding:3px 8px;border-radius:6px;background:%2;color:%1;}")
                           .arg(AppTheme::css(AppTheme::maroon), AppTheme::css(AppTheme::white), AppTheme::css(AppTheme::balaControlFill),
                                AppTheme::css(AppTheme::balaControlLine), AppTheme::css(AppTheme::gold)));
    auto *bl = new QVBoxLayout(bar);
    bl->setContentsMargins(10, 8, 10, 8);
    // Three groups (varga, view mode, chart style) that go on in further
    // lines where the page is narrow, and flow within themselves when one
    // alone is wider than the page.
    auto *groups = new WrapRow(bar, 10, WrapRow::Wrap::Flow);
    groups->setObjectName(QStringLiteral("strengthsControlGroups"));
    bl->addWidget(groups);
    WrapRow *group = nullptr;
    // Opens a group and points the variable at it. The button helper captures that variable by
    // reference, so a button lands in the group opened last, and newGroup has to run before the
    // first button because group starts as null.
    const auto newGroup = [&] {
        group = new WrapRow(groups, 6, WrapRow::Wrap::Flow);
        groups->add(group);
    };
    auto button = [&](const QString &english, bool on, const QString &name, auto onClick) {
        auto *b = new QPushButton(ui::tr(english), group);
        b->setObjectName(name);
        b->setProperty("on", on);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, onClick);
        group->add(b);
        return b;
    };
    newGroup();
    // The rebuild is queued because it deletes the very button whose click is being handled; run
    // directly, it would free the sender in the middle of its own signal. The other controls here
    // that change the state do the same.
    button(QStringLiteral("‹"), false, QStringLiteral("vargaPrev"), [this] {
        m_state.vargaKey = stepVargaKey(m_state.vargaKey, -1);
        QMetaObject::invokeMethod(this, [this] { rebuildVargaArea(); }, Qt::QueuedConnection);
    });
    auto *combo = new QComboBox(group);
    combo->setObjectName(QStringLiteral("vargaPicker"));
    for (const VargaRow &r : vargaTable())
        combo->addItem(r.key + QStringLiteral(" — ") + ui::tr(r.name), r.key);
    // Searches by row.key, so an unknown key in the state shows as D10 instead of an empty picker.
    // Qt sends activated for a choice by the user and not for this call, so filling the picker
    // starts no rebuild.
    combo->setCurrentIndex(combo->findData(row.key));
    connect(combo, &QComboBox::activated, this, [this, combo](int i) {
        m_state.vargaKey = combo->itemData(i).toString();
        QMetaObject::invokeMethod(this, [this] { rebuildVargaArea(); }, Qt::QueuedConnection);
    });
    group->add(combo);
    button(QStringLiteral("›"), false, QStringLiteral("vargaNext"), [this] {
        m_state.vargaKey = stepVargaKey(m_state.vargaKey, +1);
        QMetaObject::invokeMethod(this, [this] { rebuildVargaArea(); }, Qt::QueuedConnection);
    });
    button(QStringLiteral("Browse All 60 Vargas"), false, QStringLiteral("vargaBrowse"), [this] { showVargaBrowser(); });
    newGroup();
    // Names the third chart that the Tri-Varga branch below draws: D10 when D1 is picked, as D1 is
    // already the first chart, otherwise the picked division, so D7 gives "Tri-Varga (D1+D9+D7)".
    const QString triLabel = row.key == QLatin1String("D1") ? QStringLiteral("Tri-Varga (D1+D9+D10)")
                                                           : QStringLiteral("Tri-Varga (D1+D9+") + row.key + ")";
    // The first string of a pair is what the button shows, the second what m_state.viewMode stores
    // and the branches below compare. The label may vary with the division; the stored value must
    // not.
    const QList<std::pair<QString, QString>> modes = {{triLabel, QStringLiteral("Tri-Varga")},
                                                      {QStringLiteral("3 Regional Styles (North/South/East)"),
                                                       QStringLiteral("3 Regional Styles")},
                                                      {QStringLiteral("Single Focus"), QStringLiteral("Single Focus")}};
    for (const auto &[label, mode] : modes)
        button(label, m_state.viewMode == mode, QStringLiteral("mode:") + mode, [this, mode] {
            m_state.viewMode = mode;
            QMetaObject::invokeMethod(this, [this] { rebuildVargaArea(); }, Qt::QueuedConnection);
        });
    newGroup();
    for (const QString &style : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")})
        button(style, m_state.chartStyle == style, QStringLiteral("style:") + style, [this, style] {
            m_state.chartStyle = style;
            QMetaObject::invokeMethod(this, [this] { rebuildVargaArea(); }, Qt::QueuedConnection);
        });
    v->addWidget(bar);

    // Banner with the varga's theme.
    QWidget *banner = paintedBox(AppTheme::balaPanel, AppTheme::balaPanelLine, 10, false, m_vargaArea);
    banner->setObjectName(QStringLiteral("vargaBanner"));
    auto *bv = new QVBoxLayout(banner);
    bv->setContentsMargins(14, 10, 14, 10);
    bv->setSpacing(4);
    bv->addWidget(ui::plainLabel(row.key + QStringLiteral(" · ") + ui::tr(row.name),
                                 {.px = 14, .weight = 700, .color = kBand}, banner));
    bv->addWidget(ui::tlabel(row.description, {.px = 13, .color = AppTheme::textDark, .wrap = true}, banner));
    bv->addWidget(ui::tlabel(QStringLiteral("Academic Decoding: Varga Lagna is treated as House 1 in Parashari analysis"),
                             {.px = 12, .color = AppTheme::inkGreyMuted, .italic = true, .wrap = true}, banner));
    v->addWidget(banner);

    // Chart section.
    const VargaChart selected = computeVarga(m_chart, row.division);
    auto *charts = new QHBoxLayout;
    charts->setSpacing(12);
    const QString nameKey = row.key + QLatin1Char(' ') + ui::tr(row.name);
    if (m_state.viewMode == QLatin1String("Single Focus")) {
        auto *one = chartBox(nameKey + ui::tr(QStringLiteral(" Chart")), row.description, m_state.chartStyle,
                             m_state.chartStyle, selected, row.key + QLatin1Char(' ') + row.name + QStringLiteral(" Chart"),
                             m_translation, m_vargaArea);
        one->setMaximumWidth(460);
        charts->addStretch(1);
        charts->addWidget(one, 2);
        charts->addStretch(1);
    } else if (m_state.viewMode == QLatin1String("3 Regional Styles")) {
        // One set of positions is drawn in three styles, so the style chosen in the control bar
        // has no effect in this mode.
        charts->addWidget(chartBox(nameKey + QStringLiteral(" (North Indian)"), QStringLiteral("Diamond Lagna-centric structure"),
                                   QStringLiteral("North"), QStringLiteral("North"), selected,
                                   QStringLiteral("North Indian Style"), m_translation, m_vargaArea), 1);
        charts->addWidget(chartBox(nameKey + QStringLiteral(" (South Indian)"), QStringLiteral("Fixed zodiac clockwise houses"),
                                   QStringLiteral("South"), QStringLiteral("South"), selected,
                                   QStringLiteral("South Indian Style"), m_translation, m_vargaArea), 1);
        charts->addWidget(chartBox(nameKey + QStringLiteral(" (East Indian)"), QStringLiteral("Bengali / Odia triangular format"),
                                   QStringLiteral("Bengali"), QStringLiteral("Bengali"), selected,
                                   QStringLiteral("East Indian Style"), m_translation, m_vargaArea), 1);
    } else {
        const bool d1 = row.key == QLatin1String("D1");
        const VargaRow &third = d1 ? vargaRow(QStringLiteral("D10")) : row;
        const QString st = m_state.chartStyle;
        charts->addWidget(chartBox(QStringLiteral("D-1 Rashi (Root Natal Lagna)"),
                                   QStringLiteral("Body, General Karma & Baseline Promise"), st, st,
                                   computeVarga(m_chart, 1), QStringLiteral("D1 Natal Chart"), m_translation, m_vargaArea), 1);
        charts->addWidget(chartBox(QStringLiteral("D-9 Navamsha (Dharma & Potential)"),
                                   QStringLiteral("Soul Strength, Fortune & Confirmation"), st, st,
                                   computeVarga(m_chart, 9), QStringLiteral("D9 Navamsha Chart"), m_translation, m_vargaArea), 1);
        // For a division other than D1, third is the picked row itself and its chart is already in
        // selected. D10 is computed here for the D1 case alone.
        charts->addWidget(chartBox(third.key + QLatin1Char(' ') + third.name +
                                       (d1 ? QStringLiteral(" (Career & Karma)") : QStringLiteral(" (Academic)")),
                                   third.description, st, st, d1 ? computeVarga(m_chart, 10) : selected,
                                   third.key + QStringLiteral(" Chart"), m_translation, m_vargaArea), 1);
    }
    v->addLayout(charts);
    // The charts stack when the window is too narrow for them side by side.
    new ColumnsFit(charts, ColumnsFit::pageOf(m_vargaArea), 16 + 16);
    v->addSpacing(6);

    // The call below sets these two through its out parameters and returns another widget for the
    // upper area. They go under the graphs, so they can be added to the lower layout only after
    // that call.
    QWidget *dignity = nullptr, *aspects = nullptr;
    v->addWidget(buildVargaStrengthSections(m_chart, row, selected, m_translation, &dignity, &aspects, m_vargaArea,
                                            m_vargaLower));
    lower->addWidget(dignity);
    lower->addWidget(aspects);
}

} // namespace vt
