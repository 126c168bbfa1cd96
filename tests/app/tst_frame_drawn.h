/*
 * Declares FrameDrawn's tests, covering idle windows, later frames and frames under way.
 */
#pragma once

#include <QObject>

class TestFrameDrawn : public QObject {
    Q_OBJECT

private slots:
    void notDrawnWhileTheWindowDrawsNothing();
    void drawnByTheFrameAfterItCameInOnce();
    void frameUnderWayWhenItCameInDoesNotCount();
};
