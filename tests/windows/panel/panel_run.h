#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "view_description.h"

// How to start the real panel: which bundle, and the variables its process gets on top of this
// program's own (an empty value removes a variable).
struct PanelLaunch {
    std::wstring bundle;  // the folder of proctyl_host.exe
    std::map<std::wstring, std::wstring> environment;
    std::wstring working_folder = {};  // empty: the bundle's folder
    std::wstring standard_error = {};  // a file for the panel's standard error; empty: inherited
    std::wstring desktop = {};         // the desktop it runs on; empty: this process's
};

// One run of the bundle's proctyl_host.exe, looked at through its window, its embedding's
// description of the view, and the screen. The destructor ends a panel that is still running.
class PanelRun {
public:
    explicit PanelRun(const PanelLaunch& launch);
    ~PanelRun();
    PanelRun(const PanelRun&) = delete;
    PanelRun& operator=(const PanelRun&) = delete;

    bool Started() const { return process_ != nullptr; }
    // The host's top-level window once it is visible; nullptr when it never shows.
    HWND WaitForWindow(DWORD milliseconds = 30000);
    HWND Window() const { return window_; }
    // The embedding's window inside the host's, which holds the Qt window.
    HWND View() const;

    std::optional<ViewDescription> Describe() const;
    // Describes the view until `condition` holds for it; the last description, or nothing when
    // the time ran out first.
    std::optional<ViewDescription> WaitForView(
        const std::function<bool(const ViewDescription&)>& condition, DWORD milliseconds = 20000);

    // Presses the left mouse button over the middle of `item`, as a person would.
    void Click(const ViewItem& item);
    void PressKey(WORD virtual_key);

    // Asks the window to close; true when the process then ended by itself.
    bool Close(DWORD milliseconds = 20000);
    bool HasEnded() const;
    DWORD ExitCode() const;
    DWORD ProcessId() const { return process_id_; }

private:
    HANDLE process_ = nullptr;
    DWORD process_id_ = 0;
    HWND window_ = nullptr;
    std::wstring inspect_file_;
};

// Runs `condition` every 20 ms until it holds or `milliseconds` have passed.
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds);

// How many processes of this executable name, started by the process `parent_id`, run now.
int RunningChildren(DWORD parent_id, const std::wstring& executable_name);
