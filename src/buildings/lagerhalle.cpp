/*
 * Keeps the warehouse's 15 stock entries, each a product with an exact fraction of units, and
 * answers the station calls against them. An entry with product -1 is free: nimmt_an claims the
 * first free one for a new product, and ware_annehmen and ware_abgeben then add to or take from
 * the entry that produkt_platz finds. The entries are saved and checked in array order.
 */
#include "buildings/lagerhalle.h"

#include <algorithm>

#include "land/karte.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"

Lagerhalle_gross::Lagerhalle_gross(int x, int y) : Gebaude_basis(x, y) {
    besitzer = besitzer_spieler;
    bestaende.fill({-1, 0, 0});
}

void Lagerhalle_gross::laden(BinaryReader& ein) {
    for (Bestand& b : bestaende) b.lesen(ein);
    // The owner follows the player on the origin field; off the map the constructor's player owner
    // stays.
    if (const Feld* f = karte_feld(x, y)) besitzer = static_cast<uint8_t>(f->spieler());
}

void Lagerhalle_gross::speichern(BinaryWriter& aus) const {
    for (const Bestand& b : bestaende) b.schreiben(aus);
}

Pruefung Lagerhalle_gross::satz_pruefen(BinaryReader& ein) {
    Pruefung ergebnis = Pruefung::gut;
    for (int i = 0; i < eintraege; ++i)
        if (const Pruefung p = Bestand::pruefen(ein); p != Pruefung::gut && ergebnis == Pruefung::gut) ergebnis = p;
    // A short record outweighs any fault found in the entries.
    return ein.short_read() ? Pruefung::kurz : ergebnis;
}

int Lagerhalle_gross::produkt_platz(int produkt) {
    const auto it = std::find_if(bestaende.begin(), bestaende.end(), [produkt](const Bestand& b) { return b.produkt == produkt; });
    return it == bestaende.end() ? -1 : static_cast<int>(it - bestaende.begin());
}

int Lagerhalle_gross::nimmt_an(int produkt) {
    if (produkt == -1) return 0;
    if (produkt_platz(produkt) >= 0) return 1;
    const int frei = freier_platz();
    if (frei < 0) return 0;
    bestaende[static_cast<size_t>(frei)] = {produkt, 0, 1};
    return 1;
}

int Lagerhalle_gross::ware_annehmen(int produkt, int menge, int teile) {
    if (nimmt_an(produkt) == 0) return 0;
    bestaende[static_cast<size_t>(produkt_platz(produkt))].zugang(menge, teile);
    return menge;
}

int Lagerhalle_gross::ware_abgeben(int produkt, int menge, int teile, int /*zahler*/) {
    // Product -1 is refused here because produkt_platz(-1) would find a free entry and take from
    // it.
    const int platz = produkt == -1 ? -1 : produkt_platz(produkt);
    if (platz < 0) return 0;
    bestaende[static_cast<size_t>(platz)].abgang(menge, teile);
    return menge;
}

int Lagerhalle_gross::bestand(int produkt, int32_t& zaehler, int32_t& nenner) {
    const int platz = produkt == -1 ? -1 : produkt_platz(produkt);
    if (platz < 0) return 0;
    const Bestand& b = bestaende[static_cast<size_t>(platz)];
    return b.melden(zaehler, nenner);
}

void Lagerhalle_gross::stadt_anmelden(int stadt, int faktor) { einflussring(stadt, x, y, seite, seite, 1, -faktor); }

int Lagerhalle_gross::abrisskosten(int, int) {
    abdruck_markieren(x, y, seite, seite);
    return besitzer == besitzer_spieler ? abrisspreis : -1;
}
