/*
 * Helpers of the shop and factory overviews that read the global game data and map view directly:
 * a selection sort over two parallel spans, the date line's text and drawing, a bounds-checked
 * type name, and moving the map view's field onto a place or building.
 */
#include "screens/uebersicht_teile.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "app/datum_geld_anzeige.h"
#include "buildings/gebaeude_liste.h"
#include "gfx/flaeche.h"
#include "screens/laden_angaben.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace uebersicht {

void sortieren(std::span<int32_t> reihenfolge, std::span<int32_t> schluessel) {
    // Only the common length is sorted; extra elements of the longer span stay where they are.
    const size_t n = std::min(reihenfolge.size(), schluessel.size());
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t beste = i;
        for (size_t j = i + 1; j < n; ++j)
            if (schluessel[j] < schluessel[beste]) beste = j;
        std::swap(reihenfolge[i], reihenfolge[beste]);
        std::swap(schluessel[i], schluessel[beste]);
    }
}

std::string datumstext(int woche, int monat, int jahr) {
    // The day is the week's first day, so week 2 gives 15. The month index is wrapped into 0..11
    // even when negative, so -1 picks the last name.
    return "Stand: " + std::to_string(woche * 7 + 1) + "." +
           std::string(monatsnamen_vorgabe[static_cast<size_t>(((monat % 12) + 12) % 12)]) + " " + std::to_string(jahr) +
           " ";
}

void datum_schreiben(Flaeche& zeile, const Flaeche& seite, platform::Rect feld) {
    constexpr uint8_t hell = 10;
    // The page background is copied in first so the new date does not land on the old one.
    zeile.surface().copy(seite.surface(), feld, {0, 0});
    laden_angaben::schreiben(zeile, datumstext(spieldaten->woche, spieldaten->monat, spieldaten->jahr), 0, 0, hell);
}

std::string typname(int typ) {
    if (typ < 0 || static_cast<size_t>(typ) >= spieldaten->gebaeudetypen.size()) return {};
    const Gebaude_typ& t = spieldaten->gebaeudetypen[static_cast<size_t>(typ)];
    // strnlen is bounded by the array size, so a name that fills the whole array still gives a
    // bounded string.
    return {t.name, strnlen(t.name, sizeof t.name)};
}

void karte_vorbereiten(int x, int y) {
    if (spiel_feld == nullptr) return;
    if (spiel_feld->zoom == 16) spiel_feld->zoom = 1;
    spiel_feld->feld_x = x;
    spiel_feld->feld_y = y;
}

bool karte_vorbereiten(int gebaeude) {
    // Without a building list, or when the building is missing, the view stays put and false is
    // returned.
    const Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(gebaeude) : nullptr;
    if (g == nullptr) return false;
    karte_vorbereiten(g->x, g->y);
    return true;
}

}  // namespace uebersicht
