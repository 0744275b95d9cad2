#include "utils/numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vt {

namespace {
constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
}

double roundTo(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    const double s = kPow10[decimals];
    const double a = std::fabs(x);
    const double p = a * s;
    if (p >= 4503599627370496.0) return x; // 2^52: already whole at this scale
    // p + err is the exact product a*s; err is below half an ulp of p.
    const double err = std::fma(a, s, -p);
    const double f = std::floor(p);
    const double d = (p - f) - 0.5; // exact: both are multiples of ulp(p)
    // d is a multiple of ulp(p) and |err| < ulp(p)/2, so err decides only at d == 0.
    const bool up = d > 0 || (d == 0 && err >= 0);
    const double r = (up ? f + 1 : f) / s;
    return std::signbit(x) ? -r : r;
}

QString numText(double x) {
    if (std::isnan(x)) return QStringLiteral("NaN");
    if (std::isinf(x)) return x > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (x == 0) return std::signbit(x) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    *res.ptr = '\0';
    // buf: [-]d[.ddd]e[+-]XX
    const bool neg = buf[0] == '-';
    const char *p = buf + (neg ? 1 : 0);
    const char *e = std::strchr(p, 'e');
    std::string digits;
    for (const char *q = p; q < e; ++q)
        if (*q != '.') digits.push_back(*q);
    const int exp10 = std::atoi(e + 1); // value = 0.d1d2... * 10^(exp10+1)
    const int k = static_cast<int>(digits.size());
    const int n = exp10 + 1; // position of the decimal point
    std::string out = neg ? "-" : "";
    if (n >= -5 && n <= 21) {
        if (k <= n) {
            out += digits;
            out.append(static_cast<size_t>(n - k), '0');
            out += ".0";
        } else if (n > 0) {
            out += digits.substr(0, static_cast<size_t>(n));
            out += '.';
            out += digits.substr(static_cast<size_t>(n));
        } else {
            out += "0.";
            out.append(static_cast<size_t>(-n), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += (n - 1) >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

int floorIndex(double x, int count) {
    if (!std::isfinite(x) || count < 1) return 0;
    return static_cast<int>(std::clamp(std::floor(x), 0.0, static_cast<double>(count - 1)));
}

double posMod(double a, double m) {
    double r = std::fmod(a, m);
    if (r < 0) r += m;
    if (r >= m) r = 0; // -tiny + m rounds up to m
    return r;
}

} // namespace vt
