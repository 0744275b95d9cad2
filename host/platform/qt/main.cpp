// Entry of the host program on Linux and macOS.
#include "host_main.h"
#include "platform_qt.h"

#include <QApplication>

int main(int argc, char **argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    QApplication app(argc, argv);
    // Closing the main window ends the loop through the host's own path.
    QApplication::setQuitOnLastWindowClosed(false);
    vt::host::platform::setCommandLine(std::move(arguments));
    return vt::host::hostMain();
}
