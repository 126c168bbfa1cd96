// A stand-in application module for the embedding's tests. Its arguments choose what it does:
//   --color=#rrggbb          colour of its root (a solid rectangle), default #1e8c5a
//   --root-delay-ms=N        sets its root N ms after the entry
//   --root-when-answered     sets its root once "proctyl.test/root" answers "release"
//   --call-at-start          calls "proctyl.test/startup" "started" with its arguments
//   --quit-after-first-frame after its first frame on screen, prints a JSON report of what it
//                            saw to standard output and quits the application
//   --fail=REASON            sets no root and ends the program through the host's fail(REASON)
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <type_traits>

#include "proctyl/module.h"

#define PROCTYL_TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

proctyl::ModuleHost* lastHost = nullptr;
const char* lastEntry = nullptr;

// The value of "--name=value", an empty string for a bare "--name", a null string when absent.
QString option(const QStringList& arguments, const QString& name) {
    const QString flag = QStringLiteral("--") + name;
    for (const QString& argument : arguments) {
        if (argument == flag) {
            return QStringLiteral("");
        }
        if (argument.startsWith(flag + QLatin1Char('='))) {
            return argument.mid(flag.size() + 1);
        }
    }
    return {};
}

void printReport(proctyl::ModuleHost& host, QQuickWindow& window) {
    const QJsonObject report{
        {QStringLiteral("arguments"), QJsonArray::fromStringList(host.arguments())},
        {QStringLiteral("assets"), host.assetsPath()},
        {QStringLiteral("visible"), window.isVisible()},
        {QStringLiteral("title"), window.title()},
        {QStringLiteral("width"), window.width()},
        {QStringLiteral("height"), window.height()},
    };
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(),
               stdout);
    std::fflush(stdout);
}

void quitAfterFirstFrameOnScreen(proctyl::ModuleHost& host, QQuickItem& root) {
    QQuickWindow* window = root.window();
    auto done = std::make_shared<bool>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &root,
        [&host, window, done] {
            if (*done || !window->isVisible()) {
                return;
            }
            *done = true;
            printReport(host, *window);
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

void setRoot(proctyl::ModuleHost& host) {
    const QStringList arguments = host.arguments();
    QQmlComponent component(&host.qmlEngine());
    component.setData("import QtQuick\nRectangle {}", QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (root == nullptr) {
        std::fputs(qPrintable(component.errorString()), stderr);
        return;
    }
    const QString color = option(arguments, QStringLiteral("color"));
    root->setProperty("color", QColor(color.isEmpty() ? QStringLiteral("#1e8c5a") : color));
    host.setRootItem(root);
    if (!option(arguments, QStringLiteral("quit-after-first-frame")).isNull()) {
        quitAfterFirstFrameOnScreen(host, *root);
    }
}

void start(proctyl::ModuleHost* host, const char* entry) {
    lastHost = host;
    lastEntry = entry;
    const QStringList arguments = host->arguments();
    if (!option(arguments, QStringLiteral("call-at-start")).isNull()) {
        host->channels().invoke(QStringLiteral("proctyl.test/startup"), QStringLiteral("started"),
                                QJsonArray::fromStringList(arguments), [](proctyl::MethodReply) {});
    }
    const QString delay = option(arguments, QStringLiteral("root-delay-ms"));
    const QString failure = option(arguments, QStringLiteral("fail"));
    if (!failure.isNull()) {
        host->fail(failure);
    } else if (!delay.isNull()) {
        QTimer::singleShot(delay.toInt(), &host->qmlEngine(), [host] { setRoot(*host); });
    } else if (!option(arguments, QStringLiteral("root-when-answered")).isNull()) {
        host->channels().invoke(QStringLiteral("proctyl.test/root"), QStringLiteral("release"),
                                QJsonValue(), [host](proctyl::MethodReply) { setRoot(*host); });
    } else {
        setRoot(*host);
    }
}

}  // namespace

PROCTYL_TEST_EXPORT void proctyl_module_main(proctyl::ModuleHost* host) {
    start(host, "default");
}

PROCTYL_TEST_EXPORT void proctyl_test_module_alt_main(proctyl::ModuleHost* host) {
    start(host, "alt");
}

static_assert(std::is_same_v<decltype(&proctyl_module_main), ProctylModuleEntry>);

// For the tests in the same process: the host of the last start and the entry it came through.
PROCTYL_TEST_EXPORT proctyl::ModuleHost* proctyl_test_module_host() {
    return lastHost;
}

PROCTYL_TEST_EXPORT const char* proctyl_test_module_entry() {
    return lastEntry;
}
