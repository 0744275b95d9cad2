#!/usr/bin/env python3
"""Prints the reference table of tests/app/utils/ephemeris_test.cpp.

Reference: Swiss Ephemeris (Debian packages swetest and swe-basic-data, whose
sepl_18/semo_18 files are compressed from JPL DE431), apparent geocentric
positions of date without gravitational light deflection (-nodefl), which the
position source does not model. swetest is given Terrestrial Time computed
with the same Espenak-Meeus (2006) delta T as the position source, so the
table checks the theories and not two delta T models against each other.

    apt-get install swetest swe-basic-data
    python3 scripts/ephemeris_reference.py > table.inc
"""
import subprocess

EPHE = "/usr/share/libswe/ephe"


def delta_t(jd_ut):
    """Espenak & Meeus (2006) polynomials, 1800-2200, seconds."""
    y = 2000.0 + (jd_ut - 2451544.5) / 365.2425
    if y < 1860:
        t = y - 1800
        return (13.72 - 0.332447 * t + 0.0068612 * t**2 + 0.0041116 * t**3 - 0.00037436 * t**4
                + 0.0000121272 * t**5 - 0.0000001699 * t**6 + 0.000000000875 * t**7)
    if y < 1900:
        t = y - 1860
        return (7.62 + 0.5737 * t - 0.251754 * t**2 + 0.01680668 * t**3 - 0.0004473624 * t**4
                + t**5 / 233174)
    if y < 1920:
        t = y - 1900
        return -2.79 + 1.494119 * t - 0.0598939 * t**2 + 0.0061966 * t**3 - 0.000197 * t**4
    if y < 1941:
        t = y - 1920
        return 21.20 + 0.84493 * t - 0.076100 * t**2 + 0.0020936 * t**3
    if y < 1961:
        t = y - 1950
        return 29.07 + 0.407 * t - t**2 / 233 + t**3 / 2547
    if y < 1986:
        t = y - 1975
        return 45.45 + 1.067 * t - t**2 / 260 - t**3 / 718
    if y < 2005:
        t = y - 2000
        return (63.86 + 0.3345 * t - 0.060374 * t**2 + 0.0017275 * t**3 + 0.000651814 * t**4
                + 0.00002373599 * t**5)
    if y < 2050:
        t = y - 2000
        return 62.92 + 0.32217 * t + 0.005589 * t**2
    u = (y - 1820) / 100
    if y < 2150:
        return -20 + 32 * u * u - 0.5628 * (2150 - y)
    return -20 + 32 * u * u


def moments():
    """Fixed moments plus a deterministic spread over 1800-2200 (UT)."""
    fixed = [2378497.5, 2451545.0, 2415020.5, 2524958.25]  # sepl_18 starts just after 1800-01-01
    out = list(fixed)
    s = 20240601
    start, end = 2378497.0, 2524958.0
    n = 44
    for k in range(n):
        s = (s * 1103515245 + 12345) % 2**31
        frac = s / 2**31
        jd = start + (k + frac) * (end - start) / n
        out.append(round(jd * 1440) / 1440)  # whole minutes, as charts use
    return sorted(out)


def main():
    print("// jdUT, longitudes (Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn), true node, speeds")
    for jd in moments():
        jd_tt = jd + delta_t(jd) / 86400.0
        cmd = ["swetest", f"-edir{EPHE}", "-eswe", f"-bj{jd_tt:.10f}", "-p0123456t", "-fPls",
               "-head", "-g,", "-nodefl"]
        text = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
        if "Moshier" in text or "not found" in text:
            raise SystemExit(f"swetest fell back from the DE431 files at jd {jd_tt}: {text}")
        rows = text.strip().splitlines()
        vals = [[float(x) for x in r.split(",")[1:3]] for r in rows if r.strip()]
        if len(vals) != 8:
            raise SystemExit("unexpected swetest output: " + "\n".join(rows))
        lon = ", ".join(f"{v[0]:.7f}" for v in vals[:7])
        spd = ", ".join(f"{v[1]:.7f}" for v in vals[:7])
        print(f"    {{{jd:.6f}, {{{lon}}}, {vals[7][0]:.7f}, {{{spd}}}}},")


if __name__ == "__main__":
    main()
