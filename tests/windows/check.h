#pragma once

#include <functional>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// A minimal test runner for the Windows tests (no Qt on Windows here): named cases, each with
// expectations; a case fails when one of its expectations fails.
class Check {
public:
    bool Expect(bool condition, std::string_view what,
                std::source_location where = std::source_location::current());

    template <typename Actual, typename Expected>
    bool ExpectEqual(const Actual& actual, const Expected& expected, std::string_view what,
                     std::source_location where = std::source_location::current()) {
        if (actual == expected) {
            return true;
        }
        std::ostringstream message;
        message << what << ": got [" << actual << "], expected [" << expected << "]";
        return Expect(false, message.str(), where);
    }

    bool Failed() const { return failures_ > 0; }

private:
    int failures_ = 0;
};

struct TestCase {
    std::string name;
    std::function<void(Check&)> run;
};

// Runs the cases in order, prints each result and "N passed, N failed"; 0 when all passed.
int RunCases(const std::vector<TestCase>& cases);
