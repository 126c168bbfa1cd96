#include <windows.h>

#include <memory>

#include "command_line.h"
#include "console.h"
#include "content_host_window.h"
#include "engine_startup.h"
#include "library_search.h"
#include "single_instance.h"

namespace {

constexpr wchar_t kWindowTitle[] = L"Talvir Proctyl";
constexpr Origin kWindowOrigin = {10, 10};
constexpr Extent kWindowExtent = {760, 820};

// The quit message's code: 0 when the window was closed, 1 when the module could not show its
// page (it has said why on standard error).
int RunMessageLoop() {
    MSG message;
    BOOL got;
    // Also ends on -1 (an invalid call), which would otherwise spin for ever.
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Before anything may load a library: never from the current folder.
    RestrictLibrarySearch();
    // One panel per session: a second start brings the first forward and ends.
    const SingleInstance instance;
    if (!instance.IsFirst()) {
        BringFirstPanelToFront();
        return 0;
    }
    AttachConsoleForOutput();
    // A single-threaded apartment for the shell calls of the plugins; the program works without it.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineStartup startup = MakeEngineStartup(L"data");
    startup.entry_point_arguments = CommandLineArgumentsUtf8();

    auto window = std::make_unique<ContentHostWindow>(startup);
    if (!window->Open(kWindowTitle, kWindowOrigin, kWindowExtent)) {
        window.reset();
        return 1;
    }
    window->SetQuitWhenClosed(true);
    const int exit_code = RunMessageLoop();

    CoUninitialize();
    window.reset();
    return exit_code;
}
