#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// Position in logical pixels (96 dots per inch).
struct Origin {
    int32_t x;
    int32_t y;
};

// Size in logical pixels.
struct Extent {
    int32_t width;
    int32_t height;
};

// A top-level window scaled to its monitor, with one child window filling its client area.
// Messages reach HandleMessage; subclasses handle a few and pass the rest on.
class Win32Window {
public:
    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window, hidden. True when it exists and OnCreated succeeded.
    bool Open(const std::wstring& title, const Origin& origin, const Extent& extent);

    // True when the window was visible before.
    bool ShowNormal();

    void DestroyNative();
    void AttachContent(HWND content);
    void SetQuitWhenClosed(bool quit_when_closed) { quit_when_closed_ = quit_when_closed; }
    RECT ClientArea() const;

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool OnCreated() { return true; }
    virtual void OnDestroying() {}

private:
    friend class WindowClassRegistrar;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam);
    static void ApplyTitleBarTheme(HWND window);
    void FitContent();

    bool quit_when_closed_ = false;
    HWND native_handle_ = nullptr;
    HWND child_content_ = nullptr;
};
