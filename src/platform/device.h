#pragma once
// What the host must provide: a display for the logical screen, input, cursor, boxes, audio and the end.
// Two implementations: SDL2 (platform/sdl) and headless (platform/headless) for tests and scripts.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/cursor.h"
#include "platform/core/geometry.h"
#include "platform/core/message_box.h"
#include "platform/core/screen.h"

namespace platform {

enum class InputKind : uint8_t {
    mouse_move,
    mouse_down,
    mouse_up,
    key_down,
    key_up,
    text,           // typed characters, UTF-8
    close_request,  // the desktop asks the program to end
    focus_gained,
    focus_lost,
    pointer_entered,  // the host pointer came over the window
    pointer_left,     // the host pointer went off the window (to the desktop, another program)
};

enum class MouseButton : uint8_t { left, right };

struct InputEvent {
    InputKind kind = InputKind::mouse_move;
    Point position;                          // mouse events: logical screen coordinates
    MouseButton button = MouseButton::left;  // mouse_down, mouse_up
    uint16_t key = 0;                        // key events: key::* code
    uint8_t modifiers = 0;                   // mod_* bits, for mouse and key events
    bool repeat = false;                     // key_down from auto-repeat
    std::string text;                        // text: UTF-8
};

// Audio runs at this rate, 16-bit signed stereo interleaved.
inline constexpr int audio_rate = 11025;

// A music track decoded for the mixer: 16-bit signed stereo interleaved at audio_rate.
struct TrackAudio {
    std::vector<int16_t> samples;  // may stay empty where the device only tracks time (headless)
    uint32_t length_ms = 0;
};

// A music track as the device found it: its length, known without decoding it, and how to decode it.
// `decode` may run on a worker thread: it uses nothing of the program but what it holds itself.
struct MusicTrack {
    uint32_t length_ms = 0;
    std::function<std::optional<TrackAudio>()> decode;
};

class Device {
public:
    virtual ~Device() = default;

    // The host display area, for choosing the logical screen size.
    virtual Rect display_bounds() const = 0;
    // Shows the screen's pixels through its shown palette.
    virtual void present(const Screen& screen) = 0;
    // Takes the next host event; false when none is waiting.
    virtual bool poll_input(InputEvent& event) = 0;
    // Takes a close request of the desktop that is waiting, leaving all other input queued (for waits
    // that handle no messages).
    virtual bool take_close_request() = 0;
    // Waits until input arrives or max_ms have passed.
    virtual void wait_input(uint32_t max_ms) = 0;

    virtual void set_cursor_shape(CursorShape shape) = 0;
    // Moves the host pointer to a logical screen point (where the host allows it).
    virtual void warp_pointer(Point screen_point) = 0;
    // Keeps the host pointer inside a logical rectangle; none releases.
    virtual void grab_pointer(std::optional<Rect> screen_rect) = 0;

    // Texts in the game's code page (Windows-1252).
    virtual BoxResult message_box(std::string_view title, std::string_view text, BoxButtons buttons) = 0;

    // Mixed effects and music: 16-bit stereo interleaved at audio_rate.
    virtual void queue_audio(std::span<const int16_t> samples) = 0;
    // Frames queued and not yet played.
    virtual uint32_t audio_backlog() const = 0;
    // The time since the last call passes for the sound: what the device has played by now leaves the
    // queue. `sound_expected`: effects or music were playing in that time, so a queue found short was
    // heard as a gap rather than as silence. A device that plays on a thread of its own needs neither.
    virtual void play_audio(bool /*sound_expected*/) {}
    // Frames the device takes from the queue at a time, one period after the other; 0 where it plays
    // the queue as it goes.
    virtual uint32_t audio_period() const { return 0; }
    // Music track n (2..16); none when the track does not exist.
    virtual std::optional<MusicTrack> open_track(int number) = 0;
    // Whether tracks are decoded on a worker thread, so the loop never waits for one; the headless
    // device decodes in place, so every run comes out the same.
    virtual bool decodes_in_background() const { return false; }
    // Whether each turn of the loop waits for the work on the worker (a save's file write) to be done
    // before it polls for it: the headless device does, so a run comes out the same on any machine.
    virtual bool waits_for_background_work() const { return false; }

    virtual void debug_text(std::string_view text) = 0;
    // Ends the program with the code; nothing of the game runs afterwards.
    [[noreturn]] virtual void end_program(int code) = 0;
};

}  // namespace platform
