// Way pieces, slope shapes, their rotations, and the forest and mountain tables of the landscape.
#include <algorithm>
#include <iterator>

#include "state/vorgabedaten.h"

namespace {

// Neighbour mask (1 north, 2 east, 4 south, 8 west) -> way piece: 0 north-south, 1 east-west,
// 2..5 the T pieces, 6..9 the curves, 10 the crossing.
constexpr uint8_t stueck_aus_maske_tabelle[] = {0, 0, 1, 6, 0, 0, 8, 3, 1, 9, 1, 5, 7, 4, 2, 10};
// Way piece -> neighbour mask; 11..16 are the straight pieces of slopes and bridges.
constexpr uint8_t maske_aus_stueck_tabelle[] = {5, 10, 14, 7, 13, 11, 3, 12, 6, 9, 15, 5, 10, 10, 5, 5, 10};
// Way piece as drawn in view rotation 0..3.
constexpr uint8_t stueck_drehung_tabelle[][Vorgabedaten::wegstueck_anzahl] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
    {1, 0, 4, 2, 5, 3, 8, 9, 7, 6, 10, 13, 11, 14, 12, 16, 15},
    {0, 1, 5, 4, 3, 2, 7, 6, 9, 8, 10, 14, 13, 12, 11, 15, 16},
    {1, 0, 3, 5, 2, 4, 9, 8, 6, 7, 10, 12, 14, 11, 13, 16, 15},
};
static_assert(std::size(stueck_aus_maske_tabelle) == 16);
static_assert(std::size(maske_aus_stueck_tabelle) == Vorgabedaten::wegstueck_anzahl);
static_assert(std::size(stueck_drehung_tabelle) == 4);

// Height-difference code 9 dh(x+1,y+1) + 3 dh(x,y+1) + dh(x+1,y) -> slope shape, for the fifteen
// codes that occur.
struct Neigungscode {
    int code;
    uint8_t form;
};
constexpr Neigungscode neigung_aus_hoehen_tabelle[] = {
    {-13, 8}, {-12, 1}, {-10, 4}, {-9, 12}, {-4, 13}, {-3, 9}, {-1, 11}, {0, 0},
    {1, 5},   {3, 7},   {4, 14},  {9, 6},   {10, 2},  {12, 3}, {13, 10},
};
static_assert(std::size(neigung_aus_hoehen_tabelle) == Vorgabedaten::neigung_anzahl);
// Slope shape as seen in view rotation 0..3.
constexpr uint8_t neigung_drehung_tabelle[][Vorgabedaten::neigung_anzahl] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 2, 3, 4, 1, 6, 7, 8, 5, 10, 11, 12, 9, 14, 13},
    {0, 3, 4, 1, 2, 7, 8, 5, 6, 11, 12, 9, 10, 13, 14},
    {0, 4, 1, 2, 3, 8, 5, 6, 7, 12, 9, 10, 11, 14, 13},
};
static_assert(std::size(neigung_drehung_tabelle) == 4);

// Pixel positions (x1, y1, x2, y2) of the two trees of a forest field, entry 2 x slope shape + variant.
constexpr Baumposition baum_positionen_tabelle[] = {
    {3, 6, 16, 22}, {19, 9, -1, 21},  // shape 0
    {6, 9, 19, 25}, {15, 14, -1, 27},  // shape 1
    {18, 7, 7, 15}, {2, 5, 13, 17},  // shape 2
    {0, 4, 19, 14}, {16, 6, 7, 17},  // shape 3
    {14, 8, 11, 29}, {0, 15, 19, 27},  // shape 4
    {16, 5, 0, 20}, {11, 9, 17, 19},  // shape 5
    {1, 7, 17, 16}, {15, 7, 1, 18},  // shape 6
    {10, 4, 4, 22}, {17, 6, 0, 17},  // shape 7
    {2, 11, 8, 30}, {16, 14, 0, 24},  // shape 8
    {15, 9, 2, 24}, {1, 15, 17, 24},  // shape 9
    {2, 4, 13, 14}, {15, 6, 4, 14},  // shape 10
    {2, 8, 16, 23}, {18, 12, 1, 22},  // shape 11
    {17, 12, 1, 26}, {0, 13, 15, 25},  // shape 12
    {3, 14, 15, 23}, {16, 14, 1, 24},  // shape 13
    {1, 6, 15, 18}, {16, 7, 0, 18},  // shape 14
};
static_assert(std::size(baum_positionen_tabelle) == Vorgabedaten::baumposition_anzahl);

// Chance in percent that a tree place stays empty, per density class 0..3; the same in every set.
constexpr uint8_t wald_dichte_start_je_klasse[] = {90, 70, 50, 30};
constexpr uint8_t wald_dichte_ende_je_klasse[] = {100, 100, 100, 100};

