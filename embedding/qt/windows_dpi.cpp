#include <windows.h>

#include <cwchar>

#include "proctyl/embedding.h"

namespace {

constexpr UINT kDefaultDpi = 96;
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// shcore.dll of the system folder, by its full path: never one of that name elsewhere.
HMODULE loadShcore() {
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    constexpr wchar_t kName[] = L"\\shcore.dll";
    if (length == 0 || length + sizeof(kName) / sizeof(wchar_t) > MAX_PATH) {
        return nullptr;
    }
    wcscpy(path + length, kName);
    return LoadLibraryW(path);
}

// From Windows 8.1 on, in shcore.dll, which stays loaded for the process once asked for.
GetDpiForMonitorFunction getDpiForMonitor() {
    static const GetDpiForMonitorFunction function = [] {
        HMODULE shcore = loadShcore();
        return shcore != nullptr
                   ? reinterpret_cast<GetDpiForMonitorFunction>(
                         reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                   : nullptr;
    }();
    return function;
}

}  // namespace

UINT ProctylGetDpiForMonitor(HMONITOR monitor) {
    const GetDpiForMonitorFunction function = getDpiForMonitor();
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (function != nullptr && monitor != nullptr &&
        SUCCEEDED(function(monitor, kEffectiveDpi, &dpiX, &dpiY)) && dpiX != 0) {
        return dpiX;
    }
    return kDefaultDpi;
}
