#include <algorithm>
#include <cstdio>
#include <string>

#include "plugins.h"
#include "proctyl/embedding.h"
#include "single_instance.h"

namespace {

constexpr int kWindowWidth = 760;
constexpr int kWindowHeight = 820;
constexpr const char* kWindowTitle = "Talvir Proctyl";

// Shown only once there is a frame, so the window never appears empty.
void ShowView(void* view) {
    ProctylViewShow(static_cast<ProctylViewRef>(view));
}

struct FrontRequests {
    SingleInstance* instance;
    ProctylViewRef view;
};

// A later start of the program asked for the panel.
void BringViewForward(int, void* requests) {
    auto* front = static_cast<FrontRequests*>(requests);
    if (front->instance->TakeRequests()) {
        ProctylViewBringToFront(front->view);
    }
}

int Fail() {
    std::fputs("Failed to create view controller.\n", stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // One panel per session: a second start brings the first forward and ends.
    SingleInstance instance;
    if (instance.role() == SingleInstance::Role::Second) {
        return 0;
    }

    const std::wstring assets_path = L"data/" PROCTYL_ASSET_FOLDER;

    ProctylEngineProperties properties = {};
    properties.assets_path = assets_path.c_str();
    properties.icu_data_path = L"data/icudtl.dat";
    properties.module_library_path = L"data/app.so";
    properties.entry_point_name = "";
    // Linux hands over arguments as bytes, UTF-8 on every supported system.
    properties.entry_point_argc = argc - 1;
    properties.entry_point_argv = argc > 1 ? const_cast<const char**>(argv + 1) : nullptr;

    ProctylEngineRef engine = ProctylEngineCreate(&properties);
    if (engine == nullptr) {
        return Fail();
    }
    // No larger than the room the screen gives windows beside the desktop's panels, or the
    // bottom of the page (the footer's links) would lie below the screen of a small laptop. The
    // window manager places the window inside that room.
    int width = kWindowWidth;
    int height = kWindowHeight;
    int room_width = 0;
    int room_height = 0;
    if (ProctylGetAvailableScreenSize(&room_width, &room_height) && room_width > 0 &&
        room_height > 0) {
        width = std::min(width, room_width);
        height = std::min(height, room_height);
    }
    ProctylViewControllerRef controller = ProctylViewControllerCreate(width, height, engine);
    if (controller == nullptr) {
        return Fail();
    }
    ProctylViewRef view = ProctylViewControllerGetView(controller);
    if (view == nullptr) {
        ProctylViewControllerDestroy(controller);
        return Fail();
    }
    ProctylViewSetTitle(view, kWindowTitle);
    RegisterPlugins(ProctylViewControllerGetEngine(controller));
    FrontRequests requests = {&instance, view};
    if (instance.ListeningSocket() >= 0) {
        ProctylWatchReadable(instance.ListeningSocket(), BringViewForward, &requests);
    }

    ProctylEngineSetNextFrameCallback(ProctylViewControllerGetEngine(controller), ShowView, view);
    ProctylViewControllerForceRedraw(controller);
    // 1 when the module could not show its page (it has said why on standard error).
    const int exit_code = ProctylRunEventLoop();

    ProctylViewControllerDestroy(controller);
    return exit_code;
}
