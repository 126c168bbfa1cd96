/*
 * Gives each panel test a temporary folder of its own and turns the logs written there into values
 * a test can compare. The constructor makes the folder, Launch hands its paths to the panel
 * through environment variables, and the destructor deletes the tree. Calls and PowerShellCalls
 * read their logs anew each time, so a test can poll them while the panel runs. The bundle helpers
 * build complete or partial copies inside such a folder, which a test then passes to Launch in
 * place of the built bundle.
 */
#include "panel_case.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "channels/windows/plugin_json.h"
#include "channels/windows/wide_text.h"

namespace {

using proctyl::plugin_json::Value;

// The build's folders are on Wine's drive Z:, which is the Unix root.
std::wstring FromUnixPath(const char* unix_path) {
    // "/build/panel" becomes "Z:/build/panel" here and "Z:\build\panel" after the loop. Text that
    // cannot be converted leaves only the drive.
    std::wstring path = L"Z:" + proctyl::plugin_text::WideFromUtf8(unix_path).value_or(L"");
    for (wchar_t& c : path) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    return path;
}

// A folder no one else uses: Wine hands out process ids again soon, and a panel left running by an
// earlier, killed test run would otherwise write into a folder of the same name.
std::wstring NewTempFolder() {
    wchar_t temp[MAX_PATH];
    // The returned path ends with a backslash, so the folder name is appended without one.
    GetTempPathW(MAX_PATH, temp);
    for (unsigned attempt = 0;; ++attempt) {
        const std::wstring folder =
            std::wstring(temp) + L"proctyl-panel-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(attempt);
        // Creation fails when the name exists, so it serves as the test for a free name too, with
        // no gap between looking and taking. The next attempt changes the last number.
        if (CreateDirectoryW(folder.c_str(), nullptr)) {
            return folder;
        }
    }
}

// Visits one level only and passes bare names; callers add the folder and recurse themselves. A
// folder that cannot be listed gives no visits.
template <typename Visit>
void ForEachEntry(const std::wstring& folder, Visit visit) {
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    // FindFirstFileW has already delivered the first entry, so it is handled before FindNextFileW
    // is asked.
    do {
        const std::wstring name = entry.cFileName;
        // Without this, the recursive callers would descend into the same folder again and climb
        // into its parent.
        if (name != L"." && name != L"..") {
            visit(name, (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

// Empties a folder before removing it, because RemoveDirectoryW refuses one that still has
// entries.
void RemoveTree(const std::wstring& folder) {
    ForEachEntry(folder, [&](const std::wstring& name, bool is_folder) {
        const std::wstring path = folder + L"\\" + name;
        if (is_folder) {
            RemoveTree(path);
        } else {
            // For a hard-linked bundle file this removes just the link; the build's own file
            // stays.
            DeleteFileW(path.c_str());
        }
    });
    RemoveDirectoryW(folder.c_str());
}

// Goes on after a failure, so the result is false when any file could be neither linked nor
// copied.
bool LinkTree(const std::wstring& from, const std::wstring& to, const std::wstring& skip) {
    CreateDirectoryW(to.c_str(), nullptr);
    bool ok = true;
    ForEachEntry(from, [&](const std::wstring& name, bool is_folder) {
        if (name == skip) {
            return;
        }
        const std::wstring source = from + L"\\" + name;
        const std::wstring target = to + L"\\" + name;
        if (is_folder) {
            // The empty name limits the omission to the top level: leaving out "qml" drops
            // bundle\qml but would keep bundle\server\qml. The call stands before "&& ok" so that
            // it runs even after an earlier failure.
            ok = LinkTree(source, target, L"") && ok;
        } else if (!CreateHardLinkW(target.c_str(), source.c_str(), nullptr)) {
            ok = CopyFileW(source.c_str(), target.c_str(), FALSE) && ok;
        }
    });
    return ok;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string> Strings(const Value* array) {
    std::vector<std::string> strings;
    if (array != nullptr && array->kind == Value::Kind::kArray) {
        for (const Value& item : array->items) {
            strings.push_back(item.text);
        }
    }
    return strings;
}

}  // namespace

std::string Describe(const std::vector<ToolCall>& calls) {
    std::string text;
    for (const ToolCall& call : calls) {
        text += "\n      ";
        for (const std::string& argument : call.args) {
            text += argument + " ";
        }
        text += call.elevated ? "(elevated)" : "";
    }
    return text;
}

std::wstring BundleFolder() {
    return FromUnixPath(PROCTYL_BUNDLE_UNIX_PATH);
}

std::wstring ShotFolder() {
    const std::wstring folder = FromUnixPath(PROCTYL_SHOT_UNIX_PATH);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

bool CopyBundleWithout(const std::wstring& destination, const std::wstring& left_out) {
    return LinkTree(BundleFolder(), destination, left_out);
}

// The tool is in server\bin, so leaving out that top folder removes it.
bool CopyBundleWithoutTool(const std::wstring& destination) {
    return CopyBundleWithout(destination, L"server");
}

bool CopyBundle(const std::wstring& destination) {
    return LinkTree(BundleFolder(), destination, L"");
}

std::wstring SystemPowerShell() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder, length) + L"\\WindowsPowerShell\\v1.0\\powershell.exe";
}

PanelCase::PanelCase(Check& check) : check_(check), folder_(NewTempFolder()) {
    // WriteFile makes no folders, so these have to exist before a test puts files into them.
    CreateDirectoryW(SimRoot().c_str(), nullptr);
    CreateDirectoryW(Profile().c_str(), nullptr);
}

PanelCase::~PanelCase() {
    // A PanelRun declared after the case is destroyed before it, so the folder goes last.
    RemoveTree(folder_);
}

void PanelCase::WriteFile(const std::wstring& path, const std::string& utf8) const {
    // A path with a colon is taken as complete; "server\scenario.json" has none and lands below
    // the case's folder.
    const std::wstring full = path.find(L':') == std::wstring::npos ? folder_ + L"\\" + path : path;
    std::ofstream file(full.c_str(), std::ios::binary | std::ios::trunc);
    file << utf8;
}

std::string PanelCase::ReadFile(const std::wstring& path) const {
    const std::wstring full = path.find(L':') == std::wstring::npos ? folder_ + L"\\" + path : path;
    std::ifstream file(full.c_str(), std::ios::binary);
    // A missing file reads as empty text, which lets tests poll for one that is yet to be written.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool PanelCase::FileExists(const std::wstring& path) const {
    const std::wstring full = path.find(L':') == std::wstring::npos ? folder_ + L"\\" + path : path;
    return GetFileAttributesW(full.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<ToolCall> PanelCase::Calls() const {
    std::vector<ToolCall> calls;
    for (const std::string& line : Lines(ReadFile(L"server\\calls.jsonl"))) {
        const std::optional<Value> call = proctyl::plugin_json::Parse(line);
        // An unreadable line, such as one still being written, is skipped; a later poll reads it
        // whole. The others keep the log's order, which tests compare.
        if (!call) {
            continue;
        }
        const Value* elevated = call->Member("elevated");
        const Value* cwd = call->Member("cwd");
        calls.push_back(
            {Strings(call->Member("args")),
             elevated != nullptr && elevated->kind == Value::Kind::kBool && elevated->boolean,
             cwd != nullptr && cwd->kind == Value::Kind::kString ? cwd->text : ""});
    }
    return calls;
}

std::vector<std::vector<std::string>> PanelCase::PowerShellCalls() const {
    std::vector<std::vector<std::string>> calls;
    for (const std::string& line : Lines(ReadFile(L"powershell.log"))) {
        const std::optional<Value> call = proctyl::plugin_json::Parse(line);
        // Unlike in Calls, an unreadable line stays as an empty entry, so the size still tells how
        // many lines were logged.
        calls.push_back(Strings(call ? &*call : nullptr));
    }
    return calls;
}

// Only fills in settings and starts nothing, so a test can still change the result before it makes
// a PanelRun from it.
PanelLaunch PanelCase::Launch(const std::wstring& bundle) const {
    PanelLaunch launch;
    launch.bundle = bundle;
    // The stand-in PowerShell is where Windows keeps its own (the session put it there), and
    // nowhere on PATH: the panel starts it by that path.
    launch.environment = {
        {L"TALVIR_SIM_ROOT", SimRoot()},
        {L"USERPROFILE", Profile()},
        {L"HOME", L""},  // unset, as on Windows: the language file follows USERPROFILE
        {L"TALVIR_FAKE_POWERSHELL_LOG", folder_ + L"\\powershell.log"},
        // Wine shows nothing that OpenGL draws into a child window, which the view is; Qt Quick's
        // software renderer draws through GDI. The product keeps Qt's default renderer.
        {L"QMLSCENE_DEVICE", L"software"},
    };
    return launch;
}

PanelLaunch PanelCase::Launch() const {
    return Launch(BundleFolder());
}

std::string StatusTitle(const ViewDescription& view) {
    const ViewItem* title = view.Named("status-title");
    // Without a title the text is empty, so a wait for a certain title simply continues.
    return title != nullptr ? title->text : std::string();
}
