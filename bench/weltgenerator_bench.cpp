// The whole world generator on the 256 x 256 map at the largest settings (most mountains, the highest,
// most forest, most cities, nearest industries) with a fixed seed, from the generated data set's spring
// library, with the progress page open on the headless device and repainted after every step.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/hauptfenster.h"
#include "app/um_nachrichten.h"
#include "app/verzeichnistabelle.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/landschaft.h"
#include "platform/core/clock.h"
#include "platform/core/game_files.h"
#include "platform/core/game_random.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "screens/fs_gen_fortschritt.h"
#include "state/spieldaten.h"

namespace {

void welt_generieren(benchmark::State& state) {
    platform::DrivenClock uhr;
    platform::HeadlessDevice geraet(uhr, platform::Rect::from_size(0, 0, 1024, 768));
    platform::Platform schicht(geraet, uhr, {1024, 768});
    platform::install_game_files(
        std::make_unique<platform::GameFiles>(platform::FileRoots{ZARNOVEK_DATA_DIR, ZARNOVEK_DATA_DIR, std::nullopt}));
    auto daten = std::make_unique<Spieldaten>();
    spieldaten = daten.get();
    verzeichnistabelle_fuellen(*daten, 'Z', "C:\\ZARNOVEK");
    daten->installation = 2;
    daten->opt_sound = 0;
    {
        auto fenster = std::make_unique<HAUPTFENSTER>();
        daten->schrift_1.laden(daten->pfad(0, "font_1.zbf"));
        daten->kachel.laden(daten->pfad(0, "tile.zbf"));
        Landschaft land;
        Stadt_liste staedte;
        Gebaude_liste gebaeude;
        stadt_liste = &staedte;
        gebaude_liste = &gebaeude;
        daten->landschaftstyp = 1;
        daten->gen_berge = daten->gen_hoehe = daten->gen_wald = daten->gen_staedte = daten->gen_industrie = 4;
        schicht.windows().send(fenster->id(), UM_FORTSCHRITT_OEFFNEN);
        for (auto _ : state) {
            platform::zufall_start(1);
            land.karte_loeschen();
            land.welt_generieren();
        }
        if (fortschritt_fenster() == nullptr || fortschritt_fenster()->erledigt[3] != 1)
            state.SkipWithError("the generator did not run through (is the generated data set there?)");
        stadt_liste = nullptr;
        gebaude_liste = nullptr;
    }
    spieldaten = nullptr;
    daten.reset();
    platform::install_game_files(nullptr);
}
BENCHMARK(welt_generieren)->Unit(benchmark::kMillisecond);

}  // namespace
