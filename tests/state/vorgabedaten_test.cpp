/*
 * Tests that check the built-in default tables of Vorgabedaten against the rules they must keep:
 * tree-kind choice rows, the slope lookup, way pieces with their neighbour masks and rotations,
 * movement paths, vehicle frames, font widths, house classes, mountain counts, shop steps and
 * forest density. Most tests read one shared instance through daten(). The text-width test builds
 * its own instance, because it changes the symbol width and must not alter what the other tests
 * read.
 */
#include "state/vorgabedaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <numeric>
#include <set>

namespace {

// Built on first use and then shared, so the tables are built once for all the read-only tests.
const Vorgabedaten& daten() {
    static const Vorgabedaten v;
    return v;
}

// Rotates a neighbour mask (1 north, 2 east, 4 south, 8 west) by r quarter turns.
int maske_drehen(int maske, int r) {
    // Shifting left moves each bit one quarter turn, and the west bit (8) wraps round to north
    // (1). For example, mask 9 (north and west) becomes (18 | 1) & 15 = 3 (north and east).
    for (int i = 0; i < r; ++i) maske = ((maske << 1) | (maske >> 3)) & 15;
    return maske;
}

// True when the row holds each of 0..N-1 exactly once. Sorting a copy and comparing each slot with
// its index checks this.
template <size_t N>
bool ist_permutation(const std::array<uint8_t, N>& zeile) {
    std::array<uint8_t, N> sortiert = zeile;
    std::sort(sortiert.begin(), sortiert.end());
    for (size_t i = 0; i < N; ++i)
        if (sortiert[i] != i) return false;
    return true;
}

TEST(Vorgabedaten, TreeKindRowsExpandTheShares) {
    const auto& v = daten();
    for (int satz = 0; satz < Vorgabedaten::landschaftssaetze; ++satz) {
        for (int art = 0; art < Vorgabedaten::waldarten; ++art) {
            SCOPED_TRACE(testing::Message() << "set " << satz << " variety " << art);
            const auto& anteile = v.baumarten_anteile[satz][art];
            const auto& wahl = v.baumarten_wahl[satz][art];
            // Each row of shares adds up to 100. The choice row is sorted and lists kind k exactly
            // anteile[k] times.
            EXPECT_EQ(std::accumulate(anteile.begin(), anteile.end(), 0), 100);
            EXPECT_TRUE(std::is_sorted(wahl.begin(), wahl.end()));
            for (int kind = 0; kind < Vorgabedaten::baumarten; ++kind)
                EXPECT_EQ(std::count(wahl.begin(), wahl.end(), kind), anteile[kind]) << "kind " << kind;
        }
    }
}

TEST(Vorgabedaten, SlopeLookupCoversEveryShapeOnce) {
    const auto& v = daten();
    EXPECT_EQ(v.neigung(0), 0);  // all four corners equal: flat
    std::multiset<int> formen;
    for (int dxy = -1; dxy <= 1; ++dxy)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                // The code runs from -13 to 13, and each of the 27 combinations gives a different
                // value. For example, dxy 1, dy -1, dx 0 gives 9 - 3 = 6.
                const int code = 9 * dxy + 3 * dy + dx;
                // Only the flat code and codes that map to a real shape are collected. Each shape
                // 0..neigung_anzahl-1 must then come from exactly one code.
                if (code == 0 || v.neigung(code) != 0) formen.insert(v.neigung(code));
            }
    for (int form = 0; form < Vorgabedaten::neigung_anzahl; ++form) EXPECT_EQ(formen.count(form), 1u) << form;
    // Codes that never occur, and codes outside the table, read as flat.
    EXPECT_EQ(v.neigung(2), 0);
    // -14 and 14 lie just outside the range of codes that can be built.
    EXPECT_EQ(v.neigung(-14), 0);
    EXPECT_EQ(v.neigung(14), 0);
}

TEST(Vorgabedaten, WayPieceAndMaskRoundTrip) {
    const auto& v = daten();
    EXPECT_EQ(v.stueck_aus_maske[15], 10);
    EXPECT_EQ(v.maske_aus_stueck[10], 15);
    // Going from a piece to its mask and back returns the same piece for pieces 0 to 10.
    for (int p = 0; p <= 10; ++p) EXPECT_EQ(v.stueck_aus_maske[v.maske_aus_stueck[p]], p) << "piece " << p;
    for (int m = 0; m < 16; ++m) {
        const int verbunden = v.maske_aus_stueck[v.stueck_aus_maske[m]];
        // For any mask, the chosen piece joins at least those neighbours. Only masks with no
        // neighbour or one neighbour may get a piece with extra joins.
        EXPECT_EQ(verbunden & m, m) << "mask " << m;  // the piece joins every neighbour of the mask
        if (std::popcount(static_cast<unsigned>(m)) >= 2) {
            EXPECT_EQ(verbunden, m) << "mask " << m;
        }
    }
}

