/*
 * Moves the ten stops between a vehicle and the working copy in the game state, finds buildings by
 * field or by list number, and sorts station codes by vehicle mode and minimap place.
 * `halte_laden` and `halte_schreiben` copy all five fields of every stop in opposite directions.
 * The lookups return null or false when there is no game, no list or no match.
 */
#include "timetable/fahrplan_intern.h"

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug.h"

namespace fahrplan {

void halte_laden(const Fahrzeug& f) {
    for (int s = 0; s < Fahrzeug::halte_anzahl; ++s)
        for (int i = 0; i < 5; ++i) {
            halt_x(s, i) = f.halte[static_cast<size_t>(s)].x[static_cast<size_t>(i)];
            halt_y(s, i) = f.halte[static_cast<size_t>(s)].y[static_cast<size_t>(i)];
        }
}

void halte_schreiben(Fahrzeug& f) {
    for (int s = 0; s < Fahrzeug::halte_anzahl; ++s)
        for (int i = 0; i < 5; ++i) {
            f.halte[static_cast<size_t>(s)].x[static_cast<size_t>(i)] = halt_x(s, i);
            f.halte[static_cast<size_t>(s)].y[static_cast<size_t>(i)] = halt_y(s, i);
        }
}

Gebaude_basis* gebaeude_auf(int x, int y) {
    // Without a game the map is not read, so the result is null.
    const Feld* f = spieldaten != nullptr ? karte_feld(x, y) : nullptr;
    return f != nullptr ? gebaeude_nummer(f->gebaeude_nummer()) : nullptr;
}

Gebaude_basis* gebaeude_nummer(int n) { return gebaude_liste != nullptr ? gebaude_liste->bei(n) : nullptr; }

int code_von(const Gebaude_basis& b) { return gebaeudecode(b); }

Gebaude_basis* station_des_halts(int s) {
    // An unused stop gives null before its field bytes are read as coordinates.
    if (!FS_FAHRPLAN_NEU::halt_benutzt(s)) return nullptr;
    return gebaeude_auf(halt_x(s, 0), halt_y(s, 0));
}

bool code_der_art(int modus, int code) {
    switch (modus) {
    case FS_FAHRPLAN_NEU::modus_lkw: return code >= 0 && code <= 3;
    case FS_FAHRPLAN_NEU::modus_zug: return code >= 6 && code <= 9;
    case FS_FAHRPLAN_NEU::modus_schiff: return code >= 33 && code <= 36;
    // Aircraft pick only the airport, code 32.
    case FS_FAHRPLAN_NEU::modus_flugzeug: return code == 32;
    default: return false;
    }
}

// The minimap has 2 pixels per field, so coordinates double. Terminals 6 and 9 step back by the
// number of platforms: code 6 at (10, 20) with 3 platforms gives (20, 34).
platform::Point markerplatz(int code, int x, int y, int gleise) {
    switch (code) {
    case 6: return {2 * x, 2 * (y - gleise)};
    case 7: return {2 * x + 2, 2 * y};
    case 8: return {2 * x, 2 * y + 2};
    case 9: return {2 * (x - gleise), 2 * y};
    default: return {2 * x, 2 * y};
    }
}

}  // namespace fahrplan
