#pragma once

// The time-zone boundary table as plain constants, written by scripts/gen_zone_lookup.py.
namespace vt::zonedata {

extern const char kTree[];
extern const int kTreeSize;
extern const char *const kZones[];
extern const int kZoneCount;

} // namespace vt::zonedata
