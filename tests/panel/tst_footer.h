/*
 * Holds a scripted host tool, a page fixture and a shared list of opened addresses as state for a
 * Qt Test suite. Qt Test runs init() before and cleanup() after each data row, and finds a test's
 * table by its "_data" suffix, so the two names must pair.
 */
#pragma once

#include <QObject>
#include <QUrl>
#include <memory>

#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

class TestFooter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void folderAddresses_data();
    void folderAddresses();
    void linksOpenTheirAddresses_data();
    void linksOpenTheirAddresses();
    void logFolderLinkOnlyWithALogFolder();
    void languageLinkFlipsLabelAndLanguage();
    void setupCardOpensTheLocalSetupPageAndGoesWithAnAdministrator();
    void pageOrFolderThatDoesNotOpenIsTold_data();
    void pageOrFolderThatDoesNotOpenIsTold();
    void linkAtTheWindowsLowerEdgeTakesItsClick_data();
    void linkAtTheWindowsLowerEdgeTakesItsClick();

private:
    // Stays outside the slots section, because Qt Test would run a private slot without arguments
    // as a test.
    void showWith(const QString& statusJson);

    std::shared_ptr<testing_support::ScriptedHostCli> cli_;
    std::unique_ptr<testing_support::QmlViewFixture> page_;
    std::shared_ptr<QList<QUrl>> opened_;
    // The opener fails from now on, as a system without a browser does.
    std::shared_ptr<bool> openFails_;
};
