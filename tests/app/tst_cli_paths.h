/*
 * Declares table-driven checks for the command-line paths and Windows quoting: Qt Test fills a
 * slot's rows from its _data partner and runs it per row.
 */
#pragma once

#include <QTest>
#include "app/host_cli/cli_paths.h"
#include "app/host_cli/windows_quoting.h"

class TestCliPaths : public QObject {
    Q_OBJECT

private slots:
    void windowsArgument_data();
    void windowsArgument();
    void elevatedCommand_data();
    void elevatedCommand();
    void cliPath_data();
    void cliPath();
    void updateStatusPath_data();
    void updateStatusPath();
    void powerShellInTheSystemFolder_data();
    void powerShellInTheSystemFolder();
    void searchPathTakesAbsoluteFoldersOnly();
};
