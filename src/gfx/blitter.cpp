#include "gfx/blitter.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {
namespace {

// The area left to draw after clipping: c columns and r rows from destination (x, y) and source (sx, sy).
struct Bereich {
    int x, y, sx, sy, c, r, z;
};

bool zoom_gueltig(int z) { return z == 1 || z == 2 || z == 4 || z == 16; }

// A source x beyond the sheet falls back to the sheet's last 64 columns.
void rand_rueckfall(Bereich& a, int quell_breite) {
    if (a.sx > quell_breite) a.sx = quell_breite - 64;
}

// Keeps every sampled pixel inside the source: leading columns or rows before the sheet are dropped
// together with their destination pixels, trailing ones cut.
void an_quelle_schneiden(Bereich& a, const platform::Surface& q) {
    if (a.sx < 0) {
        const int weg = (-a.sx + a.z - 1) / a.z;
        a.x += weg;
        a.sx += weg * a.z;
        a.c -= weg;
    }
    if (a.sy < 0) {
        const int weg = (-a.sy + a.z - 1) / a.z;
        a.y += weg;
        a.sy += weg * a.z;
        a.r -= weg;
    }
    a.c = a.sx < q.width() ? std::min(a.c, (q.width() - a.sx + a.z - 1) / a.z) : 0;
    a.r = a.sy < q.height() ? std::min(a.r, (q.height() - a.sy + a.z - 1) / a.z) : 0;
}

// Cuts off the part left of column `links` and above row `oben` of the destination, together with the
// source pixels it would have shown.
void links_oben_schneiden(Bereich& a, int& w, int& h, int links, int oben) {
    if (a.x < links) {
        a.sx += (links - a.x) * a.z;
        w -= (links - a.x) * a.z;
        a.x = links;
    }
    if (a.y < oben) {
        a.sy += (oben - a.y) * a.z;
        h -= (oben - a.y) * a.z;
        a.y = oben;
    }
}

// Clipping of the plain copy against the destination's top-left corner and size.
Bereich bereich_kopie(const platform::Surface& ziel, const platform::Surface& quelle, const Blit& b) {
    Bereich a{b.x, b.y, b.sx, b.sy, 0, 0, b.zoom};
    int w = b.w, h = b.h;
    links_oben_schneiden(a, w, h, 0, 0);
    a.c = w / a.z;
    a.r = h / a.z;
    rand_rueckfall(a, quelle.width());
    if (a.x + a.c > ziel.width()) a.c = ziel.width() - a.x;
    if (a.y + a.r > ziel.height()) a.r = ziel.height() - a.y;
    an_quelle_schneiden(a, quelle);
    return a;
}

// Sixteen pixels, as the compiler's vector extension moves them at once.
using Block = uint8_t __attribute__((vector_size(16)));
constexpr int block_breite = sizeof(Block);

// What an opaque source pixel, or a block of them, puts in the destination.
struct Kopie {
    uint8_t operator()(uint8_t v) const { return v; }
    Block operator()(Block v) const { return v; }
};
struct Schablone {
    uint8_t farbe;
    uint8_t operator()(uint8_t) const { return farbe; }
    Block operator()(Block) const { return Block{} + farbe; }
};

// A block of destination pixels from a block of source pixels: a block of keyed pixels is passed over,
// one without any written whole, and a mix blended by its mask of opaque pixels.
template <typename Farbe>
[[gnu::always_inline]] inline void block_setzen(uint8_t* d, Block quelle_block, Block schluessel_block, Farbe farbe) {
    const Block deckend = reinterpret_cast<Block>(quelle_block != schluessel_block);
    uint64_t haelften[2];
    std::memcpy(haelften, &deckend, sizeof haelften);
    if ((haelften[0] | haelften[1]) == 0) return;
    Block neu = farbe(quelle_block);
    if (~(haelften[0] & haelften[1]) != 0) {
        Block alt;
        std::memcpy(&alt, d, sizeof alt);
        neu = (neu & deckend) | (alt & ~deckend);
    }
    std::memcpy(d, &neu, sizeof neu);
}

// Zoom 1, a block of each row at a time; the pixels after the last whole block one by one. Out of line,
// as zoom 4 below: the many small blits of the other zooms keep their short path.
template <typename Farbe>
[[gnu::noinline]] void zeilen_1(platform::Surface& ziel, const platform::Surface& quelle, const Bereich a,
                                uint8_t schluessel, Farbe farbe) {
    const Block schluessel_block = Block{} + schluessel;
    for (int j = 0; j < a.r; ++j) {
        const uint8_t* s = quelle.row(a.sy + j) + a.sx;
        uint8_t* d = ziel.row(a.y + j) + a.x;
        int i = 0;
        for (; i + block_breite <= a.c; i += block_breite) {
            Block quelle_block;
            std::memcpy(&quelle_block, s + i, sizeof quelle_block);
            block_setzen(d + i, quelle_block, schluessel_block, farbe);
        }
        for (; i < a.c; ++i)
            if (s[i] != schluessel) d[i] = farbe(s[i]);
    }
}

// The block of pixels that zoom 4 samples from 64 source bytes: the first byte of every four.
inline Block proben_4(const uint8_t* g) {
#if defined(__SSE2__)
    // Each 32-bit word masked to its first byte and packed down twice.
    const __m128i erstes = _mm_set1_epi32(0xFF);
    __m128i w[4];
    for (int k = 0; k < 4; ++k)
        w[k] = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(g + 16 * k)), erstes);
    const __m128i proben = _mm_packus_epi16(_mm_packus_epi16(w[0], w[1]), _mm_packus_epi16(w[2], w[3]));
    Block b;
    std::memcpy(&b, &proben, sizeof b);
    return b;
