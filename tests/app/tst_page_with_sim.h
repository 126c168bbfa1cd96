/*
 * Declares the tests that drive a page against the simulated tool, with helpers to open it, script
 * the tool and read its calls.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <memory>

#include "support/qml_view_fixture.h"

class TestPageWithSim : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void slowToolLeavesTheWindowResponsive();
    void missingToolGivesTheErrorCard();
    void garbageOutputGivesTheErrorCard_data();
    void garbageOutputGivesTheErrorCard();
    void stopThroughTheMenuStopsTheSimulatedServer();
    void commandThatNeedsAdministratorRightsRunsElevated();

private:
    std::unique_ptr<testing_support::QmlViewFixture> pageFor(const QString& toolPath);
    void writeScenario(const QByteArray& json);
    QStringList calls();
    /* PATH as it was before init() changed it. */
    QByteArray savedPath_;

    /* Owns the tool's directory, which is deleted on reset. */
    std::unique_ptr<QTemporaryDir> root_;
};
