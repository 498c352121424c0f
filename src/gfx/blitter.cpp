#include "gfx/blitter.h"

#include <algorithm>
#include <cstring>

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

// One row at zoom z: each destination pixel takes `farbe` of its source pixel unless that is the key.
// Source bytes that lie in the row (`rest` of them) are first looked at in groups: at zoom 1 a block at
// a time, passed over when every pixel is keyed, written whole when none is and blended by its mask of
// opaque pixels otherwise; at zoom 2 and 4 four pixels at a time, passed over when every byte they span
// is the key. What is left goes pixel by pixel.
template <int Z, typename Farbe>
void zeile(uint8_t* d, const uint8_t* s, int c, int rest, uint8_t schluessel, Farbe farbe) {
    int i = 0;
    if constexpr (Z == 1) {
        const Block schluessel_block = Block{} + schluessel;
        for (; i + block_breite <= c; i += block_breite) {
            Block quelle;
            std::memcpy(&quelle, s + i, sizeof quelle);
            const Block deckend = reinterpret_cast<Block>(quelle != schluessel_block);
            uint64_t haelften[2];
            std::memcpy(haelften, &deckend, sizeof haelften);
            if ((haelften[0] | haelften[1]) == 0) continue;
            Block neu = farbe(quelle);
            if (~(haelften[0] & haelften[1]) != 0) {
                Block alt;
                std::memcpy(&alt, d + i, sizeof alt);
                neu = (neu & deckend) | (alt & ~deckend);
            }
            std::memcpy(d + i, &neu, sizeof neu);
        }
    } else if constexpr (Z == 2 || Z == 4) {
        const uint64_t schluessel_8 = 0x0101010101010101ull * schluessel;
        for (; i + 4 <= c && (i + 4) * Z <= rest; i += 4) {
            const uint8_t* g = s + i * Z;
            bool verdeckt = true;
            for (int teil = 0; teil < Z / 2; ++teil) {
                uint64_t acht = 0;
                std::memcpy(&acht, g + 8 * teil, 8);
                verdeckt = verdeckt && acht == schluessel_8;
            }
            if (verdeckt) continue;
            for (int k = 0; k < 4; ++k)
                if (g[k * Z] != schluessel) d[i + k] = farbe(g[k * Z]);
        }
    }
    for (; i < c; ++i) {
        const uint8_t v = s[static_cast<size_t>(i) * Z];
        if (v != schluessel) d[i] = farbe(v);
    }
}

template <int Z, typename Farbe>
void zeilen_gezoomt(platform::Surface& ziel, const platform::Surface& quelle, const Bereich& a, uint8_t schluessel,
                    Farbe farbe) {
    const int rest = quelle.width() - a.sx;
    for (int j = 0; j < a.r; ++j)
        zeile<Z>(ziel.row(a.y + j) + a.x, quelle.row(a.sy + j * Z) + a.sx, a.c, rest, schluessel, farbe);
}

// Inlined into each blitter: a call of its own weighs on the many small blits at zoom 16.
template <typename Farbe>
[[gnu::always_inline]] inline void zeilen(platform::Surface& ziel, const platform::Surface& quelle, const Bereich& a, uint8_t schluessel,
            Farbe farbe) {
    if (a.c <= 0 || a.r <= 0) return;
    switch (a.z) {
    case 1: zeilen_gezoomt<1>(ziel, quelle, a, schluessel, farbe); break;
    case 2: zeilen_gezoomt<2>(ziel, quelle, a, schluessel, farbe); break;
    case 4: zeilen_gezoomt<4>(ziel, quelle, a, schluessel, farbe); break;
    default: zeilen_gezoomt<16>(ziel, quelle, a, schluessel, farbe); break;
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
