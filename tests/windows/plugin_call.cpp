/*
 * Sends one method call to the engine's view with WM_COPYDATA and finds the answer in the host's
 * log. A counter numbers the calls, and that number ties a log line to its message. Described puts
 * an answer into one line of text.
 */
#include "plugin_call.h"

#include "hex_text.h"
#include "test_engine_protocol.h"

std::string Described(const MethodAnswer& answer) {
    if (answer.kind == "success") {
        return "success " + answer.value;
    }
    if (answer.kind == "error") {
        return "error " + answer.code + ": " + answer.message;
    }
    return answer.kind.empty() ? "no answer" : answer.kind;
}

MethodAnswer CallPlugin(const HostProcess& host, HWND view, std::string_view channel,
                        std::string_view method, std::string_view arguments) {
    static ULONG_PTR last_call = 0;
    const ULONG_PTR call = ++last_call;
    std::string data;
    // A zero byte ends each part: "a", "b" and "null" become 9 bytes.
    for (std::string_view text : {channel, method, arguments}) {
        data.append(text);
        data += '\0';
    }
    COPYDATASTRUCT copy = {call, static_cast<DWORD>(data.size()), data.data()};
    // SendMessageW returns only after the view has handled the message, so `data` outlives its
    // use.
    SendMessageW(view, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));

    const CallLog log = host.Log();
    // The space after the number keeps call=1 from matching call=12.
    const size_t line = log.FindLast(std::string(test_engine::kMethodAnswerLine) +
                                     " call=" + std::to_string(call) + " ");
    MethodAnswer answer;
    if (line == CallLog::kNone) {
        return answer;
    }
    const std::string& text = log.Lines()[line];
    answer.kind = CallLog::Field(text, "kind");
    answer.value = CallLog::Rest(text, "value");
    answer.code = CallLog::Field(text, "code");
    answer.message = FromHex(CallLog::Field(text, "message"));
    return answer;
}
