// Checks of the generated map art against the geometry the map view relies on: terrain cells that meet
// their neighbours without holes, a hit mask that names a neighbour only outside the field, way pieces
// that reach exactly the edges their directions name, building parts of the contract width with the
// footprint diamond at their bottom, vehicle frames inside their rectangles, colour variants that differ
// only in the company ramp.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gfx/bild.h"
#include "gfx/grafik_flaeche.h"
#include "gfx/grafiksatz.h"
#include "gfx/palette_entries.h"
#include "state/gebaeude_typ.h"
#include "state/katalog.h"
#include "state/vorgabedaten.h"
#include "support/erzeugte_daten.h"
#include "view/feld_durchlauf.h"

namespace {

namespace pi = gfx::palette_index;

// Raised corners A, B, C, D per slope shape, and the outline corner offsets (right, bottom, left) the
// view draws marks with.
constexpr int erhoben[15][4] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 0},
                                {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}, {1, 0, 0, 0}, {1, 1, 0, 1},
                                {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}};
constexpr int umriss_ecken[15][3] = {{16, 30, 16}, {16, 38, 24}, {8, 22, 16}, {16, 22, 8}, {24, 38, 16},
                                     {8, 30, 16},  {16, 22, 16}, {16, 30, 8}, {24, 38, 24}, {16, 30, 24},
                                     {8, 22, 8},   {24, 30, 16}, {16, 38, 16}, {24, 30, 24}, {8, 30, 8}};

class Kartenkunst : public Erzeugte_daten_test {
protected:
    static Bild bild(const std::string& datei) {
        Bild b;
        b.laden("C:\\ZARNOVEK\\" + datei);
        return b;
    }
    static bool gesetzt(const Bild& b, int x, int y) {
        return x >= 0 && y >= 0 && x < b.breite() && y < -b.hoehe() && b.surface().at(x, y) != 0;
    }
    static bool irgendwo(const Bild& b, int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (gesetzt(b, x, y)) return true;
        return false;
    }
};

TEST_F(Kartenkunst, TerrainCellsHaveTheirCornersWhereTheOutlinesAreAndNoHoles) {
    for (const char* satz : {"spring", "summer", "autumn", "south"}) {
        const Bild tiles = bild(std::string(satz) + "\\tiles.zbf");
        ASSERT_EQ(tiles.breite(), 960);
        for (int zeile = 0; zeile < 12; ++zeile)
            for (int form = 0; form < 15; ++form) {
                SCOPED_TRACE(std::string(satz) + " row " + std::to_string(zeile) + " shape " + std::to_string(form));
                const int ox = 64 * form, oy = 40 * zeile;
                const auto& u = umriss_ecken[form];
                // Top, right, bottom and left corners at the outline offsets.
                EXPECT_TRUE(gesetzt(tiles, ox + 32, oy));
                EXPECT_TRUE(irgendwo(tiles, ox + 62, oy + u[0] - 1, 2, 2));
                EXPECT_TRUE(irgendwo(tiles, ox + 31, oy + u[1], 2, 2));
                EXPECT_TRUE(irgendwo(tiles, ox, oy + u[2] - 1, 2, 2));
                EXPECT_FALSE(irgendwo(tiles, ox, oy + u[2] - 4, 2, 2));
                // No hole: each pixel row is one unbroken run.
                for (int y = 0; y < 40; ++y) {
                    int wechsel = 0;
                    for (int x = 1; x < 64; ++x) wechsel += gesetzt(tiles, ox + x, oy + y) != gesetzt(tiles, ox + x - 1, oy + y);
                    EXPECT_LE(wechsel, 2) << "row " << y;
                }
            }
    }
}

