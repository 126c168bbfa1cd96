#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "app/host_cli/host_cli.h"
#include "app/host_controller/host_status.h"
#include "app/host_controller/host_update_info.h"
#include "app/l10n/host_l10n.h"
#include "app/platform/holder_watch.h"
#include "state/scheduler.h"
#include "update_block.h"

class QQuickItem;

namespace proctyl {

class UpdatePrompt;

// The model of UpdateSection, created inside it: it lives exactly as long as the section is on
// the screen. From the status, the update check and the catalogue it builds what the section
// shows; it hands an offered update to its prompt, which asks about it once per version, and it
// runs the update.
class UpdateSectionState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(bool updating READ updating NOTIFY changed)
    Q_PROPERTY(QVariant progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QVariant installedVersion READ installedVersion NOTIFY changed)

    Q_PROPERTY(QString versionLine READ versionLine NOTIFY changed)
    Q_PROPERTY(bool hasDiskLine READ hasDiskLine NOTIFY changed)
    Q_PROPERTY(QString diskText READ diskText NOTIFY changed)
    // The disk line's colour: its tone's foreground, or the text style's own colour.
    Q_PROPERTY(QColor diskColor READ diskColor NOTIFY changed)
    // What that colour says, for screen readers ("" for the text style's own colour).
    Q_PROPERTY(QString diskDescription READ diskDescription NOTIFY changed)
    Q_PROPERTY(Block block READ block NOTIFY changed)
    Q_PROPERTY(QString blockText READ blockText NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)

public:
    enum class Block { Installed, Updating, CheckResult, Available };
    Q_ENUM(Block)

    explicit UpdateSectionState(QObject* parent = nullptr);
    ~UpdateSectionState() override;

    bool updating() const { return fields_.updating; }
    QVariant progressText() const;
    QVariant installedVersion() const;
    QString versionLine() const { return versionLine_; }
    bool hasDiskLine() const { return hasDiskLine_; }
    QString diskText() const { return diskText_; }
    QColor diskColor() const { return diskColor_; }
    QString diskDescription() const { return diskDescription_; }
    Block block() const { return static_cast<Block>(block_.block); }
    QString blockText() const { return block_.text; }
    bool checking() const { return block_.checking; }

    // The check button: runs the update check again.
    Q_INVOKABLE void checkAgain();
    // The Update button: the confirmation for the value shown.
    Q_INVOKABLE void updateShown();
    // "Reopen app": a new instance of the program, and the end of this one.
    Q_INVOKABLE void reopenApp();

    // The prompt's question, at most once per `latest` version.
    void askOnce(const HostUpdateInfo& info);
    // The confirmation; on "Update now", the update.
    QCoro::Task<> confirmAndUpdate(HostUpdateInfo info);
    // The update run; ends when the run is over and the section has been brought up to date.
    QCoro::Task<> update(HostUpdateInfo info);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    // Decides anew what the section shows, and offers what the check offers to the prompt.
    void rebuild();
    // One tick of the progress line: a read of the progress file, shown while the run goes on.
    QCoro::Task<> showProgress(std::shared_ptr<HostCli> cli, std::shared_ptr<const HostL10n> l10n,
                               QString logDir);
    QQuickItem* section() const;

    HolderWatch holders_;
    UpdatePrompt* prompt_ = nullptr;

    HostStatus status_;
    UpdateSectionFields fields_;
    state::ScopedTimer progressTimer_;
    bool progressReading_ = false;  // a tick's read has not come back yet
    std::optional<HostUpdateInfo> shown_;

    QString versionLine_;
    bool hasDiskLine_ = false;
    QString diskText_;
    QColor diskColor_;
    QString diskDescription_;
    UpdateBlockView block_;
};

}  // namespace proctyl
