// The vehicle pass at 1024 x 768, zoom 1: 300 road vehicles on the roads in the picture (250 trucks,
// 50 city cars), each a sub-step further at every pass, as the 25-ms step moves them; the pass wipes
// the old rectangles, draws the new ones and copies them to the window.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "platform/core/game_random.h"
#include "support/kartenansicht_umgebung.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"
#include "vehicles/stadtauto.h"

namespace {

void fahrzeugpass(benchmark::State& state) {
    kartenansicht_test::Umgebung u({1024, 768});
    vorgaben->grafiksatz_laden();
    platform::zufall_start(3);
    u.hoehen([](int, int) { return 3; });
    // Roads along x on every other row of the fields around the view's middle (30, 30).
    for (int y = 16; y <= 44; y += 2)
        for (int x = 16; x <= 44; ++x) {
            u.feld(x, y).wegart_setzen(3);
            u.feld(x, y).wegteil_setzen(2);
        }
    u.zeigen(1, 0, 0.0, 8.0);
    // Which road fields a vehicle on them shows on: a truck on each, one pass.
    const auto stellen = [](int x, int y, int n) -> Fahrzeug& {
        Fahrzeug& f = n % 6 == 5 ? static_cast<Fahrzeug&>(fahrzeug_liste.neu<Stadtauto>(x, y, 0))
                                 : fahrzeug_liste.neu<Lkw>(x, y, (n % 4) * 3);
        f.richtung = (n % 2 == 0 ? OSTEN << 4 | WESTEN : WESTEN << 4 | OSTEN);
        f.richtung_neu = f.richtung_alt = f.richtung;
        f.schritt = static_cast<uint8_t>(n % 32);
        f.sichtbar = 1;
        return f;
    };
    fahrzeug_liste.alle_loeschen();
    for (int y = 16; y <= 44; y += 2)
        for (int x = 16; x <= 44; ++x) stellen(x, y, 0);
    u.sicht().fahrzeuge_zeichnen(0);
    std::vector<std::pair<int, int>> im_bild;
    for (const auto& f : fahrzeug_liste.fahrzeuge)
        if (f->bild_rect.links >= 0 && f->bild_rect.rechts <= 1024 && f->bild_rect.oben >= 0 && f->bild_rect.unten <= 768)
            im_bild.emplace_back(f->feld_x, f->feld_y);
    fahrzeug_liste.alle_loeschen();
    // 300 vehicles on those fields, two on a field where there are too few.
    for (int n = 0; n < 300 && !im_bild.empty(); ++n) {
        const auto [x, y] = im_bild[static_cast<size_t>(n) % im_bild.size()];
        stellen(x, y, n);
    }
    u.sicht().fahrzeuge_zeichnen(1);
    for (auto _ : state) {
        for (const auto& f : fahrzeug_liste.fahrzeuge) f->schritt = static_cast<uint8_t>((f->schritt + 1) % 32);
        u.sicht().fahrzeuge_zeichnen(1);
    }
    state.counters["felder_im_bild"] = static_cast<double>(im_bild.size());
    fahrzeug_liste.alle_loeschen();
}
BENCHMARK(fahrzeugpass)->Unit(benchmark::kMillisecond);

}  // namespace
