// The terrain layer: only marked fields are painted, in sweep order, so a partial redraw gives what a full
// one gives; what a field shows by its ground, way, tunnel mouth and buildings; values no game writes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "buildings/gebaeude_liste.h"
#include "view/ansicht_umgebung.h"

namespace {

using ansicht_test::Umgebung;

int huegel(int x, int y) { return static_cast<int>(std::lround(5 + 2.5 * std::sin(x / 6.0) + 2.0 * std::cos(y / 5.0))); }

// Hills with lakes, and around (128, 118) a patch of saddles, so that every slope shape shows.
int alle_formen(int x, int y) {
    if (std::abs(x - 128) < 8 && std::abs(y - 118) < 8) return 3 + (x + y) % 2;
    return huegel(x, y);
}

platform::Surface kopie(const platform::Surface& s) {
    platform::Surface k;
    k.resize(s.width(), s.height());
    k.copy(s, platform::Rect::from_size(0, 0, s.width(), s.height()), {0, 0});
    return k;
}

bool gleich(const platform::Surface& a, const platform::Surface& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.row(y)[x] != b.row(y)[x]) return false;
    return true;
}

// The terrain layer alone over the whole view, from a black buffer.
void nur_gelaende(Umgebung& u) {
    u.sicht().puffer_schwaerzen({SPIEL_FELD::puffer_gelaende});
    u.land->alles_neu_zeichnen();
    u.sicht().landschaft_zeichnen();
}

void neu_zeichnen(Umgebung& u) {
    u.d().landschaft_neu = 1;
    u.sicht().ansicht_aktualisieren();
}

TEST(Gelaendeschicht, ARedrawOfTheMarkedFieldsEqualsAFullOne) {
    for (int drehung = 0; drehung < 4; ++drehung) {
        Umgebung u({800, 600});
        u.hoehen(huegel);
        u.zeigen(drehung == 3 ? 2 : 1, drehung, 3.0, 100.0);
        // Ground everywhere, ways as they lie (flat pieces on flat fields, ramps on the slopes they climb),
        // a tunnel mouth on a ramp: each change marks its field.
        constexpr int flach[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17};
        constexpr int rampe[] = {0, 12, 14, 15, 13};  // the ramp piece of slope shapes 1..4
        std::mt19937 zufall(static_cast<unsigned>(drehung));
        for (int i = 0; i < 80; ++i) {
            const int x = 110 + static_cast<int>(zufall() % 40), y = 100 + static_cast<int>(zufall() % 40);
            Feld& f = u.feld(x, y);
            if (f.teile_art() > 0) f.teile_art_setzen(1 + static_cast<int>(zufall() % 3));
            const int form = f.teile_diff();
            if (form <= 4) {
                f.wegart_setzen(1 + static_cast<int>(zufall() % 6));
                f.wegteil_setzen(form == 0 ? flach[zufall() % std::size(flach)] : rampe[form]);
            }
            f.feldchange_setzen(1);
        }
        for (int x = 110, y = 110; x < 150; ++x)
            if (const int form = u.feld(x, y).teile_diff(); form >= 1 && form <= 4) {
                u.feld(x, y).tportal_setzen(1);
                u.feld(x, y).wegart_setzen(2);
                u.feld(x, y).feldchange_setzen(1);
                break;
            }
        // A corner with all eight neighbours at its height goes up by one: its four fields change.
        const auto eben = [&u](int x, int y) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (u.feld(x + dx, y + dy).hoehe() != u.feld(x, y).hoehe()) return false;
            return true;
        };
        int ex = 100, ey = 100;
        while (!eben(ex, ey)) ex = 100 + static_cast<int>(zufall() % 60), ey = 90 + static_cast<int>(zufall() % 60);
        u.feld(ex, ey).hoehe_setzen(u.feld(ex, ey).hoehe() + 1);
        for (int x = ex - 1; x <= ex; ++x)
            for (int y = ey - 1; y <= ey; ++y) {
                u.land->feld_auffrischen(x, y);
                u.feld(x, y).feldchange_setzen(1);
            }
        neu_zeichnen(u);
        const platform::Surface teilweise = kopie(u.puffer(SPIEL_FELD::puffer_gelaende));
        u.sicht().nach_sprung();
        EXPECT_TRUE(gleich(teilweise, u.puffer(SPIEL_FELD::puffer_gelaende))) << "rotation " << drehung;
    }
}

