/*
 * Builds a whole PCM WAVE file in memory: the RIFF header, a 16-byte format chunk, then the data
 * chunk holding `data` unchanged, padded to an even length.
 */
#include "sound/wav_writer.h"

namespace sound {
namespace {

void put_id(std::vector<uint8_t>& out, const char (&id)[5]) { out.insert(out.end(), id, id + 4); }

void put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

}  // namespace

std::vector<uint8_t> write_wav(std::span<const uint8_t> data, WavFormat format) {
    const uint32_t size = static_cast<uint32_t>(data.size());
    // Bytes per sample frame, e.g. 2 channels of 16 bits give 4; the byte rate below is then 11025
    // × 4 = 44100.
    const uint32_t block = static_cast<uint32_t>(format.channels) * (format.bits / 8);
    std::vector<uint8_t> out;
    out.reserve(44 + data.size() + 1);
    put_id(out, "RIFF");
    // Counts everything after this field: "WAVE" plus the format chunk plus the data header make
    // 36, then the data and its pad byte, so 5 data bytes give 42.
    put32(out, 36 + size + (size & 1));
    put_id(out, "WAVE");
    put_id(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, format.channels);
    put32(out, format.rate);
    put32(out, format.rate * block);
    put16(out, block);
    put16(out, format.bits);
    put_id(out, "data");
    put32(out, size);
    out.insert(out.end(), data.begin(), data.end());
    // The data chunk's length stays odd while a zero pad byte keeps the chunk list on an even
    // boundary.
    if (size & 1) out.push_back(0);
    return out;
}

}  // namespace sound
