// The Chart dashboard as a widget: its cards computed from the engines, the
// guide's steps and highlight, the card actions and the shared chart style.
#include "../screens/shell_fixture.h"
#include "services/preferences.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "utils/astro_vimsopaka.h"
#include "support/waits.h"
#include "widgets/card.h"
#include "widgets/charts/south_chart.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/modules/dashboard/dashboard_cards_model.h"
#include "widgets/modules/dashboard/lagna_one_workstation.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"

#include <QComboBox>
#include <QCoroTask>
#include <QPointer>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

KundliInput _input()
{
    KundliInput in;
    in.name = QStringLiteral("Test Native");
    in.dob = QStringLiteral("1990-03-05");
    in.tob = QStringLiteral("06:30");
    in.place = QStringLiteral("Mumbai, Maharashtra, India");
    in.latitude = 19.076;
    in.longitude = 72.8777;
    in.timezone = 5.5;
    in.timezoneName = QStringLiteral("Asia/Kolkata");
    return in;
}

KundliResult _withDashas()
{
    KundliResult r = normalChart();
    // Offline-engine dates (dd/MM/yyyy); the clock of the test services stands in 2026.
    r.dashas = {{QStringLiteral("Moon"), QStringLiteral("05/03/1990"), QStringLiteral("05/03/1996"), QStringLiteral("6y 0m")},
                {QStringLiteral("Mars"), QStringLiteral("05/03/1996"), QStringLiteral("05/03/2003"), QString()},
                {QStringLiteral("Rahu"), QStringLiteral("05/03/2003"), QStringLiteral("05/03/2021"), QString()},
                {QStringLiteral("Jupiter"), QStringLiteral("05/03/2021"), QStringLiteral("05/03/2037"), QString()}};
    return r;
}

struct Opened {
    QList<int> modules;
    QStringList styles, reports;
    int relocations = 0;
};

// Every text on the page: the labels and what the painted tables draw.
QStringList _texts(const QWidget &w)
{
    QStringList out;
    for (QLabel *l : w.findChildren<QLabel *>())
        out << l->text();
    for (ScenePanel *p : w.findChildren<ScenePanel *>())
        for (const scene::Text *t : p->sceneNow().texts())
            out << t->text;
    return out;
}

