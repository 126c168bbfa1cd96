#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace bench {

// A simulated exam server of its own in a temporary folder, with a home folder beside it whose
// language file says English, so a benchmark touches nothing of the person running it.
class SimServer {
public:
    // `settings` is written to sim.json.
    explicit SimServer(const QByteArray& settings = R"({"latest": "1.4.2"})");

    QString root() const { return folder_.filePath(QStringLiteral("server")); }
    QString toolPath() const;
    // The environment for the panel or the tool: this server, this home, the display as it is.
    QProcessEnvironment environment() const;
    // Also sets TALVIR_SIM_ROOT and HOME in this process, for benchmarks that run the bridge here.
    void useInThisProcess() const;

    void writeScenario(const QByteArray& json) const;
    // The status reads recorded so far.
    int statusReads() const;
    // The update runs (the command "update" itself, not its check) recorded so far.
    int updateRuns() const;

private:
    QTemporaryDir folder_;
};

}  // namespace bench
