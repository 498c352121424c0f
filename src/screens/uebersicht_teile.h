#pragma once
// What the shop and factory overviews share: the selection sort of their orders, the date line, the
// title's type name and the map jump to a listed building.
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/geometry.h"

class Flaeche;

namespace uebersicht {

// Ascending by key as a selection sort: at each position the first strictly smallest key of the rest
// is swapped in, so equal keys keep the order the swaps give them. The keys travel with the positions.
void sortieren(std::span<int32_t> reihenfolge, std::span<int32_t> schluessel);

// "Stand: 15.M\x1drz 1970 " in the third week of March 1970.
std::string datumstext(int woche, int monat, int jahr);
// The page's date line at `feld` copied into `zeile`, the current date written on it.
void datum_schreiben(Flaeche& zeile, const Flaeche& seite, platform::Rect feld);

// The building type's name.
std::string typname(int typ);

// The map jump's first half: the view's selected field on (x, y), the overview zoom left for zoom 1.
void karte_vorbereiten(int x, int y);
// The same on the building's origin. False when the building is gone.
bool karte_vorbereiten(int gebaeude);

}  // namespace uebersicht
