#pragma once
#include "platform.h"

#include <string>
#include <vector>

namespace vt::host {

// Start-up, the message loop and the exit code of the host program.
int hostMain();

// The command-line arguments after the program name, as UTF-8.
std::vector<std::string> commandLineArguments();

// Opens a console for the process and sends standard output and error to it.
void attachDebugConsole();

inline constexpr const char *kMainWindowTitle = "Veltrana";
inline constexpr Point kMainWindowOrigin{10, 10};
inline constexpr Size kMainWindowSize{1280, 720};

} // namespace vt::host
