#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QQmlEngine;
class QQuickItem;

namespace testing_support {

// Shows that text from outside reaches the screen as the characters it is. A loopback HTTP server
// notes what it is asked for; markup(name) is text that bolds a word and draws the image `name`
// from it, which a text drawn as rich text would fetch with no click.
class PlainTextWatch : public QObject {
public:
    PlainTextWatch();

    bool listening() const { return server_.isListening(); }
    QString markup(const QString& name) const;
    // Whether the server has been asked for the image `name`.
    bool requested(const QString& name) const;
    // Shows, under `parent`, a rich text of `engine` that names an image of its own, and waits
    // until the server has been asked for it: a fetch that texts shown before had started has
    // come by then. False when it never comes.
    bool fetchedAfterTheTextsShown(QQmlEngine& engine, QQuickItem* parent);

private:
    QTcpServer server_;
    QByteArray received_;
};

// Whether `item` (a Text or a TextEdit) is as wide as its `text` laid out as plain text in its own
// font: drawn as rich text, markup makes it as wide as what the markup leaves.
bool showsAsPlainText(QQmlEngine& engine, QQuickItem* item, const QString& text);

}  // namespace testing_support
