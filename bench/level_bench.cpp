// Saving and loading a whole level whose map has something on every field, whose junction table is
// full and whose vehicle list holds a large fleet, through the game's writer and reader; the load
// checks the whole file, the map's, the junctions' and the vehicles' values included, before it reads
// it. The vehicle section alone each way, and a new vehicle's number among 5,000. The three rivals are
// in the middle of their work with long lists; their section alone each way as well.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "state/binary_stream.h"
#include "state/level_abschnitte.h"
#include "state/level_datei.h"
#include "state/spieldaten.h"
#include "support/volles_level.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

using volles_level::flotte_anlegen;
using volles_level::spiel;
using volles_level::Veroeffentlichung;

// Into memory, as a save assembles the file before its one write to disk.
void level_speichern(benchmark::State& state) {
    const Veroeffentlichung welt;
    for (auto _ : state) {
        MemoryFile datei;
        BinaryWriter aus(datei);
        if (!level_schreiben(aus, spiel())) state.SkipWithError("the level was not written");
        benchmark::DoNotOptimize(datei.bytes().data());
    }
}

void level_laden(benchmark::State& state) {
    const Veroeffentlichung welt;
    MemoryFile gespeichert;
    BinaryWriter aus(gespeichert);
    level_schreiben(aus, spiel());
    const std::vector<uint8_t>& datei = gespeichert.bytes();
    for (auto _ : state) {
        if (!level_einlesen(datei, spiel(), Ladeart::spielstand, false)) state.SkipWithError("the level was refused");
    }
}

// Into a buffer the size of the section (9 vehicles, 28 rivals), as the whole level's writer has one by
// the time it gets there.
void abschnitt_speichern(benchmark::State& state, int nummer) {
    const Veroeffentlichung welt;
    const Abschnitt& abschnitt = level_abschnitte()[static_cast<size_t>(nummer - 1)];
    MemoryFile datei;
    BinaryWriter erstes(datei);
    Schreibkontext vorab{erstes, spiel(), 0, {}};
    abschnitt.schreiben(vorab);
    for (auto _ : state) {
        datei.seek(0);
        BinaryWriter aus(datei);
        Schreibkontext k{aus, spiel(), 0, {}};
        abschnitt.schreiben(k);
        benchmark::DoNotOptimize(datei.bytes().data());
    }
}

// As a load does: the check (with the trains the vehicle section's check found), what the load empties
// before it reads, the records read.
using Zuege = decltype(Pruefkontext::zuege);
void abschnitt_laden(benchmark::State& state, int nummer, void (*leeren)(), Zuege zuege = {}) {
    const Veroeffentlichung welt;
    const Abschnitt& abschnitt = level_abschnitte()[static_cast<size_t>(nummer - 1)];
    MemoryFile gespeichert;
    BinaryWriter aus(gespeichert);
    Schreibkontext sk{aus, spiel(), 0, {}};
    abschnitt.schreiben(sk);
    for (auto _ : state) {
        MemoryView datei(gespeichert.bytes());
        BinaryReader ein(datei);
        Pruefkontext pk{ein, Ladeart::spielstand, false};
        pk.zuege.swap(zuege);
        if (abschnitt.pruefen(pk) != Pruefung::gut) state.SkipWithError("the section was refused");
        pk.zuege.swap(zuege);
        leeren();
        datei.seek(0);
        BinaryReader wieder(datei);
        Lesekontext lk{wieder, spiel(), Ladeart::spielstand, false, false, {}};
        abschnitt.lesen(lk);
    }
}

void fahrzeuge_speichern(benchmark::State& state) { abschnitt_speichern(state, 9); }

void fahrzeuge_laden(benchmark::State& state) {
    const Veroeffentlichung welt;
    abschnitt_laden(state, 9, [] {
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
    });
    flotte_anlegen();  // the rivals' lines point at trains of the list again
}

void gegner_speichern(benchmark::State& state) { abschnitt_speichern(state, 28); }

// Each record is checked again before it is read.
void gegner_laden(benchmark::State& state) {
    const Veroeffentlichung welt;
    Zuege zuege;
    for (const auto& f : fahrzeug_liste.fahrzeuge)
        if (f->ist_zug()) zuege.emplace(f->nummer, f->halte);
    const auto nichts_zu_leeren = [] {};
    abschnitt_laden(state, 28, nichts_zu_leeren, std::move(zuege));
}

// A new number among 5,000 vehicles numbered 1..5,000: every number is taken, so the whole range is searched.
void neue_nummer(benchmark::State& state) {
    const Veroeffentlichung welt;
    fahrzeug_liste.alle_loeschen();
    fahrzeug_zaehler = 0;
    for (int i = 0; i < 5000; ++i) fahrzeug_hinstellen(1, i % 256, i / 256);
    for (auto _ : state) benchmark::DoNotOptimize(Fahrzeug::naechste_nummer());
    flotte_anlegen();
}

}  // namespace

BENCHMARK(fahrzeuge_speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(fahrzeuge_laden)->Unit(benchmark::kMillisecond);
BENCHMARK(neue_nummer)->Unit(benchmark::kMicrosecond);
BENCHMARK(gegner_speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(gegner_laden)->Unit(benchmark::kMillisecond);
BENCHMARK(level_speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(level_laden)->Unit(benchmark::kMillisecond);
