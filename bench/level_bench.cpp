// Saving and loading a whole level whose map has something on every field, whose junction table is
// full and whose vehicle list holds a large fleet, through the game's writer and reader; the load
// checks the whole file, the map's, the junctions' and the vehicles' values included, before it reads
// it. The vehicle section alone each way, and a new vehicle's number among 5,000. The three rivals are
// in the middle of their work with long lists; their section alone each way as well.
#include <benchmark/benchmark.h>

#include "gegner_fuellen.h"

#include <memory>
#include <utility>
#include <vector>

#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "state/binary_stream.h"
#include "state/level_abschnitte.h"
#include "state/level_datei.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

// Each rival: 50 lines with their trains, 700 jobs, 1,000 nodes in each route stack, 500 dead ends and
// 2,000 pairs.
void gegner_anlegen() {
    for (const auto& g : spieldaten->gegner) gegner_fuellen(*g, {50, 700, 1000, 500, 2000});
}

// 1,000 trucks, 100 trains of six wagons with a route, 200 city cars, 50 ships and 50 aircraft; the
// rivals' lines get trains of their own.
void flotte_anlegen() {
    fahrzeug_liste.alle_loeschen();
    fahrzeug_zaehler = 0;
    const auto ort = [](int i) { return std::pair{i % 250, i / 250}; };
    for (int i = 0; i < 1000; ++i) fahrzeug_hinstellen(1, ort(i).first, ort(i).second);
    for (int i = 0; i < 100; ++i) {
        Fahrzeug& z = fahrzeug_hinstellen(2 + i % 3, i, 100);
        for (int w = 0; w < Fahrzeug::waggon_plaetze; ++w) z.waggons[static_cast<size_t>(w)] = std::make_unique<Waggon>(i, 101 + w / 2, w, w);
        z.waggon_anzahl = Fahrzeug::waggon_plaetze;
        for (int k = 0; k < 10; ++k) z.route.vorne_einfuegen(1 + k, k % 4);
    }
    for (int i = 0; i < 200; ++i) fahrzeug_hinstellen(8, i, 120);
    for (int i = 0; i < 50; ++i) fahrzeug_hinstellen(5, i, 130).route.vorne_einfuegen(i, 131);
    for (int i = 0; i < 50; ++i) fahrzeug_hinstellen(6, i, 140);
    gegner_anlegen();
}

Spieldaten& spiel() {
    static const auto daten = [] {
        auto d = spiel_mit_gegnern();
        d->spielart = Spielart::frei;
        // Every field holds something: hills, ways with junctions, forest, bridges, buildings, houses.
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y) {
                Feld& f = d->felder[static_cast<size_t>(x * karten_groesse + y)];
                f.hoehe_setzen((x / 8 + y / 8) % 15);
                f.teile_art_setzen((x + y) % 12);
                f.teile_diff_setzen((x * 3 + y) % 15);
                f.wegart_setzen(x % 7);
                f.wegteil_setzen(y % 18);
                f.knotennummer_setzen((x * 17 + y) % 4096);
                f.stadtnum_setzen(y % 64);
                switch ((x + 2 * y) % 4) {
                case 0: f.wald_setzen(1), f.baum1_setzen(x % 34), f.baum2_setzen(y % 34); break;
                case 1: f.bridge_setzen(1), f.bridgeteil_setzen(1 + x % 9), f.brueckentyp_setzen(2 + y % 5); break;
                case 2: f.gebaude_setzen(1), f.geb_num_setzen(1 + x), f.geb_typ_setzen(y % 44); break;
                default: f.stadtb_setzen(x % 54), f.hausstadt_setzen(y % 64); break;
                }
            }
        // All 4095 junctions, every slot with an edge, some of them reserved.
        static Wegenetz netz;
        wegenetz = &netz;
        for (int n = 1; n <= knoten_hoechstzahl; ++n) netz.knoten[static_cast<size_t>(n)] = std::make_unique<Knoten>();
        for (int n = 1; n <= knoten_hoechstzahl; ++n)
            for (int s = 0; s < knoten_slots; ++s)
                netz.knoten_verbinden(n, s, 1 + (n * 7 + s) % knoten_hoechstzahl, (s + 2) % knoten_slots, 1 + n % 100, n % 5 == 0);
        flotte_anlegen();
        return d;
    }();
    return *daten;
}

// Into memory, as a save assembles the file before its one write to disk.
void level_speichern(benchmark::State& state) {
    for (auto _ : state) {
        MemoryFile datei;
        BinaryWriter aus(datei);
        if (!level_schreiben(aus, spiel())) state.SkipWithError("the level was not written");
        benchmark::DoNotOptimize(datei.bytes().data());
    }
}

void level_laden(benchmark::State& state) {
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

// As a load does: the check, what the load empties before it reads, the records read.
void abschnitt_laden(benchmark::State& state, int nummer, void (*leeren)()) {
    const Abschnitt& abschnitt = level_abschnitte()[static_cast<size_t>(nummer - 1)];
    MemoryFile gespeichert;
    BinaryWriter aus(gespeichert);
    Schreibkontext sk{aus, spiel(), 0, {}};
    abschnitt.schreiben(sk);
    for (auto _ : state) {
        MemoryView datei(gespeichert.bytes());
        BinaryReader ein(datei);
        Pruefkontext pk{ein, Ladeart::spielstand, false};
        if (abschnitt.pruefen(pk) != Pruefung::gut) state.SkipWithError("the section was refused");
        leeren();
        datei.seek(0);
        BinaryReader wieder(datei);
        Lesekontext lk{wieder, spiel(), Ladeart::spielstand, false, false, {}};
        abschnitt.lesen(lk);
    }
}

void fahrzeuge_speichern(benchmark::State& state) { abschnitt_speichern(state, 9); }

void fahrzeuge_laden(benchmark::State& state) {
    abschnitt_laden(state, 9, [] {
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
    });
    flotte_anlegen();  // the rivals' lines point at trains of the list again
}

void gegner_speichern(benchmark::State& state) { abschnitt_speichern(state, 28); }

// Each record is checked again before it is read.
void gegner_laden(benchmark::State& state) {
    abschnitt_laden(state, 28, [] {});
}

// A new number among 5,000 vehicles numbered 1..5,000: every number is taken, so the whole range is searched.
void neue_nummer(benchmark::State& state) {
    spiel();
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
