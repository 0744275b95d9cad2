#pragma once

// Coefficient tables of the position source, generated from the astronomia npm
// package by scripts/gen_ephemeris_tables.mjs (see the generated files).
#include <cstdint>

namespace vt::ephem::tables {

// A cos(B + C tau)
struct VsopTerm {
    double a, b, c;
};
struct VsopSeries {
    const VsopTerm* terms;
    int count;
};
// [L, B, R][power of tau]
struct VsopBody {
    VsopSeries series[3][6];
};

extern const VsopBody kEarth, kMercury, kVenus, kMars, kJupiter, kSaturn;

// A sin(p0 + p1 T + p2 T^2 + p3 T^3 + p4 T^4)
struct ElpTerm {
    double a;
    double p[5];
};
struct ElpSeries {
    const ElpTerm* terms;
    int count;
};
// [longitude, latitude, distance][power of T]
struct ElpBody {
    ElpSeries series[3][4];
};

extern const double kMoonW1[5]; // mean longitude polynomial, radians
extern const ElpBody kMoon;

struct NutationTerm {
    std::int8_t d, m, mp, f, om;
    double s0, s1;
};
extern const NutationTerm kNutation[];
extern const int kNutationCount;

} // namespace vt::ephem::tables
