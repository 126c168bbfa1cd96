#pragma once

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <memory>

#include "support/view_items.h"

using testing_support::shownOnScreen;

// A real window of the kit's QML: one QML engine (with the kit imported through its static
// plugin) and one item built from inline QML that fills the window.
class KitView {
public:
    KitView();
    ~KitView();

    // Builds `qml` (which imports what it needs) as the window's root item and shows the window.
    bool show(const QByteArray& qml, QSize size = {800, 600});
    bool showUrl(const QUrl& url, QSize size = {800, 600});
    void resize(QSize size);

    QQmlEngine& engine() { return *engine_; }
    QQuickWindow& window() { return *window_; }
    QQuickItem* root() { return root_; }

    // The first item with this objectName below `under` (the root when null).
    QQuickItem* find(const QString& objectName, QQuickItem* under = nullptr) const;
    // The first one that is visible on screen (it and every ancestor visible and not transparent).
    QQuickItem* findVisible(const QString& objectName, QQuickItem* under = nullptr) const;
    QList<QQuickItem*> findAll(const QString& objectName, QQuickItem* under = nullptr) const;

    // Clicks the centre of an item, once the window has laid it out.
    void click(QQuickItem* item);

private:
    bool place(QObject* created, const QString& errors, QSize size);

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* root_ = nullptr;
};
