#pragma once
#include <QList>
#include <QMap>
#include <QString>

namespace vt {

struct Planet;

class TransitCalculator {
public:
    // Transit planets grouped into whole-sign houses counted from the
    // ascendant sign: keys 1..12 in order. An empty sign name gives an empty
    // map; a name that is not a sign counts as Aries; planets without a
    // readable sign name are left out.
    static QMap<int, QList<Planet>> housesFromTransit(const QList<Planet> &planets, const QString &ascendantSign);
};

} // namespace vt