// Two fields side by side along x or y, each with its own shape and reference height, share their edge
// without a hole or a doubled pixel, for every pair of shapes the terrain invariant allows.
TEST_F(Kartenkunst, NeighbouringTerrainCellsMeetWithoutSeams) {
    const Bild tiles = bild("spring\\tiles.zbf");
    int paare = 0;
    for (int richtung = 0; richtung < 2; ++richtung)
        for (int a = 0; a < 15; ++a)
            for (int b = 0; b < 15; ++b)
                for (int hb = -1; hb <= 1; ++hb) {
                    // Field F at (0, 0), G at (1, 0) (richtung 0) or (0, 1); corner heights A F = 0.
                    const auto& ef = erhoben[a];
                    const auto& eg = erhoben[b];
                    int f[4], g[4];
                    for (int i = 0; i < 4; ++i) f[i] = ef[i] - ef[0], g[i] = eg[i] - eg[0] + hb;
                    const bool passt = richtung == 0 ? (g[0] == f[1] && g[2] == f[3]) : (g[0] == f[2] && g[1] == f[3]);
                    if (!passt) continue;
                    ++paare;
                    // G's picture position relative to F's: one field right-down (+32, +16) or left-down.
                    const int dx = richtung == 0 ? 32 : -32, dy = 16 - 8 * hb;
                    for (int y = -8; y < 56; ++y)
                        for (int x = -40; x < 104; ++x) {
                            const bool in_f = x >= 0 && x < 64 && y >= 0 && y < 40 && gesetzt(tiles, 64 * a + x, y);
                            const int gx = x - dx, gy = y - dy;
                            const bool in_g = gx >= 0 && gx < 64 && gy >= 0 && gy < 40 && gesetzt(tiles, 64 * b + gx, gy);
                            ASSERT_FALSE(in_f && in_g) << "shapes " << a << ", " << b << " overlap at " << x << "," << y;
                        }
                    // Along the shared edge every pixel belongs to one of them.
                    const int ex0 = richtung == 0 ? 64 : 0, ey0 = richtung == 0 ? 16 - 8 * (f[1]) : 16 - 8 * f[2];
                    const int ex1 = 32, ey1 = 32 - 8 * f[3];
                    for (int t = 1; t < 31; ++t) {
                        const int x = ex0 + (ex1 - ex0) * t / 32, y = ey0 + (ey1 - ey0) * t / 32;
                        for (int q = -1; q <= 0; ++q) {
                            const int px = x + (richtung == 0 ? q : -q - 1), py = y;
                            const bool in_f = px >= 0 && px < 64 && py >= 0 && py < 40 && gesetzt(tiles, 64 * a + px, py);
                            const bool in_g = gesetzt(tiles, 64 * b + px - dx, py - dy) && px - dx >= 0 && px - dx < 64;
                            EXPECT_TRUE(in_f || in_g) << "hole between shapes " << a << ", " << b << " at " << px << "," << py;
                        }
                    }
                }
    EXPECT_GT(paare, 100);
}

TEST_F(Kartenkunst, HitMaskNamesANeighbourOnlyOutsideTheField) {
    const Bild maske = bild("t_mask.zbf");
    const Bild tiles = bild("spring\\tiles.zbf");
    ASSERT_EQ(maske.breite(), 960);
    ASSERT_EQ(maske.hoehe(), -40);
    for (int form = 0; form < 15; ++form)
        for (int x = 0; x < 32; ++x) {
            bool unten = false;
            for (int y = 0; y < 40; ++y) {
                const uint8_t m = maske.surface().at(64 * form + x, y);
                const bool feld = gesetzt(tiles, 64 * form + x, y);
                EXPECT_EQ(m == 1 || m == 3, !feld) << "shape " << form << " at " << x << "," << y;
                // (x - 1, y) above the field, (x, y + 1) below it.
                if (m == 3 || feld) unten = true;
                if (unten) EXPECT_NE(m, 1) << "shape " << form << " at " << x << "," << y;
            }
        }
}

TEST_F(Kartenkunst, WayPiecesReachExactlyTheEdgesTheirDirectionsName) {
    const Bild strassen = bild("streets.zbf");
    ASSERT_EQ(strassen.breite(), 1344);
    ASSERT_EQ(strassen.hoehe(), -240);
    // Directions N 1, E 2, S 4, W 8 of the flat pieces 1..11; a level crossing's road and rail reach all four.
    constexpr int richtungen[17] = {5, 10, 14, 7, 13, 11, 3, 12, 6, 9, 15, 0, 0, 0, 0, 15, 15};
    // A point just inside each edge's middle: N on A-B, E on B-D, S on C-D, W on A-C.
    constexpr int punkte[4][2] = {{46, 9}, {46, 22}, {17, 22}, {17, 9}};
    for (int art = 1; art <= 6; ++art)
        for (int stueck = 1; stueck <= 17; ++stueck) {
            if (stueck >= 12 && stueck <= 15) continue;
            const int ox = 64 * (stueck - 1), oy = 40 * (art - 1);
            for (int d = 0; d < 4; ++d) {
                const bool soll = (richtungen[stueck - 1] >> d & 1) != 0;
                EXPECT_EQ(irgendwo(strassen, ox + punkte[d][0] - 1, oy + punkte[d][1] - 1, 3, 3), soll)
                    << "kind " << art << " piece " << stueck << " direction " << (1 << d);
            }
        }
}

