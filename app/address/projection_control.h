#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include "app/platform/holder_watch.h"
#include "app/projection/display_choice_list.h"
#include "app/projection/display_watch.h"

namespace proctyl {

// "Project address and QR code": with two displays or more, the menu of displays; the
// projection on a display of its own while the panel stays usable, or on the panel's screen as
// a page over the panel; and, while a display of its own shows it, where it is and how to stop
// it. Given by the main page's model, which hands it the addresses.
class ProjectionControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the page's model")
    // The panel's window: "this screen" is the display it is on.
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    // The menu's rows; empty with a single display, when the button projects at once.
    Q_PROPERTY(proctyl::DisplayChoiceList* choices READ choices CONSTANT)
    Q_PROPERTY(bool projecting READ projecting NOTIFY changed)
    // "Projecting onto …", while a display of its own shows the projection.
    Q_PROPERTY(QString projectingText READ projectingText NOTIFY changed)

public:
    explicit ProjectionControl(QObject* parent = nullptr);

    // Follows the holders of the engine that made `viewObject`.
    void start(const QObject* viewObject);
    void setUrls(const QStringList& urls) { urls_ = urls; }

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);
    DisplayChoiceList* choices() { return &choices_; }
    bool projecting() const { return projecting_; }
    QString projectingText() const { return projectingText_; }

    // The project button without a menu, or "This screen": the page over the panel, full screen
    // on the panel's display, above `context` (the address card).
    Q_INVOKABLE void projectHere(QQuickItem* context);
    // Reads the displays anew (the menu opens: the panel may have moved to another display).
    Q_INVOKABLE void refreshChoices();
    // A row of the menu.
    Q_INVOKABLE void projectOn(int row, QQuickItem* context);
    // "Stop projecting".
    Q_INVOKABLE void stop();

signals:
    void windowChanged();
    void changed();
    // A projection ended (any way): the keyboard goes back to the project button.
    void closed();

private:
    void projectorChanged();

    HolderWatch holders_;
    DisplayWatch displays_;
    DisplayChoiceList choices_;
    QPointer<QQuickWindow> window_;
    QStringList urls_;
    bool projecting_ = false;
    QString projectingText_;
};

}  // namespace proctyl
