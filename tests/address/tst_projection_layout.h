/*
 * Declares the data-driven checks of the projection's geometry and address splitting; Qt Test runs
 * each slot once per row of its _data twin.
 */
#pragma once

#include <QObject>

class TestProjectionLayout : public QObject {
    Q_OBJECT

private slots:
    void layoutOfThePage_data();
    void layoutOfThePage();
    void codeOnWholeDevicePixels_data();
    void codeOnWholeDevicePixels();
    void modulesOnWholeDevicePixels_data();
    void modulesOnWholeDevicePixels();
    void shrinkToFitNeverEnlarges_data();
    void shrinkToFitNeverEnlarges();
    void hostAndPortOfAnAddress_data();
    void hostAndPortOfAnAddress();
};
