#pragma once

#include <string>

#include "app/l10n/languages.h"
#include "panel_case.h"
#include "screen_image.h"

// The simulated server's files for the usual situation: installed, running and answering on port
// 8080 at one fixed address, administrator not created yet, and no newer version offered (the
// update prompt would open by itself and cover the page).
std::string RunningState(const PanelCase& world,
                         const std::string& url = "http://192.0.2.10:8080/");
inline constexpr char kNoNewVersion[] = R"({"latest": "1.4.2", "commandMs": 50})";

// Writes state.json and sim.json for the usual situation.
void PrepareRunningServer(const PanelCase& world);

// The panel of this world, started and shown with its status read; false (and a failed check)
// when it does not get there.
bool StartAndWaitForTitle(PanelCase& world, PanelRun& panel, const std::string& title);

inline constexpr char kRunningTitle[] = "The exam server is running";
inline constexpr char kNotRunningTitle[] = "The exam server is not running";

// The catalogue's text of `key` in the language of `language` (UTF-8, as the panel shows it), or
// "" when there is none; cases that run in each language of the list look their texts up here.
std::string CatalogueText(const proctyl::Language& language, const char* key);
// `text` up to the first value it takes (%1).
std::string UpToTheValue(const std::string& text);
// A language's code, for names of files.
std::wstring WideCode(const proctyl::Language& language);

RECT WindowRect(HWND window);
// The panel's window as the screen shows it once it has settled, into ShotFolder() as <name>.bmp
// for people to look at; also given back for checks.
ScreenImage SaveShot(const PanelRun& panel, const std::wstring& name);
