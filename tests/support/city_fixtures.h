#pragma once
#include "utils/city_atlas.h"

#include <QStringList>
#include <ostream>

// Readable places in test failures, and the names of a search answer.
namespace vt {

inline void PrintTo(const CityData &c, std::ostream *os) {
    *os << c.displayName().toStdString() << " (" << c.latitude << ", " << c.longitude << ", " << c.timezone << " "
        << c.timezoneName.toStdString() << ") [" << c.aliases.join(',').toStdString() << "]";
}

namespace test {

inline QStringList namesOf(const QList<CityData> &places) {
    QStringList out;
    for (const CityData &c : places) out << c.city;
    return out;
}

} // namespace test
} // namespace vt
