// Creating, linking and deleting junctions, and the junction section's bytes.
#include <array>

#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "wegenetz_umgebung.h"

namespace {

using Knotengraph = MitWegenetz;

// Gives every number from 1 to knoten_hoechstzahl a record, leaving none free.
void tabelle_fuellen(Wegenetz& netz) {
    for (int n = 1; n <= knoten_hoechstzahl; ++n) netz.knoten[static_cast<size_t>(n)] = std::make_unique<Knoten>();
}

// Numbers are handed out lowest free first: after deleting 2 of 1, 2 and 3 the next junction gets
// 2, not 4; its field takes the number and the junction bit, its record starts empty with back
// slots 255, and a field off the map gets 0.
TEST_F(Knotengraph, NewJunctionTakesTheLowestFreeNumberAndMarksItsField) {
    EXPECT_EQ(netz().knoten_anlegen(4, 5), 1);
    EXPECT_EQ(netz().knoten_anlegen(6, 5), 2);
    EXPECT_EQ(netz().knoten_anlegen(8, 5), 3);
    netz().knoten_loeschen(2);
    EXPECT_EQ(netz().knoten_anlegen(9, 9), 2);
    EXPECT_EQ(f(9, 9).knotennummer(), 2);
    EXPECT_EQ(f(9, 9).knoten(), 1);
    const Knoten& neu = k(2);
    EXPECT_EQ(neu.ziel, (std::array<int32_t, 4>{}));
    EXPECT_EQ(neu.laenge, (std::array<int32_t, 4>{}));
    EXPECT_EQ(neu.belegt, (std::array<uint8_t, 4>{}));
    EXPECT_EQ(neu.rueckslot, (std::array<uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(netz().knoten_anlegen(-1, 3), 0);
}

// A full table returns 0 without touching the field; numbers 0 and 4096 lie outside the table and
// have no record.
TEST_F(Knotengraph, FullTableRefusesAJunctionAndLeavesTheFieldAlone) {
    tabelle_fuellen(netz());
    EXPECT_EQ(netz().knoten_anlegen(4, 5), 0);
    EXPECT_EQ(f(4, 5).knoten(), 0);
    EXPECT_EQ(f(4, 5).knotennummer(), 0);
    EXPECT_EQ(netz().knoten_bei(0), nullptr);
    EXPECT_EQ(netz().knoten_bei(4096), nullptr);
}

// Both ends mirror each other: a's slot 1 names b with back slot 3 and b's slot 3 names a with
// back slot 1, sharing one length and reservation; linking the same pair again keeps the old
// values unless neu_verbinden is set.
TEST_F(Knotengraph, LinkingWritesBothEndsAndKeepsAnIdenticalEdgeUnlessAskedToRelink) {
    const int a = netz().knoten_anlegen(1, 1);
    const int b = netz().knoten_anlegen(2, 2);
    netz().knoten_verbinden(a, 1, b, 3, 6, 1);
    EXPECT_EQ(k(a).ziel[1], b);
    EXPECT_EQ(k(a).laenge[1], 6);
    EXPECT_EQ(k(a).belegt[1], 1);
    EXPECT_EQ(k(a).rueckslot[1], 3);
    EXPECT_EQ(k(b).ziel[3], a);
    EXPECT_EQ(k(b).laenge[3], 6);
    EXPECT_EQ(k(b).belegt[3], 1);
    EXPECT_EQ(k(b).rueckslot[3], 1);

    netz().knoten_verbinden(a, 1, b, 3, 9, 0);
    EXPECT_EQ(k(a).laenge[1], 6) << "the same neighbour again changes nothing";
    EXPECT_EQ(k(b).belegt[3], 1);
    netz().neu_verbinden = 1;
    netz().knoten_verbinden(a, 1, b, 3, 6, 0);
    EXPECT_EQ(k(a).belegt[1], 0);
    EXPECT_EQ(k(b).belegt[3], 0);
}

// A missing far junction, target 0 or a slot outside 0 to 3 leaves both ends as they were created.
TEST_F(Knotengraph, LinkingWithAMissingJunctionOrABadSlotDoesNothing) {
    const int a = netz().knoten_anlegen(1, 1);
    netz().knoten_verbinden(a, 0, 77, 2, 3, 0);
    netz().knoten_verbinden(77, 2, a, 0, 3, 0);
    netz().knoten_verbinden(a, 0, 0, 2, 3, 0);
    netz().knoten_verbinden(a, 4, a, 0, 3, 0);
    netz().knoten_verbinden(a, 0, a, -1, 3, 0);
    EXPECT_EQ(k(a).ziel, (std::array<int32_t, 4>{}));
    EXPECT_EQ(k(a).rueckslot, (std::array<uint8_t, 4>{255, 255, 255, 255}));
}

// Trace: deleting a clears b's slots 3 and 0 and c's slot 0, which named a after overwriting the
// loop's north end; b's edge to c survives, and a's field keeps its number and bit.
TEST_F(Knotengraph, DeletingRemovesEveryBackLinkButNotTheOthersEdges) {
    const int a = netz().knoten_anlegen(1, 1);
    const int b = netz().knoten_anlegen(2, 2);
    const int c = netz().knoten_anlegen(3, 3);
    netz().knoten_verbinden(a, 1, b, 3, 2, 1);
    netz().knoten_verbinden(a, 2, b, 0, 5, 0);  // a parallel edge
    netz().knoten_verbinden(b, 1, c, 3, 4, 0);
    netz().knoten_verbinden(a, 0, a, 3, 7, 0);  // a loop
    netz().knoten_verbinden(c, 0, a, 0, 1, 0);  // overwrites the loop's north end: a one-sided edge
    netz().knoten_loeschen(a);
    EXPECT_EQ(netz().knoten_bei(a), nullptr);
    EXPECT_EQ(k(b).ziel, (std::array<int32_t, 4>{0, c, 0, 0}));
    EXPECT_EQ(k(b).rueckslot, (std::array<uint8_t, 4>{255, 3, 255, 255}));
    EXPECT_EQ(k(c).ziel, (std::array<int32_t, 4>{0, 0, 0, b}));
    EXPECT_EQ(f(1, 1).knotennummer(), a) << "the field is the caller's";
    EXPECT_EQ(f(1, 1).knoten(), 1);
}

// A target without a record is skipped, and deleting creates no record there.
TEST_F(Knotengraph, DeletingFollowsNoTargetWithoutRecord) {
    const int a = netz().knoten_anlegen(1, 1);
    Knoten& ka = *netz().knoten_bei(a);
    ka.ziel[0] = 500;
    ka.laenge[0] = 3;
    ka.rueckslot[0] = 2;
    netz().knoten_loeschen(a);
    EXPECT_EQ(netz().knoten_bei(a), nullptr);
    EXPECT_EQ(netz().knoten_bei(500), nullptr);
}

// Clearing resets this end to target 0, length 0, no reservation and back slot 255; the far end
// still names a, and bad numbers or slots change nothing.
TEST_F(Knotengraph, ClearingAnEdgeClearsThisEndOnly) {
    const int a = netz().knoten_anlegen(1, 1);
    const int b = netz().knoten_anlegen(2, 2);
    netz().knoten_verbinden(a, 1, b, 3, 2, 1);
    netz().kante_loeschen(a, 1);
    EXPECT_EQ(k(a).ziel[1], 0);
    EXPECT_EQ(k(a).laenge[1], 0);
    EXPECT_EQ(k(a).belegt[1], 0);
    EXPECT_EQ(k(a).rueckslot[1], 255);
    EXPECT_EQ(k(b).ziel[3], a);
    for (auto [n, s] : {std::pair{0, 0}, {-3, 1}, {9, 1}, {b, 4}, {b, -1}}) netz().kante_loeschen(n, s);
    EXPECT_EQ(k(b).ziel[3], a);
}

// ---------------------------------------------------------------- level-file section

std::vector<uint8_t> geschrieben(const Wegenetz& netz) {
    MemoryFile datei;
    BinaryWriter aus(datei);
    netz.speichern(aus);
    // Checked here so every caller learns of a failed write.
    EXPECT_FALSE(aus.failed());
    return datei.bytes();
}

// Packs each value little-endian in four bytes: 4000 becomes A0 0F 00 00 and -5 becomes FB FF FF
// FF.
std::vector<uint8_t> i32s(std::initializer_list<int32_t> werte) {
    std::vector<uint8_t> b;
    for (int32_t v : werte)
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

// Expected layout: the count, then for each junction in ascending number its number, four targets
// and four lengths as 4-byte values, four reservation bytes and four back-slot bytes; junction 3
// comes first though 7 was created first, and its one-sided slot 0 keeps back slot 255.
TEST_F(Knotengraph, SectionHoldsTheCountThenNumberAndRecordInAscendingOrder) {
    netz().knoten[7] = std::make_unique<Knoten>();
    netz().knoten[3] = std::make_unique<Knoten>();
    netz().knoten_verbinden(3, 1, 7, 3, 12, 1);
    netz().knoten[3]->ziel[0] = 4000;  // one-sided: no record at 4000
    netz().knoten[3]->laenge[0] = -5;

    std::vector<uint8_t> erwartet = i32s({2, 3, 4000, 7, 0, 0, -5, 12, 0, 0});
    for (uint8_t b : {0, 1, 0, 0, 255, 3, 255, 255}) erwartet.push_back(b);
    const std::vector<uint8_t> sieben = i32s({7, 0, 0, 0, 3, 0, 0, 0, 12});
    erwartet.insert(erwartet.end(), sieben.begin(), sieben.end());
    for (uint8_t b : {0, 0, 0, 1, 255, 255, 255, 1}) erwartet.push_back(b);
    EXPECT_EQ(geschrieben(netz()), erwartet);
}

// Loading drops junction 1, made before the load, and saving the loaded table repeats the source
// bytes.
TEST_F(Knotengraph, LoadReplacesTheTableAndASaveRepeatsTheBytes) {
    Wegenetz quelle;
    quelle.knoten[12] = std::make_unique<Knoten>();
    quelle.knoten[4095] = std::make_unique<Knoten>();
    quelle.knoten_verbinden(12, 2, 4095, 0, 30, 1);
    const std::vector<uint8_t> bytes = geschrieben(quelle);

    netz().knoten_anlegen(1, 1);
    MemoryFile datei(bytes);
    BinaryReader ein(datei);
    netz().laden(ein);
    EXPECT_EQ(netz().knoten_bei(1), nullptr);
    ASSERT_NE(netz().knoten_bei(12), nullptr);
    EXPECT_EQ(k(12).belegt[2], 1);
    EXPECT_EQ(geschrieben(netz()), bytes);
}

// abschnitt_pruefen reads the section without loading it: a negative count means none, targets
// must lie in 0 to 4095, an edge needs back slot 0 to 3 and a non-zero length, numbers must be
// non-zero and unique, and bytes that end early give kurz.
TEST(KnotenAbschnitt, CheckRefusesWhatPlayCannotLeaveAndKeepsDanglingTargets) {
    struct Fall {
        const char* name;
        std::vector<uint8_t> bytes;
        Pruefung erwartet;
    };
    // One record for junction 5: targets, lengths, reservations, back slots.
    const auto satz = [](std::array<int32_t, 4> ziel, std::array<int32_t, 4> laenge, std::array<uint8_t, 4> rueck) {
        // Count 1, then junction 5's record with no reservations.
        std::vector<uint8_t> b = i32s({1, 5, ziel[0], ziel[1], ziel[2], ziel[3], laenge[0], laenge[1], laenge[2], laenge[3]});
        for (int i = 0; i < 4; ++i) b.push_back(0);
        b.insert(b.end(), rueck.begin(), rueck.end());
        return b;
    };
    const Fall faelle[] = {
        {"empty", i32s({0}), Pruefung::gut},
        {"negative count reads as none", i32s({-4}), Pruefung::gut},
        {"dangling target", satz({9, 0, 0, 0}, {3, 0, 0, 0}, {2, 255, 255, 255}), Pruefung::gut},
        {"free slot keeps any back slot", satz({0, 0, 0, 0}, {0, 0, 0, 0}, {7, 0, 200, 3}), Pruefung::gut},
        {"target 4096", satz({0, 4096, 0, 0}, {0, 3, 0, 0}, {255, 1, 255, 255}), Pruefung::kaputt},
        {"negative target", satz({0, 0, -1, 0}, {0, 0, 3, 0}, {255, 255, 1, 255}), Pruefung::kaputt},
        {"back slot 4", satz({0, 0, 9, 0}, {0, 0, 3, 0}, {255, 255, 4, 255}), Pruefung::kaputt},
        {"back slot none", satz({0, 0, 0, 9}, {0, 0, 0, 3}, {255, 255, 255, 255}), Pruefung::kaputt},
        {"length 0", satz({9, 0, 0, 0}, {0, 0, 0, 0}, {2, 255, 255, 255}), Pruefung::kaputt},
        {"count 4096", i32s({4096}), Pruefung::kaputt},
        {"number 0", i32s({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}), Pruefung::kaputt},
        {"number twice", i32s({2, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Pruefung::kaputt},
        {"ends inside a record", i32s({1, 5, 0, 0}), Pruefung::kurz},
        {"ends in the count", std::vector<uint8_t>{1, 0}, Pruefung::kurz},
    };
    for (const Fall& c : faelle) {
        MemoryFile datei(c.bytes);
        BinaryReader ein(datei);
        EXPECT_EQ(Wegenetz::abschnitt_pruefen(ein), c.erwartet) << c.name;
    }
}

}  // namespace
