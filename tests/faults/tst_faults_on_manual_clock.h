#pragma once

#include <QObject>
#include <chrono>
#include <memory>

#include "fault_page.h"
#include "observed_host_cli.h"
#include "sim_folder.h"

// Faults whose limits are minutes of the panel's own clock: real runs of the simulated tool, the
// root page on a manual clock that the test moves, so a 15-second limit or a 10-minute poll is
// reached at once without changing the product's timing.
class TestFaultsOnManualClock : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hungStatusReadEndsAfterFifteenSeconds();
    void progressNeverWrittenEndsAtThePollLimit();
    void halfWrittenProgressIsNeverShown();
    void progressFileThatIsNoFile_data();
    void progressFileThatIsNoFile();
    void hungChecksAreStoppedWhenAskedAgainAndAtTheirLimit_data();
    void hungChecksAreStoppedWhenAskedAgainAndAtTheirLimit();

private:
    std::unique_ptr<faults::FaultPage> page();
    // Runs events until `done` holds, for at most 10 s of real time; the manual clock stays.
    template <class Done>
    bool waitUntil(Done done);
    // Moves the manual clock and handles what that queued.
    void advance(std::chrono::milliseconds step);
    // The same, then waits until the tool runs that started have ended.
    void advanceWithToolRuns(std::chrono::milliseconds step);
    // Waits until the page has the update command's result and the first read of the progress
    // file that follows it.
    bool updateEndTaken();
    // Opens the offered update's prompt and confirms it.
    bool startUpdate(faults::FaultPage& shown);

    std::unique_ptr<faults::SimFolder> sim_;
    std::shared_ptr<faults::ObservedHostCli> cli_;
    faults::FaultPage* shown_ = nullptr;
};
