#pragma once

#include <windows.h>

// The top-level window's class, by which a second start finds the first panel's window.
inline constexpr wchar_t kHostWindowClassName[] = L"TalvirProctylHostWindow";

// Registers the top-level window class on first use and unregisters it on request. One for the
// process, never freed; only the main thread uses it.
class WindowClassRegistrar {
public:
    static WindowClassRegistrar& Instance();

    // The class name; registers the class unless it is registered.
    const wchar_t* ClassName();
    void Unregister();

private:
    WindowClassRegistrar() = default;

    bool registered_ = false;
};
