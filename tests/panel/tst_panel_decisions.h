/*
 * Declares a Qt Test class whose private slots run as test cases; a slot ending in _data fills the
 * table for its namesake.
 */
#pragma once

#include <QObject>

class TestPanelDecisions : public QObject {
    Q_OBJECT

private slots:
    void stacking_data();
    void stacking();
    void statusCard_data();
    void statusCard();
    void checkSummary_data();
    void checkSummary();
    void checksRowLook();
    void statusCardLook_data();
    void statusCardLook();
    void statusCardWhileACommandRuns_data();
    void statusCardWhileACommandRuns();
    void checkLook_data();
    void checkLook();
};
