// The object layer: buildings cut into slices give their pictures whole, front fields cover the back
// edge's columns, and what each field shows by its house, trees, portal and bridge; values no game
// writes draw nothing; random field bytes are drawn safely.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "buildings/gebaeude_liste.h"
#include "gfx/grafiksatz.h"
#include "view/objekt_umgebung.h"
#include "view/objektmaler.h"

namespace {

using objekt_test::kopie;
using objekt_test::Umgebung;
using objekt_test::unterschiede;

constexpr int bx = 128, by = 116;

// One picture part laid whole over a footprint, as its slices should give it.
struct Teil {
    const Bild* blatt;
    int y0, hoehe;      // sheet rows of the part
    int x, y, b, h;     // the footprint it stands on
};

// The part blitted whole, its field (0, 0) where the sweep puts that field.
void ganz_legen(Umgebung& u, Flaeche& ziel, const Teil& t) {
    const int oben = t.hoehe - 16 * (t.b + t.h);
    const Scheibe s = footprint_scheibe(u.d().drehung, t.b, t.h, 0, 0, oben);
    const Feldpunkt p = u.sicht().durchlauf().pixel(u.d().felder, t.x, t.y);
    ziel.kopieren_bild(*t.blatt, p.px - s.quelle_x, p.py - 1 - s.quelle_y - s.hoch, 0, t.y0, t.blatt->breite(), t.hoehe,
                       0, 1);
}

// The parts of a building of `code` with slot `slot`, back to front on the screen.
std::vector<Teil> teile(Umgebung& u, int code, int slot) {
    Spieldaten& d = u.d();
    const Gebaude_basis& g = *gebaude_liste->gebaeude[static_cast<size_t>(slot)];
    const Gebaude_typ& typ = d.gebaeudetypen[static_cast<size_t>(code)];
    std::vector<Teil> t;
    if (code >= 6 && code <= 9) {
        const bool reihe = code == 6 || code == 8;
        const Bild& bahnsteig = d.gebaude_grafik[reihe ? 5 : 4];
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y) {
                const Feld& f = u.feld(x, y);
                if (!f.gebaude() || f.geb_num() != slot || (reihe ? x != g.x : y != g.y)) continue;
                const bool station = reihe ? y == g.y : x == g.x;
                const Bild& blatt = station ? d.terminal_grafik[static_cast<size_t>(code - 6)] : bahnsteig;
                const int hoehe = station ? blatt.surface().height() : blatt.surface().height() / 2;
                t.push_back({&blatt, 0, hoehe, x, y, reihe ? 4 : 1, reihe ? 1 : 4});
            }
        std::sort(t.begin(), t.end(), [&u](const Teil& a, const Teil& b) {
            return u.sicht().durchlauf().pixel(u.d().felder, a.x, a.y).py <
                   u.sicht().durchlauf().pixel(u.d().felder, b.x, b.y).py;
        });
        return t;
    }
    if (grafiksatz::ist_laden(code)) {
        size_t e = 0;
        while (grafiksatz::laden_codes[e] != code) ++e;
        const Bild& blatt = d.laden_grafik[e];
        return {{&blatt, 0, blatt.surface().height(), g.x, g.y, typ.breite, typ.hoehe}};
    }
    const Bild& blatt = d.gebaude_grafik[static_cast<size_t>(code)];
    if (code == 32) {
        const int halb = blatt.surface().height() / 2;
        return {{&blatt, halb, halb, g.x, g.y, 5, 5}};
    }
    return {{&blatt, 0, blatt.surface().height(), g.x, g.y, typ.breite, typ.hoehe}};
}

