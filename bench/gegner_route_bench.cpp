// One step of a rival's rail route, the work the main loop gives a rival at most every 10 ms: a laying
// slice with many dead ends recorded, a slice backing out of a long corridor, a slice with a long
// bridge, a refusal that scans both detour sides, the set-up with its short join, a tear-down slice,
// the linking along a long route, and the breadth-first search on its largest box and on the map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "buildings/gebaeude_errichten.h"
#include "flache_welt.h"
#include "karten_stand.h"
#include "land/wegenetz.h"
#include "rivals/gegner.h"

namespace {

Gegner& rivale(Kartenwelt& w) { return *w.spiel().gegner[0]; }

void walker(Gegner& g, int sx, int sy, int x, int y, int zx, int zy, int letzte) {
    g.start_x = sx;
    g.start_y = sy;
    g.such_x = x;
    g.such_y = y;
    g.ziel_x = zx;
    g.ziel_y = zy;
    g.letzte_richtung = letzte;
    g.streckenlaenge = g.rueckschritte = 0;
    g.versuch = 0;
}

void haus(Kartenwelt& w, int x, int y) {
    Feld& f = w.spiel().felder[static_cast<size_t>(x * karten_groesse + y)];
    f.stadtnum_setzen(1);
    f.stadtb_setzen(5);
}

void gleis(int x1, int x2, int y) {
    wegenetz->bauart_waehlen(3);
    wegenetz->schiene_legen_x(x1, x2, y, 1);
}

// Slices of route 0 timed from the same start: the map put back, the walker set, the stack filled
// (bottom first), and `abbau` marks a failed first attempt being torn down.
void scheibe(benchmark::State& state, Kartenwelt& w, const Kartenstand& vorher, int sx, int sy, int x, int y, int zx, int zy, int letzte,
             const std::vector<std::array<int32_t, 3>>& stapel = {}, bool abbau = false) {
    Gegner& g = rivale(w);
    for (auto _ : state) {
        state.PauseTiming();
        vorher.zurueck();
        walker(g, sx, sy, x, y, zx, zy, letzte);
        if (abbau) {
            g.versuch = 1;
            g.streckenlaenge = Gegner::streckenlaenge_abbau;
        }
        g.strecke[0].leeren();
        for (const auto& k : stapel) g.strecke[0].legen(k[0], k[1], k[2]);
        state.ResumeTiming();
        g.route_suchen(x, y, zx, zy, 0);
    }
}

void legen_mit_sackgassen(benchmark::State& state) {
    Flache_welt w;
    for (int i = 0; i < 1000; ++i) rivale(w).sackgassen.legen(150 + i % 50, 150 + i / 50, 0);
    gleis(20, 20, 20);
    Kartenstand vorher;
    vorher.merken();
    scheibe(state, w, vorher, 20, 20, 20, 20, 100, 20, 1);
    if (rivale(w).such_x != 21) state.SkipWithError("no field laid");
}
BENCHMARK(legen_mit_sackgassen)->Unit(benchmark::kMicrosecond);

// A corridor of 60 laid fields between two rows of houses, closed at its end: the walker at its tip
// backs out field by field to the origin, the target lying 70 fields south.
void zurueck_aus_dem_kamm(benchmark::State& state) {
    Flache_welt w;
    for (int x = 21; x <= 81; ++x) {
        haus(w, x, 99);
        haus(w, x, 101);
    }
    haus(w, 81, 100);
    gleis(20, 80, 100);
    std::vector<std::array<int32_t, 3>> stapel;
    for (int x = 20; x < 80; ++x) stapel.push_back({x, 100, 1});
    Kartenstand vorher;
    vorher.merken();
    scheibe(state, w, vorher, 20, 100, 80, 100, 20, 170, 1, stapel);
    if (rivale(w).rueckschritte < 60) state.SkipWithError("the walker did not back out");
}
BENCHMARK(zurueck_aus_dem_kamm)->Unit(benchmark::kMicrosecond);

// A ramp down to a river eight fields wide at height 1: the walker bridges nine fields.
void bruecke_neun(benchmark::State& state) {
    Flache_welt w;
    for (Feld& f : w.spiel().felder) f.hoehe_setzen(1);
    for (int x = 31; x <= 38; ++x)
        for (int y = 0; y < karten_groesse; ++y) {
            Feld& f = w.spiel().felder[static_cast<size_t>(x * karten_groesse + y)];
            f.hoehe_setzen(0);
            f.teile_art_setzen(0);
        }
    for (int y = 0; y < karten_groesse; ++y) {
        w.spiel().felder[static_cast<size_t>(30 * karten_groesse + y)].teile_diff_setzen(4);
        w.spiel().felder[static_cast<size_t>(39 * karten_groesse + y)].teile_diff_setzen(2);
        w.spiel().felder[static_cast<size_t>(39 * karten_groesse + y)].hoehe_setzen(0);
    }
    gleis(29, 29, 50);
    Kartenstand vorher;
    vorher.merken();
    scheibe(state, w, vorher, 29, 50, 29, 50, 100, 50, 1);
    if (rivale(w).such_x != 39) state.SkipWithError("no bridge");
}
BENCHMARK(bruecke_neun)->Unit(benchmark::kMicrosecond);

// A house ahead and 200 fields to the target: both sides' ten lanes are scanned.
void ablehnung(benchmark::State& state) {
    Flache_welt w;
    haus(w, 31, 50);
    gleis(30, 30, 50);
    Kartenstand vorher;
    vorher.merken();
    scheibe(state, w, vorher, 30, 50, 30, 50, 230, 50, 1);
    if (rivale(w).such_x != 30) state.SkipWithError("the walker did not turn");
}
BENCHMARK(ablehnung)->Unit(benchmark::kMicrosecond);

// Two terminals five fields apart: the short join laid and linked.
void vorbereitung_kurz(benchmark::State& state) {
    Flache_welt w;
    Gegner& g = rivale(w);
    g.auftrag = g.auftraege.hinzufuegen(0, 0);
    for (const auto& [i, x] : {std::pair{0, 20}, {2, 28}}) {
        g.auftrag->terminal_x[static_cast<size_t>(i)] = x;
        g.auftrag->terminal_y[static_cast<size_t>(i)] = 20;
        g.auftrag->terminal_richtung[static_cast<size_t>(i)] = 0;
        gebaeude_errichten(6, x, 20, -1);
    }
    Kartenstand vorher;
    vorher.merken();
    for (auto _ : state) {
        state.PauseTiming();
        vorher.zurueck();
        g.zustand = 160;
        state.ResumeTiming();
        g.route_vorbereiten(0);
    }
    if (g.zustand != 170) state.SkipWithError("no short join");
}
BENCHMARK(vorbereitung_kurz)->Unit(benchmark::kMicrosecond);

// A failed first attempt of 200 fields: one field removed per slice.
void abbau(benchmark::State& state) {
    Flache_welt w;
    gleis(20, 220, 30);
    std::vector<std::array<int32_t, 3>> stapel;
    for (int x = 20; x < 220; ++x) stapel.push_back({x, 30, 1});
    Kartenstand vorher;
    vorher.merken();
    scheibe(state, w, vorher, 20, 30, 220, 30, 240, 30, 1, stapel, true);
    if (rivale(w).such_x != 219) state.SkipWithError("nothing torn down");
}
BENCHMARK(abbau)->Unit(benchmark::kMicrosecond);

// The linking of a route of 200 fields between two junctions.
void verbinden_200(benchmark::State& state) {
    Flache_welt w;
    gleis(20, 220, 40);
    wegenetz->knoten_anlegen(20, 40);
    wegenetz->knoten_anlegen(220, 40);
    Kartenstand vorher;
    vorher.merken();
    for (auto _ : state) {
        state.PauseTiming();
        vorher.zurueck();
        state.ResumeTiming();
        wegenetz->verfolgen_und_verbinden(20, 40, OSTEN);
    }
    const Knoten* k = wegenetz->knoten_bei(w.spiel().felder[static_cast<size_t>(20 * karten_groesse + 40)].knotennummer());
    if (k == nullptr || k->laenge[1] != 200) state.SkipWithError("not linked");
}
BENCHMARK(verbinden_200)->Unit(benchmark::kMicrosecond);

// The largest box the route set-up searches: ends at most 6 fields apart, here 3 and 3, so 23 x 23
// fields; the goal is reached last.
void weg_suchen_groesste_box(benchmark::State& state) {
    Flache_welt w;
    Gegner& g = rivale(w);
    for (auto _ : state) benchmark::DoNotOptimize(g.weg_suchen(100, 100, 103, 103));
    if (g.wegfelder_anzahl != 6) state.SkipWithError("no path");
    g.wegfelder_leeren();
}
BENCHMARK(weg_suchen_groesste_box)->Unit(benchmark::kMicrosecond);

// For comparison the search over nearly the whole map (ends 0 and 254 apart on both axes).
void weg_suchen_ganze_karte(benchmark::State& state) {
    Flache_welt w;
    Gegner& g = rivale(w);
    for (auto _ : state) benchmark::DoNotOptimize(g.weg_suchen(0, 0, 254, 254));
    g.wegfelder_leeren();
}
BENCHMARK(weg_suchen_ganze_karte)->Unit(benchmark::kMillisecond);

}  // namespace
