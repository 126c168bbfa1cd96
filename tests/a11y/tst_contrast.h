/*
 * Declares the contrast and enlarged-text tests; each test slot takes its rows from its _data
 * slot.
 */
#pragma once

#include <QObject>

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void textPairsReachFourAndAHalf_data();
    void textPairsReachFourAndAHalf();
    void controlEdgesAndStateIconsReachThree_data();
    void controlEdgesAndStateIconsReachThree();
    void largerTextKeepsVietnameseWhole_data();
    void largerTextKeepsVietnameseWhole();
};
