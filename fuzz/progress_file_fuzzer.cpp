// The progress file of an update: the input is written as update-status.json and read as the
// bridge reads it off the UI thread (readProgressFile, at the path it takes for the log folder),
// then by the update run's progressStepOf, as the progress line and the outcome poll read it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/host_cli/cli_paths.h"
#include "app/host_cli/progress_file.h"
#include "app/update/update_outcome.h"
#include "fuzz_support.h"

namespace {

struct Server {
    QTemporaryDir root;  // removed when the fuzzer ends normally
    QString logDir = root.filePath(QStringLiteral("logs"));
    QString progressFile =
        proctyl::updateStatusPathFor(logDir, proctyl::nativePathStyle()).value_or(QString());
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

    try {
        const std::optional<QJsonObject> object = proctyl::readProgressFile(server().progressFile);
        if (size > std::size_t(proctyl::maxProgressFileBytes) && object)
            fuzzing::broken("a progress file beyond the limit was read");
        proctyl::isUpdateEndStep(proctyl::progressStepOf(object));
    } catch (const proctyl::JsonTypeError&) {
        // JSON of a shape the run does not know: the poll stops with an unknown outcome
    }
    return 0;
}
