#pragma once
// Rivals caught in the middle of their work, laid out by hand as the state machine leaves them, for
// the record and take-over tests; a rival's lists, stacks and cursors in a comparable form; its record.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "rivals/gegner.h"
#include "state/binary_stream.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_abschnitt.h"

namespace gegnerfixturen {

// A line of the rival with its terminals, factory and producer; a train on rail when asked for.
inline Gegner_linie& linie(Gegner& g, Linienliste& liste, int16_t x, int16_t y, bool mit_zug) {
    Gegner_linie& l = *liste.hinzufuegen(x, y);
    l.ladencode = 22;
    l.produkt = 30;
    l.fabrikcode = 17;
    l.quelle = 1;
    l.quellen[1] = {x + 20, y + 4};
    l.fabrik_x = x + 10;
    l.fabrik_y = y;
    for (size_t i = 0; i < 3; ++i) {
        l.terminal_x[i] = x + 3 + 6 * static_cast<int32_t>(i);
        l.terminal_y[i] = y + 3;
        l.terminal_richtung[i] = static_cast<uint8_t>(i);
    }
    l.wert = 1200;
    l.art = 1;
    if (mit_zug) {
        l.zug = &fahrzeug_hinstellen(2, x + 4, y + 3);
        l.zug->besitzer = g.spieler;
    }
    return l;
}

inline void knoten(Knotenstapel& s, int32_t x0, int32_t y, int n, int32_t richtung) {
    for (int i = 0; i < n; ++i) s.legen(x0 + i, y, richtung, {i % 2, 0, 1, 0});
}

// State 180: route 0 half laid with dead ends and backtracks, the job under construction, two lines.
inline void mitten_in_der_strecke(Gegner& g) {
    g.zustand = 180;
    g.ladencode = 22;
    g.stadt = 5;
    g.terminal_nr = 2;
    g.wartezaehler = 40;
    g.generation = 4;
    linie(g, g.linien, 20, 20, true);
    linie(g, g.linien, 60, 20, true);
    g.auftrag = &linie(g, g.auftraege, 100, 100, false);
    knoten(g.strecke[0], 104, 103, 12, 1);
    knoten(g.sackgassen, 110, 110, 3, 0);
    g.start_x = 104;
    g.start_y = 103;
    g.such_x = 115;
    g.such_y = 103;
    g.ziel_x = 130;
    g.ziel_y = 104;
    g.letzte_richtung = 1;
    g.streckenlaenge = 12;
    g.rueckschritte = 3;
}

// State 5: the plot filter's cursor in the middle of six jobs, candidates collected.
inline void mitten_im_filter(Gegner& g) {
    g.zustand = 5;
    g.ladencode = 24;
    g.stadt = 12;
    g.kandidaten_anzahl = 3;
    g.kandidaten[0] = 12;
    g.kandidaten[1] = 3;
    g.kandidaten[2] = 40;
    g.stadt_index = 20;
    g.plan[0] = 1;
    linie(g, g.linien, 150, 150, true);
    for (int i = 0; i < 6; ++i) g.auftraege.hinzufuegen(static_cast<int16_t>(200 + i), 30);
    g.vorgaenger = g.auftraege.erster->naechste;
    g.pruef_auftrag = g.vorgaenger->naechste;
    g.reserviert[3] = 0x77;
}

// State 280: a line being moved to a newer rail kind, its fields collected as pairs; the line cursor on
// the second of three lines, one of which lost its train.
inline void mitten_im_umbau(Gegner& g) {
    g.zustand = 280;
    g.generation = 5;
    linie(g, g.linien, 20, 200, true);
    linie(g, g.linien, 60, 200, false);
    linie(g, g.linien, 100, 200, true);
    g.linie = g.linien.erster->naechste;
    for (int i = 0; i < 40; ++i) g.paare.vorne_einfuegen(20 + i, 203);
}

// One of everything (the base of the damage table): a job under the cursor, a node in each route
// stack, a line with a train under the line cursor, a dead end and a pair. State 180.
inline void gegner_mit_je_einem(Gegner& g) {
    g.zustand = 180;
    g.auftrag = g.auftraege.hinzufuegen(40, 41);
    g.strecke[0].legen(42, 43, 1);
    g.strecke[1].legen(44, 45, 3);
    g.linie = &linie(g, g.linien, 10, 10, true);
    g.sackgassen.legen(46, 47, 0);
    g.paare.vorne_einfuegen(48, 49);
}

// A rival's lists, stacks, pairs and cursors as values: records by shop site, number and train number.
struct Stand {
    int32_t zustand = 0;
    std::vector<std::array<int32_t, 4>> auftraege;
    std::vector<std::array<int32_t, 4>> linien;
    int32_t auftraege_anzahl = 0;
    int32_t linien_anzahl = 0;
    std::array<std::vector<std::array<int32_t, 7>>, 3> stapel;
    std::vector<std::pair<int32_t, int32_t>> paare;
    std::array<int, 4> cursor{};  // places of auftrag, pruef_auftrag, vorgaenger in the jobs, linie in the lines
    bool operator==(const Stand&) const = default;
};

inline Stand stand(const Gegner& g) {
    Stand s;
    s.zustand = g.zustand;
    auto saetze = [](const Linienliste& l) {
        std::vector<std::array<int32_t, 4>> r;
        for (const Gegner_linie* a = l.erster; a != nullptr; a = a->naechste)
            r.push_back({a->laden_x, a->laden_y, a->nummer, a->zug != nullptr ? a->zug->nummer : -1});
        return r;
    };
    s.auftraege = saetze(g.auftraege);
    s.linien = saetze(g.linien);
    s.auftraege_anzahl = g.auftraege.anzahl;
    s.linien_anzahl = g.linien.anzahl;
    const std::array<const Knotenstapel*, 3> stapel{&g.strecke[0], &g.strecke[1], &g.sackgassen};
    for (size_t i = 0; i < stapel.size(); ++i)
        for (const Gegner_knoten* k = stapel[i]->kopf; k != nullptr; k = k->naechster)
            s.stapel[i].push_back({k->x, k->y, k->richtung, k->versucht[0], k->versucht[1], k->versucht[2], k->versucht[3]});
    for (const Paarliste::Paar* p = g.paare.kopf; p != nullptr; p = p->naechstes) s.paare.emplace_back(p->a, p->b);
    s.cursor = {g.auftraege.stelle(g.auftrag), g.auftraege.stelle(g.pruef_auftrag), g.auftraege.stelle(g.vorgaenger),
                g.linien.stelle(g.linie)};
    return s;
}

// The rival's record as the level file holds it.
inline std::vector<uint8_t> satz_von(const Gegner& g) {
    MemoryFile datei;
    BinaryWriter aus(datei);
    g.speichern(aus);
    return datei.bytes();
}

}  // namespace gegnerfixturen
