// The progress file of an update: the input is written as update-status.json and read through the
// bridge's readUpdateStatus and the update run's progressStateOf, as the progress line and the
// outcome poll read it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/host_cli/system_host_cli.h"
#include "app/update/update_outcome.h"
#include "fuzz_support.h"

namespace {

struct Server {
    QTemporaryDir root;  // removed when the fuzzer ends normally
    QString logDir = root.filePath(QStringLiteral("logs"));
    QString progressFile = root.filePath(QStringLiteral("update-status.json"));
};

Server& server() {
    static Server instance;
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QFile file(server().progressFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        fuzzing::broken("cannot write the progress file");
    file.close();

    const proctyl::SystemHostCli cli(QStringLiteral("talvir-proctyl.exe"),
                                     [] { return QStringLiteral("en"); });
    try {
        const std::optional<QJsonObject> object = cli.readUpdateStatus(server().logDir);
        proctyl::isUpdateEndState(proctyl::progressStateOf(object));
    } catch (const proctyl::JsonTypeError&) {
        // JSON of a shape the run does not know: the poll stops with an unknown outcome
    }
    return 0;
}
