/*
 * Keeps each sound's samples, position, play flag and levels in a map ordered by id. Volume and
 * pan are clamped when set and turned into cached left and right gains, so render only multiplies.
 * Render converts the unsigned bytes of every playing sound to the 16-bit scale and adds them,
 * weighted, into a float scratch buffer. It then moves each position on, and finally rounds and
 * saturates the sums into the output.
 */
#include "platform/core/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Converts hundredths of a dB to a linear factor: -2000 gives 10^-1 = 0.1 and 0 gives 1. Silent
// and anything below it give exactly 0.
float gain_of(int hundredths_db) {
    if (hundredths_db <= Mixer::silent) return 0.0f;
    return static_cast<float>(std::pow(10.0, hundredths_db / 2000.0));
}

}  // namespace

Mixer::SoundId Mixer::add_sound(std::vector<uint8_t> samples) {
    const SoundId id = next_id_++;
    Sound sound;
    sound.samples = std::move(samples);
    sounds_.emplace(id, std::move(sound));
    return id;
}

void Mixer::remove(SoundId id) { sounds_.erase(id); }

Mixer::Sound* Mixer::find(SoundId id) {
    const auto it = sounds_.find(id);
    return it == sounds_.end() ? nullptr : &it->second;
}

const Mixer::Sound* Mixer::find(SoundId id) const {
    const auto it = sounds_.find(id);
    return it == sounds_.end() ? nullptr : &it->second;
}

void Mixer::play(SoundId id) {
    if (Sound* sound = find(id); sound && !sound->samples.empty()) sound->playing = true;
}

void Mixer::stop(SoundId id) {
    if (Sound* sound = find(id)) sound->playing = false;
}

bool Mixer::sounding() const {
    return output_ && std::any_of(sounds_.begin(), sounds_.end(), [](const auto& s) { return s.second.playing; });
}

bool Mixer::playing(SoundId id) const {
    const Sound* sound = find(id);
    return sound && sound->playing;
}

size_t Mixer::position(SoundId id) const {
    const Sound* sound = find(id);
    return sound ? sound->position : 0;
}

void Mixer::update_gains(Sound& sound) {
    const float gain = gain_of(sound.volume);
    // Pan only ever lowers one side: pan 1000 multiplies the left side by 10^-0.5, about 0.32, and
    // leaves the right side at the volume's gain.
    sound.left_gain = gain * (sound.pan > 0 ? gain_of(-sound.pan) : 1.0f);
    sound.right_gain = gain * (sound.pan < 0 ? gain_of(sound.pan) : 1.0f);
}

void Mixer::set_volume(SoundId id, int hundredths_db) {
    if (Sound* sound = find(id)) {
        sound->volume = std::clamp(hundredths_db, silent, 0);
        update_gains(*sound);
    }
}

void Mixer::set_pan(SoundId id, int hundredths_db) {
    if (Sound* sound = find(id)) {
        sound->pan = std::clamp(hundredths_db, silent, -silent);
        update_gains(*sound);
    }
}

int Mixer::volume(SoundId id) const {
    const Sound* sound = find(id);
    return sound ? sound->volume : 0;
}

int Mixer::pan(SoundId id) const {
    const Sound* sound = find(id);
    return sound ? sound->pan : 0;
}

void Mixer::render(std::span<int16_t> out) {
    std::fill(out.begin(), out.end(), int16_t{0});
    // Returning before any position moves is what keeps sounds from advancing while the output is
    // off.
    if (!output_) return;
    const size_t frames = out.size() / 2;
    mix_.assign(frames * 2, 0.0f);
    for (auto& [id, sound] : sounds_) {
        if (!sound.playing) continue;
        // A playing sound's position stays below its sample count, since reaching the end rewinds
        // it to 0. A sound with fewer samples left than frames fills only the front of the mix.
        const size_t count = std::min(frames, sound.samples.size() - sound.position);
        const uint8_t* from = sound.samples.data() + sound.position;
        for (size_t i = 0; i < count; ++i) {
            // Byte 128 maps to 0, byte 0 to -32768 and byte 255 to 32512.
            const float sample = static_cast<float>((from[i] - 128) * 256);
            mix_[2 * i] += sample * sound.left_gain;
            mix_[2 * i + 1] += sample * sound.right_gain;
        }
        sound.position += count;
        if (sound.position == sound.samples.size()) {
            sound.playing = false;
            sound.position = 0;
        }
    }
    // Two sounds both at byte 255 sum to 65024 and saturate to 32767 here.
    for (size_t i = 0; i < frames * 2; ++i)
        out[i] = static_cast<int16_t>(std::clamp(std::lround(mix_[i]), -32768L, 32767L));
}

std::vector<int16_t> Mixer::render(size_t frames) {
    std::vector<int16_t> out(frames * 2);
    render(std::span<int16_t>(out));
    return out;
}

}  // namespace platform
