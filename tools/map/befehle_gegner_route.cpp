// A rival's rail routes run by hand: the line's terminals placed as the rival's, the route set-up and
// its slices traced, the states from 160 to the train state or 230 run by the rival's state machine,
// and the route code's single operations. Every command ends with the rival's money and
// its way-building, terrain and demolition rows.
#include <optional>
#include <string>

#include "gegner_routenlauf.h"
#include "kartenlabor.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "rivals/gegner_route_intern.h"
#include "state/statistik.h"

namespace {

// Set only while `verfolgt` runs, so that spur_drucken, which gets no lab of its own, knows where
// to print; while it is null, trace lines are dropped.
Labor* spur_labor = nullptr;

// Reads the slot as the command's first argument and checks it against gegner_anzahl before
// indexing, so every command here takes SLOT first.
Gegner& rivale(Labor& l, Argumente& a) {
    const int slot = a.zahl("the rival slot");
    if (slot < 0 || slot >= gegner_anzahl) throw Laborfehler("rival slots are 0..2");
    return *l.welt.spiel().gegner[static_cast<size_t>(slot)];
}

// Shorthand for the decimal text of any value up to 64 bits, used in every printed line below.
std::string z(int64_t v) { return std::to_string(v); }

// The money and balance rows are indexed by the rival's player number g.spieler, not by its slot;
// the rows show this year's totals.
void konto(Labor& l, const Gegner& g) {
    const auto f = static_cast<size_t>(g.spieler);
    l.drucken("geld " + z(l.welt.spiel().geld[f]) + " wegebau " + z(statistik.bilanz[Bilanzzeile::wege][f].dieses_jahr) +
              " gelaende " + z(statistik.bilanz[Bilanzzeile::gelaende][f].dieses_jahr) + " abriss " +
              z(statistik.bilanz[Bilanzzeile::abriss][f].dieses_jahr));
}

// One line holding the state, the search position, start, goal, last direction, route length,
// back-steps and attempt count, printed after each step so a script can follow the search.
void walker(Labor& l, const Gegner& g) {
    l.drucken("zustand " + z(g.zustand) + " walker " + z(g.such_x) + " " + z(g.such_y) + " start " + z(g.start_x) + " " +
              z(g.start_y) + " ziel " + z(g.ziel_x) + " " + z(g.ziel_y) + " richtung " + z(g.letzte_richtung) + " laenge " +
              z(g.streckenlaenge) + " rueck " + z(g.rueckschritte) + " versuch " + z(g.versuch));
}

// The job's terminal i at entrance (x, y) with orientation r, built and handed to the rival.
void gegner_terminal(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const int i = a.zahl("the terminal index"), x = a.zahl("x"), y = a.zahl("y"), r = a.zahl("the orientation");
    a.fertig();
    // The ranges are checked before anything is built, so a bad index or orientation leaves the
    // map untouched.
    if (i < 0 || i > 2 || r < 0 || r > 3) throw Laborfehler("terminals are 0..2, orientations 0..3");
    // terminal_setzen answers the new building's number; 0 means the building list had no free
    // room.
    const int nummer = gegner_routenlauf::terminal_setzen(g, i, x, y, r);
    if (nummer == 0) throw Laborfehler("no room in the building list");
    l.drucken("gebaeude " + z(nummer));
}

// Trace lines are indented by two spaces so they stand apart from the walker lines printed between
// them.
void spur_drucken(const char* was, int r, int wert) {
    if (spur_labor != nullptr) spur_labor->drucken(std::string("  ") + was + " " + z(r) + " " + z(wert));
}

// Runs `schritt` with the slice trace on.
template <typename Schritt>
void verfolgt(Labor& l, Schritt&& schritt) {
    // The lab is set before the hook is installed and cleared after it is removed, so the hook
    // never runs without a place to print.
    spur_labor = &l;
    gegner_route::spur = spur_drucken;
    schritt();
    gegner_route::spur = nullptr;
    spur_labor = nullptr;
}

void route_vorbereiten(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const int route = a.zahl("the route");
    a.fertig();
    // The set-up runs untraced; the walker and money lines after it show what it set and booked.
    g.route_vorbereiten(route);
    walker(l, g);
    konto(l, g);
}

void route_suchen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const int route = a.zahl("the route");
    // "mal N" repeats the search, once by default; each round starts from the walker's current
    // search position, so rounds carry on from where the last one left the walker.
    const int n = a.wert("mal").value_or(1);
    a.fertig();
    for (int i = 0; i < n; ++i) {
        verfolgt(l, [&] { g.route_suchen(g.such_x, g.such_y, g.ziel_x, g.ziel_y, route); });
        walker(l, g);
    }
    konto(l, g);
}

// On from the route state the rival is in (from 160 when in none) through the rival's state machine to
// the train state 220, the failure 230 or the state `bis`; each working step's line and trace unless
// `leise`.
void gegner_lauf(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const int grenze = a.wert("max").value_or(10000);
    const std::optional<int> bis = a.wert("bis");
    const bool leise = a.schalter("leise");
    a.fertig();
    // routenzustand decides whether the current state belongs to the route code; any other state
    // is replaced by the route's first set-up state before stepping.
    if (!gegner_routenlauf::routenzustand(g.zustand)) g.zustand = gegner_routenlauf::route0_vorbereiten;
    int schritte = 0;
    // With no "bis" the optional is empty, and an int never equals an empty optional, so only the
    // step limit (10000 by default) or a false step answer ends the run.
    for (; schritte < grenze && g.zustand != bis; ++schritte) {
        bool weiter = false;
        if (leise)
            weiter = gegner_routenlauf::schritt(g);
        else
            verfolgt(l, [&] { weiter = gegner_routenlauf::schritt(g); });
        // The break comes before the loop's increment, so the step that answered false is not
        // counted in "schritte".
        if (!weiter) break;
        if (!leise) walker(l, g);
    }
    l.drucken("schritte " + z(schritte) + " zustand " + z(g.zustand));
    konto(l, g);
}

