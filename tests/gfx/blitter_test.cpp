/*
 * Checks gfx::kopieren, schablone, kopieren_clip and fuellen against a pixel-by-pixel reference.
 * The tests pre-fill each destination with a background value no pattern contains, so any other
 * value marks a written pixel. pruefen then maps every written pixel back through the zoom to the
 * source pixel it must equal and measures the written area. Blit values are given as x, y, sx, sy,
 * w, h, key and zoom. Cases cover clipping on every side, negative and overlong source offsets,
 * key pixels, unsupported zooms and the clip rectangle.
 */
#include "gfx/blitter.h"

#include <gtest/gtest.h>

#include "gfx/testbilder.h"

using gfx::Blit;

namespace {

// Also used as the expected value wherever nothing may be drawn.
constexpr uint8_t hintergrund = 252;  // never a pattern value

platform::Surface ziel(int w = 100, int h = 60) {
    platform::Surface s(w, h);
    s.fill(s.bounds(), hintergrund);
    return s;
}

// Every written pixel must be the source pixel at (sx + z*i, sy + z*j) for its offset (i, j) from (x0, y0);
// returns the written area's size.
struct Geschrieben {
    // The start values lie outside any coordinate, so the first written pixel sets all four
    // bounds.
    int links = 1 << 30, oben = 1 << 30, rechts = -1, unten = -1;
    int anzahl = 0;
    int breite() const { return anzahl ? rechts - links + 1 : 0; }
    int hoehe() const { return anzahl ? unten - oben + 1 : 0; }
};

// For each pixel that is not background, destination (x, y) must equal source (sx + (x - x0)·z, sy
// + (y - y0)·z). A write that maps outside the source fails. Callers compare anzahl with
// breite·hoehe to prove the written area is a full rectangle.
Geschrieben pruefen(const platform::Surface& d, const platform::Surface& q, int x0, int y0, int sx, int sy, int z) {
    Geschrieben g;
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x) {
            if (d.at(x, y) == hintergrund) continue;
            const int qx = sx + (x - x0) * z, qy = sy + (y - y0) * z;
            const bool in_quelle = qx >= 0 && qy >= 0 && qx < q.width() && qy < q.height();
            EXPECT_TRUE(in_quelle) << x << "," << y;
            if (in_quelle) {
                EXPECT_EQ(d.at(x, y), q.at(qx, qy));
            }
            g.links = std::min(g.links, x);
            g.rechts = std::max(g.rechts, x);
            g.oben = std::min(g.oben, y);
            g.unten = std::max(g.unten, y);
            ++g.anzahl;
        }
    return g;
}

TEST(Blitter, CopiesAtEachZoomClippedToTheDestination) {
    const platform::Surface quelle = testbilder::muster(128, 80);  // no pixel is 0 or the background
    struct Fall {
        const char* name;
        Blit b;
        int x0, y0, sx0, sy0;  // where pixel (0, 0) of the sampling grid lies
        int w, h;              // expected written area
        int links, oben;
    };
    // Worked sizes: with x = -10 and w = 64 at zoom 1, columns -10..53 are asked for and 54 land.
    // With sy = -6 at zoom 4, only j = 2 and 3 reach source rows 2 and 6, so 2 rows at y 12 are
    // written. With sy = 70 at zoom 2, rows 70..78 of the 80 fit, which gives 5 rows.
    const Fall faelle[] = {
        {"left edge cut", {-10, 0, 0, 0, 64, 40, 0, 1}, -10, 0, 0, 0, 54, 40, 0, 0},
        {"top edge cut", {5, -3, 10, 10, 20, 20, 0, 1}, 5, -3, 10, 10, 20, 17, 5, 0},
        {"zoom 2 truncates 41 rows", {0, 0, 0, 0, 64, 41, 0, 2}, 0, 0, 0, 0, 32, 20, 0, 0},
        {"zoom 4", {3, 4, 8, 4, 64, 40, 0, 4}, 3, 4, 8, 4, 16, 10, 3, 4},
        {"zoom 16", {0, 0, 0, 0, 128, 80, 0, 16}, 0, 0, 0, 0, 8, 5, 0, 0},
        {"zoom 2 left cut", {-3, 0, 0, 0, 64, 8, 0, 2}, -3, 0, 0, 0, 29, 4, 0, 0},
        {"right part beyond", {80, 50, 0, 0, 64, 40, 0, 1}, 80, 50, 0, 0, 20, 10, 80, 50},
        {"source beyond the right edge", {0, 0, 100, 0, 64, 8, 0, 1}, 0, 0, 100, 0, 28, 8, 0, 0},
        {"source beyond the bottom", {0, 0, 0, 70, 16, 40, 0, 2}, 0, 0, 0, 70, 8, 5, 0, 0},
        {"negative source x", {10, 0, -5, 0, 20, 4, 0, 1}, 10, 0, -5, 0, 15, 4, 15, 0},
        {"negative source y at zoom 4", {0, 10, 0, -6, 8, 16, 0, 4}, 0, 10, 0, -6, 2, 2, 0, 12},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        platform::Surface d = ziel();
        gfx::kopieren(d, quelle, f.b);
        // The expected grid origin is passed separately from the Blit, though every case uses the
        // Blit's own x, y, sx and sy.
        const Geschrieben g = pruefen(d, quelle, f.x0, f.y0, f.sx0, f.sy0, f.b.zoom);
        EXPECT_EQ(g.breite(), f.w);
        EXPECT_EQ(g.hoehe(), f.h);
        EXPECT_EQ(g.anzahl, f.w * f.h);
        if (g.anzahl) {
            EXPECT_EQ(g.links, f.links);
            EXPECT_EQ(g.oben, f.oben);
        }
    }
}

