#pragma once

#include <QObject>
#include <memory>

#include "fault_page.h"
#include "sim_folder.h"

// The fault matrix on a real clock: the root page with the real bridge against real runs of the
// simulated tool, each fault checked by what the person sees.
class TestFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statusFaultGivesTheErrorCard_data();
    void statusFaultGivesTheErrorCard();
    void tenMegabytesOfStatusAreReadWhole();
    void administratorRightsRefusedTwice();
    void updateFaultGivesItsToast_data();
    void updateFaultGivesItsToast();
    void languageWithoutAWritableHome_data();
    void languageWithoutAWritableHome();
    void closingThePanelEndsHungReadings();
    void commandThatNeverStopsPrinting();
    void markupInTheToolsTextIsShownAsItIs();
    void languageFileThatIsNoFile_data();
    void languageFileThatIsNoFile();
    void progressFileInTheCurrentFolderIsNotRead();
    void plantedPowerShellNeverRuns();

private:
    // The root page against the tool at `toolPath` (the built simulated tool by default), in a
    // window of the panel's size or, for a case that reaches the footer, one tall enough for all.
    std::unique_ptr<faults::FaultPage> page(std::vector<state::Override> overrides,
                                            const QString& toolPath = {}, QSize size = {760, 820});

    std::unique_ptr<faults::SimFolder> sim_;
};
