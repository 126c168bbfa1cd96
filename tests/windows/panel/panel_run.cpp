/*
 * Starts the host program with a changed environment, finds its window and drives it with
 * simulated mouse and keyboard input. What the view shows comes back through a file: its path goes
 * to the process in a variable, a window message asks for the file to be written, and the answer
 * is parsed from it. WaitForWindow must succeed first, because it alone sets the window that View,
 * Describe, Click, PressKey and Close work on. The waits poll through WaitUntil, and the
 * destructor ends the process before deleting the file.
 */
#include "panel_run.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <vector>

#include "host_window.h"

namespace {

constexpr wchar_t kViewClass[] = L"ProctylEmbeddingView";

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// This process's variables with `changes` applied, as CreateProcessW takes them: sorted, each
// "NAME=value" ended by a zero, and one more zero at the end. Names compare without case, as
// Windows does.
std::wstring EnvironmentBlock(const std::map<std::wstring, std::wstring>& changes) {
    // The lower-case name is the key and the pair keeps the spelling to write out, so a change to
    // "PATH" replaces an inherited "Path" instead of adding a second entry. The map's order also
    // gives the sorting.
    std::map<std::wstring, std::pair<std::wstring, std::wstring>> variables;
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring text(entry);
        const size_t equals = text.find(L'=', 1);  // "=C:=C:\..." names start with '='
        if (equals != std::wstring::npos) {
            variables[Lower(text.substr(0, equals))] = {text.substr(0, equals),
                                                        text.substr(equals + 1)};
        }
    }
    FreeEnvironmentStringsW(block);
    for (const auto& [name, value] : changes) {
        if (value.empty()) {
            variables.erase(Lower(name));
        } else {
            variables[Lower(name)] = {name, value};
        }
    }
    std::wstring result;
    for (const auto& [key, variable] : variables) {
        result += variable.first + L"=" + variable.second;
        result.push_back(L'\0');
    }
    result.push_back(L'\0');
    return result;
}

// Unique also across test runs: Wine hands out process ids again soon.
std::wstring UniqueTempFile(const wchar_t* suffix) {
    // Separates names made within the same tick of the clock by one process.
    static int counter = 0;
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"proctyl-panel-view-" + std::to_wstring(GetCurrentProcessId()) +
           L"-" + std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(++counter) + suffix;
}

// A file that cannot be opened reads as an empty string.
std::string ReadWholeFile(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void SendKey(WORD virtual_key, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtual_key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

void SendButton(DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

}  // namespace

// The condition is tried before the clock is looked at, so it runs at least once even with 0
// milliseconds. A slow condition is not interrupted and can outlast the deadline.
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    while (!condition()) {
        if (GetTickCount64() > deadline) {
            return false;
        }
        Sleep(20);
    }
    return true;
}

// Counts direct children only, not their own children. -1 means that the process list could not be
// read, which keeps a failure apart from a count of 0.
int RunningChildren(DWORD parent_id, const std::wstring& executable_name) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return -1;
    }
    int count = 0;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID == parent_id &&
            Lower(entry.szExeFile) == Lower(executable_name)) {
            ++count;
        }
    }
    CloseHandle(snapshot);
    return count;
}

