// The plugin libraries as the loader sees them: each exports its registration entry point and
// nothing else. And where the host's process takes a library from when one is asked for by name
// at run time: beside the program and from System32, never from the current folder (a Downloads
// folder, where the panel is often started) nor from a folder of PATH.
#include <windows.h>

#include <string>

#include "groups.h"
#include "host_process.h"
#include "test_engine_protocol.h"

namespace {

// DONT_RESOLVE_DLL_REFERENCES maps the library without running its DllMain or loading the DLLs it
// depends on, so only its own headers are examined. A library that cannot be mapped gives an empty
// list, which then fails the comparison with the expected entry point.
std::vector<std::string> ExportedNames(const std::wstring& path) {
    std::vector<std::string> names;
    HMODULE library = LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (library == nullptr) {
        return names;
    }
    // The module handle is the address the image is mapped at; the offsets in its headers are
    // relative to it, so each is added to this base.
    auto* base = reinterpret_cast<const BYTE*>(library);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& exports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // A zero address means the library has no export table, and the list stays empty.
    if (exports.VirtualAddress != 0) {
        const auto* directory =
            reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + exports.VirtualAddress);
        // The name table holds 32-bit offsets, not pointers, so each entry needs the base added as
        // well.
        const auto* name_offsets = reinterpret_cast<const DWORD*>(base + directory->AddressOfNames);
        for (DWORD i = 0; i < directory->NumberOfNames; ++i) {
            names.emplace_back(reinterpret_cast<const char*>(base + name_offsets[i]));
        }
        // A function exported without a name has a slot in the function table but none in the name
        // table. With 2 functions and 1 name the marker is added, and the joined text no longer
        // equals the entry point alone.
        if (directory->NumberOfFunctions != directory->NumberOfNames) {
            names.push_back("(exports by ordinal only)");
        }
    }
    // The names were copied into strings above, since this unmaps the memory they came from.
    FreeLibrary(library);
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// CreateDirectoryW fails on a folder that already exists, so the number goes up until a new one is
// made: if the name ending in -0 is taken, -1 is tried. The caller gets an empty folder and has to
// remove it.
std::wstring UniqueFolder(const wchar_t* what) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    for (unsigned attempt = 0;; ++attempt) {
        const std::wstring folder = std::wstring(temp) + L"proctyl-" + what + L"-" +
                                    std::to_wstring(GetCurrentProcessId()) + L"-" +
                                    std::to_wstring(attempt);
        if (CreateDirectoryW(folder.c_str(), nullptr)) {
            return folder;
        }
    }
}

// Where the probe library is planted for one case.
enum class Planted { kCurrentFolder, kPathFolder, kBesideTheProgram };

// The probe library, planted under `name` in the place of `where`; the host started with a
// working folder of its own asks for it by name. Whether it was loaded.
bool LoadsAPlantedLibrary(Check& check, Planted where, const std::wstring& name) {
    // The probe is kept in a subfolder, so the host does not find it beside the program unless a
    // case copies it there.
    const std::wstring probe = TestProgramFolder() + L"\\probe\\proctyl_probe.dll";
    // Both folders are made whichever place is chosen, so the host starts with the same kind of
    // working folder and PATH in each case and only the library's place differs.
    const std::wstring current = UniqueFolder(L"current");
    const std::wstring on_path = UniqueFolder(L"path");
    const std::wstring folder = where == Planted::kCurrentFolder ? current
                                : where == Planted::kPathFolder  ? on_path
                                                                 : TestProgramFolder();
    const std::wstring planted = folder + L"\\" + name;
    // FALSE lets the copy replace a file of that name left by an earlier run.
    check.Expect(CopyFileW(probe.c_str(), planted.c_str(), FALSE) != 0, "the library is planted");

    wchar_t path[32767];
    const DWORD length = GetEnvironmentVariableW(L"PATH", path, 32767);
    bool loaded = false;
    {
        // The inner block ends the host before the cleanup below: a running process would keep a
        // loaded library from being deleted and its working folder from being removed.
        HostProcess host({.environment = {{test_engine::kLoadLibraryVariable, name},
                                          {L"PATH", on_path + L";" + std::wstring(path, length)}},
                          .working_folder = current});
        HWND window = host.WaitForWindow();
        if (check.Expect(window != nullptr, "the host opens its window")) {
            // Close waits for the process to end, so after a clean close the log read next is
            // complete.
            check.Expect(host.Close(window), "ends when closed");
        }
        const CallLog log = host.Log();
        const std::string utf8(name.begin(), name.end());  // the names here are ASCII
        // The space after the name makes the prefix match the whole name and not just the start of
        // a longer one.
        const size_t line = log.Find("LoadLibrary name=" + utf8 + " ");
        // Without this expectation a host that never asked for the library would pass the cases
        // that want it not loaded, because `loaded` starts as false.
        if (check.Expect(line != CallLog::kNone, "the engine asked for the library")) {
            loaded = CallLog::Field(log.Lines()[line], "loaded") == "1";
        }
    }
    // The file goes first because RemoveDirectoryW removes only empty folders. In the case beside
    // the program this also keeps the probe from staying in the shared program folder.
    DeleteFileW(planted.c_str());
    RemoveDirectoryW(current.c_str());
    RemoveDirectoryW(on_path.c_str());
    return loaded;
}

}  // namespace

std::vector<TestCase> LibraryTests() {
    const std::pair<const wchar_t*, const char*> plugins[] = {
        {L"proctyl_screen_info_plugin.dll", "ScreenInfoPluginRegisterWithRegistrar"},
        {L"proctyl_url_opener_plugin.dll", "UrlOpenerPluginRegisterWithRegistrar"},
        {L"proctyl_window_control_plugin.dll", "WindowControlPluginRegisterWithRegistrar"},
    };
    std::vector<TestCase> cases;
    for (const auto& [library, entry_point] : plugins) {
        // The lambda copies the two pointers, which point to string literals; the `plugins` array
        // itself is gone by the time the cases run.
        cases.push_back({std::string("exports only its entry point: ") + entry_point,
                         [library, entry_point](Check& check) {
                             // One comparison of the joined text catches a missing, renamed or
                             // additional export, and the failure message shows the full list.
                             check.ExpectEqual(
                                 Joined(ExportedNames(TestProgramFolder() + L"\\" + library)),
                                 std::string(entry_point), "exported names");
                         }});
    }
    // Each of the three loading cases plants the probe under its own name, so a copy left by one
    // cannot answer for another.
    cases.push_back({"a library planted in the current folder is not loaded", [](Check& check) {
                         check.Expect(!LoadsAPlantedLibrary(check, Planted::kCurrentFolder,
                                                            L"proctyl_probe_current.dll"),
                                      "not loaded from the current folder");
                     }});
    cases.push_back({"a library planted in a folder of PATH is not loaded", [](Check& check) {
                         check.Expect(!LoadsAPlantedLibrary(check, Planted::kPathFolder,
                                                            L"proctyl_probe_path.dll"),
                                      "not loaded from PATH");
                     }});
    // The counterpart of the two cases above: it shows that the probe can be loaded and that the
    // log reports it, so their "not loaded" comes from the place and not from a broken probe.
    cases.push_back({"a library beside the program is still loaded", [](Check& check) {
                         check.Expect(LoadsAPlantedLibrary(check, Planted::kBesideTheProgram,
                                                           L"proctyl_probe_beside.dll"),
                                      "loaded from the program's folder");
                     }});
    return cases;
}
