#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "reply.h"
#include "sim_paths.h"
#include "texts.h"

// One answer of scenario.json for one run of a command.
struct ScenarioAnswer {
    std::optional<int> exitCode;
    std::optional<QByteArray> out;  // "stdout" as UTF-8, then the bytes of "stdoutHex"
    int outRepeat = 1;
    std::optional<QByteArray> err;
    qint64 delayMs = 0;
    // A file name in the server folder: the run waits until that file is there (a test makes it),
    // takes it away and goes on; after a minute it goes on all the same.
    std::optional<QString> waitFor;
    bool needsAdmin = false;
    bool killAfterStdout = false;
    bool halfWrittenProgress = false;
    bool progressNotObject = false;

    // An answer with an exit code or output replaces the command; one with only a delay or the
    // administrator gate comes before the command's normal work.
    bool replacesBehaviour() const { return exitCode || out || err; }
    Reply reply() const;
};

// The answer for this run of the command, if the scenario has one. A single answer applies to
// every run; an array gives one answer per run, in order, and none once it is used up. A
// scenario with an unknown key or field is a usage SimError, so a typo fails the test.
std::optional<ScenarioAnswer> takeScenarioAnswer(const SimPaths& paths, Lang lang,
                                                 const QString& command);

// Starts every array from its first answer again.
void forgetScenarioProgress(const SimPaths& paths, Lang lang);
