/*
 * Resolves wide-character paths against a base folder.
 */
#include "paths.h"

#include <QDir>
#include <cwchar>

namespace proctyl::embedding {

QString resolvePath(const wchar_t* path, const QString& base) {
    if (path == nullptr) {
        return {};
    }
    const QString text = QString::fromWCharArray(path, static_cast<qsizetype>(std::wcslen(path)));
    if (QDir::isAbsolutePath(text)) {
        return text;
    }
    // With base /opt/app, "data/../assets" gives /opt/app/assets; an absolute path has returned
    // above without being cleaned.
    return QDir::cleanPath(QDir(base).filePath(text));
}

}  // namespace proctyl::embedding
