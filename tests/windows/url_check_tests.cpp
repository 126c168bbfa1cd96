// The URL opener's check of an address, the same decisions as its Linux side's strict parse.
#include <string>

#include "channels/url_opener_protocol.h"
#include "plugin_unit_groups.h"
#include "url_check.h"

namespace {

using namespace proctyl::url_opener;

// Checks CheckUrl against a table of addresses, each with either the error code of its refusal or
// the scheme, host and path it must be split into. UrlCheckTests makes one TestCase from each row,
// and Decides runs it: it calls CheckUrl, looks at which alternative of the variant came back and
// compares that with the row. A null code marks an address that must be allowed; the three parts
// are compared only for those.
struct CheckCase {
    const char* address;
    const char* code;  // nullptr: allowed
    const char* scheme = "";
    const char* host = "";
    const char* path = "";
};

// A mismatch between allowed and refused is reported in both directions, and the function returns
// before it compares parts that one side does not have.
void Decides(Check& check, const CheckCase& expected) {
    const std::variant<CheckedUrl, Refusal> checked = CheckUrl(expected.address);
    if (const Refusal* refusal = std::get_if<Refusal>(&checked)) {
        // If the row expects an allowed address, "allowed" stands in for the null code, so the
        // comparison fails and the label shows the refusal's message.
        check.ExpectEqual(std::string(refusal->code),
                          std::string(expected.code != nullptr ? expected.code : "allowed"),
                          "refused, " + refusal->message);
        check.Expect(!refusal->message.empty(), "a message says why");
        return;
    }
    // The variant has just two alternatives and Refusal was ruled out above, so std::get cannot
    // throw here.
    const CheckedUrl& url = std::get<CheckedUrl>(checked);
    if (!check.Expect(
            expected.code == nullptr,
            std::string("refused as ") + (expected.code != nullptr ? expected.code : ""))) {
        return;
    }
    check.ExpectEqual(url.scheme, std::string(expected.scheme), "scheme");
    check.ExpectEqual(url.host, std::string(expected.host), "host");
    check.ExpectEqual(url.path, std::string(expected.path), "path");
}

}  // namespace

std::vector<TestCase> UrlCheckTests() {
    const char* const bad = kBadArgumentsError;
    const char* const unsupported = kUnsupportedSchemeError;
    const CheckCase check_cases[] = {
        // Allowed, with the parts the opener uses.
        {"https://thi.example.test/ket-qua?lop=12&ca=2#phong-3", nullptr, "https",
         "thi.example.test", "/ket-qua"},
        {"http://127.0.0.1:8080/a;b?c=$(touch%20x)&d='e'*", nullptr, "http", "127.0.0.1", "/a;b"},
        {"HTTPS://thi.example.test/", nullptr, "https", "thi.example.test", "/"},
        {"mailto:giam.thi@truong.example.test?subject=K%E1%BB%B3", nullptr, "mailto", "",
         "giam.thi@truong.example.test"},
        {"file:///srv/B%C3%A0i%20thi", nullptr, "file", "", "/srv/B%C3%A0i%20thi"},
        {"file:///srv/B\u00E0i%20thi/L\u1EDBp%2012%20\u2013", nullptr, "file", "",
         "/srv/B\u00E0i%20thi/L\u1EDBp%2012%20\u2013"},
        {"file://server/share/x", nullptr, "file", "server", "/share/x"},
        {"file:C:/x", nullptr, "file", "", "C:/x"},
        {"http://user:pw@thi.example.test:8443/", nullptr, "http", "thi.example.test", "/"},
        {"http://[::1]:8080/", nullptr, "http", "[::1]", "/"},
        {"http://[v1.x]/", nullptr, "http", "[v1.x]", "/"},
        {"https://thi.vi\u00EAt.test/", nullptr, "https", "thi.vi\u00EAt.test", "/"},
        {"http://a_b.test./", nullptr, "http", "a_b.test.", "/"},
        {"http://a:/b#c#d", nullptr, "http", "a", "/b"},
        {"http:", nullptr, "http", "", ""},
        // No valid URL.
        {"", bad},
        {"https://thi.example.test/%zz", bad},
        {"https://thi.example.test/%4", bad},
        {"https://thi.example.test/%", bad},
        {"https://thi.example.test/?%zz", bad},
        {"https://thi.example.test/a\nb", bad},
        {"https://thi.example.test/a\tb", bad},
        {"https://thi.example.test/a\x7F", bad},
        {"file:///srv/B\u00E0i thi", bad},
        {"https://thi.example.test/\"b", bad},
        {"https://thi.example.test/<b>", bad},
        {"https://thi.example.test\\@evil.test/", bad},
        {"https://thi.example.test/^", bad},
        {"https://thi.example.test/`", bad},
        {"https://thi.example.test/{b}", bad},
        {"https://thi.example.test/a|b", bad},
        {"C:\\Windows", bad},
        {"\\\\server\\share", bad},
        {"1http://a.test/", bad},
        {"http://[::1/", bad},
        {"http://[::g]/", bad},
        {"http://[::1]x/", bad},
        {"http://a.test:99999/", bad},
        {"http://a.test:x/", bad},
        {"http://a@b@c.test/", bad},
        {"http://a%41.test/", bad},
        {"http://-a-.test/", bad},
        {"http://a..b/", bad},
        {"http://./", bad},
        // Valid, but not opened.
        {"javascript:alert(1)", unsupported},
        {"JavaScript:alert(1)", unsupported},
        {"smb://server/bai-thi", unsupported},
        {"h+t-t.p://a.test/", unsupported},
        {"C:/Windows", unsupported},
        {"--help", unsupported},
        {"/etc/passwd", unsupported},
        {"thi.example.test/ket-qua", unsupported},
    };
    std::vector<TestCase> cases;
    for (const CheckCase& check_case : check_cases) {
        std::string name = check_case.address;
        for (char& c : name) {
            // Keeps control characters out of the printed case name: "a\nb" is shown as "a?b".
            // Without the cast, a signed char such as 0xC3 would be negative, count as less than
            // 0x20, and turn the letters of UTF-8 addresses into question marks.
            c = static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
        }
        // The row is captured by value because check_cases is gone when this function returns,
        // while the cases run later.
        cases.push_back({"decides on [" + name + "]",
                         [check_case](Check& check) { Decides(check, check_case); }});
    }
    return cases;
}
