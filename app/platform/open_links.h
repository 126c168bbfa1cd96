#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace proctyl {

// Opening addresses from the views, through the open-URL holder. Nobody waits for the opener or
// looks at its result: a browser that does not open shows nothing, and the view stays as it is.
class OpenLinks : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Links)
    QML_SINGLETON

public:
    using QObject::QObject;
    // `context` is any object of the view (it finds the view's container).
    Q_INVOKABLE void open(QObject* context, const QUrl& url) const;
};

}  // namespace proctyl
