/*
 * Shows a Lal Kitab chart as one scrolling page: a banner, a row of section pills, the open
 * section and a fixed doctrine card. The public setters store a value in m_state or replace the
 * chart, then call render(), which hands each PartSlot a key made of what its content depends on,
 * so a part is built anew only when its key changes. Selection changes inside the Teva section
 * bypass that key and are set in place by renderTeva(). Taps reach the setters through queued
 * calls. The two free functions wrap painted scenes and tables that are laid out again on a
 * language change.
 */
#include "widgets/modules/lal_kitab/lal_kitab_tab.h"

#include "utils/app_theme.h"
#include "utils/clock.h"
#include "widgets/buttons.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/charts/lal_kitab_chart.h"
#include "widgets/follow_text.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab_pieces.h"
#include "widgets/layout_util.h"
#include "widgets/page_paint.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/view_apply.h"

#include <QGridLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace vt {

// ---- scene view ----

ScenePanel *lalKitabSceneView(LalKitabBuild build, std::function<void(int)> onHit, std::shared_ptr<const int> version)
{
    // The scene and its hits come from one layout: keep the last one so a
    // width is laid out once for both.
    struct Last {
        // A negative width marks the layout as missing: no real panel width equals it, so the next
        // request builds.
        double width = -1;
        int version = 0;
        LalKitabLaidOut laid;
    };
    // Shared, because the closure below is copied into both the scene and the hits callbacks; with
    // a plain copy each would keep its own cache and lay the same width out twice.
    auto last = std::make_shared<Last>();
    auto at = [build = std::move(build), last, version = std::move(version)](double width) -> const LalKitabLaidOut & {
        const int v = version ? *version : 0;
        // The version covers content that changes while the width stays the same. Whoever changes
        // the data behind build must raise it, or the old layout is returned. Without a version
        // pointer it stays 0 and only the width counts.
        if (width != last->width || v != last->version) {
            last->laid = build(width);
            last->width = width;
            last->version = v;
        }
        // The reference points into the shared cache, so a later request with another width or
        // version overwrites what it refers to. Use it before asking again.
        return last->laid;
    };
    auto *panel = new ScenePanel([at](double width) { return at(width).scene; }, 200);
    // Its texts are said at layout: a new language lays it out again.
    ui::onLanguageChanged(panel, [last, panel] {
        last->width = -1;
        panel->relayout();
    });
    // Without a handler no hits are set, and the panel only paints.
    if (onHit) {
        panel->setHits(
            [at](double width) {
                QList<ScenePanel::Hit> hits;
                const QList<QRectF> &rects = at(width).hits;
                // The key of a hit is its position in the list, turned back into a number for
                // onHit: the fifth rectangle has key "4" and calls onHit(4).
                for (int i = 0; i < rects.size(); ++i) hits.append({rects[i], QString::number(i)});
                return hits;
            },
            [onHit = std::move(onHit)](const QString &key) { onHit(key.toInt()); });
    }
    return panel;
}

// ---- the tab ----

namespace {
// Used both for the page's margins and for working out the banner's columns, so the two stay in
// step.
constexpr int kPageMargin = 16;

// The looks of the tab's buttons in one sheet on the tab: the print action,
// the section pills (checked or not) and the chart's style switch (by "lkOn").
QString lalKitabSheet()
{
    using T = AppTheme;
    // The pill and style rules select on dynamic properties, not on object names. lkPill is the
    // same for each pill and the check picks its look, while lkOn has rules for 0 and 1 only, so a
    // button with another value gets neither look.
    return QStringLiteral("QPushButton#lkPrint { background: %1; color: %2; border: none; border-radius: 10px;"
                          " padding: 9px 16px; font-size: 13px; font-weight: 700; }\n"
                          "QPushButton#lkPrint:hover { background: %3; }\n")
               .arg(T::css(T::gold), T::css(T::maroon), T::css(T::goldHover)) +
           QStringLiteral("QPushButton[lkPill=\"true\"] { background: %1; color: %2; border: 1px solid %3; border-radius: 15px;"
                          " padding: 7px 14px; font-size: 12px; font-weight: 500; }\n"
                          "QPushButton[lkPill=\"true\"]:hover { border-color: %4; }\n"
                          "QPushButton[lkPill=\"true\"]:checked { background: %5; color: %6; border: 1.5px solid %4; font-weight: 700; }\n"
                          "QPushButton[lkPill=\"true\"]:checked { border-width: 2px; }\n")
               .arg(T::css(T::white), T::css(T::textDark), T::css(T::lkGreyBorder), T::css(T::gold), T::css(T::maroon), T::css(T::white)) +
           QStringLiteral("QPushButton[lkOn=\"0\"] { background: transparent; color: %1; border: none; border-radius: 7px;"
                          " padding: 5px 12px; font-size: 12px; font-weight: 500; }\n"
                          "QPushButton[lkOn=\"1\"] { background: %2; color: %3; border: none; border-radius: 7px;"
                          " padding: 5px 12px; font-size: 12px; font-weight: 700; }\n")
               .arg(T::css(T::textMuted), T::css(T::maroon), T::css(T::gold));
}

// A matrix row in the interface language: its label and its planets.
void _sayRow(LalKitabMatrixRow &r)
{
    // Overwrites the row in place, so it has to be given a freshly made English row; a row already
    // translated would be looked up by its translated text.
    r.label = ui::tr(r.label);
    for (QString &planet : r.planets) planet = ui::tr(planet);
}
} // namespace

