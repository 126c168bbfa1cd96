#pragma once

#include <windows.h>

#include <ostream>

// RECT in expectations: compared by value, printed as "left,top right,bottom".
inline bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

inline std::ostream& operator<<(std::ostream& out, const RECT& rect) {
    return out << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
}

// The rectangle `child` covers, in the client coordinates of `parent`.
inline RECT RectInParent(HWND child, HWND parent) {
    RECT rect = {};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

inline RECT ClientRect(HWND window) {
    RECT rect = {};
    GetClientRect(window, &rect);
    return rect;
}
