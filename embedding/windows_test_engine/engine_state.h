#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "proctyl/embedding.h"

// The test engine's objects behind the embedding's opaque handles.

struct MethodCallHandler {
    ProctylMethodCallHandler function = nullptr;
    void* user_data = nullptr;
};

// The method channels of one engine, by channel name.
struct ProctylMessenger {
    std::map<std::string, MethodCallHandler> handlers;
};

struct ProctylPluginRegistrar {
    ProctylEngine* engine = nullptr;
    std::string name;
};

struct TopLevelWindowProcDelegate {
    ProctylPluginRegistrarRef registrar = nullptr;
    ProctylWindowProcDelegate delegate = nullptr;
    void* user_data = nullptr;
};

struct ProctylEngine {
    ~ProctylEngine();

    ProctylMessenger messenger;
    std::map<std::string, std::unique_ptr<ProctylPluginRegistrar>> registrars;
    std::vector<TopLevelWindowProcDelegate> delegates;
    ProctylFrameCallback next_frame_callback = nullptr;
    void* next_frame_user_data = nullptr;
    ProctylView* view = nullptr;
};

struct ProctylView {
    ~ProctylView();

    HWND window = nullptr;
    ProctylEngine* engine = nullptr;
};

// Owns the engine, then the view, so the view goes first.
struct ProctylViewController {
    std::unique_ptr<ProctylEngine> engine;
    std::unique_ptr<ProctylView> view;
};
