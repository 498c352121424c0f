/*
 * Tests the twelve-byte map cell. Each named bit field, found through feld_bitfeld as a pair of
 * member-function pointers, must hold exactly its mask in its byte; the 16-bit words are
 * little-endian; the building number reads according to other bits of the cell; maps serialize
 * record by record; and coordinate access stops at the map's edges.
 */
#include "land/feld.h"
#include "land/feld_namen.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "state/binary_stream.h"

namespace {

struct Bitfeld {
    const char* name;  // as the name table has it
    int byte;
    int maske;  // of the byte
};

}  // namespace

TEST(Feld, EveryBitFieldSitsAtItsPlaceAndLeavesTheOthers) {
    const Bitfeld felder[] = {
        {"teile_art", 0, 0x0F},
        {"bridge", 0, 0x10},
        {"wald", 0, 0x20},
        {"cursor", 0, 0xC0},
        {"gleisr", 1, 0x0F},
        {"hoehe", 1, 0xF0},
        {"feldchange", 2, 0x01},
        {"wegart", 2, 0x0E},
        {"teile_diff", 2, 0xF0},
        {"tunnelhoehe", 3, 0x0F},
        {"belegt", 3, 0x30},
        {"cursorricht", 3, 0x40},
        {"brueckenende", 3, 0x80},
        {"tunnel", 4, 0x01},
        {"knoten", 4, 0x02},
        {"stadtnum", 4, 0xFC},
        {"richtung", 5, 0x0F},
        {"tportal", 5, 0x10},
        {"heben_senken", 5, 0x20},
        {"gebaude", 5, 0x40},
        {"geb_change", 5, 0x80},
        {"wegteil", 6, 0x1F},
        {"spieler", 6, 0x60},
        {"ende", 6, 0x80},
        {"tunnel_belegt", 7, 0x01},
        {"laenge", 7, 0xFE},
    };
    // The name table holds one entry more than this list: the junction number, which spans two
    // bytes.
    ASSERT_EQ(std::size(felder) + 1, feld_grundbits().size());  // and the junction number
    for (const Bitfeld& f : felder) {
        SCOPED_TRACE(f.name);
        const Feld_bitfeld* bit = feld_bitfeld(f.name);
        ASSERT_NE(bit, nullptr);
        const auto lesen = bit->lesen;
        const auto setzen = bit->setzen;
        // The shift finds the mask's lowest set bit, and the shifted mask is the field's largest
        // value: 0xFC gives shift 2 and 63.
        int shift = 0;
        while (((f.maske >> shift) & 1) == 0) ++shift;
        const int hoechster = f.maske >> shift;
        EXPECT_EQ(bit->hoechstwert, hoechster);

        Feld voll;
        voll.bytes.fill(0xFF);
        (voll.*setzen)(0);
        for (int b = 0; b < feld_groesse; ++b)
            EXPECT_EQ(voll.bytes[static_cast<size_t>(b)], b == f.byte ? (0xFF & ~f.maske) : 0xFF) << "byte " << b;

        // A value one bit too wide is cut to the field, so for a four-bit field 16 reads back 16 &
        // 15 = 0; the maximum then fills the byte with just the mask.
        Feld leer;
        (leer.*setzen)(hoechster + 1);  // too wide: only the field's own bits take it
        EXPECT_EQ((leer.*lesen)(), (hoechster + 1) & hoechster);
        (leer.*setzen)(hoechster);
        EXPECT_EQ((leer.*lesen)(), hoechster);
        EXPECT_EQ(leer.bytes[static_cast<size_t>(f.byte)], f.maske);
    }
}

// The junction number sits in bytes 10 and 11, so 4095 writes 0xFF, 0x0F; word 8 holds the
// building number in its low ten bits and the type from bit 10, so 1023 | 43 << 10 leaves byte 8
// at 0xFF.
TEST(Feld, WordsAreLittleEndian) {
    Feld f;
    f.knotennummer_setzen(4095);
    f.geb_num_setzen(1023);
    f.geb_typ_setzen(43);
    EXPECT_EQ(f.bytes[10], 0xFF);
    EXPECT_EQ(f.bytes[11], 0x0F);
    EXPECT_EQ(f.wort8(), 1023 | (43 << 10));
    EXPECT_EQ(f.bytes[8], 0xFF);
    EXPECT_EQ(f.knotennummer(), 4095);
}