// Paints a table at no less than its natural width inside a strip that scrolls sideways, so a
// narrow page scrolls the table rather than squeezing its columns. The returned scroll area has no
// parent set here; the caller adds it to a layout.
QWidget *lalKitabSidewaysTable(const LalKitabTable &table)
{
    // The table in the language of the moment, and its natural size in it.
    struct Said {
        LalKitabTable table;
        QSizeF natural;
    };
    const scene::TextMeasure measure = scene::defaultTextMeasure();
    // Shared by the paint callback and by the two steps below, so text replaced on a language
    // change is what the next layout reads.
    auto said = std::make_shared<Said>();
    const auto say = [said, table, measure] {
        // Starts again from the captured English table each time. Translating the previous result
        // instead would fail from the second language on, as its texts are no longer the English
        // keys.
        said->table = table;
        for (QString &h : said->table.heads) h = ui::tr(h);
        for (auto &row : said->table.rows)
            for (LalKitabCell &c : row) c.text = ui::tr(c.text);
        // Measured without a width limit and after the translation, since the size depends on the
        // words.
        said->natural = lalKitabTableScene(said->table, measure).size;
    };
    say();
    auto *view = new ScenePanel([said, measure](double width) { return lalKitabTableScene(said->table, measure, width); },
                                int(std::ceil(said->natural.width())));
    view->setObjectName(QStringLiteral("lkTable"));
    QScrollArea *area = sideStrip(view);
    const auto fit = [area, view, said] {
        // Rounded up so that the last column is not cut: a natural width of 512.3 gives a minimum
        // of 513.
        view->setMinimumWidth(int(std::ceil(said->natural.width())));
        // Leaves room for the horizontal scroll bar below the rows. With a natural height of 200.4
        // and a bar of 14 the area is 201 + 14 + 2 = 217 high.
        area->setFixedHeight(int(std::ceil(said->natural.height())) + area->horizontalScrollBar()->sizeHint().height() + 2);
    };
    fit();
    // The order matters: say() measures the new words, fit() reads that measure, and the relayout
    // then paints within the new minimum width.
    ui::onLanguageChanged(view, [say, fit, view] {
        say();
        fit();
        view->relayout();
    });
    return area;
}

// Wraps the loose result and input into a chart context and hands over to the constructor below,
// which does all the work.
LalKitabTab::LalKitabTab(KundliResult result, KundliInput input, const Clock &clock, std::function<void()> onPrint,
                         TranslationService *translation, QWidget *parent)
    : LalKitabTab(ChartContext::of(std::make_shared<const KundliInput>(std::move(input)),
                                   std::make_shared<const KundliResult>(std::move(result)), clock, translation),
                  std::move(onPrint), parent)
{
}

// Copies the chart result out of the context, so context.result must not be null. Only the empty
// frame of the page is made here; the parts that depend on the chart or the width wait for the
// first render().
LalKitabTab::LalKitabTab(const ChartContext &context, std::function<void()> onPrint, QWidget *parent)
    : QWidget(parent), m_result(*context.result), m_birthDate(lalKitabBirthDateOr1973(context)), m_print(std::move(onPrint)),
      m_translation(context.translation)
{
    setObjectName(QStringLiteral("lalKitabTab"));
    setStyleSheet(lalKitabSheet());
    // Set before any render, so the annual part starts at the age worked out from the context.
    m_state.selectedAge = lalKitabAge(context);
    buildPage();
    // Labels and painted parts follow a change of language by themselves;
    // the pills, the style buttons, the matrix rows and the annual part are
    // set again in place.
    if (m_translation)
        onLanguageSwitch(this, *m_translation, [this] {
            m_varshShown.clear();
            for (QPushButton *b : std::as_const(m_styleButtons))
                if (b) b->setText(ui::tr(b->property("lkLabel").toString()));
            if (m_built) render();
        });
    // Built at the first resize or show, once the window's width is known.
}

// Opens the section with this key. The fold is reset only when the section really changes, so a
// tap on the pill already open leaves an unfolded debts list as it is.
void LalKitabTab::setActiveSection(const QString &key)
{
    if (key != m_state.activeSection) {
        // The clear debts fold starts closed each time the section is opened.
        m_clearDebtsOpen = false;
        // The lookup gives null while the debts section has not been opened yet. Otherwise its
        // slot is invalidated, so that the closed fold shows when it is next applied.
        if (PartSlot *debts = m_sections.value(QStringLiteral("debts"))) debts->invalidate();
    }
    // render() runs even for the same key: clicking a checkable button that is checked unchecks
    // it, and renderPills() puts the check back.
    m_state.activeSection = key;
    render();
}

void LalKitabTab::setChartStyle(const QString &key)
{
    m_state.chartStyle = key;
    render();
}

// Numbers outside 1 to 12 are ignored and the current selection stays, so m_state.selectedHouse is
// not moved out of range from here.
void LalKitabTab::selectHouse(int house)
{
    if (house < 1 || house > 12) return;
    m_state.selectedHouse = house;
    render();
}

// Unlike a house number, an age out of range is moved to the nearest limit: 0 becomes 1 and 140
// becomes 100.
void LalKitabTab::setSelectedAge(int age)
{
    m_state.selectedAge = std::clamp(age, 1, 100);
    render();
}

// Replaces the chart and drops what was worked out from the old one before rendering. m_state is
// left alone, so the open section, chart style, selected house and selected age carry over to the
// new chart.
void LalKitabTab::setChart(KundliResult result, KundliInput input)
{
    m_result = std::move(result);
    m_birthDate = lalKitabBirthDateOr1973(BirthMoment::fromInput(input), input);
    m_analysis.reset();
    m_annualAge = -1;
    // The pills have a generation of their own, as invalidate() does not touch them; they are
    // rebuilt here because they are made with the number of active debts.
    ++m_pillsGeneration;
    invalidate();
    render();
}

