#pragma once

#include <windows.h>

#include <string>

// The switches of this process's test engine, read once from the environment.
struct Behaviour {
    bool fail_engine = false;
    bool fail_view = false;
    UINT handled_message = 0;  // 0: none
    bool log_messages = false;
    bool hold_frames = false;
    std::wstring load_library;  // empty: none
};

const Behaviour& CurrentBehaviour();
