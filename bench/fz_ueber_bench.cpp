// The vehicle overview opened over 4,096 trucks and 1,000 trains (500 of them a rival's), each with six
// stops at the player's terminals: its lists built, its window created and its first page painted.
#include <benchmark/benchmark.h>

#include <memory>

#include "buildings/gebaeude_errichten.h"
#include "flache_welt.h"
#include "platform/core/clock.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "screens/fs_fz_ueber.h"
#include "support/datenordner.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"
#include "vehicles/zug.h"

namespace {

// The constructor creates these counts of trucks and trains.
constexpr int lkw_anzahl = 4096;
constexpr int zug_anzahl = 1000;

struct Uebersichtswelt {
    Uebersichtswelt() : geraet(uhr, platform::Rect::from_size(0, 0, 640, 480)), plattform(geraet, uhr, {640, 480}) {
        datenordner_einrichten(welt.spiel());
        // Six terminals stand at x = 8, 20, ..., 68 on row 9, and every vehicle gets its stops
        // there.
        for (int i = 0; i < 6; ++i) gebaeude_errichten(0, 8 + 12 * i, 9, -1);
        fahrzeug_liste.alle_loeschen();
        // Only the first coordinate pair of each stop is set, and stop k loads product k.
        const auto halte = [](Fahrzeug& f) {
            for (int k = 0; k < 6; ++k) {
                f.halte[static_cast<size_t>(k)].x[0] = static_cast<uint8_t>(8 + 12 * k);
                f.halte[static_cast<size_t>(k)].y[0] = 9;
                f.ladeauftraege[static_cast<size_t>(k)][0].produkt = static_cast<uint8_t>(k);
            }
        };
        // The owner alternates between 0 and 1, so 500 of the 1,000 trains at (20, 20) belong to
        // each.
        for (int i = 0; i < zug_anzahl; ++i) {
            Zug& z = fahrzeug_liste.neu<Zug>(20, 20, 10, 4);
            z.besitzer = i % 2;
            halte(z);
        }
        for (int i = 0; i < lkw_anzahl; ++i) halte(fahrzeug_liste.neu<Lkw>(8, 9, 0));
        plattform.windows().create(eltern, platform::WindowKind::overlay, {}, {0, 0, 640, 480},
                                   platform::window_visible);
    }
    ~Uebersichtswelt() {
        seite.reset();
        fahrzeug_liste.alle_loeschen();
        platform::install_game_files(nullptr);
    }

    Flache_welt welt;
    platform::DrivenClock uhr{0};
    platform::HeadlessDevice geraet;
    platform::Platform plattform;
    platform::Window eltern;
    std::unique_ptr<FS_FZ_UEBER> seite;
};

void BM_FahrzeuguebersichtOeffnen(benchmark::State& state) {
    Uebersichtswelt w;
    // Each iteration creates the page, opens it over the parent and dispatches pending messages;
    // the reset is untimed.
    for (auto _ : state) {
        w.seite = std::make_unique<FS_FZ_UEBER>();
        w.seite->oeffnen(w.eltern, w.eltern);
        w.plattform.windows().dispatch_pending();
        benchmark::DoNotOptimize(w.seite->anzahl);
        state.PauseTiming();
        w.seite.reset();
        state.ResumeTiming();
    }
    // Building the lists alone fills anzahl[0] with trucks and anzahl[1] with trains for the
    // counters; the destructor resets this page before the vehicles are cleared.
    w.seite = std::make_unique<FS_FZ_UEBER>();
    w.seite->listen_aufbauen();
    state.counters["lkw"] = w.seite->anzahl[0];
    state.counters["zuege"] = w.seite->anzahl[1];
}
BENCHMARK(BM_FahrzeuguebersichtOeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
