/*
 * Finds PowerShell by an absolute path: in the system folder on Windows, on the search path
 * elsewhere. An empty string means there is none to offer; on Windows the path is built without
 * testing that the file exists.
 */
#include "powershell_path.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "cli_paths.h"

namespace proctyl {

namespace {

#ifdef Q_OS_WIN
// GetSystemDirectoryW: the folder Windows itself is in, whatever the environment says.
QString systemFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // 0 is a failure; for a buffer too small the call returns the size it needs, and the folder is
    // not filled in.
    if (length == 0 || length >= MAX_PATH)
        return {};
    return QString::fromWCharArray(folder, int(length));
}
#endif

}  // namespace

QString powerShellInSystemFolder(const QString& systemFolder) {
    // Joined to an empty folder, the parts would form a relative path.
    if (systemFolder.isEmpty())
        return {};
    return joinPath(systemFolder,
                    {QStringLiteral("WindowsPowerShell"), QStringLiteral("v1.0"),
                     QStringLiteral("powershell.exe")},
                    PathStyle::Windows);
}

QString findOnAbsoluteSearchPath(const QString& name, const QString& searchPath, QChar separator) {
    for (const QString& folder : searchPath.split(separator)) {
        // An empty or relative entry would depend on the current folder.
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
            continue;
        const QFileInfo program(QDir(folder).filePath(name));
        if (program.isFile() && program.isExecutable())
            return program.absoluteFilePath();
    }
    return {};
}

QString powerShellPath() {
#ifdef Q_OS_WIN
    return powerShellInSystemFolder(systemFolder());
#else
    return findOnAbsoluteSearchPath(QStringLiteral("powershell"), qEnvironmentVariable("PATH"),
                                    u':');
#endif
}

}  // namespace proctyl