// Runs the analysis on first use and keeps it until setChart() drops it, so repeated renders cost
// no new run. The reference it returns is valid only until then. m_analysisRuns counts the real
// runs.
const LalKitabAnalysis &LalKitabTab::analysis()
{
    if (!m_analysis) {
        m_analysis = LalKitabService::analyzeKundli(m_result, m_birthDate);
        ++m_analysisRuns;
    }
    return *m_analysis;
}

// Raises the generation that is part of the banner's and the sections' keys. Nothing is rebuilt
// until the next render(), and a hidden section waits until it is opened.
void LalKitabTab::invalidate()
{
    ++m_chartGeneration;
    m_varshShown.clear();
}

// The choice between wide and narrow goes by the window, not by the tab; the tab's own width
// serves only when the window has none yet.
int LalKitabTab::layoutWidth() const
{
    const QWidget *w = window();
    return w && w->width() > 0 ? w->width() : width();
}

// Called for each step of a drag, so it renders only when the page is not built yet or when a
// threshold is crossed.
void LalKitabTab::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const double inner = width() - 2 * kPageMargin - 36;
    // The limits are exclusive. A tab 800 wide leaves 800 - 32 - 36 = 732 and gets 4 columns, 768
    // leaves exactly 700 and gets 2, and 468 leaves 400 and gets 1. render() repeats this sum, so
    // change both together; if they differ, resizing could render at every step.
    const int columns = inner > 700 ? 4 : inner > 400 ? 2 : 1;
    if (!m_built || lalKitabWideLayout(layoutWidth()) != m_wide || columns != m_bannerColumns) render();
}

// Builds the page if no resize event came before the first show.
void LalKitabTab::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_built) render();
}

// Lays down the frame once: slots that stay for the life of the tab and are filled by render(),
// with the section slots going into their own box between the pills and the doctrine card.
void LalKitabTab::buildPage()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage(
        {.margins = {kPageMargin, kPageMargin, kPageMargin, 24}, .spacing = 14, .background = AppTheme::hubBg});
    outer->addWidget(page);
    m_column = page->contentLayout();
    QWidget *content = page->contentWidget();
    paintOnlyWhatChanges(content, page->viewport());
    m_banner = new PartSlot(content);
    m_pills = new PartSlot(content);
    auto [sections, box] = bareColumn(0);
    sections->setParent(content);
    m_sectionsBox = box;
    m_column->addWidget(m_banner);
    m_column->addWidget(m_pills);
    m_column->addWidget(sections);
    // The doctrine card depends on neither chart nor state, so it sits outside the slots and is
    // not rebuilt.
    QWidget *doctrine = buildDoctrineCard();
    doctrine->setParent(content);
    m_column->addWidget(doctrine);
    m_column->addStretch(1);
}

// Gives the slot of a section and makes it at the first request, so a section that is never opened
// costs nothing. Slots are kept afterwards, and going back to a section can reuse its content.
PartSlot *LalKitabTab::sectionSlot(const QString &key)
{
    // A reference to the map's own entry, so the assignment below is stored; a new key starts as
    // null.
    PartSlot *&slot = m_sections[key];
    if (!slot) {
        slot = new PartSlot(m_sectionsBox->parentWidget());
        m_sectionsBox->addWidget(slot);
    }
    return slot;
}

// Brings the page in line with the current chart, state and width. Calling it again with nothing
// changed is cheap, since the keys match and only the small in-place updates run.
void LalKitabTab::render()
{
    m_built = true;
    // The width class and the column count come first, because the builders called below read
    // them; the banner's grid divides by m_bannerColumns.
    m_wide = lalKitabWideLayout(layoutWidth());
    const double inner = width() - 2 * kPageMargin - 36;
    m_bannerColumns = inner > 700 ? 4 : inner > 400 ? 2 : 1;
    const LalKitabAnalysis &a = analysis();
    const int active = a.activeDebtCount();
    const QString chart = QString::number(m_chartGeneration);
    // The key joins chart generation, width class and columns, such as "0|1|4" for the first chart
    // in a wide window with four columns. Anything else the banner comes to depend on must be
    // added to it.
    m_banner->apply(QStringLiteral("%1|%2|%3").arg(chart).arg(m_wide).arg(m_bannerColumns), [&](QWidget *p) {
        QWidget *w = buildExecutiveBanner(a.tevaType, active);
        w->setParent(p);
        return w;
    });
    // The width is not in this key, as the row wraps its pills by itself. Nor are the language and
    // the open section, which renderPills() sets on the existing chips.
    m_pills->apply(QString::number(m_pillsGeneration), [&](QWidget *p) {
        QWidget *w = buildSectionPills(active);
        w->setParent(p);
        return w;
    });
    renderPills();
    const QString &s = m_state.activeSection;
    PartSlot *shown = sectionSlot(s);
    // Only the shown slot is applied below. A hidden one keeps its old content and key, and is
    // compared and rebuilt when it is opened again.
    for (PartSlot *slot : std::as_const(m_sections)) slot->setVisible(slot == shown);
    shown->apply(QStringLiteral("%1|%2").arg(chart).arg(m_wide), [&](QWidget *p) {
        QWidget *body = buildSection(s, a);
        body->setObjectName(QStringLiteral("lkSection_") + s);
        body->setParent(p);
        return body;
    });
    // These run after the section's content exists, because they fill or update widgets that the
    // section builder has just made. The selected house, style and age are not in the section's
    // key, so a tap does not rebuild the section.
    if (s == QLatin1String("teva")) renderTeva(a);
    else if (s == QLatin1String("varshphal")) renderVarshphal();
}

