// The Moola Dasha tab: D60 houses, the running row and the open row's lines.
#include "models/kundli_model.h"
#include "services/offline_astrology_dictionary.h"
#include "support/chart_fixtures.h"
#include "utils/moola_dasha.h"
#include "widgets/modules/moola_dasha/moola_dasha_tab_model.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Only the date varies between tests; the birth time and the zone of 5.5 hours stay fixed, and
// fields not set here keep their defaults.
KundliInput birth(const char *dob)
{
    KundliInput in;
    in.name = QStringLiteral("Test");
    in.dob = QString::fromLatin1(dob);
    in.tob = QStringLiteral("08:20");
    in.timezone = 5.5;
    return in;
}

// The notes of both cycles read whole in the languages of other scripts: the
// planet and the house come out translated inside the sentence.
TEST(MoolaTab, EveryNoteReadsInTheOtherScripts)
{
    // Three Latin letters in a row count as an English word, so a short form such as the "D" of
    // "D60" may stay in a translated note.
    static const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{3,}"));
    const QList<StandardMoolaDashaEntry> timeline =
        calculateStandardMoolaDashaTimeline(normalChart(), birth("1990-03-15"));
    // Without a second-cycle entry the loops below would check the first cycle's notes alone and
    // still pass.
    ASSERT_TRUE(std::any_of(timeline.begin(), timeline.end(), [](const auto &e) { return e.cycle == 2; }));
    for (const QString &code : OfflineAstrologyDictionary::languageCodes()) {
        if (!OfflineAstrologyDictionary::hasOtherScript(code))
            continue;
        for (const StandardMoolaDashaEntry &e : timeline) {
            // A note with no translation falls back to its English text, which the pattern then
            // catches, so a missing entry fails instead of being skipped.
            const QString got = OfflineAstrologyDictionary::translate(e.prediction, code).value_or(e.prediction);
            EXPECT_FALSE(englishWord.match(got).hasMatch()) << code.toStdString() << " | " << got.toStdString();
        }
    }
}

TEST(MoolaTab, OuterPlanetsAndAscendantRowsAreNotDrawn)
{
    KundliResult chart = normalChart();
    // The fixture already carries Uranus; these two add a second name for the ascendant and one
    // more outer planet, and the count of drawn planets must still come to 9.
    chart.planets << chartPlanet(QStringLiteral("Lagna"), 7, 12.5, 7) << chartPlanet(QStringLiteral("Pluto"), 8, 2.0, 7);
    const MoolaTabData d = moolaTabData(chart, birth("1990-03-15"));
    ASSERT_EQ(d.d60Houses.size(), 12);
    int drawn = 0;
    for (const auto &list : d.d60Houses)
        for (const Planet &p : list) {
            ++drawn;
            EXPECT_NE(p.name, QStringLiteral("Uranus"));
            EXPECT_NE(p.name, QStringLiteral("Ascendant"));
            EXPECT_NE(p.name, QStringLiteral("Lagna"));
            EXPECT_NE(p.name, QStringLiteral("Pluto"));
        }
    EXPECT_EQ(drawn, 9);
    EXPECT_FALSE(d.rows.isEmpty());
}

TEST(MoolaTab, RunningRowOpensAndShowsItsSubPeriods)
{
    const MoolaTabData d = moolaTabData(normalChart(), birth("1990-03-15"));
    const QDateTime now(QDate(2026, 12, 26), QTime(12, 0));
    const auto open = runningMoolaRow(d.rows, now);
    ASSERT_TRUE(open.has_value());
    // The views keep the order and the indexes of the data rows, so the same index reads a row in
    // both lists.
    const QList<MoolaRowView> rows = moolaRowViews(d.rows, now, open);
    const MoolaRowView &r = rows[*open];
    EXPECT_TRUE(r.current);
    EXPECT_TRUE(r.expanded);
    EXPECT_EQ(r.detailHeading, QStringLiteral("%1 in D60 House %2").arg(d.rows[*open].planet).arg(d.rows[*open].house));
    EXPECT_EQ(r.subLines.size(), d.rows[*open].subDashas.size());
    int now_ = 0;
    for (const MoolaSubLine &l : r.subLines)
        now_ += l.now ? 1 : 0;
    // Sub-periods must not overlap, so two lines marked as running would be an error; none marked
    // is accepted.
    EXPECT_LE(now_, 1);
    bool c2 = false;
    for (const MoolaRowView &v : rows)
        c2 = c2 || v.secondCycle;
    EXPECT_TRUE(c2);
}

TEST(MoolaTab, LongAgoBirthHasNoRunningRow)
{
    // A timeline begun in 1700 has run out by 2026, so the lookup gives no index, and with no open
    // row passed in, no view may be current or expanded.
    const MoolaTabData d = moolaTabData(normalChart(), birth("1700-01-01"));
    const QDateTime now(QDate(2026, 12, 26), QTime(12, 0));
    EXPECT_FALSE(runningMoolaRow(d.rows, now).has_value());
    for (const MoolaRowView &v : moolaRowViews(d.rows, now, std::nullopt))
        EXPECT_FALSE(v.current || v.expanded);
}

TEST(MoolaTab, DateForm)
{
    // The day is padded to two digits but the year is not: 5 January gives "05", while the year
    // 998 stays "998". An invalid date gives a dash.
    EXPECT_EQ(moolaDate(QDateTime(QDate(2031, 1, 5), QTime(0, 0))), QStringLiteral("05 Jan 2031"));
    EXPECT_EQ(moolaDate(QDateTime(QDate(998, 12, 31), QTime(0, 0))), QStringLiteral("31 Dec 998"));
    EXPECT_EQ(moolaDate(QDateTime()), QStringLiteral("—"));
}

} // namespace
