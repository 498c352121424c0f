// Production's hot paths: a vehicle loading 40 units part by part from 10 (or 12) factories whose stock
// has the denominators 1..10 (1..12), so every piece is 1/2520 (1/27720) unit; and a month's refills of
// 100 raw producers, a quarter of them sawmills felling a tree each.
#include <benchmark/benchmark.h>

#include "buildings/fabrik.h"
#include "buildings/gebaeude_errichten.h"
#include "buildings/lkw_terminal.h"
#include "buildings/rohstoffwerke.h"
#include "flache_welt.h"
#include "land/karte.h"

namespace {

constexpr int schmuck = 29;

using Welt = Flache_welt;

// A truck terminal at (100, 100) and `quellen` jewellery factories around it; each holds a little
// under 6 units of its output with the denominator of its place, 1, 2, ...
void laden(benchmark::State& state) {
    const int quellen = static_cast<int>(state.range(0));
    Welt welt;
    auto& station = dynamic_cast<Lkw_terminal&>(*welt.gebaeude().bei(gebaeude_errichten(0, 100, 100, -1)));
    std::vector<Fabrik*> fabriken;
    for (int x : {94, 97, 101, 104})
        for (int y : {94, 97, 101, 104})
            if (static_cast<int>(fabriken.size()) < quellen)
                fabriken.push_back(&dynamic_cast<Fabrik&>(*welt.gebaeude().bei(gebaeude_errichten(19, x, y, -1))));
    station.einzugsgebiet_aufbauen();
    int geladen = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < fabriken.size(); ++i) {
            const int32_t nenner = static_cast<int32_t>(i + 1);
            fabriken[i]->bestaende()[0] = {schmuck, 6 * nenner - 1, nenner};
        }
        geladen = station.ware_abgeben(schmuck, 40, 0, 0);
        benchmark::DoNotOptimize(geladen);
    }
    if (geladen != 40) state.SkipWithError("not 40 units loaded");
}
BENCHMARK(laden)->Arg(10)->Arg(12)->Unit(benchmark::kMicrosecond);

// 25 each of mines, sawmills, chemical works and steel works; every sawmill has an empty stock and
// store, so each month it fells the tree on the first field of its area, which is planted again.
void rohstoffe_monat(benchmark::State& state) {
    Welt welt;
    std::vector<Saegewerk*> saegewerke;
    int n = 0;
    for (int gx = 0; gx < 10; ++gx)
        for (int gy = 0; gy < 10; ++gy, ++n) {
            const int x = 10 + 24 * gx, y = 10 + 24 * gy, code = 10 + n % 4;
            if (code == 11) {
                Feld& f = feld_an(x - 4, y - 4);
                f.wald_setzen(1);
                f.baum1_setzen(3);
                f.baum2_setzen(5);
            }
            Gebaude_basis& g = *welt.gebaeude().bei(gebaeude_errichten(code, x, y, -1));
            if (code == 11) saegewerke.push_back(&dynamic_cast<Saegewerk&>(g));
        }
    for (auto _ : state) {
        for (Saegewerk* s : saegewerke) {
            s->bestaende = {0, 0, 1};
            s->holzvorrat = 0;
            Feld& f = feld_an(s->x - 4, s->y - 4);
            f.wald_setzen(1);
            f.baum2_setzen(5);
        }
        welt.gebaeude().rohstoffe_takt();
        benchmark::DoNotOptimize(saegewerke.front()->holzvorrat);
    }
    if (saegewerke.front()->holzvorrat != 96 - 24) state.SkipWithError("the sawmill did not fell");
}
BENCHMARK(rohstoffe_monat)->Unit(benchmark::kMicrosecond);

}  // namespace