// Presses the painted text `text` of the panel named `name`.
bool _pressText(QWidget &w, const QString &name, const QString &text)
{
    auto *p = w.findChild<ScenePanel *>(name);
    if (!p)
        return false;
    for (const scene::Text *t : p->sceneNow().texts())
        if (t->text == text) {
            const QPointF at = t->pos + QPointF(4, 0); // the texts stand left-aligned on their mid line
            QMouseEvent press(QEvent::MouseButtonPress, at, p->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(p, &press);
            return true;
        }
    return false;
}

LagnaOneWorkstation::Actions _actions(Opened &o)
{
    return {.setChartStyle = [&o](const QString &s) { o.styles << s; },
            .openModule = [&o](int m) { o.modules << m; },
            .openRelocation = [&o] { ++o.relocations; },
            .resetToBirthPlace = {},
            .openClassicalReport = [&o](const QString &k, const QString &p) { o.reports << k + QLatin1Char('|') + p; },
            .askAstrologer = {}};
}

TEST(ChartDashboard, CardsGuideAndActions)
{
    ThemeScope theme;
    AppServices services = testServices();
    Opened o;
    LagnaOneWorkstation w(services, _withDashas(), _input(), QStringLiteral("North"), _actions(o));
    w.resize(1280, 1700); // the whole page, so that no label stands half under the fold
    w.show();
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("dashboard_whole")));

    // The dasha card names the period running now by the dasha engine, which
    // reads the chart's Moon (Jupiter from 25 May 2016), not the stored rows.
    const QStringList texts = _texts(w);
    EXPECT_TRUE(texts.contains(QStringLiteral("Active Mahadasha: Jupiter")));
    // The painted tables carry the engine's rows: the grahas, the dasha dates, the strengths.
    EXPECT_TRUE(texts.contains(QStringLiteral("Nakshatra (P)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("25/05/2016")));
    EXPECT_FALSE(texts.contains(QStringLiteral("05/03/2021")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Saturn")));

    // A graha's name in the painted table opens its report; the ascendant's row is no link.
    EXPECT_TRUE(_pressText(w, QStringLiteral("planetTable"), QStringLiteral("Mars")));
    EXPECT_TRUE(_pressText(w, QStringLiteral("planetTable"), QStringLiteral("Asc")));
    EXPECT_EQ(o.reports, QStringList{QStringLiteral("|Mars")});
    o.reports.clear();

    // Step 3 of the guide emphasises the varga card; the panchanga card never.
    w.guide()->setStep(3);
    EXPECT_EQ(w.state().guideStep, 3);
    ASSERT_NE(w.cardOfStep(3), nullptr);
    EXPECT_EQ(w.cardOfStep(3)->objectName(), QStringLiteral("guidedFrameCurrent"));
    EXPECT_EQ(w.findChildren<QWidget *>(QStringLiteral("guidedFrameCurrent")).size(), 1);

    // The varga card's primary action: D10, then back to D9.
    w.cardOfStep(3)->findChild<QPushButton *>(QStringLiteral("guidePrimary"))->click();
    EXPECT_EQ(w.state().division, 10);
    EXPECT_EQ(w.state().vargaLabel, QStringLiteral("Dashamsha (D10 - Career & Profession)"));
    w.selectDivision(60);
    w.switchCareerDivision();
    EXPECT_EQ(w.state().division, 10);
    w.switchCareerDivision();
    EXPECT_EQ(w.state().division, 9);

    // Card actions switch modules by index.
    w.cardOfStep(1)->findChild<QPushButton *>(QStringLiteral("guidePrimary"))->click();
    w.cardOfStep(2)->findChild<QPushButton *>(QStringLiteral("guidePrimary"))->click();
    w.cardOfStep(3)->findChild<QPushButton *>(QStringLiteral("guideSecondary"))->click();
    w.cardOfStep(4)->findChild<QPushButton *>(QStringLiteral("guidePrimary"))->click();
    w.findChild<QPushButton *>(QStringLiteral("viewFullTree"))->click();
    EXPECT_EQ(w.findChild<QPushButton *>(QStringLiteral("viewFullTree"))->text(), QStringLiteral("View Full Tree"));
    EXPECT_EQ(o.modules, (QList<int>{3, 8, 11, 20, 8}));
    w.cardOfStep(1)->findChild<QPushButton *>(QStringLiteral("guideSecondary"))->click();
    EXPECT_EQ(o.reports.value(0), QStringLiteral("|Venus")); // lord of Libra rising
    w.findChild<QPushButton *>(QStringLiteral("changeLocation"))->click();
    EXPECT_EQ(o.relocations, 1);

    // The style buttons hand the choice to the result screen, which shares it.
    w.findChild<QPushButton *>(QStringLiteral("style:South"))->click();
    EXPECT_EQ(o.styles, QStringList{QStringLiteral("South")});

    // Highlight off: no frames and no shortcut buttons.
    w.setHighlight(false);
    EXPECT_TRUE(w.findChildren<QWidget *>(QStringLiteral("guidedFrame")).isEmpty());
    EXPECT_TRUE(w.findChildren<QPushButton *>(QStringLiteral("guidePrimary")).isEmpty());
}

// A new style, a highlight, a guide step or a language only changes what the
// cards show: the cards and the scroll stay, and nothing is worked out again
// until another division is asked for.
TEST(ChartDashboard, TapsAndALanguageKeepTheCardsAndWorkNothingOut)
{
    ThemeScope theme;
    AppServices services = testServices();
    TranslationService &tr = *services.translation;
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    Opened o;
    LagnaOneWorkstation w(services, _withDashas(), _input(), QStringLiteral("North"), _actions(o));
    w.resize(1280, 720);
    w.show();
    drainEvents();
    QScrollBar *bar = w.findChild<ScrollPage *>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 300);
    bar->setValue(300);
    const QPointer<QWidget> planets = w.cardOfStep(1);
    const QPointer<QWidget> strip = w.findChild<QWidget *>(QStringLiteral("summaryStrip"));
    ASSERT_TRUE(planets && strip);
    EXPECT_EQ(w.readingsWorkedOut(), 2); // the cards' readings and the first division's chart

    w.setChartStyle(QStringLiteral("South"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(qobject_cast<SouthChart *>(w.findChild<QWidget *>(QStringLiteral("d1Chart"))));
    EXPECT_TRUE(qobject_cast<SouthChart *>(w.findChild<QWidget *>(QStringLiteral("vargaChart"))));
    EXPECT_TRUE(w.findChild<QPushButton *>(QStringLiteral("style:South"))->isChecked());
    EXPECT_FALSE(w.findChild<QPushButton *>(QStringLiteral("style:North"))->isChecked());
    EXPECT_TRUE(_texts(w).contains(QStringLiteral("South"))); // the cards' style pills
    EXPECT_EQ(w.cardOfStep(1), planets.data());
    EXPECT_EQ(bar->value(), 300);

    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    ASSERT_TRUE(waitUntil([&] { return !_texts(w).contains(QStringLiteral("Nakshatra (P)")); }, "the tables in Hindi"));
    EXPECT_FALSE(w.findChild<QPushButton *>(QStringLiteral("viewFullTree"))->text().startsWith(QLatin1String("View")));
    EXPECT_EQ(w.cardOfStep(1), planets.data());
    EXPECT_FALSE(strip.isNull());
    EXPECT_EQ(bar->value(), 300);
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    ASSERT_TRUE(waitUntil([&] { return _texts(w).contains(QStringLiteral("Nakshatra (P)")); }, "the tables in English"));

    w.setHighlight(false);
    w.setHighlight(true);
    w.guide()->setStep(2);
    EXPECT_EQ(w.readingsWorkedOut(), 2);
    w.selectDivision(10);
    EXPECT_EQ(w.readingsWorkedOut(), 3);
    w.setChartStyle(QStringLiteral("North"));
    EXPECT_EQ(w.readingsWorkedOut(), 3);
}

TEST(ChartDashboard, BadChartsShowEmptyStatesNotMadeUpValues)
{
    AppServices services = testServices();
    Opened o;
    for (const KundliResult &chart : {emptyChart(), outOfRangeChart()}) {
        LagnaOneWorkstation w(services, chart, _input(), QStringLiteral("East"), _actions(o));
        w.resize(1280, 1700);
        const QStringList texts = _texts(w);
        EXPECT_TRUE(texts.contains(QStringLiteral("Moon Rashi: —")));
        EXPECT_TRUE(texts.contains(QStringLiteral("This chart carries no Vimshottari periods, so no running Mahadasha can be named.")));
        EXPECT_FALSE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Ashwini")));
        EXPECT_TRUE(w.findChild<QPushButton *>(QStringLiteral("style:Bengali"))->isChecked());
    }
}

// The cards stand in three columns in a wide page and fall to two and one as
// the page narrows, and back, so no card is wider than the page shows.
TEST(ChartDashboard, CardsFallIntoFewerColumnsInANarrowPage)
{
    ThemeScope theme;
    AppServices services = testServices();
    Opened o;
    LagnaOneWorkstation w(services, _withDashas(), _input(), QStringLiteral("North"), _actions(o));
    auto *page = w.findChild<ScrollPage *>();
    ASSERT_NE(page, nullptr);
    // The cards' left edges, each column one.
    const auto columns = [&] {
        QSet<int> lefts;
        for (Card *card : w.findChild<QWidget *>(QStringLiteral("dashboardCards"))->findChildren<Card *>(Qt::FindDirectChildrenOnly))
            if (!card->isHidden())
                lefts.insert(card->x());
        return lefts.size();
    };
    w.show();
    for (const auto &[width, count] : {std::pair{1300, 3}, {1000, 2}, {487, 1}, {1300, 3}}) {
        w.resize(width, 900);
        EXPECT_TRUE(QTest::qWaitFor([&] { return columns() == count; }, 1000)) << width << ": " << columns();
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->widget()->width() <= page->viewport()->width(); }, 1000))
            << width << ": " << page->widget()->width() << " in " << page->viewport()->width();
    }
}

} // namespace
