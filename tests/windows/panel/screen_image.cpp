/*
 * Copies a rectangle of the screen into memory as 32-bit pixels and answers questions about it in
 * screen coordinates. CaptureScreen fills a ScreenImage, At turns a screen point into an index,
 * Count goes through At, and SaveBmp writes the same rows to a file. They share one layout: top
 * row first, no padding between rows, top byte of a captured pixel cleared.
 */
#include "screen_image.h"

#include <fstream>

uint32_t ScreenImage::At(int screen_x, int screen_y) const {
    const int x = screen_x - left;
    const int y = screen_y - top;
    // A point outside reads as 0, the same value as a black pixel. With left 100 and width 50, x
    // 149 is the last column inside.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    return pixels[static_cast<size_t>(y) * width + x];
}

int ScreenImage::Count(const RECT& area, uint32_t rgb) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += At(x, y) == rgb ? 1 : 0;
        }
    }
    return count;
}

bool ScreenImage::SaveBmp(const std::wstring& path) const {
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = -height;  // top-down
    info.biPlanes = 1;
    info.biBitCount = 32;
    // Rows of 32-bit pixels need no padding in a BMP, so the vector goes out as one block.
    const DWORD bytes = static_cast<DWORD>(pixels.size() * sizeof(uint32_t));
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + bytes;
    std::ofstream out(path.c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info), sizeof(info));
    out.write(reinterpret_cast<const char*>(pixels.data()), bytes);
    // The stream keeps its failure state, so a file that could not be opened also ends as false
    // here.
    return static_cast<bool>(out);
}

ScreenImage CaptureScreen(const RECT& area) {
    ScreenImage image;
    image.left = area.left;
    image.top = area.top;
    image.width = area.right - area.left;
    image.height = area.bottom - area.top;
    // An empty or inverted area gives an image without pixels; At then answers 0 for it before it
    // reaches the vector.
    if (image.width <= 0 || image.height <= 0) {
        return image;
    }
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = image.width;
    // Negative, so the first row in memory is the top one, as At expects.
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, image.width, image.height, screen, area.left, area.top, SRCCOPY);
        const auto* data = static_cast<const uint32_t*>(bits);
        // The bits belong to the bitmap, so they are copied out before DeleteObject.
        image.pixels.assign(data, data + static_cast<size_t>(image.width) * image.height);
        for (uint32_t& pixel : image.pixels) {
            // The fourth byte carries no colour; cleared, 0xFF102030 becomes 0x102030 and compares
            // equal to a plain 0xRRGGBB value.
            pixel &= 0xFFFFFF;
        }
        // A bitmap has to be out of the device context before it is deleted.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}
