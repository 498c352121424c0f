// Shortest distances over the junction graph, and the reservation of edges by trains.
#include <algorithm>
#include <limits>

#include "land/richtungen.h"
#include "land/wegenetz.h"

namespace {

// A key never wraps, whatever lengths a file brought.
int32_t summe(int32_t d, int32_t laenge) {
    const int64_t f = static_cast<int64_t>(d) + laenge;
    return static_cast<int32_t>(std::clamp<int64_t>(f, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void Wegenetz::offen_einfuegen(int k, int schluessel) { offen.einfuegen(k, schluessel); }
int Wegenetz::offen_aktualisieren(int k, int schluessel) { return offen.aktualisieren(k, schluessel); }
Suchknoten Wegenetz::offen_entnehmen() { return offen.entnehmen(); }

// Only a search writes a state, and it notes each junction it first reaches.
void Wegenetz::zustand_zuruecksetzen() {
    for (const int32_t n : beruehrt) zustand[static_cast<size_t>(n)] = Knotenzustand{};
    beruehrt.clear();
}

void Wegenetz::entfernungen_berechnen(int a) {
    zustand_zuruecksetzen();
    if (a > 0) entfernungen(a);
}

void Wegenetz::entfernungen_berechnen_ohne(int a, int b) {
    zustand_zuruecksetzen();
    if (a > 0) entfernungen_ohne(a, b);
}

void Wegenetz::entfernungen(int a) { suchen(a, 0); }
void Wegenetz::entfernungen_ohne(int a, int b) { suchen(a, b); }

// ohne: the junction never entered and never left over a reserved edge; 0 for none.
void Wegenetz::suchen(int a, int ohne) {
    if (a < 1 || a > knoten_hoechstzahl) return;
    ++suchen_gezaehlt;
    offen_einfuegen(a, 0);
    for (Suchknoten c = offen_entnehmen(); c.knoten != 0; c = offen_entnehmen()) {
        Knotenzustand& erreicht = zustand[static_cast<size_t>(c.knoten)];
        if (erreicht.entfernung == unerreicht) beruehrt.push_back(c.knoten);
        erreicht.entfernung = c.schluessel;
        const Knoten* k = knoten_bei(c.knoten);
        if (k == nullptr) continue;
        for (int i = 0; i < knoten_slots; ++i) {
            const int32_t e = k->ziel[static_cast<size_t>(i)];
            if (e < 1 || e > knoten_hoechstzahl) continue;
            if (ohne != 0 && (e == ohne || (c.knoten == ohne && k->belegt[static_cast<size_t>(i)] == 1))) continue;
            Knotenzustand& z = zustand[static_cast<size_t>(e)];
            if (z.entfernung >= 0) continue;
            const int32_t f = summe(c.schluessel, k->laenge[static_cast<size_t>(i)]);
            if (offen_aktualisieren(e, f) == 1) {
                if (z.entfernung == unerreicht) beruehrt.push_back(e);
                z.entfernung = -f;
                z.vorgaenger = c.knoten;
                z.vorgaenger_slot = i;
            }
        }
    }
}

void Wegenetz::kante_markieren(int n, int r, uint8_t wert) {
    const int s = slot_von(r);
    Knoten* k = knoten_bei(n);
    if (s < 0 || k == nullptr) return;
    k->belegt[static_cast<size_t>(s)] = wert;
    // A target without a record has no far end to mark.
    Knoten* m = knoten_bei(k->ziel[static_cast<size_t>(s)]);
    const uint8_t t = k->rueckslot[static_cast<size_t>(s)];
    if (m != nullptr && t < knoten_slots) m->belegt[t] = wert;
}

void Wegenetz::kante_belegen(int n, int r) {
    ++belegungen_gezaehlt;
    kante_markieren(n, r, 1);
}
void Wegenetz::kante_freigeben(int n, int r) { kante_markieren(n, r, 0); }
