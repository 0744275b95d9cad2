// The views' models read the one birth moment: a relocated record whose
// current date and time are not the birth's shows the birth.
#include "services/local_kundli_calculator.h"
#include "support/chart_fixtures.h"
#include "widgets/modules/dashboard/dashboard_cards_model.h"
#include "widgets/modules/dashboard/lagna_one_workstation_model.h"
#include "widgets/modules/person_details/person_details_model.h"
#include "widgets/modules/special_lagnas/special_lagnas_tab_model.h"

#include <gtest/gtest.h>

using namespace vt;

namespace {

QString rowOf(const QList<LabelValue> &rows, const char *label)
{
    for (const LabelValue &r : rows)
        if (r.label == QLatin1String(label))
            return r.value;
    return QStringLiteral("<missing>");
}

} // namespace

TEST(BirthMomentViews, ARelocatedRecordShowsItsBirth)
{
    const KundliInput birth = test::mumbaiBirth();
    const KundliInput moved = test::relocatedWithOtherClock(birth);
    const std::optional<BirthMoment> atBirth = BirthMoment::fromInput(birth), atMoved = BirthMoment::fromInput(moved);
    const KundliResult natal = LocalKundliCalculator::calculateForInput(birth);

    // Person Details: every row is the birth's.
    EXPECT_EQ(personDetailsView(natal, moved, atMoved).rows, personDetailsView(natal, birth, atBirth).rows);

    // Special lagnas: the birth clock and the sunrise at the birth place.
    const SpecialLagnasView s = specialLagnasView(natal, atMoved, QStringLiteral("Bhava"));
    const SpecialLagnasView t = specialLagnasView(natal, atBirth, QStringLiteral("Bhava"));
    EXPECT_EQ(s.birth.epochMs(), t.birth.epochMs());
    EXPECT_EQ(s.ishtaMinutes, t.ishtaMinutes);
    EXPECT_EQ(s.sign, t.sign);

    // The dashboard: weekday, birth rows, the strip and the periods.
    EXPECT_EQ(rowOf(panchangaRows(natal, moved, atMoved), "Vaara"), QStringLiteral("Saturday (Shanivara)"));
    const BirthDetailsView details = birthDetailsView(moved, atMoved);
    EXPECT_EQ(rowOf(details.rows, "Date"), QStringLiteral("1990-05-12"));
    EXPECT_EQ(rowOf(details.rows, "Time"), QStringLiteral("23:30"));
    EXPECT_EQ(summaryStripView(natal, moved, atMoved).line,
              QStringLiteral("1990-05-12 · 23:30 · Mumbai, Maharashtra, India"));
    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    const DashaCardView card = dashaCardView(natal, atMoved, now);
    ASSERT_FALSE(card.rows.isEmpty());
    EXPECT_EQ(card.rows, dashaCardView(natal, atBirth, now).rows);
}
