/*
 * Declares a table-driven test: scale runs once per scale_data row.
 */
#pragma once

#include <QObject>

class TestTextScale : public QObject {
    Q_OBJECT

private slots:
    void scale_data();
    void scale();
};