void stapel_drucken(Labor& l, const std::string& name, const Knotenstapel& s) {
    std::string zeile = name;
    // Walks the linked nodes from the head, each as "x,y:direction"; an empty stack prints the
    // name alone.
    for (const Gegner_knoten* k = s.kopf; k != nullptr; k = k->naechster) zeile += " " + z(k->x) + "," + z(k->y) + ":" + z(k->richtung);
    l.drucken(zeile);
}

// Read-only: the rival is const and only the two route stacks and the dead-end stack are printed.
void gegner_stapel(Labor& l, Argumente& a) {
    const Gegner& g = rivale(l, a);
    a.fertig();
    stapel_drucken(l, "strecke0", g.strecke[0]);
    stapel_drucken(l, "strecke1", g.strecke[1]);
    stapel_drucken(l, "sackgassen", g.sackgassen);
}

void weg_suchen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2");
    const bool legen = a.schalter("legen");
    a.fertig();
    // Both ends go through auf_karte before the uint8_t casts below.
    auf_karte(x1, y1);
    auf_karte(x2, y2);
    const int ergebnis = g.weg_suchen(static_cast<uint8_t>(x1), static_cast<uint8_t>(y1), static_cast<uint8_t>(x2), static_cast<uint8_t>(y2));
    // The search's answer, the count it reports and then every stored field, in stored order.
    std::string weg = "weg " + z(ergebnis) + " felder " + z(g.wegfelder_anzahl);
    for (const Wegfeld& w : g.wegfelder) weg += " " + z(w.x) + "," + z(w.y);
    l.drucken(weg);
    if (legen) {
        // `merken` lives for the whole block, so whatever it keeps covers both the way kind chosen
        // for the rival's generation and the laying.
        const gegner_route::Bauart_merken merken;
        wegenetz->bauart_waehlen(g.generation);
        l.drucken(std::string("gelegt ") + (g.weg_legen(x1, y1) ? "ganz" : "nicht"));
    }
    // The found fields are emptied after printing and any laying, so the next command starts with
    // none.
    g.wegfelder_leeren();
    konto(l, g);
}

void richtungen_berechnen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    // an_feld supplies the corner; the answer is the field's way mask read back after the
    // directions are computed.
    an_feld(l, a, [&](int x, int y) {
        g.richtungen_berechnen(x, y);
        return l.welt.spiel().wegmasken[feld_index(x, y)];
    });
}

// A yes/no question answered as 1 or 0; nothing is booked, so no money line follows.
void bruecke_moeglich(Labor& l, Argumente& a) {
    const Gegner& g = rivale(l, a);
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2");
    a.fertig();
    l.drucken(g.bruecke_moeglich(x1, y1, x2, y2) ? "1" : "0");
}

void bruecke_versuchen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const int x = a.zahl("x"), y = a.zahl("y"), r = a.zahl("the direction");
    a.fertig();
    // The same way kind choice as in gegner_weg_suchen with "legen", held for the bridge attempt;
    // the last argument is passed as 0.
    const gegner_route::Bauart_merken merken;
    wegenetz->bauart_waehlen(g.generation);
    l.drucken(z(g.bruecke_versuchen(x, y, r, 0)));
    konto(l, g);
}

void flaeche_pruefen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const int x = a.zahl("x"), y = a.zahl("y"), rx = a.zahl("rx"), ry = a.zahl("ry");
    a.fertig();
    // The check's answer is printed, then the money line, so any booking the check made shows.
    l.drucken(z(g.flaeche_pruefen(x, y, rx, ry)));
    konto(l, g);
}

void umweg_seite(Labor& l, Argumente& a) {
    const Gegner& g = rivale(l, a);
    const int r = a.zahl("the direction"), x = a.zahl("x"), y = a.zahl("y"), zx = a.zahl("zx"), zy = a.zahl("zy");
    a.fertig();
    // Only the answer is printed; the rival is const here.
    l.drucken(z(g.umweg_seite(r, x, y, zx, zy)));
}

void generation(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    // The generation is stored before the range check, so after the error the rival still holds
    // the refused value.
    g.generation = a.zahl("the generation");
    a.fertig();
    if (g.generation < 3 || g.generation > 5) throw Laborfehler("generations are 3..5");
}

// Each entry is the command's name, its argument pattern and its handler; gegnerroutenbefehle
// hands the table out as a span.
constexpr Laborbefehl befehle[] = {
    {"gegner_terminal", "SLOT I X Y R", gegner_terminal},
    {"gegner_generation", "SLOT N", generation},
    {"route_vorbereiten", "SLOT ROUTE", route_vorbereiten},
    {"route_suchen", "SLOT ROUTE [mal N]", route_suchen},
    {"gegner_lauf", "SLOT [bis STATE] [max N] [leise]", gegner_lauf},
    {"gegner_stapel", "SLOT", gegner_stapel},
    {"gegner_weg_suchen", "SLOT X1 Y1 X2 Y2 [legen]", weg_suchen},
    {"richtungen_berechnen", "SLOT X Y", richtungen_berechnen},
    {"bruecke_moeglich", "SLOT X1 Y1 X2 Y2", bruecke_moeglich},
    {"bruecke_versuchen", "SLOT X Y R", bruecke_versuchen},
    {"flaeche_pruefen", "SLOT X Y RX RY", flaeche_pruefen},
    {"umweg_seite", "SLOT R X Y ZX ZY", umweg_seite},
};

}  // namespace

std::span<const Laborbefehl> gegnerroutenbefehle() { return befehle; }
