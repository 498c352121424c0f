/*
 * Checks dib_lesen against pictures written by encode_dib in each header form, then against bytes
 * edited after encoding. Readable files must give the surface's size, pixels top row first, and
 * colour table. Damaged header fields and every truncation must give nothing. The edits rely on
 * the fixed field offsets of the 14-byte file header and the 40-byte info header behind it.
 */
#include "gfx/dib_datei.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/testbilder.h"

using gfx::DibOptions;
using gfx::encode_dib;

namespace {

// Pixels are compared as one block, so the read rows must be packed width apart with no padding.
// Only the first farben table entries are compared.
void erwarte_gleich(const Dib& dib, const platform::Surface& bild, int farben = 256) {
    ASSERT_EQ(dib.breite, bild.width());
    ASSERT_EQ(dib.hoehe, bild.height());
    EXPECT_EQ(dib.farben_anzahl, farben);
    EXPECT_EQ(0, std::memcmp(dib.pixel.data(), bild.pixels(), dib.pixel.size()));
    for (int i = 0; i < farben; ++i) EXPECT_EQ(dib.farben[i], bild.colours[i]) << "entry " << i;
}

// Writes v little-endian, as the header fields are stored.
void setze32(std::vector<uint8_t>& d, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) d[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(DibLesen, AllHeaderFormsGiveTheSamePicture) {
    const platform::Surface bild = testbilder::muster(64, 40);
    for (const DibOptions& form : {DibOptions{}, DibOptions{.file_header = false}, DibOptions{.core_header = true},
                                   DibOptions{.file_header = false, .core_header = true},
                                   DibOptions{.top_down = true}}) {
        const auto dib = dib_lesen(encode_dib(bild, form));
        ASSERT_TRUE(dib) << form.file_header << form.core_header << form.top_down;
        // Rows are stored bottom-up in the file; the first row read is the picture's top row.
        erwarte_gleich(*dib, bild);
    }
}

// Width 13 is stored in 16-byte rows; a reader stepping 13 bytes would shear every row after the
// first.
TEST(DibLesen, RowsAreReadByTheirPaddedStride) {
    const platform::Surface bild = testbilder::muster(13, 5);
    const auto dib = dib_lesen(encode_dib(bild, {.require_width_multiple_of_4 = false}));
    ASSERT_TRUE(dib);
    erwarte_gleich(*dib, bild);
}

TEST(DibLesen, ColoursUsedZeroMeans256AndBitsOffsetZeroFollowsTheTable) {
    const platform::Surface bild = testbilder::muster(8, 4);
    std::vector<uint8_t> datei = encode_dib(bild);
    // Offsets count from the 14-byte file header: the info header's colours-used field sits at +32
    // and its image-size field at +20. The bits offset is at byte 10 of the file header.
    setze32(datei, 14 + 32, 0);  // colours used
    setze32(datei, 14 + 20, 0);  // size of the image
    setze32(datei, 10, 0);       // offset of the bits
    const auto dib = dib_lesen(datei);
    ASSERT_TRUE(dib);
    erwarte_gleich(*dib, bild);
}

TEST(DibLesen, ASmallerColourTableMovesTheBits) {
    const platform::Surface bild = testbilder::muster(8, 2);
    std::vector<uint8_t> voll = encode_dib(bild, {.file_header = false});
    // 16 entries: drop the other 240 from the table.
    std::vector<uint8_t> klein(voll.begin(), voll.begin() + 40 + 16 * 4);
    klein.insert(klein.end(), voll.begin() + 40 + 256 * 4, voll.end());
    setze32(klein, 32, 16);
    const auto dib = dib_lesen(klein);
    ASSERT_TRUE(dib);
    erwarte_gleich(*dib, bild, 16);
    // Table entries past the ones given read as zero colours.
    EXPECT_EQ(dib->farben[16], platform::Rgb{});
}

TEST(DibLesen, DamagedHeadersGiveNothing) {
    const std::vector<uint8_t> gut = encode_dib(testbilder::muster(8, 4));
    struct Fall {
        const char* name;
        size_t at;
        uint32_t wert;
        bool sechzehn_bit;
    };
    // Byte 14 is the header size, 18 the width, 22 the height, 28 the 16-bit bits per pixel, 30
    // the compression, 46 colours used and 10 the bits offset. 0xfffffff8 is width -8 as a signed
    // field.
    const Fall faelle[] = {
        {"header size 41", 14, 41, false},      {"header size 0", 14, 0, false},
        {"width 0", 18, 0, false},              {"width negative", 18, 0xfffffff8u, false},
        {"height 0", 22, 0, false},             {"width huge", 18, 1u << 20, false},
        {"height huge", 22, 1u << 20, false},   {"4 bits per pixel", 28, 4, true},
        {"24 bits per pixel", 28, 24, true},    {"RLE8", 30, 1, false},
        {"bit fields", 30, 3, false},           {"257 colours", 46, 257, false},
        {"bits beyond the end", 10, 5000, false}, {"bits offset huge", 10, 0xffffffffu, false},
    };
    for (const Fall& f : faelle) {
        std::vector<uint8_t> d = gut;
        if (f.sechzehn_bit) {
            d[f.at] = static_cast<uint8_t>(f.wert);
            d[f.at + 1] = static_cast<uint8_t>(f.wert >> 8);
        } else {
            setze32(d, f.at, f.wert);
        }
        EXPECT_FALSE(dib_lesen(d)) << f.name;
    }
}

TEST(DibLesen, EveryTruncationGivesNothing) {
    for (const DibOptions& form : {DibOptions{}, DibOptions{.file_header = false}, DibOptions{.core_header = true}}) {
        const std::vector<uint8_t> gut = encode_dib(testbilder::muster(8, 3), form);
        // Every prefix shorter than the whole file must be refused, so no field may be read past
        // the end of the span.
        for (size_t laenge = 0; laenge < gut.size(); ++laenge)
            EXPECT_FALSE(dib_lesen(std::span(gut.data(), laenge))) << laenge;
        EXPECT_TRUE(dib_lesen(gut));
    }
}

}  // namespace
