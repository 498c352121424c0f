// The player's take-over of a rival with 20 finished lines: the whole map walked for its ways (a
// quarter of the fields are the rival's rail), every building number for its buildings (1,000
// buildings, a third of them the rival's), the lines' trains and the statistics handed over, the lists
// emptied.
#include <benchmark/benchmark.h>

#include <memory>

#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "support/gegner_fuellen.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr int rivale = 1;  // company 2

Gebaude_liste& gebaeude() {
    static Gebaude_liste liste;
    return liste;
}

Spieldaten& spiel() {
    static const auto daten = [] {
        auto d = spiel_mit_gegnern();
        for (int n = 1; n <= 1000; ++n) {
            auto& platz = gebaeude().gebaeude[static_cast<size_t>(n)];
            const int code = n % 2 == 0 ? 15 : 22;
            platz = gebaeudeklasse(code)->anlegen(n % 250, n / 250);
            platz->typ = code;
        }
        return d;
    }();
    return *daten;
}

// The rival's company as it stood before the take-over.
void rivale_aufbauen(Spieldaten& s) {
    Gegner& g = *s.gegner[rivale];
    fahrzeug_liste.alle_loeschen();
    fahrzeug_zaehler = 0;
    gegner_fuellen(g, {20, 30, 200, 20, 100});
    for (size_t i = 0; i < s.felder.size(); ++i) s.felder[i].spieler_setzen(i % 4 == 0 ? g.spieler : 0);
    for (int n = 1; n <= 1000; ++n) gebaeude().bei(n)->besitzer = static_cast<uint8_t>(n % 3 == 0 ? g.spieler : 0);
}

void uebernahme(benchmark::State& state) {
    // Other benchmarks of the program keep their own game and building list.
    Spieldaten* const voriges_spiel = spieldaten;
    Gebaude_liste* const vorige_liste = gebaude_liste;
    Spieldaten& s = spiel();
    spieldaten = &s;
    gebaude_liste = &gebaeude();
    for (auto _ : state) {
        state.PauseTiming();
        rivale_aufbauen(s);
        state.ResumeTiming();
        s.gegner[rivale]->uebernehmen();
    }
    fahrzeug_liste.alle_loeschen();
    spieldaten = voriges_spiel;
    gebaude_liste = vorige_liste;
}

}  // namespace

BENCHMARK(uebernahme)->Unit(benchmark::kMillisecond);
