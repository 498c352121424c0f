#include "state/binary_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

TEST(BinaryStream, WritesLittleEndianAndReadsBack) {
    MemoryFile datei;
    BinaryWriter out(datei);
    out.write_u8(0xAB);
    out.write_i16(-2);
    out.write_i32(0x12345678);
    out.write_i64(-5'000'000'000);
    out.write_f64(2.5);
    ASSERT_FALSE(out.failed());
    const std::vector<uint8_t> anfang(datei.bytes().begin(), datei.bytes().begin() + 7);
    EXPECT_EQ(anfang, (std::vector<uint8_t>{0xAB, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(datei.size(), 1 + 2 + 4 + 8 + 8);

    datei.seek(0);
    BinaryReader in(datei);
    EXPECT_EQ(in.read_u8(), 0xAB);
    EXPECT_EQ(in.read_i16(), -2);
    EXPECT_EQ(in.read_i32(), 0x12345678);
    EXPECT_EQ(in.read_i64(), -5'000'000'000);
    EXPECT_EQ(in.read_f64(), 2.5);
    EXPECT_FALSE(in.short_read());
    EXPECT_EQ(in.remaining(), 0);
}

TEST(BinaryStream, ShortReadGivesDefaultsAndStaysSet) {
    // From a file in memory and from bytes held elsewhere, which the reader reads without a call each.
    const std::vector<uint8_t> bytes{1, 0, 0, 0, 9, 9};
    MemoryFile datei(bytes);
    MemoryView ansicht(bytes);
    for (platform::File* f : {static_cast<platform::File*>(&datei), static_cast<platform::File*>(&ansicht)}) {
        BinaryReader in(*f);
        EXPECT_EQ(in.read_i32(), 1);
        EXPECT_EQ(in.read_i32(-7), -7);  // only two bytes left
        EXPECT_TRUE(in.short_read());
        EXPECT_EQ(in.read_u8(42), 42);
        EXPECT_TRUE(in.short_read());

        f->seek(100);  // past the end
        BinaryReader danach(*f);
        EXPECT_EQ(danach.read_u16(5), 5);
        EXPECT_TRUE(danach.short_read());
    }
}

TEST(BinaryStream, AnEmptiedFileKeepsNoOldBytesAndAGapPastTheEndIsZeros) {
    MemoryFile datei;
    BinaryWriter erst(datei);
    for (uint8_t b = 1; b <= 12; ++b) erst.write_u8(b);
    datei.leeren();
    EXPECT_EQ(datei.size(), 0);
    BinaryWriter dann(datei);
    dann.write_u16(0x0201);
    datei.seek(5);  // over the room the first bytes left
    dann.write_u8(7);
    EXPECT_FALSE(dann.failed());
    EXPECT_EQ(datei.bytes(), (std::vector<uint8_t>{1, 2, 0, 0, 0, 7}));
}

TEST(BinaryStream, ShortWriteStaysFailedAndLaterWritesGoOn) {
    MemoryFile datei;
    datei.set_write_limit(6);
    BinaryWriter out(datei);
    out.write_i32(1);
    EXPECT_FALSE(out.failed());
    out.write_i32(2);  // only two bytes fit
    EXPECT_TRUE(out.failed());
    out.write_u8(3);
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(datei.size(), 6);
}

TEST(BinaryStream, TextFieldsArePaddedCutAndTerminated) {
    MemoryFile datei;
    BinaryWriter out(datei);
    std::array<char, 8> mit_resten{'a', 'b', '\0', 'x', 'y', 'z', 'q', 'r'};
    out.write_text(mit_resten);            // leftovers after the terminator become zeros
    out.write_text("abcdefghij", 5);       // cut to four characters and a terminator
    std::array<char, 4> ohne_ende{'w', 'x', 'y', 'z'};
    out.write_text(ohne_ende);             // no terminator in the buffer: cut as well
    EXPECT_EQ(datei.bytes(), (std::vector<uint8_t>{'a', 'b', 0, 0, 0, 0, 0, 0, 'a', 'b', 'c', 'd', 0, 'w', 'x', 'y', 0}));

    MemoryFile roh(std::vector<uint8_t>{'n', 'o', 'e', 'n', 'd', 'e'});
    BinaryReader in(roh);
    std::array<char, 4> feld{};
    in.read_text(feld);
    EXPECT_STREQ(feld.data(), "noe");
    std::array<char, 6> rest{'#', '#', '#', '#', '#', '#'};
    in.read_text(rest);  // only "de" left: the text ends where the file did
    EXPECT_TRUE(in.short_read());
    EXPECT_STREQ(rest.data(), "de");
}

// A write over bytes already written, after a seek back, keeps the file's size; one past the end grows
// it with zeros in the gap.
TEST(BinaryStream, WritesAfterASeekKeepOrGrowTheSize) {
    MemoryFile datei;
    BinaryWriter out(datei);
    out.write_i32(0x44332211);
    out.write_i32(0x88776655);
    ASSERT_TRUE(datei.seek(1));
    out.write_i16(-1);
    EXPECT_EQ(datei.tell(), 3);
    EXPECT_EQ(datei.size(), 8);
    EXPECT_EQ(datei.bytes(), (std::vector<uint8_t>{0x11, 0xFF, 0xFF, 0x44, 0x55, 0x66, 0x77, 0x88}));

    ASSERT_TRUE(datei.seek(10));
    out.write_u8(0xAB);
    EXPECT_EQ(datei.size(), 11);
    EXPECT_EQ(datei.bytes(), (std::vector<uint8_t>{0x11, 0xFF, 0xFF, 0x44, 0x55, 0x66, 0x77, 0x88, 0, 0, 0xAB}));
    ASSERT_TRUE(datei.seek(0));
    out.write_u8(0x99);
    EXPECT_EQ(datei.bytes_nehmen().size(), 11u);
    EXPECT_FALSE(out.failed());
}
