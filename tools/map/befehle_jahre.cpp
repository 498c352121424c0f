// Years of the running game with the rivals at play: the main loop's simulation pass by pass, one per
// game millisecond, nothing drawn, and a report at each year's end.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "buildings/gebaeude_liste.h"
#include "kartenlabor.h"
#include "land/karte.h"
#include "rivals/gegner.h"
#include "simulation/spielschritt.h"
#include "state/produkt.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr int hoechste_zugschritte = 500'000;  // a rival holding the turn this long is stuck
constexpr int monate_im_verlauf = 12;

std::string z(int64_t n) { return std::to_string(n); }

// Fields each vehicle (by number) moved since the last report, counted at every vehicle step.
struct Fahrwege {
    std::map<int, std::pair<int, int>> orte;
    std::map<int, int> felder;

    void zaehlen() {
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            if (f->art == Fahrzeug::art_stadtauto) continue;
            const std::pair<int, int> ort{f->feld_x, f->feld_y};
            const auto [alt, neu] = orte.try_emplace(f->nummer, ort);
            if (!neu && alt->second != ort) {
                felder[f->nummer] += std::abs(ort.first - alt->second.first) + std::abs(ort.second - alt->second.second);
                alt->second = ort;
            }
        }
    }
};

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

void linie_melden(Labor& l, int slot, const Gegner_linie& li, const Fahrwege& wege) {
    const Feld* f = karte_feld(li.laden_x, li.laden_y);
    std::string zeile = "linie " + z(slot) + " laden " + z(li.laden_x) + " " + z(li.laden_y) + " stadt " +
                        z(f != nullptr ? f->stadtnum() : 0) + " produkt " + z(li.produkt) + " fabrik " + z(li.fabrik_x) +
                        " " + z(li.fabrik_y);
    if (li.zug == nullptr) {
        zeile += " zug -";
    } else {
        const Fahrzeug& zug = *li.zug;
        const auto bewegt = wege.felder.find(zug.nummer);
        zeile += " zug " + z(zug.nummer) + " modell " + z(zug.modell) + " wegart " + z(zug.wegart) + " bewegt " +
                 z(bewegt == wege.felder.end() ? 0 : bewegt->second);
    }
    Gebaude_basis* laden = f != nullptr ? l.welt.gebaeude().bei(f->geb_num()) : nullptr;
    // All the shop's goods: an extension changes the line's product, and the old one sold this year too.
    int geliefert = 0, verkauft = 0, umsatz = 0;
    for (int p = 0; laden != nullptr && p < produkt_anzahl; ++p) {
        verkauft += laden->verkauft(p);
        for (int m = 0; m < monate_im_verlauf; ++m) {
            geliefert += laden->geliefert_verlauf(m, p);
            umsatz += laden->gewinn_verlauf(m, p);
        }
    }
    zeile += " geliefert " + z(geliefert) + " verkauft " + z(verkauft) + " umsatz " + z(umsatz);
    l.drucken(zeile);
}

void jahresbericht(Labor& l, int jahr, const Fahrwege& wege) {
    l.drucken("jahr " + z(jahr));
    const Spieldaten& s = l.welt.spiel();
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        const Gegner* g = s.gegner[static_cast<size_t>(slot)].get();
        if (g == nullptr) continue;
        rivale_melden(l, slot, *g);
        for (const Gegner_linie* li = g->linien.erster; li != nullptr; li = li->naechste) linie_melden(l, slot, *li, wege);
    }
}

