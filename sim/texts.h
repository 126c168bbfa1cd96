/*
 * Names the messages of the tool and the languages they come in, so code can pass ids around and
 * ask text() for the sentence.
 */
#pragma once

#include <QString>

// The interface language the panel passes first on every run.
enum class Lang { En, Vi };

// Each enumerator is matched by a row in texts.cpp; one added without a row makes text() return an
// empty string.
enum class Text {
    MissingLanguage,
    UnknownCommand,
    NotInstalled,
    NeedsAdmin,
    ExamOpen,
    ReturnedToVersion,
    ReturnedToOldVersion,
    UpdateCheckFailed,
    StateDamaged,
    ScenarioUnusable,
    SettingsUnusable,
    StateBusy,
    WriteFailed,
    CheckPortTitle,
    CheckSleepTitle,
    CheckSleepDetail,
    CheckSleepFix,
    CheckEditionTitle,
    CheckEditionDetail,
    CheckServiceRunningTitle,
    CheckServiceNotRespondingTitle,
    CheckServiceNotRespondingDetail,
    CheckServiceNotRespondingFix,
    CheckServiceStoppedTitle,
    CheckServiceStoppedDetail,
    CheckServiceStoppedFix,
    CheckServiceMissingTitle,
    CheckServiceMissingFix,
};

QString text(Lang lang, Text id);
