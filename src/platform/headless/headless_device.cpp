/*
 * Stands in for a host device by recording everything the game asks of it and answering from
 * scripts and a DrivenClock. Scripted input waits in a time-ordered queue until the clock reaches
 * it; presents copy the screen, hash it into the frame log and may advance the clock themselves.
 * Audio is counted, not played: a Playback record holds the backlog at a clock time, and
 * played_by_now moves it to the current time, either continuously or a period at a time. Every
 * time comparison is made as an offset from start_ms_, so ordering holds across a clock wrap.
 * end_program throws ProgramEnded, which the Driver catches.
 */
#include "platform/headless/headless_device.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <span>

#include "platform/headless/png_writer.h"

namespace platform {

// Each of the four lanes takes one 8-byte word of every 32-byte block of a row; the lanes are
// folded into h only after all rows, and the palette is mixed in last, so a frame whose pixels are
// unchanged but whose palette differs still hashes differently.
uint64_t frame_hash(const Surface& pixels, const Palette& palette) {
    constexpr uint64_t prime = 1099511628211ull;
    uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](uint8_t b) {
        h ^= b;
        h *= prime;
    };
    // Every present of the vehicle step hashes the whole screen, some 40 a second of game time and a
    // million over the years a level is played: 32 pixels a step in four independent lanes, the rest of
    // a row byte by byte.
    std::array<uint64_t, 4> lanes{h, h + 1, h + 2, h + 3};
    const auto width = static_cast<size_t>(pixels.width());
    for (int y = 0; y < pixels.height(); ++y) {
        const uint8_t* row = pixels.row(y);
        size_t x = 0;
        // A row 640 wide takes 20 blocks and leaves no tail; a row 638 wide takes 19 blocks (608
        // bytes) and mixes its last 30 bytes one by one into h.
        for (; x + 32 <= width; x += 32)
            for (size_t k = 0; k < lanes.size(); ++k) {
                uint64_t word = 0;
                // memcpy reads the eight bytes without any alignment demand on the row.
                std::memcpy(&word, row + x + 8 * k, 8);
                lanes[k] = (lanes[k] ^ word) * prime;
            }
        for (const uint8_t p : std::span(row + x, width - x)) mix(p);
    }
    for (const uint64_t lane : lanes) h = (h ^ lane) * prime;
    for (const Rgb& c : palette.entries) {
        mix(c.r);
        mix(c.g);
        mix(c.b);
    }
    return h;
}

// start_ms_ is the base every scheduled and kept time is measured from; playback counts from the
// construction time, and tracks 2..16 start out existing at default_track_length_ms with no
// samples.
HeadlessDevice::HeadlessDevice(DrivenClock& clock, Rect display)
    : clock_(clock), display_(display), start_ms_(clock.now_ms()) {
    playback_.counted_ms = clock.now_ms();
    for (int n = 2; n <= 16; ++n) tracks_[n] = TrackAudio{{}, default_track_length_ms};
}

void HeadlessDevice::script(uint32_t at_ms, InputEvent event) {
    // Ordered by time since the start, so a clock near the wrap-around works too.
    const auto later = [&](const Scheduled& s) { return s.at_ms - start_ms_ > at_ms - start_ms_; };
    const auto at = std::find_if(input_.begin(), input_.end(), later);
    input_.insert(at, {at_ms, std::move(event)});
}

void HeadlessDevice::script_move(uint32_t at_ms, Point p, uint8_t modifiers) {
    InputEvent e;
    e.kind = InputKind::mouse_move;
    e.position = p;
    e.modifiers = modifiers;
    script(at_ms, e);
}

namespace {
InputEvent button_event(InputKind kind, Point p, MouseButton button, uint8_t modifiers) {
    InputEvent e;
    e.kind = kind;
    e.position = p;
    e.button = button;
    e.modifiers = modifiers;
    return e;
}
}  // namespace

void HeadlessDevice::script_press(uint32_t at_ms, Point p, MouseButton button, uint8_t modifiers) {
    script(at_ms, button_event(InputKind::mouse_down, p, button, modifiers));
}

void HeadlessDevice::script_release(uint32_t at_ms, Point p, MouseButton button, uint8_t modifiers) {
    script(at_ms, button_event(InputKind::mouse_up, p, button, modifiers));
}

// All three share one time and script keeps their order, so poll_input delivers move, press,
// release in that order within one step.
void HeadlessDevice::script_click(uint32_t at_ms, Point p, MouseButton button, uint8_t modifiers) {
    script_move(at_ms, p, modifiers);
    script_press(at_ms, p, button, modifiers);
    script_release(at_ms, p, button, modifiers);
}

// Down and up are scheduled at one time; only the down carries the repeat flag.
void HeadlessDevice::script_key(uint32_t at_ms, uint16_t key, uint8_t modifiers, bool repeat) {
    InputEvent e;
    e.kind = InputKind::key_down;
    e.key = key;
    e.modifiers = modifiers;
    e.repeat = repeat;
    script(at_ms, e);
    e.kind = InputKind::key_up;
    e.repeat = false;
    script(at_ms, e);
}

