// The result screen with the workspace: opening, change of place, reset,
// saving to the vault, module switches; the workspace tab bar and the module strip.
#include "screens/kundli/kundli_result_screen.h"
#include "screens/kundli/result_modules.h"
#include "services/local_kundli_calculator.h"
#include "shell_fixture.h"
#include "support/api_fixtures.h"
#include "support/view_shot.h"
#include "widgets/desktop_scrollable_tab_bar.h"
#include "widgets/snackbar.h"
#include "widgets/workspace_tab_bar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include "widgets/bottom_sheet.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/material_icons.h"
#include "widgets/parashara_report_view.h"
#include "services/saved_charts_service.h"

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

KundliInput birth(const QString &name, const QString &tob = QStringLiteral("06:10"))
{
    KundliInput in;
    in.name = name;
    in.dob = QStringLiteral("1990-04-02");
    in.tob = tob;
    in.place = QStringLiteral("Pune, India");
    in.latitude = 18.52;
    in.longitude = 73.86;
    in.ayanamsa = QStringLiteral("1");
    in.gender = QStringLiteral("Female");
    in.timezone = 5.5;
    in.timezoneName = QStringLiteral("UTC+05:30 (IST)");
    return in;
}

KundliInputPtr ptr(const KundliInput &in) { return std::make_shared<const KundliInput>(in); }
KundliResultPtr chartFor(const KundliInput &in)
{
    return std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(in));
}

// A relocation dialog that answers when told to.
struct FakePicker {
    std::optional<RelocatedChartBundle> answer;
    int shown = 0;
    KundliResultPtr natalSeen;
    bool hold = false;
    std::shared_ptr<bool> release = std::make_shared<bool>(false);
    KundliResultScreen::Dialogs dialogs(std::optional<QString> title = QStringLiteral("My chart"))
    {
        KundliResultScreen::Dialogs d;
        d.relocate = [this](QWidget *, KundliInputPtr, KundliResultPtr natal)
            -> QCoro::Task<std::optional<RelocatedChartBundle>> {
            ++shown;
            natalSeen = natal;
            auto rel = release;
            while (hold && !*rel)
                co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            co_return answer;
        };
        d.askTitle = [title](QWidget *, QString) -> QCoro::Task<std::optional<QString>> { co_return title; };
        return d;
    }
};

struct ResultScreenTest : ::testing::Test {
    AppServices services = testServices();
    Window win;
    ChartWorkspaceService &ws = *services.workspace;
    KundliInput asha = birth(QStringLiteral("Asha"));
    KundliInputPtr ashaIn = ptr(asha);
    KundliResultPtr ashaChart = chartFor(asha);
    KundliInput oslo = asha.relocateTo(QStringLiteral("1990-04-02"), QStringLiteral("Oslo, Norway"), QStringLiteral("CEST"),
                                       QStringLiteral("02:40"), 59.91, 10.75, 2);
    KundliResultPtr osloChart = chartFor(oslo);
    FakePicker picker;
    ResultScreenTest() { win.nav.push(new QWidget); } // the page under the screens

    KundliResultScreen *open(KundliInputPtr in, KundliResultPtr r, int tab = 0,
                             std::optional<QString> title = QStringLiteral("My chart"))
    {
        auto *s = new KundliResultScreen(services, std::move(in), std::move(r), tab, false, {}, picker.dialogs(title));
        win.nav.push(s);
        return s;
    }
    void wait(const std::function<bool()> &done)
    {
        EXPECT_TRUE(test::waitUntil(done, "the result screen", 2000));
    }
};

TEST_F(ResultScreenTest, OpeningRegistersOrSelectsAndTakesTheTabsNatalChart)
{
    const KundliInput ravi = birth(QStringLiteral("Ravi"), QStringLiteral("11:00"));
    ws.openChart(ashaIn, ashaChart);
    ws.openChart(ptr(ravi), chartFor(ravi));
    ASSERT_EQ(ws.activeTabIndex(), 1);

    // A new chart adds a tab and becomes active.
    const KundliInput meena = birth(QStringLiteral("Meena"), QStringLiteral("21:45"));
    open(ptr(meena), chartFor(meena));
    EXPECT_EQ(ws.tabs().size(), 3);
    EXPECT_EQ(ws.activeTabIndex(), 2);

    // The same chart, relocated, under a name in other case: the open tab is
    // selected, and the screen's natal chart is that tab's.
    KundliInput again = oslo;
    again.name = QStringLiteral(" ASHA ");
    KundliResultScreen *s = open(ptr(again), osloChart);
    EXPECT_EQ(ws.tabs().size(), 3);
    EXPECT_EQ(ws.activeTabIndex(), 0);
    EXPECT_EQ(s->natalResult(), ashaChart);
    EXPECT_EQ(s->activeResult(), osloChart);
    EXPECT_EQ(ws.tabs()[0]->input, ashaIn); // the tab keeps its own data
}

