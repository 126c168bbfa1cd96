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

#include "app/host_controller/host_status.h"
#include "app/host_controller/host_update_info.h"
#include "app/l10n/host_l10n.h"
#include "app/platform/holder_watch.h"
#include "update_section_look.h"

class QQuickItem;

namespace proctyl {

class UpdatePrompt;

// The state object of UpdateSection, created inside it: it lives exactly as long as the section
// is on the screen. It shows the section's look (updateSectionLook) for the status, the update
// check, the update run and the catalogue; it hands an offered update to its prompt, which asks
// about it once per version, and it starts the update run, which outlives it.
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
    // A command of the panel (or the update) runs: no update can start now.
    Q_PROPERTY(bool commandRunning READ commandRunning NOTIFY changed)

public:
    enum class Block { Installed, Updating, CheckResult, Available };
    Q_ENUM(Block)

    explicit UpdateSectionState(QObject* parent = nullptr);
    ~UpdateSectionState() override;

    bool updating() const { return look_.fields.updating; }
    QVariant progressText() const;
    QVariant installedVersion() const;
    QString versionLine() const { return look_.versionLine; }
    bool hasDiskLine() const { return look_.hasDiskLine; }
    QString diskText() const { return look_.diskText; }
    QColor diskColor() const { return look_.diskColor; }
    QString diskDescription() const { return look_.diskDescription; }
    Block block() const { return static_cast<Block>(look_.block.block); }
    QString blockText() const { return look_.block.text; }
    bool checking() const { return look_.block.checking; }
    bool commandRunning() const { return commandRunning_; }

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
    // Starts the update run (updateRunProvider); ends when the run is over.
    QCoro::Task<> update(HostUpdateInfo info);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    // Decides anew what the section shows, and offers what the check offers to the prompt.
    void rebuild();
    QQuickItem* section() const;

    HolderWatch holders_;
    UpdatePrompt* prompt_ = nullptr;

    HostStatus status_;
    bool commandRunning_ = false;
    std::optional<HostUpdateInfo> shown_;
    UpdateSectionLook look_;
};

}  // namespace proctyl
