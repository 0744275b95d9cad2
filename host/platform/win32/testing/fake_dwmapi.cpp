// Stands in for dwmapi.dll in the Wine check (loaded from the program's folder
// with WINEDLLOVERRIDES "dwmapi=n"): records every window attribute the host
// sets, as "dwm-attribute <number> <value>" in the fake engine's log.
#include <windows.h>

#include <cstdio>

extern "C" __declspec(dllexport) HRESULT WINAPI DwmSetWindowAttribute(HWND, DWORD attribute, LPCVOID data,
                                                                       DWORD size) {
    wchar_t path[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"VT_FAKE_ENGINE_LOG", path, MAX_PATH);
    if (n > 0 && n < MAX_PATH) {
        if (FILE *f = _wfopen(path, L"ab")) {
            const long value = (data && size == sizeof(BOOL)) ? long(*static_cast<const BOOL *>(data)) : -1;
            std::fprintf(f, "dwm-attribute %lu %ld\n", attribute, value);
            std::fclose(f);
        }
    }
    return S_OK;
}
