// What an application module sees of the engine that runs it. Unlike embedding.h this side is Qt:
// the module is a Qt Quick program, and the engine hands it its QML engine and its channels.
#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <functional>

class QQmlEngine;
class QQuickItem;

namespace proctyl {

// The answer to one method call of the module.
struct MethodReply {
    enum class Kind { Success, Error, NoHandler };
    Kind kind = Kind::NoHandler;
    QJsonValue value;   // Success
    QString errorCode;  // Error
    QString errorMessage;
    QJsonValue errorDetails;
};

// The module's end of the method channels to the native plugins.
class MethodChannels {
public:
    virtual ~MethodChannels() = default;
    // Sends a call. `reply` runs exactly once, always later (never inside this call), on the UI
    // thread; with Kind::NoHandler when no native side answers the channel or the method.
    virtual void invoke(const QString& channel, const QString& method, const QJsonValue& arguments,
                        std::function<void(MethodReply)> reply) = 0;
};

class ModuleHost {
public:
    virtual ~ModuleHost() = default;
    virtual QQmlEngine& qmlEngine() = 0;
    // Places the module's root item in the view, filling it; the engine owns it from then on.
    // The first frame is produced only once a root is set.
    virtual void setRootItem(QQuickItem* root) = 0;
    virtual MethodChannels& channels() = 0;
    // Absolute folder of the module's assets.
    virtual QString assetsPath() const = 0;
    // The host's command-line arguments after the program name.
    virtual QStringList arguments() const = 0;
    // Writes `reason` to standard error as one line and ends the program with exit code 1 once
    // control is back in the event loop: for a module that cannot show its page, which would
    // otherwise run on with no window.
    virtual void fail(const QString& reason) = 0;
};

}  // namespace proctyl

// The entry point a module exports under this name (the default entry); the engine calls it once,
// when the view controller starts the module. It may return before the root is set.
#define PROCTYL_MODULE_DEFAULT_ENTRY "proctyl_module_main"
extern "C" {
using ProctylModuleEntry = void (*)(proctyl::ModuleHost* host);
}
