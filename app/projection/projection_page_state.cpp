/*
 * Holds a list of addresses and the index of the one shown, and works out the displayed texts from
 * these two on each read, so no stored copy can go stale.
 */
#include "projection_page_state.h"

#include <QDebug>
#include <QQuickItem>
#include <exception>

#include "app/platform/navigator.h"
#include "projection_address.h"

namespace proctyl {

ProjectionPageState::ProjectionPageState(QObject* parent) : QObject(parent) {}

void ProjectionPageState::setUrls(const QStringList& urls) {
    if (urls == urls_)
        return;
    urls_ = urls;
    // The old index may lie beyond the end of a shorter list, so it goes back to the first address
    // before listeners read it.
    selectedIndex_ = 0;
    emit changed();
}

QString ProjectionPageState::shownUrl() const {
    // An empty list gives an empty string here, as value() tolerates an index out of range.
    return urls_.value(selectedIndex_);
}

QString ProjectionPageState::largeText() const {
    return projectionAddress(shownUrl()).largeText();
}

QStringList ProjectionPageState::hosts() const {
    QStringList hosts;
    for (const QString& url : urls_) hosts << projectionAddress(url).host;
    return hosts;
}

void ProjectionPageState::select(int index) {
    if (index == selectedIndex_ || index < 0 || index >= urls_.size())
        return;
    selectedIndex_ = index;
    emit changed();
}

void ProjectionPageState::close() {
    // Listeners must not delete the page at once, because parent() is still read below;
    // Projector::end() defers its deletion for that.
    emit closeRequested();
    try {
        removePage(qobject_cast<QQuickItem*>(parent()));
    } catch (const std::exception& error) {
        // Called from QML, where an exception would end the program.
        qWarning().noquote() << "The projection page could not be closed:" << error.what();
    }
}

bool ProjectionPageState::handleKey(int key, int modifiers) {
    if (key != Qt::Key_Escape || modifiers != Qt::NoModifier)
        return false;
    close();
    return true;
}

}  // namespace proctyl
