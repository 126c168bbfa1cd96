#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class QScreen;

namespace proctyl {

// Tells when the displays change: one comes or goes, one changes its size or scale, the primary
// one changes, or the watched window moves to another display.
class DisplayWatch : public QObject {
    Q_OBJECT

public:
    explicit DisplayWatch(QObject* parent = nullptr);

    // The window whose display counts as "this screen"; null for none.
    void watchWindow(QWindow* window);
    QWindow* window() const { return window_; }

signals:
    void changed();

private:
    void follow(QScreen* screen);

    QPointer<QWindow> window_;
};

}  // namespace proctyl
