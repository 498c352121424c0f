// The way network: the drag-route finder with its wave numbers, the junction table, the walks that
// link and unlink it, the field queries, and the shortest distances with the edge reservations.
#include <algorithm>

#include "kartenlabor.h"
#include "land/kartenvorlage.h"
#include "land/wegenetz.h"

namespace {

// Every command fetches the network through this check, so a missing global network ends the
// command with a Laborfehler instead of a null dereference.
Wegenetz& netz() {
    if (wegenetz == nullptr) throw Laborfehler("no way network");
    return *wegenetz;
}

std::string zahl(int wert) { return std::to_string(wert); }

// Reads one junction number and accepts 0 through knoten_hoechstzahl inclusive; callers that loop
// start at 1, so number 0 passes here but is never listed or given a record.
int knotennummer(Argumente& a) {
    const int n = a.zahl("the junction");
    if (n < 0 || n > knoten_hoechstzahl) throw Laborfehler("junction numbers are 0..4095");
    return n;
}

// ---------------------------------------------------------------- drag route

// Sixteen fields a line, the further lines indented.
void route_drucken(Labor& l) {
    // With no route the single line "route -" is printed and nothing else.
    if (netz().route == nullptr) {
        l.drucken("route -");
        return;
    }
    std::string zeile = "route";
    int n = 0;
    // Walks the linked points through naechster; n counts the points already added, so the line is
    // flushed before the 17th, 33rd and later points, and each further line starts with five
    // spaces to sit under "route". Example: 20 points print 16 on the first line and 4 on the
    // second.
    for (const Routenpunkt* p = netz().route; p != nullptr; p = p->naechster) {
        if (n > 0 && n % 16 == 0) {
            l.drucken(zeile);
            zeile = "     ";
        }
        zeile += " " + zahl(p->x) + "," + zahl(p->y);
        ++n;
    }
    // Flushes the last, possibly partial, line; a non-empty route always leaves at least one point
    // here.
    l.drucken(zeile);
}

template <int (Wegenetz::*suche)(int, int, int, int)>
void weg_suchen(Labor& l, Argumente& a) {
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2");
    a.fertig();
    l.drucken(zahl((netz().*suche)(x1, y1, x2, y2)));
    route_drucken(l);
}

void route(Labor& l, Argumente& a) {
    a.fertig();
    route_drucken(l);
}

void route_loeschen(Labor&, Argumente& a) {
    a.fertig();
    netz().route_loeschen();
}

void bauart_setzen(Labor&, Argumente& a) {
    const int n = a.zahl("the way index");
    a.fertig();
    netz().bauart_setzen(n);
}

// A region's wave numbers, four characters a field, '.' for 0.
void wellen(Labor& l, Argumente& a) {
    // The wave number is the field's laenge(), right-aligned in four characters: 37 becomes "  37"
    // and 0 becomes "   .".
    ueber_bereich(l, a, [&](int x, int y) {
        const int w = l.feld(x, y).laenge();
        const std::string text = w == 0 ? "." : zahl(w);
        return std::string(4 - text.size(), ' ') + text;
    });
}

// The masks the last search wrote, as fixture layer characters.
void wegmasken(Labor& l, Argumente& a) {
    ueber_bereich(l, a, [&](int x, int y) {
        // The mask table is indexed x * karten_groesse + y, with x as the major index, and each
        // mask is shown as its layer character.
        return std::string(1, vorlagen_zeichen(l.welt.spiel().wegmasken[static_cast<size_t>(x * karten_groesse + y)]));
    });
}

// ---------------------------------------------------------------- junctions

void knoten_anlegen(Labor& l, Argumente& a) {
    // The field is checked to be on the map before the network creates the junction, and the
    // network's result is handed back to an_feld.
    an_feld(l, a, [](int x, int y) {
        auf_karte(x, y);
        return netz().knoten_anlegen(x, y);
    });
}

// A bare record at a number, or every free number taken, without a field.
void knoten_satz(Labor&, Argumente& a) {
    const bool alle = a.schalter("alle");
    const int n = alle ? 0 : knotennummer(a);
    a.fertig();
    // With "alle" the loop runs from 1 to knoten_hoechstzahl, otherwise over n alone; k > 0 makes
    // "knoten_satz 0" do nothing, and existing records are kept, because only empty numbers get a
    // default Knoten.
    for (int k = alle ? 1 : n; k <= (alle ? knoten_hoechstzahl : n); ++k)
        if (k > 0 && !netz().knoten[static_cast<size_t>(k)]) netz().knoten[static_cast<size_t>(k)] = std::make_unique<Knoten>();
}

// One end of an edge written as it stands: one-sided edges, targets without a record, damaged values.
void kante_setzen(Labor&, Argumente& a) {
    const int n = knotennummer(a), s = a.zahl("the slot");
    const int ziel = a.zahl("the target"), laenge = a.zahl("the length"), belegt = a.zahl("the reservation");
    const int rueck = a.zahl("the back slot");
    a.fertig();
    // The record must exist and the slot must lie in 0..knoten_slots-1; the four values go into
    // this end only, and the target's back slot is not touched.
    Knoten* k = netz().knoten_bei(n);
    if (k == nullptr || s < 0 || s >= knoten_slots) throw Laborfehler("no junction " + zahl(n) + " with slot " + zahl(s));
    const auto i = static_cast<size_t>(s);
    k->ziel[i] = ziel;
    k->laenge[i] = laenge;
    // Reservation and back slot are narrowed to uint8_t, so a value such as 300 is stored as 44.
    k->belegt[i] = static_cast<uint8_t>(belegt);
    k->rueckslot[i] = static_cast<uint8_t>(rueck);
}

void knoten_verbinden(Labor&, Argumente& a) {
    const int na = a.zahl("junction a"), sa = a.zahl("slot a"), nb = a.zahl("junction b"), sb = a.zahl("slot b");
    const int laenge = a.zahl("the length"), belegt = a.zahl("the reservation");
    a.fertig();
    // Both ends are passed on unchecked; any range handling is left to the network.
    netz().knoten_verbinden(na, sa, nb, sb, laenge, belegt);
}

void knoten_loeschen(Labor&, Argumente& a) {
    const int n = a.zahl("the junction");
    a.fertig();
    netz().knoten_loeschen(n);
}

void kante_loeschen(Labor&, Argumente& a) {
    const int n = a.zahl("the junction"), s = a.zahl("the slot");
    a.fertig();
    netz().kante_loeschen(n, s);
}

void neu_verbinden(Labor&, Argumente& a) {
    const int wert = a.zahl("0 or 1");
    a.fertig();
    netz().neu_verbinden = wert;
}

template <void (Wegenetz::*gang)(int, int, int)>
void gehen(Labor&, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y"), d = a.zahl("the direction");
    a.fertig();
    (netz().*gang)(x, y, d);
}

// The junctions asked for, or every one: number, field, then per slot north, east, south, west
// target/length/reservation/back slot ('-' for none).
void knoten(Labor& l, Argumente& a) {
    std::vector<int> gefragt;
    for (const std::string& w : a.rest()) {
        // Each remaining word is parsed as its own argument list so it gets the same range check,
        // and a bad word throws before anything is printed.
        Argumente nummer({w});
        gefragt.push_back(knotennummer(nummer));
    }
    // Junction-number-to-field table, "-" where no field carries the number; the scan runs x outer
    // and y inner, so the first field found (lowest x, then lowest y) is the one shown.
    std::vector<std::string> felder(knoten_tabelle, "-");
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) {
            const int n = l.feld(x, y).knotennummer();
            if (n > 0 && n <= knoten_hoechstzahl && felder[static_cast<size_t>(n)] == "-") felder[static_cast<size_t>(n)] = zahl(x) + " " + zahl(y);
        }
    bool leer = true;
    for (int n = 1; n <= knoten_hoechstzahl; ++n) {
        const Knoten* k = netz().knoten_bei(n);
        // When numbers were given, all others are skipped; a given number without a record prints
        // "N -", while in the full listing missing records stay silent.
        if (!gefragt.empty() && std::find(gefragt.begin(), gefragt.end(), n) == gefragt.end()) continue;
        if (k == nullptr) {
            if (!gefragt.empty()) l.drucken(zahl(n) + " -");
            continue;
        }
        leer = false;
        std::string zeile = zahl(n) + " (" + felder[static_cast<size_t>(n)] + "):";
        // One group per slot as target/length/reservation/back slot, with kein_rueckslot written
        // as '-'.
        for (size_t s = 0; s < knoten_slots; ++s)
            zeile += " " + zahl(k->ziel[s]) + "/" + zahl(k->laenge[s]) + "/" + zahl(k->belegt[s]) + "/" +
                     (k->rueckslot[s] == kein_rueckslot ? "-" : zahl(k->rueckslot[s]));
        l.drucken(zeile);
    }
    // "keine knoten" is printed only for the full listing when no record exists.
    if (leer && gefragt.empty()) l.drucken("keine knoten");
}

