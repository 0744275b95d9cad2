/*
 * Shows the divisional charts of one birth chart together with its planet and house strength
 * graphs. The constructor either shows a message and stops, or builds the page and its controls
 * once. From then on a click changes m_state and posts render(), which brings the controls up to
 * date and offers each PartSlot a key made of the state that part shows. Divisional charts come
 * from a cache filled on demand by varga(). The two strength cards depend on the birth chart
 * alone, so render() leaves them untouched.
 */
#include "widgets/modules/strengths/strengths_tab.h"

#include "utils/app_theme.h"
#include "utils/astro_bhava_bala.h"
#include "utils/astro_calc.h"
#include "utils/astro_shadbala.h"
#include "widgets/modules/strengths/bhava_bala_bar_graph.h"
#include "widgets/bottom_sheet.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/columns_fit.h"
#include "widgets/follow_text.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/modules/strengths/shadbala_bar_graph.h"
#include "widgets/ui_text.h"
#include "widgets/modules/strengths/varga_strength_sections.h"
#include "widgets/view_apply.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace vt {

// The order matters beyond the picker: stepVargaKey walks it, vargaRow falls back to a fixed
// position in it, and renderControls matches picker items to rows by index. The table is static,
// so references to its rows stay valid for the life of the program.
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
    // Position 9 is the tenth row, D10. Inserting a row before it would change the fallback.
    return vargaTable()[9];
}

// Works on positions in the table, not on division numbers, so one step on from D12 is D16.
QString stepVargaKey(const QString &key, int delta)
{
    const QList<VargaRow> &t = vargaTable();
    for (int i = 0; i < t.size(); ++i)
        if (t[i].key == key)
            return t[(i + delta % 20 + 20) % 20].key;
    return key;
}

VargaChart computeVarga(const KundliResult &chart, int division)
{
    VargaChart d = vargaChart(chart, division);
    // Clears just these two motion fields; the rest of the planet stays as vargaChart made it.
    const auto still = [](Planet &q) {
        q.isAtichari = false;
        q.dailySpeed = 0;
    };
    for (Planet &q : d.planets)
        still(q);
    // The house map holds its own Planet values, so clearing d.planets alone would leave the flags
    // set on the planets that the chart views take from the map.
    for (QList<Planet> &house : d.houseMap)
        for (Planet &q : house)
            still(q);
    return d;
}

// The checks run from the general to the particular and the first that fails gives the message.
// The constructor asks this before any strength is calculated, so the calculations start from
// signs within 1 to 12 and finite degrees.
std::optional<QString> strengthsEmptyReason(const KundliResult &chart)
{
    if (chart.planets.isEmpty())
        return QStringLiteral("This chart has no planets yet, so there is nothing to weigh. Calculate the chart again "
                              "to see its strengths.");
    if (chart.ascendantSignNo < 1 || chart.ascendantSignNo > 12 || !std::isfinite(chart.ascendantDegree))
        return QStringLiteral("The ascendant of this chart is not one of the twelve signs, so its houses and "
                              "strengths cannot be counted.");
    // Outer planets are passed over: one without a valid sign does not keep the rest of the page
    // from being shown.
    for (const Planet &p : chart.planets)
        if (!chart::isOuterPlanet(p.name) && (p.signNo < 1 || p.signNo > 12 || !std::isfinite(p.degree)))
            return QStringLiteral("Some planets of this chart have no valid sign, so their strengths cannot be "
                                  "measured. Check the birth details and calculate the chart again.");
    return std::nullopt;
}

