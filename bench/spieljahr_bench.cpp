// A game year of a mid-sized economy with three rivals at play: the generated world of seed 7 (landscape
// set 1, most cities and producers, some 40 cities), the player's rail line the lab adds (two terminals
// 26 fields apart, a train between them), five years played; then each run plays the next year as the main
// loop does, one pass per game millisecond, nothing drawn. Reports the rivals' share of the year's time,
// their slowest step (with the state it ran in), which must stay within 1 ms (the loop takes a rival
// step at most every 10 ms), how many steps took longer, and the CPU time of the slowest site check.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "kartenlabor.h"
#include "land/karte.h"
#include "platform/core/game_files.h"
#include "rivals/gegner.h"
#include "simulation/spielschritt.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

// Wall time: the thread's CPU clock is a system call here and would weigh on every pass; on a busy
// machine a step's time may include a wait.
using Uhr = std::chrono::steady_clock;

// The thread's CPU time in ms, for the few site-preparation steps alone.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The states that check and level a site: shop, terminals 0..2, factory.
bool bauplatzzustand(int32_t z) { return z == 30 || z == 50 || z == 80 || z == 110 || z == 140; }

constexpr int linienlaenge = 30;

// The first strip of flat, dry land without ways, buildings or city, 30 fields long and 3 deep, west to
// east; false if none.
bool freier_streifen(int& sx, int& sy) {
    for (int y = 20; y < karten_groesse - 20; ++y)
        for (int x = 20; x < karten_groesse - 20 - linienlaenge; ++x) {
            const int hoehe = karte_feld(x, y)->hoehe();
            bool frei = true;
            for (int dx = 0; dx < linienlaenge && frei; ++dx)
                for (int dy = -1; dy <= 1 && frei; ++dy) {
                    const Feld& f = *karte_feld(x + dx, y + dy);
                    frei = f.hoehe() == hoehe && f.teile_diff() == 0 && f.teile_art() != 0 && f.wegteil() == 0 &&
                           f.gebaude() == 0 && f.stadtnum() == 0;
                }
            if (frei) {
                sx = x;
                sy = y;
                return true;
            }
        }
    return false;
}

struct Wirtschaft {
    Labor l;
    uint32_t jetzt = 0;
    bool fertig = false;

    Wirtschaft() {
        // The generator reads the data set's mountain libraries where the game finds the CD.
        platform::install_game_files(std::make_unique<platform::GameFiles>(
            platform::FileRoots{ZARNOVEK_DATA_DIR, ZARNOVEK_DATA_DIR, std::nullopt, ZARNOVEK_DATA_DIR}));
        befehle({"seed 7", "generate 1 staedte 4 industrie 4", "datum 1960 0", "stadtverkehr on", "gegner 0 0", "gegner 1 1", "gegner 2 2"});
        int x = 0, y = 0;
        if (!freier_streifen(x, y)) return;
        const std::string a = std::to_string(x) + " " + std::to_string(y);
        const std::string b = std::to_string(x + linienlaenge - 4) + " " + std::to_string(y);
        if (!befehle({"money set 0 100000000", "bauart_setzen 3",
                      "ziehen schiene " + a + " " + std::to_string(x + linienlaenge - 1) + " " + std::to_string(y),
                      "bauen 6 " + a, "bauen 6 " + b, "kaufen zug " + std::to_string(x + 1) + " " + std::to_string(y) + " 10",
                      "fahrplan 1 " + a + " " + b, "jahre 5"}))
            return;
        const auto& uhr = l.welt.spiel().uhr;
        jetzt = std::max({uhr.gegner.letzter, uhr.fahrzeuge.letzter, uhr.takt.letzter});
        fertig = true;
    }
    // Runs the lab commands; false when a purchase was refused.
    bool befehle(std::initializer_list<std::string> zeilen) {
        for (const std::string& z : zeilen) befehl_ausfuehren(l, z);
        const bool abgelehnt = std::ranges::any_of(l.ausgabe, [](const std::string& z) { return z.starts_with("abgelehnt"); });
        l.ausgabe.clear();
        return !abgelehnt;
    }
};

