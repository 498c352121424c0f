#pragma once
// The SDL device on SDL's dummy drivers, as the benchmarks of the device use it.
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sdl/sdl_device.h"

namespace bench_sdl {

inline std::unique_ptr<platform::sdl::SdlDevice> dummy_device(bool windowed) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::sdl::SdlSettings settings;
    settings.windowed = windowed;
    std::string error;
    auto device = platform::sdl::SdlDevice::open(settings, error);
    if (!device) throw std::runtime_error(error);
    return device;
}

}  // namespace bench_sdl
