/*
 * Runs the one group of cases named on the command line and returns the result of RunCases, or 2
 * with a usage line when the name is unknown or the argument count is wrong.
 */
#include <cstdio>
#include <map>
#include <string>

#include "panel_groups.h"

int main(int argc, char** argv) {
    // Holds functions, not lists, so only the chosen group's cases are built.
    const std::map<std::string, std::vector<TestCase> (*)()> groups = {
        {"status", StatusTests},        {"commands", CommandTests},
        {"language", LanguageTests},    {"projection", ProjectionTests},
        {"address", AddressTests},      {"dpi", DpiTests},
        {"lifecycle", LifecycleTests},  {"stop_alert", StopAlertTests},
        {"window_fit", WindowFitTests}, {"two_monitors", TwoMonitorTests},
    };
    const auto group = argc == 2 ? groups.find(argv[1]) : groups.end();
    if (group == groups.end()) {
        std::fprintf(stderr,
                     "usage: panel_tests status|commands|language|projection|address|dpi|"
                     "lifecycle|stop_alert|window_fit|two_monitors\n");
        return 2;
    }
    return RunCases(group->second());
}
