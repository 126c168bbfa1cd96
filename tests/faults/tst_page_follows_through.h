#pragma once

#include <QObject>
#include <chrono>
#include <memory>

#include "fault_page.h"
#include "observed_host_cli.h"
#include "sim_folder.h"

// The root page against real runs of the simulated tool, on a manual clock the test moves: what
// the page shows while an update or a command runs, through failed status reads, and when the
// server changes behind its back. Nothing runs twice, nothing stale is shown as current.
class TestPageFollowsThrough : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void updateGoesOnThroughAFailedReadAndRunsOnce_data();
    void updateGoesOnThroughAFailedReadAndRunsOnce();
    void hungRestartSaysWhatItDoesAndThatItTakesLong();
    void checksAndProjectionFollowAStopBehindThePanelsBack();

private:
    std::unique_ptr<faults::FaultPage> page();
    // Runs events until `done` holds, for at most 15 s of real time; the manual clock stays.
    template <class Done>
    bool waitUntil(Done done);
    // Moves the manual clock and handles what that queued.
    void advance(std::chrono::milliseconds step);
    // Moves the clock by one refresh period and waits until the page has that status read's result.
    bool refresh();
    // Runs the simulated tool as a person at the machine would, behind the panel's back.
    void runTool(const QString& command);

    std::unique_ptr<faults::SimFolder> sim_;
    std::shared_ptr<faults::ObservedHostCli> cli_;
    faults::FaultPage* shown_ = nullptr;
};
