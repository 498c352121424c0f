// A rival's building, purchase and upkeep steps on the full map (63 cities, the building list full but
// for the line's four): the main loop takes a rival step when more than 10 ms have passed since the
// last, so each of these single steps must stay within 1 ms. The line: shop terminal 0, raw-material
// terminal 1 and factory terminal 2 in the row above city 2's street, the shop on a free plot of city 1,
// and a network of 2,000 fields of the rival's rail (ten rows of 200 joined at alternate ends).
#include <benchmark/benchmark.h>

#include "land/richtungen.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "volle_welt.h"

namespace {

constexpr int netz_x = 32, netz_y = 20, netz_breite = 200, netz_reihen = 10;

struct Gegnerlinie_welt : Volle_welt {
    Gegnerlinie_welt() : Volle_welt(4) {
        spiel().jahr = 1970;
        spiel().monat = 0;
        spiel().geld[1] = 100'000'000;
        Gegner& r = g();
        r.stadt = 0;
        r.ladencode = 21;
        r.auftrag = r.auftraege.hinzufuegen(11, 9);
        Gegner_linie& j = *r.auftrag;
        j.ladencode = 21;
        j.produkt = 8;
        const int ex[3] = {40, 52, 64};
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<size_t>(i);
            j.terminal_x[k] = ex[i];
            j.terminal_y[k] = 6;
            j.terminal_richtung[k] = static_cast<uint8_t>(i);
            r.terminal_nr = i;
            r.gebaude_errichten(6 + i);
        }
    }
    ~Gegnerlinie_welt() { fahrzeug_liste.alle_loeschen(); }
    Gegner_linie& job() { return *g().auftrag; }

    // The serpentine of the rival's rail of kind `art`, from (netz_x, netz_y).
    void netz_legen(int art) {
        for (int r = 0; r < netz_reihen; ++r)
            for (int i = 0; i < netz_breite; ++i) {
                const int x = netz_x + i, y = netz_y + r;
                int maske = (i > 0 ? WESTEN : 0) | (i < netz_breite - 1 ? OSTEN : 0);
                const bool wende = r % 2 == 0 ? i == netz_breite - 1 : i == 0;  // joined to the next row
                const bool von_vorher = r % 2 == 1 ? i == netz_breite - 1 : i == 0;
                if (wende && r < netz_reihen - 1) maske |= SUEDEN;
                if (von_vorher && r > 0) maske |= NORDEN;
                Feld& f = feld_an(x, y);
                f.wegart_setzen(art);
                f.wegteil_setzen(2);
                f.gleisr_setzen(maske);
                f.spieler_setzen(g().spieler);
            }
    }
};

// The shop of city 1 on its plot, its city's supply registered; pulled down again between runs.
void BM_GegnerLadenErrichten(benchmark::State& state) {
    Gegnerlinie_welt w;
    for (auto _ : state) {
        if (!w.g().gebaude_errichten(21)) state.SkipWithError("the shop was not built");
        state.PauseTiming();
        w.g().abreissen(11, 9);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GegnerLadenErrichten)->Unit(benchmark::kMicrosecond);

// The line's train: model, three stops, orders, booking.
void BM_GegnerZugKaufen(benchmark::State& state) {
    Gegnerlinie_welt w;
    for (auto _ : state) {
        w.g().zug_kaufen(w.job());
        state.PauseTiming();
        fahrzeug_liste.alle_loeschen();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GegnerZugKaufen)->Unit(benchmark::kMicrosecond);

// One step of state 250 on a line whose shop stands in city 1: its customer figure from the city's
// supply grid, the product choice over the catalogue.
void BM_GegnerLinieErweitern(benchmark::State& state) {
    Gegnerlinie_welt w;
    w.g().gebaude_errichten(21);
    w.g().zug_kaufen(w.job());
    Gegner_linie& l = *w.g().linien.hinzufuegen(11, 9);
    const int32_t nummer = l.nummer;
    l = w.job();
    l.nummer = nummer;
    l.naechste = nullptr;
    for (auto _ : state) {
        w.g().linie = &l;
        w.g().zustand = 250;
        w.g().linie_erweitern();
    }
    state.counters["kunden"] = l.wert;
}
BENCHMARK(BM_GegnerLinieErweitern)->Unit(benchmark::kMicrosecond);

// The start of a modernisation in 1996: the train on a network of 2,000 fields, collected and the train
// scrapped; a new train is bought between runs.
void BM_GegnerModernisierungStart(benchmark::State& state) {
    Gegnerlinie_welt w;
    w.netz_legen(Wegart::schiene);
    w.spiel().jahr = 1996;
    Gegner_linie& l = w.job();
    for (auto _ : state) {
        state.PauseTiming();
        w.g().generation = 3;
        w.spiel().geld[1] = 100'000'000;  // above the start's 100,000 whatever the trains cost
        w.g().zug_kaufen(l);
        l.zug->feld_x = netz_x;
        l.zug->feld_y = netz_y;
        w.g().linie = &l;
        w.g().zustand = 270;
        state.ResumeTiming();
        w.g().modernisieren();
    }
    if (w.g().zustand != 280) state.SkipWithError("no modernisation started");
    state.counters["felder"] = w.g().paare.zaehlen();
}
BENCHMARK(BM_GegnerModernisierungStart)->Unit(benchmark::kMicrosecond);

// One conversion step of state 280 on that network: a field's rail removed and laid in the new kind,
// both paid. When the network is through, it is collected again and converted back.
void BM_GegnerUmbauSchritt(benchmark::State& state) {
    Gegnerlinie_welt w;
    w.netz_legen(Wegart::schiene);
    int art = Wegart::schiene;
    for (auto _ : state) {
        if (w.g().paare.ist_leer()) {
            state.PauseTiming();
            w.g().netz_erfassen(netz_x, netz_y, art);
            w.g().generation = art == Wegart::schiene ? 4 : 3;
            art = w.g().generation + 1;
            w.g().zustand = 280;
            state.ResumeTiming();
        }
        w.g().verbinden();
    }
}
BENCHMARK(BM_GegnerUmbauSchritt)->Unit(benchmark::kMicrosecond);

}  // namespace
