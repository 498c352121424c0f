#pragma once
// Finds a seed of the game's generator whose next draws have the wanted shape, so a test knows what a
// rule drawing from the generator will get.
#include <cstdint>
#include <functional>

#include "platform/core/game_random.h"

namespace app_test {

inline uint32_t saat_fuer(const std::function<bool(platform::GameRandom&)>& passt) {
    for (uint32_t saat = 1;; ++saat) {
        platform::GameRandom probe;
        probe.seed(saat);
        if (passt(probe)) return saat;
    }
}

}  // namespace app_test
