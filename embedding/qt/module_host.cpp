/*
 * Serves a module from its engine's state and keeps its root item in the window at the window's
 * size.
 */
#include "module_host.h"

#include <QQuickWindow>
#include <cstdio>

#include "engine.h"
#include "first_frame.h"
#include "program_end.h"

namespace proctyl::embedding {

ViewModuleHost::ViewModuleHost(ProctylEngine& engine, QQuickWindow& window, FrameScheduler& frames)
    : engine_(engine), window_(window), frames_(frames) {}

ViewModuleHost::~ViewModuleHost() {
    delete root_;
}

QQmlEngine& ViewModuleHost::qmlEngine() {
    return *engine_.qmlEngine;
}

void ViewModuleHost::setRootItem(QQuickItem* root) {
    if (root == nullptr || root == root_) {
        return;
    }
    // Deleting the old root also drops its connections to the window's size signals; with no root
    // yet this does nothing.
    delete root_;
    root_ = root;
    // Keeps the QML garbage collector from deleting an item that this class deletes itself.
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    root->setParentItem(window_.contentItem());
    // The window's size, not the content item's: that one is sized only once the window shows.
    root->setSize(window_.size());
    QObject::connect(&window_, &QWindow::widthChanged, root, &QQuickItem::setWidth);
    QObject::connect(&window_, &QWindow::heightChanged, root, &QQuickItem::setHeight);
    // Comes last, so a frame requested earlier is scheduled with the root already placed and
    // sized.
    frames_.rootReady();
}

MethodChannels& ViewModuleHost::channels() {
    return engine_.messenger;
}

QString ViewModuleHost::assetsPath() const {
    return engine_.assetsPath;
}

QStringList ViewModuleHost::arguments() const {
    return engine_.arguments;
}

void ViewModuleHost::fail(const QString& reason) {
    // Line breaks inside the reason become single spaces, so the output stays one line.
    QString line = reason.simplified();
    line.append(QLatin1Char('\n'));
    std::fputs(line.toUtf8().constData(), stderr);
    std::fflush(stderr);
    endProgram(1);
}

}  // namespace proctyl::embedding
