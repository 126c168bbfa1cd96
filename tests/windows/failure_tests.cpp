// The host when the engine, the view or a plugin library is missing.
#include <string>

#include "groups.h"
#include "host_process.h"
#include "test_engine_protocol.h"

namespace {

// `fail` is the value the host's environment carries to the test engine; `name` only labels the
// case.
struct CreationFailure {
    const wchar_t* fail;
    const char* name;
};

// Strips "\n" and "\r\n" alike, so the message compares equal whichever line end the host's output
// has.
std::string WithoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

// Runs the host to its end first and then reads the log, so the checks for absent calls cover the
// whole run.
void CreationFailureEndsWithCodeOne(Check& check, const CreationFailure& failure) {
    HostProcess host({.environment = {{test_engine::kFailVariable, failure.fail}}});
    check.ExpectEqual(host.WaitForExit(), 1ul, "exit code");
    check.ExpectEqual(WithoutLineEnd(host.StandardError()),
                      std::string("Failed to create view controller."), "standard error");
    const CallLog log = host.Log();
    // Either creation may be the one that failed, since both cases share this check. It also keeps
    // the absence checks below from passing on an empty log.
    check.Expect(log.Has("EngineCreate failed") || log.Has("ViewControllerCreate failed"),
                 "the engine was asked and failed");
    check.Expect(!log.Has("EngineGetPluginRegistrar") && !log.Has("PluginRegistrarGetMessenger") &&
                     !log.Has("MessengerSetMethodCallHandler"),
                 "no plugin registered");
    check.Expect(!log.Has("ShowWindow") && !log.Has("EngineSetNextFrameCallback"),
                 "the window is never shown");
    check.Expect(!log.Has("CoUninitialize"), "no message loop ran");
    // The last call is the one that counts, as earlier unregister calls may be logged too; kNone
    // is tested first because it is no valid index.
    const size_t last_unregister = log.FindLast("UnregisterClassW");
    check.Expect(
        last_unregister != CallLog::kNone && log.Lines()[last_unregister].ends_with("result=1"),
        "the window class is released at the end");
    if (check.Failed()) {
        PrintLog(log);
    }
}

// Without its engine the host never calls the view controller with a missing engine.
void MissingEngineSkipsViewController(Check& check) {
    HostProcess host({.environment = {{test_engine::kFailVariable, L"engine"}}});
    check.ExpectEqual(host.WaitForExit(), 1ul, "exit code");
    check.Expect(!host.Log().Has("ViewControllerCreate"), "no view controller asked for");
}

// Copies the host's files from the test program's folder except `left_out`, which is compared by
// content and must match a listed name exactly, or the copy is complete and the host can start.
void CopyHostFolder(const std::wstring& to, const std::wstring& left_out) {
    const wchar_t* files[] = {L"proctyl_host.exe", L"proctyl_embedding.dll",
                              L"proctyl_screen_info_plugin.dll", L"proctyl_url_opener_plugin.dll",
                              L"proctyl_window_control_plugin.dll"};
    CreateDirectoryW(to.c_str(), nullptr);
    for (const wchar_t* file : files) {
        if (left_out != file) {
            CopyFileW((TestProgramFolder() + L"\\" + file).c_str(), (to + L"\\" + file).c_str(),
                      FALSE);
        }
    }
}

void RemoveHostFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        // The search also returns "." and "..", for which DeleteFileW merely fails. Subfolders are
        // not descended into, and RemoveDirectoryW removes the folder only if it is empty by then.
        do {
            DeleteFileW((folder + L"\\" + found.cFileName).c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

// The plugins are load-time imports: without one, the program does not start.
void MissingPluginLibraryStopsTheStart(Check& check, const std::wstring& plugin) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its path with a backslash, so the name is appended directly. The process
    // id keeps parallel test runs apart, but the cases of one run share the folder, so each must
    // remove it before the next copies its files.
    const std::wstring folder = std::wstring(temp) + L"proctyl-host-without-plugin-" +
                                std::to_wstring(GetCurrentProcessId());
    CopyHostFolder(folder, plugin);
    {
        // The inner scope destroys the HostProcess before the folder is removed, since Windows
        // does not delete the file of a program that is still running.
        HostProcess host({.folder = folder});
        const DWORD exit_code = host.WaitForExit();
        // STILL_ACTIVE is what Windows reports as the exit code of a running process, so it must
        // not pass for a failed start.
        check.Expect(exit_code != 0 && exit_code != STILL_ACTIVE, "the start fails");
        check.Expect(host.Log().Lines().empty(), "nothing of the host ran");
    }
    RemoveHostFolder(folder);
}

}  // namespace

std::vector<TestCase> FailureTests() {
    std::vector<TestCase> cases;
    const CreationFailure failures[] = {{L"engine", "engine"}, {L"view", "view"}};
    for (const CreationFailure& failure : failures) {
        cases.push_back(
            {std::string("creation failure ends with exit code 1: ") + failure.name,
             [failure](Check& check) { CreationFailureEndsWithCodeOne(check, failure); }});
    }
    cases.push_back(
        {"a missing engine skips the view controller", MissingEngineSkipsViewController});
    for (const wchar_t* plugin :
         {L"proctyl_screen_info_plugin.dll", L"proctyl_url_opener_plugin.dll",
          L"proctyl_window_control_plugin.dll"}) {
        // Narrows each wide character to a char, which keeps the text intact only because these
        // names are ASCII.
        std::string name(plugin, plugin + wcslen(plugin));
        // Capturing the bare pointer is enough, as it points to a string literal that lives as
        // long as the program.
        cases.push_back(
            {"a missing plugin library stops the start: " + name,
             [plugin](Check& check) { MissingPluginLibraryStopsTheStart(check, plugin); }});
    }
    return cases;
}
