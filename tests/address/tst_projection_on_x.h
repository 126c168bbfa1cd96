/*
 * Declares one full-screen check, run once for each language.
 */
#pragma once

#include <QObject>

class TestProjectionOnX : public QObject {
    Q_OBJECT

private slots:
    void fullScreenPageReadsBackFromTheScreen_data();
    void fullScreenPageReadsBackFromTheScreen();
};
