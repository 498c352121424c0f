#pragma once
// A 256-entry colour table. Pictures keep their indices; colours matter only when a frame is shown.
#include <array>
#include <cstdint>
#include <span>

namespace platform {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Palette {
public:
    std::array<Rgb, 256> entries{};

    const Rgb& operator[](int i) const { return entries[static_cast<size_t>(i & 255)]; }
    Rgb& operator[](int i) { return entries[static_cast<size_t>(i & 255)]; }
    // Smallest squared distance; the lowest index wins a tie.
    int nearest(Rgb c) const;
    // Replaces entries first.. with the given colours (palette animation).
    void set_entries(int first, std::span<const Rgb> colours);
    friend bool operator==(const Palette&, const Palette&) = default;
};

}  // namespace platform
