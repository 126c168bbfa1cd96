/*
 * Keeps the four owned objects of one view together, with moduleHost last because it refers to the
 * others.
 */
#pragma once

#include <memory>

#include "engine.h"
#include "first_frame.h"
#include "module_host.h"
#include "view.h"

struct ProctylViewController {
    ~ProctylViewController();

    std::unique_ptr<ProctylEngine> engine;
    std::unique_ptr<ProctylView> view;
    std::unique_ptr<proctyl::embedding::FrameScheduler> frames;
    std::unique_ptr<proctyl::embedding::ViewModuleHost> moduleHost;
};
