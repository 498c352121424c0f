#pragma once
// A rival loaded with work: finished lines with trains, a long job list, two long route stacks, dead
// ends and conversion pairs, for the record and take-over benchmarks.
#include <cstdint>
#include <memory>

#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_abschnitt.h"

// A game with its catalogues and the three rivals of profiles 0..2, behind the process-wide pointer.
inline std::unique_ptr<Spieldaten> spiel_mit_gegnern() {
    auto d = std::make_unique<Spieldaten>();
    spieldaten = d.get();
    const Vorgabedaten vorgaben(*d);
    for (int slot = 0; slot < gegner_anzahl; ++slot) d->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
    return d;
}

struct Gegnerlast {
    int linien = 0;
    int auftraege = 0;
    int knoten = 0;  // per route stack
    int sackgassen = 0;
    int paare = 0;
};

// The rival's lists replaced by `last`; each line gets a new train on rail owned by the rival.
inline void gegner_fuellen(Gegner& g, const Gegnerlast& last) {
    g.auftraege.leeren();
    g.linien.leeren();
    for (Knotenstapel& s : g.strecke) s.leeren();
    g.sackgassen.leeren();
    g.paare.leeren();
    const auto feld = [](int i) { return static_cast<int16_t>(i % 250); };
    for (int i = 0; i < last.linien; ++i) {
        Gegner_linie& l = *g.linien.hinzufuegen(feld(i), feld(i / 250 + 7));
        l.ladencode = 22;
        l.produkt = 30;
        l.fabrikcode = 17;
        l.fabrik_x = feld(i + 10);
        l.fabrik_y = 7;
        l.zug = &fahrzeug_hinstellen(2 + g.generation - 3, feld(i), 200);
        l.zug->besitzer = g.spieler;
    }
    for (int i = 0; i < last.auftraege; ++i) g.auftraege.hinzufuegen(feld(i), feld(i / 250 + 20));
    for (Knotenstapel& s : g.strecke)
        for (int i = 0; i < last.knoten; ++i) s.legen(feld(i), feld(i / 250 + 40), i % 4, {1, 0, i % 2, 0});
    for (int i = 0; i < last.sackgassen; ++i) g.sackgassen.legen(feld(i), feld(i / 250 + 60), 0);
    for (int i = 0; i < last.paare; ++i) g.paare.vorne_einfuegen(feld(i), feld(i / 250 + 80));
    g.auftrag = g.pruef_auftrag = g.auftraege.erster;
    g.linie = g.linien.erster;
    g.zustand = 180;
}
