// The mountain library: packing and reading, the checks that refuse a damaged library, mountain files,
// and the generated libraries and city-name lists of the data set.
#include "land/berge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/text_codes.h"

namespace {

namespace tc = platform::text_codes;

// A w x d mountain of class k: a pyramid falling one unit a cell to a border of 0, cut at k.
Berg pyramide(int k, int w, int d) {
    Berg b{k, w, d, std::vector<uint8_t>(static_cast<size_t>(w * d))};
    for (int a = 0; a < w; ++a)
        for (int c = 0; c < d; ++c)
            b.zellen[static_cast<size_t>(a * d + c)] =
                static_cast<uint8_t>(std::min({k, a, c, w - 1 - a, d - 1 - c}));
    return b;
}

std::vector<uint8_t> lesen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The generated city-name list n (1..5).
std::vector<uint8_t> namensliste(int n) {
    return lesen(std::filesystem::path(ZARNOVEK_DATA_DIR) / ("Names" + std::to_string(n) + ".txt"));
}

void int32_setzen(std::vector<uint8_t>& bytes, size_t stelle, int32_t wert) { std::memcpy(&bytes[stelle], &wert, 4); }

// A library of a class-3 mountain of 7 x 7 and a class-2 one of 5 x 5 (packed class first).
std::vector<uint8_t> zwei_berge() {
    const Berg berge[] = {pyramide(3, 7, 7), pyramide(2, 5, 5)};
    return bergbibliothek_packen(berge);
}

// Offsets in zwei_berge(): records at 4 + 16 i, the data block after them.
constexpr size_t eintrag(int i, int feld) { return 4 + 16 * static_cast<size_t>(i) + 4 * static_cast<size_t>(feld); }
constexpr size_t block = 4 + 2 * 16;

}  // namespace

TEST(Bergbibliothek, PacksByClassAndReadsBackEveryCell) {
    const auto bib = bergbibliothek_lesen(zwei_berge());
    ASSERT_TRUE(bib);
    ASSERT_EQ(bib->eintraege.size(), 2u);
    // The class-2 mountain comes first, its cells first in the block.
    EXPECT_EQ(bib->eintraege[0].klasse, 2);
    EXPECT_EQ(bib->eintraege[0].versatz, 0);
    EXPECT_EQ(bib->eintraege[1].klasse, 3);
    EXPECT_EQ(bib->eintraege[1].versatz, 25);
    EXPECT_EQ(bib->daten.size(), 25u + 49u);
    const Berg drei = pyramide(3, 7, 7);
    for (int a = 0; a < 7; ++a)
        for (int b = 0; b < 7; ++b) EXPECT_EQ(bib->zelle(bib->eintraege[1], a, b), drei.zelle(a, b));
    // Bytes past the block are not read.
    std::vector<uint8_t> laenger = zwei_berge();
    laenger.push_back(99);
    EXPECT_TRUE(bergbibliothek_lesen(laenger));
    // An empty library is a library.
    EXPECT_TRUE(bergbibliothek_lesen(bergbibliothek_packen({})));
}

