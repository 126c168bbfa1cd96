/*
 * Tells from outside whether a text was drawn as rich text, by two signs: an image request
 * reaching a loopback server, and the width of the laid-out text. The constructor starts the
 * server and appends what each connection sends to one log, which requested() searches and nothing
 * clears. Both signs need the event loop to run.
 */
#include "plain_text_watch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTcpSocket>
#include <QTest>
#include <memory>

namespace testing_support {

PlainTextWatch::PlainTextWatch() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this,
                    [this, socket] { received_ += socket->readAll(); });
        }
    });
}

QString PlainTextWatch::markup(const QString& name) const {
    return QStringLiteral(R"(<b>BOLD</b><img src="http://127.0.0.1:%1/%2.png">)")
        .arg(server_.serverPort())
        .arg(name);
}

// The slash before the name and ".png " after it make the match exact: a request for "/ab.png"
// does not count for "a" or "b".
bool PlainTextWatch::requested(const QString& name) const {
    return received_.contains("GET /" + name.toUtf8() + ".png ");
}

bool PlainTextWatch::fetchedAfterTheTextsShown(QQmlEngine& engine, QQuickItem* parent) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { textFormat: Text.RichText }", QUrl());
    std::unique_ptr<QObject> text(component.create());
    auto* item = qobject_cast<QQuickItem*>(text.get());
    if (!item)
        return false;
    item->setParentItem(parent);
    item->setProperty("text", markup(QStringLiteral("control")));
    // The wait runs the event loop, so the server's slots can fill the log meanwhile; the text
    // lives until the function returns.
    return QTest::qWaitFor([this] { return requested(QStringLiteral("control")); }, 10000);
}

bool showsAsPlainText(QQmlEngine& engine, QQuickItem* item, const QString& text) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { textFormat: Text.PlainText }", QUrl());
    std::unique_ptr<QObject> reference(component.create());
    if (!reference)
        return false;
    reference->setProperty("font", item->property("font"));
    reference->setProperty("text", text);
    // The reference has no padding, so the item's is taken off: 120 wide with 8 on each side
    // compares as 104.
    const qreal width = item->property("implicitWidth").toReal() -
                        item->property("leftPadding").toReal() -
                        item->property("rightPadding").toReal();
    return qAbs(width - reference->property("implicitWidth").toReal()) < 1;
}

}  // namespace testing_support