namespace {

constexpr QRgb kBand = AppTheme::maroon;

// Builds one framed chart: a coloured head with title, subtitle and tag, and the chart view below
// it. The title is a function because it is joined from parts and has to be made again in a new
// language, while subtitle and tag are plain English texts that tlabel translates. Here `style`
// chooses the kind of chart view and `tag` is just the text shown in the head; the callers pass
// the same word for both.
QWidget *chartBox(std::function<QString()> title, const QString &subtitle, const QString &tag, const QString &style,
                  const VargaChart &data, const QString &label, TranslationService *translation, QWidget *parent)
{
    QWidget *box = paintedBox(AppTheme::white, AppTheme::balaCardLine, 10, false, parent);
    box->setObjectName(QStringLiteral("vargaChartBox"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 8);
    v->setSpacing(6);
    // Rounded at the top only, so the head fits the box's upper corners and meets the chart area
    // with a straight edge.
    QWidget *head = paintedBox(kBand, 0, 10, true, box);
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(10, 6, 10, 6);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(followText(ui::plainLabel(QString(), {.px = 13, .weight = 700, .color = AppTheme::gold, .wrap = true}, head),
                                std::move(title)));
    texts->addWidget(ui::tlabel(subtitle, {.px = 11, .color = AppTheme::white85, .wrap = true}, head));
    hl->addLayout(texts, 1);
    hl->addWidget(ui::tlabel(tag, {.px = 11, .weight = 700, .color = AppTheme::gold}, head));
    v->addWidget(head);
    // The view takes its sign, longitude and houses from the divisional chart, not from the birth
    // chart.
    ChartInput in;
    in.ascSign = data.ascSignNo;
    in.ascLongitude = data.ascLongitude;
    in.houseMap = data.houseMap;
    in.label = label;
    QWidget *view = makeChartView(style, in, box, translation);
    view->setMaximumHeight(360);
    v->addStretch(1); // charts side by side line up under heads of one or two lines
    v->addWidget(view, 0, Qt::AlignHCenter);
    return box;
}

} // namespace

// Order matters here: the empty check comes first, both varga containers must exist before
// buildVargaArea() fills them, and render() needs the slots and controls made there. The language
// hook comes last, so it can only call render() on a complete page.
StrengthsTab::StrengthsTab(const KundliResult &chart, TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_translation(translation)
{
    setObjectName(QStringLiteral("strengthsTab"));
    // The sheet is limited to the control bar by its object name. The chosen look hangs on the
    // dynamic property "on", which renderControls sets: such a button swaps to maroon text on
    // gold.
    setStyleSheet(QStringLiteral(
        "#strengthsControls{background:%1;border-radius:10px;}"
        "#strengthsControls QPushButton{color:%2;background:%3;border:1px solid %4;"
        "border-radius:12px;padding:4px 10px;font-weight:600;}"
        "#strengthsControls QPushButton[on=\"true\"]{color:%1;background:%5;border-color:%5;font-weight:700;}"
        "#strengthsControls QComboBox{padding:3px 8px;border-radius:6px;background:%2;color:%1;}")
                      .arg(AppTheme::css(AppTheme::maroon), AppTheme::css(AppTheme::white), AppTheme::css(AppTheme::balaControlFill),
                           AppTheme::css(AppTheme::balaControlLine), AppTheme::css(AppTheme::gold)));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage(ScrollPage::Look{{16, 12, 16, 12}, 1280, 18, 0});
    outer->addWidget(page);
    QVBoxLayout *col = page->contentLayout();

    if (const auto reason = strengthsEmptyReason(m_chart)) {
        // Leaving here keeps m_vargaArea null, which is how render() knows that there is nothing
        // to update. The card pointers stay null as well, so callers of shadbalaCard() and
        // bhavaBalaCard() have to expect that.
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
    // Calculated once and used twice: the planet card shows these records and the house
    // calculation takes them as input.
    const QList<PlanetShadbala> shadbala = AstroShadbala::calculate(m_chart);
    m_shadbala = new ShadbalaBarGraphCard(shadbala, translation, column);
    col->addWidget(m_shadbala);
    m_bhava = new BhavaBalaBarGraphCard(AstroBhavaBala::calculate(m_chart, shadbala), translation, column);
    col->addWidget(m_bhava);
    // Placed after the two graphs, so that dignity and aspects appear below them although they are
    // built together with the sections in the upper area.
    m_vargaLower = new QWidget(column);
    col->addWidget(m_vargaLower);
    col->addStretch(1);
    buildVargaArea();
    render();
    // The parts stay: their labels follow the language, the controls are given their texts again.
    onLanguageSwitch(this, m_translation ? *m_translation : viewTranslation(), [this] { render(); });
}

// Also works in the empty state: the state is stored and render() returns at once.
void StrengthsTab::setState(const StrengthsTabState &state)
{
    m_state = state;
    render();
}

// Builds the list anew on each opening, so its texts are in the current language and the mark sits
// on the current varga.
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
    // The button itself is handed to closeFor, so the handler needs no pointer to the sheet that
    // holds it.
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
        b->setProperty("role", QStringLiteral("vargaBrowse")); // the look: a rule of the application sheet
        b->setProperty("on", on);
        const QString key = r.key;
        // The key is copied into the handler because the loop variable is gone when the click
        // comes. The new key is stored at once, but the redraw is queued: it runs from the event
        // loop after this handler has returned, and Qt drops it if the tab has been destroyed by
        // then.
        connect(b, &QPushButton::clicked, this, [this, b, key] {
            m_state.vargaKey = key;
            ModalOverlay::closeFor(b);
            QMetaObject::invokeMethod(this, [this] { render(); }, Qt::QueuedConnection);
        });
        col->addWidget(b);
    }
    showBottomSheet(this, page, 0.9);
}

// Lays out the fixed frame in both containers: the controls, then a PartSlot for each part that
// can change. The slots are created empty and receive their content from render(), so the layout
// itself is never rebuilt.
void StrengthsTab::buildVargaArea()
{
    auto *v = new QVBoxLayout(m_vargaArea);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    auto *lower = new QVBoxLayout(m_vargaLower);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->setSpacing(18);
    v->addWidget(buildControls());
    m_banner = new PartSlot(m_vargaArea);
    m_charts = new PartSlot(m_vargaArea);
    m_sections = new PartSlot(m_vargaArea);
    v->addWidget(m_banner);
    v->addWidget(m_charts);
    v->addSpacing(6);
    v->addWidget(m_sections);
    m_dignity = new PartSlot(m_vargaLower);
    m_aspects = new PartSlot(m_vargaLower);
    lower->addWidget(m_dignity);
    lower->addWidget(m_aspects);
}

// Control bar: varga picker, view mode, chart style; built once, set by renderControls.
QWidget *StrengthsTab::buildControls()
{
    auto *bar = new QFrame(m_vargaArea);
    bar->setObjectName(QStringLiteral("strengthsControls")); // its look: the tab's sheet
    auto *bl = new QVBoxLayout(bar);
    bl->setContentsMargins(10, 8, 10, 8);
    // Three groups (varga, view mode, chart style) that go on in further
    // lines where the page is narrow, and flow within themselves when one
    // alone is wider than the page.
    auto *groups = new WrapRow(bar, 10, WrapRow::Wrap::Flow);
    groups->setObjectName(QStringLiteral("strengthsControlGroups"));
    bl->addWidget(groups);
    // Both lambdas below use this variable by reference: newGroup() moves it to a fresh row and
    // button() adds to whichever row is current. A newGroup() call therefore has to come before
    // the first button, and its place decides where the buttons that follow it end up.
    WrapRow *group = nullptr;
    const auto newGroup = [&] {
        group = new WrapRow(groups, 6, WrapRow::Wrap::Flow);
        groups->add(group);
    };
    // `english` names the button's text (translated by renderControls); `on`
    // is the state value that marks it chosen.
    auto button = [&](const QString &english, const QString &on, const QString &name, auto onClick) {
        auto *b = new QPushButton(group);
        b->setObjectName(name);
        b->setProperty("vtLabel", english);
        b->setProperty("vtOnValue", on);
        b->setProperty("on", false);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, onClick);
        group->add(b);
        m_controlButtons.append(b);
        return b;
    };
    // Copied by value into the click handlers, which run long after this function has returned.
    // Queuing lets the signal that caused the change finish before parts of the page are replaced.
    const auto later = [this] { QMetaObject::invokeMethod(this, [this] { render(); }, Qt::QueuedConnection); };
    newGroup();
    button(QStringLiteral("‹"), QString(), QStringLiteral("vargaPrev"), [this, later] {
        m_state.vargaKey = stepVargaKey(m_state.vargaKey, -1);
        later();
    });
    m_picker = new QComboBox(group);
    m_picker->setObjectName(QStringLiteral("vargaPicker"));
    // The items get only their key as data; renderControls supplies the texts. They must stay in
    // table order, since it reads the row by item index.
    for (const VargaRow &r : vargaTable())
        m_picker->addItem(QString(), r.key);
    // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so the index
    // set by renderControls does not start another render.
    connect(m_picker, &QComboBox::activated, this, [this, later](int i) {
        m_state.vargaKey = m_picker->itemData(i).toString();
        later();
    });
    group->add(m_picker);
    button(QStringLiteral("›"), QString(), QStringLiteral("vargaNext"), [this, later] {
        m_state.vargaKey = stepVargaKey(m_state.vargaKey, +1);
        later();
    });
    button(QStringLiteral("Browse All 60 Vargas"), QString(), QStringLiteral("vargaBrowse"), [this] { showVargaBrowser(); });
    newGroup();
    // Each pair is the button's English label and the mode value kept in the state. The first
    // label is empty because renderControls composes it from the selected varga. buildCharts
    // compares the mode values as text, so both places must use the same spelling.
    const QList<std::pair<QString, QString>> modes = {{QString(), QStringLiteral("Tri-Varga")},
                                                      {QStringLiteral("3 Regional Styles (North/South/East)"),
                                                       QStringLiteral("3 Regional Styles")},
                                                      {QStringLiteral("Single Focus"), QStringLiteral("Single Focus")}};
    for (const auto &[label, mode] : modes)
        button(label, QStringLiteral("mode:") + mode, QStringLiteral("mode:") + mode, [this, mode, later] {
            m_state.viewMode = mode;
            later();
        });
    newGroup();
    for (const QString &style : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")})
        button(style, QStringLiteral("style:") + style, QStringLiteral("style:") + style, [this, style, later] {
            m_state.chartStyle = style;
            later();
        });
    return bar;
}

// Brings the existing controls in line with the state and the language. It takes the resolved row
// and not the key in the state, so the picker has an item to show even for a key the table lacks.
void StrengthsTab::renderControls(const VargaRow &row)
{
    for (int i = 0; i < m_picker->count(); ++i) {
        const QString text = vargaTable()[i].key + QStringLiteral(" — ") + ui::tr(vargaTable()[i].name);
        // Texts are written only where they differ, which spares the picker needless updates when
        // just the mode or style has changed.
        if (m_picker->itemText(i) != text) m_picker->setItemText(i, text);
    }
    m_picker->setCurrentIndex(m_picker->findData(row.key));
    // The label names the charts that buildCharts will show: D7 gives "Tri-Varga (D1+D9+D7)",
    // while D1, already the first of the three, is joined by D10 instead.
    const QString triLabel = row.key == QLatin1String("D1") ? QStringLiteral("Tri-Varga (D1+D9+D10)")
                                                           : QStringLiteral("Tri-Varga (D1+D9+") + row.key + ")";
    for (QPushButton *b : std::as_const(m_controlButtons)) {
        const QString onValue = b->property("vtOnValue").toString();
        const QString english = onValue == QLatin1String("mode:Tri-Varga") ? triLabel : b->property("vtLabel").toString();
        if (b->text() != ui::tr(english)) b->setText(ui::tr(english));
        // The prefixes keep modes and styles apart in one property. Buttons with an empty value,
        // such as the step buttons, match neither side and stay unmarked.
        const bool on = onValue == QStringLiteral("mode:") + m_state.viewMode || onValue == QStringLiteral("style:") + m_state.chartStyle;
        // Polishing again is comparatively costly, so it is kept for buttons whose mark really
        // changes.
        if (b->property("on").toBool() != on) {
            b->setProperty("on", on);
            b->style()->unpolish(b); // the sheet reads the property
            b->style()->polish(b);
        }
    }
}

// The one place where state becomes visible. It can be called at any time, also when nothing has
// changed, since each slot is given a key that tells it what its content depends on.
void StrengthsTab::render()
{
    if (!m_vargaArea)
        return;
    const VargaRow &row = vargaRow(m_state.vargaKey);
    renderControls(row);
    const QString &shown = row.key;
    m_banner->apply(shown, [this, &row](QWidget *p) { return buildBanner(row, p); });
    // The charts depend on mode and style as well, so all three values go into the key, for
    // example "D9|Single Focus|North". A new setting that alters the charts has to be added here,
    // or the old ones would stay.
    m_charts->apply(shown + QLatin1Char('|') + m_state.viewMode + QLatin1Char('|') + m_state.chartStyle,
                    [this, &row](QWidget *p) { return buildCharts(row, p); });
    // One build makes three widgets: the matrix is returned to this slot, while dignity and
    // aspects are left in the two m_made pointers. This slot therefore has to be applied before
    // the two below, and when it reports a new build they are invalidated so that they take the
    // new widgets.
    if (m_sections->apply(shown, [this, &row](QWidget *p) {
            m_madeDignity = m_madeAspects = nullptr;
            return buildVargaStrengthSections(m_chart, row, varga(row.division), m_translation, &m_madeDignity, &m_madeAspects, p,
                                              m_vargaLower);
        })) {
        m_dignity->invalidate();
        m_aspects->invalidate();
    }
    m_dignity->apply(shown, [this](QWidget *) { return m_madeDignity; });
    m_aspects->apply(shown, [this](QWidget *) { return m_madeAspects; });
}

// Looks the division up and computes it on the first request. The method is const for its callers,
// hence the mutable cache. Entries never go stale, because m_chart is set in the constructor and
// not changed afterwards.
const VargaChart &StrengthsTab::varga(int division) const
{
    auto it = m_vargas.find(division);
    if (it == m_vargas.end())
        it = m_vargas.insert(division, computeVarga(m_chart, division));
    return *it;
}

// Banner with the varga's theme.
QWidget *StrengthsTab::buildBanner(const VargaRow &row, QWidget *parent) const
{
    QWidget *banner = paintedBox(AppTheme::balaPanel, AppTheme::balaPanelLine, 10, false, parent);
    banner->setObjectName(QStringLiteral("vargaBanner"));
    auto *bv = new QVBoxLayout(banner);
    bv->setContentsMargins(14, 10, 14, 10);
    bv->setSpacing(4);
    bv->addWidget(followText(ui::plainLabel(QString(), {.px = 14, .weight = 700, .color = kBand}, banner),
                             [key = row.key, name = row.name] { return key + QStringLiteral(" · ") + ui::tr(name); }));
    bv->addWidget(ui::tlabel(row.description, {.px = 13, .color = AppTheme::textDark, .wrap = true}, banner));
    bv->addWidget(ui::tlabel(QStringLiteral("Academic Decoding: Varga Lagna is treated as House 1 in Parashari analysis"),
                             {.px = 12, .color = AppTheme::inkGreyMuted, .italic = true, .wrap = true}, banner));
    return banner;
}

// The chart section of the view mode.
QWidget *StrengthsTab::buildCharts(const VargaRow &row, QWidget *parent) const
{
    auto *holder = new QWidget(parent);
    auto *charts = new QHBoxLayout(holder);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->setSpacing(12);
    const VargaChart &selected = varga(row.division);
    // The titles join the division's key and its translated name.
    const auto named = [key = row.key, name = row.name](const QString &english) {
        return [key, name, english] { return key + QLatin1Char(' ') + ui::tr(name) + ui::tr(english); };
    };
    if (m_state.viewMode == QLatin1String("Single Focus")) {
        auto *one = chartBox(named(QStringLiteral(" Chart")), row.description, m_state.chartStyle,
                             m_state.chartStyle, selected, row.key + QLatin1Char(' ') + row.name + QStringLiteral(" Chart"),
                             m_translation, holder);
        // With stretches of 1, 2 and 1 the chart takes about half the width in the middle, up to
        // this limit.
        one->setMaximumWidth(460);
        charts->addStretch(1);
        charts->addWidget(one, 2);
        charts->addStretch(1);
    } else if (m_state.viewMode == QLatin1String("3 Regional Styles")) {
        charts->addWidget(chartBox(named(QStringLiteral(" (North Indian)")), QStringLiteral("Diamond Lagna-centric structure"),
                                   QStringLiteral("North"), QStringLiteral("North"), selected,
                                   QStringLiteral("North Indian Style"), m_translation, holder), 1);
        charts->addWidget(chartBox(named(QStringLiteral(" (South Indian)")), QStringLiteral("Fixed zodiac clockwise houses"),
                                   QStringLiteral("South"), QStringLiteral("South"), selected,
                                   QStringLiteral("South Indian Style"), m_translation, holder), 1);
        charts->addWidget(chartBox(named(QStringLiteral(" (East Indian)")), QStringLiteral("Bengali / Odia triangular format"),
                                   QStringLiteral("Bengali"), QStringLiteral("Bengali"), selected,
                                   QStringLiteral("East Indian Style"), m_translation, holder), 1);
    } else {
        // With D1 selected the third chart would repeat the first, so D10 takes its place, along
        // with its own description and title ending.
        const bool d1 = row.key == QLatin1String("D1");
        const VargaRow &third = d1 ? vargaRow(QStringLiteral("D10")) : row;
        const QString st = m_state.chartStyle;
        const auto fixed = [](const QString &english) { return [english] { return ui::tr(english); }; };
        charts->addWidget(chartBox(fixed(QStringLiteral("D-1 Rashi (Root Natal Lagna)")),
                                   QStringLiteral("Body, General Karma & Baseline Promise"), st, st,
                                   varga(1), QStringLiteral("D1 Natal Chart"), m_translation, holder), 1);
        charts->addWidget(chartBox(fixed(QStringLiteral("D-9 Navamsha (Dharma & Potential)")),
                                   QStringLiteral("Soul Strength, Fortune & Confirmation"), st, st,
                                   varga(9), QStringLiteral("D9 Navamsha Chart"), m_translation, holder), 1);
        charts->addWidget(chartBox([key = third.key, name = third.name, d1] {
                                       return ui::tr(key + QLatin1Char(' ') + name +
                                                     (d1 ? QStringLiteral(" (Career & Karma)") : QStringLiteral(" (Academic)")));
                                   },
                                   third.description, st, st, d1 ? varga(10) : selected,
                                   third.key + QStringLiteral(" Chart"), m_translation, holder), 1);
    }
    // The charts stack when the window is too narrow for them side by side.
    new ColumnsFit(charts, ColumnsFit::pageOf(m_vargaArea), 16 + 16);
    return holder;
}

} // namespace vt
