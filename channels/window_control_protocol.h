// The window-control channel as both native sides speak it.
#pragma once

namespace proctyl::window_control {

inline constexpr const char* kChannel = "talvir/window_control";

// No arguments; answers null once the plugin is ready.
inline constexpr const char* kEnsureInitializedMethod = "ensureInitialized";

// Arguments {"fullScreen": true|false}; answers null when done. On covers the screen the window
// is on; off restores the geometry and window state from before. Asking for the state the window
// is already in changes nothing.
inline constexpr const char* kSetFullScreenMethod = "setFullScreen";
inline constexpr const char* kFullScreenKey = "fullScreen";

// No arguments; answers null once asked. The top-level window asks for the person's attention
// until they activate it: on Windows its taskbar button flashes, on Linux the window manager gets
// the urgency hint. Asking again while it still asks changes nothing.
inline constexpr const char* kRequestAttentionMethod = "requestAttention";

// Error codes. The arguments are not {"fullScreen": <bool>}:
inline constexpr const char* kBadArgumentsError = "bad_arguments";
// The engine has no top-level window (yet), for setFullScreen and requestAttention:
inline constexpr const char* kNoWindowError = "no_window";

}  // namespace proctyl::window_control
