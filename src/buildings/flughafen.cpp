/*
 * Loads and saves the airport's two words, refuses demolition while either is non-zero, and gives
 * a catchment window reaching five fields past each side of the 5 x 5 footprint.
 */
#include "buildings/flughafen.h"

#include "state/binary_stream.h"

namespace {

constexpr int reichweite = 5;

}  // namespace

Flughafen::Flughafen(int x, int y) : Stationsanteil(x, y) { besitzer = besitzer_spieler; }

void Flughafen::laden(BinaryReader& ein) {
    name_lesen(ein);
    // The saved words are read only to move the stream past them.
    ein.read_i32();
    ein.read_i32();
    belegung = 0;
    zustand = 0;
}

void Flughafen::speichern(BinaryWriter& aus) const {
    name_schreiben(aus);
    aus.write_i32(belegung);
    aus.write_i32(zustand);
}

int Flughafen::abrisskosten(int, int) {
    if (belegung != 0 || zustand != 0) return -1;
    abriss_markieren(x, y, seite, seite);
    return abrisspreis;
}

std::optional<Stationsanteil::Fenster> Flughafen::einzugsfenster() const {
    // Origin (10, 10) gives the window 5..19 in x and in y.
    return Fenster{x - reichweite, y - reichweite, x + seite - 1 + reichweite, y + seite - 1 + reichweite};
}
