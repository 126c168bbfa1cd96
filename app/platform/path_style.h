#pragma once

namespace proctyl {

// Which rules a path follows: Windows (both separators, drive and share roots) or the native
// separator elsewhere. Functions that take it are pure, so both styles are tested on every
// platform.
enum class PathStyle { Windows, Posix };

constexpr PathStyle nativePathStyle() {
#ifdef _WIN32
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

}  // namespace proctyl
