// The data tool's effects and music, as the game and the music player will read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "sound/sound_verwaltung.h"
#include "sound/wav_reader.h"

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector, which the
// size check in format_pruefen then rejects.
std::vector<uint8_t> lesen(const std::filesystem::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds a little-endian value of one to four bytes starting at offset at, going from the highest
// byte down so each shift moves the bytes already read up by one place; for example, 0x11 at
// offset 24 and 0x2B at offset 25 give 0x2B11 = 11025. Nothing checks the bounds, so the caller
// must make sure at + bytes does not pass the end.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
    return v;
}

// Channels, rate and bits of a plain 44-byte-header WAV as the data tool writes it.
void format_pruefen(const std::vector<uint8_t>& datei, const std::string& name) {
    // A fatal failure here ends only this helper, not the test. The 44-byte minimum covers every
    // offset read below.
    ASSERT_GE(datei.size(), 44u) << name;
    EXPECT_EQ(le(datei, 20, 2), 1u) << name;  // PCM
    EXPECT_EQ(le(datei, 22, 2), 1u) << name;  // mono
    // Offsets 20, 22, 24 and 34 are the audio format, channel count, sample rate and bits per
    // sample of the standard WAV header.
    EXPECT_EQ(le(datei, 24, 4), 11025u) << name;
    EXPECT_EQ(le(datei, 34, 2), 8u) << name;
}

TEST(GenerierteKlaenge, AllEffectsAreShortMono8BitSounds) {
    const std::filesystem::path fx = std::filesystem::path(ZARNOVEK_DATA_DIR) / "fx";
    for (int e = Sound_verwaltung::erster_effekt; e <= Sound_verwaltung::letzter_effekt; ++e) {
        const std::string name = effekt_datei(e);
        const std::vector<uint8_t> datei = lesen(fx / name);
        format_pruefen(datei, name);
        const sound::WavSamples wav = sound::read_wav(datei);
        ASSERT_TRUE(wav.ok()) << name;
        // 0.3 to 3 s, and not silence.
        EXPECT_GE(wav.samples.size(), 3300u) << name;
        // Three seconds at 11025 Hz, plus a tenth of a second of slack: 33075 + 1102 = 34177
        // samples. The lower bound of 3300 is about 0.3 s.
        EXPECT_LE(wav.samples.size(), 3u * 11025u + 11025u / 10) << name;
        int lautester = 0;
        // 8-bit PCM is unsigned and centred on 128, so the distance from 128 is the amplitude; the
        // loudest sample must come more than 40 of a possible 128 from the centre.
        for (uint8_t s : wav.samples) lautester = std::max(lautester, std::abs(static_cast<int>(s) - 128));
        EXPECT_GT(lautester, 40) << name;
    }
}

TEST(GenerierteKlaenge, MusicTracks2To16Exist) {
    const std::filesystem::path musik = std::filesystem::path(ZARNOVEK_DATA_DIR) / "music";
    for (int t = 2; t <= 16; ++t) {
        char name[24];
        // %02d pads the number to two digits, giving track02.wav through track16.wav.
        std::snprintf(name, sizeof name, "track%02d.wav", t);
        const std::vector<uint8_t> datei = lesen(musik / name);
        format_pruefen(datei, name);
        const sound::WavSamples wav = sound::read_wav(datei);
        ASSERT_TRUE(wav.ok()) << name;
        // Between 20 and 45 seconds at 11025 samples per second.
        EXPECT_GE(wav.samples.size(), 20u * 11025u) << name;
        EXPECT_LE(wav.samples.size(), 45u * 11025u) << name;
    }
}

}  // namespace
