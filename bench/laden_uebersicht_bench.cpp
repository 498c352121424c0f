// The shop overview's work: its entries built, sorted and filtered for 1,000 of the player's shops in
// 63 towns, and the re-reading of every entry's figures after a tick.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "buildings/gebaeude_errichten.h"
#include "cities/stadt_liste.h"
#include "flache_welt.h"
#include "platform/core/game_random.h"
#include "screens/fs_kh_ueber.h"

namespace {

constexpr std::array<int, 7> laden_codes{21, 22, 23, 24, 25, 26, 41};  // the 2 x 2 shops
constexpr int laeden = 1000;

// 63 large towns, 16 shops in two rows along each one's north edge (the last town's cut to reach
// 1,000); the overview page without its window, every type shown.
struct Welt {
    Flache_welt w;
    std::unique_ptr<FS_KH_UEBER> seite = std::make_unique<FS_KH_UEBER>();
    int gebaut = 0;

    Welt() {
        platform::zufall_start(7);
        for (int x = 16; x < karten_groesse; x += 32)
            for (int y = 16; y < karten_groesse; y += 32) {
                w.spiel().stadt_groesse_wahl = 4;
                const int i = w.staedte().stadt_gruenden(x, y);
                if (i < 0) continue;
                const Stadt& s = *w.staedte().stadt_nummer(i + 1);
                for (int k = 0; k < 16 && gebaut < laeden; ++k)
                    gebaut += gebaeude_errichten(laden_codes[static_cast<size_t>(k) % laden_codes.size()],
                                                 s.ursprung_x + 1 + 3 * (k % 8), s.ursprung_y + 1 + 3 * (k / 8),
                                                 s.nummer) > 0;
            }
        seite->filter.fill(1);
        for (int k = 0; k < FS_KH_UEBER::filteranzahl; ++k) seite->zeilentyp[static_cast<size_t>(k)] = k;
    }
};

void BM_LadenuebersichtAufbauen(benchmark::State& state) {
    Welt welt;
    if (welt.gebaut != laeden) state.SkipWithError("not 1,000 shops");
    for (auto _ : state) {
        welt.seite->eintraege_aufbauen();
        welt.seite->filtern();
    }
    state.counters["eintraege"] = welt.seite->gefiltert_anzahl;
}
BENCHMARK(BM_LadenuebersichtAufbauen)->Unit(benchmark::kMillisecond);

void BM_LadenuebersichtMonat(benchmark::State& state) {
    Welt welt;
    if (welt.gebaut != laeden) state.SkipWithError("not 1,000 shops");
    welt.seite->eintraege_aufbauen();
    welt.seite->filtern();
    for (auto _ : state) welt.seite->monat_aktualisieren();
    state.counters["eintraege"] = welt.seite->anzahl;
}
BENCHMARK(BM_LadenuebersichtMonat)->Unit(benchmark::kMillisecond);

}  // namespace
