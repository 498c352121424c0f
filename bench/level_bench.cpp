// Saving and loading a whole level whose map has something on every field and whose junction table is
// full, through the game's writer and reader; the load checks the whole file, the map's and the
// junctions' values included, before it reads it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "state/binary_stream.h"
#include "state/level_datei.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

Spieldaten& spiel() {
    static const auto daten = [] {
        auto d = std::make_unique<Spieldaten>();
        spieldaten = d.get();
        const Vorgabedaten vorgaben(*d);
        for (int slot = 0; slot < gegner_anzahl; ++slot) d->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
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

}  // namespace

BENCHMARK(level_speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(level_laden)->Unit(benchmark::kMillisecond);
