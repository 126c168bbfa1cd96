#include "xdg_open.h"

#include <QProcess>
#include <QStandardPaths>

namespace proctyl::url_opener {

std::optional<QString> startXdgOpen(const QString& address) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        return QStringLiteral("xdg-open was not found on PATH.");
    }
    QProcess process;
    process.setProgram(program);
    // One argument, exactly as given: the address is checked, and it starts with its scheme, so
    // xdg-open cannot take it for an option.
    process.setArguments({address});
    if (!process.startDetached()) {
        return QStringLiteral("%1 could not be started: %2").arg(program, process.errorString());
    }
    return std::nullopt;
}

}  // namespace proctyl::url_opener
