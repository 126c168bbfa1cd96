#include "work_area_fit.h"

#include <algorithm>

namespace {

// One axis: the length cut to the room, the start moved so that the whole length is inside.
void FitAxis(LONG start, LONG length, LONG room_start, LONG room_end, LONG* fitted_start,
             LONG* fitted_length) {
    *fitted_length = std::min(length, std::max<LONG>(0, room_end - room_start));
    *fitted_start = std::clamp(start, room_start, room_end - *fitted_length);
}

}  // namespace

RECT FitIntoWorkArea(const RECT& window, const RECT& work_area) {
    LONG left = 0;
    LONG top = 0;
    LONG width = 0;
    LONG height = 0;
    FitAxis(window.left, window.right - window.left, work_area.left, work_area.right, &left,
            &width);
    FitAxis(window.top, window.bottom - window.top, work_area.top, work_area.bottom, &top, &height);
    return RECT{left, top, left + width, top + height};
}
