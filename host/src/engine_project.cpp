/*
 * Joins the data folder with fixed names into the engine's three paths, leaving the entry point
 * and arguments empty for the caller.
 */
#include "engine_project.h"

namespace vt::host {

EngineProject engineProjectFrom(const PathString &dataFolder) {
    const PathString sep(1, platform::kPathSeparator);
    EngineProject p;
    p.assetsPath = dataFolder + sep + fromAscii<PathChar>(kEngineAssetFolder);
    p.icuDataPath = dataFolder + sep + fromAscii<PathChar>("icudtl.dat");
    p.appLibraryPath = dataFolder + sep + platform::appLibraryFileName();
    return p;
}

} // namespace vt::host
