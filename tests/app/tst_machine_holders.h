/*
 * Declares a Qt Test suite whose fixture is a container, a scripted host tool and a clock that
 * tests move by hand. Qt Test runs init() before and cleanup() after each test function, once per
 * data row. A slot ending in _data fills the table that its namesake reads.
 */
#pragma once

#include <QObject>
#include <memory>

#include "state/container.h"
#include "state/manual_scheduler.h"
#include "support/language_overrides.h"
#include "support/scripted_host_cli.h"

class TestMachineHolders : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checksDecode_data();
    void checksDecode();
    void checksThatFailTheRead_data();
    void checksThatFailTheRead();
    void updateInfoDecode_data();
    void updateInfoDecode();
    void doctorRunsWithoutLookingAtTheExitCode();
    void doctorWithTheToolMissingFails();
    void doctorIsDiscardedWhenUnwatched();
    void updateWithTheToolMissingIsNotAnError();
    void updateTextThatIsNotJsonFollowsTheLanguage();
    void updateOfTheWrongShapeIsAnError();
    void updateRunsAgainEverySixHours();
    void askedVersionIsRemembered();
    void readsStillRunningStopWhenTheContainerEnds();
    void readingsStopWhenTheirResultCanNoLongerShow_data();
    void readingsStopWhenTheirResultCanNoLongerShow();
    void readingsStopAtTheirLimit_data();
    void readingsStopAtTheirLimit();

private:
    std::shared_ptr<state::ManualScheduler> clock_;
    std::shared_ptr<testing_support::ScriptedHostCli> cli_;
    /* Declared last, so it is destroyed first, while clock_ and cli_ are still held here. */
    std::unique_ptr<state::Container> container_;
};
