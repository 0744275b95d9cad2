/*
 * Checks the browser of the sixty divisional charts, first as plain descriptions and then as a
 * widget. The description tests compare the signs, houses, table rows and texts of divisionalView
 * with the engines and with results worked by hand. The widget tests drive the page by its setters
 * and by mouse clicks, then read the result from its state, its description and the painted
 * panels. Painted rows are no child widgets, so they are found by hit rectangles and scene texts.
 * Parts that are replaced go with deleteLater, so posted deletions are run before a part is looked
 * up again. The last test follows a click on print as far as the opened report file.
 */
#include "widgets/modules/divisional/divisional_charts.h"

#include "screens/kundli/result_modules.h"
#include "app/screens/shell_fixture.h"
#include "support/chart_fixtures.h"
#include "support/hand_vargas.h"
#include "support/view_shot.h"
#include "support/offline_translations.h"
#include "support/waits.h"
#include "utils/astro_calc.h"
#include "utils/astro_varga_analysis_engine.h"
#include "widgets/card.h"
#include "widgets/charts/d60_karmic_chart.h"

#include <QPushButton>
#include <QScopeGuard>

#include <QLineEdit>
#include "reports/report_file.h"
#include "reports/report_opener.h"

#include "widgets/scene_panel.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// The search looks in the key as well as the name, without regard to case and with outer spaces
// cut off. "d1" finds D1 and D10 to D19, eleven in all, but within Sapta just D1 and D12. Category
// and search both have to match.
TEST(DivisionalChartsView, CategoriesAndSearchFilterTheSixty)
{
    const struct {
        const char *category, *search;
        int count;
        const char *first;
    } cases[] = {{"All", "", 60, "D1"},       {"Core", "", 16, "D1"},    {"Sapta", "", 7, "D1"},
                 {"Dasha", "", 10, "D1"},     {"All", "d1", 11, "D1"},   {"Sapta", "d1", 2, "D1"},
                 {"All", "NAVAMSA", 1, "D9"}, {"All", "   ", 60, "D1"}};
    for (const auto &c : cases) {
        const QStringList keys = filteredVargaKeys(QString::fromLatin1(c.category), QString::fromLatin1(c.search));
        EXPECT_EQ(keys.size(), c.count) << c.category << " / " << c.search;
        // A list that is wrongly empty already fails on its count; the check keeps first() from
        // being called on it.
        if (!keys.isEmpty()) {
            EXPECT_EQ(keys.first(), c.first);
        }
    }
    EXPECT_EQ(filteredVargaKeys(QStringLiteral("Sapta"), {}),
              QStringLiteral("D1 D2 D3 D7 D9 D12 D30").split(' '));
    DivisionalState s;
    s.category = QStringLiteral("Sapta");
    s.key = QStringLiteral("D60");
    const DivisionalView v = divisionalView(test::normalChart(), s);
    EXPECT_EQ(v.listedCount, 7);
    EXPECT_EQ(v.key, "D60"); // a hidden key stays selected
}

// Goes through the whole reference table, so a varga added there is checked here too. The expected
// signs come from the same engine calls for each entry; what is tested is that the description
// carries them over without loss into rows, houses and texts.
TEST(DivisionalChartsView, EachDivisionPlacesPlanetsByTheEngineSigns)
{
    const KundliResult c = test::normalChart();
    for (const VargaReferenceEntry &e : vargaReferenceTable()) {
        DivisionalState s = selectVarga({}, e.key);
        const DivisionalView v = divisionalView(c, s);
        const int A = getVargaAscendantSign(c, e.div);
        // The houses below are all counted from this sign, so a wrong one stops the test here
        // instead of failing row after row.
        ASSERT_EQ(v.ascSign, A) << e.key.toStdString();
        EXPECT_EQ(v.ascendantLine, "Ascendant: " + signNameOfNumber(A));
        // Every planet row, the "Ascendant" entry included; Uranus too.
        ASSERT_EQ(v.rows.size(), c.planets.size());
        int placed = 0;
        // Rows keep the order of the chart's planets, so index i names the same planet on both
        // sides. With S = 3 and A = 10 the house is (3 - 10 + 12) % 12 + 1 = 6.
        for (int i = 0; i < c.planets.size(); ++i) {
            const int S = getStandardCorrectedVargaSign(c.planets[i], e.div, c.planets);
            EXPECT_EQ(v.rows[i].vargaSign, signNameOfNumber(S)) << e.key.toStdString();
            EXPECT_EQ(v.rows[i].house, ((S - A + 12) % 12) + 1);
        }
        // A planet in the house map carries its varga sign and house, and the engine asked again
        // with that copy gives the same sign. The count at the end shows that nobody is dropped or
        // drawn twice.
        for (int h = 1; h <= 12; ++h)
            for (const Planet &p : v.houseMap.value(h)) {
                EXPECT_EQ(p.house, h);
                EXPECT_EQ(p.signNo, getStandardCorrectedVargaSign(p, e.div, c.planets));
                ++placed;
            }
        EXPECT_EQ(placed, c.planets.size() - 1) << "the Ascendant entry is not drawn";
        ASSERT_FALSE(v.synthesis.isEmpty());
        EXPECT_TRUE(v.synthesis.first().contains("The divisional Lagna rises in " + signNameOfNumber(A) + ", ruled by "))
            << e.key.toStdString();
        EXPECT_FALSE(v.commentary.isEmpty());
    }
}

