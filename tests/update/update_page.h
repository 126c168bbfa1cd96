#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

#include "support/qml_view_fixture.h"
#include "update_tool.h"

class QQuickItem;
class QQuickWindow;

namespace proctyl {
class UpdateSectionState;
}

namespace update_testing {

// The progress texts that the section's state object shows, in order, each once.
class ProgressLine {
public:
    explicit ProgressLine(proctyl::UpdateSectionState* state);
    QStringList shown;

private:
    void record(proctyl::UpdateSectionState* state);
};

// A status of an installed, running server at version 1.4.2 (317) with 10 GB free.
QJsonObject runningStatus();
// The update check offering `latest` over 1.4.2.
QString offering(const QString& latest);

// The demo page (the update section in its card on the navigator's main page, with a message
// host) on a manual clock against an UpdateTool.
class UpdatePage {
public:
    explicit UpdatePage(const QString& language = QStringLiteral("en"));
    ~UpdatePage();

    // Shows the page; the status and the first check are answered at once, so the section is
    // there when this returns (and an offered update has been prompted for).
    bool show();

    UpdateTool& tool() { return *tool_; }
    testing_support::QmlViewFixture& fixture() { return *fixture_; }
    state::ManualScheduler& clock() { return fixture_->clock(); }
    QQuickItem* root() { return fixture_->root(); }

    void setStatus(const QJsonObject& status);
    // The check answers `json` from now on and runs again.
    void recheck(const QString& json);

    // The section's state object, or nullptr when the section is not on screen.
    proctyl::UpdateSectionState* state();
    // A visible item with this objectName anywhere in the window, open popups included.
    QQuickItem* find(const QString& objectName);
    QString text(const QString& objectName);
    bool click(const QString& objectName);
    // Whether the update confirmation is open.
    bool promptOpen() { return find(QStringLiteral("update-dialog-confirm")) != nullptr; }
    // Handles the calls queued for after the frame: the prompt after a build, the end of a dialog.
    void settle();
    // Moves the clock and handles what that queued.
    void advance(state::Duration step);

    // Every toast shown so far: message and tone.
    QList<QPair<QString, int>> toasts;

private:
    std::shared_ptr<UpdateTool> tool_;
    std::unique_ptr<testing_support::QmlViewFixture> fixture_;
};

}  // namespace update_testing