// The first module is built as the pushed screen is shown, under the stack
// that shows it, and stands on that first frame; a screen asked for its
// module before it is shown builds it then.
TEST_F(ResultScreenTest, TheFirstModuleIsOnTheFirstFrame)
{
    KundliResultScreen *s = open(ashaIn, ashaChart);
    QWidget *m = s->findChild<QWidget *>(QStringLiteral("module0"));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible()); // without a turn of the event loop
    EXPECT_EQ(m, s->moduleView());
    // Laid out in the screen's lower part, below the header.
    const QRect inScreen(m->mapTo(s, QPoint(0, 0)), m->size());
    EXPECT_GT(inScreen.height(), 300) << inScreen.height();
    EXPECT_EQ(inScreen.width(), s->width());
    EXPECT_EQ(inScreen.bottom(), s->rect().bottom());

    std::unique_ptr<KundliResultScreen> unshown(
        new KundliResultScreen(services, ashaIn, ashaChart, 3, false, {}, picker.dialogs()));
    ASSERT_NE(unshown->moduleView(), nullptr);
    EXPECT_EQ(unshown->moduleView()->objectName(), QStringLiteral("module3"));
    EXPECT_TRUE(unshown->isAncestorOf(unshown->moduleView()));
}

TEST_F(ResultScreenTest, RelocationGoesIntoTheTabHoldingTheShownChart)
{
    KundliResultScreen *s = open(ashaIn, ashaChart);
    const KundliInput ravi = birth(QStringLiteral("Ravi"), QStringLiteral("11:00"));
    ws.openChart(ptr(ravi), chartFor(ravi)); // another tab is active now
    EXPECT_FALSE(s->locationIconGold());

    picker.answer = RelocatedChartBundle{oslo, *osloChart};
    QCoro::waitFor(s->changePlace());
    EXPECT_EQ(picker.natalSeen, ashaChart);
    EXPECT_EQ(s->activeInput()->place, QStringLiteral("Oslo, Norway"));
    EXPECT_EQ(s->headerDetails(),
              QStringLiteral("📍 Current: Oslo, Norway (Birth: Pune, India) [%1|%2]")
                  .arg(osloChart->ascendantSign)
                  .arg(osloChart->ascendantSignNo));
    EXPECT_TRUE(s->locationIconGold());
    const OpenChartTabPtr tab = ws.tabs()[0];
    EXPECT_EQ(tab->result, s->activeResult());
    EXPECT_EQ(tab->input, s->activeInput());
    EXPECT_EQ(tab->natalResult, ashaChart);
    EXPECT_EQ(ws.tabs()[1]->input->name, QStringLiteral("Ravi")); // the active tab is untouched
    ASSERT_NE(Snackbar::current(s), nullptr);
    EXPECT_TRUE(Snackbar::current(s)->text().startsWith(QStringLiteral("Current Native Location: Oslo, Norway • Lagna: ")));

    // The dialog putting the chart back at the birth place says so.
    picker.answer = RelocatedChartBundle{asha, *ashaChart};
    QCoro::waitFor(s->changePlace());
    EXPECT_TRUE(Snackbar::current(s)->text().startsWith(QStringLiteral("Reset to Birth Place: Pune, India")));
    EXPECT_FALSE(s->locationIconGold());

    // Closed without a choice: nothing changes.
    picker.answer.reset();
    const KundliResultPtr before = s->activeResult();
    QCoro::waitFor(s->changePlace());
    EXPECT_EQ(s->activeResult(), before);
}

TEST_F(ResultScreenTest, ARelocationAnsweredAfterTheScreenClosedIsDropped)
{
    KundliResultScreen *s = open(ashaIn, ashaChart);
    picker.answer = RelocatedChartBundle{oslo, *osloChart};
    picker.hold = true;
    QPointer<KundliResultScreen> page(s);
    auto task = s->changePlace();
    win.nav.pop();
    wait([&] { return page.isNull(); });
    ASSERT_TRUE(page.isNull());
    *picker.release = true;
    QCoro::waitFor(std::move(task));
    EXPECT_EQ(ws.tabs()[0]->result, ashaChart);
    EXPECT_EQ(ws.tabs()[0]->input, ashaIn);
}

TEST_F(ResultScreenTest, ResetShowsTheNatalObjectAgain)
{
    KundliResultScreen *s = open(ashaIn, ashaChart);
    s->resetToBirthPlace(); // not relocated: nothing at all
    EXPECT_EQ(Snackbar::current(s), nullptr);

    picker.answer = RelocatedChartBundle{oslo, *osloChart};
    QCoro::waitFor(s->changePlace());
    s->resetToBirthPlace();
    EXPECT_EQ(s->activeResult(), ashaChart); // the same object, no new calculation
    EXPECT_FALSE(s->activeInput()->isRelocated());
    EXPECT_EQ(s->activeInput()->place, QStringLiteral("Pune, India"));
    EXPECT_EQ(Snackbar::current(s)->text(), QStringLiteral("Reset to Birth Location: Pune, India"));
    EXPECT_EQ(ws.tabs()[0]->result, ashaChart);
    EXPECT_FALSE(s->locationIconGold());
}

