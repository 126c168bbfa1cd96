#include "update_prompt.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "app/platform/navigator.h"
#include "app/platform/page_cover.h"

namespace proctyl {

UpdatePrompt::UpdatePrompt(QQuickItem* section, state::Container& container, Ask ask,
                           QObject* owner)
    : QObject(owner), section_(section), container_(container), ask_(std::move(ask)) {
    coversWatch_ = container_.listen(pageCoversProvider, [this] { surroundingsChanged(); });
    if (section) {
        connect(section, &QQuickItem::windowChanged, this, &UpdatePrompt::watchNavigator);
        watchNavigator(section->window());
    }
}

void UpdatePrompt::offer(std::optional<HostUpdateInfo> info) {
    offered_ = std::move(info);
    if (offered_)
        askAfterTheFrame();
}

void UpdatePrompt::surroundingsChanged() {
    if (offered_)
        askAfterTheFrame();
}

// The navigator's page changes count as a chance too, since the section's page may be back on
// top.
void UpdatePrompt::watchNavigator(QQuickWindow* window) {
    disconnect(navigatorWatch_);
    if (!window)
        return;
    if (QQuickItem* navigator = navigatorOf(section_))
        navigatorWatch_ =
            connect(navigator, SIGNAL(currentItemChanged()), this, SLOT(surroundingsChanged()));
    surroundingsChanged();
}

void UpdatePrompt::askAfterTheFrame() {
    if (std::exchange(queued_, true))
        return;
    // After the frame: once the events queued now, the repaint that shows the offer among them,
    // are handled. Bound to this object, so it is dropped when the section has gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            queued_ = false;
            if (offered_ && onTop())
                ask_(*offered_);
        },
        Qt::QueuedConnection);
}

bool UpdatePrompt::onTop() const {
    return container_.read(pageCoversProvider) == 0 && pageIsCurrent(section_);
}

}  // namespace proctyl