#else
    Block b;
    for (int k = 0; k < block_breite; ++k) b[k] = g[4 * k];
    return b;
#endif
}

// Zoom 4 with its step fixed, in a loop of its own: a block at a time where the row holds all 64 source
// bytes of the block, the rest one by one. The area is a copy, which the pixel stores cannot change, so
// its bounds stay in registers.
template <typename Farbe>
[[gnu::noinline]] void zeilen_4(platform::Surface& ziel, const platform::Surface& quelle, const Bereich a,
                                uint8_t schluessel, Farbe farbe) {
    const Block schluessel_block = Block{} + schluessel;
    const int bloecke_ende = std::min(a.c, (quelle.width() - a.sx) / 4);
    for (int j = 0; j < a.r; ++j) {
        const uint8_t* s = quelle.row(a.sy + j * 4) + a.sx;
        uint8_t* d = ziel.row(a.y + j) + a.x;
        int i = 0;
        for (; i + block_breite <= bloecke_ende; i += block_breite)
            block_setzen(d + i, proben_4(s + 4 * i), schluessel_block, farbe);
        for (; i < a.c; ++i)
            if (s[4 * i] != schluessel) d[i] = farbe(s[4 * i]);
    }
}

// Zoom 1 goes a block at a time. At zoom 2 a group of four destination pixels whose source bytes (also
// the ones between the sampled pixels) are all the key 0 is skipped at once; a group whose bytes would
// reach past the source row is tested pixel by pixel. Inlined into each blitter, as a call of its own
// weighs on the many small blits at zoom 16.
template <typename Farbe>
[[gnu::always_inline]] inline void zeilen(platform::Surface& ziel, const platform::Surface& quelle, const Bereich& a,
                                          uint8_t schluessel, Farbe farbe) {
    if (a.c <= 0 || a.r <= 0) return;
    const int z = a.z;
    if (z == 1) {
        zeilen_1(ziel, quelle, a, schluessel, farbe);
        return;
    }
    if (z == 4) {
        zeilen_4(ziel, quelle, a, schluessel, farbe);
        return;
    }
    const bool gruppen_ueberspringen = schluessel == 0 && z == 2;
    // Groups whose source bytes all lie inside the row.
    const int gruppen_ende = gruppen_ueberspringen ? std::min(a.c, (quelle.width() - a.sx) / z) : 0;
    for (int j = 0; j < a.r; ++j) {
        const uint8_t* s = quelle.row(a.sy + j * z) + a.sx;
        uint8_t* d = ziel.row(a.y + j) + a.x;
        int i = 0;
        for (; i + 4 <= gruppen_ende; i += 4) {
            const uint8_t* g = s + static_cast<size_t>(i) * static_cast<size_t>(z);
            uint32_t vier = 0;
            std::memcpy(&vier, g, 4);
            uint32_t naechste = 0;
            std::memcpy(&naechste, g + 4, 4);
            vier |= naechste;
            if (vier == 0) continue;
            for (int k = 0; k < 4; ++k)
                if (g[k * z] != 0) d[i + k] = farbe(g[k * z]);
        }
        for (; i < a.c; ++i) {
            const uint8_t v = s[static_cast<size_t>(i) * static_cast<size_t>(z)];
            if (v != schluessel) d[i] = farbe(v);
        }
    }
}

}  // namespace

void kopieren(platform::Surface& ziel, const platform::Surface& quelle, const Blit& b) {
    if (!zoom_gueltig(b.zoom) || ziel.empty() || quelle.empty()) return;
    zeilen(ziel, quelle, bereich_kopie(ziel, quelle, b), static_cast<uint8_t>(b.schluessel), Kopie{});
}

void kopieren_clip(platform::Surface& ziel, const platform::Surface& quelle, const Blit& b, const Clip& clip) {
    if (!zoom_gueltig(b.zoom) || ziel.empty() || quelle.empty()) return;
    Bereich a{b.x, b.y, b.sx, b.sy, 0, 0, b.zoom};
    int w = b.w, h = b.h;
    links_oben_schneiden(a, w, h, 0, 0);
    links_oben_schneiden(a, w, h, clip.links, clip.oben);
    a.c = w / a.z;
    a.r = h / a.z;
    const int rechts = std::min(clip.rechts, ziel.width());
    const int unten = std::min(clip.unten, ziel.height());
    rand_rueckfall(a, quelle.width());
    if (a.x + a.c > rechts) a.c = rechts - a.x;
    if (a.y + a.r > unten) a.r = unten - a.y;
    an_quelle_schneiden(a, quelle);
    zeilen(ziel, quelle, a, static_cast<uint8_t>(b.schluessel), Kopie{});
}

void schablone(platform::Surface& ziel, const platform::Surface& quelle, const Blit& b, int farbe) {
    if (!zoom_gueltig(b.zoom) || ziel.empty() || quelle.empty()) return;
    const auto f = static_cast<uint8_t>(farbe);
    zeilen(ziel, quelle, bereich_kopie(ziel, quelle, b), static_cast<uint8_t>(b.schluessel), Schablone{f});
}

void fuellen(platform::Surface& ziel, int x, int y, int w, int h, int farbe) {
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    if (x + w > ziel.width()) w = ziel.width() - x;
    const int zeilen_anzahl = std::min(h, ziel.height() - y);
    if (w <= 0 || zeilen_anzahl <= 0) return;
    for (int j = 0; j < zeilen_anzahl; ++j)
        std::memset(ziel.row(y + j) + x, static_cast<uint8_t>(farbe), static_cast<size_t>(w));
}

}  // namespace gfx
