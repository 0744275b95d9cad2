#include "utils/ephemeris.h"

#include "utils/ephemeris_tables.h"
#include "utils/numeric.h"

#include <cmath>
#include <cstdint>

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

// sin and cos together; Cody-Waite reduction by pi/2 and the fdlibm kernels.
// Exact to a few ulp for |x| < 2^20 * pi/2, far beyond the series' phases.
inline void sinCos(double x, double& s, double& c) {
    constexpr double kTwoOverPi = 0.63661977236758134308;
    constexpr double kPio2Hi = 1.57079632673412561417e+00;
    constexpr double kPio2Lo = 6.07710050650619224932e-11;
    constexpr double kRound = 6755399441055744.0; // 1.5 * 2^52
    const double k = (x * kTwoOverPi + kRound) - kRound;
    const double r = (x - k * kPio2Hi) - k * kPio2Lo;
    const double z = r * r;
    const double sp =
        r + r * z *
                (-1.66666666666666324348e-01 +
                 z * (8.33333333332248946124e-03 +
                      z * (-1.98412698298579493134e-04 +
                           z * (2.75573137070700676789e-06 +
                                z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
    const double cp =
        1.0 - 0.5 * z +
        z * z *
            (4.16666666666666019037e-02 +
             z * (-1.38888888888741095749e-03 +
                  z * (2.48015872894767294178e-05 +
                       z * (-2.75573143513906633035e-07 +
                            z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
    const auto q = static_cast<std::int64_t>(k) & 3;
    const double s0 = (q & 1) ? cp : sp;
    const double c0 = (q & 1) ? sp : cp;
    s = (q & 2) ? -s0 : s0;
    c = ((q + 1) & 2) ? -c0 : c0;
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
State vsopState(const VsopBody& body, double tau) {
    double val[3], der[3];
    for (int coord = 0; coord < 3; ++coord) {
        double sum = 0, dsum = 0, tp = 1, tpPrev = 0;
        for (int p = 0; p < 6; ++p) {
            const VsopSeries& series = body.series[coord][p];
            if (series.count) {
                double s = 0, d = 0;
                for (int i = 0; i < series.count; ++i) {
                    const VsopTerm& t = series.terms[i];
                    double sn, cs;
                    sinCos(t.b + t.c * tau, sn, cs);
                    s += t.a * cs;
                    d -= t.a * t.c * sn;
                }
                sum += tp * s;
                dsum += tp * d + p * tpPrev * s;
            }
            tpPrev = tp;
            tp *= tau;
        }
        val[coord] = sum;
        der[coord] = dsum / kDaysPerMillennium;
    }
    return fromSpherical(val[0], val[1], val[2], der[0], der[1], der[2]);
}

// Sum of an ELP series (with its rate per century).
void elpSum(const ElpSeries (&powers)[4], double t, double& value, double& rate) {
    double sum = 0, dsum = 0, tp = 1, tpPrev = 0;
    for (int p = 0; p < 4; ++p) {
        const ElpSeries& series = powers[p];
        if (series.count) {
            double s = 0, d = 0;
            for (int i = 0; i < series.count; ++i) {
                const ElpTerm& e = series.terms[i];
                const double* c = e.p;
                const double phase = c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4])));
                const double dphase = c[1] + t * (2 * c[2] + t * (3 * c[3] + t * 4 * c[4]));
                double sn, cs;
                sinCos(phase, sn, cs);
                s += e.a * sn;
                d += e.a * cs * dphase;
            }
            sum += tp * s;
            dsum += tp * d + p * tpPrev * s;
        }
        tpPrev = tp;
        tp *= t;
    }
    value = sum;
    rate = dsum;
}

// Geocentric state of the Moon (km, km/day), inertial ecliptic and equinox J2000.
State moonState(double t) {
    double lon, dlon, lat, dlat, dist, ddist;
    elpSum(kMoon.series[0], t, lon, dlon);
    elpSum(kMoon.series[1], t, lat, dlat);
    elpSum(kMoon.series[2], t, dist, ddist);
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

// IAU 1980 nutation in longitude, radians.
double nutationInLongitude(double t) {
    const double d = (297.85036 + t * (445267.111480 + t * (-0.0019142 + t / 189474.0))) * kDeg;
    const double m = (357.52772 + t * (35999.050340 + t * (-0.0001603 - t / 300000.0))) * kDeg;
    const double mp = (134.96298 + t * (477198.867398 + t * (0.0086972 + t / 56250.0))) * kDeg;
    const double f = (93.27191 + t * (483202.017538 + t * (-0.0036825 + t / 327270.0))) * kDeg;
    const double om = (125.04452 + t * (-1934.136261 + t * (0.0020708 + t / 450000.0))) * kDeg;
    double sum = 0;
    for (int i = kNutationCount - 1; i >= 0; --i) {
        const NutationTerm& n = kNutation[i];
        const double arg = n.d * d + n.m * m + n.mp * mp + n.f * f + n.om * om;
        double sn, cs;
        sinCos(arg, sn, cs);
        sum += sn * (n.s0 + n.s1 * t);
    }
    return sum * 0.0001 * kArcsec;
}

Position longitudeOf(Vec g, Vec gv, const Precession& prec, double dpsi) {
    const Vec r = prec.m * g;
    const Vec v = prec.m * gv;
    const double lon = std::atan2(r.y, r.x) + dpsi;
    const double rate = (r.x * v.y - r.y * v.x) / (r.x * r.x + r.y * r.y) + prec.rate;
    return {posMod(lon / kDeg, 360.0), rate / kDeg};
}

// Heliocentric acceleration by the Sun alone, AU/day^2.
Vec solarPull(Vec r) {
    constexpr double kGaussK2 = 0.01720209895 * 0.01720209895;
    const double d = norm(r);
    return r * (-kGaussK2 / (d * d * d));
}

const VsopBody* vsopBody(Body b) {
    switch (b) {
    case Body::Mercury: return &kMercury;
    case Body::Venus: return &kVenus;
    case Body::Mars: return &kMars;
    case Body::Jupiter: return &kJupiter;
    case Body::Saturn: return &kSaturn;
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
    double dpsi = 0;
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
        m.dpsi = nutationInLongitude(m.tCent);
    }
    return m;
}

const State& earthAt(Moment& m) {
    if (!m.haveEarth) {
        m.earth = vsopState(kEarth, m.tCent / 10.0);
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
        return longitudeOf(s.r - s.v * lt, s.v, m.prec, m.dpsi);
    }
    const State& e = earthAt(m);
    State p; // heliocentric; the Sun is the origin
    if (const VsopBody* vb = vsopBody(body)) p = vsopState(*vb, m.tCent / 10.0);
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
    return longitudeOf(g - gv * lt, (gv - accel * lt) * (1 - ltRate), m.prec, m.dpsi);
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

double trueNode(double jdUT) {
    Moment& m = momentAt(jdUT);
    const State& s = moonAt(m);
    const Vec h = cross(m.prec.m * s.r, m.prec.m * s.v);
    return posMod((std::atan2(h.x, -h.y) + m.dpsi) / kDeg, 360.0);
}

double deltaTSeconds(double jdUT) {
    // Espenak & Meeus (2006) polynomials; outside 1800-2200 the end pieces
    // are extended.
    const double y = 2000.0 + (jdUT - 2451544.5) / 365.2425;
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
    if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

} // namespace vt::ephem
