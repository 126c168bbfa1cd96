// The URL opener under Wine: allowed addresses reach the shell's handler exactly, folders as
// their paths; everything else is refused and starts nothing. wine_session.sh registers
// url_recorder.exe as the prefix's handler of web and mail addresses and of folders.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "channels/url_opener_protocol.h"
#include "channels/windows/plugin_json.h"
#include "channels/windows/wide_text.h"
#include "groups.h"
#include "hex_text.h"
#include "host_process.h"
#include "plugin_call.h"
#include "registry_value.h"

namespace {

using namespace proctyl::url_opener;
using proctyl::plugin_json::Value;

// Drives the opener through its plugin channel in a real host process and judges it by two things:
// the answer to the call and the handler starts it caused. UrlFixture puts the path of a fresh
// record file into the host's environment; the registered handler finds it there and appends its
// arguments as hex, and Starts reads them back. Allowed addresses must give exactly one start with
// exactly one argument. Because the handler is a separate process, the record has to be waited for
// before it is compared.
constexpr wchar_t kRecordVariable[] = L"PROCTYL_TEST_URL_RECORD";

// GetTempPathW returns a folder that ends in a backslash, so the name is appended directly. The
// process ID keeps test runs at the same time from sharing files or folders.
std::wstring TempPath(const std::wstring& name) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"proctyl-url-test-" + std::to_wstring(GetCurrentProcessId()) +
           L"-" + name;
}

std::string Utf8(const std::wstring& text) {
    return proctyl::plugin_text::Utf8FromWide(text);
}

// The file: address of a Win32 path; letters beyond ASCII percent-encoded or as they are.
std::string FileUrl(const std::wstring& path, bool encode_letters) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string url = "file:///";
    // Works on UTF-8 bytes, not on wide characters: U+00E0 becomes the bytes C3 A0, which are
    // written as "%C3%A0" or copied unchanged. A space becomes "%20" in both modes, because only
    // bytes from 0x80 up depend on encode_letters.
    for (const char c : Utf8(path)) {
        // isalnum is undefined for negative values, which a signed char holds for every byte
        // beyond ASCII, so the unsigned value is used.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            url += '/';
        } else if ((byte >= 0x80 && !encode_letters) || std::isalnum(byte) ||
                   std::string_view("-._~:").find(c) != std::string_view::npos) {
            url += c;
        } else {
            url += '%';
            // The upper and lower four bits pick one digit each: 0xC3 gives 12 and 3, so "%C3".
            url += kDigits[byte >> 4];
            url += kDigits[byte & 0xF];
        }
    }
    return url;
}

std::string UrlArguments(const std::string& address) {
    // Going through the JSON writer leaves the escaping of quotes and line breaks in the address
    // to it.
    return proctyl::plugin_json::Write(Value::Object().Set(kUrlKey, Value::String(address)));
}

// The folders the cases open; they exist while the group runs.
struct TestFolders {
    TestFolders()
        : base(TempPath(L"folders")), letters(base + L"\\B\u00E0i thi \u2013 L\u1EDBp 12") {
        CreateDirectoryW(base.c_str(), nullptr);
        CreateDirectoryW(letters.c_str(), nullptr);
    }
    ~TestFolders() {
        // RemoveDirectoryW removes only empty folders, so the inner one has to go first.
        RemoveDirectoryW(letters.c_str());
        RemoveDirectoryW(base.c_str());
    }

    // Must stay declared before letters: members are initialized in declaration order, and letters
    // is built from base.
    const std::wstring base;
    const std::wstring letters;
};

const TestFolders& Folders() {
    // Created at the first call and kept until the process exits, so the folders are still there
    // when the cases run, after UrlOpenerTests has returned.
    static const TestFolders folders;
    return folders;
}

// A host whose handler starts are recorded.
class UrlFixture {
public:
    explicit UrlFixture(Check& check)
        : check_(check),
          record_(TempPath(L"record-" + std::to_wstring(++count_) + L".txt")),
          host_({.environment = {{kRecordVariable, record_}}}),
          window_(host_.WaitForWindow()),
          view_(window_ != nullptr ? host_.FindView(window_) : nullptr) {
        ready_ = check.Expect(view_ != nullptr, "the host opens its window");
    }
    ~UrlFixture() {
        // The log is printed before the host is closed, so it ends with what the failed case did.
        // The record file is deleted last, after the host was asked to close.
        if (check_.Failed()) {
            PrintLog(host_.Log());
        }
        if (window_ != nullptr) {
            host_.Close(window_);
        }
        DeleteFileW(record_.c_str());
    }

    bool Ready() const { return ready_; }

