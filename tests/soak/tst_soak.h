#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <memory>

#include "soak_tool.h"
#include "support/qml_view_fixture.h"

// An hour of the panel on a manual clock against the simulated tool: 720 refreshes, commands
// (stop, start, a restart that needs administrator rights) and update runs. Afterwards no child
// process, file handle, timer, holder or window object is left over from them.
class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void anHourLeavesNothingBehind();

private:
    void writeFile(const QString& name, const QByteArray& content);
    bool settle();
    bool pageIsUp();
    bool clickWhenShown(const QString& objectName);
    bool titleIs(const QString& title);
    bool command(int slot);
    bool update(const QString& startButton);

    std::unique_ptr<QTemporaryDir> root_;
    QByteArray savedPath_;
    std::shared_ptr<soak::SoakTool> tool_;
    std::unique_ptr<testing_support::QmlViewFixture> page_;
};
