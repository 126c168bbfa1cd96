#pragma once

#include <vector>

#include "check.h"

// The groups of plugin_unit_tests.exe: the plugins' Windows code that needs no host, one ctest
// test each.
std::vector<TestCase> PluginJsonTests();
std::vector<TestCase> UrlCheckTests();
std::vector<TestCase> FolderPathTests();
std::vector<TestCase> DisplaysAnswerTests();
