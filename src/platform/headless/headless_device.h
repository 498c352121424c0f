#pragma once
// The device without a host: a driven clock, scripted input and box answers, frames kept in memory
// (with a log of presented frames), screenshots as PNG, sound and music only as records.
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/palette.h"
#include "platform/core/surface.h"
#include "platform/device.h"

namespace platform {

// Thrown by end_program: unwinds the game up to the driver, so no game code runs after the end.
class ProgramEnded : public std::exception {
public:
    explicit ProgramEnded(int code) : code_(code) {}
    int code() const { return code_; }
    const char* what() const noexcept override { return "program ended"; }

private:
    int code_;
};

// FNV-1a over the pixels and the palette: equal frames, equal hashes.
uint64_t frame_hash(const Surface& pixels, const Palette& palette);

class HeadlessDevice final : public Device {
public:
    static constexpr uint32_t default_track_length_ms = 3000;

    struct Frame {
        uint64_t number = 0;
        uint32_t time_ms = 0;
        uint64_t hash = 0;
    };
    struct Box {
        std::string title;  // the game's code page
        std::string text;
        BoxButtons buttons = BoxButtons::ok;
        BoxResult answer = BoxResult::cancel;
    };

    explicit HeadlessDevice(DrivenClock& clock, Rect display = {0, 0, 1024, 768});

    DrivenClock& clock() { return clock_; }

    // --- script ---
    // Delivered once the clock reaches `at_ms` (events of one time in the order given).
    void script(uint32_t at_ms, InputEvent event);
    void script_move(uint32_t at_ms, Point p, uint8_t modifiers = 0);
    void script_press(uint32_t at_ms, Point p, MouseButton button = MouseButton::left, uint8_t modifiers = 0);
    void script_release(uint32_t at_ms, Point p, MouseButton button = MouseButton::left, uint8_t modifiers = 0);
    // Move, press and release at the same time.
    void script_click(uint32_t at_ms, Point p, MouseButton button = MouseButton::left, uint8_t modifiers = 0);
    void script_key(uint32_t at_ms, uint16_t key, uint8_t modifiers = 0, bool repeat = false);  // down and up
    void script_text(uint32_t at_ms, std::string utf8);
    void script_close(uint32_t at_ms);
    // The pointer goes off the window, where no move is reported; the next mouse event brings it back
    // (the device reports it coming first, as a host does).
    void script_leave(uint32_t at_ms);
    // The window loses the input focus to another program, or gets it back.
    void script_focus(uint32_t at_ms, bool gained);
    size_t pending_input() const { return input_.size(); }
    // Answers for the coming boxes, in order; unanswered boxes get cancel (no for yes/no, ok for ok).
    void answer_box(BoxResult answer) { answers_.push_back(answer); }
    // Tracks 2..16 exist with the default length (and no samples) unless set here; length 0 removes a track.
    void set_track_length(int number, uint32_t length_ms);
    void set_track(int number, TrackAudio audio);
    // Keeps every queued audio sample for inspection.
    void keep_audio(bool on) { keep_audio_ = on; }
    // Keeps the pixels of every frame presented from now on, for pictures of earlier moments.
    void keep_frames(bool on) { keep_frames_ = on; }
    // Every frame presented from now on takes this much clock time, as on a slow display.
    void set_present_ms(uint32_t ms) { present_ms_ = ms; }
    // No frame takes time past `until_ms` (none: every frame takes its whole time): the driver lets a
    // stretch of time pass exactly, and a frame still being shown at its end ends with it.
    void end_frames_at(std::optional<uint32_t> until_ms) { frames_end_at_ = until_ms; }
    // Playback takes `frames` at a time, one period after the other from the next audio queued, as a
    // sound card does (0: the queue plays as the clock goes, as at the start).
    void set_audio_period(uint32_t frames);
    // Every wait for input from now on ends this much later than asked, as on a busy desktop.
    void set_wake_late_ms(uint32_t ms) { wake_late_ms_ = ms; }

