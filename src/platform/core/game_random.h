#pragma once
// The game's random generator: 0..32767, the same sequence on every host.
// Only game code draws from it; the layer, the data tool and the tests never do.
#include <cstdint>

namespace platform {

class GameRandom {
public:
    static constexpr int max_value = 32767;
    void seed(uint32_t s) { state_ = s; }
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7fffu);
    }

private:
    uint32_t state_ = 1;
};

// The one process-wide generator, in place of the C library's rand() and srand().
GameRandom& game_random();
inline int zufall() { return game_random().next(); }
inline void zufall_start(uint32_t seed) { game_random().seed(seed); }

}  // namespace platform
