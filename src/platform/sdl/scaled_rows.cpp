#include "platform/sdl/scaled_rows.h"

#include <algorithm>

namespace platform::sdl {
namespace {

// The bytes of `a` and `b` mixed, b weighing `weights[j]` 256ths in byte j, rounded. Byte by byte in
// 16 bits (255 x 256 + 128 fits), so the compilers do it many at a time.
void mix(const uint8_t* __restrict a, const uint8_t* __restrict b, const uint16_t* __restrict weights,
         uint8_t* __restrict out, size_t bytes) {
    for (size_t j = 0; j < bytes; ++j) {
        const auto sum = static_cast<uint16_t>(a[j] * (256 - weights[j]) + b[j] * weights[j] + 128);
        out[j] = static_cast<uint8_t>(sum >> 8);
    }
}

// The same with one weight for all bytes.
void mix(const uint8_t* __restrict a, const uint8_t* __restrict b, uint32_t weight, uint8_t* __restrict out,
         size_t bytes) {
    const auto keep = static_cast<uint16_t>(256 - weight), with = static_cast<uint16_t>(weight);
    for (size_t j = 0; j < bytes; ++j) {
        const auto sum = static_cast<uint16_t>(a[j] * keep + b[j] * with + 128);
        out[j] = static_cast<uint8_t>(sum >> 8);
    }
}

// The two pixels of `row` that each column mixes.
void gather(const uint32_t* __restrict row, const Scaled_rows::Tap* __restrict taps, uint32_t* __restrict left,
            uint32_t* __restrict right, size_t columns) {
    // Clang's vectors of loads take twice as long here as one load after the other.
#if defined(__clang__)
#pragma clang loop vectorize(disable)
#endif
    for (size_t x = 0; x < columns; ++x) {
        left[x] = row[taps[x].from];
        right[x] = row[taps[x].next];
    }
}

const uint8_t* bytes_of(const std::vector<uint32_t>& pixels) { return reinterpret_cast<const uint8_t*>(pixels.data()); }

}  // namespace

std::vector<Scaled_rows::Tap> Scaled_rows::taps(int in, int out) {
    const int64_t factor = (out + in - 1) / in;
    const int64_t enlarged = factor * in;
    std::vector<Tap> taps(static_cast<size_t>(out));
    for (int i = 0; i < out; ++i) {
        // Where output pixel i samples the enlarged row, less half a pixel: (2i + 1) x enlarged / 2out - 1/2,
        // not below 0 as the enlarged row is at least as long.
        const int64_t at = (2 * int64_t{i} + 1) * enlarged - out;
        const int64_t per = 2 * int64_t{out};
        const int64_t left = at / per;
        const int64_t right = std::min(left + 1, enlarged - 1);
        Tap& tap = taps[static_cast<size_t>(i)];
        tap.from = static_cast<int>(left / factor);
        tap.next = static_cast<int>(right / factor);
        if (tap.next != tap.from) tap.weight = static_cast<uint32_t>((at % per * 256 + per / 2) / per);
    }
    return taps;
}

Scaled_rows::Scaled_rows(ScreenSize from, ScreenSize to)
    : from_(from),
      to_(to),
      columns_(taps(from.width, to.width)),
      rows_(taps(from.height, to.height)),
      converted_(static_cast<size_t>(from.width)),
      left_(static_cast<size_t>(to.width)),
      right_(static_cast<size_t>(to.width)),
      stretched_{std::vector<uint32_t>(static_cast<size_t>(to.width)),
                 std::vector<uint32_t>(static_cast<size_t>(to.width))} {
    column_weights_.reserve(4 * columns_.size());
    for (const Tap& tap : columns_) column_weights_.insert(column_weights_.end(), 4, static_cast<uint16_t>(tap.weight));
}

Rows Scaled_rows::target_rows(Rows logical) const {
    int top = 0, bottom = to_.height;
    while (top < bottom && rows_[static_cast<size_t>(top)].next < logical.top) ++top;
    while (bottom > top && rows_[static_cast<size_t>(bottom - 1)].from >= logical.bottom) --bottom;
    return {top, bottom};
}

const std::vector<uint32_t>& Scaled_rows::stretched(const Surface& screen, const Palette_rows& colours, int y,
                                                    int keep) {
    for (size_t i = 0; i < held_.size(); ++i)
        if (held_[i] == y) return stretched_[i];
    const size_t slot = held_[0] == keep ? 1 : 0;
    colours.convert(screen.row(y), converted_.data(), from_.width);
    gather(converted_.data(), columns_.data(), left_.data(), right_.data(), columns_.size());
    std::vector<uint32_t>& out = stretched_[slot];
    mix(bytes_of(left_), bytes_of(right_), column_weights_.data(), reinterpret_cast<uint8_t*>(out.data()),
        4 * out.size());
    held_[slot] = y;
    return out;
}

void Scaled_rows::convert(const Surface& screen, const Palette_rows& colours, Rows rows, uint8_t* to, int pitch) {
    // The screen may have changed since the last call.
    held_ = {-1, -1};
    const auto width = static_cast<size_t>(to_.width);
    for (int y = rows.top; y < rows.bottom; ++y, to += pitch) {
        const Tap& tap = rows_[static_cast<size_t>(y)];
        auto* out = reinterpret_cast<uint32_t*>(to);
        const std::vector<uint32_t>& upper = stretched(screen, colours, tap.from, -1);
        if (tap.weight == 0) {
            std::copy(upper.begin(), upper.end(), out);
            continue;
        }
        const std::vector<uint32_t>& lower = stretched(screen, colours, tap.next, tap.from);
        mix(bytes_of(upper), bytes_of(lower), tap.weight, to, 4 * width);
    }
}

}  // namespace platform::sdl
