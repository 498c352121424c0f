/*
 * Parses the RIFF WAVE container without decoding any audio. wav_layout walks the chunk list for
 * the format values and the data chunk's place and size, length_ms derives a duration from them,
 * and read_wav copies the data bytes out of a whole file in whatever format they hold.
 */
#include "sound/wav_reader.h"

#include <algorithm>
#include <cstring>

namespace sound {
namespace {

// Little-endian reads from unaligned bytes.
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Compares the four id bytes only, not the terminator.
bool is_id(const uint8_t* p, const char (&id)[5]) { return std::memcmp(p, id, 4) == 0; }

constexpr uint16_t format_pcm = 1, format_float = 3, format_alaw = 6, format_mulaw = 7, format_extensible = 0xFFFE;

}  // namespace

WavLayout wav_layout(std::span<const uint8_t> head, uint64_t file_size) {
    WavLayout layout;
    if (head.size() < 12 || !is_id(head.data(), "RIFF") || !is_id(head.data() + 8, "WAVE")) {
        layout.problem = "not a RIFF WAVE file";
        return layout;
    }
    // The RIFF length is not trusted: damaged files often carry a wrong one, the file size decides.
    uint64_t at = 12;
    // Only chunks whose 8-byte header lies inside `head` are read. A fmt chunk that is shorter
    // than 16 bytes, or cut off, is passed over.
    while (at + 8 <= head.size()) {
        const uint8_t* chunk = head.data() + at;
        const uint64_t length = le32(chunk + 4);
        const uint64_t body = at + 8;
        if (is_id(chunk, "fmt ") && body + 16 <= head.size() && length >= 16) {
            layout.format = le16(chunk + 8);
            layout.rate = le32(chunk + 12);
            layout.block_align = le16(chunk + 20);
        } else if (is_id(chunk, "data")) {
            layout.data_offset = body;
            // Capped to the bytes the file really has: a length of 5000 with data at 44 in a
            // 3000-byte file gives 2956.
            layout.data_length = std::min<uint64_t>(length, file_size > body ? file_size - body : 0);
            return layout;
        }
        // Odd lengths carry one pad byte: a 7-byte chunk at 12 leads to 12 + 8 + 7 + 1 = 28.
        at = body + length + (length & 1);
    }
    layout.problem = "no data chunk";
    return layout;
}

std::optional<uint32_t> WavLayout::length_ms() const {
    const bool whole_frames = format == format_pcm || format == format_float || format == format_alaw ||
                              format == format_mulaw || format == format_extensible;
    if (!ok() || !whole_frames || rate == 0 || block_align == 0) return std::nullopt;
    // Whole frames only: 22050 bytes with block_align 1 at 11025 Hz give 2000 ms.
    return static_cast<uint32_t>(std::min<uint64_t>(data_length / block_align * 1000 / rate, UINT32_MAX));
}

WavSamples read_wav(std::span<const uint8_t> file) {
    const WavLayout layout = wav_layout(file, file.size());
    WavSamples result;
    result.problem = layout.problem;
    if (!layout.ok()) return result;
    // The whole file is passed in as `head`, so the data range found lies inside it.
    const auto from = file.begin() + static_cast<ptrdiff_t>(layout.data_offset);
    result.samples.assign(from, from + static_cast<ptrdiff_t>(layout.data_length));
    return result;
}

}  // namespace sound
