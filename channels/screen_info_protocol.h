// The screen-information channel as both native sides speak it.
#pragma once

namespace proctyl::screen_info {

inline constexpr const char* kChannel = "talvir/screen_info";

// No arguments; answers a list with one object per display.
inline constexpr const char* kDisplaysMethod = "displays";

// The keys of one display. Geometry is in logical pixels, in the desktop's coordinates.
inline constexpr const char* kNameKey = "name";
inline constexpr const char* kXKey = "x";
inline constexpr const char* kYKey = "y";
inline constexpr const char* kWidthKey = "width";
inline constexpr const char* kHeightKey = "height";
inline constexpr const char* kDevicePixelRatioKey = "devicePixelRatio";
inline constexpr const char* kPrimaryKey = "primary";

}  // namespace proctyl::screen_info
