// The way network object: the drag route's list and the junction table.
#include "land/wegenetz.h"

#include <string>
#include <vector>

#include "land/karte.h"
#include "platform/headless/script.h"
#include "state/abschnitt_hooks.h"

Wegenetz* wegenetz = nullptr;

Wegenetz::Wegenetz() {
    // The lambda reads the global pointer rather than this, so the dump reports whichever network
    // is current, and an empty section when there is none.
    platform::script::set_dump_section("wegenetz", [] {
        return wegenetz != nullptr ? std::vector<std::string>{"knoten " + std::to_string(wegenetz->knoten_anzahl())}
                                   : std::vector<std::string>{};
    });
}

Wegenetz::~Wegenetz() { route_loeschen(); }

void Wegenetz::routenpunkt_einfuegen(int x, int y) {
    // Each new point is put at the head, so the list runs from the newest point to the oldest.
    route = new Routenpunkt{static_cast<uint8_t>(x), static_cast<uint8_t>(y), route};
}

void Wegenetz::route_loeschen() {
    while (route != nullptr) {
        Routenpunkt* weiter = route->naechster;
        delete route;
        route = weiter;
    }
}

int Wegenetz::knoten_anlegen(int x, int y) {
    Feld* f = karte_feld(x, y);
    if (f == nullptr) return 0;
    // Number 0 is never handed out, so 0 can mean "none": it is returned for a field off the map
    // or when every number up to knoten_hoechstzahl is taken. The field's bits are set only when a
    // number is found.
    for (int n = 1; n <= knoten_hoechstzahl; ++n) {
        if (knoten[static_cast<size_t>(n)]) continue;
        knoten[static_cast<size_t>(n)] = std::make_unique<Knoten>();
        f->knotennummer_setzen(n);
        f->knoten_setzen(1);
        return n;
    }
    return 0;
}

void Wegenetz::knoten_verbinden(int a, int sa, int b, int sb, int laenge, int belegt) {
    Knoten* ka = knoten_bei(a);
    Knoten* kb = knoten_bei(b);
    if (ka == nullptr || kb == nullptr || sa < 0 || sa >= knoten_slots || sb < 0 || sb >= knoten_slots) return;
    const auto i = static_cast<size_t>(sa);
    const auto j = static_cast<size_t>(sb);
    // A slot that already leads to b keeps its link unless neu_verbinden is 1. Otherwise both ends
    // are written alike, and each end stores the other end's slot in rueckslot.
    if (ka->ziel[i] == b && neu_verbinden != 1) return;
    ka->ziel[i] = b;
    ka->laenge[i] = laenge;
    ka->belegt[i] = static_cast<uint8_t>(belegt);
    ka->rueckslot[i] = static_cast<uint8_t>(sb);
    kb->ziel[j] = a;
    kb->laenge[j] = laenge;
    kb->belegt[j] = static_cast<uint8_t>(belegt);
    kb->rueckslot[j] = static_cast<uint8_t>(sa);
}

// Only this end of the edge is cleared, and the partner's slot is left as it is.
void Wegenetz::kante_loeschen(int n, int s) {
    Knoten* k = knoten_bei(n);
    if (k == nullptr || s < 0 || s >= knoten_slots) return;
    const auto i = static_cast<size_t>(s);
    k->ziel[i] = 0;
    k->laenge[i] = 0;
    k->belegt[i] = 0;
    k->rueckslot[i] = kein_rueckslot;
}

void Wegenetz::knoten_loeschen(int n) {
    const Knoten* k = knoten_bei(n);
    if (k == nullptr) return;
    // Every slot of a target that points back to n is cleared, repeated slots included. The slots
    // of n itself go away with its record.
    for (int32_t m : k->ziel) {
        // A target without a record is never followed.
        Knoten* km = knoten_bei(m);
        if (km == nullptr) continue;
        for (int s = 0; s < knoten_slots; ++s)
            if (km->ziel[static_cast<size_t>(s)] == n) kante_loeschen(m, s);
    }
    knoten[static_cast<size_t>(n)].reset();
}

void Wegenetz::knoten_freigeben() {
    // Only the records are freed; the junction bits and numbers on the fields stay as they are.
    for (auto& k : knoten) k.reset();
}

int Wegenetz::knoten_anzahl() const {
    int anzahl = 0;
    for (const auto& k : knoten) anzahl += k ? 1 : 0;
    return anzahl;
}

// The junction table's section is the way network's own; without a network an empty table is written,
// and a load walks over the section.
namespace {
// The registration runs during static initialisation, and the bool exists only to make it run.
[[maybe_unused]] const bool knotenabschnitt_angemeldet = [] {
    abschnitt_eigen_anmelden(Abschnitt_eigner::knoten, listenabschnitt(wegenetz, leere_liste_schreiben));
    return true;
}();
}  // namespace
