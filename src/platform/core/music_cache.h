#pragma once
// The decoded music: only the track playing and the one after it are held, each decoded when it is
// first wanted, on a worker thread where the device asks for it (the mixer then stays silent for the
// moment the decoding takes, in step with the track's clock). Every other track is let go.
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "platform/device.h"

namespace platform {

class MusicCache {
public:
    using Decode = std::function<std::optional<TrackAudio>()>;

    explicit MusicCache(bool background) : background_(background) {}
    // Waits for the decodings in flight.
    ~MusicCache() { wait(); }
    MusicCache(const MusicCache&) = delete;
    MusicCache& operator=(const MusicCache&) = delete;

    // How to decode track n; tracks without one are missing.
    void set_decoder(int track, Decode decode) { decoders_[track] = std::move(decode); }
    // The track's samples once decoded, else null; starts decoding it and the next track and lets
    // every other track go.
    const TrackAudio* want(int track);
    // The tracks held or being decoded, ascending.
    std::vector<int> held() const;
    void wait();

private:
    struct Entry {
        std::future<std::optional<TrackAudio>> pending;
        std::optional<TrackAudio> audio;
    };
    void start(int track);

    bool background_;
    std::map<int, Decode> decoders_;
    std::map<int, Entry> entries_;
    // Let go while still being decoded: kept until the worker is done, as its end cannot be cut short.
    std::vector<std::future<std::optional<TrackAudio>>> retired_;
};

}  // namespace platform
