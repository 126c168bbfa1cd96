#pragma once

#include <windows.h>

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
