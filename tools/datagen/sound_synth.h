#pragma once
// A tiny additive synthesizer for the generated effects and music: tones and filtered noise laid
// into a float buffer at 11,025 Hz mono, then turned into the bytes of a WAV data chunk.
#include <cstdint>
#include <vector>

namespace datagen::synth {

constexpr int kRate = 11025;

enum class Wave { sine, triangle, square, saw };

// Attack and release ramps (seconds); `decay` > 0 adds an exponential fall with that time constant.
struct Envelope {
    double attack = 0.01;
    double release = 0.05;
    double decay = 0.0;
    double at(double t, double length) const;
};

struct Tone {
    Wave wave = Wave::sine;
    double freq = 440.0;
    double freq_end = 0.0;  // 0 = no glide; otherwise glides exponentially to it over the length
    double amp = 0.5;
    Envelope env;
    double vibrato_hz = 0.0, vibrato_depth = 0.0;  // depth as a fraction of the frequency
    double tremolo_hz = 0.0, tremolo_depth = 0.0;  // depth 0..1
};

// White noise through one-pole filters: `highpass_hz` removes the rumble below, `lowpass_hz` the hiss
// above (0 = that filter off); both filters run twice for a steeper edge.
struct Hiss {
    double amp = 0.5;
    double highpass_hz = 0.0;
    double lowpass_hz = 0.0;
    Envelope env;
    double tremolo_hz = 0.0, tremolo_depth = 0.0;
    uint32_t seed = 1;
};

class Buffer {
public:
    explicit Buffer(double seconds);
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    void add(double start, double length, const Tone& tone);
    void add(double start, double length, const Hiss& hiss);
    // Mixes another buffer in at `start` seconds with a gain.
    void mix(const Buffer& other, double start, double gain);
    // Scales so that the loudest sample reaches `peak` (0..1).
    void normalize(double peak);
    // Unsigned 8-bit samples, 128 = silence.
    std::vector<uint8_t> to_u8() const;

private:
    std::vector<double> samples_;
};

// Deterministic random numbers for the data tool (never the game's generator).
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed ? seed : 1) {}
    uint32_t next();
    double unit() { return (next() >> 8) / 16777216.0; }  // 0 .. < 1
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};

// Equal temperament: MIDI note number to Hz.
double note_hz(int midi);

}  // namespace datagen::synth
