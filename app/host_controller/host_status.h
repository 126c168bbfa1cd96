#pragma once

#include <QJsonObject>
#include <QStringList>
#include <optional>

namespace proctyl {

// The status of the exam server as the host tool's "status --json" reports it. Four fields may
// hold no value, which is not the same as false, zero or the empty text.
struct HostStatus {
    bool installed = false;
    bool running = false;
    bool responding = false;
    bool autostart = false;
    std::optional<QString> version;
    std::optional<QString> build;
    QString cliVersion;
    qint64 port = 8080;
    QStringList urls;
    QString logDir;
    std::optional<bool> rootExists;
    std::optional<qint64> diskFreeBytes;
    // Only the simulated tool sends it: the server is one for practice, not a real one.
    bool simulated = false;

    // Missing keys and JSON null take the defaults; a value of the wrong JSON type throws
    // JsonTypeError, failing the whole read.
    static HostStatus fromJson(const QJsonObject& object);

    constexpr bool answering() const { return running && responding; }

    bool operator==(const HostStatus&) const = default;
};

}  // namespace proctyl
