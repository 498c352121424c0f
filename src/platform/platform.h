#pragma once
// The platform layer as one object: clock, logical screen, window system with cursor, files, sound
// effects, music, host settings and the device. The program makes one; game code reaches it through
// platform().
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/cursor.h"
#include "platform/core/game_files.h"
#include "platform/core/mixer.h"
#include "platform/core/music_cache.h"
#include "platform/core/screen.h"
#include "platform/core/track_player.h"
#include "platform/core/window_system.h"
#include "platform/device.h"

namespace platform {

// Host-wide settings the game would change (autorun policy, taskbar). Nothing is changed on this
// host: the policy key cannot be opened, so nothing is saved or restored, and the taskbar state is 0.
class HostSettings {
public:
    std::optional<uint32_t> read_autorun_policy() const { return std::nullopt; }
    bool write_autorun_policy(uint32_t /*value*/) { return false; }
    uint32_t taskbar_state() const { return 0; }
};

class Platform {
public:
    using Idle = std::function<void()>;
    // Milliseconds from now until the game's next idle pass has work; passes at other times do no harm.
    using NextPass = std::function<uint32_t()>;

    // Becomes the current platform until destroyed (the one before it comes back).
    Platform(Device& device, Clock& clock, ScreenSize screen_size);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Device& device() { return device_; }
    Clock& clock() { return clock_; }
    Screen& screen() { return screen_; }
    WindowSystem& windows() { return windows_; }
    Cursor& cursor() { return windows_.cursor(); }
    GameFiles& files() { return game_files(); }
    HostSettings& settings() { return settings_; }
    Mixer& mixer() { return mixer_; }
    // The music of the device; the tracks are looked up the first time and decoded when they are about
    // to play. Notifications are posted to the window whose WindowId::to_param() is the notify target,
    // as msg::music_notify with w = the code.
    TrackPlayer& tracks();
    // The music tracks held decoded (the one playing and the next).
    std::vector<int> music_held() const { return music_.held(); }

    // How far ahead effects and music are mixed for the device (at least one of its periods).
    static constexpr uint32_t audio_ahead_ms = 80;
    // How late a rest may end, on a busy desktop, without the sound running dry.
    static constexpr uint32_t late_wake_ms = 25;

    // One turn of the loop: take host input, handle everything due, one idle pass, keep the audio
    // going, present when due.
    void step(const Idle& idle);
    // The loop of the real program: at most one step per millisecond of the clock; in between,
    // messages are handled as they come and the loop waits for input until the next thing is due.
    [[noreturn]] void run(const Idle& idle, const NextPass& next_pass);
    // How long the loop may wait for input when the game's next pass is `game_ms` away: no longer than
    // until a timer or a frame is due, the audio mixed ahead runs low or background work may be done.
    uint32_t rest_ms(uint32_t game_ms) const;
    static constexpr uint32_t longest_rest_ms = 1000;
    // A wait without message handling (the logo); what was drawn before is shown first, as soon as
    // the frame interval allows. A close request of the desktop is taken at once: it runs the window
    // system's close handler (the game's end), which need not return.
    void busy_wait(uint32_t ms);
    // How often a busy wait looks for a close request, and the loop for work done off its thread.
    static constexpr uint32_t close_poll_ms = 10;
    static constexpr uint32_t background_poll_ms = 10;
    // Ends the program; nothing after the call runs.
    [[noreturn]] void end_program(int code);
    void debug_text(std::string_view text) { device_.debug_text(text); }

private:
    // Host input, the music's progress and everything queued, painted or due; whether anything was.
    bool handle_messages();
    // Effects or music playing: the device must go on finding what it takes.
    bool sound_expected() const { return mixer_.sounding() || tracks_.state() == TrackState::playing; }
    void feed_audio();
    uint32_t audio_ahead_frames() const;
    void mix_music(std::span<int16_t> out, uint32_t backlog_frames);

    Device& device_;
    Clock& clock_;
    Screen screen_;
    WindowSystem windows_;
    HostSettings settings_;
    Mixer mixer_;
    TrackPlayer tracks_;
    bool music_opened_ = false;
    MusicCache music_;
    uint32_t audio_ms_;
    int music_track_ = 0;      // the track being mixed, 0: none
    size_t music_frame_ = 0;   // the next frame of it
    Platform* previous_;
};

// The current platform; only valid while one exists.
Platform& platform();
bool has_platform();

}  // namespace platform
