/*
 * Matches codes against `languages` by a linear search, with a fallback for codes outside the
 * list.
 */
#include "language_codes.h"

namespace proctyl {

const Language* findLanguage(const QString& code) {
    // Bound by reference: the returned pointer must point into `languages`, since HostL10n
    // subtracts from it.
    for (const Language& language : languages) {
        if (code == toQString(language.code))
            return &language;
    }
    return nullptr;
}

QString interfaceLanguageFor(const QString& systemLanguageCode) {
    return findLanguage(systemLanguageCode) ? systemLanguageCode : toQString(otherSystemsLanguage);
}

QString toolLanguageFor(const QString& code) {
    const Language* language = findLanguage(code);
    return language ? toQString(language->toolLanguage) : code;
}

}  // namespace proctyl