TEST(Objektschicht, EveryBuildingDrawnBySlicesOnFlatGroundEqualsItsPictureWhole) {
    Umgebung u;
    u.d().zeige_gebaeudenamen = 0;
    u.d().zeige_produktion = 0;
    std::vector<int> codes;
    for (int code = 6; code < gebaude_typ_anzahl; ++code)
        if (code < 33 || code > 36) codes.push_back(code);  // harbours lift their water side
    for (int drehung = 0; drehung < 4; ++drehung) {
        u.drehen(drehung);
        u.zeigen(1, drehung, 3.0, 100.0);
        for (const int code : codes) {
            u.leeren();
            const int slot = u.bauen({code, bx, by, -1, code >= 6 && code <= 9 ? 3 : 1});
            u.objekte();
            Flaeche erwartet;
            erwartet.erzeugen(u.d().gelaende_grafik, u.d().sicht_breite, u.d().sicht_hoehe);
            erwartet.fuellen(0, 0, u.d().sicht_breite, u.d().sicht_hoehe, 0);
            for (const Teil& t : teile(u, code, slot)) ganz_legen(u, erwartet, t);
            EXPECT_EQ(unterschiede(u.puffer(SPIEL_FELD::puffer_objekte), erwartet.surface()), 0)
                << "code " << code << " rotation " << drehung;
        }
    }
}

// The object layer's buffers after a pass over the flat map with `setzen` applied to field (130, 119).
struct Bild_paar {
    platform::Surface objekte, bruecken;
};
Bild_paar nach(Umgebung& u, const std::function<void(Feld&)>& setzen) {
    setzen(u.feld(130, 119));
    u.objekte();
    Bild_paar b{kopie(u.puffer(SPIEL_FELD::puffer_objekte)), kopie(u.puffer(SPIEL_FELD::puffer_bruecken))};
    u.feld(130, 119) = Feld{};
    u.feld(130, 119).hoehe_setzen(3);
    return b;
}

// A black view-sized picture with one cell blitted where the object layer puts field (130, 119).
platform::Surface mit_zelle(Umgebung& u, const Bild& blatt, int dx, int dy, int sx, int sy, int w, int h) {
    Flaeche f;
    f.erzeugen(u.d().gelaende_grafik, u.d().sicht_breite, u.d().sicht_hoehe);
    f.fuellen(0, 0, u.d().sicht_breite, u.d().sicht_hoehe, 0);
    const Feldpunkt p = u.sicht().durchlauf().pixel(u.d().felder, 130, 119);
    f.kopieren_bild(blatt, p.px + dx, p.py - 1 + dy, sx, sy, w, h, 0, u.sicht().zoom);
    return kopie(f.surface());
}

bool leer(const platform::Surface& s) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.row(y)[x] != 0) return false;
    return true;
}

TEST(Objektschicht, WhatAFieldShowsByItsHouseTreesPortalAndBridge) {
    Umgebung u;
    u.zeigen(2, 1, 3.0, 100.0);
    const int z = 2;
    Spieldaten& d = u.d();
    const Bild& haus = d.gebaude_grafik[grafiksatz::erster_hausslot + 11];
    const int p = haus.surface().height();
    // A house of type 12 on flat ground: its whole sheet, standing on the field's cell.
    EXPECT_EQ(unterschiede(nach(u, [](Feld& f) { f.stadtnum_setzen(2), f.stadtb_setzen(12); }).objekte,
                           mit_zelle(u, haus, 0, (32 - p) / z, 0, 0, 64, p)),
              0);
    // Without city buildings: the bare city ground.
    d.zeige_stadtgebaeude = 0;
    EXPECT_EQ(unterschiede(nach(u, [](Feld& f) { f.stadtnum_setzen(2), f.stadtb_setzen(12); }).objekte,
                           mit_zelle(u, d.hang, 0, 1, 256, 0, 64, 40)),
              0);
    d.zeige_stadtgebaeude = 1;
    // A city field without a house draws nothing; a house field under a building only the building.
    EXPECT_TRUE(leer(nach(u, [](Feld& f) { f.stadtnum_setzen(2); }).objekte));
    // A middle piece: its own cell into the object buffer, the next one into the bridge buffer, both
    // 32 pixels up; an end piece one cell into the bridge buffer only, 16 up.
    const Bild_paar mitte = nach(u, [](Feld& f) { f.bridge_setzen(1), f.bridgeteil_setzen(9), f.brueckentyp_setzen(4); });
    EXPECT_EQ(unterschiede(mitte.objekte, mit_zelle(u, d.bruecken, 0, -32 / z, Objektmaler::brueckenspalte(1, 9), 128, 64, 64)), 0);
    EXPECT_EQ(unterschiede(mitte.bruecken, mit_zelle(u, d.bruecken, 0, -32 / z, Objektmaler::brueckenspalte(1, 10), 128, 64, 64)), 0);
    const Bild_paar ende = nach(u, [](Feld& f) { f.bridge_setzen(1), f.bridgeteil_setzen(3), f.brueckentyp_setzen(6); });
    EXPECT_TRUE(leer(ende.objekte));
    EXPECT_EQ(unterschiede(ende.bruecken, mit_zelle(u, d.bruecken, 0, -16 / z, Objektmaler::brueckenspalte(1, 3), 256, 64, 64)), 0);
}