TEST_F(ResultScreenTest, HeaderOfAnAnonymousChart)
{
    KundliInput seeker = asha;
    seeker.name = QStringLiteral(" Unknown Seeker ");
    KundliResultScreen *s = open(ptr(seeker), ashaChart);
    EXPECT_EQ(s->headerTitle(), QStringLiteral("Horoscope for: Unknown"));
    EXPECT_TRUE(s->headerDetails().startsWith(QStringLiteral("Unknown DOB · Unknown Time · Unknown Place [D: ")));
}

TEST_F(ResultScreenTest, ModuleSwitchesAndTheQuickJumpList)
{
    KundliResultScreen *s = open(ashaIn, ashaChart, 20);
    EXPECT_EQ(s->currentModule(), 20);
    EXPECT_EQ(s->moduleView()->objectName(), QStringLiteral("module20"));

    s->setInitialTabIndex(8); // the parent changes it
    EXPECT_EQ(s->currentModule(), 8);
    s->setInitialTabIndex(26); // out of range: ignored
    EXPECT_EQ(s->currentModule(), 8);

    // "Strengths & Vargas" opens module 20, and the list keeps showing its first entry.
    QComboBox *quick = s->quickJumpList();
    quick->setCurrentIndex(2);
    emit quick->activated(2);
    EXPECT_EQ(s->currentModule(), 20);
    EXPECT_EQ(quick->currentText(), QStringLiteral("Lagna Chart (D1)"));

    // Leaving a module drops its view; coming back builds a new one.
    QPointer<QWidget> strengths = s->moduleView();
    s->openModule(3);
    test::drainEvents();
    EXPECT_TRUE(strengths.isNull());
    EXPECT_EQ(s->moduleView()->objectName(), QStringLiteral("module3"));
    // The strip follows a switch made elsewhere.
    EXPECT_TRUE(s->moduleStrip()->item(3)->property("selected").toBool());
    EXPECT_FALSE(s->moduleStrip()->item(20)->property("selected").toBool());

    // One chart style for the Chart and Sun Chart modules.
    s->setChartStyle(QStringLiteral("South"));
    s->openModule(5);
    EXPECT_EQ(s->chartStyle(), QStringLiteral("South"));
}

// A style button of the Chart or Sun Chart module restyles the module shown in
// place: the same view, its scroll kept, its charts in the new style; the next
// module built takes the style too.
TEST_F(ResultScreenTest, AStyleTapRestylesTheModuleInPlace)
{
    for (int module : {0, 5}) {
        SCOPED_TRACE(module);
        KundliResultScreen *s = open(ashaIn, ashaChart, module);
        win.nav.resize(1280, 720);
        test::drainEvents();
        const QPointer<QWidget> view = s->moduleView();
        QScrollArea *page = view->findChild<QScrollArea *>();
        ASSERT_NE(page, nullptr);
        QScrollBar *bar = page->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum() / 2);
        const int at = bar->value();
        view->findChild<QPushButton *>(QStringLiteral("style:South"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s->chartStyle(), QStringLiteral("South"));
        ASSERT_FALSE(view.isNull());
        EXPECT_EQ(s->moduleView(), view.data());
        EXPECT_EQ(bar->value(), at);
        const char *diagram = module == 0 ? "d1Chart" : "sunChartDiagram";
        auto *chart = view->findChild<QWidget *>(QLatin1String(diagram));
        ASSERT_NE(chart, nullptr);
        EXPECT_STREQ(chart->metaObject()->className(), "vt::SouthChart");
        EXPECT_TRUE(view->findChild<QPushButton *>(QStringLiteral("style:South"))->isChecked());
        const int next = module == 0 ? 5 : 0;
        s->openModule(next);
        wait([&] { return s->currentModule() == next && s->moduleView() != view.data(); });
        EXPECT_TRUE(s->moduleView()->findChild<QPushButton *>(QStringLiteral("style:South"))->isChecked());
        win.nav.pop();
        test::drainEvents();
    }
}

// The header's classical predictions and reading guide open their views as dialogs.
TEST_F(ResultScreenTest, HeaderActionsOpenTheirDialogs)
{
    KundliResultScreen *s = open(ashaIn, ashaChart);
    const auto opens = [&](const char *button, const std::function<bool(QWidget *)> &holds) {
        QTest::mouseClick(s->findChild<QAbstractButton *>(QLatin1String(button)), Qt::LeftButton);
        const QList<ModalOverlay *> open = ModalOverlay::openIn(&win.nav);
        const bool ok = open.size() == 1 && holds(open[0]->content());
        for (ModalOverlay *o : open)
            o->dismiss();
        EXPECT_TRUE(test::waitUntil([&] { return ModalOverlay::openIn(&win.nav).isEmpty(); }, "the sheet to close"));
        return ok;
    };
    EXPECT_TRUE(opens("classicalPredictions", [](QWidget *c) {
        return qobject_cast<ParasharaReportView *>(c) || c->findChild<ParasharaReportView *>();
    }));
    EXPECT_TRUE(opens("readingGuide", [](QWidget *c) {
        return qobject_cast<ChartReadingGuideCard *>(c) || c->findChild<ChartReadingGuideCard *>();
    }));
}

