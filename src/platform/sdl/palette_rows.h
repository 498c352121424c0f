#pragma once
// Rows of palette indices turned into 32-bit pixels through the converted palette: the larger part of
// presenting a frame.
#include <array>
#include <cstdint>

namespace platform::sdl {

void convert_row(const uint8_t* from, uint32_t* to, int width, const std::array<uint32_t, 256>& colours);

}  // namespace platform::sdl
