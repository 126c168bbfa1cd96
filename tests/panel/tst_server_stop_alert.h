/*
 * Declares the table-driven tests; QTest runs each function once per row of its _data twin.
 */
#pragma once

#include <QObject>

class TestServerStopAlert : public QObject {
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void texts_data();
    void texts();
    void serverDownBanner_data();
    void serverDownBanner();
};
