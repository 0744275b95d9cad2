#include "services/transit_calculation_service.h"
#include "utils/astro_doshas.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vt;

// The dosha engine reads Saturn's transit sign from the local engine directly;
// it must be the sign the transit service reports, across sign changes, zones
// and the edges of the years the ephemeris covers.
TEST(DoshaTransit, SaturnSignIsTheTransitServicesSaturn) {
    const QTimeZone ist("Asia/Kolkata");
    for (int year : {1900, 1950, 1987, 2000, 2023, 2025, 2026, 2050, 2099}) {
        for (int month = 1; month <= 12; month += 3) {
            const QDateTime m(QDate(year, month, 15), QTime(23, 30), ist);
            int expected = 0;
            for (const auto &p : TransitCalculationService::calculateLocalPlanets(m))
                if (p.name == QLatin1String("Saturn")) expected = p.signNo;
            EXPECT_EQ(AstroDoshas::saturnSignAt(m), expected) << m.toString(Qt::ISODate).toStdString();
        }
    }
    EXPECT_EQ(AstroDoshas::saturnSignAt(QDateTime()), 0);
}
