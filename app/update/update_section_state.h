#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "app/host_cli/host_cli.h"
#include "app/host_controller/host_status.h"
#include "app/host_controller/host_update_info.h"
#include "app/l10n/host_l10n.h"
#include "state/element.h"
#include "state/scheduler.h"
#include "update_block.h"

class QQuickItem;
class QQuickWindow;

namespace state {
class Container;
}

namespace proctyl {

// The state object of UpdateSection, created inside it: it lives exactly as long as the section
// is on the screen. It takes the section's status as its input, watches the update check, decides
// what the section shows, opens the update prompt by itself once per new version, and runs the
// update.
class UpdateSectionState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(proctyl::HostStatus status READ status WRITE setStatus NOTIFY statusChanged)

    Q_PROPERTY(bool updating READ updating NOTIFY changed)
    Q_PROPERTY(QVariant progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QVariant installedVersion READ installedVersion NOTIFY changed)

    Q_PROPERTY(QString versionLine READ versionLine NOTIFY changed)
    Q_PROPERTY(bool hasDiskLine READ hasDiskLine NOTIFY changed)
    Q_PROPERTY(QString diskText READ diskText NOTIFY changed)
    // The TalvirTone whose foreground colours the disk line, or -1 for the style's own colour.
    Q_PROPERTY(int diskTone READ diskTone NOTIFY changed)
    Q_PROPERTY(Block block READ block NOTIFY changed)
    Q_PROPERTY(QString blockText READ blockText NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)

public:
    enum class Block { Installed, Updating, CheckResult, Available };
    Q_ENUM(Block)

    explicit UpdateSectionState(QObject* parent = nullptr);
    ~UpdateSectionState() override;

    HostStatus status() const { return status_; }
    void setStatus(const HostStatus& status);

    bool updating() const { return fields_.updating; }
    QVariant progressText() const;
    QVariant installedVersion() const;
    QString versionLine() const { return versionLine_; }
    bool hasDiskLine() const { return hasDiskLine_; }
    QString diskText() const { return diskText_; }
    int diskTone() const { return diskTone_; }
    Block block() const { return static_cast<Block>(block_.block); }
    QString blockText() const { return block_.text; }
    bool checking() const { return block_.checking; }

    // The check button: runs the update check again.
    Q_INVOKABLE void checkAgain();
    // The Update button: the confirmation for the value shown.
    Q_INVOKABLE void updateShown();
    // "Reopen app": a new instance of the program, and the end of this one.
    Q_INVOKABLE void reopenApp();

    // Opens the confirmation by itself, at most once per `latest` version.
    void askOnce(const HostUpdateInfo& info);
    // The confirmation; on "Update now", the update.
    QCoro::Task<> confirmAndUpdate(HostUpdateInfo info);
    // The update run; ends when the run is over and the section has been brought up to date.
    QCoro::Task<> update(HostUpdateInfo info);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void statusChanged();
    void changed();

private slots:
    void surroundingsChanged() { rebuild(); }

private:
    // Decides anew what the section shows and, when an update is offered, schedules the prompt
    // for right after this frame.
    void rebuild();
    void watchSurroundings(QQuickWindow* window);
    void showProgress(const HostCli& cli, const HostL10n& l10n, const QString& logDir);
    QQuickItem* section() const;

    state::Container* container_ = nullptr;
    state::Subscription checkWatch_;
    state::Subscription l10nWatch_;
    std::vector<QMetaObject::Connection> surroundings_;

    HostStatus status_;
    UpdateSectionFields fields_;
    state::ScopedTimer progressTimer_;

    std::optional<HostUpdateInfo> shown_;
    std::optional<HostUpdateInfo> pendingAsk_;
    bool askQueued_ = false;

    QString versionLine_;
    bool hasDiskLine_ = false;
    QString diskText_;
    int diskTone_ = -1;
    UpdateBlockView block_;
};

}  // namespace proctyl
