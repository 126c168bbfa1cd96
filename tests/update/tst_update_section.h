#pragma once

#include <QObject>

// What the update section shows: the version and disk lines and the check's result.
class TestUpdateSection : public QObject {
    Q_OBJECT

private slots:
    void diskLine_data();
    void diskLine();
    void noDiskLineWithoutTheFigure();
    void versionLine_data();
    void versionLine();
    void checkResult_data();
    void checkResult();
    void checkButtonIsDisabledWhileTheCheckRuns();
    void offeredUpdate();
    void theSectionIsAColumnInItsOrder();
    void sectionLook_data();
    void sectionLook();
};
