#pragma once
#include <QString>
#include <array>

// The nine grahas as the dasha timelines know them: Vimshottari years and the
// look the timelines give each lord. One table for the chart engine, the
// Vimshottari service and the other dasha systems.
namespace vt {

struct DashaLord {
    QString name;            // English name, "Ketu" .. "Mercury"
    int years;               // Vimshottari mahadasha years (120 in all)
    QString transliteration; // "Surya", "Chandra", ...
    QString glyph;
    quint32 color; // ARGB
};

// In Vimshottari order: Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury.
const std::array<DashaLord, 9> &vimshottariLords();

// Index 0..8 in that order, or -1 for another name (compared exactly).
int vimshottariLordIndex(const QString &name);

// The row of a lord, or nullptr.
const DashaLord *dashaLord(const QString &name);

// The look of a lord outside the nine (a row of a chart's own list).
const QString &otherLordGlyph(); // a star
inline constexpr quint32 kOtherLordColor = 0xFF3F51B5;

} // namespace vt
