/*
 * Declares the tests of the host page with the state they share: Qt Test calls init and cleanup
 * around each of them, so each starts with a new tool and page.
 */
#pragma once

#include <QObject>
#include <memory>

#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

class TestHostPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startUpShowsProgressThenThePanel();
    void missingToolShowsItsCardAndTryAgainKeepsIt();
    void failedReadShowsTheGeneralCard_data();
    void failedReadShowsTheGeneralCard();
    void failedRefreshKeepsThePanelAndSaysSo_data();
    void failedRefreshKeepsThePanelAndSaysSo();
    void failuresLongerThanThirtySecondsShowTheErrorCardWithItsFooter();
    void timedOutReadSaysTheMachineMayBeBusy();
    void contentIsAColumnOfAtMost640();
    void switchingTheLanguageChangesEveryTextWithoutARead();
    void aSimulatedServerIsShownAsOneForPractice_data();
    void aSimulatedServerIsShownAsOneForPractice();

private:
    /* Declared before page_, so that it is destroyed after it, in the same order as cleanup resets
       them. */
    std::shared_ptr<testing_support::ScriptedHostCli> cli_;
    std::unique_ptr<testing_support::QmlViewFixture> page_;
};
