#include "win32_window.h"

#include "proctyl/embedding.h"
#include "window_class_registrar.h"
#include "work_area_fit.h"

namespace {

// Live Win32Window objects; the window class stays registered while there is one.
int live_windows = 0;

constexpr double kLogicalDpi = 96.0;

// A product cut toward zero, as Windows expects whole pixels.
int Scale(int32_t logical, double scale) {
    // At 144 dpi the scale is 1.5, so 15 becomes 22.5 and is cut to 22.
    return static_cast<int>(logical * scale);
}

// Present from Windows 10 1607 on; older systems scale non-client areas by their own rules.
// User32 is one of the program's imports: it is already loaded, and nothing is looked for.
void ScaleNonClientArea(HWND window) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) {
        return;
    }
    using EnableFunction = BOOL(WINAPI*)(HWND);
    auto enable = reinterpret_cast<EnableFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable != nullptr) {
        enable(window);
    }
}

}  // namespace

Win32Window::Win32Window() {
    ++live_windows;
}

Win32Window::~Win32Window() {
    // Counted down first, so that DestroyNative sees zero for the last object and unregisters the
    // class. Virtual calls made from here reach this class's own versions, not a subclass's.
    --live_windows;
    DestroyNative();
}

bool Win32Window::Open(const std::wstring& title, const Origin& origin, const Extent& extent) {
    DestroyNative();
    const wchar_t* class_name = WindowClassRegistrar::Instance().ClassName();

    HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
    const double scale = ProctylGetDpiForMonitor(monitor) / kLogicalDpi;
    RECT place = {Scale(origin.x, scale), Scale(origin.y, scale),
                  Scale(origin.x, scale) + Scale(extent.width, scale),
                  Scale(origin.y, scale) + Scale(extent.height, scale)};
    // Within the monitor's room beside the taskbar, or the bottom of the page (the footer's
    // links) would lie below the screen.
    MONITORINFO monitor_info = {};
    monitor_info.cbSize = sizeof(monitor_info);
    if (GetMonitorInfoW(monitor, &monitor_info)) {
        place = FitIntoWorkArea(place, monitor_info.rcWork);
    }

    // Without WS_VISIBLE: the owner shows the window once it has something to show.
    HWND window = CreateWindowExW(0, class_name, title.c_str(), WS_OVERLAPPEDWINDOW, place.left,
                                  place.top, place.right - place.left, place.bottom - place.top,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr) {
        return false;
    }
    ApplyTitleBarTheme(window);
    return OnCreated();
}

bool Win32Window::ShowNormal() {
    return ShowWindow(native_handle_, SW_SHOWNORMAL);
}

// DestroyWindow sends WM_DESTROY before it returns, and the base handler calls this method again.
// OnDestroying then runs twice, so an override must bear repeated calls.
void Win32Window::DestroyNative() {
    OnDestroying();
    if (native_handle_ != nullptr) {
        DestroyWindow(native_handle_);
        native_handle_ = nullptr;
    }
    if (live_windows == 0) {
        WindowClassRegistrar::Instance().Unregister();
    }
}

void Win32Window::AttachContent(HWND content) {
    child_content_ = content;
    SetParent(content, native_handle_);
    FitContent();
    SetFocus(content);
}

RECT Win32Window::ClientArea() const {
    RECT area = {};
    GetClientRect(native_handle_, &area);
    return area;
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* creation = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        ScaleNonClientArea(window);
        self->native_handle_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    // Messages that arrive before WM_NCCREATE find no object and get the default processing.
    if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        return self->HandleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_DESTROY:
            // Cleared first, so the nested DestroyNative does not call DestroyWindow on a window
            // already being destroyed.
            native_handle_ = nullptr;
            DestroyNative();
            if (quit_when_closed_) {
                PostQuitMessage(0);
            }
            return 0;
        case WM_DPICHANGED: {
            // Windows proposes a rectangle that suits the new DPI; a change of size then brings
            // WM_SIZE, which refits the child.
            const RECT* proposed = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(window, nullptr, proposed->left, proposed->top,
                         proposed->right - proposed->left, proposed->bottom - proposed->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SIZE:
            FitContent();
            return 0;
        case WM_ACTIVATE:
            if (child_content_ != nullptr) {
                SetFocus(child_content_);
            }
            return 0;
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            ApplyTitleBarTheme(window);
            return 0;
    }
    // The window the message is for: after WM_DESTROY the native handle is already forgotten,
    // and WM_NCDESTROY still needs its default processing on this window.
    return DefWindowProcW(window, message, wparam, lparam);
}

void Win32Window::FitContent() {
    if (child_content_ == nullptr) {
        return;
    }
    const RECT area = ClientArea();
    MoveWindow(child_content_, area.left, area.top, area.right - area.left, area.bottom - area.top,
               TRUE);
}
