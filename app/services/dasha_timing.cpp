#include "services/dasha_timing.h"

#include "services/local_kundli_calculator.h"
#include "utils/numeric.h"

#include <ctime>

namespace vt::dasha {

QString oneDecimal(double x) { return QString::number(roundTo(x, 1), 'f', 1); }

std::int64_t localMidnightMs(const QDate &date) {
    // QDateTime(date, 00:00).toMSecsSinceEpoch() asks the zone twice; the sign
    // timelines need this once per period, so ask once.
    if (date.isValid() && date.year() > 1900 && date.year() < 100000) {
        std::tm tm{};
        tm.tm_year = date.year() - 1900;
        tm.tm_mon = date.month() - 1;
        tm.tm_mday = date.day();
        tm.tm_isdst = -1;
        const std::time_t t = std::mktime(&tm);
        if (t != static_cast<std::time_t>(-1)) return static_cast<std::int64_t>(t) * 1000;
    }
    return QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch();
}

QString dateText(std::int64_t ms) {
    return LocalKundliCalculator::formatDashaDate(localDateTime(ms).date());
}

} // namespace vt::dasha
