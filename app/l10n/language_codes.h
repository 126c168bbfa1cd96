#pragma once

#include <QString>
#include <string_view>

#include "languages.h"

namespace proctyl {

// The list of languages in Qt's text.

// A UTF-8 text of the list.
inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The language of a code, compared exactly (letter case included), or nullptr.
const Language* findLanguage(const QString& code);

// The interface language for a system language: the same when it is in the list, else
// otherSystemsLanguage.
QString interfaceLanguageFor(const QString& systemLanguageCode);

// What the host tool is told for an interface language; a code outside the list goes as it is.
QString toolLanguageFor(const QString& code);

}  // namespace proctyl
