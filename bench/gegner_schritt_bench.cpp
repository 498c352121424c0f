// A rival's steps on a full map: 63 cities, 1,023 buildings. The main loop takes a rival step when more
// than 10 ms have passed since the last, so each step must fit well inside one pass: the costliest step
// of the city and plot states, the raw-producer pass over 729 plots, a levelling and a demolition. Then
// a whole new-line attempt from the decision to a finished plan, in a city of some 12,700 inhabitants.
#include <benchmark/benchmark.h>

#include <memory>

#include "buildings/gebaeude_errichten.h"
#include "land/karte.h"
#include "platform/core/game_random.h"
#include "rivals/gegner.h"
#include "volle_welt.h"

namespace {

// 729 plots in the rival's job list, over city 1's area.
void plaetze(Gegner& g) {
    g.auftraege.leeren();
    for (int x = 4; x < 31; ++x)
        for (int y = 4; y < 31; ++y) g.auftraege.hinzufuegen(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void BM_StadtPruefen(benchmark::State& state) {
    Volle_welt w;
    w.g().ladencode = 21;
    for (auto _ : state) {
        w.g().stadt_index = 0;
        w.g().kandidaten_anzahl = 0;
        w.g().stadt_pruefen();
    }
}
BENCHMARK(BM_StadtPruefen)->Unit(benchmark::kMicrosecond);

void BM_BauplatzReihe(benchmark::State& state) {
    Volle_welt w;
    w.g().ladencode = 21;
    w.g().stadt = 0;
    for (auto _ : state) {
        w.g().schritt = 13;
        w.g().auftraege.leeren();
        w.g().bauplaetze_erzeugen();
    }
}
BENCHMARK(BM_BauplatzReihe)->Unit(benchmark::kMicrosecond);

// One plot's customer potential, the city's supply grid rebuilt first.
void BM_BauplatzBewerten(benchmark::State& state) {
    Volle_welt w;
    w.g().ladencode = 21;
    w.g().stadt = 0;
    plaetze(w.g());
    for (auto _ : state) {
        w.g().pruef_auftrag = w.g().auftraege.erster;
        w.g().vorgaenger = nullptr;
        w.g().zustand = 3;
        w.g().auftraege.erster->wert = 0;
        w.g().bauplaetze_bewerten();
        if (w.g().auftraege.anzahl < 729) w.g().auftraege.hinzufuegen(30, 30);
    }
}
BENCHMARK(BM_BauplatzBewerten)->Unit(benchmark::kMicrosecond);

// One plot's terrain trial: the dry runs of its nine points.
void BM_GelaendeErproben(benchmark::State& state) {
    Volle_welt w;
    feld_an(200, 20).hoehe_setzen(5);
    for (auto _ : state) benchmark::DoNotOptimize(w.g().gelaende_pruefen(199, 19, 2, 2, 1));
}
BENCHMARK(BM_GelaendeErproben)->Unit(benchmark::kMicrosecond);

// The one step of state 10: 729 plots against 1,023 buildings.
void BM_RohstoffeSuchen(benchmark::State& state) {
    Volle_welt w;
    for (auto _ : state) {
        state.PauseTiming();
        plaetze(w.g());
        w.g().zustand = 10;
        state.ResumeTiming();
        w.g().rohstoffe_suchen();
    }
    state.counters["gebaeude"] = static_cast<double>(w.gebaeude().bei(1022) != nullptr ? 1022 : 0);
}
BENCHMARK(BM_RohstoffeSuchen)->Unit(benchmark::kMicrosecond);

// Levelling a shop plot with one corner a unit high, the heights put back between runs.
void BM_Ebnen(benchmark::State& state) {
    Volle_welt w;
    for (auto _ : state) {
        state.PauseTiming();
        for (int x = 198; x < 204; ++x)
            for (int y = 18; y < 24; ++y) feld_an(x, y).hoehe_setzen(4);
        feld_an(201, 21).hoehe_setzen(5);
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.g().bauplatz_pruefen(200, 20, 2, 2));
    }
}
BENCHMARK(BM_Ebnen)->Unit(benchmark::kMicrosecond);

// The rival's demolition of its rail terminal, built again between runs.
void BM_Abreissen(benchmark::State& state) {
    Volle_welt w;
    for (auto _ : state) {
        state.PauseTiming();
        const int n = gebaeude_errichten(6, 220, 30, -1);
        if (n > 0) w.gebaeude().bei(n)->besitzer = 1;
        state.ResumeTiming();
        w.g().abreissen(220, 30);
    }
}
BENCHMARK(BM_Abreissen)->Unit(benchmark::kMicrosecond);

// A new-line attempt for a toy shop, as the decision starts it: the city search, the plots and filters,
// the job choice and the planning (two jobs are dropped for want of a terminal place) until the plan is
// whole. Reports the steps; an attempt that ends without a plan is an error.
void BM_NeueLinie(benchmark::State& state) {
    Volle_welt w;
    int schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto& platz = w.spiel().gegner[0];
        platz = std::make_unique<Gegner>(0, 0);
        platform::game_random().seed(4);
        platz->zustand = 1;
        platz->ladencode = 21;
        w.spiel().gegner_am_zug = 0;
        state.ResumeTiming();
        schritte = 0;
        do {
            platz->denken();
            ++schritte;
        } while (platz->zustand != 30 && platz->zustand != Gegner::zustand_entscheiden && schritte < 100'000);
    }
    if (w.spiel().gegner[0]->zustand != 30) state.SkipWithError("the attempt ended without a plan");
    state.counters["schritte"] = schritte;
    state.counters["einwohner"] = w.staedte().staedte[0]->stadt_einw;
}
BENCHMARK(BM_NeueLinie)->Unit(benchmark::kMillisecond);

}  // namespace
