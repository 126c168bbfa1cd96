#pragma once

#include <array>
#include <concepts>
#include <span>

#include "languages.h"

namespace proctyl {

// One text of the program in every language, side by side, so a translator reads one table and a
// test can prove that no text is missing in any language. Plain C++, as the list of languages.
struct CatalogueEntry {
    const char* key;
    std::array<const char*, languageCount> texts;  // in the order of `languages`

    // A row reads as its key, then one text per language.
    template <std::convertible_to<const char*>... Texts>
    consteval CatalogueEntry(const char* key, Texts... texts) : key(key), texts{texts...} {
        static_assert(sizeof...(Texts) == languageCount,
                      "a row of the catalogue holds one text for each of `languages`, in order");
    }
};

std::span<const CatalogueEntry> catalogue();

// The text of `key` in the language at `languageIndex` of `languages`; nullptr for no such key.
const char* catalogueText(const char* key, std::size_t languageIndex);

}  // namespace proctyl
