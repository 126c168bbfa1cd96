#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <memory>

// The whole update on a real X server against real runs of the simulated tool.
class TestUpdateWithSim : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void promptUpdateProgressAndTheNewVersion_data();
    void promptUpdateProgressAndTheNewVersion();

private:
    std::unique_ptr<QTemporaryDir> root_;
};