// The final return also takes any key not listed above it, so an unknown key shows the remedies.
QWidget *LalKitabTab::buildSection(const QString &s, const LalKitabAnalysis &a)
{
    if (s == QLatin1String("teva")) return buildTevaSection(a);
    if (s == QLatin1String("ghat")) return buildGhatSection(a.ghatChakra, a.favorablePoints);
    if (s == QLatin1String("planets")) return buildPlanetsSection(a.planets);
    if (s == QLatin1String("debts")) return buildDebtsSection(a.debts, a.tevaType);
    if (s == QLatin1String("drishti")) return buildDrishtiSection(a);
    if (s == QLatin1String("varshphal")) return buildVarshphalSection();
    return buildRemediesSection(a.planets);
}

// Brings the Teva section in line with the selected house and chart style. On the first call after
// the section is built it also fills the three empty slots that buildTevaSection() left.
void LalKitabTab::renderTeva(const LalKitabAnalysis &a)
{
    // The chart card and the matrix are made once with the section and set
    // again; the inspector's content is the house's own, so it is made anew.
    if (m_tevaChart)
        m_tevaChart->apply(QStringLiteral("card"), [&](QWidget *p) {
            QWidget *w = buildChartCard(a.houseToPlanets);
            w->setParent(p);
            return w;
        });
    if (m_tevaChartView) {
        const LalKitabChartConfig &c = m_tevaChartView->config();
        // Right after the card is built the chart already has the current house and style, so
        // nothing is set twice.
        if (c.selectedHouse != m_state.selectedHouse || c.style != m_state.chartStyle) {
            // Works on a copy, because c refers to the configuration that setConfig() is about to
            // replace.
            LalKitabChartConfig next = c;
            next.selectedHouse = m_state.selectedHouse;
            next.style = m_state.chartStyle;
            m_tevaChartView->setConfig(std::move(next));
        }
    }
    renderStyleButtons();
    // Keyed by house number alone: changing the chart style leaves the inspector as it is.
    if (m_tevaInspector)
        m_tevaInspector->apply(QString::number(m_state.selectedHouse), [&](QWidget *p) {
            QWidget *w = buildHouseInspector(a.houseToPlanets, a.planets);
            w->setParent(p);
            return w;
        });
    if (m_tevaMatrix)
        m_tevaMatrix->apply(QStringLiteral("matrix"), [&](QWidget *p) {
            QWidget *w = buildHousesMatrix(a.houseToPlanets);
            w->setParent(p);
            return w;
        });
    if (m_matrixView && m_matrixRows) {
        QList<LalKitabMatrixRow> rows = lalKitabHousesMatrix(a.houseToPlanets, m_state.selectedHouse);
        for (LalKitabMatrixRow &r : rows) _sayRow(r);
        // Both lists are already translated, so this finds a change of language as well as a
        // change of house.
        if (rows != *m_matrixRows) {
            *m_matrixRows = std::move(rows);
            // The list was replaced in place, where the scene's callback reads it, but the width
            // is the same as before. Without a new version the relayout would get the cached scene
            // back.
            ++*m_matrixVersion;
            m_matrixView->relayout();
        }
    }
}

// Builds the maroon head of the page with the title, the print action and the metric tiles. It
// reads m_wide and m_bannerColumns, which render() has set before.
QWidget *LalKitabTab::buildExecutiveBanner(const LalKitabTevaType &teva, int activeDebts)
{
    auto *banner = lk::card(AppTheme::maroon, AppTheme::goldEdge, 1, 18);
    banner->setObjectName(QStringLiteral("lkBanner"));
    auto *v = lk::column(banner, 18, 14);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(lk::iconBox(QStringLiteral("menu_book"), AppTheme::gold, AppTheme::goldTint, 44, 26), 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(3);
    titles->addWidget(lk::text(QStringLiteral("Lal Kitab Astrology (लाल किताब)"), 19, 700, AppTheme::gold));
    titles->addWidget(ui::tlabel(QStringLiteral("The classical Lal Kitab system of the Farman editions (1939–1952): Kalpurush "
                                                "Teva • Ghat Chakra • 9 Ancestral Debts • Varshphal • Remedies"),
                                 {.px = 12, .color = AppTheme::white80, .wrap = true, .maxLines = 2}));
    row->addLayout(titles, 1);
    const auto printButton = [this](const QString &label) {
        auto *b = new WrapButton(icons::icon(u"print", AppTheme::color(AppTheme::maroon), 18), ui::tr(label));
        ui::onLanguageChanged(b, [b, label] { b->setText(ui::tr(label)); });
        b->setObjectName(QStringLiteral("lkPrint"));
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this] {
            // The print callback may be empty; the button then does nothing.
            if (m_print) m_print();
        });
        return b;
    };
    // A wide page has the button at the right of the title; a narrow one has it on a line of its
    // own, so it takes no width from the title.
    if (m_wide) row->addWidget(printButton(QStringLiteral("Print Lal Kitab Report")), 0, Qt::AlignTop);
    v->addLayout(row);
    if (!m_wide) v->addWidget(printButton(QStringLiteral("Print Lal Kitab Report")));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    const QList<LalKitabMetricTile> tiles = lalKitabMetricTiles(teva, activeDebts);
    for (int i = 0; i < tiles.size(); ++i) {
        const LalKitabMetricTile &t = tiles[i];
        auto *tile = lk::card(AppTheme::whiteTint, AppTheme::pillBorder, 1, 12);
        tile->setObjectName(QStringLiteral("lkMetric%1").arg(i));
        auto *tv = lk::column(tile, 12, 4);
        tv->addWidget(lk::oneLine(t.label, 11, 500, AppTheme::white70));
        auto *value = new QHBoxLayout;
        value->setSpacing(6);
        // The tile's colour lightened within its hue until it reads on the dark banner.
        const QRgb ink = AppTheme::inkOn(t.color, AppTheme::over(AppTheme::whiteTint, AppTheme::maroon));
        // A count of 0 or more is shown as a number with its unit, so zero still reads as a
        // number. A negative count marks a tile that has a text value instead.
        if (t.count >= 0) {
            value->addWidget(ui::plainLabel(QString::number(t.count), {.px = 20, .weight = 700, .color = ink}));
            value->addWidget(lk::oneLine(t.unit, 13, 600, ink), 1, Qt::AlignBottom);
        } else {
            value->addWidget(lk::text(t.value, 16, 700, ink), 1);
        }
        tv->addLayout(value);
        // Fills the grid row by row. Tile 3 lands in row 0, column 3 of four columns, in row 1,
        // column 1 of two, and in row 3, column 0 of one.
        grid->addWidget(tile, i / m_bannerColumns, i % m_bannerColumns);
    }
    v->addLayout(grid);
    return banner;
}

