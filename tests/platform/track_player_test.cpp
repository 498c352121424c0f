/*
 * Tests `TrackPlayer`, which plays a span of disc tracks from a first track up to an excluded end
 * track. Time moves only when `advance(ms)` is called, and the player reports how each play ended
 * (successful, superseded or aborted) through a callback with the notify target. The fixture sets
 * the track lengths, opens the player and collects every notice. Each test then drives time and
 * checks state, the (track, ms) position and the exact notices.
 */
#include "platform/core/track_player.h"

#include <gtest/gtest.h>

#include <utility>

using namespace platform;

namespace {

using Notice = std::pair<uint32_t, int>;  // target, code

class TrackPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Track 1 is data-like and short; tracks 2..16 are music; track 7 is missing.
        player_.set_tracks({500, 3000, 4000, 5000, 6000, 7000, 0, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 1000});
        // A player must be open before it plays; the unopened `closed` player below refuses play,
        // pause and stop.
        ASSERT_TRUE(player_.open());
    }

    std::vector<Notice> notices_;
    // Declared after notices_, so the vector is already constructed before the callback can append
    // to it.
    TrackPlayer player_{[this](uint32_t target, int code) { notices_.emplace_back(target, code); }};
};

constexpr uint32_t main_window = 77;
constexpr int successful = TrackPlayer::notify_successful;
constexpr int superseded = TrackPlayer::notify_superseded;
constexpr int aborted = TrackPlayer::notify_aborted;

}  // namespace

TEST_F(TrackPlayerTest, PlaysOneTrackToItsEndAndNotifiesOnce) {
    // Track 2 alone plays, since the end track is excluded. After 2999 of its 3000 ms nothing is
    // reported; the next 500 ms end it, and the extra 499 ms are not carried anywhere.
    ASSERT_TRUE(player_.play(2, 3, main_window));
    EXPECT_EQ(player_.state(), TrackState::playing);
    EXPECT_EQ(player_.position(), (TrackPosition{2, 0}));
    player_.advance(2999);
    EXPECT_TRUE(notices_.empty());
    EXPECT_EQ(player_.position(), (TrackPosition{2, 2999}));
    player_.advance(500);
    EXPECT_EQ(notices_, (std::vector<Notice>{{main_window, successful}}));
    EXPECT_EQ(player_.state(), TrackState::stopped);
    EXPECT_EQ(player_.position(), (TrackPosition{3, 0}));  // stopped at the end of the span
    // Once stopped, further time produces no second notice.
    player_.advance(10000);
    EXPECT_EQ(notices_.size(), 1u);
}

TEST_F(TrackPlayerTest, NotificationCodesOfInterruptedPlays) {
    struct Case {
        const char* what;
        void (*interrupt)(TrackPlayer&);
        std::vector<Notice> expected;
    } cases[] = {
        {"play with notify", [](TrackPlayer& p) { p.play(5, 6, 9); }, {{main_window, superseded}}},
        {"play without notify", [](TrackPlayer& p) { p.play(5, 6, std::nullopt); }, {{main_window, aborted}}},
        {"pause", [](TrackPlayer& p) { p.pause(); }, {{main_window, aborted}}},
        {"stop", [](TrackPlayer& p) { p.stop(); }, {{main_window, aborted}}},
        {"stop with notify", [](TrackPlayer& p) { p.stop(9); }, {{main_window, aborted}, {9, successful}}},
        {"close", [](TrackPlayer& p) { p.close(); }, {{main_window, aborted}}},
    };
    for (const Case& c : cases) {
        // Each case closes the player at its end, so SetUp reopens it and resets the tracks for
        // the next case.
        SetUp();
        notices_.clear();
        ASSERT_TRUE(player_.play(2, 3, main_window));
        player_.advance(1000);
        c.interrupt(player_);
        EXPECT_EQ(notices_, c.expected) << c.what;
        player_.close();
    }
    // A stop with notify while nothing plays still reports success at once.
    SetUp();
    notices_.clear();
    EXPECT_TRUE(player_.stop(9));
    EXPECT_EQ(notices_, (std::vector<Notice>{{9, successful}}));
}

