#pragma once
// One vehicle step of the main loop per iteration, with the 99th percentile of the single steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "vehicles/fahrzeug_liste.h"

inline void fahrzeugschritte_messen(benchmark::State& state) {
    std::vector<double> zeiten;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        fahrzeug_liste.alle_takten();
        zeiten.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a).count());
    }
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["p99_us"] = zeiten[zeiten.size() * 99 / 100];
}
