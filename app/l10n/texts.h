#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQmlPropertyMap>

#include "app/platform/holder_watch.h"

class QQmlEngine;
class QJSEngine;

namespace proctyl {

// Every catalogue text of the current language as a property of the same name
// (`Texts.tryAgain`). A change of language rewrites every value, so every binding on screen
// follows at once.
class Texts : public QQmlPropertyMap {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Texts* create(QQmlEngine* engine, QJSEngine*);

private:
    explicit Texts(QObject* parent);
    void refresh();

    HolderWatch holders_;
};

}  // namespace proctyl
