/*
 * Joins folder and path into a file URL; an absolute path ignores the folder.
 */
#include "assets.h"

#include <QDir>

namespace proctyl {

QUrl assetUrl(const QString& folder, const QString& path) {
    return QUrl::fromLocalFile(QDir(folder).filePath(path));
}

}  // namespace proctyl
