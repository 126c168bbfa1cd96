/*
 * Joins an engine and its view under one controller and logs the host's calls on them. Creation
 * takes the engine over, makes the view and links it back to the engine; destroying the controller
 * ends both. The getters hand out pointers that the controller still owns, so they are not valid
 * after it is destroyed. Messages of the top-level window are offered to the plugins' delegates
 * first and then compared with the one message a test may have chosen.
 */
#include "behaviour.h"
#include "call_log.h"
#include "engine_state.h"
#include "test_engine_protocol.h"
#include "view_window.h"

ProctylViewControllerRef ProctylViewControllerCreate(int width, int height,
                                                     ProctylEngineRef engine) {
    LogCall("ViewControllerCreate width=%d height=%d engine=%p", width, height,
            static_cast<void*>(engine));
    if (engine == nullptr) {
        return nullptr;
    }
    // The controller owns the engine from here on, also when creation fails.
    auto controller = std::make_unique<ProctylViewController>();
    controller->engine.reset(engine);
    if (CurrentBehaviour().fail_view) {
        LogCall("ViewControllerCreate failed");
        // Leaving here destroys the local controller and the engine with it, so the caller must
        // not use or destroy its engine pointer after a null return.
        return nullptr;
    }
    controller->view = CreateView(engine, width, height);
    if (controller->view == nullptr) {
        LogCall("ViewControllerCreate failed window");
        return nullptr;
    }
    // A borrowed pointer; the view stays owned by the controller.
    engine->view = controller->view.get();
    LogCall("ViewControllerCreate controller=%p view=%p", static_cast<void*>(controller.get()),
            static_cast<void*>(controller->view->window));
    // Ownership passes to the caller, who gives it back through ProctylViewControllerDestroy.
    return controller.release();
}

void ProctylViewControllerDestroy(ProctylViewControllerRef controller) {
    LogCall("ViewControllerDestroy controller=%p", static_cast<void*>(controller));
    delete controller;
}

ProctylEngineRef ProctylViewControllerGetEngine(ProctylViewControllerRef controller) {
    LogCall("ViewControllerGetEngine");
    return controller->engine.get();
}

ProctylViewRef ProctylViewControllerGetView(ProctylViewControllerRef controller) {
    LogCall("ViewControllerGetView");
    return controller->view.get();
}

void ProctylViewControllerForceRedraw(ProctylViewControllerRef controller) {
    LogCall("ViewControllerForceRedraw");
    RequestFrame(*controller->view);
}

bool ProctylViewControllerHandleTopLevelWindowProc(ProctylViewControllerRef controller, HWND window,
                                                   UINT message, WPARAM wparam, LPARAM lparam,
                                                   LRESULT* result) {
    const Behaviour& behaviour = CurrentBehaviour();
    for (const TopLevelWindowProcDelegate& entry : controller->engine->delegates) {
        // Delegates are asked in list order, and the first to return true ends the search: later
        // ones do not see the message, and the result is left as that delegate set it.
        if (entry.delegate(window, message, wparam, lparam, entry.user_data, result)) {
            if (behaviour.log_messages) {
                LogCall("TopLevelWindowProc message=0x%04x handled=1 by=%s", message,
                        entry.registrar->name.c_str());
            }
            return true;
        }
    }
    // Zero means that no message is chosen, so message 0 never matches. With 0x0400 chosen,
    // message 0x0400 returns true with 0x5EED as its result and is logged even when message
    // logging is off.
    const bool handled = behaviour.handled_message != 0 && message == behaviour.handled_message;
    if (handled) {
        *result = test_engine::kHandledResult;
    }
    if (behaviour.log_messages || handled) {
        LogCall("TopLevelWindowProc message=0x%04x handled=%d", message, handled ? 1 : 0);
    }
    return handled;
}

HWND ProctylViewGetHWND(ProctylViewRef view) {
    LogCall("ViewGetHWND window=%p", static_cast<void*>(view->window));
    return view->window;
}