// A narrow screen (the Kundli tab beside the sidebar at 800) puts the
// header's actions in further lines: each shows whole inside the header and
// nothing scrolls sideways to reach it.
TEST_F(ResultScreenTest, HeaderActionsWrapWhole)
{
    KundliResultScreen *s = open(ashaIn, ashaChart);
    for (const int width : {1280, 480}) {
        win.nav.resize(width, 700);
        test::drainEvents();
        const auto *row = s->findChild<QWidget *>(QStringLiteral("headerActions"));
        ASSERT_NE(row, nullptr);
        for (const QScrollArea *area : s->findChildren<QScrollArea *>()) {
            if (area->isAncestorOf(row)) {
                EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << width;
            }
        }
        for (const char *name : {"printReport", "classicalPredictions", "quickJump"}) {
            const auto *b = s->findChild<QWidget *>(QLatin1String(name));
            ASSERT_NE(b, nullptr) << name;
            const QRect r(b->mapTo(s, QPoint()), b->size());
            EXPECT_TRUE(s->rect().contains(r)) << name << " at " << width;
            EXPECT_GE(b->width(), b->sizeHint().width()) << name << " at " << width;
        }
    }
}

TEST_F(ResultScreenTest, ANewChartFromTheParentLeavesTheWorkspaceAlone)
{
    KundliResultScreen *s = open(ashaIn, ashaChart);
    int notified = 0;
    QObject::connect(&ws, &ChartWorkspaceService::changed, s, [&] { ++notified; });
    s->setChart(ptr(oslo), osloChart);
    EXPECT_EQ(s->activeResult(), osloChart);
    EXPECT_EQ(s->natalResult(), ashaChart); // from the open tab of the same chart
    EXPECT_EQ(notified, 0);
}

// The pill a user chooses on the screen's own bar is the chart it shows;
// a chart another view opens meanwhile does not replace it.
TEST_F(ResultScreenTest, ThePillChosenOnItsBarIsTheChartShown)
{
    const KundliInput ravi = birth(QStringLiteral("Ravi"), QStringLiteral("11:00"));
    const KundliResultPtr raviChart = chartFor(ravi);
    ws.openChart(ptr(ravi), raviChart);
    KundliResultScreen *s = open(ashaIn, ashaChart);
    ASSERT_EQ(ws.activeTabIndex(), 1);
    s->workspaceBar()->choosePill(0);
    EXPECT_EQ(s->activeResult(), raviChart);
    EXPECT_EQ(s->natalResult(), raviChart);
    EXPECT_TRUE(s->headerTitle().contains(QStringLiteral("Ravi"))) << s->headerTitle().toStdString();
    s->workspaceBar()->choosePill(1);
    EXPECT_EQ(s->activeResult(), ashaChart);

    const KundliInput meena = birth(QStringLiteral("Meena"), QStringLiteral("21:45"));
    ws.openChart(ptr(meena), chartFor(meena));
    EXPECT_EQ(s->activeResult(), ashaChart);
}

// Saving to the vault, against the fake server.
struct SaveTest : ResultScreenTest {
    ApiHarness h{ApiHarness::shortTimeouts()};
    void SetUp() override { services.api = h.api.get(); }
    QJsonArray vault(const QString &scope) { return h.storedJson("local_saved_charts_" + scope).toArray(); }
};

TEST_F(SaveTest, LoggedInSuccessAndServerFailure)
{
    h.startLoggedIn(userMap({{"id", 12}}));
    h.server.on("POST", route::kSavedCharts, reply::ok());
    KundliResultScreen *s = open(ashaIn, ashaChart);
    QCoro::waitFor(s->saveChart());
    EXPECT_EQ(Snackbar::current(s)->text(), QStringLiteral("Saved on this computer · Server copy saved"));
    EXPECT_EQ(h.sent(route::kSavedCharts).size(), 1);

    h.server.on("POST", route::kSavedCharts, reply::fail(QStringLiteral("Storage full"), 500));
    QCoro::waitFor(s->saveChart());
    EXPECT_EQ(Snackbar::current(s)->text(),
              QStringLiteral("Saved on this computer · Server copy failed: Storage full"));
    EXPECT_EQ(vault("uid_12").size(), 1); // one record per title and birth date

    // A store that cannot write says so, with its reason; the server copy is told apart.
    h.prefs.failure = QStringLiteral("No space left on device");
    h.clock.set(h.clock.now().addMSecs(1)); // a new record, not the one on disk already
    h.server.on("POST", route::kSavedCharts, reply::ok());
    QCoro::waitFor(s->saveChart());
    EXPECT_EQ(Snackbar::current(s)->text(),
              QStringLiteral("Could not save on this computer: No space left on device · Server copy saved"));
}

