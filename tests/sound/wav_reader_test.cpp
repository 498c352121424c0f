#include "sound/wav_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sound/wav_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

void put32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void chunk(Bytes& out, const char* id, const Bytes& body, uint32_t stated_length) {
    out.insert(out.end(), id, id + 4);
    put32(out, stated_length);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
}

void chunk(Bytes& out, const char* id, const Bytes& body) {
    chunk(out, id, body, static_cast<uint32_t>(body.size()));
}

Bytes riff(const Bytes& body) {
    Bytes out{'R', 'I', 'F', 'F'};
    put32(out, static_cast<uint32_t>(4 + body.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

const Bytes kFormat16 = {1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0, 1, 0, 8, 0};

TEST(WavReader, ReadsWhatTheWriterWrites) {
    const Bytes samples{128, 140, 150, 120, 100};
    const auto wav = sound::read_wav(sound::write_wav(samples));
    EXPECT_TRUE(wav.ok());
    EXPECT_EQ(wav.samples, samples);
}

TEST(WavReader, FindsTheDataChunkByIdWhereverItIs) {
    // A format chunk longer than the 48 bytes of the old header area, a LIST chunk of odd length
    // (padded) and an unknown chunk before the data: none of them shift the samples.
    Bytes body;
    Bytes long_format = kFormat16;
    long_format.resize(90, 7);
    chunk(body, "fmt ", long_format);
    chunk(body, "LIST", Bytes{'I', 'N', 'F', 'O', 'x'});
    chunk(body, "junk", Bytes(3, 0xEE));
    chunk(body, "data", Bytes{1, 2, 3, 4});
    const auto wav = sound::read_wav(riff(body));
    EXPECT_TRUE(wav.ok());
    EXPECT_EQ(wav.samples, (Bytes{1, 2, 3, 4}));
}

TEST(WavReader, ClampsADataLengthBeyondTheFile) {
    Bytes body;
    chunk(body, "fmt ", kFormat16);
    chunk(body, "data", Bytes{9, 8, 7}, 0xFFFFFFF0u);
    const auto wav = sound::read_wav(riff(body));
    EXPECT_TRUE(wav.ok());
    EXPECT_EQ(wav.samples, (Bytes{9, 8, 7, 0}));  // the pad byte is the last byte present
}

TEST(WavReader, EmptyDataChunkGivesNoSound) {
    Bytes body;
    chunk(body, "fmt ", kFormat16);
    chunk(body, "data", Bytes{});
    const auto wav = sound::read_wav(riff(body));
    EXPECT_TRUE(wav.ok());
    EXPECT_TRUE(wav.samples.empty());
}

TEST(WavReader, RefusesDamagedFilesWithAReason) {
    Bytes huge_chunk;
    chunk(huge_chunk, "junk", Bytes(8, 0), 0xFFFFFFFFu);
    Bytes format_only;
    chunk(format_only, "fmt ", kFormat16);
    Bytes not_wave = riff({});
    not_wave[8] = 'A';
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"truncated header", Bytes{'R', 'I', 'F', 'F', 0, 0}},
        {"not WAVE", not_wave},
        {"no chunks", riff({})},
        {"chunk length past the end", riff(huge_chunk)},
        {"format but no data", riff(format_only)},
        {"data id cut short", riff(Bytes{'d', 'a', 't', 'a', 4, 0})},
    };
    for (const auto& c : cases) {
        const auto wav = sound::read_wav(c.file);
        EXPECT_FALSE(wav.ok()) << c.name;
        EXPECT_TRUE(wav.samples.empty()) << c.name;
    }
}

// A format chunk: tag, channels, rate, block align, bits.
Bytes format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t block_align, uint16_t bits) {
    Bytes f{static_cast<uint8_t>(tag), static_cast<uint8_t>(tag >> 8), static_cast<uint8_t>(channels), 0};
    put32(f, rate);
    put32(f, rate * block_align);
    f.insert(f.end(), {static_cast<uint8_t>(block_align), 0, static_cast<uint8_t>(bits), 0});
    return f;
}

TEST(WavLayout, AMusicTracksLengthComesFromItsHeaderAlone) {
    // A CD track copied to a file: two seconds of 44.1 kHz 16-bit stereo, of which only the header is
    // at hand.
    Bytes body;
    chunk(body, "fmt ", format(1, 2, 44100, 4, 16));
    chunk(body, "data", Bytes{}, 2 * 44100 * 4);
    const Bytes head = riff(body);
    const uint64_t file_size = head.size() + 2 * 44100 * 4;
    const sound::WavLayout cd = sound::wav_layout(head, file_size);
    ASSERT_TRUE(cd.ok());
    EXPECT_EQ(cd.data_offset, head.size());
    EXPECT_EQ(cd.length_ms(), 2000u);
    // The same file cut short after one second, and after its header.
    EXPECT_EQ(sound::wav_layout(head, head.size() + 44100 * 4).length_ms(), 1000u);
    EXPECT_EQ(sound::wav_layout(head, head.size()).length_ms(), 0u);

    struct Case {
        const char* name;
        Bytes format;
        std::optional<uint32_t> ms;  // for 44100 bytes of data
    };
    const Case cases[] = {
        {"8-bit mono 11,025 Hz, the generated tracks", format(1, 1, 11025, 1, 8), 4000u},
        {"float mono 22,050 Hz", format(3, 1, 22050, 4, 32), 500u},
        {"compressed: decoded to know", format(2, 1, 22050, 256, 4), std::nullopt},
        {"no rate", format(1, 1, 0, 1, 8), std::nullopt},
    };
    for (const Case& c : cases) {
        Bytes b;
        chunk(b, "fmt ", c.format);
        chunk(b, "data", Bytes(44100, 0));
        EXPECT_EQ(sound::wav_layout(riff(b), riff(b).size()).length_ms(), c.ms) << c.name;
    }
    // Data without a format chunk before it has no length either.
    Bytes data_only;
    chunk(data_only, "data", Bytes(100, 0));
    EXPECT_EQ(sound::wav_layout(riff(data_only), riff(data_only).size()).length_ms(), std::nullopt);
}

}  // namespace
