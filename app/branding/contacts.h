#pragma once

namespace proctyl::contacts {

// The addresses the program leads to. They lie in a domain reserved for examples until the real
// ones are known; this is the one place to change them.
inline constexpr const char* productHost = "proctyl.example.org";  // the product's web site
inline constexpr const char* makerHost = "talvir.example.com";     // the maker's web site
inline constexpr const char* supportEmail = "support@talvir.example.com";

}  // namespace proctyl::contacts
