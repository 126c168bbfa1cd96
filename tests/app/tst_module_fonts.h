/*
 * Declares a single Qt Test case on text layout and fonts.
 */
#pragma once

#include <QObject>

class TestModuleFonts : public QObject {
    Q_OBJECT

private slots:
    void firstFrameKeepsTheLayoutOfTextMadeAfterTheFonts();
};
