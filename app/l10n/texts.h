#pragma once

#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

#include "state/element.h"

class QQmlEngine;
class QJSEngine;

namespace state {
class Container;
}

namespace proctyl {

// Every catalogue text of the current language as a property of the same name
// (`Texts.tryAgain`), plus `languageCode` and `isVietnamese`. A change of language rewrites every
// value, so every binding on screen follows at once.
class Texts : public QQmlPropertyMap {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Texts* create(QQmlEngine* engine, QJSEngine*);

private:
    explicit Texts(QObject* parent);
    void refresh();

    state::Container* container_ = nullptr;
    state::Subscription watch_;
};

}  // namespace proctyl