TEST(Blitter, DrawsNothingForOtherZoomsOrWhollyOutside) {
    const platform::Surface quelle = testbilder::muster(64, 40);
    // Nothing may appear for zoom 3 or 0, for a target wholly right, below or left of the 100×60
    // destination, for a source starting at its last row, or for a width of 3 at zoom 4, where 3 /
    // 4 = 0 columns.
    for (const Blit& b : {Blit{0, 0, 0, 0, 64, 40, 0, 3}, Blit{0, 0, 0, 0, 64, 40, 0, 0}, Blit{100, 0, 0, 0, 64, 40, 0, 1},
                          Blit{0, 60, 0, 0, 64, 40, 0, 1}, Blit{-64, 0, 0, 0, 64, 40, 0, 1},
                          Blit{0, 0, 0, 40, 64, 40, 0, 1}, Blit{0, 0, 0, 0, 3, 40, 0, 4}}) {
        platform::Surface d = ziel();
        gfx::kopieren(d, quelle, b);
        gfx::schablone(d, quelle, b, 10);
        // pruefen at zoom 1 with origin 0 serves only to count written pixels, which must be none.
        EXPECT_EQ(pruefen(d, quelle, 0, 0, 0, 0, 1).anzahl, 0) << b.x << " " << b.y << " z" << b.zoom;
    }
}

TEST(Blitter, ASourceXBeyondTheSheetFallsBackToItsLast64Columns) {
    const platform::Surface quelle = testbilder::muster(640, 4);
    platform::Surface d = ziel();
    // The source x 641 is past the 640-wide sheet, and the pixels come from column 640 - 64 = 576
    // onward.
    gfx::kopieren(d, quelle, {0, 0, 641, 0, 8, 1, 0, 1});
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.at(i, 0), quelle.at(576 + i, 0));
}

TEST(Blitter, KeyPixelsLeaveTheDestinationAtEveryZoom) {
    // A checkerboard of key and opaque pixels in 16-pixel blocks survives sampling at every zoom.
    platform::Surface quelle(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) quelle.row(y)[x] = ((x / 16 + y / 16) % 2) ? 0 : 77;
    // Column 5 is sampled only at zoom 1, since it is no multiple of 2, 4 or 16.
    quelle.row(0)[5] = 0;  // a lone key pixel inside an opaque run
    for (int z : {1, 2, 4, 16}) {
        for (int schluessel : {0, 77}) {
            platform::Surface d = ziel(64, 64);
            gfx::kopieren(d, quelle, {0, 0, 0, 0, 64, 64, schluessel, z});
            // Destination (x, y) takes source (x·z, y·z). Whichever of 0 and 77 is the key must
            // leave the background there.
            for (int y = 0; y < 64 / z; ++y)
                for (int x = 0; x < 64 / z; ++x) {
                    const uint8_t v = quelle.at(x * z, y * z);
                    EXPECT_EQ(d.at(x, y), v == schluessel ? hintergrund : v) << x << "," << y << " z" << z;
                }
        }
    }
}

