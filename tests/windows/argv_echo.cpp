// Writes the arguments the C runtime split from its command line to standard output, one line
// each as hex of its UTF-16 code units, so a test sees them exactly.
#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const wchar_t* unit = argv[i]; *unit != L'\0'; ++unit) {
            std::printf("%04x", static_cast<unsigned>(*unit));
        }
        std::printf("\n");
    }
    return 0;
}
