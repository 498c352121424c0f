#pragma once
// Reads the samples of a RIFF WAVE effect file. Every effect is played as 8-bit mono 11,025 Hz
// whatever its header says, so only the data chunk matters; the format chunk is skipped.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sound {

struct WavSamples {
    // The data chunk's bytes, cut to what the file really holds; empty = no sound.
    std::vector<uint8_t> samples;
    // Empty when the file is a RIFF WAVE file with a data chunk; otherwise why it is not.
    std::string problem;
    bool ok() const { return problem.empty(); }
};

// Walks the chunks by id (any order, odd lengths padded), so a file with extra chunks or a long
// format chunk still loads; a data length beyond the end of the file is clamped to the bytes present.
WavSamples read_wav(std::span<const uint8_t> file);

}  // namespace sound