PanelRun::PanelRun(const PanelLaunch& launch) : inspect_file_(UniqueTempFile(L".json")) {
    const std::wstring program = launch.bundle + L"\\proctyl_host.exe";
    // Quoted because the bundle's path may contain spaces. CreateProcessW may write into this
    // buffer, so it has to be a modifiable string.
    std::wstring command_line = L"\"" + program + L"\"";
    auto changes = launch.environment;
    // Set after the copy of the caller's variables, so that this run's own file wins over a value
    // given there.
    changes[L"PROCTYL_INSPECT_FILE"] = inspect_file_;
    std::wstring environment = EnvironmentBlock(changes);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    std::wstring desktop = launch.desktop;
    if (!desktop.empty()) {
        startup.lpDesktop = desktop.data();
    }
    HANDLE error_file = nullptr;
    if (!launch.standard_error.empty()) {
        // The TRUE makes the handle inheritable; the child can use it only with that and with the
        // inherit flag passed to CreateProcessW below.
        SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
        error_file = CreateFileW(launch.standard_error.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                 &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdError = error_file;
    }
    PROCESS_INFORMATION information = {};
    if (CreateProcessW(
            program.c_str(), command_line.data(), nullptr, nullptr, error_file != nullptr,
            CREATE_UNICODE_ENVIRONMENT, environment.data(),
            (launch.working_folder.empty() ? launch.bundle : launch.working_folder).c_str(),
            &startup, &information)) {
        CloseHandle(information.hThread);
        // Kept open until the destructor, so the exit code stays readable after the process has
        // ended. When the start fails it stays null, and Started() is false.
        process_ = information.hProcess;
        process_id_ = information.dwProcessId;
    }
    if (error_file != nullptr && error_file != INVALID_HANDLE_VALUE) {
        // The child holds its own inherited copy, so closing this one does not cut off its output.
        CloseHandle(error_file);
    }
}

// Close gives up at once when no window was ever found, so such a panel is terminated without the
// ten seconds' wait. A forced end leaves exit code 99.
PanelRun::~PanelRun() {
    if (process_ != nullptr) {
        // Closed as a person would, so that the tool's runs end with it; ended by force only when
        // it does not close.
        if (!HasEnded() && !Close(10000)) {
            TerminateProcess(process_, 99);
            WaitForSingleObject(process_, 10000);
        }
        CloseHandle(process_);
    }
    DeleteFileW(inspect_file_.c_str());
}

HWND PanelRun::WaitForWindow(DWORD milliseconds) {
    if (process_ == nullptr) {
        return nullptr;
    }
    // Also stops when the process ends, so a panel that fails at startup does not use up the whole
    // time. Each look overwrites window_, which is therefore null after a timeout.
    WaitUntil(
        [&] {
            window_ = FindHostWindow(process_id_, true);
            return window_ != nullptr || HasEnded();
        },
        milliseconds);
    return window_;
}

HWND PanelRun::View() const {
    return window_ != nullptr ? FindWindowExW(window_, nullptr, kViewClass, nullptr) : nullptr;
}

// The message is sent, not posted, so the file is read only after the view has handled the request
// and answered 1. No view, a hung window, ten seconds without a reply or another answer all give
// nullopt.
std::optional<ViewDescription> PanelRun::Describe() const {
    const HWND view = View();
    if (view == nullptr) {
        return std::nullopt;
    }
    DWORD_PTR written = 0;
    if (SendMessageTimeoutW(view, RegisterWindowMessageW(L"ProctylDescribeView"), 0, 0,
                            SMTO_ABORTIFHUNG, 10000, &written) == 0 ||
        written != 1) {
        return std::nullopt;
    }
    return ParseViewDescription(ReadWholeFile(inspect_file_));
}

// Returns the latest description even when the condition never held, so callers must test the
// result again. It is empty only if the last Describe failed.
std::optional<ViewDescription> PanelRun::WaitForView(
    const std::function<bool(const ViewDescription&)>& condition, DWORD milliseconds) {
    std::optional<ViewDescription> last;
    WaitUntil(
        [&] {
            last = Describe();
            return last && condition(*last);
        },
        milliseconds);
    return last;
}

// The button events carry no position and act where the cursor is, so the cursor moves first; the
// item's centre has to be in screen coordinates. The call returns without waiting for the panel to
// react.
void PanelRun::Click(const ViewItem& item) {
    SetForegroundWindow(window_);
    SetCursorPos(static_cast<int>(item.CentreX()), static_cast<int>(item.CentreY()));
    SendButton(MOUSEEVENTF_LEFTDOWN);
    SendButton(MOUSEEVENTF_LEFTUP);
}

void PanelRun::PressKey(WORD virtual_key) {
    SetForegroundWindow(window_);
    SendKey(virtual_key, false);
    SendKey(virtual_key, true);
}

// Posted so that a busy panel cannot block the caller; the wait on the process then decides the
// result.
bool PanelRun::Close(DWORD milliseconds) {
    if (window_ == nullptr || process_ == nullptr) {
        return false;
    }
    PostMessageW(window_, WM_CLOSE, 0, 0);
    return WaitForSingleObject(process_, milliseconds) == WAIT_OBJECT_0;
}

// A zero timeout only polls. A process that never started counts as ended, which lets waiting
// loops stop.
bool PanelRun::HasEnded() const {
    return process_ == nullptr || WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
}

DWORD PanelRun::ExitCode() const {
    // This value comes back while the process still runs, and also when it never started.
    DWORD code = STILL_ACTIVE;
    if (process_ != nullptr) {
        GetExitCodeProcess(process_, &code);
    }
    return code;
}