TEST(Bergbibliothek, RefusesEveryFieldOutOfRangeAndEveryBrokenMountain) {
    struct Fall {
        const char* was;
        void (*aendern)(std::vector<uint8_t>&);
    };
    const Fall faelle[] = {
        {"no count", [](std::vector<uint8_t>& b) { b.resize(3); }},
        {"records cut short", [](std::vector<uint8_t>& b) { b.resize(eintrag(1, 2)); }},
        {"cells cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
        {"count 1001", [](std::vector<uint8_t>& b) { int32_setzen(b, 0, 1001); }},
        {"count -1", [](std::vector<uint8_t>& b) { int32_setzen(b, 0, -1); }},
        {"class 0", [](std::vector<uint8_t>& b) { int32_setzen(b, eintrag(0, 0), 0); }},
        {"class 15", [](std::vector<uint8_t>& b) { int32_setzen(b, eintrag(0, 0), 15); }},
        {"width 0", [](std::vector<uint8_t>& b) { int32_setzen(b, eintrag(0, 1), 0); }},
        {"width 254", [](std::vector<uint8_t>& b) { int32_setzen(b, eintrag(0, 1), 254); }},
        {"depth 0", [](std::vector<uint8_t>& b) { int32_setzen(b, eintrag(1, 2), 0); }},
        {"depth 254", [](std::vector<uint8_t>& b) { int32_setzen(b, eintrag(1, 2), 254); }},
        {"offset -1", [](std::vector<uint8_t>& b) { int32_setzen(b, eintrag(0, 3), -1); }},
        // The first mountain's cells would run past the block, which ends with the last one's.
        {"offset beyond the block", [](std::vector<uint8_t>& b) { int32_setzen(b, eintrag(0, 3), 60); }},
        {"huge offset", [](std::vector<uint8_t>& b) { int32_setzen(b, eintrag(1, 3), 0x7fffff00); }},
        {"cell 15", [](std::vector<uint8_t>& b) { b[block + 25 + 3 * 7 + 3] = 15; }},
        {"a pit two below its neighbours", [](std::vector<uint8_t>& b) { b[block + 25 + 3 * 7 + 3] = 0; }},
        // (1, 1) at 0 beside (1, 2) and (2, 1) at 1: only the diagonal (2, 2) at 2 lies two apart.
        {"diagonal neighbours two apart", [](std::vector<uint8_t>& b) { b[block + 25 + 1 * 7 + 1] = 0; }},
    };
    ASSERT_TRUE(bergbibliothek_lesen(zwei_berge()));
    for (const Fall& f : faelle) {
        std::vector<uint8_t> bytes = zwei_berge();
        f.aendern(bytes);
        EXPECT_FALSE(bergbibliothek_lesen(bytes)) << f.was;
    }
    // A plateau of 2 inside a border of 1 is a mountain; with one border cell at 2 it is none.
    Berg plateau{2, 5, 5, std::vector<uint8_t>(25, 2)};
    for (int i = 0; i < 5; ++i)
        for (const int zelle : {i, 20 + i, 5 * i, 5 * i + 4}) plateau.zellen[static_cast<size_t>(zelle)] = 1;
    EXPECT_TRUE(bergzellen_gueltig(plateau.zellen, 5, 5));
    plateau.zellen[2] = 2;
    EXPECT_FALSE(bergzellen_gueltig(plateau.zellen, 5, 5));
}

TEST(Bergbibliothek, MountainFilesReadAsTheyArePackedAndRefuseDamage) {
    const Berg berg = pyramide(5, 12, 11);
    const auto gelesen = brg_lesen(brg_packen(berg), 5);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->breite, 12);
    EXPECT_EQ(gelesen->tiefe, 11);
    EXPECT_EQ(gelesen->zellen, berg.zellen);
    std::vector<uint8_t> kurz = brg_packen(berg);
    kurz.pop_back();
    EXPECT_FALSE(brg_lesen(kurz, 5));
    Berg steil = berg;
    steil.zellen[5 * 11 + 5] = 9;
    EXPECT_FALSE(brg_lesen(brg_packen(steil), 5));
}

TEST(Bergbibliothek, TurnedMountainsCoverTheirCellsAndMergeByTheirMaximum) {
    // A 3 x 2 mountain whose cells are all different: each turn puts cell (a, b) where the table says.
    Bergbibliothek bib;
    bib.eintraege = {{1, 3, 2, 0}};
    bib.daten = {1, 2, 3, 4, 5, 6};  // (a, b) at a * 2 + b
    const struct {
        int drehung;
        platform::Point a0b0, a2b1;
    } faelle[] = {
        {0, {10, 20}, {12, 21}},
        {1, {10, 22}, {11, 20}},
        {2, {13, 22}, {11, 21}},
        {3, {13, 20}, {12, 22}},
    };
    for (const auto& f : faelle) {
        const Berglage lage{10, 20, 3, 2, f.drehung};
        EXPECT_EQ(lage.ecke(0, 0), f.a0b0) << f.drehung;
        EXPECT_EQ(lage.ecke(2, 1), f.a2b1) << f.drehung;
        std::vector<Feld> karte(feld_anzahl);
        berg_aufsetzen(std::span<Feld, feld_anzahl>(karte.data(), feld_anzahl), bib, bib.eintraege[0], lage);
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 2; ++b) {
                const platform::Point p = lage.ecke(a, b);
                EXPECT_EQ(karte[static_cast<size_t>(p.x * karten_groesse + p.y)].hoehe(), a * 2 + b + 1) << f.drehung;
            }
    }
    // Two pyramids half over each other: every corner keeps the higher of the two.
    const Berg berge[] = {pyramide(3, 7, 7)};
    const auto zwei = bergbibliothek_lesen(bergbibliothek_packen(berge));
    ASSERT_TRUE(zwei);
    std::vector<Feld> karte(feld_anzahl);
    const std::span<Feld, feld_anzahl> k(karte.data(), feld_anzahl);
    berg_aufsetzen(k, *zwei, zwei->eintraege[0], {50, 50, 7, 7, 0});
    berg_aufsetzen(k, *zwei, zwei->eintraege[0], {53, 51, 7, 7, 0});
    const Berg p = pyramide(3, 7, 7);
    for (int x = 48; x < 62; ++x)
        for (int y = 48; y < 60; ++y) {
            const auto zelle = [&](int ox, int oy) {
                const int a = x - ox, b = y - oy;
                return a >= 0 && a < 7 && b >= 0 && b < 7 ? p.zelle(a, b) : 0;
            };
            EXPECT_EQ(karte[static_cast<size_t>(x * karten_groesse + y)].hoehe(), std::max(zelle(50, 50), zelle(53, 51)))
                << x << " " << y;
        }
}

