/*
 * Renders Tone and Hiss layers sample by sample into a buffer of doubles at kRate, adding each
 * onto what is already there, then scales the result and converts it to unsigned bytes. Each layer
 * is placed by span_of, which cuts it at the buffer's end, and its envelope, glide and modulation
 * are timed from its own start. Noise comes from Dice, so a fixed seed gives the same samples on
 * every run.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>

namespace datagen::synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Square and saw are held to 0.7 and 0.8 of full scale.
double wave_at(Wave wave, double phase) {  // phase in cycles, 0..1
    switch (wave) {
    case Wave::sine: return std::sin(kTwoPi * phase);
    case Wave::triangle: return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Wave::square: return phase < 0.5 ? 0.7 : -0.7;
    case Wave::saw: return (2.0 * phase - 1.0) * 0.8;
    }
    return 0.0;
}

// Smoothing coefficient of a one-pole filter, e.g. 900 Hz gives 1 - exp(-2π·900/11025) ≈ 0.40 of
// the gap closed per sample.
double one_pole(double hz) { return 1.0 - std::exp(-kTwoPi * hz / kRate); }

struct Span {
    size_t first, count;
};

// A negative start is treated as 0, and a start at or past the end yields a count of 0, so the
// layer is dropped.
Span span_of(double start, double length, size_t size) {
    const auto first = static_cast<size_t>(std::max(0.0, start) * kRate);
    if (first >= size) return {first, 0};
    const auto count = static_cast<size_t>(std::max(0.0, length) * kRate);
    return {first, std::min(count, size - first)};
}

}  // namespace

double Envelope::at(double t, double length) const {
    double level = 1.0;
    if (attack > 0 && t < attack) level = t / attack;
    const double left = length - t;
    // Release can only lower the attack level, and decay multiplies on top of both.
    if (release > 0 && left < release) level = std::min(level, std::max(0.0, left / release));
    if (decay > 0) level *= std::exp(-t / decay);
    return level;
}

uint32_t Dice::next() {
    // Xorshift with shifts 13, 17 and 5; the constructor turns seed 0 into 1 because a zero state
    // would stay zero forever.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double note_hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Buffer::Buffer(double seconds) : samples_(static_cast<size_t>(std::max(0.0, seconds) * kRate), 0.0) {}

void Buffer::add(double start, double length, const Tone& tone) {
    const Span span = span_of(start, length, samples_.size());
    // With freq_end at 0 the ratio is 1 and the pitch stays put.
    const double end = tone.freq_end > 0 ? tone.freq_end : tone.freq;
    double phase = 0.0;
    for (size_t i = 0; i < span.count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double progress = length > 0 ? t / length : 0.0;
        // Exponential glide: halfway through 110 to 55 Hz the pitch is 110·0.5^0.5 ≈ 77.8 Hz.
        double freq = tone.freq * std::pow(end / tone.freq, progress);
        if (tone.vibrato_depth > 0) freq *= 1.0 + tone.vibrato_depth * std::sin(kTwoPi * tone.vibrato_hz * t);
        // Phase is accumulated rather than computed from t, so glides and vibrato change pitch
        // without jumps in the wave.
        phase += freq / kRate;
        phase -= std::floor(phase);
        double level = tone.amp * tone.env.at(t, length);
        if (tone.tremolo_depth > 0)
            level *= 1.0 - tone.tremolo_depth * 0.5 * (1.0 + std::sin(kTwoPi * tone.tremolo_hz * t));
        samples_[span.first + i] += level * wave_at(tone.wave, phase);
    }
}

void Buffer::add(double start, double length, const Hiss& hiss) {
    const Span span = span_of(start, length, samples_.size());
    Dice dice(hiss.seed);
    const double lp = hiss.lowpass_hz > 0 ? one_pole(hiss.lowpass_hz) : 1.0;
    const double hp = hiss.highpass_hz > 0 ? one_pole(hiss.highpass_hz) : 0.0;
    double low1 = 0, low2 = 0, rumble1 = 0, rumble2 = 0;
    for (size_t i = 0; i < span.count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double x = dice.unit() * 2.0 - 1.0;
        low1 += lp * (x - low1);
        // Two passes of the lowpass give the steeper edge the header promises.
        low2 += lp * (low1 - low2);
        x = low2;
        rumble1 += hp * (x - rumble1);
        rumble2 += hp * (x - rumble1 - rumble2);
        // The highpass works by subtracting a twice-smoothed copy, which holds only the rumble,
        // from the signal.
        x = x - rumble1 - rumble2;
        double level = hiss.amp * hiss.env.at(t, length);
        if (hiss.tremolo_depth > 0)
            level *= 1.0 - hiss.tremolo_depth * 0.5 * (1.0 + std::sin(kTwoPi * hiss.tremolo_hz * t));
        samples_[span.first + i] += level * x;
    }
}

void Buffer::mix(const Buffer& other, double start, double gain) {
    const Span span = span_of(start, other.seconds(), samples_.size());
    for (size_t i = 0; i < span.count && i < other.samples_.size(); ++i)
        samples_[span.first + i] += gain * other.samples_[i];
}

void Buffer::normalize(double peak) {
    double loudest = 0.0;
    for (double s : samples_) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer is left as it is instead of dividing by zero.
    if (loudest <= 0.0) return;
    for (double& s : samples_) s *= peak / loudest;
}

std::vector<uint8_t> Buffer::to_u8() const {
    std::vector<uint8_t> out(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i) {
        // Clamping maps -1..1 to bytes 1..255, with 128 as silence.
        const double v = std::clamp(samples_[i], -1.0, 1.0);
        out[i] = static_cast<uint8_t>(std::lround(128.0 + 127.0 * v));
    }
    return out;
}

}  // namespace datagen::synth
