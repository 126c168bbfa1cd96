#pragma once

#include <vector>

#include "check.h"

// The groups of panel_tests.exe, one ctest test each: the real bundle under Wine against the
// Windows-built simulated host tool.
std::vector<TestCase> StatusTests();
std::vector<TestCase> CommandTests();
std::vector<TestCase> LanguageTests();
std::vector<TestCase> ProjectionTests();
std::vector<TestCase> AddressTests();
std::vector<TestCase> DpiTests();
std::vector<TestCase> LifecycleTests();
std::vector<TestCase> StopAlertTests();
std::vector<TestCase> WindowFitTests();
// Run in a session of two monitors (tests/windows/CMakeLists.txt).
std::vector<TestCase> TwoMonitorTests();
