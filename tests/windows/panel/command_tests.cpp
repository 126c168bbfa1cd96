// A command that needs administrator rights, run once more through PowerShell: the stand-in
// powershell.exe, where Windows keeps its own, checks the command text as PowerShell would read
// it and runs the Windows-built tool elevated. A powershell.exe planted in the current folder or
// beside the panel, which Windows would find first for a program started by name, never runs.
#include "channels/windows/wide_text.h"
#include "panel_groups.h"
#include "panel_world.h"

namespace {

const std::vector<std::string> kRestart = {"--lang", "en", "restart"};

// Presses the status card's restart, which the tool answers with 77, and waits for its elevated
// run; false (and a failed check) when it does not come.
bool RestartAndWaitForTheElevatedRun(PanelCase& world, PanelRun& panel) {
    Check& check = world.check();
    if (!StartAndWaitForTitle(world, panel, kRunningTitle)) {
        return false;
    }
    // The card's actions come in the frame after its state.
    const auto view = panel.WaitForView(
        [](const ViewDescription& shown) { return shown.Named("status-restart") != nullptr; });
    const ViewItem* restart = view ? view->Named("status-restart") : nullptr;
    if (!check.Expect(restart != nullptr, "the status card offers a restart")) {
        return false;
    }
    panel.Click(*restart);
    const bool ran = WaitUntil(
        [&] {
            for (const ToolCall& call : world.Calls()) {
                if (call.args == kRestart && call.elevated) {
                    return true;
                }
            }
            return false;
        },
        20000);
    return check.Expect(ran, "the restart ran elevated");
}

// The elevated run's working folder: the tool's own, never the panel's.
void RanInTheToolsFolder(PanelCase& world, const std::wstring& bundle) {
    const std::string folder = proctyl::plugin_text::Utf8FromWide(bundle + L"\\server\\bin");
    for (const ToolCall& call : world.Calls()) {
        if (call.args == kRestart && call.elevated) {
            world.check().ExpectEqual(call.cwd, folder, "the elevated tool's working folder");
        }
    }
}

void ARestartAnswered77RunsElevatedAndSucceeds(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    world.WriteFile(L"server\\scenario.json", R"({"restart": {"needsAdmin": true}})");
    PanelRun panel(world.Launch());
    if (!RestartAndWaitForTheElevatedRun(world, panel)) {
        return;
    }
    const std::vector<std::string>& plain = kRestart;
    std::vector<bool> restarts;
    for (const ToolCall& call : world.Calls()) {
        if (call.args == plain) {
            restarts.push_back(call.elevated);
        }
    }
    check.Expect(restarts == std::vector<bool>{false, true},
                 "first the plain restart, then exactly one elevated one");

    const std::string tool =
        proctyl::plugin_text::Utf8FromWide(BundleFolder() + L"\\server\\bin\\talvir-proctyl.exe");
    const std::vector<std::vector<std::string>> expected = {{
        "-NoProfile",
        "-Command",
        "$p = Start-Process -FilePath '" + tool +
            "' -ArgumentList '--lang','en','restart' -Verb RunAs -WindowStyle Hidden -Wait "
            "-PassThru; if ($null -eq $p) { exit 1 }; exit $p.ExitCode",
    }};
    const auto powershell = world.PowerShellCalls();
    check.Expect(powershell == expected, "PowerShell got exactly the elevated command");
    if (!powershell.empty() && powershell[0].size() == 3) {
        check.ExpectEqual(powershell[0][2], expected[0][2], "the command text");
    }

    // Succeeded: the card shows the server running and offers the restart again, no toast.
    const auto after = panel.WaitForView([](const ViewDescription& shown) {
        const ViewItem* button = shown.Named("status-restart");
        return button != nullptr && button->enabled;
    });
    check.Expect(after && StatusTitle(*after) == kRunningTitle, "the server is shown running");
    check.Expect(after && after->Named("talvir-toast") == nullptr, "no failure is shown");
    RanInTheToolsFolder(world, BundleFolder());
}

// The planted program: it writes down that it ran, and ends with 0.
std::wstring PlantedProgram() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring self(path, length);
    return self.substr(0, self.find_last_of(L'\\')) + L"\\planted_program.exe";
}

