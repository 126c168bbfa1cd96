/*
 * Prepares the simulated server's files, brings a panel up to an expected status title, and looks
 * up texts and takes screenshots for the cases. PrepareRunningServer comes before the launch, so
 * that the panel finds the files on its first read. SaveShot needs a panel whose window was
 * already found.
 */
#include "panel_world.h"

#include "app/l10n/catalogue.h"
#include "channels/windows/wide_text.h"

namespace {

// Escapes only backslashes and quotes, so C:\logs becomes "C:\\logs"; the text must not contain
// control characters.
std::string JsonString(const std::string& utf8) {
    std::string quoted = "\"";
    for (const char c : utf8) {
        if (c == '\\' || c == '"') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string RunningState(const PanelCase& world, const std::string& url) {
    const std::string logs = proctyl::plugin_text::Utf8FromWide(world.SimRoot() + L"\\logs");
    return R"({"installed": true, "running": true, "responding": true, "autostart": true,
 "version": "1.4.2", "cliVersion": "1.4.2", "build": "317", "port": 8080,
 "urls": [)" +
           JsonString(url) + R"(], "logDir": )" + JsonString(logs) +
           R"(, "rootExists": true, "diskFreeBytes": 80000000000})";
}

std::string CatalogueText(const proctyl::Language& language, const char* key) {
    // The index is the distance from the start of the array, so `language` must refer to an
    // element of proctyl::languages itself, not to a copy.
    const auto index = static_cast<std::size_t>(&language - proctyl::languages.data());
    const char* text = proctyl::catalogueText(key, index);
    return text != nullptr ? text : "";
}

std::string UpToTheValue(const std::string& text) {
    // Without a "%1" find gives npos and the whole text comes back; "Since %1." gives "Since ".
    return text.substr(0, text.find("%1"));
}

std::wstring WideCode(const proctyl::Language& language) {
    return std::wstring(language.code.begin(), language.code.end());
}

void PrepareRunningServer(const PanelCase& world) {
    world.WriteFile(L"server\\state.json", RunningState(world));
    world.WriteFile(L"server\\sim.json", kNoNewVersion);
}

bool StartAndWaitForTitle(PanelCase& world, PanelRun& panel, const std::string& title) {
    Check& check = world.check();
    if (!check.Expect(panel.Started(), "the panel starts") ||
        !check.Expect(panel.WaitForWindow() != nullptr, "the panel's window shows")) {
        return false;
    }
    const auto view = panel.WaitForView(
        [&](const ViewDescription& shown) { return StatusTitle(shown) == title; });
    // Compared again because WaitForView also returns a description after a timeout; the failure
    // then names the title that was shown.
    return check.ExpectEqual(view ? StatusTitle(*view) : std::string("(no description)"), title,
                             "the status card's title");
}

RECT WindowRect(HWND window) {
    RECT area = {};
    GetWindowRect(window, &area);
    return area;
}

ScreenImage SaveShot(const PanelRun& panel, const std::wstring& name) {
    // The screen follows the scene a frame later: taken once two looks in a row agree (or after
    // a while, for a page that moves, such as a spinner).
    ScreenImage image = CaptureScreen(WindowRect(panel.Window()));
    WaitUntil(
        [&] {
            Sleep(100);
            ScreenImage again = CaptureScreen(WindowRect(panel.Window()));
            const bool settled = again.pixels == image.pixels;
            // Each look is compared with the one just before it, not with the first, so a page
            // that changes and then rests still counts as settled. After three seconds the latest
            // capture is saved anyway.
            image = std::move(again);
            return settled;
        },
        3000);
    image.SaveBmp(ShotFolder() + L"\\" + name + L".bmp");
    return image;
}
