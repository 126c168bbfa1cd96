// Writes the catalogue as JSON for the tests that are not in C++ (the accessibility bus's, in
// Python), so they find each language's texts where the program does:
//
//     catalogue_json FILE
//
// writes {"languages": [{"code": "en", "name": "English", "toolLanguage": "en"}, ...],
//         "texts": {"en": {"key": "text", ...}, ...}}, the languages in the order of the list.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/l10n/catalogue.h"
#include "app/l10n/language_codes.h"

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    QJsonArray languages;
    QJsonObject texts;
    for (std::size_t index = 0; index < proctyl::languageCount; ++index) {
        const proctyl::Language& language = proctyl::languages[index];
        languages.append(QJsonObject{{"code", proctyl::toQString(language.code)},
                                     {"name", proctyl::toQString(language.name)},
                                     {"toolLanguage", proctyl::toQString(language.toolLanguage)}});
        QJsonObject inLanguage;
        for (const proctyl::CatalogueEntry& entry : proctyl::catalogue())
            inLanguage.insert(QString::fromLatin1(entry.key),
                              QString::fromUtf8(entry.texts[index]));
        texts.insert(proctyl::toQString(language.code), inLanguage);
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    return file.write(
               QJsonDocument(QJsonObject{{"languages", languages}, {"texts", texts}}).toJson()) > 0
               ? 0
               : 1;
}
