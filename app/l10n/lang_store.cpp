#include "lang_store.h"

#include <QDir>
#include <QFile>

#include "app/json/text_decoding.h"

namespace proctyl {

std::optional<QString> FileHostLangStore::file() {
    for (const char* variable : {"HOME", "USERPROFILE"}) {
        // Set but empty names no folder (and would mean the working folder): as if unset.
        if (!qEnvironmentVariableIsEmpty(variable)) {
            const QString home = qEnvironmentVariable(variable);
            return QDir(home).filePath(QStringLiteral(".talvir-proctyl-lang"));
        }
    }
    return std::nullopt;
}

std::optional<QString> FileHostLangStore::load() const {
    const auto path = file();
    if (!path)
        return std::nullopt;
    QFile language(*path);
    if (!language.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto text = decodeUtf8Strictly(language.readAll());
    if (!text || language.error() != QFileDevice::NoError)
        return std::nullopt;
    const QString code = text->trimmed();
    if (code == u"en" || code == u"vi")
        return code;
    return std::nullopt;
}

void FileHostLangStore::save(const QString& code) {
    const auto path = file();
    if (!path)
        return;
    // Errors are ignored on purpose: the new language then holds for this run only.
    QFile language(*path);
    if (language.open(QIODevice::WriteOnly | QIODevice::Truncate))
        language.write(code.toUtf8());
}

}  // namespace proctyl