// ---------------------------------------------------------------- queries

template <int (Wegenetz::*abfrage)(int, int, int) const>
void abfrage_drei(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y"), k = a.zahl("the third argument");
    a.fertig();
    // Prints the query's integer result for the field and the third value as given.
    l.drucken(zahl((netz().*abfrage)(x, y, k)));
}

void terminal_art(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { return netz().terminal_art(x, y); });
}

void richtung_passt(Labor& l, Argumente& a) {
    const int r = a.zahl("the direction"), ta = a.zahl("piece a - 1"), tb = a.zahl("piece b - 1");
    a.fertig();
    // Calls the static check with the two pieces exactly as entered, without adjusting them.
    l.drucken(zahl(Wegenetz::richtung_passt(r, ta, tb)));
}

// ---------------------------------------------------------------- distances and reservations

// Every junction that has a record or was reached: distance, predecessor, slot.
void zustand_drucken(Labor& l) {
    for (int n = 1; n <= knoten_hoechstzahl; ++n) {
        const Knotenzustand& z = netz().zustand[static_cast<size_t>(n)];
        // An entry is left out only when it has no record and its distance is still unerreicht, so
        // a junction reached without a record is still printed.
        if (netz().knoten_bei(n) == nullptr && z.entfernung == unerreicht) continue;
        l.drucken(zahl(n) + ": " + zahl(z.entfernung) + " " + zahl(z.vorgaenger) + " " + zahl(z.vorgaenger_slot));
    }
}

