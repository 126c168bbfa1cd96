/*
 * Starts proctyl_host.exe as a child process and gives a test its windows, exit code and output.
 * The constructor does the whole start: it hands over the log path as an environment variable and
 * standard error as an inherited file handle, and a failed start leaves process_ null with the
 * error kept for WaitForWindow to print. The output comes back through two temporary files, read
 * afresh on each request, so a returned CallLog is a snapshot that does not grow. The destructor
 * deletes both files, so read them while the object lives.
 */
#include "host_process.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host_window.h"
#include "test_engine_protocol.h"

namespace {

constexpr DWORD kExitTimeoutMs = 10000;

// The process id separates test programs running side by side and the counter separates calls
// within one: the first host gets a name ending in -1.log and one ending in -2.stderr.
// GetTempPathW's folder already ends in a backslash.
std::wstring UniqueTempPath(const wchar_t* suffix) {
    static int counter = 0;
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"proctyl-host-test-" + std::to_wstring(GetCurrentProcessId()) +
           L"-" + std::to_wstring(++counter) + suffix;
}

// A file that cannot be opened reads as an empty string, so a host that never wrote looks the same
// as one with nothing to say.
std::string ReadFile(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The host inherits the variables it needs; they are cleared again right after the start.
class ScopedVariables {
public:
    explicit ScopedVariables(const std::vector<std::pair<std::wstring, std::wstring>>& variables)
        : variables_(variables) {
        for (const auto& [name, value] : variables_) {
            SetEnvironmentVariableW(name.c_str(), value.c_str());
        }
    }
    ~ScopedVariables() {
        for (const auto& [name, value] : variables_) {
            SetEnvironmentVariableW(name.c_str(), nullptr);
        }
    }

private:
    std::vector<std::pair<std::wstring, std::wstring>> variables_;
};

}  // namespace

// Cuts the running program's path at its last separator: C:\build\tests.exe gives C:\build, with
// no trailing backslash, so callers add their own.
std::wstring TestProgramFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/"));
}

HostProcess::HostProcess(const HostLaunch& launch)
    : log_path_(UniqueTempPath(L".log")), stderr_path_(UniqueTempPath(L".stderr")) {
    const std::wstring folder = launch.folder.empty() ? TestProgramFolder() : launch.folder;
    const std::wstring program = folder + L"\\proctyl_host.exe";
    // The quotes keep a folder with spaces in one piece; the launch arguments are appended as they
    // are, so the caller quotes those.
    std::wstring command_line = L"\"" + program + L"\"";
    if (!launch.arguments.empty()) {
        command_line += L" " + launch.arguments;
    }

    auto variables = launch.environment;
    // Added last, so this log path wins over an entry of the same name in the launch's
    // environment.
    variables.emplace_back(test_engine::kLogVariable, log_path_);
    const ScopedVariables scoped(variables);

    // The child gets the error file only if the handle is marked inheritable here and
    // CreateProcessW is also told to inherit handles.
    SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
    HANDLE error_file = CreateFileW(stderr_path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                    &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = error_file;
    PROCESS_INFORMATION information = {};
    const std::wstring working = launch.working_folder.empty() ? folder : launch.working_folder;
    // The null environment gives the child a copy of this process's variables, so `scoped` must
    // still be alive here. The command line is passed as data() because CreateProcessW may write
    // into that buffer.
    if (CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       working.c_str(), &startup, &information)) {
        CloseHandle(information.hThread);
        process_ = information.hProcess;
        process_id_ = information.dwProcessId;
        thread_id_ = information.dwThreadId;
    } else {
        // Read before the CloseHandle below, which could replace the last error.
        start_error_ = GetLastError();
    }
    CloseHandle(error_file);
}

HostProcess::~HostProcess() {
    if (process_ != nullptr) {
        // A zero timeout only asks whether the process is still running.
        if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_, 99);
            // TerminateProcess returns before the process is gone; its files can be deleted only
            // after its handles are closed.
            WaitForSingleObject(process_, kExitTimeoutMs);
        }
        CloseHandle(process_);
    }
    DeleteFileW(log_path_.c_str());
    DeleteFileW(stderr_path_.c_str());
}

HWND HostProcess::WaitForWindow() {
    // A case that finds no window says which of these it was: each has its own cause.
    if (process_ == nullptr) {
        std::printf("    no host: CreateProcessW failed with error %lu\n", start_error_);
        return nullptr;
    }
    const ULONGLONG start = GetTickCount64();
    const DWORD idle = WaitForInputIdle(process_, kExitTimeoutMs);
    HWND found = nullptr;
    // Also stops when the process has ended, so a host that dies early does not use up the whole
    // wait. Hidden windows count too: a caller that needs a visible one waits for that itself.
    WaitUntil([&] {
        found = FindHostWindow(process_id_, false);
        return found != nullptr || WaitForSingleObject(process_, 0) != WAIT_TIMEOUT;
    });
    if (found == nullptr) {
        DWORD exit_code = STILL_ACTIVE;
        GetExitCodeProcess(process_, &exit_code);
        if (exit_code != STILL_ACTIVE) {
            std::printf("    no window: the host ended with exit code %lu\n", exit_code);
        } else {
            std::printf("    no window after %llu ms; WaitForInputIdle answered %lu\n",
                        GetTickCount64() - start, idle);
        }
    }
    return found;
}

HWND HostProcess::FindView(HWND window) const {
    return FindWindowExW(window, nullptr, test_engine::kViewClassName, nullptr);
}

// The message is only posted, so the wait does the real work. On a timeout the host keeps running
// until WaitForExit or the destructor ends it.
bool HostProcess::Close(HWND window) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    return WaitForSingleObject(process_, kExitTimeoutMs) == WAIT_OBJECT_0;
}

// STILL_ACTIVE also comes back when the host never started.
DWORD HostProcess::WaitForExit() {
    if (process_ == nullptr) {
        return STILL_ACTIVE;
    }
    if (WaitForSingleObject(process_, kExitTimeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process_, 99);
        WaitForSingleObject(process_, kExitTimeoutMs);
        return STILL_ACTIVE;
    }
    DWORD exit_code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &exit_code);
    return exit_code;
}

std::string HostProcess::StandardError() const {
    return ReadFile(stderr_path_);
}

CallLog HostProcess::Log() const {
    return CallLog(ReadFile(log_path_));
}