TEST(Objektschicht, TreesTakeTheirOffsetRowAndTheMonthOnlyWithSeasonsAndTreesShown) {
    Umgebung u;
    u.zeigen(1, 0, 3.0, 100.0);
    Spieldaten& d = u.d();
    d.monat = 5;
    const Baumposition& o = vorgaben->baum_positionen[1];  // flat ground, variant 1
    const auto baeume = [](int variante) {
        return [variante](Feld& f) { f.wald_setzen(1), f.baum1_setzen(4), f.baum2_setzen(9), f.baum_versatzreihe_setzen(variante); };
    };
    struct Fall {
        int jahreszeiten, zeige;
        int zeile;
    };
    for (const Fall& fall : {Fall{1, 1, 5 * 72}, Fall{0, 1, 0}, Fall{1, 0, 0}}) {
        d.opt_jahreszeiten = fall.jahreszeiten;
        d.zeige_baeume = fall.zeige;
        vorgaben->baeume_laden();
        const platform::Surface bild = nach(u, baeume(1)).objekte;
        EXPECT_EQ(u.sicht().baumzeile, fall.zeile);
        // The second sprite at the first pair of offsets, the first one over it at the second pair.
        Flaeche f;
        f.erzeugen(d.gelaende_grafik, d.sicht_breite, d.sicht_hoehe);
        f.fuellen(0, 0, d.sicht_breite, d.sicht_hoehe, 0);
        const Feldpunkt p = u.sicht().durchlauf().pixel(d.felder, 130, 119);
        f.kopieren_bild(d.baeume, p.px + o.x1, p.py - 1 + o.y1 - 72, 8 * 44, fall.zeile, 44, 72, 0, 1);
        f.kopieren_bild(d.baeume, p.px + o.x2, p.py - 1 + o.y2 - 72, 3 * 44, fall.zeile, 44, 72, 0, 1);
        EXPECT_EQ(unterschiede(bild, f.surface()), 0) << fall.jahreszeiten << fall.zeige;
        // Variant 3 (only in damaged maps) reads as variant 1.
        EXPECT_EQ(unterschiede(nach(u, baeume(3)).objekte, bild), 0);
    }
}

TEST(Objektschicht, ValuesNoGameWritesDrawNothing) {
    Umgebung u;
    u.zeigen(1, 2, 3.0, 100.0);
    const std::pair<const char*, std::function<void(Feld&)>> faelle[] = {
        {"house 54", [](Feld& f) { f.stadtnum_setzen(1), f.stadtb_setzen(54); }},
        {"tree 34", [](Feld& f) { f.wald_setzen(1), f.baum1_setzen(34), f.baum2_setzen(127); }},
        {"bridge piece 10", [](Feld& f) { f.bridge_setzen(1), f.bridgeteil_setzen(10), f.brueckentyp_setzen(3); }},
        {"bridge piece 12", [](Feld& f) { f.bridge_setzen(1), f.bridgeteil_setzen(12), f.brueckentyp_setzen(3); }},
        {"bridge kind 7", [](Feld& f) { f.bridge_setzen(1), f.bridgeteil_setzen(9), f.brueckentyp_setzen(7); }},
        {"bridge kind 1", [](Feld& f) { f.bridge_setzen(1), f.bridgeteil_setzen(1), f.brueckentyp_setzen(1); }},
        {"code 44", [](Feld& f) { f.gebaude_setzen(1), f.geb_num_setzen(1), f.geb_typ_setzen(44); }},
        {"empty slot", [](Feld& f) { f.gebaude_setzen(1), f.geb_num_setzen(900), f.geb_typ_setzen(20); }},
        {"portal on flat ground", [](Feld& f) { f.tportal_setzen(1); }},
    };
    u.bauen({27, 10, 10});  // slot 1, far away
    for (const auto& [name, setzen] : faelle) {
        const Bild_paar b = nach(u, setzen);
        EXPECT_TRUE(leer(b.objekte) && leer(b.bruecken)) << name;
    }
}

