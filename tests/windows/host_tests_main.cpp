/*
 * Runs the one test group named on the command line and hands back what RunCases returns as the
 * exit code.
 */
#include <cstdio>
#include <map>
#include <string>

#include "groups.h"

int main(int argc, char** argv) {
    const std::map<std::string, std::vector<TestCase> (*)()> groups = {
        {"window", WindowTests},
        {"failure", FailureTests},
        {"theme", ThemeTests},
        {"startup", StartupTests},
        {"resources", ResourceTests},
        {"libraries", LibraryTests},
        {"screen_info", ScreenInfoTests},
        {"url_opener", UrlOpenerTests},
        {"full_screen", FullScreenTests},
        {"attention", AttentionTests},
    };
    // A missing, extra or unknown argument gives groups.end() in each case, which prints the usage
    // and exits with 2.
    const auto group = argc == 2 ? groups.find(argv[1]) : groups.end();
    if (group == groups.end()) {
        std::fprintf(stderr,
                     "usage: host_tests "
                     "window|failure|theme|startup|resources|libraries|screen_info|url_opener|"
                     "full_screen|attention\n");
        return 2;
    }
    return RunCases(group->second());
}