TEST_F(SaveTest, TheSavedChartReopensAsTheSamePersonAndTab)
{
    QCoro::waitFor(h.api->init());
    KundliInput meera = birth(QStringLiteral("Meera"));
    meera.gender = QStringLiteral("Female");
    KundliResultScreen *s = open(ptr(meera), chartFor(meera), 0, QStringLiteral("Meera (rectified)"));
    QCoro::waitFor(s->saveChart());
    EXPECT_EQ(Snackbar::current(s)->text(), QStringLiteral("Saved on this computer"));
    const QJsonObject record = vault(QStringLiteral("guest")).at(0).toObject();
    EXPECT_EQ(record["title"].toString(), QStringLiteral("Meera (rectified)"));
    EXPECT_EQ(record["form_data"]["gender"].toString(), QStringLiteral("Female"));

    // Opened again from the library: the person's name and sex, and the tab already open.
    const std::optional<KundliInput> back = SavedChartsService::inputFor(record);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, QStringLiteral("Meera"));
    EXPECT_EQ(back->gender, QStringLiteral("Female"));
    const int tabs = int(ws.tabs().size());
    ws.openChart(ptr(*back), chartFor(*back));
    EXPECT_EQ(int(ws.tabs().size()), tabs);
}

TEST_F(SaveTest, LoggedOutSavesOnlyLocallyAndRelocatedFilesTheBirthData)
{
    QCoro::waitFor(h.api->init());
    KundliResultScreen *s = open(ptr(oslo), osloChart, 0, QStringLiteral("  Asha at Oslo"));
    QCoro::waitFor(s->saveChart());
    EXPECT_TRUE(h.sent(route::kSavedCharts).isEmpty());
    EXPECT_EQ(Snackbar::current(s)->text(), QStringLiteral("Saved on this computer"));
    const QJsonArray v = vault(QStringLiteral("guest"));
    ASSERT_EQ(v.size(), 1);
    const QJsonObject form = v[0]["form_data"].toObject();
    EXPECT_EQ(v[0]["title"].toString(), QStringLiteral("Asha at Oslo"));
    EXPECT_EQ(form["name"].toString(), QStringLiteral("Asha"));
    EXPECT_EQ(form["place"].toString(), QStringLiteral("Pune, India"));
    EXPECT_EQ(form["tob"].toString(), QStringLiteral("06:10"));
    EXPECT_DOUBLE_EQ(form["lat"].toDouble(), 18.52);
}

TEST_F(SaveTest, BlankTitleGoesOnAndCancelDoesNothing)
{
    QCoro::waitFor(h.api->init());
    open(ashaIn, ashaChart, 0, QStringLiteral("   "));
    auto *s = qobject_cast<KundliResultScreen *>(win.nav.top());
    QCoro::waitFor(s->saveChart());
    ASSERT_EQ(vault(QStringLiteral("guest")).size(), 1);
    EXPECT_EQ(vault(QStringLiteral("guest")).at(0)["title"].toString(), QStringLiteral("Profile"));

    for (const std::optional<QString> &answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
        KundliResultScreen *c = open(ashaIn, ashaChart, 0, answer);
        const QString shown = Snackbar::current(c) ? Snackbar::current(c)->text() : QString();
        QCoro::waitFor(c->saveChart());
        EXPECT_EQ(Snackbar::current(c) ? Snackbar::current(c)->text() : QString(), shown);
        EXPECT_EQ(vault(QStringLiteral("guest")).size(), 1);
        win.nav.pop();
        test::drainEvents();
    }
}

