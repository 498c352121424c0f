// The track rows of rail terminals: laid whole after a way reached one, removed whole with the
// terminal. A row is the four fields from the terminal's origin row or column on.
#include <array>
#include <optional>

#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "land/wegpreise.h"
#include "land/wegregeln.h"
#include "sites/bauregeln.h"
#include "state/statistik.h"

namespace {

constexpr int reihenlaenge = 4;

struct Bahnsteigreihe {
    int x = 0;  // first field
    int y = 0;
    bool entlang_x = false;
    int feld_x(int i) const { return entlang_x ? x + i : x; }
    int feld_y(int i) const { return entlang_x ? y : y + i; }
};

// The row of the platform field (x, y): code 4 runs along y from the terminal's origin row, code 5
// along x from its origin column.
std::optional<Bahnsteigreihe> reihe(int x, int y) {
    if (!auf_der_karte(x, y) || bauregeln == nullptr) return std::nullopt;
    const int code = bauregeln->feld_gebaude_typ(x, y);
    if (code != 4 && code != 5) return std::nullopt;
    // The field query found the terminal in the list.
    const Gebaude_basis& g = *gebaude_liste->gebaeude[static_cast<size_t>(karte_feld(x, y)->geb_num())];
    return code == 4 ? Bahnsteigreihe{x, g.y, false} : Bahnsteigreihe{g.x, y, true};
}

}  // namespace

void Wegenetz::nach_bau(int x, int y, int spieler) {
    const std::optional<Bahnsteigreihe> r = reihe(x, y);
    if (!r) return;
    // The row takes the kind of its first field that has a way.
    int art = Wegart::keine;
    for (int i = 0; i < reihenlaenge && art == Wegart::keine; ++i)
        if (const Feld* f = karte_feld(r->feld_x(i), r->feld_y(i))) art = f->wegart();
    if (art == Wegart::keine) return;
    for (int i = 0; i < reihenlaenge; ++i) {
        Feld* f = karte_feld(r->feld_x(i), r->feld_y(i));
        if (f == nullptr) continue;
        if (f->wegart() == Wegart::keine) baukosten_buchen(spieler, schienenart(art) ? wegsatz(art) : 0, 1);
        f->wegteil_setzen(r->entlang_x ? 2 : 1);
        f->wegart_setzen(art);
        f->feldchange_setzen(1);
    }
    for (int i = -1; i <= reihenlaenge; ++i) bauregeln->weg_anpassen(r->feld_x(i), r->feld_y(i));
    const int letztes = reihenlaenge - 1;
    for (int i : {0, letztes}) {
        const Feld* f = karte_feld(r->feld_x(i), r->feld_y(i));
        if (f != nullptr && f->knotennummer() == 0) knoten_anlegen(r->feld_x(i), r->feld_y(i));
    }
    const std::array<int, 2> laengs = r->entlang_x ? std::array{OSTEN, WESTEN} : std::array{NORDEN, SUEDEN};
    for (int i : {0, letztes})
        for (int d : laengs) verfolgen_und_verbinden(r->feld_x(i), r->feld_y(i), d);
}

void Wegenetz::weg_entfernen_terminal(int x, int y, int firma) {
    const std::optional<Bahnsteigreihe> r = reihe(x, y);
    if (!r) return;
    for (int i = 0; i < reihenlaenge; ++i) weg_entfernen(r->feld_x(i), r->feld_y(i), firma);
}