// Makes the chips with their English labels stored as a property and no text yet. renderPills()
// must follow, as it sets the text, the check and the minimum width.
QWidget *LalKitabTab::buildSectionPills(int activeDebts)
{
    // Built top down under the page: a chip with its own style sheet is
    // polished again at every move to a new parent. The pills go on in lines
    // in a narrow page.
    auto *strip = new WrapRow(m_pills, 8, WrapRow::Wrap::Flow);
    strip->setObjectName(QStringLiteral("lkPills"));
    // Drops the pointers to the chips of the previous row before the new ones are added, so
    // renderPills() does not touch replaced widgets.
    m_pillChips.clear();
    for (const LalKitabPill &p : lalKitabSectionPills(activeDebts)) {
        // Both states in the tab's sheet: a tap only moves the check.
        auto *chip = new QPushButton(strip);
        chip->setObjectName(QStringLiteral("lkPill_") + p.key);
        chip->setProperty("lkPill", true);
        chip->setProperty("lkKey", p.key);
        chip->setProperty("lkLabel", p.label);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setCheckable(true);
        chip->setIcon(icons::icon(p.icon, AppTheme::color(AppTheme::textDark), AppTheme::color(AppTheme::gold), 16));
        chip->setIconSize(QSize(16, 16));
        const QString key = p.key;
        // The change is queued, so render() runs only after the button has finished handling its
        // click. With the tab as the receiver, the call is dropped if the tab is destroyed first.
        connect(chip, &QPushButton::clicked, this, [this, key] {
            QMetaObject::invokeMethod(this, [this, key] { setActiveSection(key); }, Qt::QueuedConnection);
        });
        strip->add(chip);
        m_pillChips.append(chip);
    }
    return strip;
}

// Updates the existing chips for the current language and section without rebuilding them.
void LalKitabTab::renderPills()
{
    for (QPushButton *chip : std::as_const(m_pillChips)) {
        // A button reads a single & as the mark of a shortcut key and hides it. Doubled, "A && B"
        // is shown as "A & B".
        const QString label = ui::tr(chip->property("lkLabel").toString()).replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (chip->text() != label) chip->setText(label);
        chip->setChecked(chip->property("lkKey").toString() == m_state.activeSection);
        // Checked, the label is set bold: each pill keeps room for its bold text.
        QFont plain = chip->font();
        // The size and the two weights repeat those of the lkPill rules in lalKitabSheet(); if the
        // sheet changes, change them here too, or the reserved room no longer fits.
        plain.setPixelSize(12);
        plain.setWeight(QFont::Medium);
        QFont bold = plain;
        bold.setWeight(QFont::Bold);
        // With a text 57 wide in medium and 61 in bold, extra is 4, and a chip with a size hint of
        // 96 gets a minimum of 96 + 4 + 2 = 102. Checking it then does not push its neighbours
        // along.
        const int extra = QFontMetrics(bold).horizontalAdvance(chip->text()) - QFontMetrics(plain).horizontalAdvance(chip->text());
        // Set only when it differs: each setting lays the page out again.
        const int room = chip->sizeHint().width() + std::max(0, extra) + 2;
        if (chip->minimumWidth() != room) chip->setMinimumWidth(room);
    }
}

QWidget *LalKitabTab::buildTevaAlertBanner(const LalKitabTevaType &teva)
{
    const LalKitabAlert a = lalKitabTevaAlert(teva);
    auto *c = lk::card(AppTheme::withAlpha(a.tone, 0x14), AppTheme::withAlpha(a.tone, 0x66), 1.5, 14);
    c->setObjectName(QStringLiteral("lkTevaAlert"));
    auto *v = lk::column(c, 16, 8);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(lk::iconBox(a.icon, a.tone, AppTheme::withAlpha(a.tone, 0x26), 38, 22), 0, Qt::AlignTop);
    auto *t = new QVBoxLayout;
    t->setSpacing(4);
    // The title in the alert's hue, deep enough to read on the card's tint over the page.
    const QRgb ground = AppTheme::over(AppTheme::withAlpha(a.tone, 0x14), AppTheme::hubBg);
    // inkOn() is given the tint already mixed over the page colour, because the card's fill is
    // translucent. The alpha of 0x14 has to match the one passed to the card above.
    t->addWidget(lk::text(a.title, 15, 700, AppTheme::inkOn(a.tone, ground)));
    t->addWidget(lk::text(a.text, 12, 400, AppTheme::textBody));
    row->addLayout(t, 1);
    v->addLayout(row);
    if (a.showsAndhaRemedy) {
        auto *remedy = lk::iconNote(QStringLiteral("volunteer_activism"), AppTheme::danger, QStringLiteral("Classical Remedy: "),
                                    teva.andhaRemedy, AppTheme::white, AppTheme::withAlpha(AppTheme::danger, 0x55), AppTheme::textDark, 600);
        remedy->setObjectName(QStringLiteral("lkAndhaRemedy"));
        v->addWidget(remedy);
    }
    return c;
}