TEST(Gelaendeschicht, TheMapsLastTwoRowsAndColumnsAreNeverDrawn) {
    Umgebung u;
    u.hoehen(huegel);
    for (int drehung = 0; drehung < 4; ++drehung) {
        // A position that shows field (253, 253) and the edge behind it.
        SPIEL_FELD& a = u.sicht();
        u.d().drehung = drehung;
        bool gefunden = false;
        for (int h = -130; h <= 130 && !gefunden; h += 2)
            for (int v = -20; v <= 240 && !gefunden; v += 2) {
                a.scroll_h = h, a.scroll_v = v;
                a.scrollbereich_setzen();
                const Feldpunkt p = a.durchlauf().pixel(u.d().felder, 253, 253);
                gefunden = p.px > -40 && p.px < 820 && p.py > -20 && p.py < 740;
            }
        ASSERT_TRUE(gefunden) << "rotation " << drehung;
        u.zeigen(1, drehung, a.scroll_h, a.scroll_v);
        u.d().sicht_puffer[SPIEL_FELD::puffer_gelaende].fuellen(0, 0, 2000, 2000, 77);
        for (int i = 0; i < karten_groesse; ++i)
            for (const int rand : {254, 255}) u.feld(rand, i).feldchange_setzen(1), u.feld(i, rand).feldchange_setzen(1);
        neu_zeichnen(u);
        const platform::Surface& s = u.puffer(SPIEL_FELD::puffer_gelaende);
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) ASSERT_EQ(s.row(y)[x], 77) << "rotation " << drehung;
        // Field 253 next to them is drawn.
        u.feld(253, 253).feldchange_setzen(1);
        neu_zeichnen(u);
        int gemalt = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) gemalt += s.row(y)[x] != 77;
        EXPECT_GT(gemalt, 0)            << "rotation " << drehung;
    }
}

// What one field's cell shows alone: drawn onto a buffer of 77 with only that field marked.
platform::Surface zelle(Umgebung& u, int x, int y) {
    u.d().sicht_puffer[SPIEL_FELD::puffer_gelaende].fuellen(0, 0, 2000, 2000, 77);
    u.feld(x, y).feldchange_setzen(1);
    neu_zeichnen(u);
    return kopie(u.puffer(SPIEL_FELD::puffer_gelaende));
}

TEST(Gelaendeschicht, ABridgeEndDrawsNoWayAndATunnelMouthTakesItsSlopesColumn) {
    Umgebung u;
    u.hoehen(huegel);
    // A slope field: shape 1 (A and B higher) by its corners.
    for (int x = 129; x <= 131; ++x)
        for (int y = 119; y <= 121; ++y) u.feld(x, y).hoehe_setzen(y == 119 ? 5 : 4);
    for (int x = 128; x <= 131; ++x)
        for (int y = 118; y <= 121; ++y) u.land->feld_auffrischen(x, y);
    ASSERT_EQ(u.feld(130, 119).teile_diff(), 1);
    // The streets sheet's column of a mouth on shape 1 in each rotation: 16 + the slope column.
    constexpr int spalte[4] = {17, 18, 19, 20};
    for (int drehung = 0; drehung < 4; ++drehung) {
        u.zeigen(1, drehung, 3.0, 100.0);
        Feld& f = u.feld(130, 119);
        f.wegart_setzen(0);
        const platform::Surface boden = zelle(u, 130, 119);
        f.wegart_setzen(Wegart::schiene);
        f.wegteil_setzen(1);
        f.brueckenende_setzen(1);
        EXPECT_TRUE(gleich(zelle(u, 130, 119), boden)) << "rotation " << drehung;
        f.brueckenende_setzen(0);
        f.tportal_setzen(1);
        const platform::Surface mund = zelle(u, 130, 119);
        f.tportal_setzen(0);
        // The same as the ground with that cell of row 3 (rail) laid over it.
        Flaeche erwartet;
        erwartet.erzeugen(u.d().gelaende_grafik, boden.width(), boden.height());
        erwartet.surface().copy(boden, platform::Rect::from_size(0, 0, boden.width(), boden.height()), {0, 0});
        const Feldpunkt p = u.sicht().durchlauf().pixel(u.d().felder, 130, 119);
        erwartet.kopieren_bild(u.d().strassen, p.px, p.py, 64 * spalte[drehung], 40 * 3, 64, 40, 0, 1);
        EXPECT_TRUE(gleich(mund, erwartet.surface())) << "rotation " << drehung;
        EXPECT_FALSE(gleich(mund, boden)) << "rotation " << drehung;
    }
}

