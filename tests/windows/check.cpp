/*
 * Counts failed expectations per case and turns them into printed results and an exit code. Each
 * case gets a fresh Check, so one case's failures do not mark the next.
 */
#include "check.h"

#include <cstdio>

bool Check::Expect(bool condition, std::string_view what, std::source_location where) {
    if (!condition) {
        ++failures_;
        // The length is passed along because a string_view need not end in a null.
        std::printf("    %s:%u: %.*s\n", where.file_name(), static_cast<unsigned>(where.line()),
                    static_cast<int>(what.size()), what.data());
    }
    return condition;
}

int RunCases(const std::vector<TestCase>& cases) {
    int passed = 0;
    int failed = 0;
    for (const TestCase& test_case : cases) {
        std::printf("RUN  %s\n", test_case.name.c_str());
        // Flushed before the run, so a crash still leaves the case's name in the output.
        std::fflush(stdout);
        Check check;
        test_case.run(check);
        std::printf("%s %s\n", check.Failed() ? "FAIL" : "PASS", test_case.name.c_str());
        std::fflush(stdout);
        (check.Failed() ? failed : passed) += 1;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
