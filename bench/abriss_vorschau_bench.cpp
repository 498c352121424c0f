// The demolish tool's price line on every mouse move: a 10 x 10 rectangle on a map full of roads with
// 1,000 buildings, each asked to forget its marks before the count.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/abriss_vorschau.h"
#include "buildings/gebaeude_liste.h"
#include "karten_welt.h"
#include "land/karte.h"

namespace {

// A 2 x 2 building that prices itself and marks its fields, as the building classes do.
class Abrissgebaeude : public Gebaude_basis {
public:
    using Gebaude_basis::Gebaude_basis;
    int abrisskosten(int, int) override {
        for (int fx = x; fx < x + 2; ++fx)
            for (int fy = y; fy < y + 2; ++fy) feld_an(fx, fy).laenge_setzen(1);
        return 25'000;
    }
    void abriss_zuruecksetzen() override { benchmark::DoNotOptimize(gezaehlt = 0); }
};

void abriss_vorschau_10x10(benchmark::State& state) {
    Kartenwelt_bench welt;
    Gebaude_liste liste;
    gebaude_liste = &liste;
    for (Feld& f : spieldaten->felder) {
        f.wegart_setzen(Wegart::asphalt);
        f.wegteil_setzen(1);
    }
    for (int i = 0; i < 1000; ++i) {
        const int nummer = i + 1, x = 8 * (i % 32) + 3, y = 8 * (i / 32) + 3;
        auto g = std::make_unique<Abrissgebaeude>(x, y);
        g->typ = 14;
        liste.gebaeude[static_cast<size_t>(nummer)] = std::move(g);
        for (int fx = x; fx < x + 2; ++fx)
            for (int fy = y; fy < y + 2; ++fy) {
                Feld& f = feld_an(fx, fy);
                f.wegart_setzen(Wegart::keine);
                f.gebaude_setzen(1);
                f.wort8_setzen(14 * 1024 + nummer);
            }
    }
    for (auto _ : state) benchmark::DoNotOptimize(abriss_vorschau_berechnen(100, 100, 109, 109));
    gebaude_liste = nullptr;
}
BENCHMARK(abriss_vorschau_10x10)->Unit(benchmark::kMicrosecond);

}  // namespace
