// The tick that starts January on the full map (63 cities, the building list full) with 1,000 trucks,
// 100 trains and 200 city cars, and three rivals (at rest) holding long lists: the news of the new
// year, the roll-over of every statistic and, with autosave on, the yearly save. The tick assembles
// the save; its write to disk, which the game's loop leaves to a worker after the frame, is awaited
// outside the measured time. Without autosave for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/hauptschleife.h"
#include "platform/core/background_work.h"
#include "platform/core/clock.h"
#include "platform/core/game_files.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "support/gegner_fuellen.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_liste.h"
#include "volle_welt.h"

namespace {

struct Neujahrswelt : Volle_welt {
    std::filesystem::path ordner;
    // The game's platform, as the autosave leaves its file to the loop's worker only where there is one.
    platform::DrivenClock uhr{0, 0};
    platform::HeadlessDevice geraet{uhr};
    platform::Platform plattform{geraet, uhr, {640, 480}};

    Neujahrswelt() {
        char vorlage[] = "/tmp/zarnovek-neujahr-XXXXXX";
        if (::mkdtemp(vorlage) != nullptr) ordner = vorlage;
        platform::install_game_files(
            std::make_unique<platform::GameFiles>(platform::FileRoots{ZARNOVEK_DATA_DIR, ordner, std::nullopt}));
        for (int i = 0; i < 1000; ++i) fahrzeug_hinstellen(1, i % 250, 30 + i / 250);
        for (int i = 0; i < 100; ++i) fahrzeug_hinstellen(2 + i % 3, i, 100);
        for (int i = 0; i < 200; ++i) fahrzeug_hinstellen(8, i, 120);
        for (const auto& g : spiel().gegner) {
            gegner_fuellen(*g, {50, 700, 1000, 500, 2000});
            g->zustand = Gegner::zustand_inaktiv;
        }
    }
    ~Neujahrswelt() {
        std::error_code ec;
        std::filesystem::remove_all(ordner, ec);
    }
};

void neujahrstakt(benchmark::State& state) {
    Neujahrswelt w;
    Spieldaten& s = w.spiel();
    s.opt_autosave = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        platform::background_work().finish();
        s.jahr = 1970;
        s.monat = 11;
        s.woche = 3;
        state.ResumeTiming();
        spielzeit_takt();
    }
    platform::background_work().finish();
    if (s.opt_autosave == 0) return;
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(w.ordner / "save" / "autosave.lvl", ec);
    if (ec) state.SkipWithError("no autosave was written");
    state.counters["bytes"] = static_cast<double>(groesse);
}

}  // namespace

BENCHMARK(neujahrstakt)->ArgName("autosave")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
