#pragma once
// Writes PCM samples as a RIFF WAVE file (the data tool's effects and music, test fixtures).
#include <cstdint>
#include <span>
#include <vector>

namespace sound {

struct WavFormat {
    uint32_t rate = 11025;
    uint16_t channels = 1;
    uint16_t bits = 8;  // 8 = unsigned bytes, 16 = signed little-endian words
};

// `data` holds the sample bytes exactly as they go into the data chunk.
std::vector<uint8_t> write_wav(std::span<const uint8_t> data, WavFormat format = {});

}  // namespace sound