// The D9 and D10 of the fixture, worked by hand in support/hand_vargas.h.
TEST(DivisionalChartsView, D9AndD10WorkedByHand)
{
    // The expected signs here do not come from the engine, so an error in the engine shows up,
    // which the comparison in the test above could not reveal. The trace adds the varga's key to
    // each failure message.
    const KundliResult c = test::normalChart();
    for (const test::HandVarga &k : test::normalChartVargas()) {
        SCOPED_TRACE(k.key);
        const DivisionalView v = divisionalView(c, selectVarga({}, QLatin1String(k.key)));
        EXPECT_EQ(v.ascSign, k.ascendant);
        QStringList shown;
        // The hand-worked list has signs for the planets alone, so the table's Ascendant row is
        // left out before comparing; the ascendant has its own check above.
        for (const VargaTableRow &r : v.rows)
            if (r.name != "Ascendant")
                shown << r.vargaSign;
        EXPECT_EQ(shown, k.signs);
        // The description may have more lines than were worked by hand, but not fewer, since the
        // loop reads one line for each expected text.
        ASSERT_GE(v.synthesis.size(), k.synthesis.size());
        for (int i = 0; i < k.synthesis.size(); ++i)
            EXPECT_TRUE(v.synthesis[i].contains(k.synthesis[i])) << v.synthesis[i].toStdString();
    }
}

TEST(DivisionalChartsView, D1AndKetuAndTheD60Deity)
{
    const KundliResult c = test::normalChart();
    DivisionalView v = divisionalView(c, selectVarga({}, QStringLiteral("D1")));
    EXPECT_EQ(v.ascSign, 7);
    for (const VargaTableRow &r : v.rows)
        if (r.name == "Saturn") {
            // In D1 the ascendant is in sign 7, so house 1 means that Saturn stands in sign 7 too.
            EXPECT_EQ(r.house, 1);
        }
    EXPECT_TRUE(v.deityLine.isEmpty());

    // Ketu follows Rahu + 180°, whatever its own longitude.
    KundliResult odd = c;
    for (Planet &p : odd.planets)
        if (p.name == "Ketu")
            p.fullDegree = 10.0, p.signNo = 1;
    v = divisionalView(odd, selectVarga({}, QStringLiteral("D9")));
    // Rahu is at 336.6°, so the opposite point is 156.6°. In the D9, with parts of 3°20′, that is
    // part 46 counted from 0, and 46 % 12 + 1 = sign 11. Ketu's own 10° would give sign 4, so the
    // two readings cannot be confused.
    const int rahuOpp = vargaSign(9, norm360(11 * 30 + 6.6 + 180));
    for (const VargaTableRow &r : v.rows)
        if (r.name == "Ketu") {
            EXPECT_EQ(r.vargaSign, signNameOfNumber(rahuOpp));
        }

    // A D60 part is half a degree. Odd signs count the deities forwards and even signs backwards,
    // so 0.0° of Aries (part 0) and 29.9° of Taurus (part 59, read from the other end) both come
    // to the first name, Ghora.
    const struct {
        int sign;
        double degree;
        const char *deity;
    } deities[] = {{2, 29.9, "Ghora"}, {1, 0.0, "Ghora"}};
    for (const auto &d : deities) {
        KundliResult k = test::chartOf(d.sign, d.degree, {});
        v = divisionalView(k, selectVarga({}, QStringLiteral("D60")));
        EXPECT_TRUE(v.deityLine.startsWith(QStringLiteral("D60 Lagna Deity: ") + d.deity)) << v.deityLine.toStdString();
        EXPECT_TRUE(v.deityLine.endsWith("(malefic)"));
    }
}

