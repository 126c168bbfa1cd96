#include "lang_store.h"

#include <QDir>

#include "app/json/text_decoding.h"
#include "app/platform/local_file.h"
#include "language_codes.h"

namespace proctyl {

namespace {

// The file holds a language's code of a few letters; anything larger is no language file.
constexpr qsizetype maxLanguageFileBytes = 64;

}  // namespace

std::optional<QString> FileHostLangStore::file() {
    for (const char* variable : {"HOME", "USERPROFILE"}) {
        // Only a folder named from its root on this machine: an empty or relative value would
        // mean the working folder (a Downloads folder), a share another machine's answer.
        const QString home = qEnvironmentVariable(variable);
        if (isLocalAbsolutePath(home, nativePathStyle()))
            return QDir(home).filePath(QStringLiteral(".talvir-proctyl-lang"));
    }
    return std::nullopt;
}

std::optional<QString> FileHostLangStore::load() const {
    const auto path = file();
    if (!path)
        return std::nullopt;
    // Read before the window shows: a pipe or a device there must neither hold nor fill it.
    const auto bytes = readSmallLocalFile(*path, maxLanguageFileBytes);
    if (!bytes)
        return std::nullopt;
    const auto text = decodeUtf8Strictly(*bytes);
    if (!text)
        return std::nullopt;
    const QString code = text->trimmed();
    if (findLanguage(code))
        return code;
    return std::nullopt;
}

void FileHostLangStore::save(const QString& code) {
    const auto path = file();
    if (!path)
        return;
    // Errors are ignored on purpose: the new language then holds for this run only.
    writeSmallLocalFile(*path, code.toUtf8());
}

}  // namespace proctyl
