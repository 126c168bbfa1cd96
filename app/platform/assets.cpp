#include "assets.h"

#include <QDir>

namespace proctyl {

namespace {
QString& folderSlot() {
    static QString folder;
    return folder;
}
}  // namespace

void setAssetsFolder(const QString& folder) { folderSlot() = folder; }

QUrl assetUrl(const QString& path) { return QUrl::fromLocalFile(QDir(folderSlot()).filePath(path)); }

}  // namespace proctyl