void HeadlessDevice::script_text(uint32_t at_ms, std::string utf8) {
    InputEvent e;
    e.kind = InputKind::text;
    e.text = std::move(utf8);
    script(at_ms, e);
}

void HeadlessDevice::script_close(uint32_t at_ms) {
    InputEvent e;
    e.kind = InputKind::close_request;
    script(at_ms, e);
}

void HeadlessDevice::script_leave(uint32_t at_ms) {
    InputEvent e;
    e.kind = InputKind::pointer_left;
    script(at_ms, e);
}

void HeadlessDevice::script_focus(uint32_t at_ms, bool gained) {
    InputEvent e;
    e.kind = gained ? InputKind::focus_gained : InputKind::focus_lost;
    script(at_ms, e);
}

void HeadlessDevice::set_track_length(int number, uint32_t length_ms) {
    // Erasing rather than storing length 0 makes open_track answer none for that number.
    if (length_ms == 0)
        tracks_.erase(number);
    else
        tracks_[number] = TrackAudio{{}, length_ms};
}

void HeadlessDevice::set_track(int number, TrackAudio audio) { tracks_[number] = std::move(audio); }

bool HeadlessDevice::screenshot(const std::filesystem::path& path) const {
    // False before the first present, when there is no frame to write.
    if (last_frame_.empty()) return false;
    return write_png(path, last_frame_, last_palette_);
}

void HeadlessDevice::present(const Screen& screen) {
    last_frame_ = screen.surface();
    last_palette_ = screen.palette();
    // The log takes the number one past the screen's frame_number, the clock time before this
    // frame's own time passes, and the hash of the copied pixels.
    frames_.push_back({screen.frame_number() + 1, clock_.now_ms(), frame_hash(last_frame_, last_palette_)});
    // With keep_frames on, each present stores a full copy of the surface and palette.
    if (keep_frames_) kept_frames_.push_back({clock_.now_ms(), last_frame_, last_palette_});
    // The frame's time is present_ms_, cut to what is left before frames_end_at_. With the end at
    // 1000 and present_ms_ 30, a present at 990 advances 10; at 1005 the room wraps above half the
    // range and the present takes 0.
    uint32_t taken = present_ms_;
    if (frames_end_at_) {
        // Past the end already (the difference wrapped): none.
        const uint32_t room = *frames_end_at_ - clock_.now_ms();
        taken = room > std::numeric_limits<uint32_t>::max() / 2 ? 0 : std::min(taken, room);
    }
    clock_.advance(taken);
}

// kept_frames_ is in present order, so the scan ends on the last frame shown at or before ms;
// times are compared as offsets from start_ms_.
const HeadlessDevice::KeptFrame* HeadlessDevice::frame_at(uint32_t ms) const {
    const KeptFrame* found = nullptr;
    for (const KeptFrame& frame : kept_frames_)
        if (frame.time_ms - start_ms_ <= ms - start_ms_) found = &frame;
    return found;
}

bool HeadlessDevice::poll_input(InputEvent& event) {
    if (input_.empty()) return false;
    const uint32_t now = clock_.now_ms();
    // Only the front is examined: input_ is time-ordered, so a front event not yet due means none
    // is.
    if (input_.front().at_ms - start_ms_ > now - start_ms_) return false;
    const InputKind kind = input_.front().event.kind;
    const bool mouse = kind == InputKind::mouse_move || kind == InputKind::mouse_down || kind == InputKind::mouse_up;
    // After a pointer_left, the next due mouse event first yields a made-up pointer_entered and
    // stays queued; the following poll delivers it.
    if (mouse && pointer_off_) {
        pointer_off_ = false;
        event = InputEvent{};
        event.kind = InputKind::pointer_entered;
        return true;
    }
    event = std::move(input_.front().event);
    input_.pop_front();
    // pointer_ follows the last delivered mouse position, as warp_pointer sets it too.
    if (mouse) pointer_ = event.position;
    if (kind == InputKind::pointer_left) pointer_off_ = true;
    return true;
}

bool HeadlessDevice::take_close_request() {
    const uint32_t now = clock_.now_ms();
    // Only events already due are searched; the first close_request among them is removed, and
    // everything else keeps its place.
    for (auto it = input_.begin(); it != input_.end() && it->at_ms - start_ms_ <= now - start_ms_; ++it) {
        if (it->event.kind == InputKind::close_request) {
            input_.erase(it);
            return true;
        }
    }
    return false;
}

// The clock runs to the next scheduled event but no further than max_ms, and not at all when that
// event is already due; wake_late_ms_ is added in every case. With the clock at 100, the next
// event at 130 and max_ms 50, it advances 30 plus the lateness.
void HeadlessDevice::wait_input(uint32_t max_ms) {
    uint32_t step = max_ms;
    if (!input_.empty()) {
        const uint32_t now = clock_.now_ms();
        const uint32_t until = input_.front().at_ms - start_ms_;
        const uint32_t elapsed = now - start_ms_;
        step = until <= elapsed ? 0 : std::min(step, until - elapsed);
    }
    clock_.advance(step + wake_late_ms_);
}

