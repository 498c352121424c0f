#pragma once
// Finds a seed of the game's generator whose next draws have the wanted shape, so a test knows what a
// rule drawing from the generator will get.
#include <cstdint>
#include <functional>

#include "platform/core/game_random.h"
#include "simulation/marktereignisse.h"

namespace app_test {

inline uint32_t saat_fuer(const std::function<bool(platform::GameRandom&)>& passt) {
    for (uint32_t saat = 1;; ++saat) {
        platform::GameRandom probe;
        probe.seed(saat);
        if (passt(probe)) return saat;
    }
}

// A seed whose next draws start market event k at a month start that may start one.
inline uint32_t saat_fuer_ereignis(int k) {
    return saat_fuer([k](platform::GameRandom& r) { return r.next() % 2 == 1 && r.next() % ziehbare_ereignisse == k; });
}

}  // namespace app_test
