#pragma once
// Sound effects with the semantics of static DirectSound buffers, mixed in software and driven by
// the frames asked for, so the same state runs under a real audio device and in tests.
//
// Sounds are 8-bit unsigned mono samples at 11,025 Hz; the output is interleaved 16-bit signed stereo
// at the same rate. Levels are in hundredths of a decibel, as DirectSound gives them:
//   volume v in -10000..0:  gain = 10^(v / 2000); -10000 is silence.
//   pan p in -10000..10000: p > 0 lowers the left side by p/100 dB, p < 0 the right side by -p/100 dB
//                           (the other side keeps the volume's gain); +-10000 silences that side.
// Values outside the ranges are clamped. A sound at volume 0 and pan 0 comes out unchanged on both
// sides: sample (b - 128) * 256. Overlapping sounds add up and saturate at the 16-bit limits.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace platform {

class Mixer {
public:
    using SoundId = uint32_t;  // never 0; not reused after remove
    static constexpr int sample_rate = 11025;
    static constexpr int silent = -10000;

    SoundId add_sound(std::vector<uint8_t> samples);
    void remove(SoundId id);

    // Playing: nothing happens. Stopped part-way: goes on from there. Ended or never played: from the
    // start. A sound without samples never plays. A sound reaching its end stops and rewinds.
    void play(SoundId id);
    // Stops and keeps the position.
    void stop(SoundId id);
    bool playing(SoundId id) const;
    size_t position(SoundId id) const;  // in samples

    void set_volume(SoundId id, int hundredths_db);
    void set_pan(SoundId id, int hundredths_db);
    int volume(SoundId id) const;
    int pan(SoundId id) const;

    // The primary output: while off, rendering gives silence and no sound moves on.
    void set_output(bool on) { output_ = on; }
    bool output() const { return output_; }
    // Whether rendering gives more than silence: the output is on and a sound plays.
    bool sounding() const;

    // Mixes the next out.size() / 2 frames into `out` (left, right, left, ...), replacing its content.
    void render(std::span<int16_t> out);
    std::vector<int16_t> render(size_t frames);

private:
    struct Sound {
        std::vector<uint8_t> samples;
        size_t position = 0;
        bool playing = false;
        int volume = 0;
        int pan = 0;
        float left_gain = 1.0f;
        float right_gain = 1.0f;
    };
    static void update_gains(Sound& sound);
    Sound* find(SoundId id);
    const Sound* find(SoundId id) const;

    std::map<SoundId, Sound> sounds_;
    SoundId next_id_ = 1;
    bool output_ = true;
    std::vector<float> mix_;  // scratch, kept to avoid allocating per render
};

}  // namespace platform
