// What the host hands the engine: the start-up record, the arguments in UTF-8, the plugins.
#include <string>

#include "groups.h"
#include "host_process.h"

namespace {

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
    if (window != nullptr) {
        check.Expect(host.Close(window), "ends when closed");
    }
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

struct ArgumentCase {
    const char* name;
    std::wstring command_line_tail;
    std::vector<std::string> expected;  // UTF-8
};

void ArgumentsReachTheEngine(Check& check, const ArgumentCase& arguments) {
    const CallLog log = RunHost(check, arguments.command_line_tail);
    const size_t created = log.Find("EngineCreate assets=");
    if (!check.Expect(created != CallLog::kNone, "engine created")) {
        return;
    }
    check.ExpectEqual(CallLog::Field(log.Lines()[created], "argc"),
                      std::to_string(arguments.expected.size()), "argument count");
    for (size_t i = 0; i < arguments.expected.size(); ++i) {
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

void RegistersPluginsInOrder(Check& check) {
    const CallLog log = RunHost(check, L"");
    const char* const plugins[] = {"ScreenInfo", "UrlOpener", "WindowControl"};
    size_t from = log.Find("ViewControllerCreate controller=");
    check.Expect(from != CallLog::kNone, "a view exists first");
    for (const char* plugin : plugins) {
        const std::string name(plugin);
        const size_t asked = log.Find("EngineGetPluginRegistrar name=" + name + "Plugin ", from);
        const size_t called = log.Find(name + "PluginRegisterWithRegistrar", from);
        if (!check.Expect(asked != CallLog::kNone && called == asked + 1,
                          name + ": its registrar, then its entry point, after the one before")) {
            break;
        }
        check.ExpectEqual(CallLog::Field(log.Lines()[called], "registrar"),
                          CallLog::Field(log.Lines()[asked], "registrar"),
                          name + " gets the registrar made under its name");
        check.ExpectEqual(log.Count(name + "PluginRegisterWithRegistrar"), 1u, name + " once");
        from = called + 1;
    }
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
        cases.push_back({std::string("arguments reach the engine: ") + arguments.name,
                         [arguments](Check& check) { ArgumentsReachTheEngine(check, arguments); }});
    }
    cases.push_back({"registers the three plugins in order", RegistersPluginsInOrder});
    return cases;
}
