#include <windows.h>

#include <QFileInfo>
#include <string>

#include "paths.h"

namespace proctyl::embedding {

QString executableFolder() {
    // Not QCoreApplication::applicationDirPath(): paths are resolved before the application exists.
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // A path may be longer than MAX_PATH; the call then fills the buffer and cuts it.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    return QFileInfo(QString::fromStdWString(path)).absolutePath();
}

}  // namespace proctyl::embedding
