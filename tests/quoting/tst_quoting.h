#pragma once

#include <QObject>

// 100 000 seeded random argument lists (white space of every kind, quotes, backslashes, the
// typographic single quotes, non-ASCII, empty arguments) must come back identical.
class TestQuoting : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
};
