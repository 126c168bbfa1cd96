#include "toast_host.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

namespace talvir::ui {

namespace {

// Every host alive, oldest first. Views live on the GUI thread only.
std::vector<TalvirToastHostBase*>& hosts() {
    static std::vector<TalvirToastHostBase*> all;
    return all;
}

QQuickWindow* windowOf(const QObject* object) {
    // Climbs the QObject parents because the context may be a non-visual object inside an item.
    // The first item or window met decides, even if that item's window is null.
    for (const QObject* it = object; it; it = it->parent()) {
        if (auto* item = qobject_cast<const QQuickItem*>(it))
            return item->window();
        if (auto* window = qobject_cast<const QQuickWindow*>(it)) {
            return const_cast<QQuickWindow*>(window);
        }
    }
    return nullptr;
}

}  // namespace

TalvirToastHostBase::TalvirToastHostBase(QQuickItem* parent)
    : QQuickItem(parent), clock_(makeSystemToastClock()) {
    hosts().push_back(this);
}

TalvirToastHostBase::~TalvirToastHostBase() {
    std::erase(hosts(), this);
}

void TalvirToastHostBase::show(const QString& message, int tone, bool untilClosed) {
    setLasting(untilClosed);
    emit toastShown(message, tone);
    if (untilClosed)
        clock_->stop();
    else
        clock_->start(kDuration, [this] { emit toastClosed(); });
}

void TalvirToastHostBase::announce(QQuickItem* toast) const {
    if (toast == nullptr)
        return;
    QAccessibleEvent shown(toast, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

void TalvirToastHostBase::dismiss() {
    clock_->stop();
    setLasting(false);
    emit toastClosed();
}

void TalvirToastHostBase::dismissLasting() {
    if (lasting_)
        dismiss();
}

void TalvirToastHostBase::setLasting(bool lasting) {
    if (lasting == lasting_)
        return;
    lasting_ = lasting;
    emit lastingChanged();
}

void TalvirToastHostBase::setClock(std::unique_ptr<TalvirToastClock> clock) {
    clock_->stop();
    clock_ = std::move(clock);
}

TalvirToastHostBase* TalvirToastHostBase::hostFor(const QObject* context) {
    if (context == nullptr)
        return nullptr;
    // Searches backwards because hosts are appended on construction: with A then B in one window,
    // B wins.
    const auto newest = [](auto matches) -> TalvirToastHostBase* {
        const auto& all = hosts();
        const auto found = std::find_if(all.rbegin(), all.rend(), matches);
        return found != all.rend() ? *found : nullptr;
    };
    if (QQuickWindow* window = windowOf(context)) {
        if (auto* host = newest([window](TalvirToastHostBase* h) { return h->window() == window; }))
            return host;
    }
    // Also reached when the context has a window but no host lives in it.
    QQmlEngine* engine = qmlEngine(context);
    if (engine == nullptr)
        return nullptr;
    return newest([engine](TalvirToastHostBase* h) { return qmlEngine(h) == engine; });
}

}  // namespace talvir::ui
