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

// 64 pixels at a time without a load per pixel: each byte of the colours is looked up for 64 indices
// in registers (two permutes over 128 bytes each, the index's top bit choosing), then the four bytes
// are woven into pixels.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void byte_permute(
    const uint8_t* from, uint32_t* to, int width, const std::array<std::array<uint8_t, 256>, 4>& planes,
    const uint32_t* colours) {
    __m512i table[4][4];
    for (int k = 0; k < 4; ++k)
        for (int q = 0; q < 4; ++q) table[k][q] = _mm512_load_si512(planes[static_cast<size_t>(k)].data() + 64 * q);
    const __m512i first_halves = _mm512_setr_epi64(0, 1, 2, 3, 8, 9, 10, 11);
    const __m512i second_halves = _mm512_setr_epi64(4, 5, 6, 7, 12, 13, 14, 15);
    const __m512i even_lanes = _mm512_setr_epi64(0, 1, 4, 5, 8, 9, 12, 13);
    const __m512i odd_lanes = _mm512_setr_epi64(2, 3, 6, 7, 10, 11, 14, 15);
    int x = 0;
    for (; x + 64 <= width; x += 64) {
        const __m512i indices = _mm512_loadu_si512(from + x);
        const __mmask64 upper = _mm512_movepi8_mask(indices);
        __m512i bytes[4];
        for (int k = 0; k < 4; ++k) {
            const __m512i lower_half = _mm512_permutex2var_epi8(table[k][0], indices, table[k][1]);
            const __m512i upper_half = _mm512_permutex2var_epi8(table[k][2], indices, table[k][3]);
            bytes[k] = _mm512_mask_blend_epi8(upper, lower_half, upper_half);
        }
        // Within each 128-bit lane: bytes 0 and 1, 2 and 3 side by side, then the pairs: p0 holds pixels
        // 0-3 of every lane's 16, p1 4-7, p2 8-11, p3 12-15.
        const __m512i low01 = _mm512_unpacklo_epi8(bytes[0], bytes[1]),
                      high01 = _mm512_unpackhi_epi8(bytes[0], bytes[1]);
        const __m512i low23 = _mm512_unpacklo_epi8(bytes[2], bytes[3]),
                      high23 = _mm512_unpackhi_epi8(bytes[2], bytes[3]);
        const __m512i p0 = _mm512_unpacklo_epi16(low01, low23), p1 = _mm512_unpackhi_epi16(low01, low23);
        const __m512i p2 = _mm512_unpacklo_epi16(high01, high23), p3 = _mm512_unpackhi_epi16(high01, high23);
        // The lanes transposed (in pairs of 64 bits): 16 pixels in order in each register.
        const __m512i a = _mm512_permutex2var_epi64(p0, first_halves, p1),
                      b = _mm512_permutex2var_epi64(p2, first_halves, p3);
        const __m512i c = _mm512_permutex2var_epi64(p0, second_halves, p1),
                      d = _mm512_permutex2var_epi64(p2, second_halves, p3);
        _mm512_storeu_si512(to + x, _mm512_permutex2var_epi64(a, even_lanes, b));
        _mm512_storeu_si512(to + x + 16, _mm512_permutex2var_epi64(a, odd_lanes, b));
        _mm512_storeu_si512(to + x + 32, _mm512_permutex2var_epi64(c, even_lanes, d));
        _mm512_storeu_si512(to + x + 48, _mm512_permutex2var_epi64(c, odd_lanes, d));
    }
    look_up(from + x, to + x, width - x, colours);
}
#endif

}  // namespace

bool conversion_available(Conversion way) {
    switch (way) {
    case Conversion::look_up: return true;
#if defined(__x86_64__)
    case Conversion::gather: return __builtin_cpu_supports("avx2");
    case Conversion::byte_permute:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi");
#else
    default: return false;
#endif
    }
    return false;
}

Conversion best_conversion() {
    static const Conversion best = conversion_available(Conversion::byte_permute) ? Conversion::byte_permute
                                   : conversion_available(Conversion::gather)     ? Conversion::gather
                                                                                  : Conversion::look_up;
    return best;
}

Palette_rows::Palette_rows(const std::array<uint32_t, 256>& colours, Conversion way)
    : way_(conversion_available(way) ? way : Conversion::look_up), colours_(colours) {
    if (way_ != Conversion::byte_permute) return;
    for (size_t k = 0; k < 4; ++k)
        for (size_t i = 0; i < 256; ++i) planes_[k][i] = static_cast<uint8_t>(colours_[i] >> (8 * k));
}

void Palette_rows::convert(const uint8_t* from, uint32_t* to, int width) const {
    switch (way_) {
#if defined(__x86_64__)
    case Conversion::gather: gather(from, to, width, colours_.data()); return;
    case Conversion::byte_permute: byte_permute(from, to, width, planes_, colours_.data()); return;
#endif
    default: look_up(from, to, width, colours_.data()); return;
    }
}

}  // namespace platform::sdl
