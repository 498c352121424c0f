// Years of the running game with the rivals at play: the main loop's simulation pass by pass, one per
// game millisecond, nothing drawn, and a report at each year's end.
#include <map>
#include <string>

#include "app/spielschritt.h"
#include "buildings/gebaude_liste.h"
#include "kartenlabor.h"
#include "land/karte.h"
#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr int hoechste_zugschritte = 500'000;  // a rival holding the turn this long is stuck
constexpr int monate_im_verlauf = 12;

// The lab's game clock, kept over commands as the loop's clock runs on.
uint32_t laborzeit = 0;

std::string z(int64_t n) { return std::to_string(n); }

// Where each train stood at the last report, to tell whether it moved since.
std::map<const Fahrzeug*, std::pair<int, int>>& letzte_orte() {
    static std::map<const Fahrzeug*, std::pair<int, int>> orte;
    return orte;
}

void rivale_melden(Labor& l, int slot, const Gegner& g) {
    const Spieldaten& s = l.welt.spiel();
    int gebaeude = 0, fahrzeuge = 0, schienen = 0;
    for (const auto& b : l.welt.gebaeude().gebaeude) gebaeude += b && b->besitzer == g.spieler ? 1 : 0;
    for (const auto& f : fahrzeug_liste.fahrzeuge)
        fahrzeuge += f->art != Fahrzeug::art_stadtauto && f->besitzer == g.spieler ? 1 : 0;
    for (const Feld& f : s.felder) schienen += f.wegart() >= Wegart::schiene && f.wegteil() != 0 && f.spieler() == g.spieler ? 1 : 0;
    l.drucken("gegner " + z(slot) + " zustand " + z(g.zustand) + " geld " + z(s.geld[static_cast<size_t>(g.spieler)]) +
              " linien " + z(g.linien.anzahl) + " gebaeude " + z(gebaeude) + " fahrzeuge " + z(fahrzeuge) + " schienen " + z(schienen));
}

void linie_melden(Labor& l, int slot, const Gegner_linie& li) {
    const Feld* f = karte_feld(li.laden_x, li.laden_y);
    std::string zeile = "linie " + z(slot) + " laden " + z(li.laden_x) + " " + z(li.laden_y) + " stadt " +
                        z(f != nullptr ? f->stadtnum() : 0) + " produkt " + z(li.produkt) + " fabrik " + z(li.fabrik_x) +
                        " " + z(li.fabrik_y);
    if (li.zug == nullptr) {
        zeile += " zug -";
    } else {
        const Fahrzeug& zug = *li.zug;
        auto& orte = letzte_orte();
        const std::pair<int, int> ort{zug.feld_x, zug.feld_y};
        const auto alt = orte.find(&zug);
        const bool bewegt = alt == orte.end() || alt->second != ort;
        orte[&zug] = ort;
        zeile += " zug " + z(zug.nummer) + " modell " + z(zug.modell) + " wegart " + z(zug.wegart) + " bewegt " + z(bewegt ? 1 : 0);
    }
    Gebaude_basis* laden = f != nullptr ? l.welt.gebaeude().bei(f->geb_num()) : nullptr;
    int geliefert = 0, umsatz = 0;
    if (laden != nullptr)
        for (int m = 0; m < monate_im_verlauf; ++m) {
            geliefert += laden->geliefert_verlauf(m, li.produkt);
            umsatz += laden->gewinn_verlauf(m, li.produkt);
        }
    zeile += " geliefert " + z(geliefert) + " verkauft " + z(laden != nullptr ? laden->verkauft(li.produkt) : 0) + " umsatz " + z(umsatz);
    l.drucken(zeile);
}

void jahresbericht(Labor& l, int jahr) {
    l.drucken("jahr " + z(jahr));
    const Spieldaten& s = l.welt.spiel();
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        const Gegner* g = s.gegner[static_cast<size_t>(slot)].get();
        if (g == nullptr) continue;
        rivale_melden(l, slot, *g);
        for (const Gegner_linie* li = g->linien.erster; li != nullptr; li = li->naechste) linie_melden(l, slot, *li);
    }
}

// jahre N: the game runs N years on; at each year's end the report. A rival holding the turn for more
// than 500,000 steps stops the run.
void jahre(Labor& l, Argumente& a) {
    const int anzahl = a.zahl("the number of years");
    a.fertig();
    Spieldaten& s = l.welt.spiel();
    s.spiel_beendet = 0;  // the years of a running game
    int am_zug = -1, zugschritte = 0;
    for (int erlebt = 0; erlebt < anzahl;) {
        const int jahr = s.jahr;
        const bool schritt = simulation_schritt(++laborzeit);
        if (schritt && s.gegner_am_zug >= 0 && s.gegner_am_zug == am_zug) {
            if (++zugschritte > hoechste_zugschritte)
                throw Laborfehler("rival " + z(am_zug) + " held the turn for more than 500000 steps in state " +
                                  z(s.gegner[static_cast<size_t>(am_zug)]->zustand));
        } else if (schritt) {
            am_zug = s.gegner_am_zug;
            zugschritte = 0;
        }
        if (s.jahr != jahr) {
            jahresbericht(l, jahr);
            ++erlebt;
        }
    }
}

constexpr Laborbefehl befehle[] = {
    {"jahre", "N", jahre},
};

}  // namespace

std::span<const Laborbefehl> jahresbefehle() { return befehle; }
