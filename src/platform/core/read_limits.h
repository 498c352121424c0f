#pragma once
// The most a whole-file read takes in, per kind of file: room for everything the format can hold, so a
// huge file in a game file's place is refused before it is read. Readers whose format has its own
// bounds check them against this table where they define them.
#include <array>
#include <cstdint>

namespace platform {

enum class FileKind { ini, level, picture, sound_effect, music_track, cursor_table, mountain, mountain_library, tool_input };

struct ReadLimit {
    FileKind kind;
    int64_t max_bytes;
};

inline constexpr std::array read_limits{
    // A few hundred bytes of settings, with room for whatever a player writes beside them.
    ReadLimit{FileKind::ini, int64_t{1} << 20},
    // The map and every list at its largest need a fraction of this.
    ReadLimit{FileKind::level, int64_t{64} << 20},
    // 64 Mi pixels, up to three bytes of padding on each of 16384 rows, the headers and the colour table.
    ReadLimit{FileKind::picture, (int64_t{64} << 20) + 3 * int64_t{16384} + 4096},
    // Effects are seconds long; 16 MiB is minutes of the best quality a WAV header can state.
    ReadLimit{FileKind::sound_effect, int64_t{16} << 20},
    // The longest CD track, 80 minutes of 44.1 kHz stereo, as a WAV file.
    ReadLimit{FileKind::music_track, int64_t{1} << 30},
    // A few hundred bytes of hot spots.
    ReadLimit{FileKind::cursor_table, int64_t{64} << 10},
    // Two sizes and at most 253 x 253 heights.
    ReadLimit{FileKind::mountain, 8 + int64_t{253} * 253},
    // The header, 1000 records of 16 bytes, 1000 mountains of the largest size.
    ReadLimit{FileKind::mountain_library, 4 + 16 * int64_t{1000} + int64_t{1000} * 253 * 253},
    // The tools' scripts, level descriptions, briefings and fixture maps: text, the largest map a few
    // hundred kilobytes of it.
    ReadLimit{FileKind::tool_input, int64_t{16} << 20},
};

constexpr int64_t read_limit(FileKind kind) {
    for (const ReadLimit& limit : read_limits)
        if (limit.kind == kind) return limit.max_bytes;
    return 0;
}

}  // namespace platform