TEST_F(SaveTest, TheRealDialogFillsTheNameAndAnswersItsText)
{
    auto *anchor = new QWidget;
    win.nav.push(anchor);
    auto task = KundliResultScreen::saveKundliDialog(anchor, QStringLiteral("Asha"));
    auto *field = win.nav.findChild<QLineEdit *>(QStringLiteral("profileName"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("Asha"));
    field->setText(QStringLiteral(" Asha 2 "));
    QTest::mouseClick(win.nav.findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
    EXPECT_EQ(QCoro::waitFor(std::move(task)), std::optional<QString>(QStringLiteral(" Asha 2 ")));
}

// The workspace tab bar.
TEST(WorkspaceBarView, PillsFollowTheWorkspace)
{
    ChartWorkspaceService ws;
    EXPECT_FALSE(workspaceBarView(ws.tabs(), ws.activeTabIndex(), ws.isNewProfileActive()).visible);
    ws.setNewProfileActive();
    WorkspaceBarView v = workspaceBarView(ws.tabs(), ws.activeTabIndex(), true);
    ASSERT_EQ(v.pills.size(), 1);
    EXPECT_TRUE(v.pills[0].newProfile);
    EXPECT_FALSE(v.pills[0].closable); // nothing to go back to

    KundliInput unknown = birth(QStringLiteral(" UNKNOWN "));
    unknown.gender = QStringLiteral("FEMALE");
    KundliInput ravi = birth(QStringLiteral("Ravi"), QStringLiteral("11:00"));
    ravi.gender = QStringLiteral("male");
    ws.openChart(ptr(unknown), chartFor(unknown));
    ws.openChart(ptr(ravi), chartFor(ravi));
    v = workspaceBarView(ws.tabs(), ws.activeTabIndex(), false);
    ASSERT_EQ(v.pills.size(), 2);
    EXPECT_EQ(v.pills[0].title, QStringLiteral("Unknown"));
    EXPECT_TRUE(v.pills[0].female);
    EXPECT_FALSE(v.pills[1].female);
    EXPECT_FALSE(v.pills[0].active);
    EXPECT_TRUE(v.pills[1].active);

    v = workspaceBarView(ws.tabs(), 1, true);
    ASSERT_EQ(v.pills.size(), 3);
    EXPECT_FALSE(v.pills[1].active);
    EXPECT_TRUE(v.pills[2].active && v.pills[2].closable);
}

TEST(WorkspaceTabBarTest, PillsSelectCloseAndNewProfile)
{
    AppServices services = testServices();
    ChartWorkspaceService &ws = *services.workspace;
    QList<int> selected;
    int newProfiles = 0;
    WorkspaceTabBar bar(services, [&] { ++newProfiles; }, [&](int i) { selected << i; });
    EXPECT_EQ(bar.height(), 0);
    const KundliInput a = birth(QStringLiteral("Asha")), b = birth(QStringLiteral("Ravi"), QStringLiteral("11:00"));
    ws.openChart(ptr(a), chartFor(a));
    ws.openChart(ptr(b), chartFor(b));
    EXPECT_EQ(bar.height(), WorkspaceTabBar::kHeight);
    ASSERT_EQ(bar.view().pills.size(), 2);

    bar.choosePill(0);
    EXPECT_EQ(ws.activeTabIndex(), 0);
    EXPECT_EQ(selected, QList<int>{0});
    bar.closePill(1); // closing tells nobody
    EXPECT_EQ(ws.tabs().size(), 1);
    EXPECT_EQ(selected, QList<int>{0});

    ws.setNewProfileActive();
    ASSERT_EQ(bar.view().pills.size(), 2);
    bar.closeNewProfile();
    EXPECT_FALSE(ws.isNewProfileActive());
    EXPECT_EQ(selected, (QList<int>{0, 0}));
    EXPECT_TRUE(bar.view().pills[0].active);

    bar.openChartEntry(QStringLiteral("new"));
    EXPECT_EQ(newProfiles, 1);
    const QList<QAction *> entries = bar.openChartMenu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->data().toString(), QStringLiteral("vault"));
    EXPECT_EQ(entries[2]->text(), QStringLiteral("New Kundli Input Form"));
}

// Choosing another chart moves the highlight over 180 ms: the new pill starts
// dim and ends lit, the old one the other way round.
// More charts than a narrow bar holds: the pills scroll with their bar showing,
// never by the wheel alone.
TEST(WorkspaceTabBarTest, PillsBeyondTheBarAreReachedByItsBar)
{
    AppServices services = testServices();
    ChartWorkspaceService &ws = *services.workspace;
    WorkspaceTabBar bar(services, [] {}, [](int) {});
    for (const char *name : {"Asha", "Ravi", "Meena", "Kiran"}) {
        const KundliInput in = birth(QString::fromLatin1(name));
        ws.openChart(ptr(in), chartFor(in));
    }
    bar.resize(420, WorkspaceTabBar::kHeight);
    bar.show();
    auto *strip = bar.findChild<QScrollArea *>();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return strip->horizontalScrollBar()->maximum() > 0; }, "the pills laid out past the bar"));
    EXPECT_TRUE(strip->horizontalScrollBar()->isVisible());
    // The pills stay whole above the bar.
    for (const QWidget *pill : strip->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_LE(pill->geometry().bottom(), strip->viewport()->height()) << pill->objectName().toStdString();
}

