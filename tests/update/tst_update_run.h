#pragma once

#include <QObject>

// The update run on a manual clock: the command, the progress line, the outcome poll, and what the
// section shows and reads again afterwards.
class TestUpdateRun : public QObject {
    Q_OBJECT

private slots:
    void stepsInTurnThenTheInstalledNotice();
    void elevatedRunAfter77();
    void failedCommandEndsWithoutAPoll_data();
    void failedCommandEndsWithoutAPoll();
    void pollEndsAtItsFirstRead_data();
    void pollEndsAtItsFirstRead();
    void pollGivesUpAfter300Reads_data();
    void pollGivesUpAfter300Reads();
    void unknownStateWordIsNotAnEnd();
    void withoutALogFolderTheStatusDecides_data();
    void withoutALogFolderTheStatusDecides();
    void successWithoutLatestShowsTheCheckResult();
    void installedNoticeStaysWhenAnotherVersionIsOffered();
    void runOutlivesTheSectionAndShowsItsOutcome();
    void nothingElseStartsWhileTheRunRuns();
    void theRunCountsAsACommandOfThePanel();
};
