/*
 * Checks layout at each scale and language: init scripts the tool's replies, show builds the page
 * over them, and cleanup drops the page first.
 */
#pragma once

#include <QObject>
#include <memory>

#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

class TestLargerText : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsIconsAndPaddingsFollowTheText_data();
    void controlsIconsAndPaddingsFollowTheText();
    void stopDialogsButtonsKeepTheirGap_data();
    void stopDialogsButtonsKeepTheirGap();

private:
    /* Needs the cli_ that init makes. */
    void show(qreal scale, const QString& language, QSize size);

    std::shared_ptr<testing_support::ScriptedHostCli> cli_;
    std::unique_ptr<testing_support::QmlViewFixture> page_;
};