TEST_F(Kartenkunst, BuildingPartsHaveTheContractWidthAndTheirDiamondAtTheBottom) {
    std::array<Gebaude_typ, gebaude_typ_anzahl> typen{};
    katalog::gebaeudetypen_anlegen(typen);
    for (int code = 10; code < 44; ++code) {
        if (code == 32) continue;  // the airport in halves, below
        const Gebaude_typ& t = typen[static_cast<size_t>(code)];
        const bool laden = grafiksatz::ist_laden(code);
        const std::string ordner = code < 32 ? "spring\\" : "south\\";
        for (int r = 0; r < 4; ++r) {
            const std::string datei = ordner + (laden ? grafiksatz::laden_datei(r, t.bild_suffix, 0)
                                                      : grafiksatz::gebaeude_datei(r, t.bild_suffix, -1, false));
            SCOPED_TRACE(datei);
            const Bild b = bild(datei);
            const int bb = r % 2 ? t.hoehe : t.breite, hh = r % 2 ? t.breite : t.hoehe;
            ASSERT_EQ(b.breite(), 32 * (t.breite + t.hoehe));
            const int p = -b.hoehe(), oben = p - 16 * (t.breite + t.hoehe);
            ASSERT_GE(oben, 0);
            // The footprint's left, right and bottom corners are drawn; nothing lies below the diamond.
            // A harbour's water-side row is open water, so one or two of its corners are.
            const int ecken = irgendwo(b, 0, oben + 16 * hh - 3, 6, 6) + irgendwo(b, b.breite() - 6, oben + 16 * bb - 3, 6, 6) +
                              irgendwo(b, 32 * bb - 3, p - 4, 6, 4);
            EXPECT_GE(ecken, code >= 33 && code <= 36 ? 1 : 3);
            if (code < 33 || code > 36) EXPECT_FALSE(irgendwo(b, 0, oben + 16 * hh + 8, 8, 4));
        }
    }
    for (int code = 0; code < 4; ++code) {
        const Bild b = bild("spring\\" + grafiksatz::gebaeude_datei(0, typen[static_cast<size_t>(code)].bild_suffix, 2, false));
        EXPECT_EQ(b.breite(), 64);
        EXPECT_EQ(b.hoehe(), -112);
        EXPECT_TRUE(irgendwo(b, 28, 25 + 14, 8, 4));  // the yard in the half under the vehicles
    }
    for (const char* zeile : {"_27", "_28"}) {
        const Bild b = bild(std::string("spring\\g0") + zeile + ".zbf");
        EXPECT_EQ(b.breite(), 160);
        EXPECT_EQ(b.hoehe(), -186);
        EXPECT_TRUE(irgendwo(b, 0, 93, 64, 32)) << zeile;   // track cells
        EXPECT_TRUE(irgendwo(b, 96, 93, 64, 32)) << zeile;
    }
    const Bild flughafen = bild("south\\g0_0.zbf");
    EXPECT_EQ(flughafen.breite(), 320);
    EXPECT_EQ(-flughafen.hoehe() % 2, 0);
    EXPECT_TRUE(irgendwo(flughafen, 150, -flughafen.hoehe() / 2 - 6, 20, 5));  // the ground half's bottom corner
}

