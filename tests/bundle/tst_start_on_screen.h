/*
 * Declares the on-screen start test, run once per render loop.
 */
#pragma once

#include <QObject>

class TestStartOnScreen : public QObject {
    Q_OBJECT

private slots:
    void progressRingTurnsWhileTheFirstStatusIsRead_data();
    void progressRingTurnsWhileTheFirstStatusIsRead();
};
