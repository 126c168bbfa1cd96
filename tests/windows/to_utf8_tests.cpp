// ToUtf8 in process: the conversion every command-line argument goes through.
#include <string>

#include "check.h"
#include "command_line.h"

namespace {

// Feeds wide strings to ToUtf8 and compares each result with the expected bytes. Text that is not
// valid UTF-16 must give an empty string as a whole, not the part before the fault: "ab" followed
// by a lone surrogate gives "", not "ab". main turns each row into a TestCase and returns the
// result of RunCases.
struct Utf8Case {
    const char* name;
    std::wstring text;
    std::string expected;
};

}  // namespace

int main() {
    std::vector<TestCase> cases;
    cases.push_back({"a null text gives an empty text", [](Check& check) {
                         check.ExpectEqual(ToUtf8(nullptr), std::string(), "result");
                     }});
    const Utf8Case utf8_cases[] = {
        {"empty", L"", ""},
        {"ASCII", L"--lang=vi", "--lang=vi"},
        {"Vietnamese", L"Ph\u00F2ng thi", "Ph\xC3\xB2ng thi"},
        {"a surrogate pair", L"\U0001F600", "\xF0\x9F\x98\x80"},
        {"a lone high surrogate", L"ab\xD800", ""},
        {"a lone low surrogate",
         L"\xDC00"
         L"ab",
         ""},
        {"a reversed pair", L"\xDE00\xD83D", ""},
        {"stops at the first zero", std::wstring(L"ab\0cd", 5), "ab"},
        {"at most 32767 units", std::wstring(40000, L'x'), std::string(32767, 'x')},
    };
    for (const Utf8Case& utf8 : utf8_cases) {
        // c_str() passes only a pointer, so for the row built with 5 units the zero at index 2 is
        // what ends the text.
        cases.push_back({std::string("ToUtf8: ") + utf8.name, [utf8](Check& check) {
                             check.ExpectEqual(ToUtf8(utf8.text.c_str()), utf8.expected, "result");
                         }});
    }
    return RunCases(cases);
}
