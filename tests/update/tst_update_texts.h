/*
 * Declares the checks of the update wording; QTest takes the rows for a slot from its namesake
 * ending in _data.
 */
#pragma once

#include <QObject>

class TestUpdateTexts : public QObject {
    Q_OBJECT

private slots:
    void hostBytes_data();
    void hostBytes();
    void failureOfTheCommand_data();
    void failureOfTheCommand();
    void endOfThePoll_data();
    void endOfThePoll();
    void progressLine_data();
    void progressLine();
    void stateOfAProgressFile();
    void dialogTexts_data();
    void dialogTexts();
};
