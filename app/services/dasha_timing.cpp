#include "services/dasha_timing.h"

#include "utils/numeric.h"

namespace vt::dasha {

QString oneDecimal(double x) { return QString::number(roundTo(x, 1), 'f', 1); }

QString dateText(std::int64_t ms) {
    const QDate d = localDateTime(ms).date();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year());
}

} // namespace vt::dasha