// Two kinds of bad chart are told apart. Without planets the page still stands and the table
// explains itself through tableEmptyText. Without a usable ascendant no houses can be counted, so
// emptyText is filled and both the rows and the ascendant line stay empty.
TEST(DivisionalChartsView, BadChartsGiveExplanations)
{
    const DivisionalView empty = divisionalView(test::emptyChart(), {});
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_FALSE(empty.tableEmptyText.isEmpty());
    EXPECT_TRUE(empty.emptyText.isEmpty());

    // A chart with no usable ascendant: nothing is placed in a sign it never had.
    const DivisionalView broken = divisionalView(test::outOfRangeChart(), {});
    EXPECT_FALSE(broken.emptyText.isEmpty());
    EXPECT_TRUE(broken.rows.isEmpty());
    EXPECT_TRUE(broken.ascendantLine.isEmpty());

    // One planet with a sign outside 1 to 12 costs just its own row; the rest of the chart is
    // shown as before.
    KundliResult stray = test::normalChart();
    Planet p;
    p.name = QStringLiteral("Pluto");
    p.signNo = 13;
    stray.planets << p;
    const DivisionalView v = divisionalView(stray, {});
    EXPECT_EQ(v.rows.size(), stray.planets.size() - 1);
}

TEST(DivisionalChartsWidget, SelectionsAndActions)
{
    test::ThemeScope theme;
    const AppServices services = test::testServices();
    // The actions write down what they were asked for, in order. They hold this list by reference,
    // so it is declared ahead of the view and outlives it.
    QStringList asked;
    DivisionalActions actions{.askAi = [&](QWidget *, const QString &k) { asked << "ai:" + k; },
                              .printVarga = [&](QWidget *, const QString &k) { asked << "print:" + k; },
                              .printAll = [&](QWidget *) { asked << "all"; }};
    DivisionalCharts view(chartContextOf(services, std::make_shared<const KundliInput>(),
                                         std::make_shared<const KundliResult>(test::normalChart())),
                           actions);
    view.resize(1280, 720);
    view.show();
    EXPECT_EQ(view.state().key, "D9");
    // Rebuilt parts go with deleteLater; drop them before looking for the new ones.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    view.selectHouse(5);
    settle();
    auto *chart = view.findChild<D60KarmicChart *>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->config().selectedHouse, 5);
    // Aspects are on at the start, so the first call turns them off and the second turns them on
    // again with the mode "selected".
    view.toggleAspects();
    settle();
    const QWidget *all = view.findChild<QWidget *>(QStringLiteral("aspectMode:all"));
    EXPECT_TRUE(!all || all->isHidden()) << "the aspect modes show only while aspects are on";
    view.toggleAspects();
    EXPECT_EQ(view.state().aspectMode, "selected");
    // Setting the text is enough to filter; no Enter key or button is needed.
    view.findChild<QLineEdit *>(QStringLiteral("vargaSearch"))->setText(QStringLiteral("navamsa"));
    EXPECT_EQ(view.view().listedCount, 1);
    settle();
    {
        auto *list = view.findChild<ScenePanel *>(QStringLiteral("vargaList"));
        ASSERT_NE(list, nullptr);
        QCoreApplication::processEvents(); // the rebuilt list takes its width
        // An empty rectangle means that the row is not painted, which is how the filtered D10 is
        // told from the listed D9.
        const QRectF row = list->hitRect(QStringLiteral("varga:D9"));
        ASSERT_FALSE(row.isEmpty());
        EXPECT_TRUE(list->hitRect(QStringLiteral("varga:D10")).isEmpty()); // filtered out by the search
        QTest::mouseClick(list, Qt::LeftButton, {}, row.center().toPoint());
    }
    // House 5 was chosen above. Clicking a varga puts the selection back on house 1, even when it
    // is the varga already shown.
    EXPECT_EQ(view.state().selectedHouse, 1);
    // The search still holds "navamsa", so D30 is not in the list; it can be selected all the
    // same, and the actions get its key.
    view.selectKey(QStringLiteral("D30"));
    settle();
    QTest::mouseClick(view.findChild<QPushButton *>(QStringLiteral("vargaPrint")), Qt::LeftButton);
    QTest::mouseClick(view.findChild<QPushButton *>(QStringLiteral("vargaPrintAll")), Qt::LeftButton);
    QTest::mouseClick(view.findChild<Card *>(QStringLiteral("vargaAi")), Qt::LeftButton);
    EXPECT_EQ(asked, (QStringList{"print:D30", "all", "ai:D30"}));
}

