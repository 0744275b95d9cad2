#include "utils/ephemeris.h"

#include "utils/ephemeris_tables.h"
#include "utils/numeric.h"

#include <cmath>
#include <cstddef>
#include <vector>

// Planets and the Earth from VSOP87B, the Moon from ELP/MPP02, both truncated
// for 1" over 1800-2200 (scripts/gen_ephemeris_tables.mjs). Apparent places:
// light-time and annual aberration (to first order, by the retarded geocentric
// vector), IAU 2006 precession from J2000 to the ecliptic of date, and IAU 1980
// nutation in longitude. Every series is summed together with its time
// derivative, so the daily motion and the osculating node need no second
// evaluation.
namespace vt::ephem {

namespace {

using namespace tables;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kArcsec = kDeg / 3600.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerMillennium = 365250.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kAuPerDay = 173.1446326846693; // speed of light
constexpr double kKmPerDay = 299792.458 * 86400.0;

inline void sinCos(double x, double& s, double& c) {
    s = std::sin(x);
    c = std::cos(x);
}

// The series sums run four terms at a time on GCC/Clang vector types; on
// x86-64 a second build of the hot loops for AVX2/FMA is picked at load time.
//
// No V4 is ever passed or returned by value: an AVX clone passes a 32-byte
// vector in %ymm, a helper built for the baseline reads it from the stack, and
// an unoptimised build, which does not inline the helper, then sums garbage.
// The helpers take references, and GCC's ABI warning is an error here.
typedef double V4 __attribute__((vector_size(32)));

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VT_EPHEM_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#pragma GCC diagnostic error "-Wpsabi"
#else
#define VT_EPHEM_CLONES
#endif

// sin and cos on four lanes: reduction by 2 pi, then the half angle (within
// +-pi/2) by Taylor series to 1e-11, then the double-angle formulas.
__attribute__((always_inline)) inline void sinCos4(const V4& x, V4& s, V4& c) {
    constexpr double kOneOverTwoPi = 0.15915494309189533577;
    constexpr double kTwoPiHi = 6.28318530693650245668e+00; // 4 * fdlibm's pio2_1
    constexpr double kTwoPiLo = 2.43084020260247689973e-10;
    constexpr double kRound = 6755399441055744.0; // 1.5 * 2^52
    const V4 k = (x * kOneOverTwoPi + kRound) - kRound;
    const V4 h = ((x - k * kTwoPiHi) - k * kTwoPiLo) * 0.5;
    const V4 z = h * h;
    const V4 sh =
        h + h * z *
                (-1.0 / 6 +
                 z * (1.0 / 120 +
                      z * (-1.0 / 5040 +
                           z * (1.0 / 362880 +
                                z * (-1.0 / 39916800 + z * (1.0 / 6227020800 + z * (-1.0 / 1307674368000)))))));
    const V4 ch =
        1.0 + z * (-0.5 +
                   z * (1.0 / 24 +
                        z * (-1.0 / 720 +
                             z * (1.0 / 40320 +
                                  z * (-1.0 / 3628800 +
                                       z * (1.0 / 479001600 + z * (-1.0 / 87178291200 + z * (1.0 / 20922789888000))))))));
    s = 2.0 * sh * ch;
    c = 1.0 - 2.0 * sh * sh;
}

__attribute__((always_inline)) inline double lanes(const V4& v) { return (v[0] + v[1]) + (v[2] + v[3]); }

// Holder for containers: a vector type as a template argument loses its alignment.
struct Quad {
    alignas(32) V4 v;
};

// Series repacked four terms to a vector (zero-amplitude padding), once.
struct PackedVsop {
    struct Chunk {
        int coord, power, begin, end; // vector index range
    };
    std::vector<Chunk> chunks;
    std::vector<Quad> a, b, c;
};

PackedVsop pack(const VsopBody& body) {
    PackedVsop out;
    for (int coord = 0; coord < 3; ++coord) {
        for (int p = 0; p < 6; ++p) {
            const VsopSeries& series = body.series[coord][p];
            if (!series.count) continue;
            const int begin = static_cast<int>(out.a.size());
            for (int i = 0; i < series.count; i += 4) {
                V4 a{}, b{}, c{};
                for (int j = 0; j < 4 && i + j < series.count; ++j) {
                    a[j] = series.terms[i + j].a;
                    b[j] = series.terms[i + j].b;
                    c[j] = series.terms[i + j].c;
                }
                out.a.push_back({a});
                out.b.push_back({b});
                out.c.push_back({c});
            }
            out.chunks.push_back({coord, p, begin, static_cast<int>(out.a.size())});
        }
    }
    return out;
}

// Sums of A cos(B + C tau) and of their derivative per chunk.
VT_EPHEM_CLONES void sumVsop(const PackedVsop& body, double tau, double* sums, double* rates) {
    const Quad* a = body.a.data();
    const Quad* b = body.b.data();
    const Quad* c = body.c.data();
    for (std::size_t n = 0; n < body.chunks.size(); ++n) {
        const PackedVsop::Chunk& ch = body.chunks[n];
        // Two independent chains keep the long polynomial latency hidden.
        V4 s{}, d{}, s2{}, d2{};
        int i = ch.begin;
        for (; i + 1 < ch.end; i += 2) {
            V4 sn, cs, sn2, cs2;
            sinCos4(b[i].v + c[i].v * tau, sn, cs);
            sinCos4(b[i + 1].v + c[i + 1].v * tau, sn2, cs2);
            s += a[i].v * cs;
            d -= a[i].v * c[i].v * sn;
            s2 += a[i + 1].v * cs2;
            d2 -= a[i + 1].v * c[i + 1].v * sn2;
        }
        if (i < ch.end) {
            V4 sn, cs;
            sinCos4(b[i].v + c[i].v * tau, sn, cs);
            s += a[i].v * cs;
            d -= a[i].v * c[i].v * sn;
        }
        sums[n] = lanes(s + s2);
        rates[n] = lanes(d + d2);
    }
}

struct PackedElp {
    struct Chunk {
        int power, begin, end;
    };
    std::vector<Chunk> chunks;
    std::vector<Quad> a, p0, p1, p2, p3, p4;
};

PackedElp pack(const ElpSeries (&powers)[4]) {
    PackedElp out;
    for (int p = 0; p < 4; ++p) {
        const ElpSeries& series = powers[p];
        if (!series.count) continue;
        const int begin = static_cast<int>(out.a.size());
        for (int i = 0; i < series.count; i += 4) {
            V4 v[6] = {};
            for (int j = 0; j < 4 && i + j < series.count; ++j) {
                const ElpTerm& t = series.terms[i + j];
                v[0][j] = t.a;
                for (int k = 0; k < 5; ++k) v[k + 1][j] = t.p[k];
            }
            out.a.push_back({v[0]});
            out.p0.push_back({v[1]});
            out.p1.push_back({v[2]});
            out.p2.push_back({v[3]});
            out.p3.push_back({v[4]});
            out.p4.push_back({v[5]});
        }
        out.chunks.push_back({p, begin, static_cast<int>(out.a.size())});
    }
    return out;
}

// Sums of A sin(phase(T)) and of their derivative per chunk.
VT_EPHEM_CLONES void sumElp(const PackedElp& series, double t, double* sums, double* rates) {
    for (std::size_t n = 0; n < series.chunks.size(); ++n) {
        const PackedElp::Chunk& ch = series.chunks[n];
        V4 s{}, d{};
        for (int i = ch.begin; i < ch.end; ++i) {
            const V4 phase = series.p0[i].v + t * (series.p1[i].v + t * (series.p2[i].v + t * (series.p3[i].v + t * series.p4[i].v)));
            const V4 dphase = series.p1[i].v + t * (2.0 * series.p2[i].v + t * (3.0 * series.p3[i].v + t * 4.0 * series.p4[i].v));
            V4 sn, cs;
            sinCos4(phase, sn, cs);
            s += series.a[i].v * sn;
            d += series.a[i].v * cs * dphase;
        }
        sums[n] = lanes(s);
        rates[n] = lanes(d);
    }
}

struct Vec {
    double x = 0, y = 0, z = 0;
};
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double norm(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
inline Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

struct State {
    Vec r; // position
    Vec v; // velocity per day
};

struct Mat {
    double m[3][3];
    Vec operator*(Vec a) const {
        return {m[0][0] * a.x + m[0][1] * a.y + m[0][2] * a.z, m[1][0] * a.x + m[1][1] * a.y + m[1][2] * a.z,
                m[2][0] * a.x + m[2][1] * a.y + m[2][2] * a.z};
    }
};

// Spherical (lon, lat, r) with rates to rectangular position and velocity.
State fromSpherical(double l, double b, double r, double dl, double db, double dr) {
    double sl, cl, sb, cb;
    sinCos(l, sl, cl);
    sinCos(b, sb, cb);
    State s;
    s.r = {r * cb * cl, r * cb * sl, r * sb};
    s.v = {dr * cb * cl - r * sb * cl * db - r * cb * sl * dl, dr * cb * sl - r * sb * sl * db + r * cb * cl * dl,
           dr * sb + r * cb * db};
    return s;
}

// Heliocentric state of a VSOP87B body (AU, AU/day), ecliptic and equinox J2000.
State vsopState(const PackedVsop& body, double tau) {
    double sums[18], rates[18];
    sumVsop(body, tau, sums, rates);
    double powers[6] = {1, tau, tau * tau, 0, 0, 0};
    for (int p = 3; p < 6; ++p) powers[p] = powers[p - 1] * tau;
    double val[3] = {}, der[3] = {};
    for (std::size_t n = 0; n < body.chunks.size(); ++n) {
        const int p = body.chunks[n].power;
        const double tp = powers[p];
        const double tpPrev = p ? p * powers[p - 1] : 0.0;
        val[body.chunks[n].coord] += tp * sums[n];
        der[body.chunks[n].coord] += tp * rates[n] + tpPrev * sums[n];
    }
    for (double& d : der) d /= kDaysPerMillennium;
    return fromSpherical(val[0], val[1], val[2], der[0], der[1], der[2]);
}

// Sum of an ELP series (with its rate per century).
void elpSum(const PackedElp& series, double t, double& value, double& rate) {
    double sums[4], rates[4];
    sumElp(series, t, sums, rates);
    const double powers[4] = {1, t, t * t, t * t * t};
    value = 0;
    rate = 0;
    for (std::size_t n = 0; n < series.chunks.size(); ++n) {
        const int p = series.chunks[n].power;
        const double tp = powers[p];
        const double tpPrev = p ? p * powers[p - 1] : 0.0;
        value += tp * sums[n];
        rate += tp * rates[n] + tpPrev * sums[n];
    }
}

struct Packed {
    PackedVsop earth, mercury, venus, mars, jupiter, saturn;
    PackedElp moon[3];
};
const Packed& packed() {
    static const Packed p{pack(kEarth),   pack(kMercury), pack(kVenus), pack(kMars),
                          pack(kJupiter), pack(kSaturn),  {pack(kMoon.series[0]), pack(kMoon.series[1]), pack(kMoon.series[2])}};
    return p;
}

// Geocentric state of the Moon (km, km/day), inertial ecliptic and equinox J2000.
State moonState(double t) {
    double lon, dlon, lat, dlat, dist, ddist;
    const Packed& pk = packed();
    elpSum(pk.moon[0], t, lon, dlon);
    elpSum(pk.moon[1], t, lat, dlat);
    elpSum(pk.moon[2], t, dist, ddist);
    const double* w = kMoonW1;
    const double v = w[0] + t * (w[1] + t * (w[2] + t * (w[3] + t * w[4]))) + lon * kArcsec;
    const double dv = w[1] + t * (2 * w[2] + t * (3 * w[3] + t * 4 * w[4])) + dlon * kArcsec;
    State s = fromSpherical(v, lat * kArcsec, dist, dv / kDaysPerCentury, dlat * kArcsec / kDaysPerCentury,
                            ddist / kDaysPerCentury);
    // Laskar's rotation from the ELP ecliptic of date to the ecliptic of J2000.
    const double p = t * (0.10180391e-4 + t * (0.47020439e-6 + t * (-0.5417367e-9 + t * (-0.2507948e-11 + t * 0.463486e-14))));
    const double q = t * (-0.113469002e-3 + t * (0.12372674e-6 + t * (0.1265417e-8 + t * (-0.1371808e-11 + t * -0.320334e-14))));
    const double sq = std::sqrt(1 - p * p - q * q);
    const Mat m{{{1 - 2 * p * p, 2 * p * q, 2 * p * sq},
                 {2 * p * q, 1 - 2 * q * q, -2 * q * sq},
                 {-2 * p * sq, 2 * q * sq, 1 - 2 * p * p - 2 * q * q}}};
    return {m * s.r, m * s.v};
}

// IAU 2006 ecliptic precession from J2000 to the ecliptic and mean equinox of date.
struct Precession {
    Mat m;
    double rate; // of the general precession in longitude, radians per day
};
Precession precession(double t) {
    const double pi = t * (46.998973 + t * (-0.0334926 + t * (-0.00012559 + t * (0.000000113 + t * -0.0000000022)))) * kArcsec;
    const double bigPi =
        (629546.7936 + t * (-867.95758 + t * (0.157992 + t * (-0.0005371 + t * (-0.00004797 + t * 0.000000072))))) *
        kArcsec;
    const double p = t * (5028.796195 + t * (1.1054348 + t * (0.00007964 + t * (-0.000023857 + t * -0.0000000383)))) * kArcsec;
    const double dp = (5028.796195 + t * (2 * 1.1054348 + t * (3 * 0.00007964 + t * (4 * -0.000023857)))) * kArcsec;
    // R3(-(Pi + p)) R1(pi) R3(Pi)
    double s1, c1, s2, c2, s3, c3;
    sinCos(bigPi, s1, c1);
    sinCos(pi, s2, c2);
    sinCos(-(bigPi + p), s3, c3);
    // R1(pi) R3(Pi)
    const double a[3][3] = {{c1, s1, 0}, {-c2 * s1, c2 * c1, s2}, {s2 * s1, -s2 * c1, c2}};
    Precession out{};
    for (int j = 0; j < 3; ++j) {
        out.m.m[0][j] = c3 * a[0][j] + s3 * a[1][j];
        out.m.m[1][j] = -s3 * a[0][j] + c3 * a[1][j];
        out.m.m[2][j] = a[2][j];
    }
    out.rate = dp / kDaysPerCentury;
    return out;
}

// IAU 1980 nutation in longitude (radians) and its rate (radians per day):
// the fortnightly and semi-annual terms move it by up to 0.2" a day.
struct Nutation {
    double dpsi = 0, rate = 0;
};
Nutation nutationInLongitude(double t) {
    const double d = (297.85036 + t * (445267.111480 + t * (-0.0019142 + t / 189474.0))) * kDeg;
    const double m = (357.52772 + t * (35999.050340 + t * (-0.0001603 - t / 300000.0))) * kDeg;
    const double mp = (134.96298 + t * (477198.867398 + t * (0.0086972 + t / 56250.0))) * kDeg;
    const double f = (93.27191 + t * (483202.017538 + t * (-0.0036825 + t / 327270.0))) * kDeg;
    const double om = (125.04452 + t * (-1934.136261 + t * (0.0020708 + t / 450000.0))) * kDeg;
    const double dd = (445267.111480 + t * (-2 * 0.0019142 + t * 3 / 189474.0)) * kDeg;
    const double dm = (35999.050340 + t * (-2 * 0.0001603 - t * 3 / 300000.0)) * kDeg;
    const double dmp = (477198.867398 + t * (2 * 0.0086972 + t * 3 / 56250.0)) * kDeg;
    const double df = (483202.017538 + t * (-2 * 0.0036825 + t * 3 / 327270.0)) * kDeg;
    const double dom = (-1934.136261 + t * (2 * 0.0020708 + t * 3 / 450000.0)) * kDeg;
    // Four terms at a time.
    V4 sum{}, rate{};
    for (int i = 0; i < kNutationCount; i += 4) {
        V4 arg{}, argRate{}, amp{};
        for (int j = 0; j < 4 && i + j < kNutationCount; ++j) {
            const NutationTerm& n = kNutation[i + j];
            arg[j] = n.d * d + n.m * m + n.mp * mp + n.f * f + n.om * om;
            argRate[j] = n.d * dd + n.m * dm + n.mp * dmp + n.f * df + n.om * dom;
            amp[j] = n.s0 + n.s1 * t;
        }
        V4 sn, cs;
        sinCos4(arg, sn, cs);
        sum += sn * amp;
        rate += cs * amp * argRate;
    }
    constexpr double kUnit = 0.0001 * kArcsec;
    return {lanes(sum) * kUnit, lanes(rate) * kUnit / kDaysPerCentury};
}

Position longitudeOf(Vec g, Vec gv, const Precession& prec, const Nutation& nut) {
    const Vec r = prec.m * g;
    const Vec v = prec.m * gv;
    const double lon = std::atan2(r.y, r.x) + nut.dpsi;
    const double rate = (r.x * v.y - r.y * v.x) / (r.x * r.x + r.y * r.y) + prec.rate + nut.rate;
    return {posMod(lon / kDeg, 360.0), rate / kDeg};
}

// Heliocentric acceleration by the Sun alone, AU/day^2.
Vec solarPull(Vec r) {
    constexpr double kGaussK2 = 0.01720209895 * 0.01720209895;
    const double d = norm(r);
    return r * (-kGaussK2 / (d * d * d));
}

const PackedVsop* vsopBody(Body b) {
    const Packed& p = packed();
    switch (b) {
    case Body::Mercury: return &p.mercury;
    case Body::Venus: return &p.venus;
    case Body::Mars: return &p.mars;
    case Body::Jupiter: return &p.jupiter;
    case Body::Saturn: return &p.saturn;
    default: return nullptr;
    }
}

// Everything computed at one moment, filled in as callers ask for it: a chart
// asks for every body at the same instant, a search asks for one or two bodies
// at many.
struct Moment {
    double jdUT = std::nan("");
    double tCent = 0; // Julian centuries TT from J2000
    Precession prec{};
    Nutation nut;
    bool haveEarth = false;
    State earth;
    bool haveMoon = false;
    State moon;
    unsigned done = 0; // bit per body
    Position pos[7];
};

Moment& momentAt(double jdUT) {
    thread_local Moment m;
    if (!(m.jdUT == jdUT)) {
        m = Moment{};
        m.jdUT = jdUT;
        const double jdTT = jdUT + deltaTSeconds(jdUT) / 86400.0;
        m.tCent = (jdTT - kJ2000) / kDaysPerCentury;
        m.prec = precession(m.tCent);
        m.nut = nutationInLongitude(m.tCent);
    }
    return m;
}

const State& earthAt(Moment& m) {
    if (!m.haveEarth) {
        m.earth = vsopState(packed().earth, m.tCent / 10.0);
        m.haveEarth = true;
    }
    return m.earth;
}

const State& moonAt(Moment& m) {
    if (!m.haveMoon) {
        m.moon = moonState(m.tCent);
        m.haveMoon = true;
    }
    return m.moon;
}

Position compute(Body body, Moment& m) {
    if (body == Body::Moon) {
        const State& s = moonAt(m);
        // Light-time; the annual aberration and the Earth's motion during it
        // cancel to first order for a geocentric body.
        const double lt = norm(s.r) / kKmPerDay;
        return longitudeOf(s.r - s.v * lt, s.v, m.prec, m.nut);
    }
    const State& e = earthAt(m);
    State p; // heliocentric; the Sun is the origin
    if (const PackedVsop* vb = vsopBody(body)) p = vsopState(*vb, m.tCent / 10.0);
    const Vec g = p.r - e.r;
    const Vec gv = p.v - e.v;
    // The body at t - lt seen from the Earth at t - lt is the geometric place
    // plus light-time plus aberration to first order; iterate lt once.
    double lt = norm(g) / kAuPerDay;
    const Vec ga = g - gv * lt;
    lt = norm(ga) / kAuPerDay;
    // The motion is that of the apparent place: the velocities at t - lt
    // (by the Sun's pull, which dominates the change over minutes), scaled by
    // the rate of the light-time.
    const Vec accel = (body == Body::Sun ? Vec{} : solarPull(p.r)) - solarPull(e.r);
    const double ltRate = (g.x * gv.x + g.y * gv.y + g.z * gv.z) / (norm(g) * kAuPerDay);
    return longitudeOf(g - gv * lt, (gv - accel * lt) * (1 - ltRate), m.prec, m.nut);
}

} // namespace

Position apparent(Body body, double jdUT) {
    Moment& m = momentAt(jdUT);
    const unsigned bit = 1u << static_cast<unsigned>(body);
    if (!(m.done & bit)) {
        m.pos[static_cast<int>(body)] = compute(body, m);
        m.done |= bit;
    }
    return m.pos[static_cast<int>(body)];
}

MoonPlace moonPlace(double jdUT) {
    Moment& m = momentAt(jdUT);
    const State& s = moonAt(m);
    const double lt = norm(s.r) / kKmPerDay;
    const Vec r = m.prec.m * (s.r - s.v * lt);
    const double lon = std::atan2(r.y, r.x) + m.nut.dpsi;
    const double lat = std::atan2(r.z, std::sqrt(r.x * r.x + r.y * r.y));
    return {posMod(lon / kDeg, 360.0), lat / kDeg, norm(r)};
}

namespace {

// The largest terms of the nutation (a tenth of a second of time in the
// sidereal time is all a rising needs), in arc seconds.
struct ShortNutation {
    double dpsi, deps, eps0;
};
ShortNutation shortNutation(double jdUT) {
    const double t = (jdUT - kJ2000) / kDaysPerCentury;
    const double om = (125.04452 - 1934.136261 * t) * kDeg;
    const double ls = (280.4665 + 36000.7698 * t) * kDeg;
    const double lm = (218.3165 + 481267.8813 * t) * kDeg;
    return {-17.20 * std::sin(om) - 1.32 * std::sin(2 * ls) - 0.23 * std::sin(2 * lm) + 0.21 * std::sin(2 * om),
            9.20 * std::cos(om) + 0.57 * std::cos(2 * ls) + 0.10 * std::cos(2 * lm) - 0.09 * std::cos(2 * om),
            84381.406 + t * (-46.836769 + t * (-0.0001831 + t * 0.00200340))};
}

} // namespace

double trueObliquity(double jdUT) {
    const ShortNutation n = shortNutation(jdUT);
    return (n.eps0 + n.deps) / 3600.0;
}

double apparentSiderealTime(double jdUT) {
    const double t = (jdUT - kJ2000) / kDaysPerCentury;
    const double d = jdUT - kJ2000;
    const double gmst = 280.46061837 + 360.98564736629 * d + t * t * (0.000387933 - t / 38710000.0);
    const ShortNutation n = shortNutation(jdUT);
    const double eps = (n.eps0 + n.deps) * kArcsec;
    return posMod(gmst + n.dpsi / 3600.0 * std::cos(eps), 360.0);
}

double trueNode(double jdUT) {
    Moment& m = momentAt(jdUT);
    const State& s = moonAt(m);
    const Vec h = cross(m.prec.m * s.r, m.prec.m * s.v);
    return posMod((std::atan2(h.x, -h.y) + m.nut.dpsi) / kDeg, 360.0);
}

double deltaTSeconds(double jdUT) {
    // Espenak & Meeus (2006) polynomials. The theories are cut for 1800-2200,
    // but an older chart still needs a sane delta T, not the 1800 piece's
    // seventh-degree blow-up, so the earlier pieces are kept too.
    const double y = 2000.0 + (jdUT - 2451544.5) / 365.2425;
    if (y < -500 || y >= 2150) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y < 500) {
        const double u = y / 100;
        return 10583.6 +
               u * (-1014.41 + u * (33.78311 + u * (-5.952053 + u * (-0.1798452 + u * (0.022174192 + u * 0.0090316521)))));
    }
    if (y < 1600) {
        const double u = (y - 1000) / 100;
        return 1574.2 +
               u * (-556.01 + u * (71.23472 + u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
    }
    if (y < 1700) {
        const double t = y - 1600;
        return 120 + t * (-0.9808 + t * (-0.01532 + t / 7129.0));
    }
    if (y < 1800) {
        const double t = y - 1700;
        return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000.0)));
    }
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 +
               t * (-0.332447 +
                    t * (0.0068612 + t * (0.0041116 + t * (-0.00037436 + t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 + t * -0.000197)));
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0));
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

} // namespace vt::ephem
