// The status as a person sees it on the real panel: read at start with the language first, read
// again by itself, decoded as strict UTF-8, and the error card when the tool is missing or answers
// garbage.
#include <algorithm>

#include "panel_groups.h"
#include "panel_world.h"

namespace {

// Counts the runs whose arguments are exactly these four in this order; a run with one more
// argument does not count.
int StatusReads(const std::vector<ToolCall>& calls) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const ToolCall& call) {
        return call.args == std::vector<std::string>{"--lang", "en", "status", "--json"};
    }));
}

// Drives the panel through two states without touching it: the running title first, then the state
// file is rewritten and only a further read can bring the other title. The log of tool runs is
// examined afterwards.
void ShowsTheStatusAndReadsItAgain(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, kRunningTitle)) {
        return;
    }
    // The server stops behind the panel's back; the next read shows it without any press.
    std::string stopped = RunningState(world);
    // 15 and 18 are the lengths of the texts searched for, `"running": true` and `"responding":
    // true`. Both must stand in the state with exactly this spacing: when find has no match,
    // replace throws std::out_of_range.
    stopped.replace(stopped.find(R"("running": true)"), 15, R"("running": false)");
    stopped.replace(stopped.find(R"("responding": true)"), 18, R"("responding": false)");
    world.WriteFile(L"server\\state.json", stopped);
    const auto view = panel.WaitForView(
        [](const ViewDescription& shown) { return StatusTitle(shown) == kNotRunningTitle; });
    check.ExpectEqual(view ? StatusTitle(*view) : "", std::string(kNotRunningTitle),
                      "the title after the server stopped by itself");

    // Taken after the title has changed, so the log already holds the read that noticed the stop.
    const std::vector<ToolCall> calls = world.Calls();
    // A lower bound, since further reads may have happened while the case was waiting.
    check.Expect(StatusReads(calls) >= 2, "the status was read at start and read again");
    for (const ToolCall& call : calls) {
        // The size is tested first, so the two index accesses stay in range; at least 3 also
        // demands something after the language.
        check.Expect(call.args.size() >= 3 && call.args[0] == "--lang" && call.args[1] == "en",
                     "every run starts with --lang en");
        check.Expect(!call.elevated, "no run asked for administrator rights");
    }
}

// The address holds letters that take two or three bytes in UTF-8, so decoding with a one-byte
// code page would change the text. The state is written before the launch, which lets the first
// read find it.
void DecodesTheToolsOutputAsStrictUtf8(Check& check) {
    PanelCase world(check);
    const std::string address = "http://máy-chủ.trường.vn:8080/";
    world.WriteFile(L"server\\state.json", RunningState(world, address));
    world.WriteFile(L"server\\sim.json", kNoNewVersion);
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, kRunningTitle)) {
        return;
    }
    // The row is waited for on its own, as the view that first had the title need not have it yet.
    const auto view = panel.WaitForView(
        [](const ViewDescription& shown) { return shown.Named("address-row-text") != nullptr; });
    // No view or no row turns into an empty text below, so the case fails with a message instead
    // of following a null pointer.
    const ViewItem* row = view ? view->Named("address-row-text") : nullptr;
    check.ExpectEqual(row != nullptr ? row->text : "", address,
                      "the address with Vietnamese letters, exactly as the tool wrote it");
}

// The error card's wording after the first read, as a person reads it.
void ShowsTheErrorCard(Check& check, PanelCase& world, PanelRun& panel, const std::string& text) {
    // The checks run left to right and stop at the first failure: the window is waited for only
    // once the panel has started.
    if (!check.Expect(panel.Started(), "the panel starts") ||
        !check.Expect(panel.WaitForWindow() != nullptr, "the panel's window shows")) {
        return;
    }
    // The description's presence marks the card as shown; its wording is compared afterwards, so a
    // wrong text is reported as a difference and not as a wait that ran out.
    const auto view = panel.WaitForView([](const ViewDescription& shown) {
        return shown.Named("host-failed-description") != nullptr;
    });
    const ViewItem* description = view ? view->Named("host-failed-description") : nullptr;
    check.ExpectEqual(description != nullptr ? description->text : "", text,
                      "the error card's description");
    check.Expect(view && view->Named("host-try-again") != nullptr, "the card offers Try again");
    // An empty view must fail here too. Without the first half there would be nothing to search,
    // and a missing card could not be told from a missing view.
    check.Expect(view && view->Named("status-card") == nullptr, "no status card is shown");
    (void)world;
}

// Shared by the two cases where the tool runs but its answer cannot be used; a missing tool has
// another wording.
constexpr char kGeneralError[] =
    "Could not read the server status. Try again; if it keeps failing, run the installer again.";

// The hex bytes 22 and 7d are the closing quote and brace of the answer. That leaves ff, a byte
// that occurs nowhere in UTF-8, as the only thing wrong with it.
void AnAnswerThatIsNoUtf8GivesTheGeneralError(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    // One byte that is no UTF-8 inside an otherwise well-formed answer: the read fails as a whole
    // rather than showing a text decoded half-way.
    world.WriteFile(L"server\\scenario.json",
                    R"({"status": {"stdout": "{\"installed\": true, \"version\": \"1.4.",)"
                    R"( "stdoutHex": "ff 22 7d"}})");
    PanelRun panel(world.Launch());
    ShowsTheErrorCard(check, world, panel, kGeneralError);
}

// This text is valid UTF-8 but no JSON, so it gets past the decoding and has to be refused by the
// step after it.
void GarbledOutputGivesTheGeneralError(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    world.WriteFile(L"server\\scenario.json", R"({"status": {"stdout": "Segmentation fault"}})");
    PanelRun panel(world.Launch());
    ShowsTheErrorCard(check, world, panel, kGeneralError);
}

void AMissingToolGivesItsOwnErrorCard(Check& check) {
    PanelCase world(check);
    const std::wstring bundle = world.Folder() + L"\\bundle";
    // Without the copied bundle there is nothing to launch, so the case ends here with this one
    // failure.
    if (!check.Expect(CopyBundleWithoutTool(bundle), "a bundle without server\\bin")) {
        return;
    }
    // Launches from the copied folder instead of the default one; the server folder is not
    // prepared, as there is no tool to read it.
    PanelRun panel(world.Launch(bundle));
    ShowsTheErrorCard(
        check, world, panel,
        "The Talvir Proctyl server component was not found. Run the installer again.");
}

}  // namespace

// The cases can run in any order, because each builds its own PanelCase and PanelRun.
std::vector<TestCase> StatusTests() {
    return {
        {"shows the status and reads it again by itself", ShowsTheStatusAndReadsItAgain},
        {"decodes the tool's output as UTF-8", DecodesTheToolsOutputAsStrictUtf8},
        {"an answer that is no UTF-8 gives the general error",
         AnAnswerThatIsNoUtf8GivesTheGeneralError},
        {"garbled output gives the general error", GarbledOutputGivesTheGeneralError},
        {"a missing tool gives its own error card", AMissingToolGivesItsOwnErrorCard},
    };
}
