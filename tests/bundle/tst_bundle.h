/*
 * Declares tests that Qt Test runs as private slots, the `_data` one supplying rows to its
 * namesake.
 */
#pragma once

#include <QObject>

class TestBundle : public QObject {
    Q_OBJECT

private slots:
    void copiedBundleReadsItsOwnServerEveryFiveSeconds();
    void aSignalEndsThePanelAsClosingItsWindowDoes_data();
    void aSignalEndsThePanelAsClosingItsWindowDoes();
    void withoutItsQmlModulesThePanelEndsWithOneLine();
};
