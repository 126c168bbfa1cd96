/*
 * Keeps at most one projection window and publishes what it is doing as notifier state. Whether
 * the projection is stopped by close(), by its page, by a lost display or by the next open(), it
 * goes through end().
 */
#include "projector.h"

#include <QDebug>
#include <QQuickWindow>
#include <exception>

#include "projection_window.h"

namespace proctyl {

state::NotifierProvider<Projector> projectorProvider("projectorProvider",
                                                     [] { return std::make_shared<Projector>(); });

Projector::~Projector() {
    // The window is also a QObject child of the panel; if the panel deleted it first, the QPointer
    // is null and the delete does nothing.
    delete window_.data();
}

bool Projector::open(QQmlEngine& engine, QScreen& screen, const QString& display,
                     const QStringList& urls, QQuickWindow& panel) {
    // The old projection ends before the new window is tried, so a failure below leaves nothing
    // projected.
    if (window_)
        end(false);
    try {
        window_ = new ProjectionWindow(engine, screen, urls, panel);
    } catch (const std::exception& error) {
        qWarning().noquote() << "The projection could not be shown:" << error.what();
        return false;
    }
    panel_ = &panel;
    QObject::connect(window_, &ProjectionWindow::closed, window_, [this] { end(false); });
    QObject::connect(window_, &ProjectionWindow::disconnected, window_, [this] { end(true); });
    if (attached())
        setState({.projecting = true, .display = display, .disconnected = false});
    return true;
}

void Projector::close() {
    if (window_)
        end(false);
}

void Projector::end(bool disconnected) {
    ProjectionWindow* window = window_;
    // Cleared before the window is hidden, so a repeated call finds null and returns.
    window_ = nullptr;
    if (!window)
        return;
    // The keyboard goes back to the panel, where the person left it.
    const bool hadKeyboard = window->window() && window->window()->isActive();
    // Deleted later: the page that asked to close is still in its own handler.
    if (window->window())
        window->window()->hide();
    window->deleteLater();
    // Activity was read before hide(), since a hidden window is no longer active. Without that
    // check the panel would take the keyboard even when the projection never had it.
    if (panel_ && hadKeyboard)
        panel_->requestActivate();
    if (attached())
        setState({.projecting = false, .display = QString(), .disconnected = disconnected});
}

}  // namespace proctyl
