// FitIntoWorkArea in process: where the host opens its window on a monitor with less room than
// the window asks for.
#include "check.h"
#include "rect_text.h"
#include "work_area_fit.h"

namespace {

struct FitCase {
    const char* name;
    RECT window;
    RECT work_area;
    RECT expected;
};

}  // namespace

int main() {
    // The window as the host asks for it at 96 dpi: 760 x 820 at 10, 10; at 144 dpi: 1140 x 1230
    // at 15, 15. Work areas of school laptops, their taskbar (40 px, 60 at 144 dpi) at the bottom.
    const FitCase fit_cases[] = {
        {"a large screen keeps the window as asked",
         {10, 10, 770, 830},
         {0, 0, 2560, 1560},
         {10, 10, 770, 830}},
        {"it fits exactly", {10, 10, 770, 830}, {10, 10, 770, 830}, {10, 10, 770, 830}},
        {"1366 x 768: as high as the room above the taskbar",
         {10, 10, 770, 830},
         {0, 0, 1366, 728},
         {10, 0, 770, 728}},
        {"1280 x 720", {10, 10, 770, 830}, {0, 0, 1280, 680}, {10, 0, 770, 680}},
        {"1920 x 1080 at 144 dpi: the same width, the room's height",
         {15, 15, 1155, 1245},
         {0, 0, 1920, 1020},
         {15, 0, 1155, 1020}},
        {"a taskbar at the top: moved below it",
         {10, 10, 770, 830},
         {0, 40, 1366, 768},
         {10, 40, 770, 768}},
        {"a taskbar at the left: moved beside it",
         {10, 10, 770, 830},
         {60, 0, 1920, 1080},
         {60, 10, 820, 830}},
        {"moved in from the right",
         {1000, 10, 1760, 830},
         {0, 0, 1366, 1000},
         {606, 10, 1366, 830}},
        {"narrower than the window: cut to its width",
         {10, 10, 770, 830},
         {0, 0, 640, 1000},
         {0, 10, 640, 830}},
        {"a second monitor left of the first",
         {-1900, 10, -1140, 830},
         {-1920, 0, 0, 700},
         {-1900, 0, -1140, 700}},
        {"an empty work area gives an empty window at its corner",
         {10, 10, 770, 830},
         {100, 100, 100, 100},
         {100, 100, 100, 100}},
    };
    std::vector<TestCase> cases;
    for (const FitCase& fit : fit_cases) {
        cases.push_back({fit.name, [fit](Check& check) {
                             check.ExpectEqual(FitIntoWorkArea(fit.window, fit.work_area),
                                               fit.expected, "the window's rectangle");
                         }});
    }
    return RunCases(cases);
}
