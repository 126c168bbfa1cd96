// A command that needs administrator rights, run once more through PowerShell: the stand-in
// powershell.exe first on PATH checks the command text as PowerShell would read it and runs the
// Windows-built tool elevated.
#include "channels/windows/wide_text.h"
#include "panel_groups.h"
#include "panel_world.h"

namespace {

void ARestartAnswered77RunsElevatedAndSucceeds(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    world.WriteFile(L"server\\scenario.json", R"({"restart": {"needsAdmin": true}})");
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, kRunningTitle)) {
        return;
    }
    // The card's actions come in the frame after its state.
    const auto view = panel.WaitForView(
        [](const ViewDescription& shown) { return shown.Named("status-restart") != nullptr; });
    const ViewItem* restart = view ? view->Named("status-restart") : nullptr;
    if (!check.Expect(restart != nullptr, "the status card offers a restart")) {
        return;
    }
    panel.Click(*restart);

    const std::vector<std::string> plain = {"--lang", "en", "restart"};
    const bool ran = WaitUntil(
        [&] {
            for (const ToolCall& call : world.Calls()) {
                if (call.args == plain && call.elevated) {
                    return true;
                }
            }
            return false;
        },
        20000);
    check.Expect(ran, "the restart ran elevated");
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
    };
}
