#pragma once

#include <QObject>

// The update confirmation: opened by itself once per new version while the main page is on top,
// and through the Update button.
class TestUpdatePrompt : public QObject {
    Q_OBJECT

private slots:
    void opensOncePerVersionWhateverTheAnswer_data();
    void opensOncePerVersionWhateverTheAnswer();
    void waitsUntilTheMainPageIsOnTop_data();
    void waitsUntilTheMainPageIsOnTop();
    void withoutLatestOnlyTheButtonOpensIt();
    void versionLineOnlyWithACurrentVersion_data();
    void versionLineOnlyWithACurrentVersion();
    void keepsItsTextsAndOrdersLaterFirst();
    void confirmingAfterTheSectionLeftStartsNothing();
};
