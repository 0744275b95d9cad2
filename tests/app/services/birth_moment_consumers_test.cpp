// Every engine that needs the birth moment reads the one typed value: a
// relocated record whose current date and time are not the birth's gives
// what the birth gives.
#include "services/chart_context.h"
#include "services/local_kundli_calculator.h"
#include "services/medical_astrology_service.h"
#include "services/varshphal_service.h"
#include "services/vimshottari_dasha_service.h"
#include "support/chart_fixtures.h"
#include "utils/clock.h"
#include "utils/kp_chart_data.h"

#include <gtest/gtest.h>

using namespace vt;

namespace {

QList<std::pair<qint64, qint64>> boundsOf(const VimshottariCalculationResult &r)
{
    QList<std::pair<qint64, qint64>> out;
    for (const VimshottariMahadasha &m : r.mahadashas)
        out.append({m.startMs, m.endMs});
    return out;
}

} // namespace

TEST(BirthMomentConsumers, ARelocatedRecordIsReadAtItsBirth)
{
    const KundliInput birth = test::mumbaiBirth();
    const KundliInput moved = test::relocatedWithOtherClock(birth);
    const KundliResult natal = LocalKundliCalculator::calculateForInput(birth);
    const FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    const auto contextOf = [&](const KundliInput &in) {
        return ChartContext::of(std::make_shared<const KundliInput>(in), std::make_shared<const KundliResult>(natal),
                                clock);
    };
    const ChartContext atBirth = contextOf(birth), atMoved = contextOf(moved);
    ASSERT_TRUE(atBirth.birth && atMoved.birth);
    EXPECT_EQ(atMoved.birth->instantMs, atBirth.birth->instantMs);

    // The Tajika year: the birth Sun's return, counted from the birth year.
    const VarshphalResult a = VarshphalService::calculateVarshphal(36, varshphalBirthMoment(atBirth), birth, natal);
    const VarshphalResult b = VarshphalService::calculateVarshphal(36, varshphalBirthMoment(atMoved), moved, natal);
    EXPECT_EQ(b.year, 2026);
    EXPECT_EQ(b.solarReturn.toMSecsSinceEpoch(), a.solarReturn.toMSecsSinceEpoch());
    EXPECT_EQ(varshphalAgeOr30(atMoved), 36);

    // The Lal Kitab's numbers and ages.
    const LalKitabBirthDate d = lalKitabBirthDateOr1973(atMoved);
    EXPECT_EQ(std::tuple(d.day, d.month, d.year), std::tuple(12, 5, 1990));
    EXPECT_EQ(lalKitabAge(atMoved), 36);
    EXPECT_EQ(lalKitabDossierAge(atMoved), 36);

    // The medical reading's periods and the dasha engine itself.
    const VimshottariCalculationResult periods = MedicalAstrologyService::vimshottariOf(natal, moved, atMoved.birth, clock);
    ASSERT_FALSE(periods.mahadashas.isEmpty());
    EXPECT_EQ(boundsOf(periods), boundsOf(VimshottariDashaService::calculate(birth.dob, natal.planets, birth.tob,
                                                                             birth.timezone, natal.dashas, clock)));

    // The KP ayanamsa of the birth instant.
    const KpChartData kp = buildKpData(natal, atMoved.birth);
    EXPECT_TRUE(kp.converted);
    EXPECT_DOUBLE_EQ(kp.kpAyanamsa.value_or(0), buildKpData(natal, atBirth.birth).kpAyanamsa.value_or(-1));
}

// The annual chart keeps its own reading of a date the moment does not take
// (fields roll over, an hour that does not read is noon); the medical reading
// times an empty date of birth from the chart's first dasha, never from a
// made-up date.
TEST(BirthMomentConsumers, TheNamedFallbacksForADateThatDoesNotRead)
{
    KundliInput in = test::mumbaiBirth();
    in.dob = QStringLiteral("1990-02-30");
    in.tob = QStringLiteral("nine");
    ChartContext c;
    c.input = std::make_shared<const KundliInput>(in);
    c.birth = BirthMoment::fromInput(in);
    EXPECT_FALSE(c.birth);
    const std::optional<BirthMoment> m = varshphalBirthMoment(c);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->local.date(), QDate(1990, 3, 2));
    EXPECT_EQ(m->local.hour, 12);
    EXPECT_EQ(m->offsetSeconds, 19800);
    in.dob = QStringLiteral("1990-06");
    c.input = std::make_shared<const KundliInput>(in);
    EXPECT_FALSE(varshphalBirthMoment(c));

    KundliInput undated = test::mumbaiBirth();
    undated.dob.clear();
    undated.tob.clear();
    KundliResult chart = test::normalChart();
    EXPECT_FALSE(medicalBirthMomentOrDashaStart(std::nullopt, undated, chart));
    Dasha first;
    first.planet = QStringLiteral("Moon");
    first.startDate = QStringLiteral("2031-05-17T06:00:00");
    chart.dashas = {first};
    const std::optional<BirthMoment> fromDasha = medicalBirthMomentOrDashaStart(std::nullopt, undated, chart);
    ASSERT_TRUE(fromDasha);
    EXPECT_EQ(fromDasha->local.date(), QDate(2031, 5, 17));
    EXPECT_EQ(fromDasha->local.hour, 12);
}