// Built once for all runs, and kept to the end of the process.
Wirtschaft& wirtschaft() {
    static Wirtschaft* w = new Wirtschaft;
    return *w;
}

void BM_Spieljahr(benchmark::State& state) {
    Wirtschaft& w = wirtschaft();
    if (!w.fertig) {
        state.SkipWithError("no free land for the player's line, or its train was refused");
        return;
    }
    Spieldaten& s = w.l.welt.spiel();
    Uhr::duration gegner{}, langsamster{}, jahr_dauer{};
    int32_t langsamster_zustand = 0;
    int ueber_1ms = 0;
    double bauplatz_cpu = 0;
    int32_t bauplatz_zustand = 0;
    for (auto _ : state) {
        gegner = langsamster = {};
        ueber_1ms = 0;
        bauplatz_cpu = 0;
        const Uhr::time_point anfang = Uhr::now();
        const int32_t jahr = s.jahr;
        while (s.jahr == jahr) {
            ++w.jetzt;
            // The rival step first and timed alone; the pass then finds it not due again.
            std::array<int32_t, gegner_anzahl> vorher{};
            for (size_t i = 0; i < vorher.size(); ++i) vorher[i] = s.gegner[i] != nullptr ? s.gegner[i]->zustand : 0;
            const int vor_zug = s.gegner_am_zug;
            const bool bauplatz = vor_zug >= 0 && bauplatzzustand(vorher[static_cast<size_t>(vor_zug)]);
            const double c0 = bauplatz ? cpu_ms() : 0;
            const Uhr::time_point t0 = Uhr::now();
            const bool gezogen = gegner_schritt_faellig(s, w.jetzt);
            const Uhr::duration d = Uhr::now() - t0;
            // The rival that stepped: the holder of the turn, else the one the step gave it to.
            const int am_zug = vor_zug >= 0 ? vor_zug : s.gegner_am_zug;
            const int32_t zustand = am_zug >= 0 ? vorher[static_cast<size_t>(am_zug)] : 0;
            if (const double c = bauplatz && gezogen ? cpu_ms() - c0 : 0; c > bauplatz_cpu) {
                bauplatz_cpu = c;
                bauplatz_zustand = zustand;
            }
            if (gezogen) {
                gegner += d;
                ueber_1ms += d > std::chrono::milliseconds(1) ? 1 : 0;
                if (d > langsamster) langsamster_zustand = zustand;
                langsamster = std::max(langsamster, d);
            }
            simulation_schritt(w.jetzt);
        }
        jahr_dauer = Uhr::now() - anfang;
    }
    int linien = 0, gebaeude = 0, staedte = 0, fahrzeuge = 0;
    for (const auto& c : w.l.welt.staedte().staedte) staedte += c != nullptr ? 1 : 0;
    for (const auto& g : s.gegner) linien += g != nullptr ? g->linien.anzahl : 0;
    for (const auto& b : w.l.welt.gebaeude().gebaeude) gebaeude += b != nullptr ? 1 : 0;
    int spielerzuege = 0;
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        ++fahrzeuge;
        spielerzuege += f->besitzer == 0 && f->art != Fahrzeug::art_stadtauto ? 1 : 0;
    }
    state.counters["gegner_anteil_prozent"] = 100.0 * std::chrono::duration<double>(gegner).count() /
                                              std::max(1e-9, std::chrono::duration<double>(jahr_dauer).count());
    state.counters["langsamster_gegnerschritt_ms"] = std::chrono::duration<double, std::milli>(langsamster).count();
    state.counters["langsamster_zustand"] = langsamster_zustand;
    state.counters["gegnerschritte_ueber_1ms"] = ueber_1ms;
    state.counters["langsamster_bauplatzschritt_cpu_ms"] = bauplatz_cpu;
    state.counters["langsamster_bauplatzzustand"] = bauplatz_zustand;
    state.counters["gegnerlinien"] = linien;
    state.counters["gebaeude"] = gebaeude;
    state.counters["staedte"] = staedte;
    state.counters["fahrzeuge"] = fahrzeuge;
    state.counters["spielerzuege"] = spielerzuege;
    state.counters["jahr"] = s.jahr;
}
BENCHMARK(BM_Spieljahr)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
