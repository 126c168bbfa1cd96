// What the host hands the engine: the start-up record, the arguments in UTF-8, the plugins.
#include <string>

#include "groups.h"
#include "host_process.h"

namespace {

// Two lower-case digits for each byte, high half first: the bytes C3 A9 give "c3a9", and an empty
// string gives an empty one. The loop variable is unsigned so that a byte from 0x80 up does not
// become a negative index.
std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

// Starts the host with `arguments`, waits for its window, closes it; the call log after.
CallLog RunHost(Check& check, const std::wstring& arguments) {
    HostProcess host({.arguments = arguments});
    HWND window = host.WaitForWindow();
    check.Expect(window != nullptr, "the host opens its window");
    // With no window there is nothing to close, but the exit code is still checked and the log
    // still returned, so the caller can go on and print it.
    if (window != nullptr) {
        check.Expect(host.Close(window), "ends when closed");
    }
    // Waiting comes before reading the log, so that the log also covers the host's shutdown.
    check.ExpectEqual(host.WaitForExit(), 0ul, "exit code");
    return host.Log();
}

void HandsTheStartupRecord(Check& check) {
    const CallLog log = RunHost(check, L"");
    check.Expect(log.Has("EngineCreate assets=data\\app_assets icu=data\\icudtl.dat "
                         "module=data\\app.so entry= argc=0 argv=null settings=0,0,0"),
                 "relative paths, default entry, no argument array, zero settings");
    check.ExpectEqual(log.Count("EngineCreate assets="), 1u, "one engine");
    check.Expect(log.InOrder({"CoInitializeEx apartment=2", "EngineCreate"}),
                 "COM as a single-threaded apartment first");
    if (check.Failed()) {
        PrintLog(log);
    }
}

// `expected` leaves out the program's own name: an empty tail expects no arguments at all.
struct ArgumentCase {
    const char* name;
    std::wstring command_line_tail;
    std::vector<std::string> expected;  // UTF-8
};

// Compares the count first, then each argument's bytes in hex, which keeps non-ASCII, quoted and
// empty arguments unambiguous in the log.
void ArgumentsReachTheEngine(Check& check, const ArgumentCase& arguments) {
    const CallLog log = RunHost(check, arguments.command_line_tail);
    const size_t created = log.Find("EngineCreate assets=");
    if (!check.Expect(created != CallLog::kNone, "engine created")) {
        return;
    }
    check.ExpectEqual(CallLog::Field(log.Lines()[created], "argc"),
                      std::to_string(arguments.expected.size()), "argument count");
    for (size_t i = 0; i < arguments.expected.size(); ++i) {
        // The space after the number ends it: without it, a search for index 1 would also match
        // index 10. A line that is not found gives "-", which is never hex and so differs from an
        // empty argument, whose hex is "".
        const size_t line = log.Find("EngineArgument index=" + std::to_string(i) + " ");
        check.ExpectEqual(
            line != CallLog::kNone ? CallLog::Field(log.Lines()[line], "utf8") : "-",
            Hex(arguments.expected[i]),
            "argument " + std::to_string(i) + " (\"" + arguments.expected[i] + "\") in hex UTF-8");
    }
    if (check.Failed()) {
        PrintLog(log);
    }
}

// Each plugin sets its channel's handler through the messenger of the registrar made under its
// name, before the next plugin is asked for; all of it before the frame callback is set.
void RegistersPluginsInOrder(Check& check) {
    const CallLog log = RunHost(check, L"");
    const std::pair<std::string, std::string> plugins[] = {
        {"ScreenInfoPlugin", "talvir/screen_info"},
        {"UrlOpenerPlugin", "talvir/url_opener"},
        {"WindowControlPlugin", "talvir/window_control"},
    };
    // `from` is the log line where the next search starts. It begins at the view's creation and
    // moves past each plugin's handler, so a plugin registered too early is not found.
    size_t from = log.Find("ViewControllerCreate controller=");
    check.Expect(from != CallLog::kNone, "a view exists first");
    for (const auto& [plugin, channel] : plugins) {
        const size_t asked = log.Find("EngineGetPluginRegistrar name=" + plugin + " ", from);
        const size_t messenger = log.Find("PluginRegistrarGetMessenger name=" + plugin, from);
        const size_t handler =
            log.Find("MessengerSetMethodCallHandler channel=" + channel + " handler=set", from);
        // Stops at the first plugin out of order, since the searches for the next one start from
        // this one's handler.
        if (!check.Expect(asked != CallLog::kNone && asked < messenger && messenger < handler &&
                              handler != CallLog::kNone,
                          plugin + ": its registrar, its messenger, its channel, in this order")) {
            break;
        }
        // Counted over the whole log, not from `from`, so a second registration anywhere is
        // noticed.
        check.ExpectEqual(log.Count("MessengerSetMethodCallHandler channel=" + channel + " "), 1u,
                          channel + " set once");
        from = handler + 1;
    }
    check.ExpectEqual(log.Count("RegisterTopLevelWindowProcDelegate"), 1u, "one window delegate");
    check.Expect(log.Has("RegisterTopLevelWindowProcDelegate name=WindowControlPlugin"),
                 "the window control's");
    // `from` is already one past the last handler, so equality means that the callback was set on
    // the very next line. The search starts at the top of the log and thus finds the first such
    // call.
    check.Expect(from <= log.Find("EngineSetNextFrameCallback"),
                 "before the frame callback is set");
    if (check.Failed()) {
        PrintLog(log);
    }
}

}  // namespace

std::vector<TestCase> StartupTests() {
    std::vector<TestCase> cases;
    cases.push_back({"hands the start-up record", HandsTheStartupRecord});
    // By the shell's rules a backslash escapes a quote, so three\"quote keeps its quote; before
    // anything else it is plain, as in C:\path\; and a doubled one before the closing quote gives
    // a single one, as in end\. A pair of quotes is an empty argument that still counts. In the
    // last case the two arguments with lone surrogates become empty but keep their places, so the
    // count stays 4 and "after" stays at index 3.
    const ArgumentCase argument_cases[] = {
        {"none", L"", {}},
        {"split by the shell's rules",
         L"one \"two words\" three\\\"quote \"\" C:\\path\\ \"end\\\\\"",
         {"one", "two words", "three\"quote", "", "C:\\path\\", "end\\"}},
        {"non-ASCII text in UTF-8",
         L"ti\u1EBFng Vi\u1EC7t \U0001F600 \u4E2D\u6587",
         {"ti\xE1\xBA\xBFng", "Vi\xE1\xBB\x87t", "\xF0\x9F\x98\x80", "\xE4\xB8\xAD\xE6\x96\x87"}},
        {"invalid UTF-16 arrives empty",
         std::wstring(L"before a\xD800z \xDC00 after"),
         {"before", "", "", "after"}},
    };
    for (const ArgumentCase& arguments : argument_cases) {
        // The case is copied into the lambda, as the array is local and gone by the time the test
        // runs.
        cases.push_back({std::string("arguments reach the engine: ") + arguments.name,
                         [arguments](Check& check) { ArgumentsReachTheEngine(check, arguments); }});
    }
    cases.push_back({"registers the three plugins' channels in order", RegistersPluginsInOrder});
    return cases;
}
