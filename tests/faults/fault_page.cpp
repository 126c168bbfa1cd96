/*
 * Keeps a test's page until it has loaded and, at its end, until its tool runs are dead and their
 * results taken. Both waits keep the event loop turning and give up after a limit.
 */
#include "fault_page.h"

#include <QElapsedTimer>
#include <QTest>
#include <csignal>

#include "sim_folder.h"

namespace faults {

FaultPage::~FaultPage() {
    // Every child of a test here is a tool run (or the stand-in PowerShell running one).
    for (qint64 pid : childProcesses()) ::kill(pid_t(pid), SIGKILL);
    // Reaped children and taken results are both needed, since a process can be gone before its
    // result arrives.
    QElapsedTimer waited;
    waited.start();
    while ((!childProcesses().isEmpty() || !runsTaken_()) && waited.elapsed() < 10000)
        QTest::qWait(5);
    QTest::qWait(20);
}

bool FaultPage::settled() {
    QElapsedTimer waited;
    waited.start();
    const auto loaded = [this] {
        const QString checks = textOf(QStringLiteral("machine-checks-summary"));
        const QString update = textOf(QStringLiteral("update-check-status")) +
                               textOf(QStringLiteral("update-available"));
        // An empty text counts as not loaded, like the "Checking" ones.
        return visibleItem(QStringLiteral("status-card")) && !checks.isEmpty() &&
               checks != QString::fromUtf8("Checking…") && !update.isEmpty() &&
               update != QString::fromUtf8("Checking for a new version…");
    };
    while (!loaded()) {
        if (waited.elapsed() > 15000)
            return false;
        QTest::qWait(10);
    }
    return testing_support::waitForPolish(&view());
}

}  // namespace faults
