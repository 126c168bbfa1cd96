/*
 * Builds and tears down the engine, view, frame scheduler and module host behind one controller
 * handle. Creation connects them and ends by calling the module's entry with the finished host.
 * Destruction starts with the host and ends with the engine, whose QML engine goes ahead of the
 * rest.
 */
#include "view_controller.h"

ProctylViewController::~ProctylViewController() {
    // The root, the window, the QML engine, then the module; its library stays loaded (see
    // ~ProctylEngine).
    moduleHost.reset();
    frames.reset();
    if (engine) {
        // The engine outlives the view here, so its pointer is cleared first.
        engine->view = nullptr;
    }
    view.reset();
    if (engine) {
        engine->qmlEngine.reset();
    }
    engine.reset();
}

ProctylViewControllerRef ProctylViewControllerCreate(int width, int height,
                                                     ProctylEngineRef engine) {
    if (engine == nullptr) {
        return nullptr;
    }
    auto controller = std::make_unique<ProctylViewController>();
    // From here on the controller owns the engine, so the caller must not destroy it separately.
    controller->engine.reset(engine);
    controller->view = std::make_unique<ProctylView>(width, height);
    QQuickWindow& window = controller->view->window;
    // Asynchronous QML loading in the module is paced by this window's frames.
    engine->qmlEngine->setIncubationController(window.incubationController());
    engine->view = controller->view.get();

    // The callback holds a raw engine pointer; the destructor therefore drops the scheduler before
    // the engine.
    controller->frames = std::make_unique<proctyl::embedding::FrameScheduler>(
        window, [engine] { engine->frameProduced(); });
    controller->moduleHost =
        std::make_unique<proctyl::embedding::ViewModuleHost>(*engine, window, *controller->frames);
    engine->entry(controller->moduleHost.get());
    return controller.release();
}

void ProctylViewControllerDestroy(ProctylViewControllerRef controller) {
    delete controller;
}

ProctylEngineRef ProctylViewControllerGetEngine(ProctylViewControllerRef controller) {
    return controller != nullptr ? controller->engine.get() : nullptr;
}

ProctylViewRef ProctylViewControllerGetView(ProctylViewControllerRef controller) {
    return controller != nullptr ? controller->view.get() : nullptr;
}

void ProctylViewControllerForceRedraw(ProctylViewControllerRef controller) {
    if (controller != nullptr) {
        controller->frames->requestFrame();
    }
}
