#include "platform/platform.h"

#include <cassert>
#include <algorithm>
#include <cstdlib>

#include "platform/core/background_work.h"
#include "platform/core/message_box.h"

namespace platform {

namespace {
Platform* current = nullptr;
constexpr int last_track = 16;
}

Platform::Platform(Device& device, Clock& clock, ScreenSize screen_size)
    : device_(device),
      clock_(clock),
      screen_(screen_size),
      windows_(clock, screen_),
      music_(device.decodes_in_background()),
      audio_ms_(clock.now_ms()),
      previous_(current) {
    windows_.attach_device(&device);
    tracks_.set_notify([this](uint32_t target, int code) {
        windows_.post(WindowId::from_param(target), msg::music_notify, static_cast<uint32_t>(code));
    });
    current = this;
}

Platform::~Platform() {
    // The files its frames handed over are written, whoever is left to hear of a failure.
    background_work().wait();
    if (current == this) current = previous_;
}

TrackPlayer& Platform::tracks() {
    if (!music_opened_) {
        music_opened_ = true;
        std::vector<uint32_t> lengths(last_track, 0);  // track 1 is the CD's data track
        for (int n = 2; n <= last_track; ++n) {
            std::optional<MusicTrack> track = device_.open_track(n);
            if (!track) continue;
            lengths[static_cast<size_t>(n - 1)] = track->length_ms;
            music_.set_decoder(n, std::move(track->decode));
        }
        tracks_.set_tracks(std::move(lengths));
    }
    return tracks_;
}

bool Platform::handle_messages() {
    windows_.pump_input(device_);
    // Music ending by now is reported in this turn.
    const uint32_t now = clock_.now_ms();
    tracks_.advance(now - audio_ms_);
    audio_ms_ = now;
    return windows_.dispatch_pending();
}

void Platform::step(const Idle& idle) {
    // The time since the last step played out with the sound as this step finds it, before its input
    // starts or stops any.
    device_.play_audio(sound_expected());
    handle_messages();
    if (idle) idle();
    feed_audio();
    windows_.present_if_due();
    // Work done off the game's thread reports back in the time after the frame.
    if (device_.waits_for_background_work()) background_work().wait();
    background_work().poll();
}

uint32_t Platform::audio_ahead_frames() const {
    return std::max(static_cast<uint32_t>(audio_rate) * audio_ahead_ms / 1000, device_.audio_period());
}

void Platform::feed_audio() {
    const uint32_t backlog = device_.audio_backlog();
    const uint32_t ahead = audio_ahead_frames();
    if (backlog >= ahead) return;
    std::vector<int16_t> out = mixer_.render(ahead - backlog);
    mix_music(out, backlog);
    device_.queue_audio(out);
}

void Platform::mix_music(std::span<int16_t> out, uint32_t backlog_frames) {
    if (tracks_.state() != TrackState::playing) {
        music_track_ = 0;
        return;
    }
    // What is mixed now is heard after the backlog; follow the player, without jumps for rounding.
    const TrackPosition at = tracks_.position();
    const size_t expected = static_cast<size_t>(at.ms) * audio_rate / 1000 + backlog_frames;
    const size_t tolerance = audio_rate / 20;
    if (music_track_ != at.track || music_frame_ + tolerance < expected || expected + tolerance < music_frame_) {
        music_track_ = at.track;
        music_frame_ = expected;
    }
    const TrackAudio* audio = music_.want(music_track_);
    if (audio == nullptr) {
        // Still being decoded: silence, while the place in the track moves on with the player.
        music_frame_ += out.size() / 2;
        return;
    }
    const std::vector<int16_t>& pcm = audio->samples;
    for (size_t i = 0; i + 1 < out.size() && 2 * music_frame_ + 1 < pcm.size(); i += 2, ++music_frame_) {
        for (size_t side = 0; side < 2; ++side) {
            const int sum = out[i + side] + pcm[2 * music_frame_ + side];
            out[i + side] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
        }
    }
}

void Platform::run(const Idle& idle, const NextPass& next_pass) {
    uint32_t last_pass = clock_.now_ms() - 1;
    bool handled = false;  // messages handled since the last step: the game's pass follows at once
    for (;;) {
        if (clock_.now_ms() != last_pass) {
            last_pass = clock_.now_ms();
            step(idle);
            handled = false;
        } else {
            handled = handle_messages() || handled;
            windows_.present_if_due();
        }
        if (clock_.now_ms() == last_pass && !windows_.has_pending())
            device_.wait_input(handled ? 1 : rest_ms(next_pass ? next_pass() : 0));
    }
}

uint32_t Platform::rest_ms(uint32_t game_ms) const {
    const uint32_t now = clock_.now_ms();
    uint32_t rest = std::min(game_ms, longest_rest_ms);
    if (const std::optional<uint32_t> timer = windows_.until_next_timer()) rest = std::min(rest, *timer);
    if (screen_.changed()) rest = std::min(rest, screen_.until_present_due(now));
    // Sound and music go on while the device still finds what it takes, a rest that ends late included
    // (the music's end is reported by then too); silence needs nothing. The device takes a period at a
    // time, perhaps at once: what is queued lasts as many whole periods as it holds.
    if (sound_expected()) {
        const uint32_t period = std::max<uint32_t>(device_.audio_period(), 1);
        const uint32_t lasts_ms = device_.audio_backlog() / period * period * 1000 / static_cast<uint32_t>(audio_rate);
        rest = std::min(rest, lasts_ms > late_wake_ms ? lasts_ms - late_wake_ms : 0);
    }
    if (background_work().busy()) rest = std::min(rest, background_poll_ms);
    return std::max<uint32_t>(rest, 1);
}

void Platform::busy_wait(uint32_t ms) {
    const uint32_t start = clock_.now_ms();
    for (;;) {
        windows_.take_close_request();
        windows_.present_if_due();
        const uint32_t now = clock_.now_ms();
        if (now - start >= ms) return;
        uint32_t step = std::min(ms - (now - start), close_poll_ms);
        if (screen_.changed()) step = std::max<uint32_t>(1, std::min(step, screen_.until_present_due(now)));
        clock_.wait_ms(step);
    }
}

void Platform::end_program(int code) {
    music_.wait();
    background_work().wait();
    device_.end_program(code);
    std::abort();  // a device must not return from the end
}

Platform& platform() {
    assert(current != nullptr);
    return *current;
}

bool has_platform() { return current != nullptr; }

BoxResult message_box(std::string_view title, std::string_view text, BoxButtons buttons) {
    return platform().device().message_box(title, text, buttons);
}

}  // namespace platform