// A powershell.exe in the panel's working folder (a Downloads folder it was started from) or
// beside proctyl_host.exe (a copy of the bundle a student unpacked): started by name, Windows
// would run it instead of PowerShell exactly when the teacher expects the rights prompt.
void APlantedPowerShellIsNeverRun(Check& check, bool beside_the_program) {
    PanelCase world(check);
    PrepareRunningServer(world);
    world.WriteFile(L"server\\scenario.json", R"({"restart": {"needsAdmin": true}})");
    const std::wstring downloads = world.Folder() + L"\\Downloads";
    CreateDirectoryW(downloads.c_str(), nullptr);
    std::wstring bundle = BundleFolder();
    if (beside_the_program) {
        bundle = world.Folder() + L"\\bundle";
        if (!check.Expect(CopyBundle(bundle), "the bundle is copied")) {
            return;
        }
    }
    const std::wstring planted = (beside_the_program ? bundle : downloads) + L"\\powershell.exe";
    if (!check.Expect(CopyFileW(PlantedProgram().c_str(), planted.c_str(), FALSE) != 0,
                      "powershell.exe is planted")) {
        return;
    }
    PanelLaunch launch = world.Launch(bundle);
    launch.working_folder = downloads;
    launch.environment[L"PROCTYL_PLANTED_LOG"] = world.Folder() + L"\\planted.log";
    PanelRun panel(launch);
    if (!RestartAndWaitForTheElevatedRun(world, panel)) {
        check.Expect(!world.FileExists(L"planted.log"), "the planted powershell.exe did not run");
        return;
    }
    check.Expect(!world.FileExists(L"planted.log"), "the planted powershell.exe did not run");
    check.ExpectEqual(world.PowerShellCalls().size(), size_t{1},
                      "the system's PowerShell ran the elevated restart");
    RanInTheToolsFolder(world, bundle);
}

// While a restart runs, the status card says so with its progress indicator and offers no
// command, whatever the status read meanwhile; once it has ended the card offers the restart
// again.
void ARunningRestartSaysWhatItDoes(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    world.WriteFile(L"server\\scenario.json", R"({"restart": {"delayMs": 8000}})");
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, kRunningTitle)) {
        return;
    }
    const auto view = panel.WaitForView(
        [](const ViewDescription& shown) { return shown.Named("status-restart") != nullptr; });
    const ViewItem* restart = view ? view->Named("status-restart") : nullptr;
    if (!check.Expect(restart != nullptr, "the status card offers a restart")) {
        return;
    }
    panel.Click(*restart);
    const auto running = panel.WaitForView([](const ViewDescription& shown) {
        return StatusTitle(shown) == "Restarting the exam server\u2026";
    });
    check.Expect(running.has_value() && StatusTitle(*running) == "Restarting the exam server\u2026",
                 "the card says that the server restarts");
    check.Expect(running && running->Named("status-working") != nullptr,
                 "with its progress indicator");
    check.Expect(running && running->Named("status-restart") == nullptr &&
                     running->Named("status-start") == nullptr,
                 "and offers no command meanwhile");
    SaveShot(panel, L"restarting");

    const auto after = panel.WaitForView(
        [](const ViewDescription& shown) {
            const ViewItem* button = shown.Named("status-restart");
            return button != nullptr && button->enabled;
        },
        30000);
    check.Expect(after && StatusTitle(*after) == kRunningTitle,
                 "the ended restart shows the server running again");
}

}  // namespace

std::vector<TestCase> CommandTests() {
    return {
        {"a restart answered 77 runs once more elevated and succeeds",
         ARestartAnswered77RunsElevatedAndSucceeds},
        {"a running restart says what it does and offers no command",
         ARunningRestartSaysWhatItDoes},
        {"a powershell.exe planted in the current folder never runs",
         [](Check& check) { APlantedPowerShellIsNeverRun(check, false); }},
        {"a powershell.exe planted beside the program never runs",
         [](Check& check) { APlantedPowerShellIsNeverRun(check, true); }},
    };
}
