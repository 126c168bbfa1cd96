#pragma once

#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <memory>

#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

// Text the host tool prints reaches the screen as the characters it is: markup in it is neither
// drawn nor followed, and nothing it names is fetched.
class TestOutsideText : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void markupFromTheToolIsShownAsItIs_data();
    void markupFromTheToolIsShownAsItIs();

private:
    // Markup that bolds a word and draws an image from the loopback server, named `name`.
    QString markup(const QString& name) const;
    // Whether the loopback server has been asked for `path` ("/x.png").
    bool requested(const QString& path) const;
    // The width `item` would take to show `text` as plain text in its own font.
    qreal plainWidth(QQuickItem* item, const QString& text);

    QTcpServer server_;
    QByteArray received_;
    std::shared_ptr<testing_support::ScriptedHostCli> cli_;
    std::unique_ptr<testing_support::QmlViewFixture> page_;
};