TEST(Gelaendeschicht, ValuesNoGameWritesDrawNothing) {
    Umgebung u;
    u.hoehen([](int, int) { return 3; });
    u.zeigen(1, 1, 3.0, 100.0);
    Feld& f = u.feld(130, 119);
    const platform::Surface boden = zelle(u, 130, 119);
    struct Fall {
        const char* name;
        void (*setzen)(Feld&);
        bool nur_boden;  // the ground stays, only the broken piece is left out
    };
    const Fall faelle[] = {
        {"slope 15", [](Feld& g) { g.teile_diff_setzen(15); }, false},
        {"ground past the sheet", [](Feld& g) { g.teile_art_setzen(15); }, false},
        {"way kind 7", [](Feld& g) { g.wegart_setzen(7), g.wegteil_setzen(1); }, true},
        {"piece 0", [](Feld& g) { g.wegart_setzen(3), g.wegteil_setzen(0); }, true},
        {"piece 18", [](Feld& g) { g.wegart_setzen(3), g.wegteil_setzen(18); }, true},
        {"building in an empty slot", [](Feld& g) { g.gebaude_setzen(1), g.geb_num_setzen(7), g.geb_typ_setzen(6); }, true},
    };
    for (const Fall& fall : faelle) {
        const Feld vorher = f;
        fall.setzen(f);
        const platform::Surface bild = zelle(u, 130, 119);
        f = vorher;
        if (fall.nur_boden) {
            EXPECT_TRUE(gleich(bild, boden)) << fall.name;
            continue;
        }
        bool leer = true;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) leer = leer && bild.row(y)[x] == 77;
        EXPECT_TRUE(leer) << fall.name;
    }
}

TEST(Gelaendeschicht, NoHoleInsideTheMapAtAnyZoomOrRotation) {
    for (const int breite : {1024, 640}) {
        Umgebung u({breite, breite * 3 / 4});
        u.hoehen(alle_formen);
        std::array<bool, 15> formen{};
        for (int x = 100; x < 160; ++x)
            for (int y = 90; y < 150; ++y) formen[static_cast<size_t>(u.feld(x, y).teile_diff())] = true;
        for (int k = 0; k < 15; ++k) ASSERT_TRUE(formen[static_cast<size_t>(k)]) << "shape " << k;
        for (const int zoom : {1, 2, 4})
            for (int drehung = 0; drehung < 4; ++drehung) {
                u.zeigen(zoom, drehung, 5.0, 105.0);
                const platform::Surface& s = u.puffer(SPIEL_FELD::puffer_gelaende);
                int loecher = 0;
                for (int y = 0; y < s.height(); ++y)
                    for (int x = 0; x < s.width(); ++x) loecher += s.row(y)[x] == 0;
                EXPECT_EQ(loecher, 0) << breite << " zoom " << zoom << " rotation " << drehung;
            }
    }
}

