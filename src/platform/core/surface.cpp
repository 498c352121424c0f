#include "platform/core/surface.h"

#include <cstring>

namespace platform {

void Surface::resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        width = 0;
        height = 0;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

void Surface::fill(Rect area, uint8_t index) {
    const Rect r = area.intersect(bounds());
    for (int y = r.top; y < r.bottom; ++y) std::memset(row(y) + r.left, index, static_cast<size_t>(r.width()));
}

void Surface::copy(const Surface& from, Rect source, Point to) {
    // Clip the source to its surface, then the destination to ours, moving both together.
    Rect src = source.intersect(from.bounds());
    if (src.empty()) return;
    to.x += src.left - source.left;
    to.y += src.top - source.top;
    Rect dst = Rect::from_size(to.x, to.y, src.width(), src.height()).intersect(bounds());
    if (dst.empty()) return;
    src.left += dst.left - to.x;
    src.top += dst.top - to.y;
    const int w = dst.width(), h = dst.height();
    // Walk rows bottom-up when copying downwards inside one surface so no row is read after it was written.
    const bool backwards = (&from == this) && dst.top > src.top;
    for (int i = 0; i < h; ++i) {
        const int k = backwards ? h - 1 - i : i;
        std::memmove(row(dst.top + k) + dst.left, from.row(src.top + k) + src.left, static_cast<size_t>(w));
    }
}

}  // namespace platform
