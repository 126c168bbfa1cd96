#pragma once

#include <span>

namespace proctyl {

// One text of the program in both languages, side by side, so a translator reads one table and a
// test can prove that no text is missing in either language.
struct CatalogueEntry {
    const char* key;
    const char* en;
    const char* vi;
};

std::span<const CatalogueEntry> catalogue();

}  // namespace proctyl