TEST(Bergbibliothek, EveryGeneratedLibraryPassesTheChecksWithEveryClassItNeeds) {
    for (const char* datei : {"spring/1berge", "summer/2berge", "autumn/3berge", "south/4berge"}) {
        const auto bib = bergbibliothek_lesen(lesen(std::filesystem::path(ZARNOVEK_DATA_DIR) / datei));
        ASSERT_TRUE(bib) << datei;
        EXPECT_LE(bib->eintraege.size(), static_cast<size_t>(berge_hoechstzahl));
        std::set<int> klassen;
        int vorige = 0;
        for (const Bergeintrag& e : bib->eintraege) {
            EXPECT_GE(e.klasse, vorige) << datei << ": sorted by class";
            vorige = e.klasse;
            klassen.insert(e.klasse);
            // A mountain reaches its class height.
            int hoechste = 0;
            for (int a = 0; a < e.breite; ++a)
                for (int b = 0; b < e.tiefe; ++b) hoechste = std::max<int>(hoechste, bib->zelle(e, a, b));
            EXPECT_EQ(hoechste, e.klasse) << datei;
        }
        EXPECT_EQ(klassen, (std::set<int>{1, 2, 3, 5, 8, 11, 14})) << datei;
    }
}

TEST(Stadtnamen, EveryGeneratedListHolds128DistinctNamesTheReaderTakesWhole) {
    for (int n = 1; n <= 5; ++n) {
        const std::vector<uint8_t> bytes = namensliste(n);
        std::set<std::string> namen;
        std::string name;
        int zeilen = 0;
        for (const uint8_t c : bytes) {
            if (c == '\n') {
                EXPECT_FALSE(name.empty());
                EXPECT_LE(name.size(), 19u) << name;
                EXPECT_TRUE(namen.insert(name).second) << "twice: " << name;
                name.clear();
                ++zeilen;
                continue;
            }
            // Letters, spaces and the font's umlauts at 26..31: no backquote, no line-end leftovers, no
            // byte of UTF-8.
            EXPECT_TRUE(std::isalpha(c) || c == ' ' || (c >= 26 && c <= 31)) << "Names" << n << ": byte " << int(c);
            name += static_cast<char>(c);
        }
        EXPECT_TRUE(name.empty()) << "the last line ends";
        EXPECT_EQ(zeilen, 128) << "Names" << n;
    }
}

// No umlaut written out as ae, oe or ue; "ue" stays only where German writes it (Quell).
TEST(Stadtnamen, UmlautsAreTheFontsLettersNotSpelledOut) {
    std::string alle;
    for (int n = 1; n <= 5; ++n) {
        const std::vector<uint8_t> bytes = namensliste(n);
        alle.append(bytes.begin(), bytes.end());
    }
    std::istringstream zeilen(alle);
    for (std::string name; std::getline(zeilen, name);) {
        std::string rest = tc::ascii_lower(name);
        for (size_t p; (p = rest.find("quell")) != std::string::npos;) rest.erase(p, 5);
        for (const char* aus : {"ae", "oe", "ue"}) EXPECT_EQ(rest.find(aus), std::string::npos) << tc::to_utf8(name);
    }
    const std::string ue(1, '\x1f');
    for (const std::string& wort : {"S" + ue + "d ", "D" + ue + "nen", "br" + ue + "ck\n", "m" + ue + "hl\n",
                                    std::string("quell\n"), std::string("Quell")})
        EXPECT_NE(alle.find(wort), std::string::npos) << tc::to_utf8(wort);
}
