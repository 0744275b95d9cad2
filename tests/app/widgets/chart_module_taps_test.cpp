// The chart modules that keep a style of their own (Moola Dasha, Arudha
// Lagna) and the Sun Chart, which shows the shared one, build their page
// once: a style tap swaps only the chart, a row or varga tap changes only the
// parts it concerns, the scroll stays, and the style buttons follow the
// language.
#include "services/clock.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "support/waits.h"
#include "widgets/charts/south_chart.h"
#include "widgets/chip.h"
#include "widgets/modules/arudha_lagna/arudha_lagna_tab.h"
#include "widgets/modules/moola_dasha/moola_dasha_tab.h"
#include "widgets/modules/sun_chart/sun_chart_tab.h"

#include <QCoroTask>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

// One module under test. The maker is always given a clock, though only the Moola Dasha entry uses
// it.
struct StyledModule {
    const char *name;
    const char *chart; // the chart's object name
    std::function<std::unique_ptr<QWidget>(const Clock &)> make;
};

// Built at the first call and shared by the tests. The order matters: the language test takes
// entry 0.
const QList<StyledModule> &styledModules()
{
    static const QList<StyledModule> modules = {
        {"Moola Dasha", "moolaChart",
         [](const Clock &clock) {
             return std::make_unique<MoolaDashaTab>(normalChart(), varanasiBirth(QStringLiteral("1990-03-15")), clock);
         }},
        {"Arudha Lagna", "arudhaChart", [](const Clock &) { return std::make_unique<ArudhaLagnaTab>(normalChart()); }},
        {"Sun Chart", "sunChartDiagram",
         [](const Clock &) {
             // The result screen stores the style and hands it back.
             auto tab = std::make_unique<SunChartTab>(normalChart(), QStringLiteral("North"), nullptr);
             // The handlers need a plain pointer because the unique_ptr is returned to the caller.
             // The tab is also the context of each connection, so the connections end with it. The
             // style is the button's name without its six-character prefix: "style:South" gives
             // "South".
             SunChartTab *raw = tab.get();
             for (QPushButton *b : raw->findChildren<QPushButton *>())
                 if (b->objectName().startsWith(QLatin1String("style:")))
                     QObject::connect(b, &QPushButton::clicked, raw,
                                      [raw, b] { raw->setChartStyle(b->objectName().mid(6)); });
             return tab;
         }},
    };
    return modules;
}

// Takes the first scroll area found as the page's own and returns null if the module has none.
QScrollBar *pageBar(QWidget *w)
{
    auto *page = w->findChild<QScrollArea *>();
    return page ? page->verticalScrollBar() : nullptr;
}

// Each module starts in the North style, is scrolled halfway and then switched to South. The old
// chart must be gone, while the labels and the scroll position stay.
TEST(ChartModuleTaps, AStyleTapSwapsOnlyTheChart)
{
    ThemeScope theme;
    // Declared before the widgets that receive it, so it outlives them. The fixed time keeps the
    // result the same on every day the test runs.
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    for (const StyledModule &m : styledModules()) {
        SCOPED_TRACE(m.name);
        std::unique_ptr<QWidget> w = m.make(clock);
        w->resize(900, 600);
        w->show();
        drainEvents();
        QScrollBar *bar = pageBar(w.get());
        ASSERT_NE(bar, nullptr);
        // The page must really scroll; with a maximum of 0 the position would stay the same
        // whatever the tap did.
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum() / 2);
        const int at = bar->value();
        // A QPointer turns null when its object is destroyed, which is how the replaced chart is
        // noticed below.
        const QPointer<QWidget> north = w->findChild<QWidget *>(QLatin1String(m.chart));
        ASSERT_FALSE(north.isNull());
        const QList<QLabel *> labels = w->findChildren<QLabel *>();
        // Guarded pointers again, so that a deleted label can be counted without touching its
        // memory.
        QList<QPointer<QLabel>> kept(labels.begin(), labels.end());

        w->findChild<QPushButton *>(QStringLiteral("style:South"))->click();
        // An object given to deleteLater lives until its DeferredDelete event is handled. Sending
        // those events now makes the old chart really go, before the test checks that it has and
        // looks up the new one by the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(north.isNull());
        EXPECT_NE(qobject_cast<SouthChart *>(w->findChild<QWidget *>(QLatin1String(m.chart))), nullptr);
        EXPECT_TRUE(w->findChild<QPushButton *>(QStringLiteral("style:South"))->isChecked());
        EXPECT_FALSE(w->findChild<QPushButton *>(QStringLiteral("style:North"))->isChecked());
        EXPECT_EQ(bar->value(), at);
        // The page's labels stay; only the chart was made again.
        qsizetype gone = 0;
        for (const QPointer<QLabel> &l : kept)
            gone += l.isNull();
        // A null QPointer adds 1 and a live one 0, so this is the number of labels destroyed by
        // the tap.
        EXPECT_EQ(gone, 0);
    }
}

