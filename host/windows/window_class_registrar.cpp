#include "window_class_registrar.h"

#include "resource_ids.h"
#include "win32_window.h"

WindowClassRegistrar& WindowClassRegistrar::Instance() {
    // Deliberately leaked: windows may still be torn down while static objects are destroyed.
    static WindowClassRegistrar* const instance = new WindowClassRegistrar();
    return *instance;
}

const wchar_t* WindowClassRegistrar::ClassName() {
    if (!registered_) {
        WNDCLASSW window_class = {};
        window_class.style = CS_HREDRAW | CS_VREDRAW;
        window_class.lpfnWndProc = Win32Window::WindowProcedure;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(kAppIconId));
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        window_class.lpszClassName = kHostWindowClassName;
        RegisterClassW(&window_class);
        registered_ = true;
    }
    return kHostWindowClassName;
}

void WindowClassRegistrar::Unregister() {
    UnregisterClassW(kHostWindowClassName, nullptr);
    registered_ = false;
}
