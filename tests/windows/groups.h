/*
 * Each function returns the cases of one group; host_tests_main.cpp maps a command-line name to
 * each and runs the one asked for.
 */
#pragma once

#include <vector>

#include "check.h"

// The groups of host_tests.exe, one ctest test each.
std::vector<TestCase> WindowTests();
std::vector<TestCase> FailureTests();
std::vector<TestCase> ThemeTests();
std::vector<TestCase> StartupTests();
std::vector<TestCase> ResourceTests();
std::vector<TestCase> LibraryTests();
std::vector<TestCase> ScreenInfoTests();
std::vector<TestCase> UrlOpenerTests();
std::vector<TestCase> FullScreenTests();
std::vector<TestCase> AttentionTests();
