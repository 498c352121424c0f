#pragma once
// What the rail-route files of a rival share: direction steps 0..3, the slice's scratch, the removal
// of the rival's own rail and the way kind kept around an operation.
#include <array>
#include <cstdint>

#include "land/feld.h"
#include "rivals/gegner.h"

namespace gegner_route {

// Direction index 0 north, 1 east, 2 south, 3 west.
inline constexpr std::array<int, 4> dx{0, 1, 0, -1};
inline constexpr std::array<int, 4> dy{-1, 0, 1, 0};
constexpr int umkehr(int r) { return r < 0 ? -1 : (r + 2) % 4; }
constexpr bool laengs_y(int r) { return r == 0 || r == 2; }

inline constexpr double gesperrt = 50000.0;  // a direction's distance once it is ruled out

// Scratch of one slice; nothing of it survives the slice.
struct Scheibe {
    int route = 0;
    std::array<int32_t, 4> versucht{};
    std::array<double, 4> abstand{};
    bool umweg = false;
    int umweg_richtung = -1;  // the direction that started the current detour
    int vorschlag = -1;       // the side umweg_seite suggested
    int ursprung_teil = 0;    // the origin's way piece at the start of the slice
    int ziel_gebaeude = 0;    // building number of the target terminal
};

enum class Voraus { legen, ablehnen, bruecke };

// The rules for the field ahead in direction r from the walker. A bridge is built, pushed and walked
// over here (Voraus::bruecke); laying one field and refusing are the caller's.
Voraus feld_voraus(Gegner& g, Scheibe& s, int r);

// Removes the rival's own rail on the field (a bridge end with its bridge); anything else is left.
// True when a way was removed.
bool eigene_schiene_entfernen(const Gegner& g, int x, int y);
// Whether the field carries the rival's rail of its kind (a level crossing counts for plain rail).
bool eigene_schiene(const Gegner& g, int x, int y);
// One straight stretch of the rival's rail from (x, y) to (x2, y2) on one row or column.
void schiene_legen(const Gegner& g, int x, int y, int x2, int y2);
// Flags the landscape (or object) layer for redrawing when the field is in sight.
void sichtbar_neu(int x, int y, bool objekte = false);
// Brings the map view up to date when a layer was flagged.
void ansicht_auffrischen();

// What a slice did (gelegt, bruecke, abgelehnt, sackgasse, abbau) with its direction and a value (a
// bridge's span, the side suggested), for the map lab's trace; null in the game.
using Scheibenspur = void (*)(const char* was, int r, int wert);
inline Scheibenspur spur = nullptr;
inline void melden(const char* was, int r, int wert) {
    if (spur != nullptr) spur(was, r, wert);
}

// Keeps Wegenetz::bauart and puts it back when the scope ends.
class Bauart_merken {
public:
    Bauart_merken();
    ~Bauart_merken();
    Bauart_merken(const Bauart_merken&) = delete;
    Bauart_merken& operator=(const Bauart_merken&) = delete;

private:
    uint8_t alt_;
};

}  // namespace gegner_route
