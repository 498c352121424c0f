// Presenting a frame on the SDL device. In a window of the screen's size on SDL's dummy drivers, so the
// copy to the window is 1:1, at each screen size: every row new, as after a page change; a band of 40
// rows, as when a page redraws a display; and a new palette over unchanged pixels. Then the 1024 x 768
// screen in full screen on displays where it is scaled by a factor that is not whole (1920 x 1080:
// 1440 x 1080; 2560 x 1440: 1920 x 1440), every row new, with the renderer SDL takes there: on the
// desktop the benchmark runs on (DISPLAY), else the dummy driver's software renderer. The label names it.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

#include "platform/core/screen.h"
#include "sdl_bench_device.h"

namespace {

using platform::Screen;
using platform::ScreenSize;

enum class Change { all_rows, band, palette };

platform::Palette test_palette() {
    platform::Palette palette;
    for (int i = 0; i < 256; ++i) palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), 128};
    return palette;
}

// Two screens whose every pixel differs, to present in turn: a frame like the one shown is not shown again.
std::array<Screen, 2> two_screens(ScreenSize size) {
    std::array<Screen, 2> screens{Screen(size), Screen(size)};
    for (int k = 0; k < 2; ++k) {
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) screens[k].surface().row(y)[x] = static_cast<uint8_t>(x + y + k);
        screens[k].show_palette(test_palette());
    }
    return screens;
}

void present(benchmark::State& state, Change change) {
    const ScreenSize size = platform::screen_sizes[state.range(0)];
    auto device = bench_sdl::dummy_device(true);
    std::string error;
    if (!device->show_window(size, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::array<Screen, 2> screens = two_screens(size);
    platform::Palette palette = test_palette();
    device->present(screens[0]);
    int frame = 0;
    for (auto _ : state) {
        Screen& screen = screens[change == Change::palette ? 0 : ++frame % 2];
        switch (change) {
        case Change::all_rows: screen.mark_changed(); break;
        case Change::band: screen.mark_changed(platform::Rect::from_size(0, 200, size.width, 40)); break;
        case Change::palette:
            palette[0].b = static_cast<uint8_t>(++frame);
            screen.show_palette(palette);
            break;
        }
        device->present(screen);
        screen.presented(0);
    }
    state.SetLabel(std::to_string(size.width) + "x" + std::to_string(size.height));
}

void scaled_full_screen(benchmark::State& state) {
    const ScreenSize display{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const ScreenSize size{1024, 768};
    auto device = bench_sdl::desktop_device(display);
    std::string error;
    if (!device->show_window(size, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::array<Screen, 2> screens = two_screens(size);
    device->present(screens[0]);
    int frame = 0;
    for (auto _ : state) {
        Screen& screen = screens[++frame % 2];
        screen.mark_changed();
        device->present(screen);
        screen.presented(0);
    }
    const platform::ScreenFit fit = platform::fit_screen(size, display.width, display.height);
    state.SetLabel(std::to_string(display.width) + "x" + std::to_string(display.height) + " picture " +
                   std::to_string(fit.target.width()) + "x" + std::to_string(fit.target.height()) + " " +
                   device->renderer_name());
}

}  // namespace

BENCHMARK_CAPTURE(present, all_rows, Change::all_rows)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(present, band, Change::band)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(present, palette, Change::palette)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
// The renderer's threads count too (a desktop's renderer may draw on several).
BENCHMARK(scaled_full_screen)
    ->Args({1920, 1080})
    ->Args({2560, 1440})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