// On flat ground the airport's 25 ground slices put its picture's upper half together exactly.
TEST(Gelaendeschicht, TheAirportsSlicesGiveItsUpperHalfWhole) {
    Umgebung u;
    u.hoehen([](int, int) { return 3; });
    auto flughafen = std::make_unique<Gebaude_basis>(128, 116);
    flughafen->typ = 32;
    gebaude_liste->gebaeude[9] = std::move(flughafen);
    for (int x = 128; x < 133; ++x)
        for (int y = 116; y < 121; ++y) {
            u.feld(x, y).gebaude_setzen(1);
            u.feld(x, y).geb_num_setzen(9);
            u.feld(x, y).geb_typ_setzen(32);
        }
    Bild& blatt = u.d().gebaude_grafik[32];
    for (int drehung = 0; drehung < 4; ++drehung) {
        blatt.freigeben();
        blatt.laden(u.d().pfad(12, "south\\g" + std::to_string(drehung) + "_0.zbf"));
        ASSERT_TRUE(blatt.existiert());
        u.zeigen(1, drehung, 3.0, 100.0);
        // The same ground with the upper half in one piece over it, placed by the slice of field (0, 0).
        const int hoehe = blatt.surface().height() / 2;
        const int oben = hoehe - 160;
        const Scheibe s = footprint_scheibe(drehung, 5, 5, 0, 0, oben);
        const Feldpunkt p = u.sicht().durchlauf().pixel(u.d().felder, 128, 116);
        Flaeche erwartet;
        erwartet.erzeugen(u.d().gelaende_grafik, u.d().sicht_breite, u.d().sicht_hoehe);
        for (int y = 116; y < 121; ++y)
            for (int x = 128; x < 133; ++x) u.feld(x, y).gebaude_setzen(0);
        nur_gelaende(u);
        erwartet.surface().copy(u.puffer(SPIEL_FELD::puffer_gelaende),
                                platform::Rect::from_size(0, 0, u.d().sicht_breite, u.d().sicht_hoehe), {0, 0});
        for (int y = 116; y < 121; ++y)
            for (int x = 128; x < 133; ++x) u.feld(x, y).gebaude_setzen(1);
        const int links = p.px - s.quelle_x, hoch = p.py - s.quelle_y - s.hoch - (drehung == 0 ? 1 : 0);
        erwartet.kopieren_bild(blatt, links, hoch, 0, 0, blatt.breite(), hoehe, 0, 1);
        nur_gelaende(u);
        EXPECT_TRUE(gleich(u.puffer(SPIEL_FELD::puffer_gelaende), erwartet.surface())) << "rotation " << drehung;
    }
}

TEST(Gelaendeschicht, RailTerminalsShowTheirTrackRowsOffTheStationRow) {
    Umgebung u;
    u.hoehen([](int, int) { return 3; });
    u.d().gebaude_grafik[5].laden(u.d().pfad(3, "spring\\g0_28.zbf"));
    u.d().gebaude_grafik[4].laden(u.d().pfad(3, "spring\\g0_27.zbf"));
    ASSERT_TRUE(u.d().gebaude_grafik[5].existiert());
    auto bahnhof = std::make_unique<Gebaude_basis>(128, 116);
    bahnhof->typ = 6;
    gebaude_liste->gebaeude[3] = std::move(bahnhof);
    u.zeigen(1, 0, 3.0, 100.0);
    // The station row (129, 116) and the row behind it, drawn together, without and with the terminal.
    const auto zeichnen = [&u] {
        u.d().sicht_puffer[SPIEL_FELD::puffer_gelaende].fuellen(0, 0, 2000, 2000, 77);
        u.feld(129, 116).feldchange_setzen(1);
        u.feld(129, 117).feldchange_setzen(1);
        neu_zeichnen(u);
        return kopie(u.puffer(SPIEL_FELD::puffer_gelaende));
    };
    const platform::Surface boden = zeichnen();
    for (const int y : {116, 117}) {
        u.feld(129, y).gebaude_setzen(1);
        u.feld(129, y).geb_num_setzen(3);
        u.feld(129, y).geb_typ_setzen(6);
    }
    const platform::Surface mit_bahnhof = zeichnen();
    // Only the row behind the station row gets the track piece of code 5's sheet.
    Flaeche erwartet;
    erwartet.erzeugen(u.d().gelaende_grafik, boden.width(), boden.height());
    erwartet.surface().copy(boden, platform::Rect::from_size(0, 0, boden.width(), boden.height()), {0, 0});
    const Feldpunkt p = u.sicht().durchlauf().pixel(u.d().felder, 129, 117);
    erwartet.kopieren_bild(u.d().gebaude_grafik[5], p.px, p.py - 2, 0, 93, 64, 32, 0, 1);
    EXPECT_TRUE(gleich(mit_bahnhof, erwartet.surface()));
    EXPECT_FALSE(gleich(mit_bahnhof, boden));
}

