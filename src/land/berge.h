#pragma once
// The mountain library of a landscape set ("berge") and single mountain files (".brg").
//
// Library: int32 n, then n records of int32 class (height 1..14), width w (cells along x), depth d (cells
// along y) and offset into the data block, then the data block; cell (a, b) of a mountain lies at
// offset + a * d + b and holds a corner height. The records come sorted by class. A mountain file holds
// int32 w, int32 d and its w * d cells in the same order.
//
// A mountain keeps the terrain rule on its own: neighbouring cells, diagonals included, differ by at most
// one unit and every border cell is at most 1, so mountains merged by their maximum keep it too.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "land/feld.h"
#include "platform/core/geometry.h"

inline constexpr int berge_hoechstzahl = 1000;
inline constexpr int berg_hoechstmass = 253;  // cells along either axis
inline constexpr int berg_hoechste_klasse = 14;

struct Bergeintrag {
    int32_t klasse = 0;
    int32_t breite = 0;
    int32_t tiefe = 0;
    int32_t versatz = 0;
};

// One mountain with its own cells, cell (a, b) at a * tiefe + b.
struct Berg {
    int klasse = 0;
    int breite = 0;
    int tiefe = 0;
    std::vector<uint8_t> zellen;

    uint8_t zelle(int a, int b) const { return zellen[static_cast<size_t>(a * tiefe + b)]; }
};

struct Bergbibliothek {
    std::vector<Bergeintrag> eintraege;
    std::vector<uint8_t> daten;  // the data block

    uint8_t zelle(const Bergeintrag& e, int a, int b) const {
        return daten[static_cast<size_t>(e.versatz) + static_cast<size_t>(a * e.tiefe + b)];
    }
};

// Where a mountain of w x d cells lands on the map: origin (x, y) and a quarter turn 0..3.
struct Berglage {
    int x = 0, y = 0, breite = 0, tiefe = 0, drehung = 0;

    // The map corner under cell (a, b).
    platform::Point ecke(int a, int b) const {
        switch (drehung) {
        case 1: return {x + b, y + tiefe - a};
        case 2: return {x + breite - a, y + tiefe - b};
        case 3: return {x + breite - b, y + a};
        default: return {x + a, y + b};
        }
    }
    // Whether every cell's corner lies in 0..254: the corners of cells (0, 0) and (w - 1, d - 1) span them.
    bool auf_karte() const;
};

// Every corner under a cell takes the cell's height where that is higher: mountains merge by their maximum.
void berg_aufsetzen(std::span<Feld, feld_anzahl> karte, const Bergbibliothek& bib, const Bergeintrag& berg,
                    const Berglage& lage);

// Whether w x d cells (cell (a, b) at a * d + b) keep the rule: heights 0..14, neighbours within one
// unit, border cells at most 1.
bool bergzellen_gueltig(std::span<const uint8_t> zellen, int breite, int tiefe);

// A library read from its bytes, or none when anything in it is out of range: more than 1000 mountains,
// a class outside 1..14, a side outside 1..253, cells beyond the bytes, cells that break the rule.
std::optional<Bergbibliothek> bergbibliothek_lesen(std::span<const uint8_t> bytes);
// The bytes of a library holding the mountains ordered by class (those of one class in the given order).
std::vector<uint8_t> bergbibliothek_packen(std::span<const Berg> berge);

// A mountain file of the given class, or none when it is short or its cells break the rule.
std::optional<Berg> brg_lesen(std::span<const uint8_t> bytes, int klasse);
std::vector<uint8_t> brg_packen(const Berg& berg);

// The library file of a landscape set (1..4) in the game state's directory table.
std::string bergbibliothek_pfad(int landschaftstyp);
// The box naming a library that is missing or damaged.
std::string bergbibliothek_fehlt_text(std::string_view pfad);
// Reads and checks the library of the game file; none when it is missing or damaged.
std::optional<Bergbibliothek> bergbibliothek_laden(std::string_view pfad);
