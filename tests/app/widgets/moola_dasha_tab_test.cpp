// The Moola Dasha module as a widget: the running row opens, rows toggle,
// the chart style is the module's own and keeps the open row.
#include "services/clock.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/card.h"
#include "widgets/modules/moola_dasha/moola_dasha_tab.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

TEST(MoolaDashaWidget, RunningRowOpensAndStyleKeepsIt)
{
    ThemeScope theme;
    // The fixed clock decides which row counts as running, so the result doesn't depend on the day
    // the test is run.
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    MoolaDashaTab w(normalChart(), varanasiBirth(QStringLiteral("1990-03-15")), clock);
    w.resize(1280, 720);
    w.show();
    ASSERT_FALSE(w.data().rows.isEmpty());
    const auto open = w.expandedRow();
    ASSERT_TRUE(open.has_value());
    const auto &row = w.data().rows[*open];
    // A row holds its start but not its end, so a moment on the border of two rows belongs to the
    // later one.
    EXPECT_LE(row.start, clock.now());
    EXPECT_GT(row.end, clock.now());
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("moola_dasha")));

    // The button is found by its object name, and click() runs the connected slots before it
    // returns, so the style can be read at once.
    w.findChild<QPushButton *>(QStringLiteral("style:South"))->click();
    EXPECT_EQ(w.chartStyle(), QStringLiteral("South"));
    EXPECT_EQ(w.expandedRow(), open);

    auto *first = w.findChild<Card *>(QStringLiteral("moolaRow:0"));
    ASSERT_NE(first, nullptr);
    // Opening row 0 replaces the row that was open, as the widget keeps a single optional index;
    // toggling the same row again clears it.
    emit first->clicked();
    EXPECT_EQ(w.expandedRow(), 0);
    w.toggleRow(0);
    EXPECT_FALSE(w.expandedRow().has_value());
}

TEST(MoolaDashaWidget, PastTimelinesOpenNoRowAndEmptyChartsExplain)
{
    const FixedClock farFuture(QDateTime(QDate(2400, 1, 1), QTime(0, 0)));
    // By 2400 the timeline of a 1990 birth is over, so no row is open at the start.
    MoolaDashaTab past(normalChart(), varanasiBirth(QStringLiteral("1990-03-15")), farFuture);
    EXPECT_FALSE(past.expandedRow().has_value());

    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    for (const KundliResult &chart : {emptyChart(), outOfRangeChart()}) {
        MoolaDashaTab w(chart, varanasiBirth(QStringLiteral("1990-03-15")), clock);
        // Charts that give no rows must show a label saying why, instead of an empty table.
        EXPECT_TRUE(w.data().rows.isEmpty());
        bool explained = false;
        for (QLabel *l : w.findChildren<QLabel *>())
            explained |= l->text().startsWith(QStringLiteral("No Moola Dasha timeline"));
        EXPECT_TRUE(explained);
    }
}

} // namespace