// The browser of the normal chart, without actions, shown at 1280 × 720.
struct ShownBrowser {
    // Members are built in this order and destroyed in reverse: the theme is set before the view
    // is made, and the services the view's context is made from live longer than the view.
    test::ThemeScope theme;
    AppServices services = test::testServices();
    DivisionalCharts view{chartContextOf(services, std::make_shared<const KundliInput>(),
                                         std::make_shared<const KundliResult>(test::normalChart())),
                          {}};
    ShownBrowser()
    {
        view.resize(1280, 720);
        view.show();
        // Runs the first layout, so the painted panels have their real width when a test reads
        // their scenes.
        QCoreApplication::processEvents();
    }
};

// A tap that changes only what is shown (house, aspects, style, category,
// search) sets the page in place and leaves the engines alone; another
// varga is read once, and read again only when it is picked anew.
TEST(DivisionalChartsWidget, TapsKeepThePageAndReadEachVargaOnce)
{
    ShownBrowser browser;
    DivisionalCharts &view = browser.view;
    auto *chart = view.findChild<D60KarmicChart *>();
    auto *commentary = view.findChild<ScenePanel *>(QStringLiteral("vargaCommentary"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(view.analysisRuns(), 1);
    // Deletions are carried out after each tap. If a tap had replaced the chart or the commentary,
    // the lookup at the end would find a different object from the one remembered here.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    const std::function<void()> taps[] = {[&] { view.selectHouse(7); },
                                          [&] { view.toggleAspects(); },
                                          [&] { view.setStyle(QStringLiteral("South")); },
                                          [&] { view.setCategory(QStringLiteral("Core")); },
                                          [&] { view.setSearch(QStringLiteral("d1")); }};
    for (const auto &tap : taps) {
        tap();
        settle();
    }
    // The one run is that of the first build; five taps on the display have added none.
    EXPECT_EQ(view.analysisRuns(), 1);
    EXPECT_EQ(view.findChild<D60KarmicChart *>(), chart) << "the chart is set, not made again";
    EXPECT_EQ(view.findChild<ScenePanel *>(QStringLiteral("vargaCommentary")), commentary);
    EXPECT_EQ(chart->config().selectedHouse, 7);
    EXPECT_EQ(chart->config().style, QStringLiteral("South"));
    EXPECT_FALSE(chart->config().showAspects);
    // A new varga costs one more run and puts the selected house back from 7 to 1, yet it is set
    // into the same chart widget.
    view.selectKey(QStringLiteral("D10"));
    settle();
    EXPECT_EQ(view.analysisRuns(), 2);
    EXPECT_EQ(chart->config().selectedHouse, 1);
    EXPECT_EQ(chart->config().label, view.view().chartLabel);
    EXPECT_EQ(view.findChild<D60KarmicChart *>(), chart);
}

// The painted planet table: each row's four cells side by side on one line,
// in column order, under the headers; a chart without planets says so.
TEST(DivisionalChartsWidget, PaintedTableRowsLineUp)
{
    ShownBrowser browser;
    DivisionalCharts &view = browser.view;
    const auto cellsOf = [](const ScenePanel *table) {
        // Texts with the same rounded middle height form one line. The map is sorted by its key,
        // so the lines come from top to bottom and the first is the header, while the texts within
        // a line keep the order in which the scene lists them.
        QMap<int, QList<const scene::Text *>> lines; // by the row's middle
        const scene::TextMeasure m = scene::defaultTextMeasure();
        for (const scene::Text *t : table->sceneNow().texts())
            lines[qRound(scene::textBox(*t, m).center().y())].append(t);
        return lines.values();
    };
    auto *table = view.findChild<ScenePanel *>(QStringLiteral("vargaTable"));
    ASSERT_NE(table, nullptr);
    const QList<QList<const scene::Text *>> lines = cellsOf(table);
    // One line for each planet and one for the headers. Two rows painted over each other would
    // merge into one line and fail here, before lines are read by index.
    ASSERT_EQ(lines.size(), view.view().rows.size() + 1);
    QStringList heads;
    for (const scene::Text *t : lines.first())
        heads << t->text;
    EXPECT_EQ(heads, (QStringList{"Planet", "D1 Sign", "Varga Sign", "House"}));
    for (qsizetype r = 0; r < view.view().rows.size(); ++r) {
        const VargaTableRow &row = view.view().rows[r];
        const QList<const scene::Text *> &cells = lines[r + 1];
        ASSERT_EQ(cells.size(), 4) << r;
        EXPECT_EQ(cells[0]->text, row.name);
        EXPECT_EQ(cells[1]->text, row.d1Sign);
        EXPECT_EQ(cells[2]->text, row.vargaSign);
        EXPECT_EQ(cells[3]->text, "H" + QString::number(row.house));
        for (int c = 1; c < 4; ++c)
            EXPECT_GT(cells[c]->pos.x(), cells[c - 1]->pos.x() + 40) << r; // columns apart, not overrunning
        EXPECT_LT(cells[3]->pos.x(), table->width());
    }

    // The same view gets a chart without planets. The table is looked up again after the posted
    // deletions, as the earlier pointer may belong to a panel that has been replaced.
    view.setContext(chartContextOf(browser.services, std::make_shared<const KundliInput>(),
                                   std::make_shared<const KundliResult>(test::emptyChart())));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    table = view.findChild<ScenePanel *>(QStringLiteral("vargaTable"));
    ASSERT_NE(table, nullptr);
    QString shown;
    for (const scene::Text *t : table->sceneNow().texts())
        shown += t->text + ' ';
    // The headers stay, followed by the note. Comparing just the first word of the note leaves
    // open how it is broken into painted lines.
    EXPECT_TRUE(shown.simplified().startsWith("Planet D1 Sign Varga Sign House " +
                                              view.view().tableEmptyText.split(' ').first()))
        << shown.toStdString();
}

// A window too narrow for the chart and its tables side by side puts the
// tables under the chart; widening it puts them back beside it. In Tamil the
// chart column's wrapped lines need more room than in English.
TEST(DivisionalChartsWidget, TablesGoUnderTheChartWhenNarrow)
{
    test::ThemeScope theme;
    test::useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    QCoro::waitFor(service.setLanguage(QStringLiteral("ta")));
    // Puts English back however the test ends, a failed ASSERT included, so the tests after it do
    // not run in Tamil. The view is declared later and is therefore gone before the language
    // changes.
    const auto english = qScopeGuard([&] { QCoro::waitFor(service.setLanguage(QStringLiteral("en"))); });
    const AppServices services = test::testServices();
    DivisionalCharts view(chartContextOf(services, std::make_shared<const KundliInput>(),
                                         std::make_shared<const KundliResult>(test::normalChart())),
                           {});
    view.show();
    // The widths go from narrow to wide and back, so both changes are tried on one live page and
    // not just on a fresh one. At 952 the tables still go underneath.
    for (const auto &[width, beside] : {std::pair{790, false}, std::pair{1280, true}, std::pair{800, false}, std::pair{952, false}}) {
        view.resize(width, 720);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A size set inside the chart column reaches the page a turn per level.
        test::drainEvents();
        auto *chart = view.findChild<QWidget *>(QStringLiteral("vargaChart"));
        auto *table = view.findChild<QWidget *>(QStringLiteral("vargaTable"));
        ASSERT_TRUE(chart && table);
        // The chart and the table sit in different parents, so both rectangles are put into the
        // view's coordinates before they are compared. QRect::right() and bottom() are the last
        // pixel inside: a chart 100 wide at 0 ends at 99, and a table starting at 100 counts as
        // beside it.
        const QRect c(chart->mapTo(&view, QPoint()), chart->size());
        const QRect t(table->mapTo(&view, QPoint()), table->size());
        EXPECT_EQ(t.left() > c.right(), beside) << width;
        EXPECT_EQ(t.top() > c.bottom(), !beside) << width;
        EXPECT_LE(t.right(), view.width()) << width;
        // Under the chart, each painted panel gets the height its lines need:
        // the chart column above them must not be measured at their width.
        for (const ScenePanel *panel : view.findChildren<ScenePanel *>()) {
            // Hidden panels are passed over, since a layout gives them no current size to judge.
            if (panel->isVisible()) {
                EXPECT_GE(panel->height(), panel->heightForWidth(panel->width()))
                    << panel->objectName().toStdString() << " at " << width;
            }
        }
    }
}

TEST(DivisionalChartsWidget, Shot)
{
    // The three actions are given but do nothing, so the picture shows the page as it is with its
    // actions connected.
    test::ThemeScope theme;
    const AppServices services = test::testServices();
    DivisionalCharts view(chartContextOf(services, std::make_shared<const KundliInput>(),
                                         std::make_shared<const KundliResult>(test::normalChart())),
                          
                          {.askAi = [](QWidget *, const QString &) {}, .printVarga = [](QWidget *, const QString &) {},
                           .printAll = [](QWidget *) {}});
    view.resize(1280, 720);
    view.show();
    EXPECT_TRUE(test::shotShowsItsTexts(&view, QStringLiteral("divisional_charts")));
}

} // namespace
} // namespace vt

