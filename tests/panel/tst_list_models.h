/*
 * Declares three Qt Test cases, each run once per row that its matching _data slot builds.
 */
#pragma once

#include <QObject>

class TestListModels : public QObject {
    Q_OBJECT

private slots:
    void checkRowsChangeInPlace_data();
    void checkRowsChangeInPlace();
    void footerLinksChangeInPlace_data();
    void footerLinksChangeInPlace();
    void addressRowsChangeInPlace_data();
    void addressRowsChangeInPlace();
};
