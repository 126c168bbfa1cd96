// The title bar follows "AppsUseLightTheme". Wine accepts the DWM call but draws nothing, so the
// test engine records the host's DwmSetWindowAttribute calls (see import_hooks.cpp there).
#include <optional>
#include <string>

#include "groups.h"
#include "host_process.h"
#include "registry_value.h"

namespace {

// How the setting is put in the registry before the host starts. The type counts as well as the
// number: a 0 stored as text must not be taken for the DWORD 0.
enum class Stored { kDword, kString, kAbsent };

struct ThemeCase {
    const char* name;
    Stored stored;
    // Written as a number or as decimal text, depending on `stored`; not used for kAbsent.
    DWORD value;
    std::optional<int> dark;  // the 4-byte truth value asked of DWM; none: no call
};

// The exact log line for one call. It includes the window's handle, so a call made for another
// window does not match.
std::string DarkModeCall(HWND window, int dark) {
    return "DwmSetWindowAttribute window=" + Handle(window) +
           " attribute=20 value=" + std::to_string(dark) + " size=4";
}

void TitleBarFollowsSetting(Check& check, const ThemeCase& theme) {
    // Outlives the host, which is declared later and so destroyed first; the setting is restored
    // after that.
    ScopedRegistryValue setting(kPersonalizeKey, kLightThemeValue);
    switch (theme.stored) {
        case Stored::kDword:
            setting.SetDword(theme.value);
            break;
        case Stored::kString:
            setting.SetString(std::to_wstring(theme.value));
            break;
        case Stored::kAbsent:
            // The prefix may already hold the value, so absence has to be brought about too.
            setting.Remove();
            break;
    }
    HostProcess host({});
    HWND window = host.WaitForWindow();
    if (!check.Expect(window != nullptr, "the host opens its window")) {
        return;
    }
    // Read before the window is closed, so the counts below cover the start alone.
    const CallLog log = host.Log();
    if (theme.dark.has_value()) {
        // The value asked of DWM is the reverse of the setting: AppsUseLightTheme 0 expects dark
        // 1, and 1 expects dark 0.
        check.ExpectEqual(log.Count("DwmSetWindowAttribute"), 1u, "one DWM call");
        check.Expect(log.Has(DarkModeCall(window, *theme.dark)), "dark mode asked as expected");
        check.Expect(log.InOrder({"DwmSetWindowAttribute", "EngineCreate"}),
                     "themed before the engine starts");
    } else {
        check.ExpectEqual(log.Count("DwmSetWindowAttribute"), 0u, "no DWM call");
    }
    host.Close(window);
    if (check.Failed()) {
        PrintLog(log);
    }
}

void ColourisationChangeAppliesCurrentSetting(Check& check) {
    ScopedRegistryValue setting(kPersonalizeKey, kLightThemeValue);
    setting.SetDword(1);
    HostProcess host({});
    HWND window = host.WaitForWindow();
    if (!check.Expect(window != nullptr, "the host opens its window")) {
        return;
    }
    // Changing the registry while the host runs is the point here: the message carries no setting,
    // so the host has to read the value again to arrive at dark.
    setting.SetDword(0);
    // SendMessageW returns only after the window procedure has handled the message, so the log
    // read next can be expected to hold the second call.
    SendMessageW(window, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    const CallLog log = host.Log();
    check.Expect(log.InOrder({DarkModeCall(window, 0), DarkModeCall(window, 1)}),
                 "light at the start, dark after the change");
    host.Close(window);
}

}  // namespace

std::vector<TestCase> ThemeTests() {
    std::vector<TestCase> cases;
    const ThemeCase theme_cases[] = {
        {"0 asks for a dark title bar", Stored::kDword, 0, 1},
        {"1 asks for a light title bar", Stored::kDword, 1, 0},
        {"absent leaves the system default", Stored::kAbsent, 0, std::nullopt},
        {"a text value leaves the system default", Stored::kString, 0, std::nullopt},
    };
    for (const ThemeCase& theme : theme_cases) {
        // Copies the case, since `theme_cases` ends with this function and the tests run later.
        cases.push_back({std::string("AppsUseLightTheme ") + theme.name,
                         [theme](Check& check) { TitleBarFollowsSetting(check, theme); }});
    }
    cases.push_back({"a colourisation change applies the current setting",
                     ColourisationChangeAppliesCurrentSetting});
    return cases;
}