    MethodAnswer Call(std::string_view method, const std::string& arguments) {
        return CallPlugin(host_, view_, kChannel, method, arguments);
    }
    MethodAnswer Open(const std::string& address) {
        return Call(kOpenMethod, UrlArguments(address));
    }

    // The arguments of each handler start so far, in UTF-8.
    std::vector<std::vector<std::string>> Starts() const {
        // Before the first start there is no file; the stream then fails to open, getline ends the
        // loop at once, and the result is empty, which means no starts.
        std::ifstream file(std::filesystem::path(record_), std::ios::binary);
        std::vector<std::vector<std::string>> starts;
        for (std::string line; std::getline(file, line);) {
            std::istringstream fields(line);
            std::vector<std::string> arguments;
            for (std::string hex; fields >> hex;) {
                arguments.push_back(FromHex(hex));
            }
            starts.push_back(arguments);
        }
        return starts;
    }

    bool WaitForStarts(size_t count) const {
        // Polls the file, because the handler may write its line after the plugin has answered.
        // More starts than count also end the wait, so callers compare the whole list afterwards.
        return WaitUntil([&] { return Starts().size() >= count; }, 10000);
    }

private:
    // Numbers the fixtures of this process, so each case has a record file of its own and sees no
    // starts of an earlier case.
    static inline int count_ = 0;
    Check& check_;
    // The order of these members matters: record_ must be complete before host_ is started with
    // it, window_ is asked from host_, and view_ is looked up from both.
    std::wstring record_;
    HostProcess host_;
    HWND window_;
    HWND view_;
    bool ready_ = false;
};

// Each start as "(<argument>)(<argument>)", for comparing and printing.
std::string Described(const std::vector<std::vector<std::string>>& starts) {
    // One start with the arguments a and b gives "([a][b])", two starts with one argument each
    // give "([a])([b])". An address split into several arguments therefore never looks like an
    // intact one.
    std::string text;
    for (const auto& arguments : starts) {
        text += "(";
        for (const std::string& argument : arguments) {
            text += "[" + argument + "]";
        }
        text += ")";
    }
    return text;
}

struct AllowedCase {
    std::string name;
    std::string address;
    std::string handed_on;  // what the handler gets
};

void AllowedAddressReachesTheHandler(Check& check, const AllowedCase& allowed) {
    UrlFixture fixture(check);
    if (!fixture.Ready()) {
        return;
    }
    const MethodAnswer answer = fixture.Open(allowed.address);
    check.ExpectEqual(Described(answer), std::string("success null"), "answer");
    check.Expect(fixture.WaitForStarts(1), "the handler was started");
    // Comparing the whole list also catches a second start that was recorded by now.
    check.ExpectEqual(Described(fixture.Starts()), Described({{allowed.handed_on}}),
                      "the handler got exactly this, as one argument");
}

struct RefusedCase {
    std::string name;
    std::string arguments;  // JSON
    const char* code;
};

// That nothing was started cannot be waited for. So the same host then opens an allowed address,
// and its record marks the point at which the list can be judged.
void RefusedCallStartsNothing(Check& check, const RefusedCase& refused) {
    UrlFixture fixture(check);
    if (!fixture.Ready()) {
        return;
    }
    const MethodAnswer answer = fixture.Call(kOpenMethod, refused.arguments);
    check.ExpectEqual(answer.kind, std::string("error"), "answer");
    check.ExpectEqual(answer.code, std::string(refused.code), "error code");
    check.Expect(!answer.message.empty(), "a message says why");
    // A start the refused call made would be recorded before this one's.
    const std::string after = "https://thi.example.test/after";
    check.ExpectEqual(Described(fixture.Open(after)), std::string("success null"),
                      "the next address opens");
    check.Expect(fixture.WaitForStarts(1), "the handler was started for it");
    check.ExpectEqual(Described(fixture.Starts()), Described({{after}}),
                      "only the next address reached the handler");
}

void HandlerThatCannotStartFails(Check& check) {
    // Declared before the fixture, so the command is in place when the host starts and is put back
    // only after the host is gone.
    ScopedRegistryValue handler(L"https\\shell\\open\\command", L"", HKEY_CLASSES_ROOT);
    handler.SetString(L"\"C:\\proctyl-missing\\handler.exe\" \"%1\"");
    UrlFixture fixture(check);
    if (!fixture.Ready()) {
        return;
    }
    const MethodAnswer answer = fixture.Open("https://thi.example.test/");
    check.ExpectEqual(answer.kind, std::string("error"), "answer");
    check.ExpectEqual(answer.code, std::string(kOpenFailedError), "error code");
    check.Expect(!answer.message.empty(), "a message says why");
}

