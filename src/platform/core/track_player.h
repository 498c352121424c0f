#pragma once
// CD music with the semantics of the MCI "cdaudio" device in track format, driven by time: play a
// span of tracks, pause, stop, and notifications that say how a play ended. Independent of windows:
// the owner wires the notification callback to a posted message.
//
// Positions: track t alone means the start of track t, so playing from t to t + 1 plays track t
// whole; `to` may be one past the last track (the end of the disc). A track of length 0 is missing.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

enum class TrackState { closed, stopped, playing, paused };

struct TrackPosition {
    int track = 1;
    uint32_t ms = 0;  // into the track
    bool operator==(const TrackPosition&) const = default;
};

class TrackPlayer {
public:
    // How a play with notify ended, the values of the system's notify codes.
    static constexpr int notify_successful = 1;  // reached its end, or a stop with notify
    static constexpr int notify_superseded = 2;  // replaced by a new play with notify
    static constexpr int notify_aborted = 4;     // interrupted by pause, stop, close or a play without notify

    using Notify = std::function<void(uint32_t target, int code)>;

    explicit TrackPlayer(Notify notify = {}) : notify_(std::move(notify)) {}
    void set_notify(Notify notify) { notify_ = std::move(notify); }

    // Track lengths in ms, entry 0 for track 1; set by whoever loads the music, before playing.
    void set_tracks(std::vector<uint32_t> lengths_ms) { lengths_ = std::move(lengths_ms); }
    void set_track_length(int track, uint32_t length_ms);
    int track_count() const { return static_cast<int>(lengths_.size()); }
    uint32_t track_length(int track) const;

    // Opens at the start of the disc; every other command fails (returns false) while closed.
    bool open();
    void close();
    // From the start of `from_track`, or on from the current position, up to the start of `to_track`.
    // Fails silently (false, no notification, nothing changes) when the device is closed, the start
    // track is missing or the span is empty. With a target, the end of this play is notified to it.
    bool play(std::optional<int> from_track, int to_track, std::optional<uint32_t> notify_target);
    // Keeps the position; a later play without a start track goes on from it.
    bool pause();
    // Keeps the position; with a target, notifies it as successful at once.
    bool stop(std::optional<uint32_t> notify_target = std::nullopt);

    TrackState state() const { return state_; }
    // Past the last track: track count + 1, 0 ms.
    TrackPosition position() const;
    int current_track() const { return position().track; }
    uint32_t position_in_track_ms() const { return position().ms; }

    // Time passing: a play moves on and, reaching its end, stops there and notifies.
    void advance(uint32_t ms);

private:
    uint64_t start_of(int track) const;  // on the disc timeline, in ms
    // Clears the pending notification and sends it with the code (after the state is final, as the
    // callback may command the player again).
    void end_pending(int code);

    Notify notify_;
    std::vector<uint32_t> lengths_;
    TrackState state_ = TrackState::closed;
    uint64_t cursor_ = 0;  // disc timeline
    uint64_t end_ = 0;     // where the current play stops
    std::optional<uint32_t> pending_;
};

}  // namespace platform
