#pragma once
#include "platform.h"

#include <string>
#include <vector>

namespace vt::host {

// What the host hands to the engine when the engine is created.
struct EngineProject {
    PathString assetsPath;
    PathString icuDataPath;
    PathString appLibraryPath;
    std::string entryPoint; // empty: the library's default entry point
    std::vector<std::string> entryArguments;
};

// Name of the engine's asset folder inside the data folder.
inline constexpr const char *kEngineAssetFolder = "assets";

// The project of the application whose files lie in the (relative) data folder.
EngineProject engineProjectFrom(const PathString &dataFolder);

} // namespace vt::host
