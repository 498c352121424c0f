// Road and rail traffic: one vehicle step of 1,000 trucks and 200 city cars on a road grid of about a
// thousand junctions with 300 truck terminals, in steady state (with the 99th percentile of single
// steps and the shortest-distance searches a step runs), the same with 100 trains of 2..6 wagons on fifteen rail corridors of single track with
// passing loops, and 500 trucks queued at one terminal that a vehicle blocks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bahnkorridor.h"
#include "buildings/gebaeude_errichten.h"
#include "cities/stadt_liste.h"
#include "fahrzeugschritte.h"
#include "kartenwelt.h"
#include "land/kartenvorlage.h"
#include "land/wegenetz.h"
#include "platform/core/game_random.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw_kauf.h"
#include "vehicles/stadtauto.h"
#include "vehicles/zug.h"

namespace {

constexpr int abstand = 8, rand_x = 8, letzte = 192;  // the grid's roads, every 8th row and column

struct Verkehr {
    std::unique_ptr<Kartenwelt> welt = std::make_unique<Kartenwelt>();
    std::vector<std::pair<int, int>> terminals;

    Verkehr() {
        platform::zufall_start(5);
        (void)vorlage_lesen("alle hoehe 4", {welt->spiel().felder, welt->vorgaben()});
        welt->spiel().geld[0] = 1'000'000'000;
        welt->spiel().opt_stadtverkehr = 1;
        for (int k = rand_x; k <= letzte; k += abstand) {
            ziehen(rand_x, k, letzte, k);
            ziehen(k, rand_x, k, letzte);
        }
    }
    static void ziehen(int x1, int y1, int x2, int y2) {
        if (wegenetz->strassenweg_suchen(x1, y1, x2, y2) != 0) wegenetz->strasse_bauen(x1, y1, x2, y2);
    }
    // Terminals facing south onto the roads along x, midway between the crossings.
    void terminals_bauen(int anzahl) {
        for (int y = rand_x + abstand; y <= letzte && static_cast<int>(terminals.size()) < anzahl; y += abstand)
            for (int x = rand_x + 2; x < letzte && static_cast<int>(terminals.size()) < anzahl; x += abstand / 2)
                if (gebaeude_errichten(2, x, y - 1, -1) > 0) terminals.emplace_back(x, y - 1);
    }
    // Trucks bought wherever a terminal is free, each sent to a random terminal, until there are n.
    void lkws(int n, const std::vector<std::pair<int, int>>& ziele) {
        int gekauft = 0;
        while (gekauft < n) {
            for (const auto& [x, y] : terminals) {
                if (gekauft == n || !lkw_kaufen(x, y, 0).empty()) continue;
                ++gekauft;
                const auto [zx, zy] = ziele[static_cast<size_t>(platform::zufall()) % ziele.size()];
                fahrplan_setzen(*fahrzeug_liste.fahrzeuge.front(), {Fahrplanhalt{x, y}, Fahrplanhalt{zx, zy}});
            }
            for (int i = 0; i < 40; ++i) fahrzeug_liste.alle_takten();
        }
    }
    // Fifteen corridors south of the road grid, terminals of four platforms at both ends; a train on
    // each platform until there are n, loading 2..6 wagons at its own end for the other.
    void zuege(int n) {
        wegenetz->bauart_setzen(3);
        int gekauft = 0;
        for (int y = 204; y <= 244; y += 10)
            for (int x = 10; x <= 130; x += 60) {
                const Bahnkorridor k = bahnkorridor_bauen(x, y, 4, false);
                for (int i = 0; i < k.gleise && k.a > 0; ++i)
                    for (const auto& [von, nach] : {std::pair{k.ax, k.bx}, std::pair{k.bx, k.ax}}) {
                        if (gekauft == n || !zug_kaufen(von, y - i, 10).empty()) continue;
                        Fahrplanhalt hier{von, y}, dort{nach, y};
                        for (int s = 0; s < 2 + gekauft % 5; ++s) hier.produkte[static_cast<size_t>(s)] = s;
                        fahrplan_setzen(*fahrzeug_liste.fahrzeuge.front(), {hier, dort});
                        ++gekauft;
                    }
            }
    }
    void stadtautos(int n) {
        for (int i = 0; i < 4; ++i) {
            platform::zufall_start(static_cast<uint32_t>(i + 1));
            welt->spiel().stadt_groesse_wahl = 3;
            welt->staedte().stadt_gruenden(225, 30 + 60 * i);
        }
        for (int i = 0; i < n; ++i)
            if (Stadt* s = welt->staedte().stadt_nummer(1 + i % 4)) s->stadtauto_erzeugen();
    }
};

void fahrzeugschritt(benchmark::State& state) {
    Verkehr v;
    v.terminals_bauen(300);
    v.lkws(1000, v.terminals);
    v.stadtautos(200);
    for (int i = 0; i < 2000; ++i) fahrzeug_liste.alle_takten();  // steady state
    const uint64_t suchen_vorher = wegenetz->suchen_gezaehlt;
    fahrzeugschritte_messen(state);
    state.counters["fahrzeuge"] = static_cast<double>(std::distance(fahrzeug_liste.fahrzeuge.begin(), fahrzeug_liste.fahrzeuge.end()));
    state.counters["knoten"] = wegenetz->knoten_anzahl();
    state.counters["suchen_je_schritt"] = static_cast<double>(wegenetz->suchen_gezaehlt - suchen_vorher) / static_cast<double>(state.iterations());
    fahrzeug_liste.alle_loeschen();
}
BENCHMARK(fahrzeugschritt)->Unit(benchmark::kMillisecond)->Iterations(2000)->Repetitions(3);

// The same with the trains, and the route searches and edge reservations per step.
void fahrzeugschritt_mit_zuegen(benchmark::State& state) {
    Verkehr v;
    v.terminals_bauen(300);
    v.lkws(1000, v.terminals);
    v.zuege(100);
    v.stadtautos(200);
    for (int i = 0; i < 4000; ++i) fahrzeug_liste.alle_takten();  // steady state
    const uint64_t suchen = wegenetz->suchen_gezaehlt, belegungen = wegenetz->belegungen_gezaehlt;
    fahrzeugschritte_messen(state);
    const auto n = static_cast<double>(state.iterations());
    state.counters["fahrzeuge"] = static_cast<double>(std::distance(fahrzeug_liste.fahrzeuge.begin(), fahrzeug_liste.fahrzeuge.end()));
    state.counters["suchen_je_schritt"] = static_cast<double>(wegenetz->suchen_gezaehlt - suchen) / n;
    state.counters["belegungen_je_schritt"] = static_cast<double>(wegenetz->belegungen_gezaehlt - belegungen) / n;
    fahrzeug_liste.alle_loeschen();
}
BENCHMARK(fahrzeugschritt_mit_zuegen)->Unit(benchmark::kMillisecond)->Iterations(2000)->Repetitions(3);

// 500 trucks all bound for one terminal, which a truck standing on it blocks for good.
void warteschlange(benchmark::State& state) {
    Verkehr v;
    v.terminals_bauen(300);
    const std::pair<int, int> ziel = v.terminals.front();
    v.lkws(500, {ziel});
    for (int i = 0; i < 2000; ++i) fahrzeug_liste.alle_takten();
    for (auto _ : state) fahrzeug_liste.alle_takten();
    fahrzeug_liste.alle_loeschen();
}
BENCHMARK(warteschlange)->Unit(benchmark::kMillisecond)->Iterations(2000)->Repetitions(3);

}  // namespace