// Makes the style switch. The keys are what m_state.chartStyle holds, and the labels are only what
// is shown: the key "bengali" appears as "East".
QWidget *LalKitabTab::buildStyleButtons()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("lkStyles"));
    setBackdrop(w, {.fill = AppTheme::color(AppTheme::lkGreyFill), .radius = 9});
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(3, 3, 3, 3);
    h->setSpacing(2);
    const std::pair<const char *, const char *> styles[] = {{"north", "North"}, {"south", "South"}, {"bengali", "East"}};
    m_styleButtons.clear();
    for (const auto &[key, label] : styles) {
        auto *b = new QPushButton(ui::tr(QString::fromLatin1(label)));
        b->setObjectName(QStringLiteral("lkStyle_") + QLatin1String(key));
        b->setCursor(Qt::PointingHandCursor);
        const QString k = QString::fromLatin1(key);
        b->setProperty("lkKey", k);
        b->setProperty("lkLabel", QString::fromLatin1(label));
        // Matches neither 0 nor 1, so the first renderStyleButtons() sees each button as changed
        // and styles it.
        b->setProperty("lkOn", -1);
        connect(b, &QPushButton::clicked, this, [this, k] {
            QMetaObject::invokeMethod(this, [this, k] { setChartStyle(k); }, Qt::QueuedConnection);
        });
        h->addWidget(b);
        m_styleButtons.append(b);
    }
    renderStyleButtons();
    return w;
}

