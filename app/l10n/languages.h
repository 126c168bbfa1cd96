#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace proctyl {

// One interface language of the panel: what differs by language besides the catalogue's texts.
// Plain C++, so that the Windows program's own tests read it too.
struct Language {
    std::string_view code;          // in the language file; it names the catalogue's column
    std::string_view name;          // in the language itself (UTF-8), as the footer offers it
    std::string_view toolLanguage;  // what the host tool is told with --lang
    char decimalMark;               // in a size ("1.0 GB")
    std::string_view megabytes;     // the units of a size
    std::string_view gigabytes;
};

// The interface languages, in the order of the catalogue's columns (catalogue.cpp). A language
// more is one entry here and its column of texts there.
inline constexpr std::array languages{
    Language{.code = "en",
             .name = "English",
             .toolLanguage = "en",
             .decimalMark = '.',
             .megabytes = "MB",
             .gigabytes = "GB"},
    Language{.code = "vi",
             .name = "Tiếng Việt",
             .toolLanguage = "vi",
             .decimalMark = ',',
             .megabytes = "MB",
             .gigabytes = "GB"},
};

inline constexpr std::size_t languageCount = languages.size();

// Where the language with `code` stands in `languages`, compared exactly; none for another code.
constexpr std::optional<std::size_t> languageIndex(std::string_view code) {
    for (std::size_t index = 0; index < languageCount; ++index) {
        if (languages[index].code == code)
            return index;
    }
    return std::nullopt;
}

// The language after `index`, the first after the last: the one the footer's link offers.
constexpr std::size_t nextLanguageIndex(std::size_t index) {
    return (index + 1) % languageCount;
}

// The interface language of a system whose own language is none of the list.
inline constexpr std::string_view otherSystemsLanguage = "vi";
static_assert(languageIndex(otherSystemsLanguage).has_value());

}  // namespace proctyl
