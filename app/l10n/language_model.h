#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "state/element.h"

class QQmlEngine;
class QJSEngine;

namespace state {
class Container;
}

namespace proctyl {

// The interface language for the views, and its switch.
class Language : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)

public:
    static Language* create(QQmlEngine* engine, QJSEngine*);

    QString code() const { return code_; }
    // Makes `code` the interface language (stored, passed to the host tool, texts follow).
    Q_INVOKABLE void set(const QString& code);

signals:
    void codeChanged();

private:
    Language() = default;
    void refresh();

    state::Container* container_ = nullptr;
    state::Subscription watch_;
    QString code_;
};

}  // namespace proctyl