void entfernungen(Labor& l, Argumente& a) {
    const int start = a.zahl("the start");
    a.fertig();
    // The distance run fills the network's zustand table, and that table is then printed.
    netz().entfernungen_berechnen(start);
    zustand_drucken(l);
}

void entfernungen_ohne(Labor& l, Argumente& a) {
    const int start = a.zahl("the start"), ohne = a.zahl("the excluded junction");
    a.fertig();
    // Same as entfernungen, with the given junction left out of the run.
    netz().entfernungen_berechnen_ohne(start, ohne);
    zustand_drucken(l);
}

template <void (Wegenetz::*op)(int, int)>
void kante_markieren(Labor&, Argumente& a) {
    const int n = a.zahl("the junction"), r = a.zahl("the direction");
    a.fertig();
    (netz().*op)(n, r);
}

// Each entry is the command word, its argument usage and the handler.
constexpr Laborbefehl befehle[] = {
    {"bauart_setzen", "N", bauart_setzen},
    {"strassenweg_suchen", "X1 Y1 X2 Y2", weg_suchen<&Wegenetz::strassenweg_suchen>},
    {"schienenweg_suchen", "X1 Y1 X2 Y2", weg_suchen<&Wegenetz::schienenweg_suchen>},
    {"route", "", route},
    {"route_loeschen", "", route_loeschen},
    {"wellen", "X Y WIDTH HEIGHT", wellen},
    {"wegmasken", "X Y WIDTH HEIGHT", wegmasken},
    {"knoten_anlegen", "X Y", knoten_anlegen},
    {"knoten_satz", "N|alle", knoten_satz},
    {"kante_setzen", "N SLOT TARGET LENGTH RESERVED BACKSLOT", kante_setzen},
    {"knoten_verbinden", "A SLOT_A B SLOT_B LENGTH RESERVED", knoten_verbinden},
    {"knoten_loeschen", "N", knoten_loeschen},
    {"kante_loeschen", "N SLOT", kante_loeschen},
    {"neu_verbinden", "0|1", neu_verbinden},
    {"verfolgen_und_verbinden", "X Y DIRECTION", gehen<&Wegenetz::verfolgen_und_verbinden>},
    {"von_feld_verbinden", "X Y DIRECTION", gehen<&Wegenetz::von_feld_verbinden>},
    {"verfolgen_und_trennen", "X Y DIRECTION", gehen<&Wegenetz::verfolgen_und_trennen>},
    {"knoten", "[N ...]", knoten},
    {"wegmaske", "X Y LAYER", abfrage_drei<&Wegenetz::wegmaske>},
    {"verbindungsmaske", "X Y LAYER", abfrage_drei<&Wegenetz::verbindungsmaske>},
    {"bezugsrichtung_passt", "X Y DIRECTION", abfrage_drei<&Wegenetz::bezugsrichtung_passt>},
    {"tunnelspur_belegt", "X Y LANE", abfrage_drei<&Wegenetz::tunnelspur_belegt>},
    {"terminal_art", "X Y", terminal_art},
    {"richtung_passt", "DIRECTION A B", richtung_passt},
    {"entfernungen", "A", entfernungen},
    {"entfernungen_ohne", "A B", entfernungen_ohne},
    {"kante_belegen", "N DIRECTION", kante_markieren<&Wegenetz::kante_belegen>},
    {"kante_freigeben", "N DIRECTION", kante_markieren<&Wegenetz::kante_freigeben>},
};

}  // namespace

// The table has static storage, so the returned span stays valid for the program's lifetime.
std::span<const Laborbefehl> wegenetzbefehle() { return befehle; }