// A city house whose hausstadt equals its city number reads its stadtb value, and 0 once the tree
// flag is set; a cell with the building flag reads its stored number, and 0 once the bridge flag
// is set.
TEST(Feld, BuildingNumberReadsAsTheOccupancyTestsNeedIt) {
    Feld haus;
    haus.stadtnum_setzen(5);
    haus.stadtb_setzen(12);
    haus.hausstadt_setzen(5);
    EXPECT_EQ(haus.geb_num(), 12);  // a city house counts as occupied
    haus.wald_setzen(1);
    EXPECT_EQ(haus.geb_num(), 0);

    Feld gebaeude;
    gebaeude.stadtnum_setzen(5);
    gebaeude.gebaude_setzen(1);
    gebaeude.geb_num_setzen(700);
    gebaeude.geb_typ_setzen(21);
    EXPECT_EQ(gebaeude.geb_num(), 700);
    EXPECT_EQ(gebaeude.geb_typ(), 21);
    gebaeude.bridge_setzen(1);
    EXPECT_EQ(gebaeude.geb_num(), 0);

    // Trees share word 8: the first value in bits 0 to 6, the second from bit 7, the offset row
    // from bit 14.
    Feld baeume;
    baeume.wald_setzen(1);
    baeume.baum1_setzen(127);
    baeume.baum2_setzen(3);
    baeume.baum_versatzreihe_setzen(2);
    EXPECT_EQ(baeume.wort8(), 127 | (3 << 7) | (2 << 14));
}

TEST(Feld, MapFileFormIsTheTwelveBytesOfEachRecordInOrder) {
    std::vector<Feld> karte(3);
    karte[0].hoehe_setzen(14);
    karte[1].knotennummer_setzen(0x0102);
    karte[2].laenge_setzen(125);
    MemoryFile datei;
    BinaryWriter out(datei);
    felder_schreiben(out, karte);
    ASSERT_EQ(datei.size(), 36);
    EXPECT_EQ(datei.bytes()[1], 0xE0);
    EXPECT_EQ(datei.bytes()[12 + 10], 0x02);
    EXPECT_EQ(datei.bytes()[12 + 11], 0x01);

    std::vector<Feld> gelesen(3);
    datei.seek(0);
    BinaryReader in(datei);
    felder_lesen(in, gelesen);
    EXPECT_FALSE(in.short_read());
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(gelesen[i].bytes, karte[i].bytes);

    // A map cut inside the second record keeps what came whole.
    MemoryFile kurz(std::vector<uint8_t>(datei.bytes().begin(), datei.bytes().begin() + 20));
    // Twenty bytes hold record 0 and eight bytes of record 1, so record 1's junction bytes 10 and
    // 11 never arrive and stay zero, and the reader reports a short read.
    std::vector<Feld> teil(3);
    BinaryReader kurz_in(kurz);
    felder_lesen(kurz_in, teil);
    EXPECT_TRUE(kurz_in.short_read());
    EXPECT_EQ(teil[0].hoehe(), 14);
    EXPECT_EQ(teil[1].knotennummer(), 0);
}

TEST(Feld, CoordinateAccessOffTheMapReadsMinusTwoAndWritesNothing) {
    // Cells are indexed x * 256 + y, so 255, 255 is still on the map and reads 0.
    auto karte = std::make_unique<std::array<Feld, feld_anzahl>>();
    feld_setzen(*karte, 3, 5, &Feld::hoehe_setzen, 7);
    EXPECT_EQ((*karte)[3 * 256 + 5].hoehe(), 7);  // x is the major index
    EXPECT_EQ(feld_lesen(*karte, 3, 5, &Feld::hoehe), 7);
    EXPECT_EQ(feld_lesen(*karte, 255, 255, &Feld::hoehe), 0);

    struct Punkt {
        int x;
        int y;
    };
    // Each point leaves the map on one side: reads give ausserhalb_der_karte, -2 for the junction
    // number too, and the writes of 9 land nowhere, so only the cell at 3, 5 differs from a
    // default cell.
    for (const Punkt p : {Punkt{-1, 5}, Punkt{256, 0}, Punkt{0, 300}, Punkt{5, -1}}) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ(feld_lesen(*karte, p.x, p.y, &Feld::hoehe), ausserhalb_der_karte);
        EXPECT_EQ(feld_lesen(*karte, p.x, p.y, &Feld::knotennummer), -2);
        feld_setzen(*karte, p.x, p.y, &Feld::hoehe_setzen, 9);
    }
    int belegt = 0;
    for (const Feld& f : *karte) belegt += f.bytes != Feld{}.bytes;
    EXPECT_EQ(belegt, 1);
}
