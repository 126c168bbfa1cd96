#pragma once

#include <memory>

#include "engine_state.h"

// The view: a plain child window that paints one colour, created under a message-only parent
// until the host re-parents it.
std::unique_ptr<ProctylView> CreateView(ProctylEngine* engine, int width, int height);

// A frame follows from the message loop, unless frames are held for the test to release.
void RequestFrame(const ProctylView& view);
