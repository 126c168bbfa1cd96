#include "page_cover.h"

#include "state/qml_link.h"

namespace proctyl {

state::NotifierProvider<PageCovers> pageCoversProvider("pageCoversProvider", [] {
    return std::make_shared<PageCovers>();
});

PageCover::PageCover(QObject* parent) : QObject(parent) {}

// A popup that goes while it is shown (its view is destroyed) no longer covers anything.
PageCover::~PageCover() {
    shown_ = false;
    follow();
}

void PageCover::componentComplete() {
    if (state::Container* container = state::containerOf(this))
        covers_ = container->notifier(pageCoversProvider);
    follow();
}

void PageCover::setShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    follow();
    emit shownChanged();
}

void PageCover::follow() {
    if (!covers_ || shown_ == counted_)
        return;
    counted_ = shown_;
    covers_->add(counted_ ? 1 : -1);
}

}  // namespace proctyl
