// Ships and aircraft: one water search across an all-water 256 x 256 map from corner to corner, and
// one vehicle step of 100 ships among ten harbours and 100 aircraft among ten airports in steady state.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "buildings/flughafen.h"
#include "buildings/hafen.h"
#include "fahrzeugschritte.h"
#include "kartenwelt.h"
#include "platform/core/game_random.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/fahrzeug_kauf.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/schiff.h"

namespace {

// A plain Kartenwelt whose next building number starts at 1; station() hands out one number per
// call.
struct Wasserwelt {
    std::unique_ptr<Kartenwelt> welt = std::make_unique<Kartenwelt>();
    int naechste = 1;

    Wasserwelt() { welt->spiel().geld[0] = 1'000'000'000; }
    // A station of class K and code with its footprint stamped on the open water.
    template <class K>
    void station(int code, int x, int y) {
        auto g = std::make_unique<K>(x, y);
        g->typ = code;
        const int nummer = naechste++;
        welt->gebaeude().gebaeude[static_cast<size_t>(nummer)] = std::move(g);
        // The footprint is K::seite squared. Fields are indexed x · karten_groesse + y, and each
        // field stores code · 1024 + number; the first harbour, code 34 and number 1, gives 34817.
        for (int fx = x; fx < x + K::seite; ++fx)
            for (int fy = y; fy < y + K::seite; ++fy) {
                Feld& f = welt->spiel().felder[static_cast<size_t>(fx * karten_groesse + fy)];
                f.gebaude_setzen(1);
                f.wort8_setzen(code * 1024 + nummer);
            }
    }
};

void schiffssuche(benchmark::State& state) {
    Wasserwelt w;
    // The harbours stand at opposite corners, (0, 0) and (250, 252).
    w.station<Hafen>(34, 0, 0);
    w.station<Hafen>(34, 250, 252);
    Schiff& s = fahrzeug_liste.neu<Schiff>(0, 0, 19);
    fahrplan_setzen(s, {Fahrplanhalt{0, 0}, Fahrplanhalt{250, 252}});
    // Each iteration resets the stop to 0 and advances it, so the route to (250, 252) is searched
    // again every time.
    for (auto _ : state) {
        s.abschnitt_neu(1);
        s.aktueller_halt = 0;
        s.naechster_halt();
    }
    state.counters["felder"] = s.route.zaehlen();
    // fahrzeug_liste is global, so the ships are cleared here, or they would carry into the next
    // benchmark.
    fahrzeug_liste.alle_loeschen();
}
BENCHMARK(schiffssuche)->Unit(benchmark::kMillisecond)->Repetitions(3);

void schiffe_und_flugzeuge(benchmark::State& state) {
    platform::zufall_start(7);
    Wasserwelt w;
    std::vector<std::pair<int, int>> haefen, flughaefen;
    for (int i = 0; i < 10; ++i) {
        // Station i lies at x = 10 + 24i, with harbours at y 40 or 130 and airports at 90 or 180
        // in turn; for i = 3 that is (82, 130) and (82, 180).
        haefen.emplace_back(10 + 24 * i, 40 + 90 * (i % 2));
        w.station<Hafen>(34, haefen.back().first, haefen.back().second);
        flughaefen.emplace_back(10 + 24 * i, 90 + 90 * (i % 2));
        w.station<Flughafen>(32, flughaefen.back().first, flughaefen.back().second);
    }
    // The targets come from zufall, seeded with 7 above, so every run picks the same ones.
    const auto ziel = [](const std::vector<std::pair<int, int>>& v) { return v[platform::zufall() % v.size()]; };
    // Bought as their stations come free, each sent to a random other station of its kind.
    for (int schiffe = 0, flugzeuge = 0; schiffe < 100 || flugzeuge < 100;) {
        for (size_t i = 0; i < 10; ++i) {
            const auto [hx, hy] = haefen[i];
            // An empty result counts as a purchase, and the list's front is then taken as the
            // vehicle just bought.
            if (schiffe < 100 && schiff_kaufen(hx, hy, 19).empty()) {
                ++schiffe;
                const auto [zx, zy] = ziel(haefen);
                fahrplan_setzen(*fahrzeug_liste.fahrzeuge.front(), {Fahrplanhalt{hx, hy}, Fahrplanhalt{zx, zy}});
            }
            const auto [fx, fy] = flughaefen[i];
            if (flugzeuge < 100 && flugzeug_kaufen(fx, fy, 22).empty()) {
                ++flugzeuge;
                const auto [zx, zy] = ziel(flughaefen);
                fahrplan_setzen(*fahrzeug_liste.fahrzeuge.front(), {Fahrplanhalt{fx, fy}, Fahrplanhalt{zx, zy}});
            }
        }
        // Forty steps between rounds move the vehicles on before the next round of purchases.
        for (int i = 0; i < 40; ++i) fahrzeug_liste.alle_takten();
    }
    for (int i = 0; i < 4000; ++i) fahrzeug_liste.alle_takten();  // steady state
    fahrzeugschritte_messen(state);
    fahrzeug_liste.alle_loeschen();
}
// With 4,000 iterations the p99 counter reads sorted sample 4000 · 99 / 100 = 3960.
BENCHMARK(schiffe_und_flugzeuge)->Unit(benchmark::kMillisecond)->Iterations(4000)->Repetitions(3);

}  // namespace
