#pragma once

#include <windows.h>

// How a test steers the test engine and what it reads back: every switch is an environment
// variable of the host process; every call is one line of the log file.
namespace test_engine {

// The log file; without it nothing is recorded.
inline constexpr wchar_t kLogVariable[] = L"PROCTYL_TEST_ENGINE_LOG";
// "engine": engine creation fails; "view": view controller creation fails.
inline constexpr wchar_t kFailVariable[] = L"PROCTYL_TEST_ENGINE_FAIL";
// A message number (decimal or 0x hex) that the top-level window handler reports as handled,
// with kHandledResult as its result.
inline constexpr wchar_t kHandleMessageVariable[] = L"PROCTYL_TEST_ENGINE_HANDLE_MESSAGE";
inline constexpr LRESULT kHandledResult = 0x5EED;
// "1": record every call of the top-level window handler and of the host's DefWindowProcW.
inline constexpr wchar_t kLogMessagesVariable[] = L"PROCTYL_TEST_ENGINE_LOG_MESSAGES";
// "1": frames are rendered only when a test sends kRenderFrameMessage to the view.
inline constexpr wchar_t kHoldFramesVariable[] = L"PROCTYL_TEST_ENGINE_HOLD_FRAMES";
// A library name: the engine loads it by name (LoadLibraryW) when it is created, as a library
// loaded at run time is, and logs "LoadLibrary name=<name> loaded=<0|1> path=<where from>".
inline constexpr wchar_t kLoadLibraryVariable[] = L"PROCTYL_TEST_ENGINE_LOAD_LIBRARY";
// A registered window message (RegisterWindowMessageW).
inline constexpr wchar_t kRenderFrameMessage[] = L"ProctylTestEngineRenderFrame";
// A registered window message: sent to the view with a DPI as the first parameter and a
// rectangle packed by PackRect as the second, it hands the top-level window WM_DPICHANGED from
// inside the host's process, as Windows would (the rectangle is a pointer, which no other
// process can pass).
inline constexpr wchar_t kDeliverDpiChangeMessage[] = L"ProctylTestEngineDeliverDpiChange";

inline LPARAM PackRect(const RECT& rect) {
    const auto field = [](LONG value, int shift) {
        return static_cast<ULONG64>(static_cast<USHORT>(value)) << shift;
    };
    return static_cast<LPARAM>(field(rect.left, 0) | field(rect.top, 16) | field(rect.right, 32) |
                               field(rect.bottom, 48));
}

inline RECT UnpackRect(LPARAM packed) {
    const auto field = [packed](int shift) {
        return static_cast<LONG>(static_cast<SHORT>(static_cast<ULONG64>(packed) >> shift));
    };
    return {field(0), field(16), field(32), field(48)};
}

// A method call as the module would make it, sent by a test: WM_COPYDATA to the view, with
// dwData a call number the test chooses and the data the UTF-8 texts channel, method and the
// arguments' JSON, each ended by a zero byte. The engine hands it to the channel's handler
// before SendMessageW returns. The answer, whenever the handler gives it, is one log line:
//   MethodAnswer call=<n> kind=success value=<JSON, to the line's end>
//   MethodAnswer call=<n> kind=error code=<code> message=<hex UTF-8> details=<JSON, to the end>
//   MethodAnswer call=<n> kind=not_implemented
//   MethodAnswer call=<n> kind=no_handler          (nothing handles the channel)
// A missing value or details is written as null.
inline constexpr char kMethodAnswerLine[] = "MethodAnswer";

// The window class of the engine's view.
inline constexpr wchar_t kViewClassName[] = L"ProctylTestEngineView";

}  // namespace test_engine
