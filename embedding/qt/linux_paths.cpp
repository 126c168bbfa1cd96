#include <QFileInfo>

#include "paths.h"

namespace proctyl::embedding {

QString executableFolder() {
    // Not QCoreApplication::applicationDirPath(): paths are resolved before the application exists.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

}  // namespace proctyl::embedding
