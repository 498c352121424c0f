#pragma once
// The SDL device as the benchmarks of the device use it.
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sdl/sdl_device.h"

namespace bench_sdl {

// On SDL's dummy drivers.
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

// A window filling a display of `display`, on the desktop the benchmark runs on (X, else Wayland), else
// on the dummy drivers (their display is smaller: the window is sized as asked all the same).
inline std::unique_ptr<platform::sdl::SdlDevice> desktop_device(platform::ScreenSize display) {
    const char* driver = std::getenv("DISPLAY") != nullptr           ? "x11"
                         : std::getenv("WAYLAND_DISPLAY") != nullptr ? "wayland"
                                                                     : "dummy";
    ::setenv("SDL_VIDEODRIVER", driver, 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::sdl::SdlSettings settings;
    settings.windowed = true;
    settings.window_size = display;
    std::string error;
    auto device = platform::sdl::SdlDevice::open(settings, error);
    if (!device) throw std::runtime_error(error);
    return device;
}

}  // namespace bench_sdl
