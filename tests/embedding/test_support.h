/*
 * Starts the test module through the C embedding API from plain Qt strings. The options become a
 * properties struct and then an engine, which a view controller takes over behind an owning
 * pointer. The other helpers lead on from there: from a view to its Qt window, from an engine to a
 * messenger, and into the test module's library by way of two functions it exports. Those two
 * report on a module that has run, so a start has to come first.
 */
#pragma once

#include <QByteArrayList>
#include <QLibrary>
#include <QQuickWindow>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "proctyl/embedding.h"
#include "proctyl/module.h"

namespace proctyl::test {

struct EngineOptions {
    QStringList arguments;
    QString module = QStringLiteral(PROCTYL_TEST_MODULE);
    const char* entry = nullptr;
    QString assets = QStringLiteral("assets");
};

inline ProctylEngineRef createEngine(const EngineOptions& options) {
    const std::wstring assets = options.assets.toStdWString();
    const std::wstring module = options.module.toStdWString();
    // utf8 owns the bytes that argv points to. It is complete before the first pointer is taken
    // and lives until the create call has returned.
    QByteArrayList utf8;
    std::vector<const char*> argv;
    for (const QString& argument : options.arguments) {
        utf8.append(argument.toUtf8());
    }
    for (const QByteArray& argument : utf8) {
        argv.push_back(argument.constData());
    }
    ProctylEngineProperties properties = {};
    properties.assets_path = assets.c_str();
    properties.icu_data_path = L"icudtl.dat";
    properties.module_library_path = module.c_str();
    properties.entry_point_name = options.entry;
    properties.entry_point_argc = static_cast<int>(argv.size());
    // Without arguments argc is 0 and argv is null.
    properties.entry_point_argv = argv.empty() ? nullptr : argv.data();
    return ProctylEngineCreate(&properties);
}

struct ControllerDeleter {
    void operator()(ProctylViewController* controller) const {
        ProctylViewControllerDestroy(controller);
    }
};
using Controller = std::unique_ptr<ProctylViewController, ControllerDeleter>;

inline Controller startModule(const EngineOptions& options, int width = 200, int height = 150) {
    ProctylEngineRef engine = createEngine(options);
    // A failed engine gives an empty Controller, so callers check just the one pointer.
    return Controller(engine != nullptr ? ProctylViewControllerCreate(width, height, engine)
                                        : nullptr);
}

inline QQuickWindow* quickWindow(ProctylViewRef view) {
    // qobject_cast gives null if the toolkit window is not a QQuickWindow.
    return qobject_cast<QQuickWindow*>(static_cast<QWindow*>(ProctylViewGetToolkitWindow(view)));
}

inline ProctylMessengerRef messengerOf(ProctylEngineRef engine) {
    return ProctylPluginRegistrarGetMessenger(ProctylEngineGetPluginRegistrar(engine, "test"));
}

// The test module's view of its last start (same library, so the same loaded copy).
inline ModuleHost* testModuleHost() {
    using Hook = ModuleHost* (*)();
    return reinterpret_cast<Hook>(
        QLibrary(QStringLiteral(PROCTYL_TEST_MODULE)).resolve("proctyl_test_module_host"))();
}

inline QString testModuleEntry() {
    using Hook = const char* (*)();
    return QString::fromUtf8(reinterpret_cast<Hook>(
        QLibrary(QStringLiteral(PROCTYL_TEST_MODULE)).resolve("proctyl_test_module_entry"))());
}

}  // namespace proctyl::test
