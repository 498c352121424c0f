// The way network's two searches at their largest: the drag-route finder over the biggest box, which
// runs whenever the pointer reaches a new field during a drag, and one shortest-distance search over
// a full junction lattice, which every truck runs at each of its stops.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "karten_welt.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "state/spieldaten.h"

namespace {

// Walls along y every fourth column with one gap, alternately at the top and the bottom: the wave
// snakes through the whole box.
void labyrinth() {
    offenes_land();
    for (int x = 2; x <= 250; x += 4)
        for (int y = 0; y < karten_groesse; ++y)
            if (y != ((x / 4) % 2 == 0 ? 1 : 253)) karte_feld(x, y)->teile_diff_setzen(9);
}

void routensuche(benchmark::State& state, void (*karte)()) {
    Kartenwelt_bench welt;
    karte();
    for (auto _ : state) {
        const int gefunden = wegenetz->strassenweg_suchen(0, 0, 254, 254);
        if (gefunden != 1) state.SkipWithError("no route");
        benchmark::DoNotOptimize(wegenetz->route);
    }
}
BENCHMARK_CAPTURE(routensuche, offenes_land, offenes_land)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(routensuche, labyrinth, labyrinth)->Unit(benchmark::kMillisecond);

// 64 x 64 junctions but the last, each linked to its east and south neighbours with lengths 1..10.
void entfernungen(benchmark::State& state) {
    auto netz = std::make_unique<Wegenetz>();
    constexpr int seite = 64;
    const auto nummer = [](int x, int y) { return y * seite + x + 1; };
    for (int n = 1; n <= knoten_hoechstzahl; ++n) netz->knoten[static_cast<size_t>(n)] = std::make_unique<Knoten>();
    std::mt19937 zufall(64);
    std::uniform_int_distribution<int> laenge(1, 10);
    for (int y = 0; y < seite; ++y)
        for (int x = 0; x < seite; ++x) {
            if (nummer(x, y) > knoten_hoechstzahl) continue;
            if (x + 1 < seite && nummer(x + 1, y) <= knoten_hoechstzahl)
                netz->knoten_verbinden(nummer(x, y), 1, nummer(x + 1, y), 3, laenge(zufall), 0);
            if (y + 1 < seite && nummer(x, y + 1) <= knoten_hoechstzahl)
                netz->knoten_verbinden(nummer(x, y), 2, nummer(x, y + 1), 0, laenge(zufall), 0);
        }
    for (auto _ : state) {
        netz->entfernungen_berechnen(1);
        benchmark::DoNotOptimize(netz->zustand[knoten_hoechstzahl].entfernung);
    }
}
BENCHMARK(entfernungen)->Unit(benchmark::kMicrosecond);

}  // namespace
