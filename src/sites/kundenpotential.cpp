// The customers of a shop site: the inhabitants of the city houses around it, each field's shared
// among the shops of the type that cover it.
#include <array>

#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"

int Bauregeln::kundenpotential(int x, int y, int stadt, int typ, int selbst) const {
    if (x == -1 || y == -1 || spieldaten == nullptr || stadt_liste == nullptr) return 0;
    // A number that names no city (0, past 63, an empty slot) has no area to count in.
    const Stadt* st = stadt_liste->stadt_nummer(stadt);
    if (st == nullptr) return 0;
    int seite = 0;  // the footprint; the square reaches 3 fields before it and 2 past it
    if ((typ >= 21 && typ <= 26) || typ == 41)
        seite = 2;
    else if (typ == 40)
        seite = 3;
    else
        return 0;
    auto& gitter = spieldaten->versorgung;
    const auto zelle = [&](int fx, int fy) -> int32_t* {
        const int dx = fx - st->ursprung_x, dy = fy - st->ursprung_y;
        if (dx < 0 || dx >= Stadt::seite || dy < 0 || dy >= Stadt::seite) return nullptr;
        return &gitter[static_cast<size_t>(dx)][static_cast<size_t>(dy)];
    };
    // The shop's own fields have no customers while it counts.
    struct Gemerkt {
        int32_t* zelle;
        int32_t wert;
    };
    std::array<Gemerkt, 9> gemerkt{};
    size_t n = 0;
    for (int fx = x; fx < x + seite; ++fx)
        for (int fy = y; fy < y + seite; ++fy)
            if (int32_t* z = zelle(fx, fy)) {
                gemerkt[n++] = {z, *z};
                *z = -1;
            }
    int summe = 0;
    for (int fx = x - 3; fx <= x + seite + 2; ++fx)
        for (int fy = y - 3; fy <= y + seite + 2; ++fy) {
            const int32_t* z = zelle(fx, fy);
            if (z == nullptr) continue;
            const int d = *z + selbst;
            if (d < 1) continue;
            // Off the map (an area across the edge) no house stands.
            summe += Stadt::einwohner_von(Stadt::hausart(karte_feld(fx, fy))) / d;
        }
    for (size_t i = 0; i < n; ++i) *gemerkt[i].zelle = gemerkt[i].wert;
    return summe;
}
