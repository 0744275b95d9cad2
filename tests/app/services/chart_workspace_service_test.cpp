// The open-chart workspace: identity, selection, closing around the active
// tab, relocations in place and the default chart.
#include "services/chart_workspace_service.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// The coordinates and the +5.5 zone stay the same whatever place is passed, so two inputs built
// here with different places differ only in the place text. The shared pointer is to a const
// value: a chart's input is changed by swapping the pointer, not by editing what it points to.
KundliInputPtr input(const QString &name, const QString &dob, const QString &tob,
                     const QString &place = QStringLiteral("Pune"))
{
    KundliInput in;
    in.name = name;
    in.dob = dob;
    in.tob = tob;
    in.place = place;
    in.latitude = 18.52;
    in.longitude = 73.86;
    in.timezone = 5.5;
    return std::make_shared<const KundliInput>(in);
}

// Only the ascendant sign is filled in. It serves as a marker that tells which result a tab ended
// up holding, so even a text that is no sign works, as "Leo-again" does further down.
KundliResultPtr result(const QString &asc)
{
    KundliResult r;
    r.ascendantSign = asc;
    return std::make_shared<const KundliResult>(r);
}

TEST(ChartIdentity, ComparesTrimmedNameAndBirthMoment)
{
    const KundliInput base = *input(QStringLiteral("Asha"), QStringLiteral("1990-04-02"), QStringLiteral("06:10"));
    // The copy carries London's date, time and zone, and its clock time is 01:40 instead of 06:10.
    // It must still count as the same chart, so the comparison has to use the birth moment that
    // the copy keeps, not its current time field.
    KundliInput relocated = base.relocateTo(QStringLiteral("1990-04-02"), QStringLiteral("London"),
                                            QString(), QStringLiteral("01:40"), 51.5, -0.12, 0);
    struct Case {
        const char *what;
        KundliInput other;
        bool same;
    };
    KundliInput padded = base;
    padded.name = QStringLiteral("  aSHA ");
    KundliInput minuteLater = base;
    minuteLater.tob = QStringLiteral("06:11");
    KundliInput otherPlace = base;
    otherPlace.place = QStringLiteral("Nagpur");
    // With zone 0 the same 06:10 is a different instant in absolute time, yet the charts are
    // expected to match. Identity therefore rests on the date and time as written, not on a
    // converted one.
    otherPlace.timezone = 0;
    const Case cases[] = {
        {"name differs by blanks and case", padded, true},
        {"one minute later", minuteLater, false},
        {"place and zone play no part", otherPlace, true},
        {"a relocated copy keeps its birth moment", relocated, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChartWorkspaceService::sameChart(base, c.other), c.same) << c.what;
}

TEST(ChartWorkspace, ReopeningSelectsTheOpenTabAndKeepsItsChart)
{
    ChartWorkspaceService ws;
    QSignalSpy spy(&ws, &ChartWorkspaceService::changed);
    ws.openChart(input(QStringLiteral("Asha"), QStringLiteral("1990-04-02"), QStringLiteral("06:10")), result(QStringLiteral("Leo")));
    ws.openChart(input(QStringLiteral("Ravi"), QStringLiteral("1985-11-20"), QStringLiteral("22:05")), result(QStringLiteral("Aries")));
    // Trimming and ignoring case make this the first chart again. Tab 0 is selected, and the Goa
    // input and the Virgo result handed in here are dropped. A caller that wants new data to
    // replace the old uses submitChart instead.
    ws.openChart(input(QStringLiteral(" asha"), QStringLiteral("1990-04-02"), QStringLiteral("06:10"), QStringLiteral("Goa")),
                 result(QStringLiteral("Virgo")));
    // An assert rather than an expect, because the checks below dereference the active tab.
    ASSERT_EQ(ws.tabs().size(), 2);
    EXPECT_EQ(ws.activeTabIndex(), 0);
    EXPECT_EQ(ws.activeTab()->input->place, QStringLiteral("Pune"));
    EXPECT_EQ(ws.activeTab()->result->ascendantSign, QStringLiteral("Leo"));
    EXPECT_EQ(ws.activeTab()->title, QStringLiteral("Asha"));
    EXPECT_EQ(spy.count(), 3); // every open notifies
}

TEST(ChartWorkspace, BlankNamesAreNumberedAndStillMatchByMoment)
{
    ChartWorkspaceService ws;
    ws.openChart(input(QStringLiteral("A"), QStringLiteral("2000-01-01"), QStringLiteral("10:00")), result(QStringLiteral("Leo")));
    // Same birth moment as A but another name that isn't blank, so it gets its own tab: the moment
    // alone doesn't merge two named charts.
    ws.openChart(input(QStringLiteral("B"), QStringLiteral("2000-01-01"), QStringLiteral("10:00")), result(QStringLiteral("Leo")));
    // The name is blank after trimming, so the title is made from the tab's position: two tabs are
    // open, and this one becomes "Chart 3".
    ws.openChart(input(QStringLiteral("  "), QStringLiteral("2001-05-05"), QStringLiteral("09:00")), result(QStringLiteral("Leo")));
    ASSERT_EQ(ws.tabs().size(), 3);
    EXPECT_EQ(ws.tabs()[2]->title, QStringLiteral("Chart 3"));
    // Moves the selection away from tab 2. Otherwise the index check at the end would pass even if
    // reopening selected nothing.
    ws.selectTab(0);
    // A null name here and two blanks in the stored input both trim to empty, so they match on the
    // date and time.
    ws.openChart(input(QString(), QStringLiteral("2001-05-05"), QStringLiteral("09:00")), result(QStringLiteral("Leo")));
    EXPECT_EQ(ws.tabs().size(), 3);
    EXPECT_EQ(ws.activeTabIndex(), 2);
}

// The active index isn't shifted when an earlier tab closes; it is only clamped to the new last
// tab. With B active at 1, closing A leaves B and C, index 1 now means C, and the active chart
// changes. With C active at 2, the same close clamps 2 to 1, which is still C.
TEST(ChartWorkspace, ClosingAroundTheActiveTab)
{
    struct Case {
        const char *what;
        int active;
        int close;
        int expectedIndex;
        const char *expectedTitle;
    };
    const Case cases[] = {
        {"C active, close A: index clamped, C stays", 2, 0, 1, "C"},
        {"B active, close A: index kept, C moves in", 1, 0, 1, "C"},
        {"A active, close C", 0, 2, 0, "A"},
        {"index out of range is ignored", 1, 5, 1, "B"},
    };
    for (const Case &c : cases) {
        ChartWorkspaceService ws;
        for (const char *n : {"A", "B", "C"})
            ws.openChart(input(QString::fromLatin1(n), QStringLiteral("2000-01-01"), QStringLiteral("10:00")), result(QStringLiteral("Leo")));
        // Opening makes the newest tab active, so each case has to set its own starting selection.
        ws.selectTab(c.active);
        // Created after the opens and the selection, so it counts only what closeTab emits.
        QSignalSpy spy(&ws, &ChartWorkspaceService::changed);
        ws.closeTab(c.close);
        // Three tabs are open, so a close index below 3 is valid and notifies once. Index 5 must
        // be ignored silently.
        EXPECT_EQ(spy.count(), c.close < 3 ? 1 : 0) << c.what;
        EXPECT_EQ(ws.activeTab()->title, QString::fromLatin1(c.expectedTitle)) << c.what;
        EXPECT_EQ(ws.activeTabIndex(), c.expectedIndex) << c.what;
    }
}

TEST(ChartWorkspace, ClosingTheLastTabStartsANewProfile)
{
    ChartWorkspaceService ws;
    ws.openChart(input(QStringLiteral("A"), QStringLiteral("2000-01-01"), QStringLiteral("10:00")), result(QStringLiteral("Leo")));
    ws.closeTab(0);
    // With no tabs left the active tab is null, so callers must check it before use. New-profile
    // mode takes its place.
    EXPECT_EQ(ws.activeTab(), nullptr);
    EXPECT_TRUE(ws.isNewProfileActive());
    QSignalSpy spy(&ws, &ChartWorkspaceService::changed);
    ws.setNewProfileActive(); // already set: no notification
    ws.cancelNewProfile();    // always notifies
    EXPECT_EQ(spy.count(), 1);
}

TEST(ChartWorkspace, SelectOutOfRangeChangesNothingAndSelectEndsNewProfile)
{
    ChartWorkspaceService ws;
    for (const char *n : {"A", "B", "C"})
        ws.openChart(input(QString::fromLatin1(n), QStringLiteral("2000-01-01"), QStringLiteral("10:00")), result(QStringLiteral("Leo")));
    // The new-profile state can be on while tabs are open, and it doesn't close them.
    ws.setNewProfileActive();
    QSignalSpy spy(&ws, &ChartWorkspaceService::changed);
    // An index past the end and a negative one must both leave the new-profile state alone and
    // emit nothing; only a valid selection ends that state.
    ws.selectTab(5);
    ws.selectTab(-1);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(ws.isNewProfileActive());
    ws.selectTab(1);
    EXPECT_FALSE(ws.isNewProfileActive());
    EXPECT_EQ(ws.activeTab()->title, QStringLiteral("B"));
}

TEST(ChartWorkspace, RelocationReplacesInputAndResultInPlace)
{
    ChartWorkspaceService ws;
    auto natal = result(QStringLiteral("Leo"));
    ws.openChart(input(QStringLiteral("A"), QStringLiteral("2000-01-01"), QStringLiteral("10:00")), natal);
    // B shares A's birth moment, so only the name tells the two tabs apart when the relocation
    // looks for its target. Opening B also makes it the active tab.
    ws.openChart(input(QStringLiteral("B"), QStringLiteral("2000-01-01"), QStringLiteral("10:00")), result(QStringLiteral("Cancer")));
    // This pointer stands for a view that keeps hold of a tab. The checks read through it, so the
    // service must change that same tab object; putting a new one in the list would leave the view
    // with the old place.
    const OpenChartTabPtr heldByAView = ws.tabs()[0];
    // The view shows A while B is active: the relocation goes to A's tab.
    const KundliInput shown = *heldByAView->input;
    // Date and time are passed on unchanged, so only the place, coordinates and zone differ from
    // the shown input.
    auto moved = std::make_shared<const KundliInput>(shown.relocateTo(shown.dob, QStringLiteral("Oslo"), QString(),
                                                                      shown.tob, 59.9, 10.7, 1));
    EXPECT_TRUE(ws.updateTabLocation(shown, moved, result(QStringLiteral("Virgo"))));
    EXPECT_EQ(heldByAView->input->place, QStringLiteral("Oslo"));
    EXPECT_EQ(heldByAView->result->ascendantSign, QStringLiteral("Virgo"));
    // Compares pointers, not contents: relocating swaps the current result but must leave the very
    // object from the first opening as the natal one.
    EXPECT_EQ(heldByAView->natalResult, natal);
    EXPECT_EQ(heldByAView->title, QStringLiteral("A"));
    EXPECT_EQ(ws.tabs()[1]->result->ascendantSign, QStringLiteral("Cancer"));
    // Re-opening the natal form selects the tab and the relocation stays.
    ws.openChart(input(QStringLiteral("A"), QStringLiteral("2000-01-01"), QStringLiteral("10:00")), result(QStringLiteral("Leo")));
    EXPECT_EQ(ws.activeTab()->input->place, QStringLiteral("Oslo"));
    // The active-tab form keeps the title even for an input with another name.
    ws.updateActiveTabLocation(input(QStringLiteral("Other"), QStringLiteral("2000-01-01"), QStringLiteral("10:00")), result(QStringLiteral("Libra")));
    EXPECT_EQ(ws.activeTab()->title, QStringLiteral("A"));
    EXPECT_EQ(ws.activeTab()->natalResult, natal);
}

TEST(ChartWorkspace, SubmittingCorrectedBirthDataUpdatesTheOpenTab)
{
    ChartWorkspaceService ws;
    ws.openChart(input(QStringLiteral("A"), QStringLiteral("2000-01-01"), QStringLiteral("10:00"), QStringLiteral("Pune")),
                 result(QStringLiteral("Leo")));
    // A separate object with equal values, so recognising an unchanged form needs a comparison of
    // contents, not of pointers.
    auto same = input(QStringLiteral("A"), QStringLiteral("2000-01-01"), QStringLiteral("10:00"), QStringLiteral("Pune"));
    ws.submitChart(same, result(QStringLiteral("Leo-again")));
    EXPECT_EQ(ws.activeTab()->result->ascendantSign, QStringLiteral("Leo")); // unchanged: only selected
    auto corrected = input(QStringLiteral("A"), QStringLiteral("2000-01-01"), QStringLiteral("10:00"), QStringLiteral("Mumbai"));
    auto fixedResult = result(QStringLiteral("Virgo"));
    // Name and moment still match, so no second tab opens. The changed place makes this a
    // correction, which replaces input and result.
    ws.submitChart(corrected, fixedResult);
    ASSERT_EQ(ws.tabs().size(), 1);
    EXPECT_EQ(ws.activeTab()->input->place, QStringLiteral("Mumbai"));
    EXPECT_EQ(ws.activeTab()->result, fixedResult);
    // Unlike a relocation, a correction also replaces the natal result, since the earlier one was
    // computed from wrong birth data.
    EXPECT_EQ(ws.activeTab()->natalResult, fixedResult);
}

// Closing the active last tab would leave the index one past the end if it weren't clamped.
TEST(ChartWorkspace, ClosingActiveLastTabsKeepsTheIndexInRange)
{
    ChartWorkspaceService ws;
    for (const char *n : {"A", "B", "C"})
        ws.openChart(input(QString::fromLatin1(n), QStringLiteral("2000-01-01"), QStringLiteral("10:00")), result(QStringLiteral("Leo")));
    ws.closeTab(2); // active was 2 -> clamped to 1
    ws.closeTab(1); // active 1 -> clamped to 0
    EXPECT_EQ(ws.activeTabIndex(), 0);
    EXPECT_EQ(ws.activeTab()->title, QStringLiteral("A"));
}

TEST(ChartWorkspaceDefault, StoredInputFallsBackPerKeyAndOnWrongKinds)
{
    struct Case {
        const char *what;
        const char *json;
        // Whether an input comes back at all; when false, the name and time columns aren't
        // compared.
        bool read;
        const char *name;
        const char *tob;
    };
    const Case cases[] = {
        {"only name and date: the sample's time", R"({"name":"Kavya","dob":"1999-09-09"})", true, "Kavya", "15:35"},
        {"latitude as text is a failure", R"({"name":"Kavya","lat":"18.5"})", false, "", ""},
        {"not JSON", "{oops", false, "", ""},
        {"not an object", "[1,2]", false, "", ""},
        {"numbers read as text for text fields", R"({"name":5,"tob":"07:00","lat":12})", true, "5", "07:00"},
        // Values that do not read are no input, never another day's or place's chart.
        {"30 February", R"({"name":"Kavya","dob":"1990-02-30"})", false, "", ""},
        {"24:61", R"({"name":"Kavya","dob":"1990-02-03","tob":"24:61"})", false, "", ""},
        {"latitude 95", R"({"name":"Kavya","dob":"1990-02-03","lat":95})", false, "", ""},
        {"zone +20", R"({"name":"Kavya","dob":"1990-02-03","timezone":20})", false, "", ""},
    };
    for (const Case &c : cases) {
        const auto in = ChartWorkspaceService::storedInput(QString::fromUtf8(c.json));
        ASSERT_EQ(in.has_value(), c.read) << c.what;
        if (!in)
            continue;
        EXPECT_EQ(in->name, QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(in->tob, QString::fromUtf8(c.tob)) << c.what;
        // No case stores an ayanamsa or a place, so both must come from the defaults. This holds
        // even where a latitude is stored: each key falls back by itself.
        EXPECT_EQ(in->ayanamsa, QStringLiteral("1")) << c.what;
        EXPECT_EQ(in->place, QStringLiteral("New Delhi, Delhi, India")) << c.what;
    }
}

TEST(ChartWorkspaceDefault, OpensOnceAndComputesTheChart)
{
    const std::optional<QString> prefs = QStringLiteral(R"({"name":"Kavya","dob":"1999-09-09"})");
    ChartWorkspaceService ws;
    ws.initDefaultIfEmpty(prefs);
    ASSERT_EQ(ws.tabs().size(), 1);
    EXPECT_EQ(ws.activeTab()->title, QStringLiteral("Kavya"));
    // Unlike the marker results above, this chart is really computed, so the checks ask only for a
    // filled ascendant and some planets.
    EXPECT_GE(ws.activeTab()->result->ascendantSignNo, 1);
    EXPECT_FALSE(ws.activeTab()->result->planets.isEmpty());
    ws.closeTab(0);
    ws.initDefaultIfEmpty(prefs); // once per workspace, even when emptied again
    EXPECT_TRUE(ws.tabs().isEmpty());

    ChartWorkspaceService other;
    // A latitude that isn't a number makes the stored text unreadable as a whole. A chart still
    // opens, with a date that can't have come from that text.
    other.initDefaultIfEmpty(QStringLiteral(R"({"lat":"north"})"));
    ASSERT_EQ(other.tabs().size(), 1);
    EXPECT_EQ(other.activeTab()->input->dob, QStringLiteral("2021-01-29"));
    ChartWorkspaceService none;
    none.initDefaultIfEmpty(std::nullopt);
    ASSERT_EQ(none.tabs().size(), 1);
    EXPECT_EQ(none.activeTab()->title, ChartWorkspaceService::sampleInput().name);
}

} // namespace
