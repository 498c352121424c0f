/*
 * Holds the one shared generator, built on the first call.
 */
#include "platform/core/game_random.h"

namespace platform {

GameRandom& game_random() {
    static GameRandom generator;
    return generator;
}

}  // namespace platform
