// The building tool's work on one processed mouse move, without drawing: the marks cleared, the site
// checked (a shop's check rebuilds its city's supply grid), a shop's customers counted, the catchment
// and the footprint marked; for a toy shop over a city of some 6,500 inhabitants and for a rail terminal
// among 20 terminals. Then the bridge and tunnel previews.
#include <benchmark/benchmark.h>

#include <memory>

#include "buildings/gebaeude_errichten.h"
#include "flache_welt.h"
#include "land/karte.h"
#include "land/kartenvorlage.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "sites/markierung.h"

namespace {

using Welt = Flache_welt;

// The map view's preview of the building in hand at (x, y), its catchment `rand` fields around it.
int vorschau(int x, int y, int rand) {
    Spieldaten& s = *spieldaten;
    const Gebaude_typ& t = s.gebaeudetypen[static_cast<size_t>(s.bau_typ + s.bau_drehung)];
    markierung->loeschen();
    const int passt = bauregeln->bauplatz_pruefen(x, y, t.breite, t.hoehe);
    markierung->rechteck(x - rand, y - rand, x + t.breite - 1 + rand, y + t.hoehe - 1 + rand, 2);
    markierung->rechteck(x, y, x + t.breite - 1, y + t.hoehe - 1, passt == 1 ? 1 : 3);
    return passt;
}

// City 1 over (100..126, 100..126): streets every fourth row, houses of classes 1 and 2 between them,
// some 6,500 inhabitants, and four toy shops.
void grossstadt(Welt& w) {
    auto& platz = w.staedte().staedte[0];
    platz = std::make_unique<Stadt>(1, 100, 100);
    for (int x = 100; x < 127; ++x)
        for (int y = 100; y < 127; ++y) {
            Feld& f = feld_an(x, y);
            f.stadtnum_setzen(1);
            if ((y - 100) % 4 == 0) {
                f.wegart_setzen(Wegart::stadtstrasse);
                f.wegteil_setzen(2);
            } else {
                f.wort8_setzen(((x + y) % 10 == 0 ? 12 : 2) + 512);
            }
        }
    for (int i = 0; i < 4; ++i) vorlagengebaeude_setzen({.code = 21, .x = 102 + 6 * i, .y = 105, .stadt = 1});
    platz->einwohner_zaehlen();
}

void BM_LadenVorschauUeberGrossstadt(benchmark::State& state) {
    Welt w;
    grossstadt(w);
    w.spiel().bau_typ = 21;
    w.spiel().bau_drehung = 0;
    int kunden = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vorschau(112, 109, 3));
        kunden = bauregeln->kundenpotential(112, 109, w.spiel().stadt_am_bauplatz, 21, 1);
        benchmark::DoNotOptimize(kunden);
    }
    state.counters["einwohner"] = w.staedte().staedte[0]->stadt_einw;
    state.counters["kunden"] = kunden;
}
BENCHMARK(BM_LadenVorschauUeberGrossstadt)->Unit(benchmark::kMicrosecond);

void BM_BahnterminalVorschauZwischen20Terminals(benchmark::State& state) {
    Welt w;
    // Twenty terminals of all four orientations on a grid 10 fields apart, the site in their midst.
    for (int i = 0; i < 20; ++i) gebaeude_errichten(6 + i % 4, 80 + 10 * (i % 5), 80 + 10 * (i / 5), -1);
    w.spiel().bau_typ = 6;
    w.spiel().bau_drehung = 0;
    for (auto _ : state) benchmark::DoNotOptimize(vorschau(104, 104, 5));
}
BENCHMARK(BM_BahnterminalVorschauZwischen20Terminals)->Unit(benchmark::kMicrosecond);

void BM_BrueckenVorschau(benchmark::State& state) {
    Welt w;
    feld_an(40, 50).teile_diff_setzen(4);
    feld_an(49, 50).teile_diff_setzen(2);
    wegenetz->bauart = Wegart::schiene;
    for (auto _ : state) {
        markierung->loeschen();
        markierung->bruecken_vorschau(40, 50, 49, 50);
        benchmark::DoNotOptimize(markierung->kosten);
    }
}
BENCHMARK(BM_BrueckenVorschau)->Unit(benchmark::kMicrosecond);

void BM_TunnelVorschau(benchmark::State& state) {
    Welt w;
    // A ridge of height 7 over 200 fields east of a ramp at height 4, its far ramp at height 5.
    feld_an(20, 50).teile_diff_setzen(2);
    for (int x = 21; x < 221; ++x) feld_an(x, 50).hoehe_setzen(7);
    feld_an(221, 50).teile_diff_setzen(4);
    feld_an(221, 50).hoehe_setzen(5);
    wegenetz->bauart = Wegart::asphalt;
    for (auto _ : state) {
        markierung->tunnel_vorschau(20, 50);
        benchmark::DoNotOptimize(markierung->kosten);
    }
}
BENCHMARK(BM_TunnelVorschau)->Unit(benchmark::kMicrosecond);

}  // namespace