TEST(ChartModuleTaps, StyleButtonsFollowTheLanguage)
{
    ThemeScope theme;
    TranslationService &tr = TranslationService::instance();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    {
        std::unique_ptr<QWidget> w = styledModules()[0].make(clock);
        // The same button is watched through both switches, so its text has to change in place.
        auto *north = w->findChild<QPushButton *>(QStringLiteral("style:North"));
        ASSERT_NE(north, nullptr);
        EXPECT_EQ(north->text(), QStringLiteral("North"));
        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        // The button may take its new text a little after the switch has finished, so the test
        // waits for it. Any text but "North" will do here; the way back asks for the exact word
        // and leaves English for later tests.
        EXPECT_TRUE(waitUntil([&] { return north->text() != QLatin1String("North"); }, "the Hindi name"));
        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        EXPECT_TRUE(waitUntil([&] { return north->text() == QLatin1String("North"); }, "the English name"));
    }
}

// A row opens and closes under the same page: the rows are kept and the scroll stays.
TEST(ChartModuleTaps, AMoolaRowTapKeepsThePage)
{
    ThemeScope theme;
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    MoolaDashaTab w(normalChart(), varanasiBirth(QStringLiteral("1990-03-15")), clock);
    w.resize(1280, 720);
    w.show();
    drainEvents();
    // One row is already open at the start, and which one depends on the fixed clock.
    const std::optional<int> running = w.expandedRow();
    ASSERT_TRUE(running.has_value());
    // Picks a row that is not the open one: row 0, or row 1 if row 0 is open.
    const int other = *running == 0 ? 1 : 0;
    QScrollBar *bar = pageBar(&w);
    bar->setValue(bar->maximum() / 2);
    const int at = bar->value();
    const QPointer<QWidget> row = w.findChild<QWidget *>(QStringLiteral("moolaRow:%1").arg(other));
    ASSERT_FALSE(row.isNull());
    // Counts the sub-rows that are open. isVisibleTo asks about hiding between the widget and the
    // tab, so a sub-row scrolled out of sight still counts and one kept but hidden does not.
    const auto shownSubs = [&] {
        int n = 0;
        for (QWidget *s : w.findChildren<QWidget *>())
            n += s->objectName().startsWith(QLatin1String("moolaSub")) && s->isVisibleTo(&w);
        return n;
    };
    const int openSubs = shownSubs();
    EXPECT_GT(openSubs, 0);

    w.toggleRow(other);
    // Opening a second row closes the first, as there is a single expanded row.
    EXPECT_EQ(w.expandedRow(), other);
    EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("moolaRow:%1").arg(other)), row.data());
    EXPECT_GT(shownSubs(), 0);
    w.toggleRow(other);
    // The second tap leaves no row open; it does not go back to the one that was open at the
    // start.
    EXPECT_FALSE(w.expandedRow().has_value());
    EXPECT_EQ(shownSubs(), 0);
    EXPECT_EQ(bar->value(), at);
}

// Choosing the D60 keeps the header and its pills and re-marks them; the two
// cards turn chosen and not.
TEST(ChartModuleTaps, AnArudhaVargaTapKeepsTheHeader)
{
    ThemeScope theme;
    ArudhaLagnaTab w(normalChart());
    w.resize(1280, 720);
    w.show();
    drainEvents();
    // Guarded pointers show whether the two pills survive the change, which the second ASSERT
    // below checks before using them.
    const QPointer<Chip> d1 = w.findChild<Chip *>(QStringLiteral("varga:D1"));
    const QPointer<Chip> d60 = w.findChild<Chip *>(QStringLiteral("varga:D60"));
    ASSERT_TRUE(d1 && d60);
    EXPECT_TRUE(d1->isChecked());
    w.findChild<QPushButton *>(QStringLiteral("view:D60"))->click();
    // Handles pending deletions, so that a button already replaced cannot still be found by the
    // lookups at the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.selectedVarga(), QStringLiteral("D60"));
    ASSERT_TRUE(d1 && d60);
    EXPECT_FALSE(d1->isChecked());
    EXPECT_TRUE(d60->isChecked());
    // The chosen card has no view button and the other one has. After the tap the button is
    // therefore found for D1 and no longer for D60.
    EXPECT_NE(w.findChild<QPushButton *>(QStringLiteral("view:D1")), nullptr);
    EXPECT_EQ(w.findChild<QPushButton *>(QStringLiteral("view:D60")), nullptr);
}

} // namespace
