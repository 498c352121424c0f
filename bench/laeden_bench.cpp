// The shops in the running game: a headless year (48 quarter-month ticks with 12 month starts) of 40
// grown cities and 200 buildings whose 60 shops are supplied at every tick through their truck
// terminals, and one month start of 63 large towns holding 1,023 buildings.
#include <benchmark/benchmark.h>

#include <array>

#include "app/hauptschleife.h"
#include "buildings/gebaeude_errichten.h"
#include "buildings/laden.h"
#include "cities/stadt_liste.h"
#include "flache_welt.h"
#include "platform/core/game_random.h"

namespace {

constexpr std::array<int, 8> laden_codes{21, 22, 23, 24, 25, 26, 40, 41};

// Cities of mixed sizes (or all `groesse`) on a grid of centres `abstand` apart; their numbers.
std::vector<int> gruenden(Flache_welt& w, int anzahl, int abstand, int groesse = -1) {
    platform::zufall_start(7);
    std::vector<int> nummern;
    for (int x = abstand / 2; x < karten_groesse; x += abstand)
        for (int y = abstand / 2; y < karten_groesse && static_cast<int>(nummern.size()) < anzahl; y += abstand) {
            w.spiel().stadt_groesse_wahl = groesse >= 0 ? groesse : 4 - static_cast<int>(nummern.size()) % 5;
            if (const int i = w.staedte().stadt_gruenden(x, y); i >= 0) nummern.push_back(i + 1);
        }
    return nummern;
}

// A building at a field of a city's area, registered with the city.
int bauen(int code, const Stadt& s, int dx, int dy) { return gebaeude_errichten(code, s.ursprung_x + dx, s.ursprung_y + dy, s.nummer); }

struct Lieferung {
    Gebaude_basis* station;
    int produkt;
};

// One year per run on a world built afresh for each repetition.
void BM_JahrMitLaeden(benchmark::State& state) {
    Flache_welt w;
    const std::vector<int> staedte = gruenden(w, 40, 36);
    std::vector<Lieferung> lieferungen;
    int gebaeude = 0;
    // 60 shops, each with a truck terminal beside it: two in each of the first 20 cities, one in the others.
    for (size_t i = 0; i < staedte.size(); ++i) {
        const Stadt& s = *w.staedte().stadt_nummer(staedte[i]);
        for (int k = 0; k < (i < 20 ? 2 : 1); ++k) {
            const int code = laden_codes[(i + static_cast<size_t>(k)) % laden_codes.size()];
            const int d = 4 + 12 * k;
            gebaeude += bauen(code, s, d, d) > 0;
            const int station = bauen(0, s, d + 3, d);
            gebaeude += station > 0;
            lieferungen.push_back({w.gebaeude().bei(station), ladenart(code)->erstes_produkt});
        }
        // 30 amenities in the first 30 cities.
        if (i < 30) gebaeude += bauen(27, s, 22, 4) > 0;
    }
    // 30 factories and 20 raw producers on the strip east of the cities.
    for (int n = 0; n < 50; ++n) {
        const int code = n < 30 ? std::array{15, 17, 18}[static_cast<size_t>(n % 3)] : 10 + n % 4;
        gebaeude += gebaeude_errichten(code, 222 + 6 * (n % 5), 2 + 6 * (n / 5), -1) > 0;
    }
    state.counters["gebaeude"] = gebaeude;
    if (gebaeude != 200) state.SkipWithError("not 200 buildings");
    for (auto _ : state)
        for (int tick = 0; tick < 48; ++tick) {
            for (const Lieferung& l : lieferungen) {
                l.station->einzugsgebiet_aufbauen();
                l.station->ware_annehmen(l.produkt, 5, 1);
                l.station->takt();
            }
            spielzeit_takt();
        }
}
BENCHMARK(BM_JahrMitLaeden)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_MonatsanfangGrossstaedte(benchmark::State& state) {
    Flache_welt w;
    const std::vector<int> staedte = gruenden(w, 63, 32, 4);
    int gebaeude = 0;
    // Per town, in its area: the eight shops along its north edge, three factories, a mine, two truck
    // terminals and two amenities along its south edge; a third amenity in the first 15 towns.
    for (size_t i = 0; i < staedte.size(); ++i) {
        const Stadt& s = *w.staedte().stadt_nummer(staedte[i]);
        int dx = 1;
        for (const int code : laden_codes) {
            gebaeude += bauen(code, s, dx, 1) > 0;
            dx += code == 40 ? 4 : 3;
        }
        gebaeude += bauen(0, s, 1, 4) > 0;
        gebaeude += bauen(0, s, 4, 4) > 0;
        gebaeude += bauen(15, s, 1, 20) > 0;
        gebaeude += bauen(17, s, 6, 20) > 0;
        gebaeude += bauen(18, s, 11, 20) > 0;
        gebaeude += bauen(10, s, 16, 20) > 0;
        gebaeude += bauen(27, s, 20, 20) > 0;
        gebaeude += bauen(28, s, 22, 20) > 0;
        if (i < 15) gebaeude += bauen(27, s, 25, 24) > 0;
    }
    state.counters["staedte"] = static_cast<double>(staedte.size());
    state.counters["gebaeude"] = gebaeude;
    if (gebaeude != 1023) state.SkipWithError("not 1,023 buildings");
    w.spiel().woche = 0;
    for (auto _ : state) {
        w.staedte().monatstakt();
        w.gebaeude().rohstoffe_takt();
    }
}
BENCHMARK(BM_MonatsanfangGrossstaedte)->Unit(benchmark::kMillisecond);

}  // namespace
