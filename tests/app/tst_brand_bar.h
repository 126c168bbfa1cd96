/*
 * Declares the tests of a bar with a logo, a line and texts; Qt Test runs each private slot,
 * feeding it rows from its _data namesake, if declared.
 */
#pragma once

#include <QObject>

class TestBrandBar : public QObject {
    Q_OBJECT

private slots:
    void barIs72HighWithItsLineInside();
    void taglineFollowsTheLanguage();
    void markWithoutTaglineAndAtAnotherSize();
    void narrowBarWrapsTheTextsBesideTheLogo();
    void logoIsTheImageScaledIntoARoundedSquare();
    void imageIsReadWhateverItsNameSays_data();
    void imageIsReadWhateverItsNameSays();
    void imageIsReadAtTheSizeItIsDrawn_data();
    void imageIsReadAtTheSizeItIsDrawn();
    void logoIsReadOnceForEachSize();
};
