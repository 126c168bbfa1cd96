/*
 * Runs one group of tests in a process: the single argument picks a function from the map, and
 * RunCases gives the exit code for its cases.
 */
#include <cstdio>
#include <map>
#include <string>

#include "plugin_unit_groups.h"

int main(int argc, char** argv) {
    const std::map<std::string, std::vector<TestCase> (*)()> groups = {
        {"json", PluginJsonTests},
        {"url_check", UrlCheckTests},
        {"folder_path", FolderPathTests},
        {"displays_answer", DisplaysAnswerTests},
    };
    // A wrong argument count and an unknown name both end up as end().
    const auto group = argc == 2 ? groups.find(argv[1]) : groups.end();
    if (group == groups.end()) {
        std::fprintf(stderr,
                     "usage: plugin_unit_tests json|url_check|folder_path|displays_answer\n");
        return 2;
    }
    return RunCases(group->second());
}
