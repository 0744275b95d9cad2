/*
 * Takes the process from start to exit. The current folder is set first because the engine's paths
 * are relative, and COM is initialized before the window because creating the window starts the
 * engine.
 */
#include "host_main.h"

#include "engine_project.h"
#include "engine_window.h"

#include <cstdio>
#include <iostream>

namespace vt::host {

void attachDebugConsole() {
    if (!platform::allocateConsole()) return;
    if (!platform::reopenOnConsole(stdout)) platform::duplicateDescriptor(stdout, 1);
    if (!platform::reopenOnConsole(stderr)) platform::duplicateDescriptor(stdout, 2);
    std::ios::sync_with_stdio();
    VtResyncOutputStreams();
}

std::vector<std::string> commandLineArguments() {
    std::vector<std::string> out;
    const auto args = platform::splitCommandLine();
    if (!args) return out;
    // Starts at 1 to skip the program name.
    for (std::size_t i = 1; i < args->size(); ++i) out.push_back(platform::utf8FromWide((*args)[i].c_str()));
    return out;
}

int hostMain() {
    // The data folder is found beside the program, wherever it was started from.
    if (const auto path = platform::programPath()) {
        const auto cut = path->rfind(platform::kPathSeparator);
        if (cut != PathString::npos) platform::setCurrentDirectory(path->substr(0, cut));
    }

    // A new console is opened only when there is no parent console to use and a debugger is
    // attached.
    if (!platform::attachParentConsole() && platform::debuggerPresent()) attachDebugConsole();

    platform::comInitialize();

    EngineProject project = engineProjectFrom(fromAscii<PathChar>("data"));
    project.entryArguments = commandLineArguments();

    EngineWindow window(project);
    if (!window.createMainWindow(fromAscii<WideChar>(kMainWindowTitle), kMainWindowOrigin, kMainWindowSize))
        return 1;
    window.showMainWindow();
    // From here on, destroying the window posts the quit message that ends the loop below.
    window.setEndLoopOnClose(true);

    platform::runMessageLoop();

    platform::comUninitialize();
    return 0;
}

} // namespace vt::host
