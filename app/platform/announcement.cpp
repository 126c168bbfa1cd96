/*
 * Reads a text out to screen readers once, even when the item showing it is rebuilt. Each
 * Announcement checks its text against the record that AnnouncedTexts keeps for the whole
 * container, and accessibility events follow only when the text is new on its channel. A text set
 * during creation waits for componentComplete().
 */
#include "announcement.h"

#include <QAccessible>

#include "state/qml_link.h"

namespace proctyl {

state::NotifierProvider<AnnouncedTexts> announcedTextsProvider("announcedTextsProvider", [] {
    return std::make_shared<AnnouncedTexts>();
});

bool AnnouncedTexts::announce(const QString& channel, const QString& text) {
    // An unknown channel gives an empty string here, so an empty text is never recorded as new.
    if (!attached() || state().value(channel) == text)
        return false;
    QHash<QString, QString> texts = state();
    texts.insert(channel, text);
    setState(std::move(texts));
    return true;
}

void AnnouncedTexts::forget(const QString& channel) {
    if (!attached() || !state().contains(channel))
        return;
    QHash<QString, QString> texts = state();
    texts.remove(channel);
    setState(std::move(texts));
}

Announcement::Announcement(QQuickItem* parent) : QQuickItem(parent) {}

void Announcement::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    emit textChanged();
    if (isComponentComplete())
        announceIfNew();
}

void Announcement::setChannel(const QString& channel) {
    if (channel == channel_)
        return;
    // A new channel alone reads nothing out; the next change of text is compared on it.
    channel_ = channel;
    emit channelChanged();
}

void Announcement::componentComplete() {
    // The base call makes isComponentComplete() true, so from here on setText() announces
    // directly.
    QQuickItem::componentComplete();
    if (state::Container* container = state::containerOf(this))
        announced_ = container->notifier(announcedTextsProvider);
    announceIfNew();
}

void Announcement::announceIfNew() {
    if (!announced_)
        return;
    if (text_.isEmpty()) {
        announced_->forget(channel_);
        return;
    }
    if (!announced_->announce(channel_, text_))
        return;
    // Counted before the signal, which is also the notifier of the `announcements` property.
    ++announcements_;
    emit announced();
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace proctyl
