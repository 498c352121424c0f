#pragma once
// An 8-bit top-down pixel block with stride = width and its own colour table.
#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/palette.h"

namespace platform {

class Surface {
public:
    Surface() = default;
    Surface(int width, int height) { resize(width, height); }

    // New pixels are zero.
    void resize(int width, int height);
    void clear() { resize(0, 0); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    uint8_t* pixels() { return pixels_.data(); }
    const uint8_t* pixels() const { return pixels_.data(); }
    uint8_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    const uint8_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    uint8_t at(int x, int y) const { return row(y)[x]; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    void fill(Rect area, uint8_t index);
    // Copies a rectangle of `from` to `to` (top-left) in this surface, clipped to both surfaces.
    // Overlapping copies within one surface come out right.
    void copy(const Surface& from, Rect source, Point to);

    Palette colours;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace platform
