#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// A rectangle of the screen as the person sees it, read through GDI (Wine draws the X screen's
// pixels into the screen's device context).
struct ScreenImage {
    int left = 0;  // the rectangle's origin on the screen
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row

    // The pixel at a point of the screen (not of the image).
    uint32_t At(int screen_x, int screen_y) const;
    // How many pixels of the rectangle (screen coordinates) have exactly this colour.
    int Count(const RECT& area, uint32_t rgb) const;
    bool SaveBmp(const std::wstring& path) const;
};

ScreenImage CaptureScreen(const RECT& area);
