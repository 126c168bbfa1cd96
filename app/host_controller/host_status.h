#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace proctyl {

// The status of the exam server as the host tool's "status --json" reports it. Four fields may
// hold no value, which is not the same as false, zero or the empty text.
struct HostStatus {
    Q_GADGET
    QML_VALUE_TYPE(hostStatus)
    Q_PROPERTY(bool installed MEMBER installed CONSTANT)
    Q_PROPERTY(bool running MEMBER running CONSTANT)
    Q_PROPERTY(bool responding MEMBER responding CONSTANT)
    Q_PROPERTY(bool autostart MEMBER autostart CONSTANT)
    Q_PROPERTY(QVariant version READ versionVariant CONSTANT)
    Q_PROPERTY(QVariant build READ buildVariant CONSTANT)
    Q_PROPERTY(QString cliVersion MEMBER cliVersion CONSTANT)
    Q_PROPERTY(qint64 port MEMBER port CONSTANT)
    Q_PROPERTY(QStringList urls MEMBER urls CONSTANT)
    Q_PROPERTY(QString logDir MEMBER logDir CONSTANT)
    Q_PROPERTY(QVariant rootExists READ rootExistsVariant CONSTANT)
    Q_PROPERTY(QVariant diskFreeBytes READ diskFreeBytesVariant CONSTANT)
    // The server counts as answering only when it is running and responding.
    Q_PROPERTY(bool answering READ answering CONSTANT)

public:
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

    // Missing keys and JSON null take the defaults; a value of the wrong JSON type throws
    // JsonTypeError, failing the whole read.
    static HostStatus fromJson(const QJsonObject& object);

    constexpr bool answering() const { return running && responding; }

    bool operator==(const HostStatus&) const = default;

private:
    // QML sees a field without value as undefined.
    QVariant versionVariant() const { return version ? QVariant(*version) : QVariant(); }
    QVariant buildVariant() const { return build ? QVariant(*build) : QVariant(); }
    QVariant rootExistsVariant() const { return rootExists ? QVariant(*rootExists) : QVariant(); }
    QVariant diskFreeBytesVariant() const {
        return diskFreeBytes ? QVariant(*diskFreeBytes) : QVariant();
    }
};

}  // namespace proctyl
