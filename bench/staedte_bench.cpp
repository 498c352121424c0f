// The cities: a headless year of growth of 40 cities, one quarter-month step of 63 large towns,
// founding 40 cities of mixed sizes, the city section of 63 cities saved and loaded (checked, then
// read, as a load does), and the editor's
// growth of a large town toward its 150,000 target until it finds no more room.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "abschnitt_bench.h"
#include "cities/stadt_liste.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "platform/core/game_random.h"
#include "state/binary_stream.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

// Flat land at height 4, the landscape with its helpers and an empty city list.
class Welt {
public:
    Welt() : spiel_(std::make_unique<Spieldaten>()) {
        spieldaten = spiel_.get();
        vorgaben_ = std::make_unique<Vorgabedaten>(*spiel_);
        ::vorgaben = vorgaben_.get();
        land_ = std::make_unique<Landschaft>();
        stadt_liste = &staedte_;
        flach();
    }
    ~Welt() {
        staedte_.alle_loeschen();
        stadt_liste = nullptr;
        land_.reset();
        ::vorgaben = nullptr;
        spieldaten = nullptr;
    }
    void flach() {
        for (Feld& f : spiel_->felder) {
            f = Feld{};
            f.hoehe_setzen(4);
            f.teile_art_setzen(1);
        }
        staedte_.alle_loeschen();
        wegenetz->knoten_freigeben();
    }
    // `anzahl` cities on a grid of centres `abstand` apart, sizes 4, 3, 2, 1, 0 in turn (or all `groesse`).
    int gruenden(int anzahl, int abstand, int groesse = -1) {
        platform::zufall_start(7);
        int n = 0;
        for (int x = abstand / 2; x < karten_groesse && n < anzahl; x += abstand)
            for (int y = abstand / 2; y < karten_groesse && n < anzahl; y += abstand) {
                spiel_->stadt_groesse_wahl = groesse >= 0 ? groesse : 4 - n % 5;
                n += staedte_.stadt_gruenden(x, y) >= 0 ? 1 : 0;
            }
        return n;
    }
    // The map, the junctions and the cities as they stand, to start each run from.
    struct Stand {
        std::vector<Feld> felder;
        std::vector<uint8_t> knoten, staedte;
    };
    Stand merken() const {
        Stand s{std::vector<Feld>(spiel_->felder.begin(), spiel_->felder.end()), {}, {}};
        s.knoten = abschnitt_bytes(*wegenetz);
        s.staedte = abschnitt_bytes(staedte_);
        return s;
    }
    void zuruecksetzen(const Stand& s) {
        std::copy(s.felder.begin(), s.felder.end(), spiel_->felder.begin());
        MemoryFile k(s.knoten), st(s.staedte);
        BinaryReader ke(k), se(st);
        wegenetz->laden(ke);
        staedte_.laden(se);
    }
    Stadt_liste& staedte() { return staedte_; }

private:
    std::unique_ptr<Spieldaten> spiel_;
    std::unique_ptr<Vorgabedaten> vorgaben_;
    std::unique_ptr<Landschaft> land_;
    Stadt_liste staedte_;
};

void BM_VierzigStaedteEinJahr(benchmark::State& state) {
    Welt w;
    w.gruenden(40, 36);
    const Welt::Stand start = w.merken();
    for (auto _ : state) {
        state.PauseTiming();
        w.zuruecksetzen(start);
        state.ResumeTiming();
        for (int tick = 0; tick < 48; ++tick) w.staedte().takt();
    }
}
BENCHMARK(BM_VierzigStaedteEinJahr)->Unit(benchmark::kMillisecond);

void BM_GrossstaedteEinTakt(benchmark::State& state) {
    Welt w;
    state.counters["staedte"] = w.gruenden(63, 32, 4);
    for (auto _ : state) w.staedte().takt();
}
BENCHMARK(BM_GrossstaedteEinTakt)->Unit(benchmark::kMillisecond);

void BM_VierzigGruendungen(benchmark::State& state) {
    Welt w;
    for (auto _ : state) {
        state.PauseTiming();
        w.flach();
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.gruenden(40, 36));
    }
}
BENCHMARK(BM_VierzigGruendungen)->Unit(benchmark::kMillisecond);

void BM_StadtabschnittSpeichern(benchmark::State& state) {
    Welt w;
    w.gruenden(63, 32, 1);
    for (auto _ : state) benchmark::DoNotOptimize(abschnitt_bytes(w.staedte()).data());
}
BENCHMARK(BM_StadtabschnittSpeichern)->Unit(benchmark::kMillisecond);

void BM_StadtabschnittLaden(benchmark::State& state) {
    Welt w;
    w.gruenden(63, 32, 1);
    const std::vector<uint8_t> bytes = abschnitt_bytes(w.staedte());
    for (auto _ : state) abschnitt_einlesen(state, w.staedte(), bytes);
}
BENCHMARK(BM_StadtabschnittLaden)->Unit(benchmark::kMillisecond);

void BM_EditorwachstumBisKeinPlatz(benchmark::State& state) {
    Welt w;
    for (auto _ : state) {
        state.PauseTiming();
        w.flach();
        w.gruenden(1, 256, 4);
        Stadt& s = *w.staedte().stadt_nummer(1);
        state.ResumeTiming();
        // Above 6,000 inhabitants the target is 150,000: growth ends when 50 attempts in a row fail.
        for (int i = 0; i < 5 && s.stadt_einw <= spieldaten->stadtgroesse[3]; ++i) s.wachsen_lassen();
        s.wachsen_lassen();
        state.counters["einwohner"] = s.stadt_einw;
    }
}
BENCHMARK(BM_EditorwachstumBisKeinPlatz)->Unit(benchmark::kMillisecond);

}  // namespace
