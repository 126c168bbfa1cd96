// The screen information's answer for given monitors: the protocol's keys, sizes at each
// monitor's scale, origins as the desktop has them, the primary first.
#include <string>

#include "displays.h"
#include "plugin_unit_groups.h"

namespace {

using namespace proctyl::screen_info;

// The expected text is compared whole, so key order, number format and the order of the monitors
// all count.
struct AnswerCase {
    const char* name;
    std::vector<Monitor> monitors;
    std::string json;
};

void Answers(Check& check, const AnswerCase& answer) {
    check.ExpectEqual(proctyl::plugin_json::Write(DisplaysAnswer(answer.monitors)), answer.json,
                      "answer");
}

}  // namespace

std::vector<TestCase> DisplaysAnswerTests() {
    // Monitor rectangles are left, top, right, bottom in pixels, and sizes are divided by dpi /
    // 96. At 144 dpi that is 1.5: 2560 / 1.5 = 1706.67 becomes 1707 and 1600 / 1.5 = 1066.67
    // becomes 1067. B spans -1280 to 0 and -200 to 824, so 1280 by 1024 at scale 2 gives 640 by
    // 512, while its origin stays unscaled.
    const AnswerCase answer_cases[] = {
        {"one monitor at 96 dpi",
         {{"\\\\.\\DISPLAY1", {0, 0, 2560, 1600}, 96, true}},
         R"([{"name":"\\\\.\\DISPLAY1","x":0,"y":0,"width":2560,"height":1600,)"
         R"("devicePixelRatio":1,"primary":true}])"},
        {"sizes rounded at 144 dpi",
         {{"\\\\.\\DISPLAY1", {0, 0, 2560, 1600}, 144, true}},
         R"([{"name":"\\\\.\\DISPLAY1","x":0,"y":0,"width":1707,"height":1067,)"
         R"("devicePixelRatio":1.5,"primary":true}])"},
        {"the primary first, origins kept",
         {{"B", {-1280, -200, 0, 824}, 192, false},
          {"A", {0, 0, 1920, 1080}, 120, true},
          {"C", {1920, 0, 3840, 1080}, 96, false}},
         R"([{"name":"A","x":0,"y":0,"width":1536,"height":864,"devicePixelRatio":1.25,)"
         R"("primary":true},)"
         R"({"name":"B","x":-1280,"y":-200,"width":640,"height":512,"devicePixelRatio":2,)"
         R"("primary":false},)"
         R"({"name":"C","x":1920,"y":0,"width":1920,"height":1080,"devicePixelRatio":1,)"
         R"("primary":false}])"},
        {"no monitors", {}, "[]"},
    };
    std::vector<TestCase> cases;
    for (const AnswerCase& answer : answer_cases) {
        // The lambda copies its case, because the array is gone when the runner calls it.
        cases.push_back({std::string("answers: ") + answer.name,
                         [answer](Check& check) { Answers(check, answer); }});
    }
    return cases;
}
