/*
 * Declares the tests of the display menu, its labels and the window placement, each paired with
 * its data rows.
 */
#pragma once

#include <QObject>

class TestDisplayChoice : public QObject {
    Q_OBJECT

private slots:
    void menuOfDisplays_data();
    void menuOfDisplays();
    void labelsNameAndSizeADisplay_data();
    void labelsNameAndSizeADisplay();
    void placementCoversTheDisplayInItsOwnScale_data();
    void placementCoversTheDisplayInItsOwnScale();
};
