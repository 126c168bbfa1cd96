#pragma once

#include <string>
#include <vector>

#include "check.h"
#include "panel_run.h"

// One run of the host tool, as the simulated tool writes it down (calls.jsonl).
struct ToolCall {
    std::vector<std::string> args;
    bool elevated = false;
    std::string cwd;  // the working folder it ran in
};

// The private world of one case: a simulated exam server (TALVIR_SIM_ROOT), a user profile
// folder (USERPROFILE, with HOME unset as on Windows) and the log of the stand-in PowerShell
// (which the session installed in the system folder), all in a temporary folder that goes with
// the object.
class PanelCase {
public:
    explicit PanelCase(Check& check);
    ~PanelCase();
    PanelCase(const PanelCase&) = delete;
    PanelCase& operator=(const PanelCase&) = delete;

    Check& check() { return check_; }
    const std::wstring& Folder() const { return folder_; }
    std::wstring SimRoot() const { return folder_ + L"\\server"; }
    std::wstring Profile() const { return folder_ + L"\\profile"; }

    // Writes a file of the simulated server (state.json, scenario.json, sim.json) or any other
    // file below the case's folder.
    void WriteFile(const std::wstring& path, const std::string& utf8) const;
    std::string ReadFile(const std::wstring& path) const;
    bool FileExists(const std::wstring& path) const;

    std::vector<ToolCall> Calls() const;
    // The argument lists the stand-in PowerShell was started with, one JSON array each.
    std::vector<std::vector<std::string>> PowerShellCalls() const;

    // Starting the bundle of the build, or another one, in this case's world.
    PanelLaunch Launch(const std::wstring& bundle) const;
    PanelLaunch Launch() const;

private:
    Check& check_;
    std::wstring folder_;
};

// The runs, one line each, for the message of a failed check.
std::string Describe(const std::vector<ToolCall>& calls);

// The folder of the bundle the build made.
std::wstring BundleFolder();
// Where Windows keeps its PowerShell, where the session installed the stand-in.
std::wstring SystemPowerShell();
// Where the cases leave their screenshots for people to look at (created on demand).
std::wstring ShotFolder();

// A copy of the bundle without one of its top-level folders or files (`left_out`), made of hard
// links where it can; without the host tool (server\bin) for the second.
bool CopyBundleWithout(const std::wstring& destination, const std::wstring& left_out);
bool CopyBundleWithoutTool(const std::wstring& destination);
// A whole copy of the bundle, made the same way.
bool CopyBundle(const std::wstring& destination);

// What the status card shows as its title, once it shows one.
std::string StatusTitle(const ViewDescription& view);
