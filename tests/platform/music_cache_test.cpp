#include "platform/core/music_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// Tracks 2..16, each decoding to one frame holding its number; the decodings are counted.
class MusicCacheTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        for (int n = 2; n <= 16; ++n)
            cache_.set_decoder(n, [this, n]() -> std::optional<TrackAudio> {
                ++decoded_[static_cast<size_t>(n)];
                if (n == 9) return std::nullopt;  // a damaged file
                return TrackAudio{{static_cast<int16_t>(n), static_cast<int16_t>(n)}, 1000};
            });
    }
    // Waits (background decoding) until the track is there.
    const TrackAudio* wanted(int track) {
        for (int i = 0; i < 2000; ++i) {
            if (const TrackAudio* a = cache_.want(track)) return a;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return nullptr;
    }

    MusicCache cache_{GetParam()};
    std::vector<int> decoded_ = std::vector<int>(17, 0);
};

TEST_P(MusicCacheTest, HoldsOnlyThePlayingTrackAndTheNextDecodingEachOnce) {
    const TrackAudio* two = wanted(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->samples[0], 2);
    EXPECT_EQ(cache_.held(), (std::vector<int>{2, 3}));
    ASSERT_NE(wanted(3), nullptr);  // the next, ready without decoding again
    cache_.wait();
    EXPECT_EQ(decoded_[2], 1);
    EXPECT_EQ(decoded_[3], 1);
    EXPECT_EQ(cache_.held(), (std::vector<int>{3, 4}));

    ASSERT_NE(wanted(12), nullptr);
    EXPECT_EQ(cache_.held(), (std::vector<int>{12, 13}));
    // The last track has no next; a track that fails to decode stays silent and is not retried.
    ASSERT_NE(wanted(16), nullptr);
    EXPECT_EQ(cache_.held(), (std::vector<int>{16}));
    cache_.want(9);
    cache_.wait();
    EXPECT_EQ(cache_.want(9), nullptr);
    EXPECT_EQ(decoded_[9], 1);
    EXPECT_EQ(cache_.want(17), nullptr);  // no such track
}

INSTANTIATE_TEST_SUITE_P(InPlaceAndInTheBackground, MusicCacheTest, ::testing::Bool());

}  // namespace
