#pragma once
#include <array>

// The built-in atlas as plain constants, written by scripts/gen_city_atlas.py.
namespace vt::atlas {

struct AtlasRow {
    const char *city;
    const char *state;
    const char *country;
    double latitude;
    double longitude;
    double offset; // hours east of UTC, standard time
    const char *label;
    std::array<const char *, 3> aliases; // lower case; unused slots null
    const char *zoneId;                  // IANA zone of the coordinates
};

extern const AtlasRow kAtlasRows[];
extern const int kAtlasRowCount;

} // namespace vt::atlas
