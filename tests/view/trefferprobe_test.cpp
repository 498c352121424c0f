// The hit test as the inverse of the field sweep: the view's fields are painted into a picture of field
// numbers by the same sweep and the terrain sheet's covered pixels, and every field's inner pixels must
// lead back to it, at every screen, zoom and rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/hauptdialog.h"
#include "sites/markierung.h"
#include "view/ansicht_umgebung.h"

namespace {

using ansicht_test::Umgebung;

constexpr int nichts = -1;

// Smooth hills and hollows down to the water; neighbouring corners differ by less than one unit before
// rounding, so by at most one after.
int huegel(int x, int y) { return static_cast<int>(std::lround(5 + 2.5 * std::sin(x / 6.0) + 2.0 * std::cos(y / 5.0))); }

// The number x * 256 + y of the field each view pixel shows, `nichts` where none is drawn.
class Feldbild {
public:
    explicit Feldbild(Umgebung& u) : breite_(u.d().sicht_breite), hoehe_(u.d().sicht_hoehe) {
        bild_.assign(static_cast<size_t>(breite_ * hoehe_), nichts);
        const Felddurchlauf lauf = u.sicht().durchlauf();
        const int z = lauf.zoom();
        const platform::Surface& blatt = u.d().gelaende_grafik.surface();
        lauf.durchlaufen(u.d().felder, [&](const Feldpunkt& p) {
            const Feld& f = u.feld(p.x, p.y);
            const int spalte = vorgaben->neigung_drehung[static_cast<size_t>(lauf.drehung())][static_cast<size_t>(f.teile_diff())];
            for (int j = 0; j < 40 / z; ++j)
                for (int i = 0; i < 64 / z; ++i) {
                    const int x = p.px + i, y = p.py + j;
                    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) continue;
                    if (blatt.row(40 * f.teile_art() + j * z)[64 * spalte + i * z] != 0)
                        bild_[static_cast<size_t>(y * breite_ + x)] = p.x * karten_groesse + p.y;
                }
        });
    }
    int bei(int x, int y) const {
        if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return nichts - 1;
        return bild_[static_cast<size_t>(y * breite_ + x)];
    }
    // A pixel of the field whose neighbours within r all show the field too, or none.
    std::optional<platform::Point> innen(int feld, int r) const {
        for (int y = 0; y < hoehe_; ++y)
            for (int x = 0; x < breite_; ++x) {
                if (bei(x, y) != feld) continue;
                bool ganz = true;
                for (int dy = -r; dy <= r && ganz; ++dy)
                    for (int dx = -r; dx <= r && ganz; ++dx) ganz = bei(x + dx, y + dy) == feld;
                if (ganz) return platform::Point{x, y};
            }
        return std::nullopt;
    }
    // The inner pixel of every field shown, found in one pass.
    std::vector<std::pair<int, platform::Point>> innere(int r) const {
        std::vector<std::pair<int, platform::Point>> gefunden;
        std::vector<bool> erledigt(feld_anzahl, false);
        for (int y = r; y < hoehe_ - r; ++y)
            for (int x = r; x < breite_ - r; ++x) {
                const int feld = bei(x, y);
                if (feld == nichts || erledigt[static_cast<size_t>(feld)]) continue;
                bool ganz = true;
                for (int dy = -r; dy <= r && ganz; ++dy)
                    for (int dx = -r; dx <= r && ganz; ++dx) ganz = bei(x + dx, y + dy) == feld;
                if (!ganz) continue;
                erledigt[static_cast<size_t>(feld)] = true;
                gefunden.emplace_back(feld, platform::Point{x, y});
            }
        return gefunden;
    }

private:
    int breite_, hoehe_;
    std::vector<int> bild_;
};

void treffen(SPIEL_FELD& a, int drehung, platform::Point p) {
    switch (drehung) {
    case 0: a.maus_feld_0(0, p.x, p.y); break;
    case 1: a.maus_feld_1(0, p.x, p.y); break;
    case 2: a.maus_feld_2(0, p.x, p.y); break;
    default: a.maus_feld_3(0, p.x, p.y); break;
    }
}

TEST(Trefferprobe, EveryFieldsInnerPixelsGiveThatFieldAndRaiseAndLowerItsCorner) {
    for (const int breite : {1024, 800, 640}) {
        Umgebung u({breite, breite * 3 / 4});
        u.hoehen(huegel);
        SPIEL_FELD& a = u.sicht();
        for (const int zoom : {1, 2, 4})
            for (int drehung = 0; drehung < 4; ++drehung) {
                u.zeigen(zoom, drehung, 3.0, 100.0);
                const Feldbild bild(u);
                const auto felder = bild.innere(zoom == 1 ? 2 : 1);
                ASSERT_GT(felder.size(), 200u);
                // At zoom 4 every third field: some 6,000 fields a view.
                int geprueft = 0;
                for (size_t i = 0; i < felder.size(); i += zoom == 4 ? 3 : 1) {
                    const auto& [feld, punkt] = felder[i];
                    a.werkzeug = WERKZEUG_ZEIGER;
                    treffen(a, drehung, punkt);
                    ASSERT_EQ(a.feld_x * karten_groesse + a.feld_y, feld)
                        << breite << " zoom " << zoom << " rotation " << drehung << " at " << punkt.x << ","
                        << punkt.y << ": " << a.feld_x << "," << a.feld_y << " for " << feld / 256 << ","
                        << feld % 256;
                    // Raise and lower take the corner at the top of the field's diamond.
                    if (++geprueft % 23 != 0) continue;
                    a.werkzeug = WERKZEUG_HEBEN_SENKEN;
                    treffen(a, drehung, punkt);
                    EXPECT_EQ(a.feld_x, feld / 256 + Felddurchlauf::bezug_dx(drehung));
                    EXPECT_EQ(a.feld_y, feld % 256 + Felddurchlauf::bezug_dy(drehung));
                }
            }
    }
}

