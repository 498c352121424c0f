// The factory overview's work: its entries built and both orders sorted for 1,000 of the player's
// factories around 63 towns, and the re-reading of every entry's stocks after a delivery.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "buildings/fabrik.h"
#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "flache_welt.h"
#include "land/karte.h"
#include "platform/core/game_random.h"
#include "screens/fs_fa_ueber.h"

namespace {

constexpr std::array<int, 8> fabrik_codes{15, 16, 17, 18, 19, 37, 38, 39};  // the 4 x 4 (and 3 x 3) factories
constexpr int fabriken = 1000;

bool frei(int x, int y) {
    for (int fx = x; fx < x + 4; ++fx)
        for (int fy = y; fy < y + 4; ++fy) {
            const Feld* f = karte_feld(fx, fy);
            if (f == nullptr || f->gebaude()) return false;
        }
    return true;
}

// 63 large towns on a 32-field grid, then factories on every free 4 x 4 square of a 5-field grid until
// 1,000 stand, each making its range's first product with a few stocks; the page without its window.
struct Welt {
    Flache_welt w;
    std::unique_ptr<FS_FA_UEBER> seite = std::make_unique<FS_FA_UEBER>();
    int gebaut = 0;

    Welt() {
        platform::zufall_start(7);
        for (int x = 16; x < karten_groesse; x += 32)
            for (int y = 16; y < karten_groesse; y += 32) {
                w.spiel().stadt_groesse_wahl = 4;
                w.staedte().stadt_gruenden(x, y);
            }
        for (int x = 2; x + 4 < karten_groesse && gebaut < fabriken; x += 5)
            for (int y = 2; y + 4 < karten_groesse && gebaut < fabriken; y += 5) {
                if (!frei(x, y)) continue;
                const int code = fabrik_codes[static_cast<size_t>(gebaut) % fabrik_codes.size()];
                const int nummer = gebaeude_errichten(code, x, y, -1);
                auto* f = dynamic_cast<Fabrik*>(gebaude_liste->bei(nummer));
                if (f == nullptr) continue;
                const Fabrikart& art = *fabrikart(code);
                f->produkt_setzen(art.erstes_produkt);
                const auto b = f->bestaende();
                // Three products of its range and wood.
                for (int k = 0; k < 4 && static_cast<size_t>(k) < b.size(); ++k)
                    b[static_cast<size_t>(k)] = Bestand{k < 3 ? art.erstes_produkt + k : 0, 10 + k, 1};
                ++gebaut;
            }
    }
};

void BM_FabrikuebersichtAufbauen(benchmark::State& state) {
    Welt welt;
    if (welt.gebaut != fabriken) state.SkipWithError("not 1,000 factories");
    for (auto _ : state) welt.seite->eintraege_aufbauen();
    state.counters["eintraege"] = welt.seite->anzahl;
    int staedte = 0;
    for (const auto& s : welt.w.staedte().staedte) staedte += s != nullptr;
    state.counters["staedte"] = staedte;
}
BENCHMARK(BM_FabrikuebersichtAufbauen)->Unit(benchmark::kMillisecond);

void BM_FabrikuebersichtBestaende(benchmark::State& state) {
    Welt welt;
    if (welt.gebaut != fabriken) state.SkipWithError("not 1,000 factories");
    welt.seite->eintraege_aufbauen();
    for (auto _ : state) welt.seite->bestaende_aktualisieren();
    state.counters["eintraege"] = welt.seite->anzahl;
}
BENCHMARK(BM_FabrikuebersichtBestaende)->Unit(benchmark::kMillisecond);

}  // namespace
