// The window-control plugin's request for attention under Wine: it flashes the host's top-level
// window, not the engine's child view, and answers at once.
#include <string>

#include "channels/window_control_protocol.h"
#include "groups.h"
#include "host_process.h"
#include "plugin_call.h"
#include "test_engine_protocol.h"

namespace {

using namespace proctyl::window_control;

void RequestAttentionFlashesTheTopLevelWindow(Check& check) {
    HostProcess host({.environment = {{test_engine::kLogMessagesVariable, L"1"}}});
    HWND window = host.WaitForWindow();
    HWND view = window != nullptr ? host.FindView(window) : nullptr;
    if (!check.Expect(window != nullptr && view != nullptr, "the host opens its window") ||
        !check.Expect(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }),
                      "the window is shown")) {
        return;
    }
    const size_t before = host.Log().Lines().size();
    const MethodAnswer answer = CallPlugin(host, view, kChannel, kRequestAttentionMethod);
    check.ExpectEqual(Described(answer), std::string("success null"), "requestAttention's answer");
    // Wine's FlashWindowEx sends the window it flashes WM_NCACTIVATE (its caption flashes): the
    // host's top-level window, whose messages the engine's delegate sees.
    const CallLog log = host.Log();
    const bool flashed = log.Find("TopLevelWindowProc message=0x0086", before) != CallLog::kNone;
    if (!check.Expect(flashed, "the top-level window's caption was flashed (WM_NCACTIVATE)")) {
        PrintLog(log);
    }
}

}  // namespace

std::vector<TestCase> AttentionTests() {
    return {
        {"requestAttention flashes the top-level window", RequestAttentionFlashesTheTopLevelWindow},
    };
}
