// The path the URL opener gives the shell for a file: address.
#include <string>

#include "channels/windows/wide_text.h"
#include "folder_path.h"
#include "plugin_unit_groups.h"

namespace {

using namespace proctyl::url_opener;

struct PathCase {
    const char* address;
    std::wstring path;  // empty: no path
};

// The address must pass CheckUrl first, so even the addresses expected to be refused here are
// valid for that step and have to be turned down by FolderPath itself.
void NamesThePath(Check& check, const PathCase& expected) {
    const std::variant<CheckedUrl, Refusal> checked = CheckUrl(expected.address);
    if (!check.Expect(std::holds_alternative<CheckedUrl>(checked), "a valid file: address")) {
        return;
    }
    // The result holds either a std::string with the reason for refusal or a std::wstring with the
    // path. Both are turned into one UTF-8 text, so a wrong outcome of either kind shows up
    // readably in the failure message.
    const auto path = FolderPath(std::get<CheckedUrl>(checked));
    const std::string* refusal = std::get_if<std::string>(&path);
    const std::string got = refusal != nullptr
                                ? "refused: " + *refusal
                                : proctyl::plugin_text::Utf8FromWide(std::get<std::wstring>(path));
    if (expected.path.empty()) {
        check.Expect(refusal != nullptr && !refusal->empty(), "refused with a reason; got " + got);
    } else {
        check.ExpectEqual(got, proctyl::plugin_text::Utf8FromWide(expected.path), "path");
    }
}

}  // namespace

std::vector<TestCase> FolderPathTests() {
    const PathCase path_cases[] = {
        {"file:///C:/Users/giam-thi/Nh%E1%BA%ADt%20k%C3%BD",
         L"C:\\Users\\giam-thi\\Nh\u1EADt k\u00FD"},
        {"file:///C:/B\u00E0i%20thi", L"C:\\B\u00E0i thi"},
        {"file:///D:/logs/", L"D:\\logs"},
        {"file:///C:/logs//", L"C:\\logs"},
        {"file:///C:/", L"C:\\"},
        {"file:///c:", L"c:\\"},
        {"file://localhost/C:/logs", L"C:\\logs"},
        {"file://LocalHost/C:/logs", L"C:\\logs"},
        {"file:C:/logs", L"C:\\logs"},
        {"file:///C:/logs?view=1#top", L"C:\\logs"},
        {"file:///C:/a%2Fb%5Cc", L"C:\\a\\b\\c"},
        {"file:///C:/100%25", L"C:\\100%"},
        {"file://server/share/Nh%E1%BA%ADt%20k%C3%BD/", L"\\\\server\\share\\Nh\u1EADt k\u00FD"},
        {"file://server/share", L"\\\\server\\share"},
        {"file:bai-thi", L""},
        {"file:///srv/bai-thi", L""},
        {"file:///", L""},
        {"file:////server/share", L""},
        {"file:///C:/a%00b", L""},
        {"file:///C:/%C3", L""},
        {"file:///C:/%ED%A0%80", L""},
        {"file://server/", L""},
        {"file://server//share", L""},
        {"file:///1:/x", L""},
    };
    std::vector<TestCase> cases;
    for (const PathCase& path_case : path_cases) {
        // Copies the case into the lambda, which runs after this function's array is gone.
        cases.push_back({std::string("names the path of ") + path_case.address,
                         [path_case](Check& check) { NamesThePath(check, path_case); }});
    }
    return cases;
}
