#include "engine.h"

#include <QGuiApplication>

#include "log.h"
#include "paths.h"

namespace {

// QGuiApplication keeps references to argc and argv for the life of the process. The host's own
// arguments are not passed: they belong to the module, and Qt would take options such as
// -platform out of them.
int applicationArgc = 1;
char applicationName[] = "proctyl";
char* applicationArgv[] = {applicationName, nullptr};

bool ensureGuiApplication() {
    if (QCoreApplication::instance() == nullptr) {
        // Lives as long as the process: engines may come and go, the application may not.
        new QGuiApplication(applicationArgc, applicationArgv);
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        qCInfo(lcEmbedding) << "the process has a QCoreApplication; Qt Quick needs a GUI one";
        return false;
    }
    return true;
}

QStringList argumentsOf(const ProctylEngineProperties& properties) {
    QStringList arguments;
    if (properties.entry_point_argv == nullptr) {
        return arguments;
    }
    for (int i = 0; i < properties.entry_point_argc; ++i) {
        arguments.append(QString::fromUtf8(properties.entry_point_argv[i]));
    }
    return arguments;
}

}  // namespace

ProctylEngine::~ProctylEngine() {
    // The QLibrary goes without unload(): the module's QML types, metatypes and resources stay
    // registered with Qt's process-wide registries, which would then point into unmapped code.
    // The OS handle stays open until the process ends.
}

void ProctylEngine::frameProduced() {
    const ProctylFrameCallback callback = std::exchange(nextFrameCallback, nullptr);
    void* const userData = std::exchange(nextFrameUserData, nullptr);
    if (callback != nullptr) {
        callback(userData);
    }
}

ProctylEngineRef ProctylEngineCreate(const ProctylEngineProperties* properties) {
    using proctyl::embedding::resolvePath;
    if (properties == nullptr || !ensureGuiApplication()) {
        return nullptr;
    }
    const QString base = proctyl::embedding::executableFolder();
    auto engine = std::make_unique<ProctylEngine>();
    engine->assetsPath = resolvePath(properties->assets_path, base);
    // Accepted for the hosts' common start-up record; Qt uses the system's ICU and needs no file.
    engine->icuDataPath = resolvePath(properties->icu_data_path, base);
    engine->arguments = argumentsOf(*properties);

    const QString modulePath = resolvePath(properties->module_library_path, base);
    engine->module = std::make_unique<QLibrary>(modulePath);
    if (modulePath.isEmpty() || !engine->module->load()) {
        qCInfo(lcEmbedding) << "cannot load the module" << modulePath << ":"
                            << engine->module->errorString();
        return nullptr;
    }
    const char* entryName = properties->entry_point_name;
    if (entryName == nullptr || *entryName == '\0') {
        entryName = PROCTYL_MODULE_DEFAULT_ENTRY;
    }
    engine->entry = reinterpret_cast<ProctylModuleEntry>(engine->module->resolve(entryName));
    if (engine->entry == nullptr) {
        qCInfo(lcEmbedding) << "the module" << modulePath << "has no entry" << entryName;
        return nullptr;
    }

    engine->qmlEngine = std::make_unique<QQmlEngine>();
    // Qt 6.4 does not look there by itself; modules built into resources live there.
    engine->qmlEngine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    return engine.release();
}

bool ProctylEngineDestroy(ProctylEngineRef engine) {
    if (engine == nullptr) {
        return false;
    }
    delete engine;
    return true;
}

void ProctylEngineSetNextFrameCallback(ProctylEngineRef engine, ProctylFrameCallback callback,
                                       void* user_data) {
    if (engine == nullptr) {
        return;
    }
    engine->nextFrameCallback = callback;
    engine->nextFrameUserData = user_data;
}
