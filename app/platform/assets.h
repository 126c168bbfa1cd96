#pragma once

#include <QString>
#include <QUrl>

namespace proctyl {

// The folder of the module's assets, set once by the module's entry (and by tests).
void setAssetsFolder(const QString& folder);
// The address of an asset path such as "assets/brand/proctyl.png" in that folder.
QUrl assetUrl(const QString& path);

}  // namespace proctyl
