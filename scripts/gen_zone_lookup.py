#!/usr/bin/env python3
"""Writes app/utils/zone_lookup_data.cpp, the time-zone boundary table.

The table is the quadtree of the npm package "@photostructure/tz-lookup"
(CC0 1.0), taken as it stands from the package's tz.js. Fetch it outside the
repository and point the script at the unpacked package:

    mkdir -p /tmp/tzl && cd /tmp/tzl && npm pack @photostructure/tz-lookup@11 && tar xzf photostructure-tz-lookup-*.tgz
    python3 scripts/gen_zone_lookup.py /tmp/tzl/package

The atlas generator imports `load` and `lookup` from here, so the atlas rows
and the program name the same zone for the same coordinates.
"""
import json
import os
import re
import sys

# The layout of the package's tree: a 48 x 24 grid of top cells, each either a
# zone or a node of four children; the leaves' indices count down from 3136.
GRID_W, GRID_H, LEAF_BASE, NODE_BASE = 48, 24, 3136, 2304


def load(folder):
    with open(os.path.join(folder, "tz.js"), encoding="utf-8") as f:
        source = f.read()
    m = re.search(r'var X="([^"\\]*)",T=\[(.*?)\];', source, re.S)
    if not m:
        raise SystemExit("tz.js: the table was not found; has the package changed its layout?")
    tree = m.group(1)
    zones = json.loads("[" + m.group(2) + "]")
    if any(ord(c) < 35 or ord(c) > 126 for c in tree):
        raise SystemExit("tz.js: unexpected characters in the table")
    return tree, zones


def lookup(table, lat, lon):
    tree, zones = table
    if not (-90 <= lat <= 90 and -180 <= lon <= 180):
        raise ValueError("invalid coordinates")
    if lat >= 90:
        return "Etc/GMT"
    x = GRID_W * (180 + lon) / 360.00000000000006
    y = GRID_H * (90 - lat) / 180.00000000000003
    ix, iy = int(x), int(y)
    node = -1
    k = 2 * GRID_W * iy + 2 * ix
    k = 56 * ord(tree[k]) + ord(tree[k + 1]) - 1995
    while k + len(zones) < LEAF_BASE:
        node = node + k + 1
        y = 2 * (y - iy) % 2
        x = 2 * (x - ix) % 2
        iy, ix = int(y), int(x)
        k = 8 * node + 4 * iy + 2 * ix + NODE_BASE
        k = 56 * ord(tree[k]) + ord(tree[k + 1]) - 1995
    return zones[k + len(zones) - LEAF_BASE]


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    tree, zones = load(sys.argv[1])
    checks = {(51.5074, -0.1278): "Europe/London", (12.9716, 77.5946): "Asia/Kolkata",
              (27.7172, 85.324): "Asia/Kathmandu", (33.4484, -112.074): "America/Phoenix"}
    for (lat, lon), want in checks.items():
        got = lookup((tree, zones), lat, lon)
        if got != want:
            raise SystemExit("lookup of %s,%s gives %s, not %s" % (lat, lon, got, want))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "utils", "zone_lookup_data.cpp")
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Written by scripts/gen_zone_lookup.py; edit the script, not this file.\n")
        f.write("// Time-zone boundaries: npm package @photostructure/tz-lookup, CC0 1.0.\n")
        f.write('#include "utils/zone_lookup_data.h"\n\n')
        f.write("namespace vt::zonedata {\n\n")
        f.write("// %d characters, two a cell (base 56 from '#').\n" % len(tree))
        f.write("const char kTree[] =\n")
        for i in range(0, len(tree), 100):
            f.write('    "%s"\n' % tree[i:i + 100])
        f.write(";\n")
        f.write("const int kTreeSize = int(sizeof kTree - 1);\n\n")
        f.write("const char *const kZones[] = {\n")
        for z in zones:
            f.write('    "%s",\n' % z)
        f.write("};\n")
        f.write("const int kZoneCount = int(sizeof kZones / sizeof kZones[0]);\n\n")
        f.write("} // namespace vt::zonedata\n")
    print("%d zones, %d table characters" % (len(zones), len(tree)), file=sys.stderr)


if __name__ == "__main__":
    main()