TEST_F(TrackPlayerTest, PauseKeepsPositionAndPlayGoesOnToTheTrackEnd) {
    ASSERT_TRUE(player_.play(4, 5, main_window));
    // Track 4 lasts 5000 ms. After 1200 ms and a pause, even 50000 ms leave the position alone, so
    // resuming needs exactly 3800 ms: 3799 plus 1.
    player_.advance(1200);
    player_.pause();
    EXPECT_EQ(player_.state(), TrackState::paused);
    player_.advance(50000);
    EXPECT_EQ(player_.position(), (TrackPosition{4, 1200}));
    notices_.clear();

    ASSERT_TRUE(player_.play(std::nullopt, 5, main_window));  // on from the paused position
    player_.advance(3799);
    EXPECT_TRUE(notices_.empty());
    player_.advance(1);
    EXPECT_EQ(notices_, (std::vector<Notice>{{main_window, successful}}));
    // Ended: going on from here to the same end is an empty span and fails.
    EXPECT_FALSE(player_.play(std::nullopt, 5, main_window));
    EXPECT_EQ(player_.state(), TrackState::stopped);
}

TEST_F(TrackPlayerTest, FailedPlaysChangeNothingAndNotifyNothing) {
    ASSERT_TRUE(player_.play(5, 6, main_window));
    player_.advance(100);
    EXPECT_FALSE(player_.play(7, 8, 9));    // missing track
    EXPECT_FALSE(player_.play(17, 18, 9));  // above the last track
    // Track 0 is refused as a start as well.
    EXPECT_FALSE(player_.play(0, 2, 9));
    EXPECT_FALSE(player_.play(6, 6, 9));    // empty span
    // 17 is accepted as an end further below, one past the last track, but 18 is not.
    EXPECT_FALSE(player_.play(6, 18, 9));   // beyond the end of the disc
    EXPECT_TRUE(notices_.empty());
    EXPECT_EQ(player_.state(), TrackState::playing);
    EXPECT_EQ(player_.position(), (TrackPosition{5, 100}));
    // The failed calls left the play running: 100 ms of track 5's 6000 were done, so 5900 more end
    // it.
    player_.advance(5900);
    EXPECT_EQ(notices_, (std::vector<Notice>{{main_window, successful}}));

    // Default-constructed and never opened, with no callback, so it stays closed.
    TrackPlayer closed;
    closed.set_tracks({1000, 1000});
    EXPECT_FALSE(closed.play(1, 2, 1));
    EXPECT_FALSE(closed.pause());
    EXPECT_FALSE(closed.stop(1));
    EXPECT_EQ(closed.state(), TrackState::closed);
}

TEST_F(TrackPlayerTest, LastTrackPlaysToTheEndOfTheDiscAndMissingTracksAreSkipped) {
    ASSERT_TRUE(player_.play(16, 17, main_window));
    player_.advance(1000);
    EXPECT_EQ(notices_, (std::vector<Notice>{{main_window, successful}}));
    EXPECT_EQ(player_.position(), (TrackPosition{17, 0}));

    notices_.clear();
    // Track 6 lasts 7000 ms. At 7000 the player passes over the empty track 7 to track 8 at 0 ms,
    // whose 2000 ms then finish the span.
    ASSERT_TRUE(player_.play(6, 9, main_window));  // 6, the missing 7, then 8
    player_.advance(6999);
    EXPECT_EQ(player_.current_track(), 6);
    player_.advance(1);
    EXPECT_EQ(player_.current_track(), 8);
    EXPECT_EQ(player_.position_in_track_ms(), 0u);
    player_.advance(1999);
    EXPECT_TRUE(notices_.empty());
    player_.advance(1);
    EXPECT_EQ(notices_.size(), 1u);
}

TEST_F(TrackPlayerTest, NotifiedOwnerMayStartTheNextPlay) {
    std::vector<int> started;
    // The callback calls `play` on the same player from inside the notification. After track 9, it
    // starts 10, 11 and 12 in turn, and stops starting new plays after three.
    player_.set_notify([&](uint32_t, int code) {
        if (code == successful && started.size() < 3) {
            const int next = 10 + static_cast<int>(started.size());
            started.push_back(next);
            player_.play(next, next + 1, main_window);
        }
    });
    ASSERT_TRUE(player_.play(9, 10, main_window));
    // Tracks 9 to 12 take 2000 ms each, 8000 in all, so the last 2000 of the 10000 ms pass with
    // the player stopped at {13, 0}.
    for (int i = 0; i < 10; ++i) player_.advance(1000);
    EXPECT_EQ(started, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(player_.state(), TrackState::stopped);
    EXPECT_EQ(player_.position(), (TrackPosition{13, 0}));
}
