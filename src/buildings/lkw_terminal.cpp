/*
 * Keeps a truck terminal's occupation in the map field under it; its catchment window runs from 5
 * fields before its field to 5 past it on both axes.
 */
#include "buildings/lkw_terminal.h"

#include "land/karte.h"

namespace {

constexpr int reichweite = 5;

}  // namespace

int Lkw_terminal::ist_belegt(int x, int y) {
    const Feld* f = karte_feld(x, y);
    return f != nullptr && f->belegt() != 0 ? 1 : 0;
}

void Lkw_terminal::belegen(int x, int y) {
    if (Feld* f = karte_feld(x, y)) f->belegt_setzen(typ == 1 || typ == 2 ? 1 : 2);
}

void Lkw_terminal::freigeben(int x, int y) {
    if (Feld* f = karte_feld(x, y)) f->belegt_setzen(0);
}

int Lkw_terminal::abrisskosten(int x, int y) {
    // ist_belegt counts an off-map field as free, so such a field is refused here separately.
    if (ist_belegt(x, y) != 0 || karte_feld(x, y) == nullptr) return -1;
    abriss_markieren(x, y, 1, 1);
    return abrisspreis;
}

std::optional<Stationsanteil::Fenster> Lkw_terminal::einzugsfenster() const {
    return Fenster{x - reichweite, y - reichweite, x + reichweite, y + reichweite};
}