void LalKitabTab::renderStyleButtons()
{
    // Only a button whose state changed is styled again.
    for (QPushButton *b : std::as_const(m_styleButtons)) {
        // An entry may be null, so it is tested before use here and in the language handler.
        if (!b) continue;
        const bool on = m_state.chartStyle == b->property("lkKey").toString();
        if (b->property("lkOn").toInt() == int(on)) continue;
        b->setProperty("lkOn", int(on));
        // Changing a property does not make Qt evaluate the style sheet's property selectors
        // again; removing and reapplying the style does.
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

// Holds the style switch and the chart. It is built once per section build, and both are updated
// in place from then on.
QWidget *LalKitabTab::buildChartCard(const LalKitabHouseMap &map)
{
    auto *c = lk::card();
    c->setObjectName(QStringLiteral("lkChartCard"));
    auto *v = lk::column(c, 16, 12);
    v->addWidget(lk::heading({}, 0, QStringLiteral("Lal Kitab Teva (कुण्डली)"), AppTheme::maroonText,
                             QStringLiteral("Permanent Aries Lagna"), buildStyleButtons()));
    v->addWidget(makeChart(map, 320, QStringLiteral("lkChart")), 0, Qt::AlignHCenter);
    auto *hint = new QHBoxLayout;
    hint->setSpacing(6);
    hint->addStretch(1);
    hint->addWidget(icons::label(u"touch_app", 16, AppTheme::color(AppTheme::textMuted)));
    // Wraps in the card's width where the words are long.
    hint->addWidget(lk::text(QStringLiteral("Tap any house to inspect its occupants, significance & aspects"), 11, 400,
                             AppTheme::textMuted, true));
    hint->addStretch(1);
    v->addLayout(hint);
    return c;
}

// Makes a chart that starts with the current style and house and is fixed to a square of the given
// side. A tap goes to selectHouse(), which ignores the planets passed along with the house.
QWidget *LalKitabTab::makeChart(const LalKitabHouseMap &map, int side, const QString &name)
{
    LalKitabChartConfig config;
    config.houseMap = map;
    config.style = m_state.chartStyle;
    config.selectedHouse = m_state.selectedHouse;
    config.size = 420;
    config.onHouseTap = [this](int house, const QList<Planet> &) {
        // Queued for the same reason as the pills: the render it causes starts after the chart has
        // finished handling the tap.
        QMetaObject::invokeMethod(this, [this, house] { selectHouse(house); }, Qt::QueuedConnection);
    };
    auto *chart = new LalKitabChart(std::move(config), nullptr, m_translation);
    chart->setObjectName(name);
    // Only the chart of the Teva card is remembered, so renderTeva() does not update a chart made
    // under another name.
    if (name == QLatin1String("lkChart")) m_tevaChartView = chart;
    chart->setFixedSize(side, side);
    return chart;
}

QWidget *LalKitabTab::buildDoctrineCard()
{
    auto *c = lk::card(AppTheme::parchment, AppTheme::quoteBorder);
    c->setObjectName(QStringLiteral("lkDoctrine"));
    auto *v = lk::column(c, 18, 8);
    v->addWidget(lk::heading(QStringLiteral("history_edu"), AppTheme::maroonText, QStringLiteral("Core Foundations of Lal Kitab"),
                             AppTheme::maroonText));
    for (const char *p : {"1. Fixed Kalpurush Teva: Lagna is eternally fixed as Aries (Aries = House 1, Taurus = House 2 ... "
                          "Pisces = House 12). Planet positions shift, signs do not.",
                          "2. Graha Phala vs. Rashi Phala: Graha Phala planets give unchangeable destiny results; Rashi Phala "
                          "planets can be cured or softened through Totkas.",
                          "3. Kayam Planets: Independent planets unaffected by hostile aspects or collisions retain "
                          "unadulterated positive agency.",
                          "4. Sleeping Houses: Houses without planets produce dormant results until awakened by the natural "
                          "lord or companion actions.",
                          "5. Ancestral Debts: Lineage karmic locks require collective family charity in equal currency "
                          "denominations to dissolve."})
        v->addWidget(lk::text(QString::fromUtf8(p), 12, 400, AppTheme::textBody));
    return c;
}

// ---- Teva section ----

QWidget *LalKitabTab::buildTevaSection(const LalKitabAnalysis &a)
{
    // Lays out the section with three empty slots; render() calls renderTeva() right afterwards to
    // fill them.
    auto [w, v] = bareColumn(14);
    v->addWidget(buildTevaAlertBanner(a.tevaType));
    // The cycle card also appears for a chart that is not Nabalig, as long as there are cycle rows
    // to list.
    if (a.tevaType.isNabalig || !a.tevaType.nabaligCycle.isEmpty()) v->addWidget(buildNabaligCycleCard(a.tevaType));
    // New slots at each build of the section. They hold no content yet, so the constant keys in
    // renderTeva() build again for a new chart or another width class.
    m_tevaChart = new PartSlot;
    m_tevaInspector = new PartSlot;
    m_tevaMatrix = new PartSlot;
    QWidget *sleeping = buildSleepingSummaryCard(a.tevaType);
    // Wide, the chart and the sleeping summary stand in a left column of fixed width, with the
    // inspector and the matrix taking the rest.
    if (m_wide) {
        auto [row, h] = bareRow(14);
        auto *left = new QWidget;
        left->setFixedWidth(440);
        auto *lv = new QVBoxLayout(left);
        lv->setContentsMargins(0, 0, 0, 0);
        lv->setSpacing(14);
        lv->addWidget(m_tevaChart);
        lv->addWidget(sleeping);
        lv->addStretch(1);
        auto [right, rv] = bareColumn(14);
        rv->addWidget(m_tevaInspector);
        rv->addWidget(m_tevaMatrix);
        rv->addStretch(1);
        h->addWidget(left, 0, Qt::AlignTop);
        h->addWidget(right, 1);
        v->addWidget(row);
    } else {
        // Narrow, the inspector comes directly after the chart, so the result of a tap is close to
        // the house tapped. The casts give the list a single element type, which the loop needs.
        for (QWidget *x : {static_cast<QWidget *>(m_tevaChart), static_cast<QWidget *>(m_tevaInspector), sleeping,
                           static_cast<QWidget *>(m_tevaMatrix)})
            v->addWidget(x);
    }
    return w;
}

// Turns the cycle rows into a table that scrolls sideways. The cells stay in English here, as
// lalKitabSidewaysTable() translates them.
QWidget *LalKitabTab::buildNabaligCycleCard(const LalKitabTevaType &teva)
{
    auto *c = lk::card();
    c->setObjectName(QStringLiteral("lkNabalig"));
    auto *v = lk::column(c, 16, 10);
    v->addWidget(lk::heading(QStringLiteral("child_care"), AppTheme::amber,
                             QStringLiteral("Nabalig Chart (Tewa) & 12-Year Planetary Activation Cycle"), AppTheme::maroonText));
    v->addWidget(lk::text(teva.nabaligText, 12, teva.isNabalig ? 600 : 400, teva.isNabalig ? AppTheme::amberText : AppTheme::textBody));
    LalKitabTable t;
    t.heads = {QStringLiteral("Year"), QStringLiteral("Age"), QStringLiteral("Planetary Ruler"), QStringLiteral("Milestone / Focus")};
    t.headColor = AppTheme::maroonText;
    t.headFill = AppTheme::goldMist;
    t.highlightFill = AppTheme::amberPale;
    const QList<LalKitabNabaligRow> rows = lalKitabNabaligRows(teva);
    for (const LalKitabNabaligRow &r : rows) {
        const QRgb houseColor = r.highlighted ? AppTheme::amberText : AppTheme::lkInk;
        t.rows.append({{LalKitabCell::Kind::Text, r.year, AppTheme::textDark, 600},
                       {LalKitabCell::Kind::Text, r.age, AppTheme::lkInk},
                       {LalKitabCell::Kind::Text, r.house, houseColor, r.highlighted ? 700 : 400},
                       {LalKitabCell::Kind::Text, r.focus, AppTheme::lkInk}});
        // Taken after the append, so the third row gives 3 - 1 = 2. If several rows are
        // highlighted, the last one gets the fill.
        if (r.highlighted) t.highlightedRow = int(t.rows.size()) - 1;
    }
    v->addWidget(lalKitabSidewaysTable(t));
    return c;
}

QWidget *LalKitabTab::buildSleepingSummaryCard(const LalKitabTevaType &teva)
{
    auto *c = lk::card();
    c->setObjectName(QStringLiteral("lkSleeping"));
    auto *v = lk::column(c, 16, 8);
    v->addWidget(lk::heading(QStringLiteral("bedtime"), AppTheme::lkBlue, QStringLiteral("Sleeping Houses & Planets Summary"),
                             AppTheme::maroonText));
    for (const QString &line : lalKitabSleepingSummary(teva)) v->addWidget(lk::text(line, 12, 500, AppTheme::textBody));
    return c;
}

// Describes the selected house. It is a snapshot: another house needs a new card, which
// renderTeva() gets by keying the slot on the house number.
QWidget *LalKitabTab::buildHouseInspector(const LalKitabHouseMap &map, const QList<LalKitabPlanet> &planets)
{
    const LalKitabInspector in = lalKitabHouseInspector(map, planets, m_state.selectedHouse);
    auto *c = lk::card(AppTheme::white, AppTheme::goldDeep, 1.2);
    c->setObjectName(QStringLiteral("lkInspector"));
    auto *v = lk::column(c, 16, 10);
    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    auto *badge = ui::plainLabel(QString::number(in.house), {.px = 18, .weight = 700, .color = AppTheme::gold, .align = Qt::AlignCenter});
    badge->setFixedSize(42, 42);
    setBackdrop(badge, {.fill = AppTheme::color(AppTheme::maroon), .radius = 9});
    head->addWidget(badge, 0, Qt::AlignTop);
    auto *ht = new QVBoxLayout;
    ht->setSpacing(3);
    ht->addWidget(lk::text(in.heading, 15, 700, AppTheme::maroonText));
    ht->addWidget(lk::text(in.lords, 11, 500, AppTheme::textMuted));
    head->addLayout(ht, 1);
    v->addLayout(head);
    v->addWidget(lk::text(in.occupantsLine, 12, 700, AppTheme::textDark));
    // A house without occupants gets a note in place of the chips, so the line above is not
    // followed by an empty row.
    if (in.occupants.isEmpty()) {
        auto *sleeping = lk::card(AppTheme::lkGreyFill, AppTheme::lkGreyBorder, 1, 10);
        sleeping->setObjectName(QStringLiteral("lkInspectorSleeping"));
        auto *sl = new QHBoxLayout(sleeping);
        sl->setContentsMargins(12, 10, 12, 10);
        sl->addWidget(icons::label(u"bedtime", 18, AppTheme::color(AppTheme::lkGrey)));
        sl->addWidget(lk::text(QStringLiteral("Sleeping House (सोया घर) — Awakened via kismat planet activation"), 12, 500,
                               AppTheme::lkGrey),
                      1);
        v->addWidget(sleeping);
    } else {
        auto *chips = new QHBoxLayout;
        chips->setSpacing(8);
        for (const LalKitabOccupant &o : in.occupants) {
            auto *chip = lk::card(AppTheme::tileFill, AppTheme::tileBorder, 1, 12);
            chip->setObjectName(QStringLiteral("lkOccupant"));
            auto *cl = new QHBoxLayout(chip);
            cl->setContentsMargins(10, 5, 6, 5);
            cl->setSpacing(6);
            cl->addWidget(lk::text(o.name, 12, 700, AppTheme::textDark, false));
            cl->addWidget(lk::pill(o.phalaType, o.color, AppTheme::withAlpha(o.color, 0x1E), 0, 10));
            chips->addWidget(chip);
        }
        chips->addStretch(1);
        v->addLayout(chips);
    }
    v->addWidget(lk::text(QStringLiteral("Kalpurush Significations:"), 12, 700, AppTheme::textDark));
    for (const QString &s : in.significations) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        // The bullet's amber deepened until it reads on the white card.
        row->addWidget(ui::plainLabel(QStringLiteral("•"), {.px = 12, .weight = 700, .color = AppTheme::inkOn(AppTheme::amber, AppTheme::white)}),
                       0, Qt::AlignTop);
        row->addWidget(lk::text(s, 12, 400, AppTheme::textBody), 1);
        v->addLayout(row);
    }
    // Two texts are translated separately and joined, so the label gets a function that composes
    // them again on a language change. The rule is copied into it, as the local inspector data
    // ends with this method.
    v->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::textMuted, .italic = true, .wrap = true}),
                            [rule = in.awakeningRule] { return ui::tr(QStringLiteral("Awakening Rule: ")) + ui::tr(rule); }));
    return c;
}

