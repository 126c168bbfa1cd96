/*
 * Declares tests of a wait that ends by a frame or by time.
 */
#pragma once

#include <QObject>

class TestFrameSynchronized : public QObject {
    Q_OBJECT

private slots:
    void returnsOnceTheWindowSynchronised();
    void returnsWhenItsTimeIsUpWithoutAFrame_data();
    void returnsWhenItsTimeIsUpWithoutAFrame();
};
