#pragma once

#include <windows.h>

// The one panel of the user's session: a named mutex in the session's namespace, held by the
// first start for its whole life. A later start finds the mutex taken, brings the first panel's
// window to the front and ends.
class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another start of this session holds the panel. A mutex that cannot be made at
    // all leaves this start first: it never keeps the panel from opening.
    bool IsFirst() const { return first_; }

private:
    HANDLE mutex_ = nullptr;
    bool first_ = true;
};

// Brings the session's panel, found by its window class, to the front: restored when minimised,
// then the foreground window. A window still hidden (a panel before its first frame) stays so: it
// shows itself, in front, when it has drawn.
void BringFirstPanelToFront();
