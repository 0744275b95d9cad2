// Helper for the Wine check of the host.
//   vt_launch run <working folder> <program> <timeout ms>
//     starts the program with the command line
//       "<program>" a "b c" ü x<unpaired surrogate>y z
//     from the given folder and exits with its exit code (99 on time-out).
//   vt_launch version <file>
//     prints the version block's texts, one "Name: value" line each.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring &w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string s(size_t(n - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, s.data(), n, nullptr, nullptr);
    return s;
}

int run(const std::wstring &folder, const std::wstring &program, DWORD timeoutMs) {
    std::wstring cmd = L"\"" + program + L"\" a \"b c\" \x00FC x";
    cmd.push_back(wchar_t(0xD800));
    cmd += L"y z";
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(program.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi)) {
        std::printf("start-failed %lu\n", GetLastError());
        return 98;
    }
    CloseHandle(pi.hThread);
    DWORD code = 99;
    if (WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_OBJECT_0) {
        GetExitCodeProcess(pi.hProcess, &code);
    } else {
        std::printf("timed-out\n");
        TerminateProcess(pi.hProcess, 99);
    }
    CloseHandle(pi.hProcess);
    std::printf("exit %lu\n", code);
    std::fflush(stdout);
    return int(code);
}

int version(const std::wstring &file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (!size) return 1;
    std::string block(size, '\0');
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return 1;
    for (const wchar_t *key : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"OriginalFilename",
                               L"ProductName", L"ProductVersion"}) {
        wchar_t *value = nullptr;
        UINT len = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + key;
        if (VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void **>(&value), &len) && value)
            std::printf("%s: %s\n", utf8(key).c_str(), utf8(value).c_str());
    }
    std::fflush(stdout);
    return 0;
}

} // namespace

int main() {
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return 2;
    int rc = 2;
    if (argc == 5 && std::wstring(argv[1]) == L"run")
        rc = run(argv[2], argv[3], DWORD(_wtoi(argv[4])));
    else if (argc == 3 && std::wstring(argv[1]) == L"version")
        rc = version(argv[2]);
    LocalFree(argv);
    return rc;
}
