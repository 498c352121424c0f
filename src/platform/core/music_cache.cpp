/*
 * Entries map track numbers to a pending decode and its result. Want keeps only the asked track
 * and the next one, starting each only where a decoder exists. Futures of dropped entries still
 * running move to retired_, so want never blocks; wait or the destructor joins them all.
 */
#include "platform/core/music_cache.h"

#include <chrono>

namespace platform {

namespace {
bool ready(const std::future<std::optional<TrackAudio>>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
}  // namespace

void MusicCache::start(int track) {
    if (entries_.contains(track)) return;
    const auto decoder = decoders_.find(track);
    if (decoder == decoders_.end()) return;
    Entry& entry = entries_[track];
    if (background_)
        entry.pending = std::async(std::launch::async, decoder->second);
    else
        entry.audio = decoder->second();
}

const TrackAudio* MusicCache::want(int track) {
    std::erase_if(retired_, [](const auto& f) { return ready(f); });
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first == track || it->first == track + 1) {
            ++it;
            continue;
        }
        // A std::async future's destructor waits for its task, so erasing it here would stall the
        // caller.
        if (it->second.pending.valid()) retired_.push_back(std::move(it->second.pending));
        it = entries_.erase(it);
    }
    start(track);
    start(track + 1);
    const auto it = entries_.find(track);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    // Get is called once; the future then becomes invalid, and later calls read audio. A decoder
    // that returns nullopt leaves the track null for as long as it stays held, since start skips
    // an existing entry.
    if (entry.pending.valid() && ready(entry.pending)) entry.audio = entry.pending.get();
    return entry.audio ? &*entry.audio : nullptr;
}

std::vector<int> MusicCache::held() const {
    std::vector<int> tracks;
    for (const auto& [track, entry] : entries_) tracks.push_back(track);
    return tracks;
}

void MusicCache::wait() {
    for (auto& [track, entry] : entries_)
        if (entry.pending.valid()) entry.pending.wait();
    for (auto& f : retired_) f.wait();
    retired_.clear();
}

}  // namespace platform
