/*
 * Declares two table-driven tests of how cards and toasts show their content at rounded corners.
 */
#pragma once

#include <QObject>

class TestKitRoundedClip : public QObject {
    Q_OBJECT

private slots:
    void cardAndToastClipTheirContentToTheRoundedShape_data();
    void cardAndToastClipTheirContentToTheRoundedShape();
    void cardCoversItsCornersOnlyWhenContentCanReachThem_data();
    void cardCoversItsCornersOnlyWhenContentCanReachThem();
};