// The running game pass by pass until `weiter` answers false after a pass; `weiter` sees the fields
// moved so far. A rival holding the turn for more than 500,000 steps stops the run.
template <typename Weiter>
void laufen(Labor& l, Weiter&& weiter) {
    Spieldaten& s = l.welt.spiel();
    s.spiel_beendet = 0;  // the years of a running game
    // The clock goes on from the last step the loop's clocks saw: every step falls due as if it had run on.
    uint32_t uhr = std::max({s.uhr.gegner.letzter, s.uhr.fahrzeuge.letzter, s.uhr.takt.letzter});
    Fahrwege wege;
    wege.zaehlen();
    int am_zug = -1, zugschritte = 0;
    do {
        const bool schritt = simulation_schritt(++uhr);
        if (s.uhr.fahrzeuge.letzter == uhr) wege.zaehlen();
        if (schritt && s.gegner_am_zug >= 0 && s.gegner_am_zug == am_zug) {
            if (++zugschritte > hoechste_zugschritte)
                throw Laborfehler("rival " + z(am_zug) + " held the turn for more than 500000 steps in state " +
                                  z(s.gegner[static_cast<size_t>(am_zug)]->zustand));
        } else if (schritt) {
            am_zug = s.gegner_am_zug;
            zugschritte = 0;
        }
    } while (weiter(wege));
}

// jahre N: the game runs N years on; at each year's end the report.
void jahre(Labor& l, Argumente& a) {
    const int anzahl = a.zahl("the number of years");
    a.fertig();
    const Spieldaten& s = l.welt.spiel();
    int jahr = s.jahr, erlebt = 0;
    laufen(l, [&](Fahrwege& wege) {
        if (s.jahr == jahr) return true;
        jahresbericht(l, jahr, wege);
        wege.felder.clear();
        jahr = s.jahr;
        return ++erlebt < anzahl;
    });
}

const Gegner& rivale(Labor& l, int slot) {
    const Spieldaten& s = l.welt.spiel();
    if (slot < 0 || slot >= gegner_anzahl || s.gegner[static_cast<size_t>(slot)] == nullptr) throw Laborfehler("no rival in slot " + z(slot));
    return *s.gegner[static_cast<size_t>(slot)];
}

// The game runs on until `erreicht` holds after a pass, for at most two years.
template <typename Erreicht>
void bis(Labor& l, const std::string& was, Erreicht&& erreicht) {
    const Spieldaten& s = l.welt.spiel();
    const int ende = s.jahr + 2;
    laufen(l, [&](Fahrwege&) {
        if (s.jahr >= ende) throw Laborfehler(was + " not reached in two years");
        if (!erreicht()) return true;
        l.drucken("datum " + z(s.jahr) + " " + z(s.monat));
        return false;
    });
}

// bis_linie SLOT: the game runs on until the rival in the slot finishes a line with its train; prints
// the date and the new line as `jahre` reports it (moved: 0, no report lies between).
void bis_linie(Labor& l, Argumente& a) {
    const int slot = a.zahl("the rival slot");
    a.fertig();
    const Gegner& g = rivale(l, slot);
    const int vorher = g.linien.anzahl;
    bis(l, "a new line of rival " + z(slot), [&] { return g.linien.anzahl != vorher && g.linien.erster->zug != nullptr; });
    linie_melden(l, slot, *g.linien.erster, Fahrwege{});
}

// bis_zustand SLOT STATE: the game runs on until the rival in the slot is in the state; prints the date.
void bis_zustand(Labor& l, Argumente& a) {
    const int slot = a.zahl("the rival slot"), zustand = a.zahl("the state");
    a.fertig();
    const Gegner& g = rivale(l, slot);
    bis(l, "state " + z(zustand) + " of rival " + z(slot), [&] { return g.zustand == zustand; });
}

// wochen N: the game runs N ticks on, without a report.
void wochen(Labor& l, Argumente& a) {
    const int anzahl = a.zahl("the number of weeks");
    a.fertig();
    const Spieldaten& s = l.welt.spiel();
    int woche = s.woche, erlebt = 0;
    laufen(l, [&](Fahrwege&) {
        if (s.woche == woche) return true;
        woche = s.woche;
        return ++erlebt < anzahl;
    });
}

constexpr Laborbefehl befehle[] = {
    {"jahre", "N", jahre},
    {"bis_linie", "SLOT", bis_linie},
    {"bis_zustand", "SLOT STATE", bis_zustand},
    {"wochen", "N", wochen},
};

}  // namespace

void spiel_laufen(Labor& l, const std::function<bool()>& weiter) {
    laufen(l, [&](Fahrwege&) { return weiter(); });
}

std::span<const Laborbefehl> jahresbefehle() { return befehle; }
