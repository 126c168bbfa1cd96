#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "app/host_controller/host_update_info.h"
#include "state/container.h"

class QQuickItem;
class QQuickWindow;

namespace proctyl {

// When the update section asks about an offered update by itself: right after the frame that
// shows the offer, and only while the section's page is the one on top — the navigator's current
// page, with none of the program's dialogs or menus over it. When that changes it tries again.
// What it asks and whether it still should is the section's own decision (`ask`).
class UpdatePrompt : public QObject {
    Q_OBJECT

public:
    using Ask = std::function<void(const HostUpdateInfo&)>;

    // `section` is the section's item; the prompt goes with its owner.
    UpdatePrompt(QQuickItem* section, state::Container& container, Ask ask, QObject* owner);

    // The update on offer now (none: nothing is offered). Every call is a chance to ask.
    void offer(std::optional<HostUpdateInfo> info);

private slots:
    void surroundingsChanged();

private:
    void watchNavigator(QQuickWindow* window);
    void askAfterTheFrame();
    bool onTop() const;

    QPointer<QQuickItem> section_;
    state::Container& container_;
    Ask ask_;
    state::Subscription coversWatch_;
    QMetaObject::Connection navigatorWatch_;
    std::optional<HostUpdateInfo> offered_;
    bool queued_ = false;
};

}  // namespace proctyl
