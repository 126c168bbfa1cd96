#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QQuickItem>
#include <QString>
#include <memory>

#include "state/container.h"

namespace proctyl {

// The text last read out on each channel, for every view of the container.
class AnnouncedTexts final : public state::Notifier<QHash<QString, QString>> {
public:
    QHash<QString, QString> build(state::Ref) override { return {}; }
    // Records `text` as read out on `channel`; false when it was the last one there already.
    bool announce(const QString& channel, const QString& text);
    // Nothing is shown on `channel` any more: its next text is read out, whatever it says.
    void forget(const QString& channel);
};
extern state::NotifierProvider<AnnouncedTexts> announcedTextsProvider;

// A text that screen readers read out when it changes, like a live region. Texts of one
// `channel` are compared with the last one read out on that channel, wherever it was shown, so a
// view that is rebuilt with the same text (every 5-second refresh, or a card replaced by its
// like) says nothing. An empty text says nothing and clears the channel, so the next text is news
// even when it is the one before. Outside a container's views it reads out nothing.
class Announcement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString channel READ channel WRITE setChannel NOTIFY channelChanged)
    // How many times this item has had its text read out.
    Q_PROPERTY(int announcements READ announcements NOTIFY announced)

public:
    explicit Announcement(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QString channel() const { return channel_; }
    void setChannel(const QString& channel);
    int announcements() const { return announcements_; }

    void componentComplete() override;

signals:
    void textChanged();
    void channelChanged();
    void announced();

private:
    void announceIfNew();

    std::shared_ptr<AnnouncedTexts> announced_;
    QString text_;
    QString channel_;
    int announcements_ = 0;
};

}  // namespace proctyl
