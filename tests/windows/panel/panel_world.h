#pragma once

#include <string>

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
inline constexpr char kRunningTitleVi[] = "Máy chủ thi đang chạy";
inline constexpr char kNotRunningTitle[] = "The exam server is not running";

RECT WindowRect(HWND window);
// The panel's window as the screen shows it once it has settled, into ShotFolder() as <name>.bmp
// for people to look at; also given back for checks.
ScreenImage SaveShot(const PanelRun& panel, const std::wstring& name);
