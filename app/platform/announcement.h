#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace proctyl {

// A text that screen readers read out when it changes, like a live region. Texts of one
// `channel` are compared with the last one read out on that channel, wherever it was shown, so a
// view that is rebuilt with the same text (every 5-second refresh, or a card replaced by its
// like) says nothing.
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

    QString text_;
    QString channel_;
    int announcements_ = 0;
};

}  // namespace proctyl
