/*
 * Declares the Qt Test slots for calls to the native side.
 */
#pragma once

#include <QObject>

class TestMethodCalls : public QObject {
    Q_OBJECT

private slots:
    void answersReachTheCaller_data();
    void answersReachTheCaller();
    void windowControlWithoutANativeSideIsReady();
};
