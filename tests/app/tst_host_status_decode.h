/*
 * Declares the tests of decoding a status reading; each _data slot fills the table for the test it
 * is named after.
 */
#pragma once

#include <QJsonDocument>
#include <QTest>
#include "app/host_controller/host_status.h"
#include "app/json/json_text.h"

class TestHostStatusDecode : public QObject {
    Q_OBJECT

private slots:
    void emptyObjectGivesEveryDefault();
    void fullObject();
    void numbers_data();
    void numbers();
    void nullCountsAsMissing();
    void wrongTypeFailsTheWholeRead_data();
    void wrongTypeFailsTheWholeRead();
    void textThatIsNotAnObject_data();
    void textThatIsNotAnObject();
};