#include "screens/placeholder_screen.h"
#include "widgets/modules/kp/kp_chart.h"
#include "widgets/navigation_stack.h"

namespace vt {
namespace {

TEST(DivisionalChartsModule, ThePrintActionWritesAndOpensTheVargaReport)
{
    test::ThemeScope theme;
    const AppServices services = test::testServices();
    test::Window win;
    const ChartContext ctx = chartContextOf(services, std::make_shared<const KundliInput>(),
                                            std::make_shared<const KundliResult>(test::normalChart()));
    // Module 12 is the KP chart and module 11 this browser. The KP widget is built just to check
    // its type; the unique_ptr destroys it at the end of the statement.
    EXPECT_NE(qobject_cast<KpChart *>(std::unique_ptr<QWidget>(buildResultModule(12, ctx)).get()), nullptr);
    auto *view = qobject_cast<DivisionalCharts *>(buildResultModule(11, ctx));
    ASSERT_NE(view, nullptr);
    win.nav.push(view);
    test::drainEvents();
    view->selectKey(QStringLiteral("D10"));
    // Selecting D10 may replace parts of the page. Their deletion is finished first, so the lookup
    // below finds the current print button.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The print action writes the chosen varga's report and hands it to the opener.
    struct Opener final : report::ReportOpener {
        // Keeps the addresses it is asked to open and reports success at once, so no program is
        // started by the test and the count shows when the report is done.
        QList<QUrl> launched;
        QCoro::Task<PlatformResult<bool>> launch(QUrl url) override
        {
            launched << url;
            co_return PlatformResult<bool>{true, std::nullopt};
        }
        QCoro::Task<QString> runFallback(QString) override { co_return QString(); }
    } opener;
    // From here until the pointer is set back to null, reports go to this recorder and not to the
    // system's own opener.
    report::setReportOpener(&opener);
    QTest::mouseClick(view->findChild<QPushButton *>(QStringLiteral("vargaPrint")), Qt::LeftButton);
    // The click just starts the work, which ends in a coroutine, so the test keeps waiting until
    // the opener has been called.
    ASSERT_TRUE(test::waitUntil([&] { return opener.launched.size() == 1; }, "the first file opened"));
    report::setReportOpener(nullptr);
    // The file name carries the key chosen above, D10, and not the D9 the page starts with.
    EXPECT_TRUE(opener.launched.first().toLocalFile().endsWith("/Veltrana_D10_Report.html"));
}

} // namespace
} // namespace vt
