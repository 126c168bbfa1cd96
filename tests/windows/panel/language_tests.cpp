// The interface language: read from the language file in the user's profile folder at start,
// passed to every run of the tool (as the tool's language of the list), and written when the
// person switches it in the footer.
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

// Starts in the list's last language, whose link offers the first (with two, the other one).
void ReadAtStartAndWrittenOnASwitch(Check& check) {
    const proctyl::Language& first = proctyl::languages.back();
    const proctyl::Language& next =
        proctyl::languages[proctyl::nextLanguageIndex(proctyl::languageCount - 1)];
    const std::string first_tool(first.toolLanguage);
    const std::string next_tool(next.toolLanguage);
    const std::string next_title = CatalogueText(next, "statusRunningTitle");
    PanelCase world(check);
    PrepareRunningServer(world);
    world.WriteFile(L"profile\\.talvir-proctyl-lang", std::string(first.code));
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, CatalogueText(first, "statusRunningTitle"))) {
        return;
    }
    check.Expect(EveryRunIn(world.Calls(), first_tool),
                 "every run so far carries --lang " + first_tool + ":" + Describe(world.Calls()));
    SaveShot(panel, L"panel-" + WideCode(first));

    const auto view = panel.Describe();
    const ViewItem* link = view ? view->Named("host-language") : nullptr;
    if (!check.Expect(link != nullptr, "the footer offers the next language")) {
        return;
    }
    check.ExpectEqual(link->text, std::string(next.name), "the link names it in itself");
    const size_t runs_before = world.Calls().size();
    panel.Click(*link);
    const auto switched = panel.WaitForView(
        [&](const ViewDescription& shown) { return StatusTitle(shown) == next_title; });
    check.ExpectEqual(switched ? StatusTitle(*switched) : "", next_title,
                      "the page in that language after the switch");
    check.Expect(WaitUntil(
                     [&] {
                         return world.ReadFile(L"profile\\.talvir-proctyl-lang") ==
                                std::string(next.code);
                     },
                     5000),
                 "the language file now holds " + std::string(next.code));
    // The machine checks are worded by the tool: they run again, in the new language. A run that
    // started just before the press may still carry the old one; none after the first new one.
    const std::vector<std::string> checks_in_next = {"--lang", next_tool, "doctor", "--json"};
    const auto first_in_next = [&](const std::vector<ToolCall>& calls) {
        return std::find_if(calls.begin() + static_cast<long>(runs_before), calls.end(),
                            [&](const ToolCall& call) {
                                return call.args.size() >= 2 && call.args[1] == next_tool;
                            });
    };
    check.Expect(WaitUntil(
                     [&] {
                         const std::vector<ToolCall> calls = world.Calls();
                         return std::any_of(
                             first_in_next(calls), calls.end(),
                             [&](const ToolCall& call) { return call.args == checks_in_next; });
                     },
                     15000),
                 "the machine checks ran again in the new language");
    const std::vector<ToolCall> calls = world.Calls();
    check.Expect(
        EveryRunIn({first_in_next(calls), calls.end()}, next_tool),
        "every run from the first new one on carries --lang " + next_tool + ":" + Describe(calls));
    SaveShot(panel, L"panel-" + WideCode(next));
}

}  // namespace

std::vector<TestCase> LanguageTests() {
    return {
        {"the language file is read at start and written on a switch",
         ReadAtStartAndWrittenOnASwitch},
    };
}
