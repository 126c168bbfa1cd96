#include "announcement.h"

#include <QAccessible>
#include <QHash>

namespace proctyl {

namespace {
QHash<QString, QString>& lastAnnounced() {
    static QHash<QString, QString> texts;
    return texts;
}
}  // namespace

Announcement::Announcement(QQuickItem* parent) : QQuickItem(parent) {}

void Announcement::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    emit textChanged();
    if (isComponentComplete()) announceIfNew();
}

void Announcement::setChannel(const QString& channel) {
    if (channel == channel_) return;
    channel_ = channel;
    emit channelChanged();
}

void Announcement::componentComplete() {
    QQuickItem::componentComplete();
    announceIfNew();
}

void Announcement::announceIfNew() {
    if (text_.isEmpty()) return;
    QString& last = lastAnnounced()[channel_];
    if (last == text_) return;
    last = text_;
    ++announcements_;
    emit announced();
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace proctyl
