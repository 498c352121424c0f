// Full-screen composition at 1024 x 768: a terrain-sized sheet of 64 x 40 diamond cells drawn field by field
// over the whole view at each zoom, as the map view's terrain layer does.
#include <benchmark/benchmark.h>

#include "gfx/flaeche.h"
#include "gfx/grafik_flaeche.h"

namespace {

constexpr int breite = 1024;
constexpr int hoehe = 768;

// 15 x 12 cells of 64 x 40, each a diamond of opaque pixels on the transparent key.
const Grafik_flaeche& gelaendeblatt() {
    static const Grafik_flaeche blatt = [] {
        Grafik_flaeche g;
        g.surface().resize(960, 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 960; ++x) {
                const int cx = x % 64, cy = y % 40;
                const int dx = cx < 32 ? 31 - cx : cx - 32;
                if (cy >= dx / 2 && cy < 32 - dx / 2) g.surface().row(y)[x] = static_cast<uint8_t>(29 + (x / 64 + y) % 16);
            }
        return g;
    }();
    return blatt;
}

void zusammensetzen(benchmark::State& state) {
    const int z = static_cast<int>(state.range(0));
    const int clip = static_cast<int>(state.range(1));
    const Grafik_flaeche& blatt = gelaendeblatt();
    Flaeche ziel;
    ziel.erzeugen(blatt, breite, hoehe);
    const int schritt_x = 64 / z, schritt_y = 16 / z;
    int64_t zellen = 0;
    for (auto _ : state) {
        ziel.fuellen(0, 0, breite, hoehe, 0);
        for (int zeile = -2; zeile * schritt_y < hoehe + 8; ++zeile) {
            const int versatz = (zeile & 1) * schritt_x / 2;
            for (int x = -schritt_x + versatz; x < breite; x += schritt_x) {
                const int sx = ((x / schritt_x + zeile) % 15 + 15) % 15 * 64;
                const int sy = (zeile & 7) * 40;
                if (clip)
                    ziel.kopieren_grafik_clip(blatt, x, zeile * schritt_y, sx, sy, 64, 40, 0, z, 0, breite, 0, hoehe);
                else
                    ziel.kopieren_grafik(blatt, x, zeile * schritt_y, sx, sy, 64, 40, 0, z);
                ++zellen;
            }
        }
        benchmark::DoNotOptimize(ziel.pixel());
    }
    state.counters["cells"] = benchmark::Counter(static_cast<double>(zellen), benchmark::Counter::kAvgIterations);
}

BENCHMARK(zusammensetzen)->ArgNames({"zoom", "clip"})->ArgsProduct({{1, 2, 4, 16}, {0, 1}});

}  // namespace
