// The timetable page on a full map: 25 roads across it, joined at their west ends, with 500 truck
// terminals, the truck on the first. Opening the page (fill, minimap, first paint) and a minimap click with its refresh.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_errichten.h"
#include "flache_welt.h"
#include "gfx/bild_laden.h"
#include "land/wegenetz.h"
#include "platform/core/clock.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "support/datenordner.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"

namespace {

// Parent window of the timetable page: it owns the page and destroys it when the close message
// UM_FAHRPLAN_SCHLIESSEN arrives, and answers 0 to every message.
class Eltern : public platform::Window {
public:
    int32_t on_message(uint32_t code, uint32_t, int32_t) override {
        if (code == UM_FAHRPLAN_SCHLIESSEN) seite.reset();
        return 0;
    }
    std::unique_ptr<FS_FAHRPLAN_NEU> seite;
};

// The members are built in declaration order, so the clock exists before the headless device that
// takes it, and the device before the platform; keep that order when adding members.
struct Fahrplanwelt {
    Fahrplanwelt() : geraet(uhr, platform::Rect::from_size(0, 0, 640, 480)), plattform(geraet, uhr, {640, 480}) {
        datenordner_einrichten(welt.spiel());
        wegenetz->bauart_setzen(2);
        // Road k runs along y = 8 + 10k from x 4 to 250, so y goes from 8 to 248, with 20
        // terminals one row south at x = 8, 20, ..., 236: 25 × 20 = 500 terminals.
        for (int k = 0; k < 25; ++k) {
            const int y = 8 + 10 * k;
            wegenetz->strassenweg_suchen(4, y, 250, y);
            wegenetz->strasse_bauen(4, y, 250, y);
            for (int i = 0; i < 20; ++i) gebaeude_errichten(0, 8 + 12 * i, y + 1, -1);
        }
        // A north–south road along x = 4 from y 8 to 248 joins the west ends of all 25 roads.
        wegenetz->strassenweg_suchen(4, 8, 4, 248);
        wegenetz->strasse_bauen(4, 8, 4, 248);
        // The list is cleared so that the truck at (8, 9), beside the first terminal of the first
        // road, is the only vehicle.
        fahrzeug_liste.alle_loeschen();
        lkw = &fahrzeug_liste.neu<Lkw>(8, 9, 0);
        plattform.windows().create(eltern, platform::WindowKind::overlay, {}, {0, 0, 640, 480},
                                   platform::window_visible);
    }
    // The page, which was handed the truck, is destroyed before the vehicle list is cleared.
    ~Fahrplanwelt() {
        eltern.seite.reset();
        fahrzeug_liste.alle_loeschen();
        platform::install_game_files(nullptr);
    }
    // Each call builds a fresh page for the truck and then dispatches the platform's pending
    // window messages before it returns.
    FS_FAHRPLAN_NEU& oeffnen() {
        eltern.seite = std::make_unique<FS_FAHRPLAN_NEU>();
        eltern.seite->fahrzeug_setzen(eltern, lkw);
        plattform.windows().dispatch_pending();
        return *eltern.seite;
    }

    Flache_welt welt;
    platform::DrivenClock uhr{0};
    platform::HeadlessDevice geraet;
    platform::Platform plattform;
    Eltern eltern;
    Lkw* lkw = nullptr;
};

void BM_FahrplanOeffnen(benchmark::State& state) {
    Fahrplanwelt w;
    for (auto _ : state) {
        FS_FAHRPLAN_NEU& s = w.oeffnen();
        benchmark::DoNotOptimize(s.auswahl_letzter);
        // The page's destruction is left out of the timing.
        state.PauseTiming();
        w.eltern.seite.reset();
        state.ResumeTiming();
    }
    // A page opened after the loop gives the counter; it stays open until the destructor resets
    // it.
    state.counters["stationen"] = static_cast<double>(w.oeffnen().auswahl_letzter + 1);
}
BENCHMARK(BM_FahrplanOeffnen)->Unit(benchmark::kMillisecond);

void BM_FahrplanKartenklick(benchmark::State& state) {
    Fahrplanwelt w;
    FS_FAHRPLAN_NEU& s = w.oeffnen();
    // The page is opened once, and every iteration repeats the same click with stop 1 selected.
    // For example, x = 2·20 + 4 + 20 = 64 and y = 2·9 + 4 + 86 = 108.
    s.gewaehlter_halt = 1;
    // The marker of the terminal at (20, 9), in the minimap window at steps 0.
    for (auto _ : state) s.karte_klick(2 * 20 + 4 + 20, 2 * 9 + 4 + 86);
    benchmark::DoNotOptimize(s.auswahl_letzter);
}
BENCHMARK(BM_FahrplanKartenklick)->Unit(benchmark::kMillisecond);

}  // namespace
