/*
 * Keeps the fixed table of the nine dasha lords and finds a row by its English name. The name is
 * first turned into an index, and dashaLord() turns that into a pointer, so both lookups agree on
 * what counts as a match.
 */
#include "utils/dasha_lords.h"

namespace vt {

const std::array<DashaLord, 9> &vimshottariLords() {
    static const std::array<DashaLord, 9> t{{
        {QStringLiteral("Ketu"), 7, QStringLiteral("Ketu"), QStringLiteral("\u260B"), 0xFF78350F},
        {QStringLiteral("Venus"), 20, QStringLiteral("Shukra"), QStringLiteral("\u2640"), 0xFF8B5CF6},
        {QStringLiteral("Sun"), 6, QStringLiteral("Surya"), QStringLiteral("\u2600\uFE0F"), 0xFFFF6B35},
        {QStringLiteral("Moon"), 10, QStringLiteral("Chandra"), QString::fromUtf8("\U0001F319"), 0xFF4A90D9},
        {QStringLiteral("Mars"), 7, QStringLiteral("Mangal"), QStringLiteral("\u2642\uFE0F"), 0xFFE74C3C},
        {QStringLiteral("Rahu"), 18, QStringLiteral("Rahu"), QStringLiteral("\u260A"), 0xFF64748B},
        {QStringLiteral("Jupiter"), 16, QStringLiteral("Guru"), QStringLiteral("\u2643"), 0xFFF59E0B},
        {QStringLiteral("Saturn"), 19, QStringLiteral("Shani"), QStringLiteral("\u2644"), 0xFF334155},
        {QStringLiteral("Mercury"), 17, QStringLiteral("Budha"), QStringLiteral("\u263F"), 0xFF10B981},
    }};
    return t;
}

// A linear scan with exact comparison: "Venus" gives 1, "venus" gives -1.
int vimshottariLordIndex(const QString &name) {
    const auto &t = vimshottariLords();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].name == name) return static_cast<int>(i);
    return -1;
}

const DashaLord *dashaLord(const QString &name) {
    const int i = vimshottariLordIndex(name);
    // The check comes first because -1 cast to size_t would index far outside the array. The
    // pointer leads into the shared static table, so callers must not delete it.
    return i < 0 ? nullptr : &vimshottariLords()[static_cast<size_t>(i)];
}

const QString &otherLordGlyph() {
    static const QString glyph = QStringLiteral("\u2B50");
    return glyph;
}

} // namespace vt
