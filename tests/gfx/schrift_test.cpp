#include "gfx/schrift.h"

#include <gtest/gtest.h>

#include <array>

#include "gfx/bild.h"
#include "gfx/flaeche.h"
#include "gfx/grafik_flaeche.h"
#include "state/vorgabedaten.h"

namespace {

constexpr uint8_t grund = 200;

// Font sheet of `zellen` 16 x 16 cells: cell k has one opaque pixel at (k % 16, k % 16); symbol cells
// (k >= 97) are filled wholly with colour 100 + k - 97.
platform::Surface schriftblatt(int zellen) {
    platform::Surface s(16, 16 * zellen);
    for (int k = 0; k < zellen; ++k) {
        if (k >= 97)
            s.fill(platform::Rect::from_size(0, 16 * k, 16, 16), static_cast<uint8_t>(100 + k - 97));
        else
            s.row(16 * k + k % 16)[k % 16] = 7;
    }
    return s;
}

platform::Surface leer(int w = 200, int h = 60) {
    platform::Surface s(w, h);
    s.fill(s.bounds(), grund);
    return s;
}

std::array<uint8_t, 98> breiten() {
    std::array<uint8_t, 98> b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(5 + i % 7);
    b[97] = 20;
    return b;
}

int gefaerbt(const platform::Surface& s, uint8_t farbe) {
    int n = 0;
    for (int i = 0; i < s.width() * s.height(); ++i) n += s.pixels()[i] == farbe;
    return n;
}

TEST(Schrift, TextStencilsEachGlyphCellAndAdvances) {
    const platform::Surface blatt = schriftblatt(100);
    const auto b = breiten();
    platform::Surface d = leer();
    // A is cell 39 (pixel at 7, 7), B cell 40 (pixel at 8, 8), code 26 the top cell.
    const int vorschub = gfx::text_zeichnen(d, "AB\x1a", b, 10, 20, blatt, 16, 16, 10);
    EXPECT_EQ(vorschub, b[39] + b[40] + b[0]);
    EXPECT_EQ(d.at(10 + 7, 20 + 7), 10);
    EXPECT_EQ(d.at(10 + b[39] + 8, 20 + 8), 10);
    EXPECT_EQ(d.at(10 + b[39] + b[40], 20), 10);
    EXPECT_EQ(gefaerbt(d, 10), 3);
}

TEST(Schrift, CodesWithoutGlyphAndEmptyTextDrawNothing) {
    const platform::Surface blatt = schriftblatt(100);
    const auto b = breiten();
    for (std::string_view text : {std::string_view(""), std::string_view("\x01\x19{\x7f\xff"), std::string_view("\0AB", 3)}) {
        platform::Surface d = leer();
        EXPECT_EQ(gfx::text_zeichnen(d, text, b, 0, 0, blatt, 16, 16, 10), 0);
        EXPECT_EQ(gefaerbt(d, grund), 200 * 60);
        EXPECT_EQ(textbreite(text, b), 0);
    }
}

TEST(Schrift, TheTopInkRowIsTheHighestOfTheTextsGlyphsNotOfItsSymbols) {
    const platform::Surface blatt = schriftblatt(100);
    // A's pixel lies in row 7, B's in row 8, code 26's in row 0; symbol cells are full but draw no text.
    EXPECT_EQ(gfx::oberste_zeile("BA", blatt, 16, 16), 7);
    EXPECT_EQ(gfx::oberste_zeile("B\x1a", blatt, 16, 16), 0);
    EXPECT_EQ(gfx::oberste_zeile("{B", blatt, 16, 16), 8);
    EXPECT_EQ(gfx::oberste_zeile(std::string_view("\0A", 2), blatt, 16, 16), 16);
    EXPECT_EQ(gfx::oberste_zeile("", blatt, 16, 16), 16);
}

TEST(Schrift, WidthsFollowTheBuiltInTables) {
    const Vorgabedaten vorgaben;
    const auto& b1 = vorgaben.breiten_schrift_1;
    EXPECT_EQ(textbreite("AB", b1), b1[39] + b1[40]);
    EXPECT_EQ(textbreite("AB", b1), 19);
    EXPECT_EQ(textbreite("M\x1drz 1960", b1), 12 + 8 + 5 + 7 + 6 + 8 * 4);
    EXPECT_EQ(textbreite("300.000,-", b1), 8 * 6 + 4 + 6 + 5);
    // The small font's table ends at code 95: lower case counts nothing.
    EXPECT_EQ(textbreite("AZ", vorgaben.breiten_schrift_2), 5 + 6);
    EXPECT_EQ(textbreite("az", vorgaben.breiten_schrift_2), 0);
}

TEST(Schrift, TextLeftOfTheSurfaceLosesItsFirstColumnsButNotItsAdvance) {
    platform::Surface blatt(16, 16 * 40);
    blatt.fill(platform::Rect::from_size(0, 16 * 39, 16, 16), 1);  // a solid "A"
    const auto b = breiten();
    platform::Surface d = leer();
    EXPECT_EQ(gfx::text_zeichnen(d, "A", b, -5, 0, blatt, 16, 16, 10), b[39]);
    EXPECT_EQ(gefaerbt(d, 10), 11 * 16);
    EXPECT_EQ(d.at(10, 15), 10);
    EXPECT_EQ(d.at(11, 0), grund);
}

TEST(Schrift, CellsOutsideTheSheetAreSkipped) {
    const platform::Surface blatt = schriftblatt(40);  // ends after "A"
    const auto b = breiten();
    platform::Surface d = leer();
    EXPECT_EQ(gfx::text_zeichnen(d, "BA", b, 0, 0, blatt, 16, 16, 10), b[40] + b[39]);
    EXPECT_EQ(gefaerbt(d, 10), 1);
    EXPECT_EQ(gfx::symbole_zeichnen(d, "\x80", b, 0, 30, blatt), 16);
    EXPECT_EQ(gefaerbt(d, grund), 200 * 60 - 1);
}

TEST(Schrift, SymbolsInTheirOwnColours) {
    const platform::Surface blatt = schriftblatt(100);
    auto b = breiten();
    platform::Surface d = leer();
    // Codes 123 and 124: cells 97 and 98, advance 20 each; letters are skipped.
    EXPECT_EQ(gfx::symbole_zeichnen(d, "{A|", b, 4, 2, blatt), 36);
    EXPECT_EQ(gefaerbt(d, 100), 256);
    EXPECT_EQ(gefaerbt(d, 101), 256);
    EXPECT_EQ(d.at(4, 2), 100);
    EXPECT_EQ(d.at(24, 17), 101);
    EXPECT_EQ(d.at(40, 2), grund);
    EXPECT_EQ(gfx::symbole_zeichnen(d, "ohne", b, 0, 0, blatt), 16 - 20);
}

TEST(Schrift, SurfaceMembersDrawWithTheirFonts) {
    // Font 2 in a Bild: 8 x 8 cells; "A" is cell 39 at y 312.
    Bild klein;
    klein.surface().resize(8, 8 * 70);
    klein.surface().fill(platform::Rect::from_size(0, 8 * 39, 8, 8), 3);
    Flaeche f;
    Grafik_flaeche farben;
    ASSERT_TRUE(f.erzeugen(farben, 40, 16));
    const Vorgabedaten vorgaben;
    EXPECT_EQ(f.text_bild("AA", vorgaben.breiten_schrift_2, 0, 0, klein, 8, 8, 28), 10);
    EXPECT_EQ(gefaerbt(f.surface(), 28), 13 * 8);  // two 8-wide cells, 5 apart, overlapping
}

}  // namespace
