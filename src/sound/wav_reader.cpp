#include "sound/wav_reader.h"

#include <algorithm>
#include <cstring>

namespace sound {
namespace {

uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool is_id(const uint8_t* p, const char (&id)[5]) { return std::memcmp(p, id, 4) == 0; }

WavSamples failed(std::string why) {
    WavSamples result;
    result.problem = std::move(why);
    return result;
}

}  // namespace

WavSamples read_wav(std::span<const uint8_t> file) {
    if (file.size() < 12 || !is_id(file.data(), "RIFF") || !is_id(file.data() + 8, "WAVE"))
        return failed("not a RIFF WAVE file");
    // The RIFF length is not trusted: damaged files often carry a wrong one, the file size decides.
    uint64_t at = 12;
    while (at + 8 <= file.size()) {
        const uint8_t* chunk = file.data() + at;
        const uint64_t length = le32(chunk + 4);
        const uint64_t body = at + 8;
        if (is_id(chunk, "data")) {
            const uint64_t present = std::min<uint64_t>(length, file.size() - body);
            WavSamples result;
            result.samples.assign(file.begin() + static_cast<ptrdiff_t>(body),
                                  file.begin() + static_cast<ptrdiff_t>(body + present));
            return result;
        }
        at = body + length + (length & 1);
    }
    return failed("no data chunk");
}

}  // namespace sound
