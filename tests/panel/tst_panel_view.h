/*
 * Declares the QTest object that tests the panel page against a scripted host command line. QTest
 * finds the private slots through the meta-object and runs init() before and cleanup() after each
 * test function, once per row where a _data twin supplies rows. The page and the command line
 * behind it are members, so a test and its helpers work on the same pair.
 */
#pragma once

#include <QObject>
#include <memory>

#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

class TestPanelView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cardsStackForTheStatus_data();
    void cardsStackForTheStatus();
    void statusCardBuildsOnlyTheActionsItShows_data();
    void statusCardBuildsOnlyTheActionsItShows();
    void failedCommandShowsOneDangerToastAndRerunsTheChecks();
    void successfulCommandShowsNoToastAndRerunsTheChecks();
    void keepRunningOrDismissingRunsNothing_data();
    void keepRunningOrDismissingRunsNothing();
    void confirmedStopStopsTheServer();
    void switchShowsOnlyTheStatusValue();
    void commandEndingAfterThePanelLeftShowsNothing();
    void commandSaysWhatItDoesAndWhenItTakesLong_data();
    void commandSaysWhatItDoesAndWhenItTakesLong();
    void checksSummaryAndUnfoldedList();
    void unfoldedChecksSurviveRebuildsAndKeepResultsWhileLoading();
    void checksSummaryHoldsTheFailureThroughRetries();
    void checksRunAgainWhenTheServersStateChanges();
    void checkAgainRunsTheChecks_data();
    void checkAgainRunsTheChecks();
    void actionsFollowTheLanguage();
    void updatePromptWaitsForAnOpenMenu();
    void tooltipGoesWhenThePageScrolls();
    void addressTextIsLevelWithItsCopyButton();

private:
    void showWith(const QString& statusJson);
    QList<QQuickItem*> toasts();

    std::shared_ptr<testing_support::ScriptedHostCli> cli_;
    /* Declared after cli_, so it is destroyed first and the page never outlives the command line
       held here. */
    std::unique_ptr<testing_support::QmlViewFixture> page_;
};
