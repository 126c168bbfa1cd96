// The interface language: read from the language file in the user's profile folder at start,
// passed to every run of the tool, and written when the person switches it in the footer.
#include <algorithm>

#include "panel_groups.h"
#include "panel_world.h"

namespace {

bool EveryRunIn(const std::vector<ToolCall>& calls, const std::string& code) {
    for (const ToolCall& call : calls) {
        if (call.args.size() < 2 || call.args[0] != "--lang" || call.args[1] != code) {
            return false;
        }
    }
    return !calls.empty();
}

void ReadAtStartAndWrittenOnASwitch(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    world.WriteFile(L"profile\\.talvir-proctyl-lang", "vi");
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, kRunningTitleVi)) {
        return;
    }
    check.Expect(EveryRunIn(world.Calls(), "vi"),
                 "every run so far carries --lang vi:" + Describe(world.Calls()));
    SaveShot(panel, L"panel-vi");

    const auto view = panel.Describe();
    const ViewItem* link = view ? view->Named("host-language") : nullptr;
    if (!check.Expect(link != nullptr, "the footer offers the other language")) {
        return;
    }
    check.ExpectEqual(link->text, std::string("English"), "the link names English");
    const size_t runs_before = world.Calls().size();
    panel.Click(*link);
    const auto english = panel.WaitForView(
        [](const ViewDescription& shown) { return StatusTitle(shown) == kRunningTitle; });
    check.ExpectEqual(english ? StatusTitle(*english) : "", std::string(kRunningTitle),
                      "the page in English after the switch");
    check.Expect(
        WaitUntil([&] { return world.ReadFile(L"profile\\.talvir-proctyl-lang") == "en"; }, 5000),
        "the language file now holds en");
    // The machine checks are worded by the tool: they run again, in the new language. A run that
    // started just before the press may still carry the old one; none after the first new one.
    const std::vector<std::string> checks_in_english = {"--lang", "en", "doctor", "--json"};
    const auto first_english = [&](const std::vector<ToolCall>& calls) {
        return std::find_if(
            calls.begin() + static_cast<long>(runs_before), calls.end(),
            [](const ToolCall& call) { return call.args.size() >= 2 && call.args[1] == "en"; });
    };
    check.Expect(WaitUntil(
                     [&] {
                         const std::vector<ToolCall> calls = world.Calls();
                         return std::any_of(
                             first_english(calls), calls.end(),
                             [&](const ToolCall& call) { return call.args == checks_in_english; });
                     },
                     15000),
                 "the machine checks ran again in English");
    const std::vector<ToolCall> calls = world.Calls();
    check.Expect(EveryRunIn({first_english(calls), calls.end()}, "en"),
                 "every run from the first English one on carries --lang en:" + Describe(calls));
    SaveShot(panel, L"panel-en");
}

}  // namespace

std::vector<TestCase> LanguageTests() {
    return {
        {"the language file is read at start and written on a switch",
         ReadAtStartAndWrittenOnASwitch},
    };
}
