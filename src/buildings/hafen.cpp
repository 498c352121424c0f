/*
 * Provides the harbour's record (name and busy flag), its demolition price and its catchment
 * window.
 */
#include "buildings/hafen.h"

#include "state/binary_stream.h"

namespace {

constexpr int reichweite = 5;

bool eigener_code(int code) { return code >= 33 && code <= 36; }

}  // namespace

Hafen::Hafen(int x, int y) : Stationsanteil(x, y) { besitzer = besitzer_spieler; }

void Hafen::laden(BinaryReader& ein) {
    name_lesen(ein);
    belegt = ein.read_i32(belegt);
}

void Hafen::speichern(BinaryWriter& aus) const {
    name_schreiben(aus);
    aus.write_i32(belegt);
}

int Hafen::abrisskosten(int, int) {
    // A busy harbour is refused before any field is marked.
    if (belegt != 0) return -1;
    abriss_markieren(x, y, seite, seite);
    return abrisspreis;
}

std::optional<Stationsanteil::Fenster> Hafen::einzugsfenster() const {
    if (!eigener_code(gebaeudecode(*this))) return std::nullopt;
    // The window reaches five fields round the 3 x 3 footprint: origin (10, 10) gives 5..17 on
    // both axes.
    return Fenster{x - reichweite, y - reichweite, x + seite - 1 + reichweite, y + seite - 1 + reichweite};
}
