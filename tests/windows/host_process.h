#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "call_log_reader.h"

// How to start the host: the text after the program's name on the command line, the test
// engine's switches, the folder holding proctyl_host.exe and its DLLs, and its working folder.
struct HostLaunch {
    std::wstring arguments = {};
    std::vector<std::pair<std::wstring, std::wstring>> environment = {};
    std::wstring folder = {};          // empty: the folder of this test program
    std::wstring working_folder = {};  // empty: the same folder
};

// One run of proctyl_host.exe with its own call log and standard error file. The destructor
// ends a host that is still running, so a failed case leaves nothing behind.
class HostProcess {
public:
    explicit HostProcess(const HostLaunch& launch);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    bool Started() const { return process_ != nullptr; }

    // The host's top-level window once its message loop waits for input; nullptr if none, after
    // printing why (no process, the process ended, or no window in time).
    HWND WaitForWindow();
    // The engine's view inside `window`.
    HWND FindView(HWND window) const;
    DWORD ThreadId() const { return thread_id_; }

    // Asks the window to close and waits for the process to end; false when it did not.
    bool Close(HWND window);
    // The exit code, or STILL_ACTIVE when the host did not end in time (it is then ended).
    DWORD WaitForExit();

    std::string StandardError() const;
    CallLog Log() const;

private:
    std::wstring log_path_;
    std::wstring stderr_path_;
    HANDLE process_ = nullptr;
    DWORD process_id_ = 0;
    DWORD thread_id_ = 0;
    DWORD start_error_ = ERROR_SUCCESS;  // CreateProcessW's, when it failed
};

// The folder of this test program, where the build puts the host and its DLLs.
std::wstring TestProgramFolder();

// Waits up to `milliseconds` for `condition`, checking every 10 ms: the host is another process.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds = 5000) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    while (!condition()) {
        if (GetTickCount64() > deadline) {
            return false;
        }
        Sleep(10);
    }
    return true;
}
