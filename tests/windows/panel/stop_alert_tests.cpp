// The exam server stops behind the panel's back (its state file edited between two reads): the
// alert above the status card, the host's window asking for attention once, and the note of
// running again, in each language of the list.
#include <cstdlib>
#include <sstream>

#include "channels/windows/wide_text.h"
#include "panel_groups.h"
#include "panel_world.h"

namespace {

struct AlertTexts {
    std::string language;
    std::string running_title;
    std::string stopped;     // the alert's text up to the time
    std::string start;       // the status card's start
    std::string runs_again;  // the note's text up to the time
};

AlertTexts AlertTextsIn(const proctyl::Language& language) {
    return {std::string(language.code), CatalogueText(language, "statusRunningTitle"),
            UpToTheValue(CatalogueText(language, "serverStoppedAt")),
            CatalogueText(language, "startServer"),
            UpToTheValue(CatalogueText(language, "serverRunsAgainSince"))};
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

std::string AlertMessage(const ViewDescription& view) {
    const ViewItem* alert = view.Named("server-stop-alert");
    const ViewItem* message = view.Named("talvir-alert-message");
    return alert != nullptr && message != nullptr ? message->text : std::string();
}

std::string WithServer(const std::string& state, bool answering) {
    std::string changed = state;
    const char* from_running = answering ? R"("running": false)" : R"("running": true)";
    const char* from_responding = answering ? R"("responding": false)" : R"("responding": true)";
    changed.replace(changed.find(from_running), std::string(from_running).size(),
                    answering ? R"("running": true)" : R"("running": false)");
    changed.replace(changed.find(from_responding), std::string(from_responding).size(),
                    answering ? R"("responding": true)" : R"("responding": false)");
    return changed;
}

// The requests for attention that reached the X server for the window after the first `skip`
// lines of the watch's log (x_attention_watch.py, which the ctest command starts around this
// group); -1 without a watch. The X server hands a window id out again once its client has gone,
// so a case counts only what came after its start.
int AttentionRequests(const PanelCase& world, HWND window, int skip = 0,
                      int* lines_seen = nullptr) {
    const char* log = std::getenv("PROCTYL_ATTENTION_LOG");
    if (log == nullptr) {
        return -1;
    }
    std::wstring path = L"Z:" + proctyl::plugin_text::WideFromUtf8(log).value_or(L"");
    for (wchar_t& c : path) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    // Wine keeps the X window of a top-level window as a property of it.
    const auto x_window =
        reinterpret_cast<unsigned long long>(GetPropW(window, L"__wine_x11_whole_window"));
    std::ostringstream wanted;
    wanted << "add 0x" << std::hex << x_window;
    std::istringstream lines(world.ReadFile(path));
    int count = 0;
    int index = 0;
    for (std::string line; std::getline(lines, line); ++index) {
        count += index >= skip && line == wanted.str() ? 1 : 0;
    }
    if (lines_seen != nullptr) {
        *lines_seen = index;
    }
    return count;
}

void AlertsOnAStopBehindItsBack(Check& check, const AlertTexts& texts) {
    PanelCase world(check);
    PrepareRunningServer(world);
    world.WriteFile(L"profile\\.talvir-proctyl-lang", texts.language);
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, texts.running_title)) {
        return;
    }
    const std::string running = RunningState(world);
    const std::wstring language = proctyl::plugin_text::WideFromUtf8(texts.language).value_or(L"");
    int skip = 0;
    const int before = AttentionRequests(world, panel.Window(), 0, &skip);
    check.Expect(before != -1, "the X server is watched for requests for attention");

    world.WriteFile(L"server\\state.json", WithServer(running, false));
    const auto stopped = panel.WaitForView([&](const ViewDescription& shown) {
        return StartsWith(AlertMessage(shown), texts.stopped);
    });
    if (!check.Expect(stopped.has_value() && StartsWith(AlertMessage(*stopped), texts.stopped),
                      std::string("the alert shows: ") + (stopped ? stopped->Texts() : ""))) {
        return;
    }
    const ViewItem* alert = stopped->Named("server-stop-alert");
    const ViewItem* card = stopped->Named("status-card");
    check.Expect(card != nullptr && alert->y + alert->height <= card->y,
                 "the alert stands above the status card");
    const ViewItem* action = stopped->Named("server-stop-alert-action");
    check.ExpectEqual(action != nullptr ? action->text : "", std::string(texts.start),
                      "the status card's start beside it");
    check.Expect(stopped->Named("server-stop-alert-close") != nullptr, "a close button");
    SaveShot(panel, L"stop-alert-" + language);

    if (before >= 0) {
        WaitUntil([&] { return AttentionRequests(world, panel.Window(), skip) >= 1; }, 5000);
        // A refresh later the server is still down: no second request.
        Sleep(6000);
        check.ExpectEqual(AttentionRequests(world, panel.Window(), skip), 1,
                          "the host's window asked for attention once (FlashWindowEx)");
    }

    world.WriteFile(L"server\\state.json", running);
    const auto again = panel.WaitForView([&](const ViewDescription& shown) {
        return StartsWith(AlertMessage(shown), texts.runs_again);
    });
    check.Expect(again.has_value() && StartsWith(AlertMessage(*again), texts.runs_again),
                 std::string("the note of running again: ") + (again ? again->Texts() : ""));
    check.Expect(again && again->Named("server-stop-alert-action") == nullptr,
                 "no action beside the note");
    SaveShot(panel, L"runs-again-" + language);
}

}  // namespace

std::vector<TestCase> StopAlertTests() {
    std::vector<TestCase> cases;
    for (const proctyl::Language& language : proctyl::languages) {
        cases.push_back({"a stop behind the panel's back: the alert and one flash (" +
                             std::string(language.name) + ")",
                         [&language](Check& check) {
                             AlertsOnAStopBehindItsBack(check, AlertTextsIn(language));
                         }});
    }
    return cases;
}
