/*
 * Appends one line per call to a log file chosen by an environment variable; without the variable
 * it does nothing.
 */
#include "stub_call_record.h"

#include <cstdio>
#include <cstdlib>

void RecordStubCall(const char* entry_point, ProctylPluginRegistrarRef registrar) {
    const wchar_t* path = _wgetenv(L"PROCTYL_PLUGIN_STUB_LOG");
    if (path == nullptr) {
        return;
    }
    if (FILE* log = _wfopen(path, L"ab")) {
        std::fprintf(log, "%s registrar=%p\n", entry_point, static_cast<void*>(registrar));
        std::fclose(log);
    }
}
