/*
 * Declares Qt Test cases that keep their fixture in demo_. Qt Test calls init() before and
 * cleanup() after each test function, once per data row, and a slot ending in _data fills the rows
 * for the slot named without that ending.
 */
#pragma once

#include <QObject>
#include <memory>

#include "address_demo_fixture.h"

class TestProjectionWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneDisplayProjectsWithoutAMenu();
    void menuOffersTheOtherDisplayFirst();
    void projectionInAWindowOfItsOwnLeavesThePanel();
    void keyboardOpensTheMenuChoosesAndEscapeCloses();
    void closingGivesTheKeyboardBackToTheButton_data();
    void closingGivesTheKeyboardBackToTheButton();
    void unpluggedDisplayClosesItWithAToast_data();
    void unpluggedDisplayClosesItWithAToast();
    void displayPluggedInWhileTheMenuIsOpenAppearsInIt();
    void projectorAt200PercentGetsWholePixelsPerModule();
    void thisScreenStillCoversThePanel();

private:
    QQuickItem* item(const char* objectName);
    QQuickWindow* projectionWindow() const;
    bool openMenu();
    // The rows of the open menu, in order.
    QStringList labels();

    // Sole owner: resetting the pointer destroys the fixture.
    std::unique_ptr<address_testing::AddressDemoFixture> demo_;
};
