// A rotation reload of the season sprite set (grafiksatz_nachladen) from the generated data set: every
// sheet that depends on the rotation, the colours and the rivals, read and decoded again.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/verzeichnistabelle.h"
#include "gfx/bild_laden.h"
#include "platform/core/game_files.h"
#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

void drehung_nachladen(benchmark::State& state) {
    platform::install_game_files(
        std::make_unique<platform::GameFiles>(platform::FileRoots{ZARNOVEK_DATA_DIR, ZARNOVEK_DATA_DIR, std::nullopt}));
    auto daten = std::make_unique<Spieldaten>();
    spieldaten = daten.get();
    {
        Vorgabedaten vorgaben(*daten);
        verzeichnistabelle_fuellen(*daten, 'Z', "C:\\ZARNOVEK");
        daten->installation = 2;
        daten->bildschirm_hoehe = 768;
        for (int slot = 0; slot < gegner_anzahl; ++slot) {
            daten->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
            daten->gegner[static_cast<size_t>(slot)]->spieler = slot + 1;
        }
        vorgaben.grafiksatz_laden();
        int drehung = 0;
        for (auto _ : state) {
            drehung = (drehung + 1) % 4;
            daten->drehung = drehung;
            vorgaben.grafiksatz_nachladen();
        }
        if (!daten->gebaude_grafik[43].existiert()) state.SkipWithError("the generated data set is missing");
    }
    spieldaten = nullptr;
    daten.reset();
    platform::install_game_files(nullptr);
}
BENCHMARK(drehung_nachladen)->Unit(benchmark::kMillisecond);

}  // namespace
