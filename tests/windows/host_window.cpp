/*
 * Finds a process's host window by going through the top-level windows; a WindowSearch carries the
 * criteria into the callback and the match back out.
 */
#include "host_window.h"

#include <string>

namespace {

constexpr wchar_t kHostWindowClass[] = L"TalvirProctylHostWindow";

struct WindowSearch {
    DWORD process_id;
    bool visible_only;
    HWND found;
};

BOOL CALLBACK MatchHostWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t class_name[64] = {};
    GetClassNameW(window, class_name, 64);
    if (owner == search->process_id && std::wstring(class_name) == kHostWindowClass &&
        (!search->visible_only || IsWindowVisible(window))) {
        search->found = window;
        // FALSE ends the enumeration, so the first match wins; without a match, found stays
        // nullptr.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindHostWindow(DWORD process_id, bool visible_only) {
    WindowSearch search = {process_id, visible_only, nullptr};
    EnumWindows(MatchHostWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
