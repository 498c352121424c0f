/*
 * Checks that Mixer turns 8-bit unsigned samples, silent at 128, into interleaved left and right
 * signed 16-bit values at offset × 256. It also covers how play, stop, position, volume, pan, the
 * output switch, the summing of several sounds and unknown or removed ids behave. ramp and level
 * build the input samples and the values expected from them.
 */
#include "platform/core/mixer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// Samples 0, 1, 2, ... as offsets above the silent level 128, so a frame tells the position it came from.
std::vector<uint8_t> ramp(size_t length) {
    std::vector<uint8_t> s(length);
    // The modulo keeps every sample at 227 or below; past 100 samples the offsets repeat, so
    // position 135 would read as offset 35.
    for (size_t i = 0; i < length; ++i) s[i] = static_cast<uint8_t>(128 + i % 100);
    return s;
}

// The 16-bit value that a sample offset becomes: offset 35 gives 8960.
int16_t level(int offset) { return static_cast<int16_t>(offset * 256); }

}  // namespace

TEST(Mixer, SoundComesOutUnchangedOnBothSidesThenStopsAndRewinds) {
    Mixer mixer;
    const auto id = mixer.add_sound({128, 255, 0, 200});
    mixer.play(id);
    EXPECT_TRUE(mixer.playing(id));
    const auto out = mixer.render(6);
    // Each frame gives two values, left then right: 128 gives 0, 255 gives 127 × 256 = 32512, 0
    // gives -32768 and 200 gives 72 × 256 = 18432. The last two frames lie past the four samples
    // and are silent.
    const std::vector<int16_t> expected = {0, 0, 32512, 32512, -32768, -32768, 18432, 18432, 0, 0, 0, 0};
    EXPECT_EQ(out, expected);
    EXPECT_FALSE(mixer.playing(id));
    EXPECT_EQ(mixer.position(id), 0u);
}

TEST(Mixer, StopKeepsPositionAndPlayResumesOrRestarts) {
    Mixer mixer;
    const auto id = mixer.add_sound(ramp(50));
    mixer.play(id);
    mixer.render(30);
    mixer.play(id);  // still playing: no restart
    mixer.render(5);
    mixer.stop(id);
    EXPECT_FALSE(mixer.playing(id));
    EXPECT_EQ(mixer.position(id), 35u);
    EXPECT_EQ(mixer.render(10), std::vector<int16_t>(20, 0));
    EXPECT_EQ(mixer.position(id), 35u);

    mixer.play(id);  // stopped part-way: goes on where it stopped
    auto out = mixer.render(3);
    EXPECT_EQ(out[0], level(35));
    // out[4] is the left value of the third frame, two samples further on.
    EXPECT_EQ(out[4], level(37));

    mixer.render(100);  // to the end
    EXPECT_FALSE(mixer.playing(id));
    mixer.play(id);  // ended: from the start
    out = mixer.render(2);
    EXPECT_EQ(out[0], level(0));
    EXPECT_EQ(out[2], level(1));
}

// Volume and pan are in hundredths of a decibel and a side's gain is 10^(dB/20), so -800 gives
// 10^-0.4. Pan lowers only the far side, so volume -1600 with pan 1700 gives left 10^(-3300/2000)
// = 10^-1.65 and right 10^-0.8.
TEST(Mixer, VolumeAndPanFollowDecibels) {
    struct Case {
        int volume, pan;
        double left, right;  // expected gains
    } cases[] = {
        {0, 0, 1.0, 1.0},
        {-2000, 0, 0.1, 0.1},
        {-800, 0, std::pow(10.0, -0.4), std::pow(10.0, -0.4)},
        {0, 600, std::pow(10.0, -0.3), 1.0},   // positive pan lowers the left side
        {0, -1500, 1.0, std::pow(10.0, -0.75)},
        {-1600, 1700, std::pow(10.0, -1.65), std::pow(10.0, -0.8)},
        {-10000, 0, 0.0, 0.0},
        {500, 0, 1.0, 1.0},                    // clamped to full
        {0, 10000, 0.0, 1.0},
        {0, -20000, 1.0, 0.0},                 // clamped to -10000
    };
    for (const Case& c : cases) {
        Mixer mixer;
        const auto id = mixer.add_sound(std::vector<uint8_t>(4, 228));  // offset 100: level 25600
        mixer.set_volume(id, c.volume);
        mixer.set_pan(id, c.pan);
        mixer.play(id);
        const auto out = mixer.render(1);
        // The tolerance of 1 covers rounding to a whole sample value.
        EXPECT_NEAR(out[0], 25600 * c.left, 1.0) << c.volume << " " << c.pan;
        EXPECT_NEAR(out[1], 25600 * c.right, 1.0) << c.volume << " " << c.pan;
    }
    Mixer mixer;
    const auto id = mixer.add_sound({1});
    // Stored values are clamped: volume to at most 0, pan to at least -10000.
    mixer.set_volume(id, 200);
    mixer.set_pan(id, -12000);
    EXPECT_EQ(mixer.volume(id), 0);
    EXPECT_EQ(mixer.pan(id), -10000);
}

TEST(Mixer, OutputOffIsSilenceWithoutProgress) {
    Mixer mixer;
    const auto id = mixer.add_sound(ramp(20));
    mixer.play(id);
    mixer.render(5);
    mixer.set_output(false);
    // While the output is off, rendering gives silence and the sound keeps its place at frame 5.
    EXPECT_EQ(mixer.render(8), std::vector<int16_t>(16, 0));
    EXPECT_TRUE(mixer.playing(id));
    EXPECT_EQ(mixer.position(id), 5u);
    mixer.set_output(true);
    EXPECT_EQ(mixer.render(1)[0], level(5));
}

TEST(Mixer, SoundsAddUpAndSaturate) {
    Mixer mixer;
    const auto a = mixer.add_sound({228, 228, 255});
    const auto b = mixer.add_sound({138, 228, 255});
    mixer.set_pan(b, 10000);  // right side only
    mixer.play(a);
    mixer.play(b);
    const auto out = mixer.render(3);
    // b is silent on the left, so the left side is a alone and the right side is 100 + 10. In the
    // second frame the right side sums to 200 × 256 = 51200, which is clipped to 32767.
    EXPECT_EQ(out[0], level(100));
    EXPECT_EQ(out[1], level(110));
    EXPECT_EQ(out[2], level(100));
    EXPECT_EQ(out[3], 32767);  // 200 * 256 clipped
    EXPECT_EQ(out[5], 32767);
}

TEST(Mixer, RemovedUnknownAndEmptySounds) {
    Mixer mixer;
    const auto empty = mixer.add_sound({});
    mixer.play(empty);
    EXPECT_FALSE(mixer.playing(empty));

    const auto id = mixer.add_sound(ramp(10));
    mixer.play(id);
    mixer.remove(id);
    EXPECT_FALSE(mixer.playing(id));
    EXPECT_EQ(mixer.render(4), std::vector<int16_t>(8, 0));
    EXPECT_NE(mixer.add_sound(ramp(10)), id);  // ids are not reused

    // Calls with an id that was never handed out are ignored rather than failing.
    mixer.play(999);
    mixer.stop(999);
    mixer.set_volume(999, -100);
    EXPECT_FALSE(mixer.playing(999));
}