TEST(Vorgabedaten, RotationsArePermutationsThatCompose) {
    const auto& v = daten();
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(ist_permutation(v.stueck_drehung[r])) << r;
        EXPECT_TRUE(ist_permutation(v.neigung_drehung[r])) << r;
    }
    for (int p = 0; p < Vorgabedaten::wegstueck_anzahl; ++p) {
        EXPECT_EQ(v.stueck_drehung[0][p], p);
        // Rotation 0 is the identity, two quarter turns equal rotation 2, two half turns undo each
        // other, and a quarter turn after rotation 3 returns the start.
        EXPECT_EQ(v.stueck_drehung[1][v.stueck_drehung[1][p]], v.stueck_drehung[2][p]) << p;
        EXPECT_EQ(v.stueck_drehung[2][v.stueck_drehung[2][p]], p) << p;
        EXPECT_EQ(v.stueck_drehung[1][v.stueck_drehung[3][p]], p) << p;
        // A rotated piece joins the rotated neighbours.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(v.maske_aus_stueck[v.stueck_drehung[r][p]], maske_drehen(v.maske_aus_stueck[p], r))
                << "piece " << p << " rotation " << r;
    }
    for (int s = 0; s < Vorgabedaten::neigung_anzahl; ++s) {
        // The slope rotations must keep the same four rules as the piece rotations above.
        EXPECT_EQ(v.neigung_drehung[0][s], s);
        EXPECT_EQ(v.neigung_drehung[1][v.neigung_drehung[1][s]], v.neigung_drehung[2][s]) << s;
        EXPECT_EQ(v.neigung_drehung[2][v.neigung_drehung[2][s]], s) << s;
        EXPECT_EQ(v.neigung_drehung[1][v.neigung_drehung[3][s]], s) << s;
    }
}

TEST(Vorgabedaten, MovementPathsFollowTheirFormula) {
    const auto& w = daten().fahrwege;
    // The steep crossing rests one pixel on every fourth sub-step.
    EXPECT_EQ(w[0][0], (Pixelpunkt{47, 7}));
    EXPECT_EQ(w[0][2], (Pixelpunkt{45, 9}));
    EXPECT_EQ(w[0][3], (Pixelpunkt{44, 9}));
    EXPECT_EQ(w[0][4], (Pixelpunkt{43, 10}));
    EXPECT_EQ(w[0][31], (Pixelpunkt{16, 30}));
    EXPECT_EQ(w[7][31], (Pixelpunkt{47, 30}));
    // Straight paths round to the nearest pixel.
    EXPECT_EQ(w[9][16], (Pixelpunkt{31, 16}));  // 8 + 15 * 16 / 31 = 15.74
    EXPECT_EQ(w[2][10], (Pixelpunkt{37, 13}));  // 15 - 7 * 10 / 31 = 12.74
    EXPECT_EQ(w[8][31], (Pixelpunkt{47, 23}));
}

TEST(Vorgabedaten, MovementPathPairsAreReversed) {
    const auto& w = daten().fahrwege;
    // Paths come in pairs 0/1, 2/3, 4/5 and 6/7. Step s of the odd path equals step 31 - s of the
    // even one, so it is the same path walked backwards.
    for (int paar = 0; paar < 8; paar += 2)
        for (int s = 0; s < Vorgabedaten::fahrweg_schritte; ++s)
            EXPECT_EQ(w[paar + 1][s], w[paar][31 - s]) << "path " << paar << " step " << s;
}

TEST(Vorgabedaten, MovementPathsStepAtMostOnePixel) {
    const auto& v = daten();
    for (int p = 0; p < Vorgabedaten::fahrweg_anzahl; ++p)
        for (int s = 1; s < Vorgabedaten::fahrweg_schritte; ++s) {
            // Neighbouring sub-steps may differ by at most one pixel on each axis.
            EXPECT_LE(std::abs(v.fahrwege[p][s].x - v.fahrwege[p][s - 1].x), 1) << p << "/" << s;
            EXPECT_LE(std::abs(v.fahrwege[p][s].y - v.fahrwege[p][s - 1].y), 1) << p << "/" << s;
        }
    // Paths from index 8 on must stay inside the box x 16..47, y 8..23.
    for (int p = 8; p < Vorgabedaten::fahrweg_anzahl; ++p)
        for (const auto& punkt : v.fahrwege[p]) {
            EXPECT_TRUE(punkt.x >= 16 && punkt.x <= 47 && punkt.y >= 8 && punkt.y <= 23) << p;
        }
    // The composed paths begin and end on a field edge.
    for (const auto& weg : v.fahrwege_zusatz) {
        // Both ends of each composed path lie on the left edge (x 16) or the right edge (x 47).
        EXPECT_TRUE(weg.front().x == 16 || weg.front().x == 47);
        EXPECT_TRUE(weg.back().x == 16 || weg.back().x == 47);
    }
}

