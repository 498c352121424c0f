// One step of the city pre-run, as the main loop runs it up to 3,840 times before a game that starts
// in a later decade: every city of a generated 256 x 256 world grows one step and the progress
// pop-up redraws its text and bar, on the headless device.
#include <benchmark/benchmark.h>

#include <memory>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "frontend/popup_stadtwachstum.h"
#include "land/landschaft.h"
#include "platform/core/game_random.h"
#include "support/kartenansicht_umgebung.h"

namespace {

void stadtvorlauf_schritt(benchmark::State& state) {
    kartenansicht_test::Umgebung u{{640, 480}};
    Spieldaten& d = u.d();
    d.schrift_1.laden(d.pfad(0, "font_1.zbf"));
    Stadt_liste staedte;
    Gebaude_liste gebaeude;
    stadt_liste = &staedte;
    gebaude_liste = &gebaeude;
    d.landschaftstyp = 1;
    d.gen_berge = d.gen_hoehe = d.gen_wald = d.gen_industrie = 2;
    d.gen_staedte = 4;
    platform::zufall_start(1);
    landschaft->karte_loeschen();
    landschaft->welt_generieren();
    {
        POPUP_STADTWACHSTUM vorlauf;
        vorlauf.oeffnen_ueber(u.sicht());
        vorlauf.gesamt = 8 * 480;
        for (auto _ : state) {
            staedte.takt();
            vorlauf.erledigt = (vorlauf.erledigt + 1) % vorlauf.gesamt;
            vorlauf.fortschritt_zeichnen();
        }
        int anzahl = 0;
        for (const auto& s : staedte.staedte) anzahl += s != nullptr;
        state.counters["staedte"] = anzahl;
    }
    staedte.alle_loeschen();
    stadt_liste = nullptr;
    gebaude_liste = nullptr;
}
BENCHMARK(stadtvorlauf_schritt)->Unit(benchmark::kMicrosecond);

}  // namespace
