/*
 * Declares the tests of SystemHostCli, which Qt Test finds as private slots and runs in the order
 * given here, with a _data slot supplying the rows for its namesake. The private helpers work on a
 * folder that init creates and cleanup deletes, so they are of use only between those two.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <memory>

class TestSystemHostCli : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statusOfTheDefaultServer();
    void languageComesFirstOnEveryRun();
    void missingToolCannotBeStarted();
    void nonZeroExitIsReportedWithItsOutput();
    void outputThatIsNotJson();
    void outputThatIsNotUtf8FailsTheRun();
    void seventySevenThenZero();
    void stopRequestKillsAHungTool_data();
    void stopRequestKillsAHungTool();
    void elevatedControlThroughPowerShell();
    void elevatedRunWithAQuoteAndSpacesInThePath_data();
    void elevatedRunWithAQuoteAndSpacesInThePath();
    void refusedAdministratorPromptIsAFailure();
    void progressFile_data();
    void progressFile();
    void progressFileNeedsALogFolder_data();
    void progressFileNeedsALogFolder();
    void outputBeyondTheCapStopsTheRun_data();
    void outputBeyondTheCapStopsTheRun();
    void elevatedRunStartsNoPlantedPowerShell();

private:
    void writeFile(const QString& name, const QByteArray& content);
    QStringList callArguments();

    std::unique_ptr<QTemporaryDir> root_;
    /* PATH as it was before init changed it. */
    QByteArray savedPath_;
};
