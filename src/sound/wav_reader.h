#pragma once
// RIFF WAVE files: the samples of an effect, and the layout of a music track read from its header.
// Every effect is played as 8-bit mono 11,025 Hz whatever its header says, so for effects only the data
// chunk matters; a music track's length comes from its format and data chunks.
#include <cstdint>
#include <optional>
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

struct WavLayout {
    // From the format chunk when one comes before the data; 0 otherwise.
    uint16_t format = 0;
    uint16_t block_align = 0;
    uint32_t rate = 0;
    uint64_t data_offset = 0;
    uint64_t data_length = 0;  // clamped to the file's size
    std::string problem;       // empty when the data chunk was found
    bool ok() const { return problem.empty(); }
    // The playing time, for formats whose blocks are whole sample frames (PCM, float, A-law, mu-law);
    // none for compressed formats, which must be decoded to know it.
    std::optional<uint32_t> length_ms() const;
};

// The layout of a file of `file_size` bytes from its first bytes; a data chunk that starts beyond
// `head` is not found.
WavLayout wav_layout(std::span<const uint8_t> head, uint64_t file_size);

}  // namespace sound
