/*
 * Converts between instants and readings of the birth place's clock: the offset is subtracted to
 * reach an instant and added to reach a reading.
 */
#include "services/dasha_timing.h"

#include "services/local_kundli_calculator.h"
#include "utils/astro_calc.h"
#include "utils/calendar.h"
#include "utils/numeric.h"

namespace vt::dasha {

QString oneDecimal(double x) { return QString::number(roundTo(x, 1), 'f', 1); }

QDateTime placeDateTime(std::int64_t ms, int offsetSeconds) { return dateTimeAtOffset(ms, offsetSeconds); }

std::int64_t midnightMs(const QDate &date, int offsetSeconds) {
    const int y = date.year() < 0 ? date.year() + 1 : date.year(); // Qt has no year 0
    // At +05:30 the offset is 19800 s, so the result lies 19 800 000 ms before UTC midnight, at
    // 18:30 UTC the day before.
    return daysFromCivil(y, date.month(), date.day()) * kDayMs - static_cast<std::int64_t>(offsetSeconds) * 1000;
}

std::int64_t instantOfWall(const QDateTime &wall, int offsetSeconds) {
    return CivilDateTime::fromQDateTime(wall).epochMs() - static_cast<std::int64_t>(offsetSeconds) * 1000;
}

QString dateText(std::int64_t ms, int offsetSeconds) {
    return LocalKundliCalculator::formatDashaDate(
        CivilDateTime::fromEpochMs(ms + static_cast<std::int64_t>(offsetSeconds) * 1000));
}

} // namespace vt::dasha