TEST(WorkspaceTabBarTest, HighlightMovesOverAShortAnimation)
{
    AppServices services = testServices();
    ChartWorkspaceService &ws = *services.workspace;
    WorkspaceTabBar bar(services);
    const KundliInput a = birth(QStringLiteral("Asha")), b = birth(QStringLiteral("Ravi"), QStringLiteral("11:00"));
    ws.openChart(ptr(a), chartFor(a));
    ws.openChart(ptr(b), chartFor(b));
    const auto level = [&](const char *name) {
        return bar.findChild<QWidget *>(QString::fromLatin1(name))->property("highlight").toDouble();
    };
    ASSERT_EQ(ws.activeTabIndex(), 1);
    ASSERT_TRUE(test::waitUntil([&] { return level("pill1") == 1.0; }, "the second pill lit"));
    EXPECT_EQ(level("pill0"), 0.0);

    bar.choosePill(0);
    EXPECT_LT(level("pill0"), 0.5); // not lit at once
    EXPECT_GT(level("pill1"), 0.5);
    ASSERT_TRUE(test::waitUntil([&] { return level("pill0") == 1.0; }, "the first pill lit", 2000));
    ASSERT_TRUE(test::waitUntil([&] { return level("pill1") == 0.0; }, "the second pill dark", 2000));
}

TEST(WorkspaceTabBarTest, MenuEntriesAndCompareOpenTheirScreens)
{
    AppServices services = testServices();
    Window win;
    auto *shell = new RecordingNavigator;
    win.nav.push(shell);
    auto *page = new QWidget;
    auto *bar = new WorkspaceTabBar(services, {}, {}, page);
    win.nav.push(page);
    bar->openChartEntry(QStringLiteral("vault"));
    bar->openChartEntry(QStringLiteral("famous")); // a dialog of the archive, not a page
    bar->compare();
    EXPECT_EQ(shell->opened, (QList<ScreenId>{ScreenId::SavedCharts, ScreenId::ChartComparison}));
}

// The result screen's modules as the strip's items.
QList<TabItemDef> stripItems()
{
    QList<TabItemDef> items;
    for (int i = 0; i < kResultModuleCount; ++i)
        items.append({resultModuleTitles()[i], resultModuleIcons()[i]});
    return items;
}

// The module strip.
TEST(ModuleStrip, ChevronsClampAndTheMenuMarksTheChoice)
{
    EXPECT_EQ(chevronScrollTarget(100, -250, 900), 0);
    EXPECT_EQ(chevronScrollTarget(800, 250, 900), 900);
    EXPECT_EQ(chevronScrollTarget(300, 250, 900), 550);
    EXPECT_EQ(chevronScrollTarget(0, 250, -1), 0);
    // An item already in view keeps the offset; one off either edge is
    // brought in with a margin, held within the extent.
    EXPECT_EQ(revealScrollTarget(100, 150, 250, 400, 900), 100);
    EXPECT_EQ(revealScrollTarget(300, 150, 250, 400, 900), 118);
    EXPECT_EQ(revealScrollTarget(0, 500, 600, 400, 900), 232);
    EXPECT_EQ(revealScrollTarget(0, 1200, 1300, 400, 900), 900);
    EXPECT_EQ(revealScrollTarget(300, 10, 100, 400, 900), 0);

    ModuleTabController ctrl(kResultModuleCount);
    int chosen = 0;
    DesktopScrollableTabBar strip(stripItems(), ctrl, [&] { ++chosen; });
    strip.resize(420, DesktopScrollableTabBar::kHeight);
    strip.show();
    test::drainEvents();
    ASSERT_GT(strip.scrollMaximum(), 250);
    strip.setScrollOffset(100);
    strip.scrollLeft();
    EXPECT_TRUE(test::waitUntil([&] { return strip.scrollOffset() == 0; }, "the strip at its start"));
    strip.setScrollOffset(strip.scrollMaximum() - 100);
    strip.scrollRight();
    EXPECT_TRUE(test::waitUntil([&] { return strip.scrollOffset() == strip.scrollMaximum(); }, "the strip at its end"));

    // "Dasha" from the menu: marked in the row and in the menu, and the row
    // scrolls it into view.
    strip.setScrollOffset(0);
    QAction *dasha = strip.menu()->findChild<QAction *>(QStringLiteral("moduleEntry8"));
    ASSERT_NE(dasha, nullptr);
    dasha->trigger();
    EXPECT_EQ(ctrl.currentIndex(), 8);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(strip.item(8)->property("selected").toBool());
    const auto shows = [&](int i) {
        const QToolButton *b = strip.item(i);
        const int left = b->x() - strip.scrollOffset();
        return left >= 0 && left + b->width() <= b->parentWidget()->parentWidget()->width();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(8); }, DesktopScrollableTabBar::kScrollMs + 500));
    EXPECT_TRUE(strip.menu()->findChild<QAction *>(QStringLiteral("moduleEntry8"))->isChecked());
    EXPECT_FALSE(strip.menu()->findChild<QAction *>(QStringLiteral("moduleEntry0"))->isChecked());
    // Back to the first: the row scrolls back to its start.
    strip.choose(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip.scrollOffset() == 0; }, DesktopScrollableTabBar::kScrollMs + 500));
    for (int i = 0; i < kResultModuleCount; ++i)
        EXPECT_TRUE(icons::has(resultModuleIcons()[i])) << i;
}

