// Entry of the Windows host program (graphical subsystem). Its own arguments are
// not used: the command line is read again through the system.
#include "host_main.h"

#include <windows.h>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t *, int) { return vt::host::hostMain(); }
