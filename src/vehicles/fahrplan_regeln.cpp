/*
 * Maps a station building to the fields its stop gets and a vehicle to its last load slot; both
 * functions only read their argument and keep no state.
 */
#include "vehicles/fahrplan_regeln.h"

#include <algorithm>

#include "buildings/gebaeude_basis.h"
#include "vehicles/fahrzeug.h"

namespace fahrplan {

Haltepunkt stopfelder(Gebaude_basis& b) {
    Haltepunkt h;
    const int c = gebaeudecode(b);
    const auto setzen = [&h](int i, int x, int y) {
        h.x[static_cast<size_t>(i)] = static_cast<uint8_t>(x);
        h.y[static_cast<size_t>(i)] = static_cast<uint8_t>(y);
    };
    if ((c >= 0 && c <= 3) || (c >= 32 && c <= 36)) {
        for (int i = 0; i < 4; ++i) setzen(i, b.x, b.y);
    } else if (c >= 6 && c <= 9) {
        const int dx = c == 7 ? 1 : c == 9 ? -1 : 0, dy = c == 6 ? -1 : c == 8 ? 1 : 0;
        const int gleise = std::max(1, std::min(b.anzahl(), 4));
        // The platform count is clamped to 1..4, so code 7 with three platforms gives (x+1,y),
        // (x+2,y) and (x+3,y) and leaves field 3 at its default.
        for (int i = 0; i < gleise; ++i) setzen(i, b.x + dx * (1 + i), b.y + dy * (1 + i));
    }
    return h;
}

int letzter_ladeplatz(const Fahrzeug& f) {
    if (f.art == Fahrzeug::art_lkw) return 0;
    if (f.art != Fahrzeug::art_schiff) return 5;
    return f.modell == 19 ? 3 : f.modell == 21 ? 1 : 5;
}

}  // namespace fahrplan
