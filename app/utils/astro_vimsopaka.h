#pragma once
#include <QList>
#include <QString>
#include <cstdint>

namespace vt {

struct KundliResult;

struct VimsopakaStrengthItem {
    QString planet;
    double score = 0; // 2..20, two decimals
    std::uint32_t color = 0; // ARGB
};

// Twenty-point strength of the nine grahas over the sixteen divisions.
class AstroVimsopaka {
public:
    // Exactly nine rows: Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn,
    // Rahu, Ketu; a graha missing from the chart is scored at 15° Aries.
    static QList<VimsopakaStrengthItem> calculate(const KundliResult &chart);
};

} // namespace vt
