/*
 * Keeps the simulated server's state in one JSON file. The first use writes the default; after
 * that, readers take no lock, while writers hold StateLock from reading to replacing, so
 * overlapping runs lose no change. stateBytes hands the content on unchecked, whereas readState
 * and changeState refuse anything but a JSON object.
 */
#include "sim_state.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QStorageInfo>

#include "json_file.h"
#include "sim_error.h"
#include "state_lock.h"

namespace {

constexpr int defaultPort = 8080;

QJsonArray addressUrls(int port) {
    QJsonArray urls;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback()) {
                urls.append(QStringLiteral("http://%1:%2/").arg(ip.toString()).arg(port));
            }
        }
    }
    return urls;
}

void ensureStateFile(const SimPaths& paths, Lang lang) {
    if (QFileInfo::exists(paths.stateFile())) {
        return;
    }
    const StateLock lock(paths, lang);
    // Another run may have created it while this one waited for the lock.
    if (!QFileInfo::exists(paths.stateFile())) {
        writeJsonAtomically(paths.stateFile(), defaultState(paths), lang);
    }
}

// Invalid JSON, an array at the top level and the empty bytes of an unreadable file all end in the
// same error.
QJsonObject parseState(const SimPaths& paths, Lang lang, const QByteArray& bytes) {
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject()) {
        throw SimError{
            exit_code::failed,
            text(lang, Text::StateDamaged).arg(QDir::toNativeSeparators(paths.stateFile()))};
    }
    return doc.object();
}

}  // namespace

QJsonObject defaultState(const SimPaths& paths) {
    return QJsonObject{
        {"installed", true},
        {"running", true},
        {"responding", true},
        {"autostart", true},
        {"version", "1.4.2"},
        {"build", "317"},
        {"cliVersion", "1.4.2"},
        {"port", defaultPort},
        {"urls", addressUrls(defaultPort)},
        {"logDir", QDir::toNativeSeparators(QFileInfo(paths.logsDir()).absoluteFilePath())},
        {"rootExists", false},
        {"diskFreeBytes", double(QStorageInfo(paths.root()).bytesAvailable())},
        // The real tool never sends it: the panel then says that this server is for practice.
        {"simulated", true},
    };
}

QByteArray stateBytes(const SimPaths& paths, Lang lang) {
    ensureStateFile(paths, lang);
    // Writes replace the file in one step, so this read needs no lock.
    return readFileBytes(paths.stateFile()).value_or(QByteArray());
}

QJsonObject readState(const SimPaths& paths, Lang lang) {
    return parseState(paths, lang, stateBytes(paths, lang));
}

void changeState(const SimPaths& paths, Lang lang,
                 const std::function<void(QJsonObject&)>& change) {
    // This must come before the lock below: it may take the same lock itself, and a second
    // StateLock in one run would wait for the first until it times out.
    ensureStateFile(paths, lang);
    const StateLock lock(paths, lang);
    QJsonObject state =
        parseState(paths, lang, readFileBytes(paths.stateFile()).value_or(QByteArray()));
    // If the callback throws, nothing is written and the lock is released. It must not call
    // changeState or resetState, which need the lock held here.
    change(state);
    writeJsonAtomically(paths.stateFile(), state, lang);
}

// The old content is never parsed, so this also replaces a damaged file.
void resetState(const SimPaths& paths, Lang lang) {
    const StateLock lock(paths, lang);
    writeJsonAtomically(paths.stateFile(), defaultState(paths), lang);
}
