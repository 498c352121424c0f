// The program's start on the SDL device (dummy drivers) with the generated data set, from opening the
// device to the start menu's first frame, less the logo's three seconds: the clock skips the waits
// instead of sleeping, everything else runs as in the game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/program.h"
#include "platform/core/clock.h"
#include "platform/platform.h"
#include "sdl_bench_device.h"

namespace {

class SkippingClock final : public platform::Clock {
public:
    uint32_t now_ms() const override { return real_.now_ms() + skipped_; }
    int64_t wall_seconds() const override { return real_.wall_seconds(); }
    void wait_ms(uint32_t ms) override { skipped_ += ms; }

private:
    platform::SteadyClock real_;
    uint32_t skipped_ = 0;
};

void startup(benchmark::State& state) {
    const auto user = std::filesystem::temp_directory_path() / ("zarnovek-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        std::string error;
        if (!platform::install_program_files({ZARNOVEK_DATA_DIR, user}, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto device = bench_sdl::dummy_device(false);
        const platform::ScreenSize size = platform::choose_screen_size(device->display_bounds());
        if (!device->show_window(size, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        SkippingClock clock;
        platform::Platform layer(*device, clock, size);
        platform::Program program;
        program.start();
        layer.step([&program] { program.idle(); });
        benchmark::DoNotOptimize(layer.screen().frame_number());
        // Not the clearing up, which waits for the music being decoded.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    std::filesystem::remove_all(user);
}

}  // namespace

BENCHMARK(startup)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
