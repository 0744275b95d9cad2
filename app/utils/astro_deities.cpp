/*
 * Looks up the deity that presides over a planet or over a half degree of a sign, and turns a
 * deity's nature into text. The half-degree path runs from sign and degree to a part 0..59, then
 * to a row number 1..60, and through d60Row into the table. Both tables are function-local
 * statics, filled on first use and only read afterwards, so the calls need no particular order.
 */
#include "utils/astro_deities.h"

#include <array>
#include <cmath>

namespace vt {

// The switch has no default, so a compiler can warn when a new nature lacks a case. The return
// after it covers a value outside the enumerators, which then reads as neutral.
QString deityNatureText(DeityNature nature) {
    switch (nature) {
    case DeityNature::benefic: return QStringLiteral("DeityNature.benefic");
    case DeityNature::malefic: return QStringLiteral("DeityNature.malefic");
    case DeityNature::neutral: return QStringLiteral("DeityNature.neutral");
    }
    return QStringLiteral("DeityNature.neutral");
}

namespace {

// Rows must stay in number order without gaps, because d60Row takes row n from index n - 1 and
// never searches by number. Names are not unique: "Amrita" stands at 17, 38 and 57, so only the
// number identifies a row. Each row is benefic or malefic; neutral does not occur here.
const std::array<VargaDeity, 60> &d60Table() {
    static const std::array<VargaDeity, 60> rows = {{
        {1, QStringLiteral("Ghora"), DeityNature::malefic},
        {2, QStringLiteral("Rakshasa"), DeityNature::malefic},
        {3, QStringLiteral("Deva"), DeityNature::benefic},
        {4, QStringLiteral("Kubera"), DeityNature::benefic},
        {5, QStringLiteral("Yaksha"), DeityNature::benefic},
        {6, QStringLiteral("Kinnara"), DeityNature::benefic},
        {7, QStringLiteral("Bhrashta"), DeityNature::malefic},
        {8, QStringLiteral("Kulaghna"), DeityNature::malefic},
        {9, QStringLiteral("Garala"), DeityNature::malefic},
        {10, QStringLiteral("Vahni"), DeityNature::malefic},
        {11, QStringLiteral("Maya"), DeityNature::malefic},
        {12, QStringLiteral("Purishaka"), DeityNature::malefic},
        {13, QStringLiteral("Apampati"), DeityNature::benefic},
        {14, QStringLiteral("Marutwan"), DeityNature::benefic},
        {15, QStringLiteral("Kaala"), DeityNature::malefic},
        {16, QStringLiteral("Sarpa"), DeityNature::malefic},
        {17, QStringLiteral("Amrita"), DeityNature::benefic},
        {18, QStringLiteral("Indu"), DeityNature::benefic},
        {19, QStringLiteral("Mridu"), DeityNature::benefic},
        {20, QStringLiteral("Komala"), DeityNature::benefic},
        {21, QStringLiteral("Heramba"), DeityNature::benefic},
        {22, QStringLiteral("Brahma"), DeityNature::benefic},
        {23, QStringLiteral("Vishnu"), DeityNature::benefic},
        {24, QStringLiteral("Maheswara"), DeityNature::benefic},
        {25, QStringLiteral("Deva"), DeityNature::benefic},
        {26, QStringLiteral("Ardra"), DeityNature::benefic},
        {27, QStringLiteral("Kalinasa"), DeityNature::benefic},
        {28, QStringLiteral("Kshiteeswara"), DeityNature::benefic},
        {29, QStringLiteral("Kamalakara"), DeityNature::benefic},
        {30, QStringLiteral("Gulika"), DeityNature::malefic},
        {31, QStringLiteral("Mrityu"), DeityNature::malefic},
        {32, QStringLiteral("Kaala"), DeityNature::malefic},
        {33, QStringLiteral("Daavagni"), DeityNature::malefic},
        {34, QStringLiteral("Ghora"), DeityNature::malefic},
        {35, QStringLiteral("Yama"), DeityNature::malefic},
        {36, QStringLiteral("Kantaka"), DeityNature::malefic},
        {37, QStringLiteral("Suddha"), DeityNature::benefic},
        {38, QStringLiteral("Amrita"), DeityNature::benefic},
        {39, QStringLiteral("Purnachandra"), DeityNature::benefic},
        {40, QStringLiteral("Vishadagdha"), DeityNature::malefic},
        {41, QStringLiteral("Kulanaasa"), DeityNature::malefic},
        {42, QStringLiteral("Vamshakshaya"), DeityNature::malefic},
        {43, QStringLiteral("Utpaata"), DeityNature::malefic},
        {44, QStringLiteral("Kaalarupa"), DeityNature::malefic},
        {45, QStringLiteral("Saumya"), DeityNature::benefic},
        {46, QStringLiteral("Komala"), DeityNature::benefic},
        {47, QStringLiteral("Seetala"), DeityNature::benefic},
        {48, QStringLiteral("Karaladamshtra"), DeityNature::malefic},
        {49, QStringLiteral("Chandramukhi"), DeityNature::benefic},
        {50, QStringLiteral("Praveena"), DeityNature::benefic},
        {51, QStringLiteral("Kaalapaavaka"), DeityNature::malefic},
        {52, QStringLiteral("Dandayudha"), DeityNature::malefic},
        {53, QStringLiteral("Nirmala"), DeityNature::benefic},
        {54, QStringLiteral("Saumya"), DeityNature::benefic},
        {55, QStringLiteral("Krura"), DeityNature::malefic},
        {56, QStringLiteral("Atiseetala"), DeityNature::benefic},
        {57, QStringLiteral("Amrita"), DeityNature::benefic},
        {58, QStringLiteral("Payodhi"), DeityNature::benefic},
        {59, QStringLiteral("Bhramana"), DeityNature::malefic},
        {60, QStringLiteral("Chandrarekha"), DeityNature::benefic},
    }};
    return rows;
}

} // namespace

// Compares the name with each row in turn and returns a copy of the match. The numbers 1..9 count
// within this table only and have no link to the D60 row numbers.
std::optional<VargaDeity> AstroDeities::getD1Deity(const QString &planet) {
    static const std::array<std::pair<QString, VargaDeity>, 9> rows = {{
        {QStringLiteral("Sun"), {1, QStringLiteral("Shiva/Agni"), DeityNature::malefic}},
        {QStringLiteral("Moon"), {2, QStringLiteral("Parvati"), DeityNature::benefic}},
        {QStringLiteral("Mars"), {3, QStringLiteral("Kartikeya"), DeityNature::malefic}},
        {QStringLiteral("Mercury"), {4, QStringLiteral("Vishnu"), DeityNature::benefic}},
        {QStringLiteral("Jupiter"), {5, QStringLiteral("Brahma/Indra"), DeityNature::benefic}},
        {QStringLiteral("Venus"), {6, QStringLiteral("Lakshmi"), DeityNature::benefic}},
        {QStringLiteral("Saturn"), {7, QStringLiteral("Yama"), DeityNature::malefic}},
        {QStringLiteral("Rahu"), {8, QStringLiteral("Durga"), DeityNature::malefic}},
        {QStringLiteral("Ketu"), {9, QStringLiteral("Ganesha"), DeityNature::malefic}},
    }};
    for (const auto &[name, deity] : rows)
        if (name == planet) return deity;
    return std::nullopt;
}

const VargaDeity &AstroDeities::d60Row(int number) {
    // Clamping before the index is formed keeps it in 0..59: number 0 reads row 1 and number 75
    // reads row 60.
    const int i = number < 1 ? 0 : number > 60 ? 59 : number - 1;
    return d60Table()[static_cast<size_t>(i)];
}

// Only the parity of signNo matters; its range is not checked. The degree must be the one within
// the sign: a full longitude of 45 would simply end up in the last part. Example: 12.3 / 0.5 =
// 24.6 gives part 24, which is row 25 (Deva) in an odd sign and row 60 - 24 = 36 (Kantaka) in an
// even one.
VargaDeity AstroDeities::getD60Deity(int signNo, double degreeInSign) {
    // An exact multiple of 0.5 opens the next part, so 0.5 belongs to part 1. A non-finite degree
    // falls to part 0.
    double part = std::isfinite(degreeInSign) ? std::floor(degreeInSign / 0.5) : 0.0;
    // The limits are applied while the value is still a double, because converting a double
    // outside the int range is undefined behaviour. A degree of exactly 30 gives 60 and is held at
    // 59.
    if (part < 0) part = 0;
    if (part > 59) part = 59;
    const int p = static_cast<int>(part);
    const bool odd = signNo % 2 != 0;
    return d60Row(odd ? p + 1 : 60 - p);
}

} // namespace vt
