// Laying and removing a long rail on a map full of junctions: the rail builder along a prepared route
// of 250 fields that crosses a lattice of 63 x 63 linked junctions (each crossing made a junction and
// linked in four directions), and the removal of that rail field by field.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "karten_stand.h"
#include "karten_welt.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "state/spieldaten.h"

namespace {

constexpr int linien = 63, abstand = 3, erste_linie = 4;
constexpr int routen_y = erste_linie + 1, routen_start = 2, routenlaenge = 250;

// Flat land with rail lines along x and y every third field: 3,969 crossings, each a linked junction.
void gitter() {
    offenes_land();
    const int ende = erste_linie + (linien - 1) * abstand;
    wegenetz->bauart = Wegart::schiene;
    for (int i = 0; i < linien; ++i) {
        const int k = erste_linie + i * abstand;
        wegenetz->schiene_legen_x(erste_linie, ende, k, 0);
        wegenetz->schiene_legen_y(erste_linie, ende, k, 0);
    }
    for (int x = erste_linie; x <= ende; x += abstand)
        for (int y = erste_linie; y <= ende; y += abstand)
            for (int d : {NORDEN, OSTEN, SUEDEN, WESTEN}) wegenetz->verfolgen_und_verbinden(x, y, d);
}

void route_legen() {
    wegenetz->route_loeschen();
    for (int x = routen_start + routenlaenge; x > routen_start; --x) wegenetz->routenpunkt_einfuegen(x, routen_y);
}

void schiene_bauen(benchmark::State& state) {
    Kartenwelt_bench welt;
    gitter();
    Kartenstand vorher;
    vorher.merken();
    for (auto _ : state) {
        state.PauseTiming();
        vorher.zurueck();
        route_legen();
        state.ResumeTiming();
        wegenetz->schiene_bauen(routen_start, routen_y, routen_start + routenlaenge, routen_y);
    }
    if (wegenetz->knoten_anzahl() != linien * linien + linien) state.SkipWithError("the crossings were not linked");
}
BENCHMARK(schiene_bauen)->Unit(benchmark::kMillisecond);

void schiene_entfernen(benchmark::State& state) {
    Kartenwelt_bench welt;
    gitter();
    route_legen();
    wegenetz->schiene_bauen(routen_start, routen_y, routen_start + routenlaenge, routen_y);
    Kartenstand gebaut;
    gebaut.merken();
    for (auto _ : state) {
        state.PauseTiming();
        gebaut.zurueck();
        state.ResumeTiming();
        for (int x = routen_start; x <= routen_start + routenlaenge; ++x) wegenetz->weg_entfernen(x, routen_y, 0);
    }
    if (wegenetz->knoten_anzahl() != linien * linien) state.SkipWithError("the crossings were not removed");
}
BENCHMARK(schiene_entfernen)->Unit(benchmark::kMillisecond);

}  // namespace