TEST(Trefferprobe, TheBlackBeyondTheMapsEdgeGivesAFieldOnTheMapOrNothing) {
    Umgebung u;
    u.hoehen(huegel);
    SPIEL_FELD& a = u.sicht();
    a.werkzeug = WERKZEUG_ZEIGER;
    for (const int zoom : {1, 2, 4})
        for (int drehung = 0; drehung < 4; ++drehung) {
            // Pushed to the bars' far ends: the map's corners with black around them.
            for (const double ende : {-1e6, 1e6}) {
                u.zeigen(zoom, drehung, ende, ende);
                const Feldbild bild(u);
                int schwarz = 0;
                for (int y = 0; y < u.d().sicht_hoehe; y += 7)
                    for (int x = 0; x < u.d().sicht_breite; x += 7) {
                        if (bild.bei(x, y) != nichts) continue;
                        ++schwarz;
                        treffen(a, drehung, {x, y});
                        const bool keins = a.feld_x == -1 && a.feld_y == -1;
                        const bool karte = a.feld_x >= 0 && a.feld_x <= 254 && a.feld_y >= 0 && a.feld_y <= 254;
                        ASSERT_TRUE(keins || karte) << x << "," << y << ": " << a.feld_x << "," << a.feld_y;
                    }
                EXPECT_GT(schwarz, 0) << "zoom " << zoom << " rotation " << drehung;
            }
        }
}

TEST(Trefferprobe, ANewFieldIsMarkedOnceAndMovesInsideItMarkNothingNew) {
    Umgebung u;
    u.hoehen(huegel);
    SPIEL_FELD& a = u.sicht();
    u.zeigen(1, 0, 3.0, 100.0);
    a.werkzeug = WERKZEUG_STADT;
    const Feldbild bild(u);
    const int feld = 120 * 256 + 115;
    const auto punkt = bild.innen(feld, 3);
    ASSERT_TRUE(punkt.has_value());
    a.maus_feld_0(0, punkt->x, punkt->y);
    ASSERT_EQ(a.feld_x, 120);
    ASSERT_EQ(a.feld_y, 115);
    EXPECT_EQ(u.feld(120, 115).cursor(), 1);
    EXPECT_EQ(markierung->geaendert, 1);
    EXPECT_EQ(a.letztes_feld_x, 120);

    u.feld(120, 115).cursor_setzen(0);
    markierung->geaendert = 0;
    a.maus_feld_0(0, punkt->x + 1, punkt->y + 1);
    EXPECT_EQ(u.feld(120, 115).cursor(), 0);
    EXPECT_EQ(markierung->geaendert, 0);

    // The next field takes the mark from the last one.
    u.feld(120, 115).cursor_setzen(1);
    const auto daneben = bild.innen(121 * 256 + 115, 3);
    ASSERT_TRUE(daneben.has_value());
    a.maus_feld_0(0, daneben->x, daneben->y);
    EXPECT_EQ(u.feld(120, 115).cursor(), 0);
    EXPECT_EQ(u.feld(121, 115).cursor(), 1);
}

TEST(Trefferprobe, TheBrushMarksItsSquareFromTheCornerUnderTheCursor) {
    Umgebung u;
    u.hoehen(huegel);
    SPIEL_FELD& a = u.sicht();
    u.zeigen(1, 2, 3.0, 100.0);
    a.werkzeug = WERKZEUG_HEBEN_SENKEN;
    hauptdialog->pinsel = 3;
    const Feldbild bild(u);
    const auto punkt = bild.innen(120 * 256 + 115, 3);
    ASSERT_TRUE(punkt.has_value());
    a.maus_feld_2(0, punkt->x, punkt->y);
    // The corner (121, 116); the square of fields from it moved to its tile.
    ASSERT_EQ(a.feld_x, 121);
    ASSERT_EQ(a.feld_y, 116);
    int markiert = 0;
    for (int x = 110; x < 130; ++x)
        for (int y = 105; y < 125; ++y)
            if (u.feld(x, y).cursor() == 1) {
                ++markiert;
                EXPECT_TRUE(x >= 120 && x <= 122 && y >= 115 && y <= 117) << x << "," << y;
            }
    EXPECT_EQ(markiert, 9);
}

}  // namespace
