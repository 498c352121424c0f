/*
 * Simulates a CD player on a millisecond disc timeline made by laying the track lengths end to
 * end. play sets a span [from, to) on that timeline, and advance moves the cursor through it until
 * it stops at the end. At most one notification target is pending at a time. It is always cleared
 * before the callback runs, so the callback may issue new commands, and the way a play ends
 * decides the code it reports.
 */
#include "platform/core/track_player.h"

namespace platform {

void TrackPlayer::set_track_length(int track, uint32_t length_ms) {
    // Track numbers below 1 are ignored; tracks beyond the current count are added with length 0,
    // meaning missing.
    if (track < 1) return;
    if (track > track_count()) lengths_.resize(static_cast<size_t>(track), 0);
    lengths_[static_cast<size_t>(track - 1)] = length_ms;
}

uint32_t TrackPlayer::track_length(int track) const {
    return (track >= 1 && track <= track_count()) ? lengths_[static_cast<size_t>(track - 1)] : 0;
}

uint64_t TrackPlayer::start_of(int track) const {
    uint64_t start = 0;
    // Sums the lengths before the track; e.g. lengths 1000, 2000, 3000 give start_of(3) = 3000,
    // and start_of(4) = 6000 is the end of the disc. Tracks past the count add nothing.
    for (int t = 1; t < track && t <= track_count(); ++t) start += track_length(t);
    return start;
}

void TrackPlayer::end_pending(int code) {
    if (!pending_) return;
    // The target is copied and cleared before the callback, so a command issued from inside the
    // callback finds nothing pending and cannot notify it twice.
    const uint32_t target = *pending_;
    pending_.reset();
    if (notify_) notify_(target, code);
}

bool TrackPlayer::open() {
    // Opening an already open device succeeds without moving the position.
    if (state_ != TrackState::closed) return true;
    state_ = TrackState::stopped;
    cursor_ = end_ = 0;
    return true;
}

void TrackPlayer::close() {
    // The state is closed before the callback, so commands issued from the callback fail.
    state_ = TrackState::closed;
    end_pending(notify_aborted);
}

bool TrackPlayer::play(std::optional<int> from_track, int to_track, std::optional<uint32_t> notify_target) {
    if (state_ == TrackState::closed) return false;
    if (to_track < 1 || to_track > track_count() + 1) return false;
    // track_length is 0 both for a missing track and for numbers outside 1..count, so either makes
    // the play fail.
    if (from_track && track_length(*from_track) == 0) return false;
    const uint64_t from = from_track ? start_of(*from_track) : cursor_;
    const uint64_t to = start_of(to_track);
    // Empty or backward spans fail before any state changes, so the pending notification survives.
    if (to <= from) return false;

    const std::optional<uint32_t> replaced = pending_;
    pending_ = notify_target;
    state_ = TrackState::playing;
    cursor_ = from;
    end_ = to;
    // The old target is told only after the new play is in place: superseded if the new play also
    // notifies, aborted if it does not.
    if (replaced && notify_) notify_(*replaced, notify_target ? notify_superseded : notify_aborted);
    return true;
}

bool TrackPlayer::pause() {
    if (state_ == TrackState::closed) return false;
    // A stopped player stays stopped, but a pending notification is still aborted.
    if (state_ == TrackState::playing) state_ = TrackState::paused;
    end_pending(notify_aborted);
    return true;
}

bool TrackPlayer::stop(std::optional<uint32_t> notify_target) {
    if (state_ == TrackState::closed) return false;
    state_ = TrackState::stopped;
    end_pending(notify_aborted);
    // The stop's own target hears success after any earlier target has heard aborted.
    if (notify_target && notify_) notify_(*notify_target, notify_successful);
    return true;
}

TrackPosition TrackPlayer::position() const {
    uint64_t start = 0;
    for (int t = 1; t <= track_count(); ++t) {
        const uint64_t length = track_length(t);
        // Zero-length tracks are passed over because the cursor never lies inside them; e.g.
        // lengths 1000, 2000 with cursor 1500 give track 2 at 500 ms.
        if (cursor_ < start + length) return TrackPosition{t, static_cast<uint32_t>(cursor_ - start)};
        start += length;
    }
    return TrackPosition{track_count() + 1, 0};
}

void TrackPlayer::advance(uint32_t ms) {
    if (state_ != TrackState::playing) return;
    cursor_ += ms;
    if (cursor_ < end_) return;
    // An overshoot is clamped to the end of the span and the extra time is dropped.
    cursor_ = end_;
    state_ = TrackState::stopped;
    end_pending(notify_successful);
}

}  // namespace platform
