// The map view at 1024 x 768 on a generated world with ways: a full redraw (every field's terrain,
// the composition of the four buffers and the copy to the window) at zoom 1 and 4, and an update with no
// flag set (the back buffer shown again).
#include <benchmark/benchmark.h>

#include "platform/core/game_random.h"
#include "support/kartenansicht_umgebung.h"

namespace {

kartenansicht_test::Umgebung& umgebung() {
    static kartenansicht_test::Umgebung u({1024, 768});
    return u;
}

kartenansicht_test::Umgebung& welt() {
    static const bool fertig = [] {
        kartenansicht_test::Umgebung& u = umgebung();
        platform::zufall_start(7);
        u.land->welt_generieren();
        // A road every eighth row on flat land.
        for (int y = 0; y < 255; y += 8)
            for (int x = 0; x < 255; ++x)
                if (u.feld(x, y).teile_diff() == 0 && u.feld(x, y).hoehe() > 0) {
                    u.feld(x, y).wegart_setzen(3);
                    u.feld(x, y).wegteil_setzen(2);
                }
        return true;
    }();
    (void)fertig;
    return umgebung();
}

void ganz_neu_zeichnen(benchmark::State& state) {
    kartenansicht_test::Umgebung& u = welt();
    u.zeigen(static_cast<int>(state.range(0)), 0, 0.0, 107.0);
    for (auto _ : state) u.sicht().nach_sprung();
}
BENCHMARK(ganz_neu_zeichnen)->ArgName("zoom")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void update_ohne_flagge(benchmark::State& state) {
    kartenansicht_test::Umgebung& u = welt();
    u.zeigen(1, 0, 0.0, 107.0);
    for (auto _ : state) u.sicht().ansicht_aktualisieren();
}
BENCHMARK(update_ohne_flagge)->Unit(benchmark::kMicrosecond);

}  // namespace