// Builds the table of houses as a painted scene whose rows live in a shared list, so that
// renderTeva() can swap them without building new widgets.
QWidget *LalKitabTab::buildHousesMatrix(const LalKitabHouseMap &map)
{
    auto *c = lk::card();
    c->setObjectName(QStringLiteral("lkMatrix"));
    auto *v = lk::column(c, 14, 8);
    auto *head = new QHBoxLayout;
    head->addWidget(lk::text(QStringLiteral("12 Houses Lal Kitab Matrix"), 14, 700, AppTheme::maroonText), 1);
    head->addWidget(lk::pill(QStringLiteral("Fixed Kalpurush"), AppTheme::amberText, AppTheme::amberPale));
    v->addLayout(head);
    // The rows follow the selected house (renderTeva sets them again).
    m_matrixRows = std::make_shared<QList<LalKitabMatrixRow>>(lalKitabHousesMatrix(map, m_state.selectedHouse));
    // Translated as in renderTeva(), so that its first comparison finds equal rows and skips a
    // needless relayout.
    for (LalKitabMatrixRow &r : *m_matrixRows) _sayRow(r);
    // A new counter for the new view, whose layout cache also starts at version 0. It is shared
    // with the view, and renderTeva() raises it.
    m_matrixVersion = std::make_shared<int>(0);
    auto *view = lalKitabSceneView(
        [rows = m_matrixRows](double width) {
            return lalKitabMatrixScene(*rows, width, scene::defaultTextMeasure(), ui::tr(QStringLiteral("Sleeping (सोया)")));
        },
        [this](int index) {
            // Hit indexes start at 0 and houses at 1, so the first row selects house 1 and the
            // twelfth, with index 11, selects house 12.
            QMetaObject::invokeMethod(this, [this, index] { selectHouse(index + 1); }, Qt::QueuedConnection);
        },
        m_matrixVersion);
    view->setObjectName(QStringLiteral("lkMatrixView"));
    m_matrixView = view;
    v->addWidget(view);
    return c;
}

} // namespace vt
