// The market-event record in files.
#include "state/ereignis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "state/katalog.h"

namespace {

// True only when all seven fields match; the arrays compare element by element.
bool gleich(const Ereignis& a, const Ereignis& b) {
    return a.start_jahr == b.start_jahr && a.produkte == b.produkte && a.preise == b.preise &&
           a.normalpreise == b.normalpreise && a.dauer == b.dauer && a.rest == b.rest && a.anzahl == b.anzahl;
}

// Builds a little-endian 32-bit value from four bytes; the top byte is widened to unsigned before
// the 24-bit shift, because an int shifted into its sign bit would overflow.
int32_t lies_i32(const std::array<uint8_t, ereignis_dateigroesse>& b, size_t at) {
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

// The buffer starts as 0xAA so any byte the writer skipped would show. The layout: year at 0, one
// product byte each from 4 (unset ones as kein_produkt), three zero pad bytes up to 16, prices as
// 32-bit words from 16, normal prices from 52, then duration, rest and count at 88 to 90 and a
// zero spare byte at 91.
TEST(Ereignis, RecordLayout) {
    Ereignis e;
    e.start_jahr = 1985;
    e.produkte[0] = 15;
    e.preise[0] = 5614;
    e.normalpreise[0] = 11228;
    e.produkte[8] = 57;
    e.preise[8] = -1;
    e.normalpreise[8] = 0x01020304;
    e.dauer = 11;
    e.rest = 7;
    e.anzahl = 2;
    std::array<uint8_t, ereignis_dateigroesse> b;
    b.fill(0xAA);
    ereignis_schreiben(e, b);
    EXPECT_EQ(lies_i32(b, 0), 1985);
    EXPECT_EQ(b[4], 15);
    EXPECT_EQ(b[5], kein_produkt);
    EXPECT_EQ(b[12], 57);
    EXPECT_EQ(b[13] | b[14] | b[15], 0);  // padding
    EXPECT_EQ(lies_i32(b, 16), 5614);
    EXPECT_EQ(lies_i32(b, 16 + 4 * 8), -1);
    EXPECT_EQ(lies_i32(b, 52), 11228);
    EXPECT_EQ(b[52 + 4 * 8], 0x04);  // little-endian
    EXPECT_EQ(b[52 + 4 * 8 + 3], 0x01);
    EXPECT_EQ(b[88], 11);
    EXPECT_EQ(b[89], 7);
    EXPECT_EQ(b[90], 2);
    EXPECT_EQ(b[91], 0);  // spare
    EXPECT_TRUE(gleich(ereignis_lesen(b), e));
}

TEST(Ereignis, DefaultSlotsRoundTrip) {
    std::array<Ereignis, ereignis_anzahl> ereignisse;
    katalog::ereignisse_anlegen(ereignisse);
    for (const Ereignis& e : ereignisse) {
        std::array<uint8_t, ereignis_dateigroesse> b;
        ereignis_schreiben(e, b);
        EXPECT_TRUE(gleich(ereignis_lesen(b), e));
    }
}

// Product bytes 58 and 200 lie past the catalogue; they read as kein_produkt with both prices
// zero, even though a price byte of entry 1 was changed, while the intact entry 0 comes back as
// written.
TEST(Ereignis, ForeignProductNumbersReadAsEmptyEntries) {
    Ereignis e;
    e.start_jahr = 1960;
    e.produkte[0] = 8;
    e.preise[0] = 100;
    e.normalpreise[0] = 200;
    std::array<uint8_t, ereignis_dateigroesse> b;
    ereignis_schreiben(e, b);
    b[5] = 58;   // past the catalogue
    b[6] = 200;
    b[20] = 0x55;  // a price for the damaged entry
    const Ereignis gelesen = ereignis_lesen(b);
    EXPECT_EQ(gelesen.produkte[0], 8);
    EXPECT_EQ(gelesen.preise[0], 100);
    EXPECT_EQ(gelesen.produkte[1], kein_produkt);
    EXPECT_EQ(gelesen.produkte[2], kein_produkt);
    EXPECT_EQ(gelesen.preise[1], 0);
    EXPECT_EQ(gelesen.normalpreise[1], 0);
}

}  // namespace
