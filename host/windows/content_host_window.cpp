/*
 * Hosts the engine's view inside a top-level window. Once the base window exists, it creates the
 * engine and a controller sized to the client area, registers the plugins, attaches the view and
 * asks for the first frame, which shows the window. While the controller exists, each window
 * message is offered to it before the base class.
 */
#include "content_host_window.h"

#include <cstdio>

#include "engine_properties.h"
#include "plugin_registrant.h"

ContentHostWindow::ContentHostWindow(const EngineStartup& startup) : startup_(startup) {}

bool ContentHostWindow::OnCreated() {
    if (!Win32Window::OnCreated()) {
        return false;
    }
    const RECT area = ClientArea();
    const EngineProperties properties(startup_);
    ProctylEngineRef engine = ProctylEngineCreate(properties.get());
    // A missing engine is not handed on: the view controller's contract has no case for it.
    controller_.reset(
        engine != nullptr
            ? ProctylViewControllerCreate(area.right - area.left, area.bottom - area.top, engine)
            : nullptr);
    ProctylViewRef view =
        controller_ != nullptr ? ProctylViewControllerGetView(controller_.get()) : nullptr;
    if (view == nullptr) {
        std::fputs("Failed to create view controller.\n", stderr);
        return false;
    }
    RegisterPlugins(engine);
    AttachContent(ProctylViewGetHWND(view));
    // Shown at the first frame, never as an empty window.
    ProctylEngineSetNextFrameCallback(engine, &ContentHostWindow::ShowAtFirstFrame, this);
    ProctylViewControllerForceRedraw(controller_.get());
    return true;
}

void ContentHostWindow::OnDestroying() {
    // Released before the base class tears down its part; from here on, HandleMessage finds no
    // controller and goes straight to the base class.
    controller_.reset();
    Win32Window::OnDestroying();
}

LRESULT ContentHostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (controller_ != nullptr) {
        LRESULT result = 0;
        // A message claimed here ends with the engine's or plugin's result. The base class does
        // not see it, and a claimed WM_FONTCHANGE does not reload the fonts below.
        if (ProctylViewControllerHandleTopLevelWindowProc(controller_.get(), window, message,
                                                          wparam, lparam, &result)) {
            return result;
        }
    }
    if (message == WM_FONTCHANGE && controller_ != nullptr) {
        ProctylEngineReloadSystemFonts(ProctylViewControllerGetEngine(controller_.get()));
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

void ContentHostWindow::RegisterPlugins(ProctylEngineRef engine) {
    ScreenInfoPluginRegisterWithRegistrar(
        ProctylEngineGetPluginRegistrar(engine, kScreenInfoPluginName));
    UrlOpenerPluginRegisterWithRegistrar(
        ProctylEngineGetPluginRegistrar(engine, kUrlOpenerPluginName));
    WindowControlPluginRegisterWithRegistrar(
        ProctylEngineGetPluginRegistrar(engine, kWindowControlPluginName));
}

// Static, because the engine takes a plain function pointer; the window comes back through the
// user data.
void ContentHostWindow::ShowAtFirstFrame(void* window) {
    static_cast<ContentHostWindow*>(window)->ShowNormal();
}
