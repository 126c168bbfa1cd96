/*
 * Declares Qt Test cases for painting QR codes: Qt Test runs the private slots as tests, except
 * that one ending in _data fills the rows for the slot named without that ending.
 */
#pragma once

#include <QObject>

class TestQrPainter : public QObject {
    Q_OBJECT

private slots:
    void versionIsTheSmallestThatHoldsTheBytes_data();
    void versionIsTheSmallestThatHoldsTheBytes();
    void levelStaysMWhereAHigherOneWouldFit_data();
    void levelStaysMWhereAHigherOneWouldFit();
    void paintedModulesFollowTheSymbolFromTheTopLeft_data();
    void paintedModulesFollowTheSymbolFromTheTopLeft();
    void squareOf330PaintsModulesOf10From40To290();
    void everyModuleIsWholeDevicePixels_data();
    void everyModuleIsWholeDevicePixels();
    void paintedCodeDecodesToTheExactText_data();
    void paintedCodeDecodesToTheExactText();
    void everyEncodingAsksForARepaint();
    void textBeyondTheLargestVersionPaintsWhite();
};
