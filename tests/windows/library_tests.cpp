// The plugin libraries as the loader sees them: each exports its registration entry point and
// nothing else.
#include <windows.h>

#include <string>

#include "groups.h"
#include "host_process.h"

namespace {

// Reads the names straight from the export table of the mapped library. A library that cannot be
// loaded gives an empty list, which then fails the comparison with the expected name.
std::vector<std::string> ExportedNames(const std::wstring& path) {
    std::vector<std::string> names;
    // This flag maps the file as an image without running DllMain or loading its imports, so the
    // table's relative addresses can simply be added to the base.
    HMODULE library = LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (library == nullptr) {
        return names;
    }
    auto* base = reinterpret_cast<const BYTE*>(library);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& exports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (exports.VirtualAddress != 0) {
        const auto* directory =
            reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + exports.VirtualAddress);
        const auto* name_offsets = reinterpret_cast<const DWORD*>(base + directory->AddressOfNames);
        for (DWORD i = 0; i < directory->NumberOfNames; ++i) {
            // Copied into a string, because the name lies in the image that FreeLibrary unmaps.
            names.emplace_back(reinterpret_cast<const char*>(base + name_offsets[i]));
        }
        // An export without a name shows up only in the counts: 2 functions with 1 name add this
        // marker, so the joined text no longer equals the entry point.
        if (directory->NumberOfFunctions != directory->NumberOfNames) {
            names.push_back("(exports by ordinal only)");
        }
    }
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

}  // namespace

std::vector<TestCase> LibraryTests() {
    const std::pair<const wchar_t*, const char*> plugins[] = {
        {L"proctyl_screen_info_plugin.dll", "ScreenInfoPluginRegisterWithRegistrar"},
        {L"proctyl_url_opener_plugin.dll", "UrlOpenerPluginRegisterWithRegistrar"},
        {L"proctyl_window_control_plugin.dll", "WindowControlPluginRegisterWithRegistrar"},
    };
    std::vector<TestCase> cases;
    for (const auto& [library, entry_point] : plugins) {
        // The lambda copies both pointers, since the array is gone when the case runs; the
        // literals they point to last as long as the program.
        cases.push_back({std::string("exports only its entry point: ") + entry_point,
                         [library, entry_point](Check& check) {
                             check.ExpectEqual(
                                 Joined(ExportedNames(TestProgramFolder() + L"\\" + library)),
                                 std::string(entry_point), "exported names");
                         }});
    }
    return cases;
}
