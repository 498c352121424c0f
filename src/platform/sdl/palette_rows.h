#pragma once
// Rows of palette indices turned into 32-bit pixels through the converted palette: the larger part of
// presenting a frame.
#include <array>
#include <cstdint>

namespace platform::sdl {

// The ways of converting; each gives the same pixels.
enum class Conversion { look_up, gather, byte_permute };
bool conversion_available(Conversion way);
// The fastest the processor has.
Conversion best_conversion();

// One frame's converter: it takes its own copy of the colours (the stores cannot alias it) and what
// its way needs of them once, then converts row after row.
class Palette_rows {
public:
    explicit Palette_rows(const std::array<uint32_t, 256>& colours, Conversion way = best_conversion());
    void convert(const uint8_t* from, uint32_t* to, int width) const;

private:
    Conversion way_;
    alignas(64) std::array<uint32_t, 256> colours_;
    // Byte k of every colour, for the way that looks bytes up 64 at a time.
    alignas(64) std::array<std::array<uint8_t, 256>, 4> planes_{};
};

}  // namespace platform::sdl