void OtherMethodsAreNotImplemented(Check& check) {
    UrlFixture fixture(check);
    if (!fixture.Ready()) {
        return;
    }
    // The arguments are valid ones, so only the method name can be the reason for the answer.
    const MethodAnswer answer = fixture.Call("openUrl", UrlArguments("https://thi.example.test/"));
    check.ExpectEqual(answer.kind, std::string("not_implemented"), "answer");
    check.Expect(fixture.Starts().empty(), "nothing started");
}

}  // namespace

std::vector<TestCase> UrlOpenerTests() {
    const std::wstring& letters = Folders().letters;
    // Web and mail addresses must arrive unchanged, even with the scheme in capitals. The file
    // addresses must arrive as the Win32 path FileUrl started from: escapes decoded, slashes
    // turned back into backslashes, a closing slash dropped.
    const std::vector<AllowedCase> allowed_cases = {
        {"web", "https://thi.example.test/ket-qua?lop=12&ca=2#phong-3",
         "https://thi.example.test/ket-qua?lop=12&ca=2#phong-3"},
        // No shell sees the address, so none of this is expanded or split.
        {"shell characters", "http://127.0.0.1:8080/a;b?c=$(touch%20x)&d='e'*%25PATH%25",
         "http://127.0.0.1:8080/a;b?c=$(touch%20x)&d='e'*%25PATH%25"},
        {"scheme in capitals", "HTTPS://thi.example.test/", "HTTPS://thi.example.test/"},
        {"mail", "mailto:giam.thi@truong.example.test?subject=K%E1%BB%B3%20thi",
         "mailto:giam.thi@truong.example.test?subject=K%E1%BB%B3%20thi"},
        {"folder, encoded", FileUrl(letters, true), Utf8(letters)},
        {"folder, letters as written", FileUrl(letters, false), Utf8(letters)},
        {"folder, with a closing slash", FileUrl(letters, true) + "/", Utf8(letters)},
    };
    const auto url = [](const std::string& address) { return UrlArguments(address); };
    // The arguments are kept as raw JSON so that rows can also send a wrong shape, such as a
    // number for the address or no object at all. The codes tell three stages apart: not a valid
    // address or argument, a valid address with a scheme that is not opened ("C:/..." reads as
    // scheme "C"), and a file address that passes the check but does not name a folder that can be
    // opened.
    const std::vector<RefusedCase> refused_cases = {
        {"script", url("javascript:alert(1)"), kUnsupportedSchemeError},
        {"share", url("smb://server/bai-thi"), kUnsupportedSchemeError},
        {"scheme in capitals", url("JavaScript:alert(1)"), kUnsupportedSchemeError},
        {"no scheme, like an option", url("--help"), kUnsupportedSchemeError},
        {"a drive path", url("C:/Windows/notepad.exe"), kUnsupportedSchemeError},
        {"empty", url(""), kBadArgumentsError},
        {"broken percent sign", url("https://thi.example.test/%zz"), kBadArgumentsError},
        {"line break", url("https://thi.example.test/a\nb"), kBadArgumentsError},
        {"bare space", url("file:///C:/B\u00E0i thi"), kBadArgumentsError},
        // A quote would end the handler's "%1" early and pass the rest as further arguments.
        {"quote", url("https://thi.example.test/\"--new-window"), kBadArgumentsError},
        {"backslash", url("https://thi.example.test\\@evil.test/"), kBadArgumentsError},
        {"url not text", "{\"url\":5}", kBadArgumentsError},
        {"no url", "{}", kBadArgumentsError},
        {"no arguments", "null", kBadArgumentsError},
        // The shell would start a program given by its path, or open a document with it.
        {"a program", url("file:///C:/windows/notepad.exe"), kOpenFailedError},
        {"no such folder", url(FileUrl(Folders().base + L"\\missing", true)), kOpenFailedError},
        {"a relative path", url("file:bai-thi"), kOpenFailedError},
        {"no drive", url("file:///srv/bai-thi"), kOpenFailedError},
    };

    std::vector<TestCase> cases;
    for (const AllowedCase& allowed : allowed_cases) {
        // The row is copied into the lambda, since both tables are local and are destroyed before
        // the cases run.
        cases.push_back(
            {"an allowed address reaches the handler: " + allowed.name,
             [allowed](Check& check) { AllowedAddressReachesTheHandler(check, allowed); }});
    }
    for (const RefusedCase& refused : refused_cases) {
        cases.push_back({"a refused call starts nothing: " + refused.name,
                         [refused](Check& check) { RefusedCallStartsNothing(check, refused); }});
    }
    cases.push_back({"a handler that cannot start fails", HandlerThatCannotStartFails});
    cases.push_back({"other methods are not implemented", OtherMethodsAreNotImplemented});
    return cases;
}