// A language switch re-texts the row and the menu; the choice stays marked.
TEST(ModuleStrip, LanguageSwitchReTextsRowAndMenu)
{
    ThemeScope theme;
    ModuleTabController ctrl(kResultModuleCount);
    DesktopScrollableTabBar strip(stripItems(), ctrl, [] {});
    ctrl.animateTo(8);
    EXPECT_TRUE(test::waitUntil([&] { return test::animationsDone(&strip) && test::animationsDone(&ctrl); }, "the strip's scroll"));
    TranslationService &tr = TranslationService::instance();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    const QString rowHi = strip.item(8)->text();
    const QString menuHi = strip.menu()->findChild<QAction *>(QStringLiteral("moduleEntry8"))->text();
    // The chosen item keeps its gold underline.
    const auto underlined = [&](int i) {
        const QImage img = strip.item(i)->grab().toImage();
        return QColor(img.pixel(img.width() / 2, img.height() - 2)).rgb() == QColor::fromRgba(AppTheme::gold).rgb();
    };
    EXPECT_TRUE(underlined(8));
    EXPECT_FALSE(underlined(0));
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    EXPECT_EQ(rowHi, QCoro::waitFor(tr.t(resultModuleTitles()[8], QStringLiteral("hi"))));
    EXPECT_NE(rowHi, resultModuleTitles()[8]);
    EXPECT_EQ(menuHi, rowHi);
    EXPECT_TRUE(strip.item(8)->property("selected").toBool());
    EXPECT_TRUE(underlined(8));
    EXPECT_FALSE(underlined(0));
    EXPECT_EQ(strip.item(8)->text(), resultModuleTitles()[8]);
}

// An item scrolled off the row's view but for its blank padding is hidden, as
// a user sees nothing of it, and keeps its room; in view it shows again.
TEST(ModuleStrip, AnItemOffTheViewButForItsPaddingIsHidden)
{
    ThemeScope theme;
    ModuleTabController ctrl(kResultModuleCount);
    DesktopScrollableTabBar strip(stripItems(), ctrl, [] {});
    strip.resize(600, DesktopScrollableTabBar::kHeight);
    strip.show();
    EXPECT_TRUE(test::waitUntil([&] { return test::animationsDone(&strip); }, "the strip's scroll"));
    QToolButton *third = strip.item(3), *fourth = strip.item(4);
    const int fourthAt = fourth->x();
    strip.setScrollOffset(third->x() + third->width() - 5); // 5 pixels of its right padding in view
    EXPECT_TRUE(third->isHidden());
    EXPECT_FALSE(fourth->isHidden());
    EXPECT_EQ(fourth->x(), fourthAt);
    strip.setScrollOffset(third->x());
    EXPECT_FALSE(third->isHidden());
}

// Pictures of the screen with two charts open.
TEST(ResultScreenShots, TwoChartsAtTwoSizesInEnglishAndHindi)
{
    ThemeScope theme;
    AppServices services = testServices();
    const KundliInput a = birth(QStringLiteral("Asha Kulkarni")), b = birth(QStringLiteral("Ravi"), QStringLiteral("11:00"));
    services.workspace->openChart(ptr(b), chartFor(b));
    for (const QString &lang : {QStringLiteral("en"), QStringLiteral("hi")}) {
        QCoro::waitFor(services.translation->setLanguage(lang));
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
            for (int module : {0, 3, 8}) {
                Window win;
                win.nav.resize(size);
                auto *s = new KundliResultScreen(services, ptr(a), chartFor(a), module);
                win.nav.push(s);
                EXPECT_TRUE(shotShowsItsTexts(&win.nav, QStringLiteral("result_%1_%2x%3_m%4")
                                                            .arg(lang).arg(size.width()).arg(size.height()).arg(module)));
            }
        }
    }
    QCoro::waitFor(services.translation->setLanguage(QStringLiteral("en")));
}

// Module pages paint no ground of their own: the screen's module frame gives
// every one the light page, whatever lies behind the screen (here a dark
// window), so the maroon headings of the Medical Astrology page stay readable.
TEST(ResultScreenShots, EveryModuleStandsOnTheFramesLightGround)
{
    ThemeScope theme;
    AppServices services = testServices();
    const KundliInput a = birth(QStringLiteral("Asha Kulkarni"));
    Window win;
    shot::darkBehind(&win.nav);
    for (int module : {15, 3, 20}) {
        auto *s = new KundliResultScreen(services, ptr(a), chartFor(a), module);
        win.nav.push(s);
        ASSERT_TRUE(settled(&win.nav));
        const QImage img = win.nav.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QWidget *m = s->moduleView();
        // The page's left margin: only the ground shows there.
        const QRect margin(m->mapTo(&win.nav, QPoint(1, 1)), QSize(4, m->height() - 2));
        const QColor ground = shot::groundIn(img, margin);
        EXPECT_GE(shot::contrast(ground, AppTheme::color(AppTheme::maroon)), 4.5)
            << "module " << module << " stands on " << ground.name().toStdString();
        win.nav.pop();
    }
}

} // namespace