void HeadlessDevice::set_audio_period(uint32_t frames) {
    // Playback up to now is settled under the old period before the switch, so frames already
    // played count as before; period counting restarts with the next queue_audio.
    play_audio(sound_expected_);
    audio_period_ = frames;
    periods_from_ms_.reset();
    playback_.periods_taken = 0;
}

// With a period of 512 frames (about 46 ms at 11025 Hz): 0 ms after the first queue gives 1, as
// period 0 begins at once; 47 ms after it gives 47 x 11025 / 512000 = 1, plus 1, so 2.
uint64_t HeadlessDevice::periods_begun(uint32_t now) const {
    if (!periods_from_ms_) return 0;
    // Period k starts at k x period / rate seconds.
    return uint64_t{now - *periods_from_ms_} * audio_rate / (uint64_t{audio_period_} * 1000) + 1;
}

// Works on a copy and changes nothing, so audio_backlog can ask without moving the playback;
// play_audio and queue_audio store the result.
HeadlessDevice::Playback HeadlessDevice::played_by_now(uint64_t& short_periods) const {
    Playback p = playback_;
    const uint32_t now = clock_.now_ms();
    if (audio_period_ == 0) {
        // Played frames are ms x rate / 1000 with the remainder carried: 1 ms plays 11 frames and
        // keeps 25, and 40 ms add up to 441 frames with nothing left over.
        const uint64_t scaled = uint64_t{now - p.counted_ms} * audio_rate + p.remainder;
        p.remainder = static_cast<uint32_t>(scaled % 1000);
        const uint64_t played = scaled / 1000;
        p.backlog = played >= p.backlog ? 0 : p.backlog - played;
    } else {
        p.remainder = 0;
        // Each period takes a period's frames, or what is left.
        const uint64_t begun = periods_begun(now);
        const uint64_t due = begun - p.periods_taken;
        // Each due period that the backlog cannot fill completely counts as short. With a backlog
        // of 700, a period of 512 and 2 periods due, 1 is full and 1 is short, and the backlog
        // drops to 0.
        short_periods += due - std::min(due, p.backlog / audio_period_);
        p.backlog -= std::min(p.backlog, due * audio_period_);
        p.periods_taken = begun;
    }
    p.counted_ms = now;
    return p;
}

uint32_t HeadlessDevice::audio_backlog() const {
    uint64_t short_periods = 0;
    // Any short periods found here are dropped: only play_audio counts them.
    return static_cast<uint32_t>(played_by_now(short_periods).backlog);
}

void HeadlessDevice::play_audio(bool sound_expected) {
    uint64_t short_periods = 0;
    playback_ = played_by_now(short_periods);
    // Short periods count as dry only when the caller says sound was expected; the flag is kept
    // for the settling that queue_audio and set_audio_period do.
    if (sound_expected) audio_dry_periods_ += short_periods;
    sound_expected_ = sound_expected;
}

void HeadlessDevice::queue_audio(std::span<const int16_t> samples) {
    // Playback is first settled up to now, so the frames queued here cannot be counted as played
    // during time that passed before they arrived.
    play_audio(sound_expected_);
    // In period mode the first queue fixes when period 0 begins.
    if (audio_period_ != 0 && !periods_from_ms_) periods_from_ms_ = clock_.now_ms();
    // Samples are interleaved stereo, so two of them make one frame.
    playback_.backlog += samples.size() / 2;
    audio_samples_ += samples.size();
    if (keep_audio_) kept_audio_.insert(kept_audio_.end(), samples.begin(), samples.end());
}

BoxResult HeadlessDevice::message_box(std::string_view title, std::string_view text, BoxButtons buttons) {
    // Without a scripted answer, ok boxes answer ok, yes/no boxes answer no and every other kind
    // answers cancel; a scripted answer is used as it stands, whatever the buttons. Every box is
    // recorded with the answer it got.
    BoxResult answer = buttons == BoxButtons::ok       ? BoxResult::ok
                       : buttons == BoxButtons::yes_no ? BoxResult::no
                                                       : BoxResult::cancel;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    boxes_.push_back({std::string(title), std::string(text), buttons, answer});
    return answer;
}

std::optional<MusicTrack> HeadlessDevice::open_track(int number) {
    const auto it = tracks_.find(number);
    if (it == tracks_.end()) return std::nullopt;
    // The length comes from the map at once; the decoder looks the number up again when it runs,
    // so a track removed before then decodes to none, and each run is logged in tracks_loaded_. It
    // holds this, so the device must outlive the MusicTrack.
    return MusicTrack{it->second.length_ms, [this, number]() -> std::optional<TrackAudio> {
                          tracks_loaded_.push_back(number);
                          const auto track = tracks_.find(number);
                          if (track == tracks_.end()) return std::nullopt;
                          return track->second;
                      }};
}

void HeadlessDevice::end_program(int code) {
    // The code is stored before the throw, so exit_code() reports it even to code that catches
    // ProgramEnded.
    exit_code_ = code;
    throw ProgramEnded(code);
}

}  // namespace platform
