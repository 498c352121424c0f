#include "platform/sdl/palette_rows.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::sdl {
namespace {

// Eight indices read at a time.
void look_up(const uint8_t* from, uint32_t* __restrict to, int width, const uint32_t* __restrict colours) {
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        uint64_t eight = 0;
        std::memcpy(&eight, from + x, 8);
        for (int i = 0; i < 8; ++i) to[x + i] = colours[(eight >> (8 * i)) & 0xFF];
    }
    for (; x < width; ++x) to[x] = colours[from[x]];
}

#if defined(__x86_64__)
// Eight pixels in one gather, where the processor has it: the loads no longer queue one by one.
__attribute__((target("avx2"))) void gather(const uint8_t* from, uint32_t* to, int width, const uint32_t* colours) {
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i indices = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + x)));
        const __m256i pixels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(colours), indices, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), pixels);
    }
    look_up(from + x, to + x, width - x, colours);
}
#endif

using Convert = void (*)(const uint8_t*, uint32_t*, int, const uint32_t*);

Convert best() {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) return gather;
#endif
    return look_up;
}

}  // namespace

void convert_row(const uint8_t* from, uint32_t* to, int width, const std::array<uint32_t, 256>& colours) {
    static const Convert convert = best();
    convert(from, to, width, colours.data());
}

}  // namespace platform::sdl
