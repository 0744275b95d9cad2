// One answer for one period: every screen and report that prints a dasha
// period takes its dates from the one Vimshottari engine, and the engine
// reads the chart's unrounded Moon.
#include "reports/master_dossier.h"
#include "reports/medical_report.h"
#include "reports/report_html.h"
#include "services/local_kundli_calculator.h"
#include "services/medical_astrology_service.h"
#include "services/multi_dasha_service.h"
#include "services/vimshottari_dasha_service.h"
#include "widgets/modules/dashboard/dashboard_cards_model.h"
#include "widgets/modules/dasha/dasha_screen_model.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// Delhi, 19 March 1981, 10:19 IST: the Moon at 18.62° Leo (Purva Phalguni)
// leaves 12.1 years of Venus. Rounded to 0.01°, that Moon ended the period on
// 13/04/1993; the unrounded one ends it on 11/04/1993.
KundliInput venusBirth()
{
    KundliInput in;
    in.name = QStringLiteral("Venus Native");
    in.dob = QStringLiteral("1981-03-19");
    in.tob = QStringLiteral("10:19");
    in.place = QStringLiteral("New Delhi, Delhi, India");
    in.latitude = 28.6139;
    in.longitude = 77.209;
    in.timezone = 5.5;
    return in;
}

const FixedClock &clock2026()
{
    static const FixedClock c(QDateTime(QDate(2026, 1, 5), QTime(4, 30), Qt::UTC));
    return c;
}

QString dateOf(const QDateTime &t) { return LocalKundliCalculator::formatDashaDate(t.date()); }

} // namespace

TEST(OnePeriod, TheVenusPeriodEndsWhereTheUnroundedMoonSays)
{
    const KundliInput in = venusBirth();
    const KundliResult chart = LocalKundliCalculator::calculateForInput(in);
    ASSERT_EQ(chart.dashas.first().planet, QStringLiteral("Venus"));
    EXPECT_EQ(chart.dashas.first().endDate, QStringLiteral("11/04/1993"));
    // The planet list keeps the Moon as computed, so the engine that reads it agrees.
    const double moon = calculatePreciseMoonLongitude(CivilDateTime{1981, 3, 19, 10, 19, 0}, 5.5);
    EXPECT_DOUBLE_EQ(chart.planets[1].fullDegree, moon);
    const auto v = VimshottariDashaService::calculate(in.dob, chart.planets, in.tob, in.timezone, chart.dashas, clock2026());
    ASSERT_FALSE(v.mahadashas.isEmpty());
    EXPECT_EQ(dateOf(v.mahadashas.first().end()), QStringLiteral("11/04/1993"));
    const QString dossier = report::masterDossierHtml(chart, in, report::ReportPrintConfig(), clock2026());
    EXPECT_TRUE(dossier.contains(QStringLiteral("Venus Mahadasha: 19/03/1981 to 11/04/1993")));
    EXPECT_FALSE(dossier.contains(QStringLiteral("13/04/1993")));
}