TEST(Objektschicht, FrontFieldsCoverTheBackEdgeColumnsAndBuildingsCoverWhatLiesBehind) {
    Umgebung u;
    u.d().zeige_gebaeudenamen = 0;
    u.zeigen(1, 0, 3.0, 100.0);
    // Trees in front of the steelworks (4 x 4, tall chimneys on its back edge; larger x + y) are drawn
    // over it, trees behind it under it.
    for (const auto& [x, y, vorn] : {std::tuple{132, 118, true}, std::tuple{127, 117, false}}) {
        const auto baeume = [&u, x = x, y = y] {
            Feld& f = u.feld(x, y);
            f.wald_setzen(1), f.baum1_setzen(20), f.baum2_setzen(21);
        };
        u.leeren();
        baeume();
        u.objekte();
        const platform::Surface baum = kopie(u.puffer(SPIEL_FELD::puffer_objekte));
        u.leeren();
        u.bauen({13, 128, 116});
        u.objekte();
        const platform::Surface gebaeude = kopie(u.puffer(SPIEL_FELD::puffer_objekte));
        baeume();
        u.objekte();
        const platform::Surface& beide = u.puffer(SPIEL_FELD::puffer_objekte);
        int falsch = 0, gemeinsam = 0;
        for (int py = 0; py < baum.height(); ++py)
            for (int px = 0; px < baum.width(); ++px) {
                const uint8_t b = baum.row(py)[px], g = gebaeude.row(py)[px];
                if (b == 0 || g == 0) continue;
                ++gemeinsam;
                falsch += beide.row(py)[px] != (vorn ? b : g);
            }
        EXPECT_GT(gemeinsam, 0) << x << " " << y;
        EXPECT_EQ(falsch, 0) << x << " " << y;
    }
}

TEST(Objektschicht, ThePassClearsTheRaiseAndLowerMarksAndTheAirportsGroundSliceLiesOnTheTerrainLayers) {
    Umgebung u;
    for (int x = 0; x < karten_groesse; x += 17) u.feld(x, 255 - x).heben_senken_setzen(1);
    u.bauen({32, 128, 116});
    for (int drehung = 0; drehung < 4; ++drehung) {
        u.drehen(drehung);
        u.zeigen(1, drehung, 3.0, 100.0);
        for (const Feld& f : u.d().felder) ASSERT_EQ(f.heben_senken(), 0);
        // The terrain layer alone, then the object layer's slices over it: the same in rotation 0, one
        // pixel higher in the others.
        const platform::Surface beide = kopie(u.puffer(SPIEL_FELD::puffer_gelaende));
        u.sicht().puffer_schwaerzen({SPIEL_FELD::puffer_gelaende});
        u.land->alles_neu_zeichnen();
        u.sicht().landschaft_zeichnen();
        EXPECT_EQ(unterschiede(beide, u.puffer(SPIEL_FELD::puffer_gelaende)) == 0, drehung == 0) << drehung;
    }
}

TEST(Objektschicht, RandomFieldBytesAreDrawnSafelyAtEveryZoomAndRotation) {
    Umgebung u;
    u.bauen({32, 120, 110});
    u.bauen({6, 126, 112, -1, 4});
    std::mt19937 zufall(7);
    for (int x = 100; x < 160; ++x)
        for (int y = 90; y < 150; ++y)
            for (uint8_t& b : u.feld(x, y).bytes) b = static_cast<uint8_t>(zufall());
    u.feld(0, 0).bytes.fill(255);
    u.feld(253, 253).bytes.fill(255);
    for (const int zoom : {1, 2, 4})
        for (int drehung = 0; drehung < 4; ++drehung) {
            u.zeigen(zoom, drehung, 3.0, 100.0);
            u.sicht().umrisse_aufbauen();
        }
    u.sicht().ansicht_1_16();
    u.sicht().umrisse_aufbauen();
}

}  // namespace
