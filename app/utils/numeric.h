#pragma once
#include <QString>
#include <cstdint>

// Number rules shared by every engine: exact decimal rounding, the number text
// form of the chart JSON, and a modulo that never goes negative.
namespace vt {

// Rounds the exact binary value of x to `decimals` places, halves away from zero
// (0.125 -> 0.13, 1.005 -> 1.0 because 1.005 is stored as 1.00499...).
// Non-finite values pass through unchanged; decimals is clamped to 0..15.
double roundTo(double x, int decimals);

// Shortest round-trip text; whole numbers keep ".0" ("5.0", "77.0"), exponent
// form below 1e-6 and from 1e21 on ("1e-7", "1e+21"); "NaN", "Infinity", "-Infinity".
QString numText(double x);

// Remainder with the sign of the divisor: posMod(-1, 12) == 11.
inline int posMod(int a, int m) {
    const int r = a % m;
    return r < 0 ? r + m : r;
}
inline std::int64_t posMod(std::int64_t a, std::int64_t m) {
    const std::int64_t r = a % m;
    return r < 0 ? r + m : r;
}
double posMod(double a, double m);

// floor(x) as a table index 0..count-1: clamped into the table, and 0 for a
// non-finite x (a plain cast of NaN or of a huge value is undefined).
int floorIndex(double x, int count);

// Division rounding towards negative infinity.
inline int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace vt
