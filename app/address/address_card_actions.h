#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QStringList>

namespace state {
class Container;
}

namespace proctyl {

// The calls of the address card's two buttons. Created inside the card, which reads its holders
// through it.
class AddressCardActions : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit AddressCardActions(QObject* parent = nullptr);

    // Opens the exam server's page on this machine and returns at once; a refusal of the opener
    // shows nothing.
    Q_INVOKABLE void openOnThisMachine(qint64 port);
    // Starts the projection of `urls` on the navigator above `context` and returns at once.
    Q_INVOKABLE void project(QQuickItem* context, const QStringList& urls);

    void classBegin() override {}
    void componentComplete() override;

private:
    state::Container* container_ = nullptr;
};

}  // namespace proctyl
