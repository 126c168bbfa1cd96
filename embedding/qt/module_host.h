/*
 * Declares the module's host object, which borrows the engine, window and frame scheduler by
 * reference, so all three must stay valid while it is used.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "proctyl/module.h"

struct ProctylEngine;
class QQuickWindow;

namespace proctyl::embedding {

class FrameScheduler;

// What the module sees of the view controller that runs it.
class ViewModuleHost final : public ModuleHost {
public:
    ViewModuleHost(ProctylEngine& engine, QQuickWindow& window, FrameScheduler& frames);
    ~ViewModuleHost() override;

    QQmlEngine& qmlEngine() override;
    void setRootItem(QQuickItem* root) override;
    MethodChannels& channels() override;
    QString assetsPath() const override;
    QStringList arguments() const override;
    void fail(const QString& reason) override;

private:
    ProctylEngine& engine_;
    QQuickWindow& window_;
    FrameScheduler& frames_;
    // Owned here; reads as null once the item is destroyed elsewhere, so it is not deleted twice.
    QPointer<QQuickItem> root_;
};

}  // namespace proctyl::embedding