// A redrawn field behind a truck terminal marks the terminal, which the same pass paints again after it.
TEST(Gelaendeschicht, ATerminalInFrontOfARedrawnFieldIsRepaintedAfterIt) {
    Umgebung u;
    u.hoehen([](int, int) { return 3; });
    vorgaben->grafiksatz_laden();
    gebaude_liste->gebaeude[2] = std::make_unique<Gebaude_basis>(130, 120);
    Feld& terminal = u.feld(130, 120);
    terminal.gebaude_setzen(1);
    terminal.geb_num_setzen(2);
    terminal.geb_typ_setzen(1);
    terminal.wegart_setzen(3);
    terminal.wegteil_setzen(2);
    // The field behind it in each rotation (the terminal is one of its three front fields), and another of
    // that field's front fields, plain ground.
    constexpr int hinten[4][2] = {{129, 120}, {129, 120}, {130, 121}, {131, 120}};
    constexpr int daneben[4][2] = {{129, 121}, {129, 119}, {129, 121}, {131, 121}};
    for (int drehung = 0; drehung < 4; ++drehung) {
        u.d().drehung = drehung;
        vorgaben->grafiksatz_nachladen();
        u.zeigen(1, drehung, 5.0, 102.0);
        const platform::Surface ganz = kopie(u.puffer(SPIEL_FELD::puffer_gelaende));
        u.d().sicht_puffer[SPIEL_FELD::puffer_gelaende].fuellen(0, 0, 2000, 2000, 77);
        u.feld(hinten[drehung][0], hinten[drehung][1]).feldchange_setzen(1);
        neu_zeichnen(u);
        const platform::Surface& s = u.puffer(SPIEL_FELD::puffer_gelaende);
        const auto mitte = [&](int x, int y) {
            const Feldpunkt p = u.sicht().durchlauf().pixel(u.d().felder, x, y);
            return std::pair{p.px + 32, p.py + 16};
        };
        const auto [tx, ty] = mitte(130, 120);
        EXPECT_EQ(s.row(ty)[tx], ganz.row(ty)[tx]) << "rotation " << drehung;
        const auto [hx, hy] = mitte(hinten[drehung][0], hinten[drehung][1]);
        EXPECT_EQ(s.row(hy)[hx], ganz.row(hy)[hx]) << "rotation " << drehung;
        const auto [nx, ny] = mitte(daneben[drehung][0], daneben[drehung][1]);
        EXPECT_EQ(s.row(ny)[nx], 77) << "rotation " << drehung;
        EXPECT_EQ(terminal.feldchange(), 0);
    }
}

// Random field bytes, random buildings in the list: every zoom and rotation draws and hit-tests clean.
TEST(Gelaendeschicht, RandomFieldBytesDrawCleanAtEveryZoomAndRotation) {
    Umgebung u({640, 480});
    vorgaben->grafiksatz_laden();
    std::mt19937 zufall(19);
    for (Feld& f : u.d().felder)
        for (uint8_t& b : f.bytes) b = static_cast<uint8_t>(zufall());
    for (int i = 1; i < 40; ++i) {
        const int32_t x = static_cast<int32_t>(zufall() % 300) - 20;
        auto g = std::make_unique<Gebaude_basis>(x, static_cast<int32_t>(zufall() % 300) - 20);
        g->typ = static_cast<int32_t>(zufall() % 50);
        gebaude_liste->gebaeude[static_cast<size_t>(i)] = std::move(g);
    }
    SPIEL_FELD& a = u.sicht();
    for (int drehung = 0; drehung < 4; ++drehung) {
        u.d().drehung = drehung;
        vorgaben->grafiksatz_nachladen();
        for (const int zoom : {1, 2, 4}) {
            u.zeigen(zoom, drehung, static_cast<double>(zufall() % 200) - 100, static_cast<double>(zufall() % 200));
            a.werkzeug = static_cast<int32_t>(zufall() % 30);
            for (int k = 0; k < 50; ++k) {
                const int x = static_cast<int>(zufall() % 476), y = static_cast<int>(zufall() % 478);
                switch (drehung) {
                case 0: a.maus_feld_0(1, x, y); break;
                case 1: a.maus_feld_1(1, x, y); break;
                case 2: a.maus_feld_2(1, x, y); break;
                default: a.maus_feld_3(1, x, y); break;
                }
                EXPECT_TRUE((a.feld_x == -1 && a.feld_y == -1) ||
                            (a.feld_x >= 0 && a.feld_x <= 254 && a.feld_y >= 0 && a.feld_y <= 254));
            }
        }
    }
}

}  // namespace