// Share in percent of the tree kinds 0..10, per landscape set and forest variety 0..4.
constexpr uint8_t baumarten_anteile_tabelle[][Vorgabedaten::waldarten][Vorgabedaten::baumarten] = {
    {   // spring
        {30, 10, 30, 10, 10, 10, 0, 0, 0, 0, 0},
        {25, 5, 30, 5, 5, 15, 15, 0, 0, 0, 0},
        {0, 0, 10, 15, 15, 30, 30, 0, 0, 0, 0},
        {0, 0, 10, 5, 5, 35, 35, 10, 0, 0, 0},
        {0, 0, 10, 0, 0, 30, 30, 30, 0, 0, 0},
    },
    {   // summer
        {30, 40, 30, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 30, 30, 10, 10, 10, 10, 0, 0, 0, 0},
        {0, 0, 0, 25, 25, 25, 25, 0, 0, 0, 0},
        {0, 0, 0, 15, 15, 15, 15, 5, 0, 5, 30},
        {0, 0, 0, 0, 0, 0, 10, 10, 10, 5, 65},
    },
    {   // autumn
        {5, 25, 0, 20, 50, 0, 0, 0, 0, 0, 0},
        {0, 5, 25, 10, 60, 0, 0, 0, 0, 0, 0},
        {0, 0, 20, 0, 45, 25, 10, 0, 0, 0, 0},
        {0, 0, 5, 0, 40, 40, 10, 5, 0, 0, 0},
        {0, 0, 0, 0, 30, 30, 20, 20, 0, 0, 0},
    },
    {   // south
        {10, 5, 10, 10, 10, 10, 0, 5, 0, 0, 40},
        {10, 5, 10, 10, 10, 10, 10, 5, 10, 0, 20},
        {10, 0, 5, 0, 5, 5, 10, 20, 25, 20, 0},
        {5, 0, 0, 0, 5, 0, 5, 5, 30, 50, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 30, 70, 0},
    },
};
static_assert(std::size(baumarten_anteile_tabelle) == Vorgabedaten::landschaftssaetze);

// Mountains of one kind for the amount choice a and the height choice h:
// basis + je_menge x a + je_hoehe x h when h >= ab_hoehe, else none.
struct Bergregel {
    int basis;
    int je_menge;
    int je_hoehe;
    int ab_hoehe;
    int anzahl(int a, int h) const { return h >= ab_hoehe ? basis + je_menge * a + je_hoehe * h : 0; }
};
// Per landscape set the rules of the mountain kinds 0..6.
constexpr Bergregel bergregeln[][Vorgabedaten::bergarten] = {
    {{50, 50, 0, 0}, {100, 10, 0, 0}, {50, 10, 0, 0}, {50, 0, 0, 1}, {25, 0, 0, 2}, {10, 0, 0, 3}, {5, 0, 0, 4}},  // spring
    {{20, 20, 0, 0}, {150, 0, 0, 0}, {100, 0, 0, 0}, {50, 0, 0, 1}, {25, 0, 0, 2}, {10, 0, 0, 3}, {5, 0, 0, 4}},   // summer
    {{50, 25, 0, 0}, {150, 0, 0, 0}, {100, 0, 0, 0}, {10, 0, 10, 0}, {5, 0, 5, 0}, {2, 0, 2, 0}, {1, 0, 1, 0}},    // autumn
    {{20, 20, 0, 0}, {150, 0, 0, 0}, {100, 0, 0, 0}, {150, 0, 0, 1}, {75, 0, 0, 2}, {30, 0, 0, 3}, {10, 0, 0, 4}}, // south
};
static_assert(std::size(bergregeln) == Vorgabedaten::landschaftssaetze);

}  // namespace

void Vorgabedaten::wegtabellen_anlegen() {
    std::copy(std::begin(stueck_aus_maske_tabelle), std::end(stueck_aus_maske_tabelle), stueck_aus_maske.begin());
    std::copy(std::begin(maske_aus_stueck_tabelle), std::end(maske_aus_stueck_tabelle), maske_aus_stueck.begin());
    for (int r = 0; r < 4; ++r)
        std::copy(std::begin(stueck_drehung_tabelle[r]), std::end(stueck_drehung_tabelle[r]),
                  stueck_drehung[r].begin());
}

void Vorgabedaten::neigungstabellen_anlegen() {
    neigung_aus_hoehen.fill(0);  // codes that never occur read as flat
    for (const auto& eintrag : neigung_aus_hoehen_tabelle)
        neigung_aus_hoehen[eintrag.code - neigungscode_min] = eintrag.form;
    for (int r = 0; r < 4; ++r)
        std::copy(std::begin(neigung_drehung_tabelle[r]), std::end(neigung_drehung_tabelle[r]),
                  neigung_drehung[r].begin());
}

uint8_t Vorgabedaten::neigung(int code) const {
    const int index = code - neigungscode_min;
    if (index < 0 || index >= static_cast<int>(neigung_aus_hoehen.size())) return 0;
    return neigung_aus_hoehen[index];
}

void Vorgabedaten::bergzahlen_anlegen() {
    for (int satz = 0; satz < landschaftssaetze; ++satz)
        for (int art = 0; art < bergarten; ++art)
            for (int a = 0; a < bergwahl; ++a)
                for (int h = 0; h < bergwahl; ++h) bergzahlen[satz][art][a][h] = bergregeln[satz][art].anzahl(a, h);
}

void Vorgabedaten::tabellen_anlegen() {
    std::copy(std::begin(baum_positionen_tabelle), std::end(baum_positionen_tabelle), baum_positionen.begin());
    for (int satz = 0; satz < landschaftssaetze; ++satz) {
        std::copy(std::begin(wald_dichte_start_je_klasse), std::end(wald_dichte_start_je_klasse),
                  wald_dichte_start[satz].begin());
        std::copy(std::begin(wald_dichte_ende_je_klasse), std::end(wald_dichte_ende_je_klasse),
                  wald_dichte_ende[satz].begin());
        for (int art = 0; art < waldarten; ++art) {
            std::copy(std::begin(baumarten_anteile_tabelle[satz][art]), std::end(baumarten_anteile_tabelle[satz][art]),
                      baumarten_anteile[satz][art].begin());
            // Each kind as often as its share, kinds in ascending order; the rows sum to 100.
            auto& wahl = baumarten_wahl[satz][art];
            wahl.fill(0);
            size_t pos = 0;
            for (int kind = 0; kind < baumarten; ++kind)
                for (int n = 0; n < baumarten_anteile[satz][art][kind] && pos < wahl.size(); ++n)
                    wahl[pos++] = static_cast<uint8_t>(kind);
        }
    }
}
