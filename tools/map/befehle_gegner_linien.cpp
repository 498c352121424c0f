// A rival's finished lines set up by hand: the newest vehicle made the train of one of its lines, as
// the rival's train purchase leaves it.
#include <string>

#include "kartenlabor.h"
#include "rivals/gegner.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

// gegner_linienzug SLOT PLACE: the list's newest vehicle becomes the train of the line at PLACE (from
// the front), owned by the rival; prints "zug NUMBER".
void gegner_linienzug(Labor& l, Argumente& a) {
    const int slot = a.zahl("the rival slot"), platz = a.zahl("the line's place");
    a.fertig();
    if (slot < 0 || slot >= gegner_anzahl) throw Laborfehler("rival slots are 0..2");
    Gegner& g = *l.welt.spiel().gegner[static_cast<size_t>(slot)];
    Gegner_linie* linie = g.linien.erster;
    for (int i = 0; i < platz && linie != nullptr; ++i) linie = linie->naechste;
    if (linie == nullptr || platz < 0) throw Laborfehler("the rival has no line at that place");
    if (fahrzeug_liste.leer()) throw Laborfehler("no vehicle");
    linie->zug = fahrzeug_liste.fahrzeuge.front().get();
    linie->zug->besitzer = g.spieler;
    l.drucken("zug " + std::to_string(linie->zug->nummer));
}

constexpr Laborbefehl befehle[] = {
    {"gegner_linienzug", "SLOT PLACE", gegner_linienzug},
};

}  // namespace

std::span<const Laborbefehl> gegnerlinienbefehle() { return befehle; }
