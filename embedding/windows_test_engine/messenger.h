#pragma once

#include <windows.h>

#include "engine_state.h"

// Hands a test's method call (WM_COPYDATA, see test_engine_protocol.h) to its channel's handler.
void DeliverMethodCall(ProctylEngine& engine, const COPYDATASTRUCT& call);