    // --- records ---
    const std::vector<Frame>& frames() const { return frames_; }
    // The last presented frame: indices and the palette they were shown with.
    const Surface& last_frame() const { return last_frame_; }
    const Palette& last_frame_palette() const { return last_palette_; }
    bool screenshot(const std::filesystem::path& path) const;
    struct KeptFrame {
        uint32_t time_ms = 0;
        Surface pixels;
        Palette palette;
    };
    // The kept frame that was on screen at game time `ms` (the last presented at or before it); null when
    // none was kept by then.
    const KeptFrame* frame_at(uint32_t ms) const;
    const std::vector<Box>& boxes() const { return boxes_; }
    CursorShape cursor_shape() const { return cursor_shape_; }
    Point pointer() const { return pointer_; }
    std::optional<Rect> grab() const { return grab_; }
    uint64_t audio_samples_queued() const { return audio_samples_; }
    // Periods (see set_audio_period) that found less than a period queued while sound was expected: the
    // sound ran dry. A short queue in silence is no gap.
    uint64_t audio_dry_periods() const { return audio_dry_periods_; }
    const std::vector<int16_t>& kept_audio() const { return kept_audio_; }
    // The tracks decoded, in order.
    const std::vector<int>& tracks_loaded() const { return tracks_loaded_; }
    const std::vector<std::string>& debug_texts() const { return debug_texts_; }
    std::optional<int> exit_code() const { return exit_code_; }

    // --- Device ---
    Rect display_bounds() const override { return display_; }
    void present(const Screen& screen) override;
    bool poll_input(InputEvent& event) override;
    bool take_close_request() override;
    // Lets the driven time run on to the next scripted event, at most max_ms.
    void wait_input(uint32_t max_ms) override;
    void set_cursor_shape(CursorShape shape) override { cursor_shape_ = shape; }
    void warp_pointer(Point screen_point) override { pointer_ = screen_point; }
    void grab_pointer(std::optional<Rect> screen_rect) override { grab_ = screen_rect; }
    BoxResult message_box(std::string_view title, std::string_view text, BoxButtons buttons) override;
    // Plays what was queued at the driven clock's pace.
    void queue_audio(std::span<const int16_t> samples) override;
    // What is left at the clock's time; the playback itself moves on only in play_audio.
    uint32_t audio_backlog() const override;
    // Playback up to the clock's time; periods found short count as dry when sound was expected.
    void play_audio(bool sound_expected) override;
    uint32_t audio_period() const override { return audio_period_; }
    std::optional<MusicTrack> open_track(int number) override;
    bool waits_for_background_work() const override { return true; }
    void debug_text(std::string_view text) override { debug_texts_.emplace_back(text); }
    [[noreturn]] void end_program(int code) override;

private:
    struct Scheduled {
        uint32_t at_ms = 0;
        InputEvent event;
    };
    // Playback as counted at a clock time.
    struct Playback {
        uint64_t backlog = 0;  // frames waiting
        uint32_t counted_ms = 0;
        uint32_t remainder = 0;      // played as the clock goes: frames * 1000 not yet whole
        uint64_t periods_taken = 0;  // taken a period at a time: the periods since periods_from_ms_
    };
    // The playback moved on to the clock's time, adding the periods on the way that found less than a
    // period queued to `short_periods`.
    Playback played_by_now(uint64_t& short_periods) const;
    // Periods begun by `now` since periods_from_ms_ (none before audio is queued).
    uint64_t periods_begun(uint32_t now) const;

    DrivenClock& clock_;
    Rect display_;
    uint32_t start_ms_;
    std::deque<Scheduled> input_;  // in time order
    std::deque<BoxResult> answers_;
    std::map<int, TrackAudio> tracks_;

    std::vector<Frame> frames_;
    Surface last_frame_;
    Palette last_palette_;
    std::vector<Box> boxes_;
    CursorShape cursor_shape_ = CursorShape::arrow;
    Point pointer_;
    bool pointer_off_ = false;
    std::optional<Rect> grab_;
    uint64_t audio_samples_ = 0;
    bool keep_audio_ = false;
    bool keep_frames_ = false;
    uint32_t present_ms_ = 0;
    std::optional<uint32_t> frames_end_at_;
    uint32_t wake_late_ms_ = 0;
    std::vector<KeptFrame> kept_frames_;
    std::vector<int16_t> kept_audio_;
    Playback playback_;
    // Taken a period at a time: the clock time the periods count from (none until audio is queued).
    uint32_t audio_period_ = 0;
    std::optional<uint32_t> periods_from_ms_;
    // As at the last play_audio: holds for the time a queue or a period change plays out first.
    bool sound_expected_ = false;
    uint64_t audio_dry_periods_ = 0;
    std::vector<int> tracks_loaded_;
    std::vector<std::string> debug_texts_;
    std::optional<int> exit_code_;
};

}  // namespace platform
