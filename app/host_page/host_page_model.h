#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include "app/host_controller/host_status.h"
#include "state/element.h"

namespace state {
class Container;
}

namespace proctyl {

// What the main page's view reads: the status holder's value as properties. Created inside the
// page, so the page's watch of the holder ends with it.
class HostPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(proctyl::HostStatus status READ status NOTIFY changed)
    Q_PROPERTY(QString errorDescription READ errorDescription NOTIFY changed)

public:
    enum class Content { Loading, Failed, Panel };
    Q_ENUM(Content)

    explicit HostPageModel(QObject* parent = nullptr);
    ~HostPageModel() override;

    Content content() const { return content_; }
    HostStatus status() const { return status_; }
    QString errorDescription() const { return errorDescription_; }

    // "Try again": discards the current read and its timer and reads the status anew.
    Q_INVOKABLE void tryAgain();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    void update();

    state::Container* container_ = nullptr;
    state::Subscription statusWatch_;
    state::Subscription l10nWatch_;
    Content content_ = Content::Loading;
    HostStatus status_;
    QString errorDescription_;
};

}  // namespace proctyl
