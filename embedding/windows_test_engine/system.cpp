#include <shellscalingapi.h>

#include "call_log.h"
#include "proctyl/embedding.h"

namespace {

constexpr UINT kLogicalDpi = 96;

}  // namespace

// The system's answer, so a test changes the DPI through the prefix's settings.
UINT ProctylGetDpiForMonitor(HMONITOR monitor) {
    UINT dpi_x = kLogicalDpi;
    UINT dpi_y = kLogicalDpi;
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpi_x, &dpi_y))) {
        dpi_x = kLogicalDpi;
    }
    LogCall("GetDpiForMonitor dpi=%u", dpi_x);
    return dpi_x;
}

void ProctylResyncOutputStreams(void) {
    LogCall("ResyncOutputStreams");
}
