#pragma once

#include <QObject>

class TestUpdateRun : public QObject {
    Q_OBJECT
};
