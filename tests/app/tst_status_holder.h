/*
 * Declares a Qt Test class for the host status kept in a state container. Qt Test calls the
 * private slots as tests, with init before and cleanup after each test or data row, and a slot
 * ending in _data supplies the rows for its namesake. The tests share a clock, a scripted tool and
 * a container through the fields.
 */
#pragma once

#include <QTest>
#include <memory>
#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/host_status_controller.h"
#include "app/json/json_text.h"
#include "state/container.h"
#include "state/manual_scheduler.h"
#include "support/scripted_host_cli.h"

class TestStatusHolder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstReadThenARefreshEveryFiveSecondsThatDoesNotWait();
    void readThatStartedEarlierNeverOverwritesANewerOne_data();
    void readThatStartedEarlierNeverOverwritesANewerOne();
    void firstReadOvertakenByARefreshKeepsTheRefreshsStatus();
    void failedRefreshKeepsTheStatusAndTheNextSuccessRecovers();
    void failedFirstReadIsRetriedWhileTheRefreshGoesOn();
    void wrongTypeIsNotRetried();
    void outputThatIsNotJsonIsRetried();
    void missingToolIsReportedWithoutRunningIt();
    void readOfASupersededBuildIsStoppedAndNeverWritten();
    void invalidationStopsTheOldRefreshTimer();
    void hungReadIsEndedAfterFifteenSeconds();
    void hungRefreshIsEndedToo();
    void control_data();
    void control();
    void controlWhoseToolFailsToAnswerRefreshesNothing_data();
    void controlWhoseToolFailsToAnswerRefreshesNothing();
    void readEndingAfterItsContainerAndClockAreGone();

private:
    void watch();
    state::AsyncValue<proctyl::HostStatus> value();

    std::shared_ptr<state::ManualScheduler> clock_;
    std::shared_ptr<testing_support::ScriptedHostCli> cli_;
    std::unique_ptr<state::Container> container_;
    /* Members are destroyed in reverse order of declaration, so the subscription goes before the
       container it may refer to. */
    state::Subscription watch_;
};
