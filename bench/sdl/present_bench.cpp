// Presenting a frame on the SDL device (dummy video driver, a window of the screen's size, so the copy
// to the window is 1:1) at each screen size: every row new, as after a page change; a band of 40 rows,
// as when a page redraws a display; and a new palette over unchanged pixels.
#include <benchmark/benchmark.h>

#include "platform/core/screen.h"
#include "sdl_bench_device.h"

namespace {

using platform::Screen;
using platform::ScreenSize;

enum class Change { all_rows, band, palette };

void present(benchmark::State& state, Change change) {
    const ScreenSize size = platform::screen_sizes[state.range(0)];
    auto device = bench_sdl::dummy_device(true);
    std::string error;
    if (!device->show_window(size, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Screen screen(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) screen.surface().row(y)[x] = static_cast<uint8_t>(x + y);
    platform::Palette palette;
    for (int i = 0; i < 256; ++i) palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), 128};
    screen.show_palette(palette);
    device->present(screen);
    screen.presented(0);
    int frame = 0;
    for (auto _ : state) {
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

}  // namespace

BENCHMARK_CAPTURE(present, all_rows, Change::all_rows)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(present, band, Change::band)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(present, palette, Change::palette)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
