// A rival's trains: the purchase for a new or converted line, the locomotive renewal, and letting go
// of a train that left the game.
#include "rivals/gegner_zuege.h"

#include <unordered_set>

#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_kauf.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/zug.h"

namespace {

constexpr int halte_der_linie = 3;
// Stops 0, 1, 2 of a rival's train: raw-material terminal, factory terminal, shop terminal.
constexpr int terminal_des_halts[halte_der_linie] = {1, 2, 0};

const Fahrzeug_typ& fahrzeugtyp(int modell) { return spieldaten->fahrzeugtypen[static_cast<size_t>(modell)]; }

// The stop of terminal i: the field beside its building's origin in the terminal's orientation; empty
// when no building stands on the terminal's field.
Haltepunkt terminalhalt(const Gegner_linie& l, int i) {
    Haltepunkt h;
    const size_t n = static_cast<size_t>(i);
    const Feld* f = karte_feld(l.terminal_x[n], l.terminal_y[n]);
    const Gebaude_basis* g = f != nullptr && gebaude_liste != nullptr ? gebaude_liste->bei(f->geb_num()) : nullptr;
    if (g == nullptr) return h;
    constexpr int dx[4] = {0, 1, 0, -1};
    constexpr int dy[4] = {-1, 0, 1, 0};
    const int r = l.terminal_richtung[n] & 3;
    h.x[0] = static_cast<uint8_t>(g->x + dx[r]);
    h.y[0] = static_cast<uint8_t>(g->y + dy[r]);
    return h;
}

void auftraege_setzen(Fahrzeug& f, int halt, int produkt) {
    for (Ladeauftrag& a : f.ladeauftraege[static_cast<size_t>(halt)]) a.produkt = static_cast<uint8_t>(produkt);
}

// The raw material the line's product is made of; none for a product outside the catalogue.
int rohstoff(int produkt) {
    if (produkt < 0 || produkt >= produkt_anzahl) return Ladeauftrag::kein_produkt;
    return spieldaten->produkte[static_cast<size_t>(produkt)].eingaenge[0];
}

// Every job and line of every rival whose train `weg` names lets go of it.
template <typename Weg>
void linien_loesen(Weg&& weg) {
    if (spieldaten == nullptr) return;
    for (auto& g : spieldaten->gegner) {
        if (g == nullptr) continue;
        for (Linienliste* liste : {&g->linien, &g->auftraege})
            for (Gegner_linie* l = liste->erster; l != nullptr; l = l->naechste)
                if (l->zug != nullptr && weg(l->zug)) l->zug = nullptr;
    }
}

}  // namespace

int Gegner::lokmodell(int wegart) {
    const Modellreihe reihe = lokreihe(wegart);
    if (reihe.anzahl == 0) return -1;
    int modell = reihe.erstes;
    for (int m = reihe.erstes; m < reihe.erstes + reihe.anzahl; ++m)
        if (modell_angeboten(m)) modell = m;
    return modell;
}

void Gegner::zug_kaufen(Gegner_linie& l) {
    const int wegart = generation + 1;
    const int modell = lokmodell(wegart);
    if (modell < 0) return;
    // End 0 of the raw-material terminal's platform row.
    int x = l.terminal_x[1], y = l.terminal_y[1];
    if (l.terminal_richtung[1] == 1) ++x;
    if (l.terminal_richtung[1] == 2) ++y;
    Zug& zug = fahrzeug_liste.neu<Zug>(x, y, modell, wegart);
    kauf_buchen(spieler, fahrzeugtyp(modell).preis, Bilanzzeile::fahrzeuge, 1);
    for (int i = 0; i < halte_der_linie; ++i) zug.halte[static_cast<size_t>(i)] = terminalhalt(l, terminal_des_halts[i]);
    zug.halteanzahl = halte_der_linie;
    zug.halt_haken[0] = 1;  // wait at the raw-material terminal until full
    auftraege_setzen(zug, 0, rohstoff(l.produkt));
    auftraege_setzen(zug, 1, l.produkt);
    zug.besitzer = spieler;
    zug.ladeplan_neu = 1;
    l.zug = &zug;
}

void Gegner::zuege_kaufen() {
    if (auftrag != nullptr) zug_kaufen(*auftrag);
}

void Gegner::fahrzeuge_kaufen() {
    if (linie != nullptr) zug_kaufen(*linie);
    zug_abgeben();
}

bool Gegner::lok_erneuern() {
    if (linie == nullptr || linie->zug == nullptr) return false;
    Fahrzeug& zug = *linie->zug;
    const int beste = lokmodell(zug.wegart);
    if (beste < 0 || zug.modell >= beste) return false;
    if (spieldaten->geld[static_cast<size_t>(spieler)] <= fahrzeugtyp(beste).preis) return false;
    modell_wechseln(zug, beste, spieler);
    zug_abgeben();
    return true;
}

void gegner_zug_vergessen(const Fahrzeug& f) {
    linien_loesen([&f](const Fahrzeug* zug) { return zug == &f; });
}

void gegner_zuege_vergessen(const std::forward_list<std::unique_ptr<Fahrzeug>>& liste) {
    std::unordered_set<const Fahrzeug*> weg;
    for (const auto& f : liste) weg.insert(f.get());
    linien_loesen([&weg](const Fahrzeug* zug) { return weg.contains(zug); });
}
