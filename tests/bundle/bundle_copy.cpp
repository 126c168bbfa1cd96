/*
 * Copies a fixed selection of the built bundle into a new folder, stopping at the first failure
 * and leaving what was copied so far. The target should be fresh, because QFile::copy does not
 * overwrite and an existing file makes the layout fail.
 */
#include "bundle_copy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace bundle_testing {

namespace {

bool copyTree(const QString& from, const QString& to) {
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Keeps the path below `from`: with from "/b/data", the source "/b/data/x/y" adds "/x/y"
        // to the target.
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool layOutBundle(const QString& bundle) {
    const QString built = QStringLiteral(BUNDLE_DIR);
    // Creates the bundle folder along with its subfolders, so it must precede the copies.
    if (!QDir().mkpath(bundle + "/server/bin") ||
        !QFile::copy(built + "/proctyl_host", bundle + "/proctyl_host") ||
        !QFile::copy(built + "/libproctyl_embedding.so", bundle + "/libproctyl_embedding.so") ||
        !copyTree(built + "/data", bundle + "/data") ||
        !QFile::copy(built + "/server/bin/talvir-proctyl.exe",
                     bundle + "/server/bin/talvir-proctyl.exe"))
        return false;
    for (const QString& plugin : QDir(built).entryList({"libproctyl_*_plugin.so"}))
        if (!QFile::copy(built + "/" + plugin, bundle + "/" + plugin))
            return false;
    return true;
}

}  // namespace bundle_testing
