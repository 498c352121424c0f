// Levelling the 2 x 2 block beyond a platform end, where the route's first rail will lie: all four
// fields to the reference height, or nothing at all.
#include <cstdlib>

#include "land/karte.h"
#include "land/landschaft.h"
#include "rivals/gegner_route_intern.h"

namespace {

constexpr int letzte_koordinate = 253;  // fields beyond are not examined
constexpr int hoechste_hoehe = 14;
constexpr int randzone = 14;

bool untersucht(int a, int b) { return a >= 0 && a <= letzte_koordinate && b >= 0 && b <= letzte_koordinate; }

// Raising needs room for the levelling of the neighbours up to the map edge.
bool heben_am_rand_moeglich(int c, int h) {
    if (c < randzone && c < h + 1) return false;
    return !(254 - c < randzone && 254 - c < h + 1);
}

}  // namespace

int Gegner::flaeche_pruefen(int x, int y, int rx, int ry) {
    const Feld* bezug = karte_feld(rx, ry);
    if (bezug == nullptr) return 0;
    const int h = bezug->hoehe();
    const int block[4][2] = {{x, y}, {x, y + 1}, {x + 1, y}, {x + 1, y + 1}};
    for (const auto& [a, b] : block)
        if (untersucht(a, b) && std::abs(feld_an(a, b).hoehe() - h) > 1) return 0;
    for (const auto& [a, b] : block) {
        if (!untersucht(a, b)) continue;
        const int hf = feld_an(a, b).hoehe();
        if (hf == h + 1 && landschaft->aenderung_testen(a, b, spieler, 1) != 0) return 0;
        if (hf == h - 1) {
            if (h >= hoechste_hoehe || !heben_am_rand_moeglich(a, h) || !heben_am_rand_moeglich(b, h)) return 0;
            if (landschaft->aenderung_testen(a, b, spieler, 0) != 0) return 0;
        }
    }
    for (const auto& [a, b] : block) {
        if (!untersucht(a, b)) continue;
        const int hf = feld_an(a, b).hoehe();
        if (hf == h + 1) landschaft->absenken(a, b, spieler);
        if (hf == h - 1) landschaft->anheben(a, b, spieler);
        if (hf != h) gegner_route::sichtbar_neu(a, b);
    }
    return 1;
}