// The view lays vehicles under the object layer: a ship moored in the middle field of a harbour's
// water-side row shows only where the harbour's picture leaves that field open, in every rotation.
TEST_F(Kartenkunst, HarbourBerthsAreOpenWaterInEveryRotation) {
    std::array<Gebaude_typ, gebaude_typ_anzahl> typen{};
    katalog::gebaeudetypen_anlegen(typen);
    constexpr int liegeplatz[4][2] = {{2, 1}, {1, 0}, {0, 1}, {1, 2}};  // in the footprint, codes 33..36
    for (int code = 33; code <= 36; ++code)
        for (int r = 0; r < 4; ++r) {
            const std::string datei = "south\\" + grafiksatz::gebaeude_datei(r, typen[static_cast<size_t>(code)].bild_suffix, -1, false);
            SCOPED_TRACE(datei);
            const Bild b = bild(datei);
            const int oben = -b.hoehe() - 16 * 6;
            const Scheibe s = footprint_scheibe(r, 3, 3, liegeplatz[code - 33][0], liegeplatz[code - 33][1], oben);
            // The water lies a height unit (8 rows) below the quay. Where the water side faces away,
            // the crane stands in front of the berth's near half.
            const int mitte_x = s.quelle_x + 32, mitte_y = s.quelle_y + s.hoch + 16 + 8;
            if (s.hoch == 0)
                EXPECT_FALSE(irgendwo(b, mitte_x - 16, mitte_y - 6, 32, 12));
            else
                EXPECT_FALSE(irgendwo(b, mitte_x - 8, mitte_y - 14, 16, 8));
        }
}

TEST_F(Kartenkunst, VehicleFramesAreFilledAndStayInsideTheirRectangles) {
    const Vorgabedaten v;
    struct Blatt {
        const char* datei;
        int gruppe, zeilen;
    };
    for (const Blatt& blatt : {Blatt{"lk1.zbf", 0, 20}, Blatt{"lo2.zbf", 1, 9}, Blatt{"expand\\sh3.zbf", 2, 3},
                               Blatt{"expand\\fl0.zbf", 3, 3}, Blatt{"wa1.zbf", 4, 12}, Blatt{"sf.zbf", 0, 5}}) {
        SCOPED_TRACE(blatt.datei);
        const Bild b = bild(blatt.datei);
        ASSERT_TRUE(b.existiert());
        std::vector<bool> im_rahmen(static_cast<size_t>(b.breite() * -b.hoehe()));
        for (int i = 0; i < 12; ++i) {
            const Fahrzeugbild& r = v.fahrzeugbilder[static_cast<size_t>(12 * blatt.gruppe + i)];
            for (int z = 0; z < blatt.zeilen; ++z) {
                EXPECT_TRUE(irgendwo(b, r.x, z * r.hoehe, r.breite, r.hoehe)) << "cell x " << r.x << " row " << z;
                for (int y = 0; y < r.hoehe; ++y)
                    for (int x = 0; x < r.breite; ++x)
                        im_rahmen[static_cast<size_t>((z * r.hoehe + y) * b.breite() + r.x + x)] = true;
            }
        }
        for (int y = 0; y < -b.hoehe(); ++y)
            for (int x = 0; x < b.breite(); ++x)
                if (!im_rahmen[static_cast<size_t>(y * b.breite() + x)]) ASSERT_FALSE(gesetzt(b, x, y)) << x << "," << y;
    }
}

TEST_F(Kartenkunst, ColourVariantsDifferOnlyInTheCompanyRamp) {
    for (const std::string stamm : {"spring\\g1_23", "spring\\g2_19", "spring\\v3_4", "south\\v0_6", "lk", "wa", "expand\\prosgn_",
                                    "fks_0", "fks_12", "expand\\fks_23"}) {
        const Bild grund = bild(stamm + "0.zbf");
        ASSERT_TRUE(grund.existiert()) << stamm;
        for (int f = 1; f < 4; ++f) {
            const Bild bunt = bild(stamm + std::to_string(f) + ".zbf");
            ASSERT_EQ(bunt.breite(), grund.breite());
            int umgefaerbt = 0;
            for (int y = 0; y < -grund.hoehe(); ++y)
                for (int x = 0; x < grund.breite(); ++x) {
                    const int a = grund.surface().at(x, y), c = bunt.surface().at(x, y);
                    if (a == c) continue;
                    ++umgefaerbt;
                    ASSERT_TRUE(a >= pi::company_ramps_first && a < pi::company_ramps_first + pi::company_ramp_length)
                        << stamm << f << " at " << x << "," << y;
                    ASSERT_EQ(c, a + f * pi::company_ramp_length) << stamm << f << " at " << x << "," << y;
                }
            EXPECT_GT(umgefaerbt, 20) << stamm << f;
        }
    }
}

}  // namespace
