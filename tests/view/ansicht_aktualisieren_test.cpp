// The view update: which layers it redraws, what it composes and shows, which marks it clears; and the
// full redraw before a level is read.
#include <gtest/gtest.h>

#include <cmath>

#include "view/ansicht_umgebung.h"

namespace {

using ansicht_test::Umgebung;

constexpr uint8_t hinten_farbe = 55, gelaende_farbe = 66, objekt_farbe = 99, bruecken_farbe = 98;

struct Lage {
    bool gelaende_neu = false;  // the terrain buffer was repainted
    uint8_t hinten = 0;         // the back buffer's pixel at (300, 300)
    uint8_t bildschirm = 0;     // the window's pixel there
    uint8_t objekt_punkt = 0;   // the back buffer's pixel where the object buffer holds a mark
    uint8_t bruecken_punkt = 0;
    int landschaft_neu = 0, objekte_neu = 0;
    bool bits_frei = false;  // no field keeps its redraw bit
};

struct Fall {
    const char* name;
    int zoom;
    int landschaft_neu, objekte_neu, nur_fahrzeuge;
    bool gelaende_neu;
    bool neu_zusammengesetzt;  // the back buffer composed from the layers
    int danach_landschaft_neu, danach_objekte_neu;
};

// Zoom 16 keeps the overview's own picture; the vehicles-only pass after a scroll keeps the flags.
constexpr Fall faelle[] = {
    {"no flag", 1, 0, 0, 0, false, false, 0, 0},
    {"terrain flag", 1, 1, 0, 0, true, true, 0, 0},
    {"object flag", 2, 0, 1, 0, false, true, 0, 0},
    {"both flags", 4, 1, 1, 0, true, true, 0, 0},
    {"overview", 16, 1, 1, 0, false, false, 0, 0},
    {"vehicles only", 1, 1, 1, 1, false, false, 1, 1},
};

Lage aktualisieren(Umgebung& u, const Fall& f) {
    Spieldaten& d = u.d();
    SPIEL_FELD& a = u.sicht();
    a.zoom = f.zoom;
    d.sicht_puffer[SPIEL_FELD::puffer_hinten].fuellen(0, 0, 2000, 2000, hinten_farbe);
    d.sicht_puffer[SPIEL_FELD::puffer_gelaende].fuellen(0, 0, 2000, 2000, gelaende_farbe);
    d.sicht_puffer[SPIEL_FELD::puffer_objekte].fuellen(0, 0, 2000, 2000, 0);
    d.sicht_puffer[SPIEL_FELD::puffer_objekte].fuellen(10, 10, 1, 1, objekt_farbe);
    d.sicht_puffer[SPIEL_FELD::puffer_bruecken].fuellen(0, 0, 2000, 2000, 0);
    d.sicht_puffer[SPIEL_FELD::puffer_bruecken].fuellen(20, 20, 1, 1, bruecken_farbe);
    u.land->alles_neu_zeichnen();
    d.landschaft_neu = f.landschaft_neu;
    d.objekte_neu = f.objekte_neu;
    a.nur_fahrzeuge = f.nur_fahrzeuge;
    a.ansicht_aktualisieren();

    Lage l;
    const platform::Surface& gelaende = u.puffer(SPIEL_FELD::puffer_gelaende);
    const platform::Surface& hinten = u.puffer(SPIEL_FELD::puffer_hinten);
    l.gelaende_neu = gelaende.row(300)[300] != gelaende_farbe;
    l.hinten = hinten.row(300)[300];
    l.bildschirm = u.plattform.screen().surface().row(301)[163 + 300];
    l.objekt_punkt = hinten.row(10)[10];
    l.bruecken_punkt = hinten.row(20)[20];
    l.landschaft_neu = d.landschaft_neu;
    l.objekte_neu = d.objekte_neu;
    l.bits_frei = true;
    for (const Feld& feld : d.felder) l.bits_frei = l.bits_frei && feld.feldchange() == 0;
    EXPECT_EQ(a.nur_fahrzeuge, 0) << f.name;
    return l;
}

TEST(Ansichtsupdate, WhatEachUpdateRedrawsComposesShowsAndClears) {
    Umgebung u;
    u.hoehen([](int x, int y) { return static_cast<int>(std::lround(4 + 2 * std::sin(x / 7.0 + y / 9.0))); });
    u.zeigen(1, 0, 3.0, 100.0);
    for (const Fall& f : faelle) {
        const Lage l = aktualisieren(u, f);
        EXPECT_EQ(l.gelaende_neu, f.gelaende_neu) << f.name;
        if (f.neu_zusammengesetzt) {
            // The terrain opaque, then the bridge and object layers: as they are, or as the object
            // layer repainted them (the empty map has nothing standing on it).
            EXPECT_EQ(l.hinten, u.puffer(SPIEL_FELD::puffer_gelaende).row(300)[300]) << f.name;
            const bool objekte_wie_sie_sind = f.objekte_neu == 0;
            EXPECT_EQ(l.objekt_punkt == objekt_farbe, objekte_wie_sie_sind) << f.name;
            EXPECT_EQ(l.bruecken_punkt == bruecken_farbe, objekte_wie_sie_sind) << f.name;
        } else {
            EXPECT_EQ(l.hinten, hinten_farbe) << f.name;
        }
        // The back buffer always reaches the window.
        EXPECT_EQ(l.bildschirm, l.hinten) << f.name;
        EXPECT_EQ(l.landschaft_neu, f.danach_landschaft_neu) << f.name;
        EXPECT_EQ(l.objekte_neu, f.danach_objekte_neu) << f.name;
        EXPECT_TRUE(l.bits_frei) << f.name;
    }
}

TEST(Ansichtsupdate, AfterTheVehiclesOnlyPassTheNextUpdateRepaintsTheFlaggedLayer) {
    Umgebung u;
    u.hoehen([](int, int) { return 2; });
    u.zeigen(1, 0, 3.0, 100.0);
    Spieldaten& d = u.d();
    d.sicht_puffer[SPIEL_FELD::puffer_gelaende].fuellen(0, 0, 2000, 2000, gelaende_farbe);
    u.feld(128, 118).feldchange_setzen(1);
    d.landschaft_neu = 1;
    u.sicht().nur_fahrzeuge = 1;
    u.sicht().ansicht_aktualisieren();
    EXPECT_EQ(d.landschaft_neu, 1);
    // The field marked since the scroll is repainted by the next ordinary update.
    u.feld(128, 118).feldchange_setzen(1);
    u.sicht().ansicht_aktualisieren();
    const Feldpunkt p = u.sicht().durchlauf().pixel(d.felder, 128, 118);
    EXPECT_NE(u.puffer(SPIEL_FELD::puffer_gelaende).row(p.py + 16)[p.px + 32], gelaende_farbe);
    EXPECT_EQ(d.landschaft_neu, 0);
}

TEST(Ansichtsupdate, TheFullRedrawBeforeALevelLeavesAnEmptyMapShown) {
    Umgebung u;
    u.hoehen([](int x, int) { return 3 + x % 2; });
    for (int x = 100; x < 110; ++x) {
        u.feld(x, 120).wegart_setzen(3);
        u.feld(x, 120).wegteil_setzen(2);
        u.feld(x, 121).wald_setzen(1);
        u.feld(x, 121).baum1_setzen(5);
        u.feld(x, 122).gebaude_setzen(1);
        u.feld(x, 122).geb_num_setzen(4);
    }
    u.zeigen(1, 0, 3.0, 100.0);
    u.sicht().komplett_neu_zeichnen();
    for (const Feld& f : u.d().felder) ASSERT_EQ(f.bytes, Feld{}.bytes);
    // Water everywhere, shown.
    const platform::Surface& hinten = u.puffer(SPIEL_FELD::puffer_hinten);
    EXPECT_EQ(hinten.row(400)[400], u.puffer(SPIEL_FELD::puffer_gelaende).row(400)[400]);
    EXPECT_GE(hinten.row(400)[400], 235);
    EXPECT_EQ(u.d().landschaft_neu, 0);
}

}  // namespace
