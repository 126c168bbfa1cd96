// Keeps the test prefix's Wine session warm between tests: a hidden window and a message loop,
// until the session's wineserver is stopped.
#include <windows.h>

int main() {
    CreateWindowExW(0, L"STATIC", L"proctyl wine keeper", WS_OVERLAPPED, 0, 0, 1, 1, nullptr,
                    nullptr, GetModuleHandleW(nullptr), nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
