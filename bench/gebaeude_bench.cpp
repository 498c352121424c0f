// The building list's costly walks: a vehicle's stop at an airport among a dozen buildings, a station
// taken out of a thousand timetables, and the building section of a full list saved and loaded.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "abschnitt_bench.h"
#include "buildings/flughafen.h"
#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaeude_liste.h"
#include "land/landschaft.h"
#include "rivals/gegner.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "support/testgebaeude.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr int rohstoff = 5;
constexpr int zulieferung = 0;

// A game's map objects: flat land, the landscape with its helpers and an empty building list.
class Welt {
public:
    Welt() : spiel_(std::make_unique<Spieldaten>()) {
        spieldaten = spiel_.get();
        vorgaben_ = std::make_unique<Vorgabedaten>(*spiel_);
        ::vorgaben = vorgaben_.get();
        for (int slot = 0; slot < gegner_anzahl; ++slot) spiel_->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
        for (Feld& f : spiel_->felder) f.hoehe_setzen(4);
        land_ = std::make_unique<Landschaft>();
        gebaude_liste = &liste_;
    }
    ~Welt() {
        fahrzeug_liste.alle_loeschen();
        liste_.alle_loeschen();
        gebaude_liste = nullptr;
        land_.reset();
        ::vorgaben = nullptr;
        spieldaten = nullptr;
    }
    Gebaude_liste& liste() { return liste_; }

    // A test building of a code under a number, its footprint of w x h fields stamped.
    Testgebaeude& test(int nummer, int code, int x, int y, int w, int h, uint8_t besitzer) {
        auto g = std::make_unique<Testgebaeude>(x, y);
        g->typ = code;
        g->besitzer = besitzer;
        Testgebaeude& t = *g;
        liste_.gebaeude[static_cast<size_t>(nummer)] = std::move(g);
        for (int fx = x; fx < x + w; ++fx)
            for (int fy = y; fy < y + h; ++fy) {
                Feld& f = spiel_->felder[static_cast<size_t>(fx * karten_groesse + fy)];
                f.gebaude_setzen(1);
                f.wort8_setzen(code * 1024 + nummer);
            }
        return t;
    }

private:
    std::unique_ptr<Spieldaten> spiel_;
    std::unique_ptr<Vorgabedaten> vorgaben_;
    std::unique_ptr<Landschaft> land_;
    Gebaude_liste liste_;
};

// An airport with twelve buildings in its window: three raw producers holding the product in thirds,
// halves and wholes, six factories that take the delivery, a warehouse, a shop and an amenity. One
// stop: the catchment built, 10 units unloaded, the factories' turn, 20 units loaded.
void halt_am_flughafen(benchmark::State& state) {
    Welt welt;
    const int n = gebaeude_errichten(32, 100, 100, -1);
    Flughafen& flughafen = dynamic_cast<Flughafen&>(*welt.liste().bei(n));
    int nummer = 2;
    for (int i = 0; i < 3; ++i) welt.test(nummer++, 10 + i, 96 + 4 * i, 95, 2, 2, besitzer_niemand).lagern(rohstoff, 300'000'000, i + 1);
    for (int i = 0; i < 6; ++i) welt.test(nummer++, 14 + i, 96 + 2 * i, 106, 1, 2, besitzer_spieler).nimmt.insert(zulieferung);
    welt.test(nummer++, 20, 106, 100, 2, 2, besitzer_spieler);
    welt.test(nummer++, 21, 95, 100, 1, 1, besitzer_spieler);
    welt.test(nummer++, 27, 95, 102, 1, 1, besitzer_stadt);
    for (auto _ : state) {
        flughafen.einzugsgebiet_aufbauen();
        flughafen.ware_annehmen(zulieferung, 10, 1);
        flughafen.takt();
        benchmark::DoNotOptimize(flughafen.ware_abgeben(rohstoff, 20, 0, 0));
    }
}
BENCHMARK(halt_am_flughafen)->Unit(benchmark::kMicrosecond);

// 1,000 vehicles with ten stops each, three of them at the station pulled down.
void haltestelle_entfernen(benchmark::State& state) {
    Welt welt;
    for (int i = 0; i < 1000; ++i) {
        auto f = std::make_unique<Fahrzeug>();
        for (size_t s = 0; s < Fahrzeug::halte_anzahl; ++s) {
            const bool hier = s % 3 == 1;
            f->halte[s].x.fill(static_cast<uint8_t>(hier ? 50 : 60 + s));
            f->halte[s].y.fill(static_cast<uint8_t>(hier ? 50 : i % 200));
        }
        f->halteanzahl = Fahrzeug::halte_anzahl;
        f->aktueller_halt = i % 10;
        fahrzeug_liste.einfuegen(std::move(f));
    }
    std::vector<std::array<Haltepunkt, Fahrzeug::halte_anzahl>> vorher;
    for (const auto& f : fahrzeug_liste.fahrzeuge) vorher.push_back(f->halte);
    for (auto _ : state) {
        welt.liste().haltestelle_entfernen(50, 50, 4, 0);
        state.PauseTiming();
        size_t i = 0;
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            f->halte = vorher[i++];
            f->halteanzahl = Fahrzeug::halte_anzahl;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(haltestelle_entfernen)->Unit(benchmark::kMicrosecond);

// 1,023 buildings, one on each 8 x 8 cell of the map: truck and rail terminals in every orientation,
// airports, harbours and amenities.
void volle_liste(Welt& welt) {
    constexpr int codes[] = {0, 1, 2, 3, 6, 7, 8, 9, 32, 33, 34, 35, 36, 27, 28, 29, 30, 31, 42, 43};
    for (int i = 0; i < Gebaude_liste::hoechste_nummer; ++i)
        gebaeude_errichten(codes[static_cast<size_t>(i) % std::size(codes)], 8 * (i / 32) + 1, 8 * (i % 32) + 1, -1);
    if (welt.liste().bei(Gebaude_liste::hoechste_nummer) == nullptr) std::abort();
}

void gebaeudeabschnitt_speichern(benchmark::State& state) {
    Welt welt;
    volle_liste(welt);
    for (auto _ : state) benchmark::DoNotOptimize(abschnitt_bytes(welt.liste()).data());
}
BENCHMARK(gebaeudeabschnitt_speichern)->Unit(benchmark::kMillisecond);

void gebaeudeabschnitt_laden(benchmark::State& state) {
    Welt welt;
    volle_liste(welt);
    const std::vector<uint8_t> bytes = abschnitt_bytes(welt.liste());
    for (auto _ : state) abschnitt_einlesen(state, welt.liste(), bytes);
}
BENCHMARK(gebaeudeabschnitt_laden)->Unit(benchmark::kMillisecond);

}  // namespace