TEST(Vorgabedaten, ExtraVehicleFramesReuseTheFirstSheet) {
    const auto& bilder = daten().fahrzeugbilder;
    for (const auto& b : bilder) EXPECT_EQ(b.y, 0);
    // Each frame from index 60 on must repeat the x, width and height of one of the first 12
    // frames. All frames sit at y 0.
    for (int i = 60; i < Vorgabedaten::fahrzeugbild_anzahl; ++i) {
        const bool im_ersten_blatt = std::any_of(bilder.begin(), bilder.begin() + 12, [&](const Fahrzeugbild& b) {
            return b.x == bilder[i].x && b.breite == bilder[i].breite && b.hoehe == bilder[i].hoehe;
        });
        EXPECT_TRUE(im_ersten_blatt) << i;
    }
}

TEST(Vorgabedaten, TextWidthsFromTheAdvanceTables) {
    Vorgabedaten v;
    EXPECT_EQ(v.textbreite_1(""), 0);
    // The width table is indexed by character code minus 26, so 'A' (65) reads entry 39.
    EXPECT_EQ(v.textbreite_1("AB"), v.breiten_schrift_1['A' - 26] + v.breiten_schrift_1['B' - 26]);
    EXPECT_EQ(v.textbreite_1("AB"), 19);
    EXPECT_EQ(v.textbreite_1("2060"), 32);  // digits are all 8 wide
    EXPECT_EQ(v.textbreite_1(" "), 6);
    EXPECT_EQ(v.zeichenbreite_1(26), 9);   // first accented letter
    // Codes below 26 and the symbol characters have no glyph and add nothing to the width.
    EXPECT_EQ(v.textbreite_1("\x01\x19{\xff"), 0);  // no glyphs: codes below 26 and symbols
    EXPECT_EQ(v.textbreite_2("AB"), 10);
    EXPECT_EQ(v.textbreite_2("ab"), 0);  // the small font ends at code 95
    EXPECT_EQ(v.breiten_schrift_1[Vorgabedaten::symbol_eintrag], 16);
    // Setting the symbol width changes only the symbol entry, so "AB" still measures 19.
    v.symbolbreite_setzen(20);
    EXPECT_EQ(v.breiten_schrift_1[Vorgabedaten::symbol_eintrag], 20);
    EXPECT_EQ(v.textbreite_1("AB"), 19);
}

TEST(Vorgabedaten, CityHouseClasses) {
    struct Fall {
        int hausart;
        int klasse;
    };
    // The cases test both sides of each class boundary: 0..10, 11..20, 21..28, 29..34, 35..38,
    // 39..41, 42..47 and 48..63.
    for (const Fall f : {Fall{0, 0}, Fall{1, 0}, Fall{10, 0}, Fall{11, 1}, Fall{20, 1}, Fall{21, 2}, Fall{28, 2},
                         Fall{29, 3}, Fall{34, 3}, Fall{35, 4}, Fall{38, 4}, Fall{39, 5}, Fall{41, 5}, Fall{42, 6},
                         Fall{47, 6}, Fall{48, 7}, Fall{63, 7}})
        EXPECT_EQ(Vorgabedaten::stadtgebaeude_klasse(f.hausart), f.klasse) << f.hausart;
}

TEST(Vorgabedaten, MountainCountsFollowTheChoices) {
    const auto& b = daten().bergzahlen;
    constexpr int fruehling = 0, herbst = 2, sueden = 3;
    EXPECT_EQ(b[fruehling][0][0][2], 50);
    EXPECT_EQ(b[fruehling][0][4][2], 250);
    // High mountains appear only with high relief, except in autumn, where they grow with it.
    EXPECT_EQ(b[fruehling][3][2][0], 0);
    EXPECT_EQ(b[fruehling][3][2][1], 50);
    EXPECT_EQ(b[sueden][6][2][3], 0);
    EXPECT_EQ(b[sueden][6][2][4], 10);
    EXPECT_EQ(b[herbst][6][0][0], 1);
    EXPECT_EQ(b[herbst][6][0][4], 5);
}

TEST(Vorgabedaten, ShopStepsAndForestDensity) {
    const auto& v = daten();
    // Price steps rise from left to right with 0 in the middle slot. Advertising steps fall from 0
    // at the first slot.
    EXPECT_EQ(v.preisstufen[5], 0);  // step 0 changes nothing
    EXPECT_TRUE(std::is_sorted(v.preisstufen.begin(), v.preisstufen.end()));
    EXPECT_EQ(v.werbestufen[0], 0);
    EXPECT_TRUE(std::is_sorted(v.werbestufen.rbegin(), v.werbestufen.rend()));
    // In every landscape set, each density class must start below the value where it ends.
    for (int satz = 0; satz < Vorgabedaten::landschaftssaetze; ++satz)
        for (int klasse = 0; klasse < Vorgabedaten::walddichten; ++klasse)
            EXPECT_LT(v.wald_dichte_start[satz][klasse], v.wald_dichte_ende[satz][klasse]);
}

}  // namespace
