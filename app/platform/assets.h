#pragma once

#include <QString>
#include <QUrl>

namespace proctyl {

// The address of an asset path such as "assets/brand/proctyl.png" in the assets folder `folder`.
QUrl assetUrl(const QString& folder, const QString& path);

}  // namespace proctyl
