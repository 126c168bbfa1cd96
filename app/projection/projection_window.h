#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QScreen;

namespace proctyl {

// The projection in a window of its own, covering a display other than the panel's: the same
// page as on the panel's screen (address, QR code, selector, close button, Escape, the banner
// while the server does not answer). It belongs to the panel's window and goes with it.
class ProjectionWindow : public QObject {
    Q_OBJECT

public:
    // The page of `urls` made by `engine`, full screen on `screen`. Throws std::runtime_error
    // when the page cannot be made.
    ProjectionWindow(QQmlEngine& engine, QScreen& screen, const QStringList& urls,
                     QQuickWindow& panel);
    ~ProjectionWindow() override;

    QQuickWindow* window() const { return window_.get(); }
    QScreen* screen() const { return screen_; }

signals:
    // The page was closed (its button, Escape).
    void closed();
    // Its display is gone.
    void disconnected();

private:
    QPointer<QScreen> screen_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* page_ = nullptr;
};

}  // namespace proctyl
