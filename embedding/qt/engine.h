#pragma once

#include <QLibrary>
#include <QQmlEngine>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

#include "messenger.h"
#include "plugin_registrar.h"
#include "proctyl/embedding.h"
#include "proctyl/module.h"

struct ProctylView;

// The loaded module and everything the view controller needs to run it.
struct ProctylEngine {
    ~ProctylEngine();

    // Calls the next-frame callback, if one is set, and drops it.
    void frameProduced();

    QString assetsPath;
    QString icuDataPath;
    QStringList arguments;
    // Never unloaded, see the destructor.
    std::unique_ptr<QLibrary> module;
    ProctylModuleEntry entry = nullptr;
    std::unique_ptr<QQmlEngine> qmlEngine;
    ProctylMessenger messenger;
    std::map<std::string, std::unique_ptr<ProctylPluginRegistrar>> registrars;
    // Set while a view controller runs the engine.
    ProctylView* view = nullptr;

    ProctylFrameCallback nextFrameCallback = nullptr;
    void* nextFrameUserData = nullptr;
};