TEST(Blitter, SparseSheetsMatchPixelByPixelSamplingAtEveryZoom) {
    // Runs of key pixels of every length, so that groups of keyed pixels (and keyed pixels only at the
    // sampled positions) meet opaque pixels at every offset; widths that end the row inside a group, and
    // one that gives a row at zoom 4 more than one block of 16 pixels. The copy and the stencil, with the
    // key 0 and another.
    for (const int schluessel : {0, 9})
        for (const int breite : {13, 37, 64, 70, 200}) {
            platform::Surface quelle(breite, 33);
            for (int y = 0; y < quelle.height(); ++y)
                for (int x = 0; x < breite; ++x) {
                    const int n = x + 5 * y;
                    // The n/3 and n%11 terms give key runs of many lengths broken by lone opaque
                    // pixels. The 5y shift moves the pattern on each row, so groups meet opaque
                    // pixels at every offset.
                    const bool deckend = (n / 3) % 4 == 0 || (n % 11 == 7);
                    quelle.row(y)[x] = deckend ? static_cast<uint8_t>(10 + n % 200) : static_cast<uint8_t>(schluessel);
                }
            for (const bool schablone : {false, true})
                for (const int z : {1, 2, 4, 16})
                    for (const int x0 : {-9, 0, 3})
                        for (const int sx : {0, 1, 5}) {
                            // w = breite + 8 and h = 40 over 33 rows ask for more than the sheet
                            // holds, so the source's right and bottom edges must cut the copy.
                            const Blit b{x0, 2, sx, 0, breite + 8, 40, schluessel, z};
                            platform::Surface d = ziel(48, 24);
                            if (schablone)
                                gfx::schablone(d, quelle, b, 3);
                            else
                                gfx::kopieren(d, quelle, b);
                            for (int y = 0; y < d.height(); ++y)
                                for (int x = 0; x < d.width(); ++x) {
                                    const int i = x - x0, j = y - b.y;
                                    const int qx = sx + i * z, qy = b.sy + j * z;
                                    // Integer division b.w / z gives the number of sampled
                                    // columns. sx and i are never negative here, so qx needs only
                                    // an upper bound.
                                    const bool abgetastet = i >= 0 && j >= 0 && i < b.w / z && j < b.h / z &&
                                                            qx < breite && qy < quelle.height();
                                    const int v = abgetastet ? quelle.at(qx, qy) : schluessel;
                                    // Unsampled and keyed positions keep the background; the
                                    // stencil paints colour 3 wherever the copy would put the
                                    // source value.
                                    const int erwartet = v == schluessel ? hintergrund : schablone ? 3 : v;
                                    ASSERT_EQ(d.at(x, y), erwartet)
                                        << "key " << schluessel << (schablone ? " stencil" : " copy") << " width "
                                        << breite << " z" << z << " x0 " << x0 << " sx " << sx << " at " << x << "," << y;
                                }
                        }
        }
}

TEST(Blitter, StencilPaintsExactlyTheOpaquePixels) {
    platform::Surface glyphe(16, 16);
    for (int i = 0; i < 16; ++i) {
        // Two diagonals of different non-zero values: the stencil must paint both in colour 10 and
        // leave the key 0 everywhere else.
        glyphe.row(i)[i] = 5;
        glyphe.row(i)[15 - i] = 9;
    }
    platform::Surface d = ziel(20, 20);
    gfx::schablone(d, glyphe, {2, 3, 0, 0, 16, 16, 0, 1}, 10);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool innen = x >= 2 && x < 18 && y >= 3 && y < 19;
            const bool deckend = innen && glyphe.at(x - 2, y - 3) != 0;
            EXPECT_EQ(d.at(x, y), deckend ? 10 : hintergrund) << x << "," << y;
        }
}

TEST(Blitter, ClippedCopyStaysInsideTheClipRectangle) {
    const platform::Surface quelle = testbilder::muster(400, 200);
    platform::Surface d = ziel(300, 120);
    // The written pixels show the clip's values 100 and 200 bounding x, and 50 and 80 bounding y,
    // each with the end excluded. The blit covers that whole area, so exactly 100 · 30 pixels are
    // written.
    gfx::kopieren_clip(d, quelle, {-20, 10, 0, 0, 400, 200, 0, 1}, {100, 200, 50, 80});
    const Geschrieben g = pruefen(d, quelle, -20, 10, 0, 0, 1);
    EXPECT_EQ(g.links, 100);
    EXPECT_EQ(g.rechts, 199);
    EXPECT_EQ(g.oben, 50);
    EXPECT_EQ(g.unten, 79);
    EXPECT_EQ(g.anzahl, 100 * 30);

    // A clip rectangle beyond the destination is cut to it; zoom 2 samples from the clipped corner.
    platform::Surface e = ziel(64, 32);
    // Cut to the 64×32 destination, x runs 10..63 (54) and y 4..31 (28). Pixel (10, 4) must hold
    // source (20, 8), so sampling stays on the grid of the blit's origin.
    gfx::kopieren_clip(e, quelle, {0, 0, 0, 0, 400, 200, 0, 2}, {10, 500, 4, 500});
    const Geschrieben h = pruefen(e, quelle, 0, 0, 0, 0, 2);
    EXPECT_EQ(h.links, 10);
    EXPECT_EQ(h.oben, 4);
    EXPECT_EQ(h.breite(), 54);
    EXPECT_EQ(h.hoehe(), 28);
}

TEST(Blitter, FillIsClippedToTheSurface) {
    struct Fall {
        int x, y, w, h;
        platform::Rect erwartet;
    };
    // Expected rectangles are left, top, right, bottom with exclusive ends, as the 95, 55 fill cut
    // to 100, 60 shows. A zero or negative size, or a start past the edge, writes nothing.
    for (const Fall& f : {Fall{-5, -5, 10, 10, {0, 0, 5, 5}}, Fall{95, 55, 10, 10, {95, 55, 100, 60}},
                          Fall{10, 10, 0, 5, {}}, Fall{10, 10, 5, -1, {}}, Fall{200, 0, 5, 5, {}},
                          Fall{0, 0, 100, 60, {0, 0, 100, 60}}}) {
        platform::Surface d = ziel();
        gfx::fuellen(d, f.x, f.y, f.w, f.h, 33);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(d.at(x, y), f.erwartet.contains({x, y}) ? 33 : hintergrund)
                    << f.x << "," << f.y << " at " << x << "," << y;
    }
}

}  // namespace
