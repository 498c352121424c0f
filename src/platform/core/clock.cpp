#include "platform/core/clock.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {

int64_t steady_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SteadyClock::SteadyClock() : origin_ms_(steady_ms()) {}

uint32_t SteadyClock::now_ms() const {
    // Truncation is the point: the game's clock wraps at 2^32 like the original timer.
    return static_cast<uint32_t>(static_cast<uint64_t>(steady_ms() - origin_ms_));
}

int64_t SteadyClock::wall_seconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void SteadyClock::wait_ms(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
