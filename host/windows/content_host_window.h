#pragma once

#include <memory>

#include "engine_startup.h"
#include "proctyl/embedding.h"
#include "win32_window.h"

// The program's top-level window: runs the UI engine with the application module, puts the
// engine's view in its client area and shows itself at the engine's first frame.
class ContentHostWindow : public Win32Window {
public:
    explicit ContentHostWindow(const EngineStartup& startup);
    ~ContentHostWindow() override = default;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool OnCreated() override;
    void OnDestroying() override;

private:
    struct ViewControllerDeleter {
        void operator()(ProctylViewControllerRef controller) const {
            ProctylViewControllerDestroy(controller);
        }
    };
    using OwnedViewController = std::unique_ptr<ProctylViewController, ViewControllerDeleter>;

    static void RegisterPlugins(ProctylEngineRef engine);
    static void ShowAtFirstFrame(void* window);

    EngineStartup startup_;
    // Declared last, so destruction drops it first; it owns the view and the engine.
    OwnedViewController controller_;
};
