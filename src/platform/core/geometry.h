/*
 * Integer points and half-open rectangles as plain value types, with constexpr helpers that build,
 * move, test and clip them.
 */
#pragma once
// Points and rectangles in the game's convention: a rectangle holds left..right-1, top..bottom-1.
#include <algorithm>
#include <cstdint>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Turns a size into edges: from_size(2, 3, 4, 5) gives left 2, top 3, right 6, bottom 8.
    static constexpr Rect from_size(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    // Because the edges are half-open, a zero or negative width or height holds no point.
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect intersect(const Rect& o) const {
        // Disjoint rectangles would give inverted edges here, so every empty overlap becomes the
        // all-zero Rect and compares equal to any other.
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        return r.empty() ? Rect{} : r;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