TEST(OnePeriod, EveryConsumerPrintsTheRunningBhuktiAlike)
{
    const KundliInput in = venusBirth();
    const KundliResult chart = LocalKundliCalculator::calculateForInput(in);
    const auto engine =
        VimshottariDashaService::calculate(in.dob, chart.planets, in.tob, in.timezone, chart.dashas, clock2026());
    ASSERT_TRUE(engine.runningMahadasha && engine.runningAntardasha);
    const QString maha = engine.runningMahadasha->planet, antar = engine.runningAntardasha->lord;
    const QString start = dateOf(engine.runningAntardasha->start()), end = dateOf(engine.runningAntardasha->end());

    // The medical tab and the medical report: the active card, its bhukti
    // timeline and the 100-year matrix.
    const MedicalAstrologyResult m = MedicalAstrologyService::analyzeMedicalAstrology(chart, in, BirthMoment::fromInput(in), clock2026());
    EXPECT_EQ(m.activeAntardashaDetail.mahadashaLord, maha);
    EXPECT_EQ(m.activeAntardashaDetail.antardashaLord, antar);
    EXPECT_EQ(m.activeAntardashaDetail.startText, start);
    EXPECT_EQ(m.activeAntardashaDetail.endText, end);
    int activeRows = 0;
    for (const DashaTimelineRow &row : m.activeAntardashaDetail.timeline)
        if (row.value(QStringLiteral("is_active")) == QLatin1String("true")) {
            ++activeRows;
            EXPECT_EQ(row.value(QStringLiteral("start")), start);
            EXPECT_EQ(row.value(QStringLiteral("end")), end);
        }
    EXPECT_EQ(activeRows, 1);
    int activeMatrix = 0;
    for (const LifetimeDashaAntardashaPrognosis &row : m.lifetimeDashaMatrix)
        if (row.active) {
            ++activeMatrix;
            EXPECT_EQ(row.mahadashaLord, maha);
            EXPECT_EQ(row.antardashaLord, antar);
            EXPECT_EQ(row.startText, start);
            EXPECT_EQ(row.endText, end);
        }
    EXPECT_EQ(activeMatrix, 1);
    // The mahadasha table's dates are the engine's mahadasha's.
    for (const DashaHealthPrognosis &p : m.dashaPrognoses)
        if (p.lord == maha) {
            EXPECT_EQ(p.startText, dateOf(engine.runningMahadasha->start()));
            EXPECT_EQ(p.endText, dateOf(engine.runningMahadasha->end()));
            EXPECT_TRUE(p.active);
        }

    const QString medical = report::medicalAstrologyHtml(chart, in, clock2026());
    EXPECT_TRUE(medical.contains(QStringLiteral("%1 to %2 (").arg(start, end))) << "active card";
    EXPECT_EQ(medical.count(QStringLiteral("%1 to %2").arg(start, end)), 2) << "active card and matrix row";

    // The dossier's dasha chapter.
    const QString dossier = report::masterDossierHtml(chart, in, report::ReportPrintConfig(), clock2026());
    EXPECT_TRUE(dossier.contains(QStringLiteral("<td>%1</td><td>%2</td><td>%3</td>")
                                     .arg(report::esc(QStringLiteral("%1 – %2").arg(maha, antar)), start, end)));

    // The Dasha tab, its running card opened.
    const DashaSystemResult tab = MultiDashaService::calculateDasha(chart.ascendantSignNo, QStringLiteral("vimshottari"),
                                                                    in.dob, chart.planets, chart.dashas, in.tob,
                                                                    in.timezone, clock2026());
    DashaScreenState s;
    s.expanded = activePeriodIndex(tab);
    ASSERT_TRUE(s.expanded.has_value());
    const DashaScreenView view = dashaScreenView(tab, {}, s);
    const DashaCard &card = view.cards[*s.expanded];
    EXPECT_EQ(card.dates, dateOf(engine.runningMahadasha->start()) + QStringLiteral("  →  ") +
                              dateOf(engine.runningMahadasha->end()));
    int nowRows = 0;
    for (const DashaSubRow &row : card.subRows)
        if (row.now) {
            ++nowRows;
            EXPECT_EQ(row.label, maha + QStringLiteral(" - ") + antar);
            EXPECT_TRUE(row.dates.startsWith(start)) << row.dates.toStdString();
            EXPECT_TRUE(row.dates.endsWith(end)) << row.dates.toStdString();
        }
    EXPECT_EQ(nowRows, 1);

    // The Chart dashboard's card: the running mahadasha and its own balance.
    const DashaCardView dash = dashaCardView(chart, BirthMoment::fromInput(in), clock2026().now());
    EXPECT_EQ(dash.activeLine, QStringLiteral("Active Mahadasha: ") + maha);
    bool listed = false;
    for (const QStringList &row : dash.rows)
        listed |= row.value(1) == maha && row.value(2) == dateOf(engine.runningMahadasha->start()) &&
                  row.value(3) == dateOf(engine.runningMahadasha->end());
    EXPECT_TRUE(listed);
    EXPECT_NE(dash.balance, QStringLiteral("Bal: ") + chart.dashas.first().balance); // not the birth period's
}

TEST(OnePeriod, DossierLongitudesKeepTheirSeconds)
{
    // Degrees rounded to 0.01° could only print seconds in steps of 36″.
    const KundliInput in = venusBirth();
    const KundliResult chart = LocalKundliCalculator::calculateForInput(in);
    const QString dossier = report::masterDossierHtml(chart, in, report::ReportPrintConfig(), clock2026());
    static const QRegularExpression dms(QStringLiteral("(\\d+)° (\\d\\d)′ (\\d\\d)″"));
    int seen = 0, offGrid = 0;
    for (auto it = dms.globalMatch(dossier); it.hasNext();) {
        const int seconds = it.next().captured(3).toInt();
        ++seen;
        offGrid += seconds % 36 != 0 ? 1 : 0;
    }
    EXPECT_GE(seen, 9);
    EXPECT_GT(offGrid, seen / 2);
    // The Moon's line is its unrounded degree, cut to the second.
    EXPECT_TRUE(dossier.contains(report::dmsText(chart.planets[1].degree)));
    EXPECT_EQ(report::dmsText(chart.planets[1].degree),
              report::dmsText(std::fmod(calculatePreciseMoonLongitude(CivilDateTime{1981, 3, 19, 10, 19, 0}, 5.5), 30.0)));
}
