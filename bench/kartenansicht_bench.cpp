// The map view at 1024 x 768 on a generated world with ways: a full redraw (every field's terrain,
// the composition of the four buffers and the copy to the window) at zoom 1 and 4, an update with no
// flag set (the back buffer shown again), the scroll steps and the hit test.
#include <benchmark/benchmark.h>

#include "app/hauptschleife.h"
#include "controls/randscroll.h"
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

// Edge-zone steps of one kind, each the scroll message and the view update that follows it, alternately
// forward and back so the view stays in the world's middle.
void schritte(benchmark::State& state, int zoom, bool senkrecht, uint32_t hin, uint32_t zurueck) {
    kartenansicht_test::Umgebung& u = welt();
    u.zeigen(zoom, 0, 0.0, 107.0);
    SPIEL_FELD& a = u.sicht();
    uint32_t code = hin;
    for (auto _ : state) {
        senkrecht ? a.OnVScroll(code, 1) : a.OnHScroll(code, 1);
        a.ansicht_aktualisieren();
        code = code == hin ? zurueck : hin;
    }
}

void zeilenschritt(benchmark::State& state) {
    schritte(state, static_cast<int>(state.range(0)), true, SB_LINEDOWN, SB_LINEUP);
}
BENCHMARK(zeilenschritt)->ArgName("zoom")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// A horizontal page step redraws the whole view through the band renderer.
void seitenschritt_quer(benchmark::State& state) { schritte(state, 1, false, SB_PAGERIGHT, SB_PAGELEFT); }
BENCHMARK(seitenschritt_quer)->Unit(benchmark::kMillisecond);

// A mouse move that reaches the hit test, on a field other than the last one, with the forest tool's
// one-field mark.
void trefferprobe(benchmark::State& state) {
    kartenansicht_test::Umgebung& u = welt();
    u.zeigen(1, 0, 0.0, 107.0);
    SPIEL_FELD& a = u.sicht();
    a.werkzeug = WERKZEUG_WALD;
    platform::Cursor& cursor = platform::platform().cursor();
    const platform::Point punkte[2] = {platform::platform().windows().to_screen(a.id(), {300, 300}),
                                       platform::platform().windows().to_screen(a.id(), {500, 420})};
    int i = 0;
    for (auto _ : state) {
        cursor.track(punkte[i]);
        mausbewegung_verarbeitet = u.uhr.now_ms() - 1000;
        a.OnMouseMove(0, {});
        i ^= 1;
        if (a.feld_x < 0) state.SkipWithError("no field under the cursor");
    }
}
BENCHMARK(trefferprobe)->Unit(benchmark::kMicrosecond);
