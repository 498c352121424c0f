// Vehicle sprite placement: the straight motion tables' rule, the reference point, sprite rows, bridge
// decks, tunnel mouths, aircraft, curves and the places no rule names.
#include "land/karten_umgebung.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug.h"
#include "view/fahrzeug_platz.h"
#include "view/feld_durchlauf.h"

namespace {

// The 1024-pixel view at scroll (0, 0): origin field (a, b) = (2, 18) in rotation 0 at zoom 1.
Sicht_geometrie sicht_1024(int zoom) { return {zoom, 0.0, 0.0, 23, 21, 5}; }

class Platzierung : public MitKarte {
protected:
    void SetUp() override {
        MitKarte::SetUp();
        vorlage("alle hoehe 0");
    }
    Fahrzeugsprite platz(const Fahrzeuglage& l, int zoom = 1, int drehung = 0, int breite = 1024) {
        const Felddurchlauf sicht(sicht_1024(zoom), drehung, breite);
        const auto e = fahrzeug_platzieren(sicht, spiel().felder, welt().vorgaben(), l);
        EXPECT_TRUE(e.has_value());
        return e.value_or(Fahrzeugsprite{});
    }
    // A truck heading south, entered from the north, on (12, 23): ten fields in x and five in y past
    // the origin field.
    static Fahrzeuglage lkw(int schritt = 0) {
        Fahrzeuglage l;
        l.feld_x = 12;
        l.feld_y = 23;
        l.schritt = schritt;
        l.richtung = SUEDEN << 4 | NORDEN;
        l.art = Fahrzeug::art_lkw;
        l.zeile = 11;
        return l;
    }
    const Fahrzeugbild& bild(int i) { return welt().vorgaben().fahrzeugbilder[static_cast<size_t>(i)]; }
};

TEST_F(Platzierung, StraightMotionTablesFollowTheirRule) {
    const auto& wege = welt().vorgaben().fahrwege;
    for (int t = 0; t < 12; ++t)
        for (int s = 0; s < 32; ++s) {
            const int k = s / 2;
            static constexpr int dx_art[12] = {0, 1, 1, 0, 1, 1, 2, 2, 3, 2, 2, 3};  // 47, 47-s, 16+s, 16
            static constexpr int dy_art[12] = {0, 0, 1, 2, 3, 2, 2, 3, 2, 1, 0, 0};  // 8+k, 8, 23-k, 23
            const int dx = dx_art[t] == 0 ? 47 : dx_art[t] == 1 ? 47 - s : dx_art[t] == 2 ? 16 + s : 16;
            const int dy = dy_art[t] == 0 ? 8 + k : dy_art[t] == 1 ? 8 : dy_art[t] == 2 ? 23 - k : 23;
            const Pixelpunkt p = wege[static_cast<size_t>(8 + t)][static_cast<size_t>(s)];
            ASSERT_EQ(std::pair(int{p.x}, int{p.y}), std::pair(dx, dy)) << "table " << t << " sub-step " << s;
        }
}

TEST_F(Platzierung, ReferencePointMotionAndRowOfATruck) {
    feld(12, 23).hoehe_setzen(2);
    // Reference point (-50 - 64 + 32 x 5, -17 + 16 x 15 - 8 x 2) = (46, 207); sub-step 0 of table 1 is
    // (47, 8), and the straight record 1 (heading index 0, variant 1) is 24 x 21 at (-18, -15).
    const Fahrzeugbild& r = bild(1);
    const Fahrzeugsprite e = platz(lkw(0));
    EXPECT_EQ(e.links, 46 + 47 + r.dx);
    EXPECT_EQ(e.oben, 207 + 8 + r.dy);
    EXPECT_EQ(e.rechts - e.links, r.breite);
    EXPECT_EQ(e.unten - e.oben, r.hoehe);
    EXPECT_EQ(e.quelle_y, r.y + 11 * r.hoehe) << "an empty model 0 shows row 11";
    EXPECT_EQ(e.gruppe, 0);
    // Sub-step 31 is (16, 23); at zoom 2 every offset halves.
    const Fahrzeugsprite ende = platz(lkw(31));
    EXPECT_EQ(std::pair(ende.links, ende.oben), std::pair(46 + 16 + r.dx, 207 + 23 + r.dy));
}

TEST_F(Platzierung, TruckRowsByModelAndLoad) {
    Fahrzeug f;
    f.art = Fahrzeug::art_lkw;
    const int holz = [&] {
        for (int p = 0; p < produkt_anzahl; ++p)
            if (spiel().produkte[static_cast<size_t>(p)].aufbau == 1) return p;
        return -1;
    }();
    ASSERT_GE(holz, 0);
    struct Fall {
        int modell, menge, zeile;
    };
    for (const Fall& c : {Fall{0, 0, 11}, Fall{3, 0, 14}, Fall{0, 1, 1}, Fall{6, 1, 7}, Fall{9, 0, 19}, Fall{9, 1, 9}}) {
        f.modell = c.modell;
        f.ladung_menge = c.menge;
        f.ladung_produkt = holz;
        EXPECT_EQ(lage_von(f).zeile, c.zeile) << c.modell << " " << c.menge;
    }
}

TEST_F(Platzierung, DeckTunnelMouthAndAircraft) {
    const int boden = platz(lkw(0)).oben;
    // In the middle of a span a deck vehicle stands 8 higher (4 at zoom 2); one under it does not.
    feld(12, 23).bridge_setzen(1);
    Fahrzeuglage deck = lkw(0);
    deck.versteckt = 2;
    EXPECT_EQ(platz(deck).oben, boden - 8);
    EXPECT_EQ(platz(lkw(0)).oben, boden);
    EXPECT_EQ(platz(deck, 2).oben, platz(lkw(0), 2).oben - 4);
    feld(12, 23).bridge_setzen(0);
    // A tunnel mouth whose slope is 1 lowers a vehicle by 8 in rotation 0, not an aircraft.
    feld(12, 23).tportal_setzen(1);
    feld(12, 23).teile_diff_setzen(1);
    EXPECT_EQ(platz(lkw(0)).oben, boden + 8);
    Fahrzeuglage flug = lkw(0);
    flug.art = Fahrzeug::art_flugzeug;
    flug.zeile = 0;
    flug.flughoehe = 40.0;
    const int am_boden = [&] {
        Fahrzeuglage l = flug;
        l.flughoehe = 0.0;
        return platz(l).oben;
    }();
    EXPECT_EQ(platz(flug).oben, am_boden - 40);
    EXPECT_EQ(platz(flug, 2).oben, platz([&] { Fahrzeuglage l = flug; l.flughoehe = 0.0; return l; }(), 2).oben - 20);
    // An aircraft ignores the field's height.
    feld(12, 23).hoehe_setzen(3);
    EXPECT_EQ(platz(flug).oben, am_boden - 40);
}

TEST_F(Platzierung, CurvesOnlyInRotationZeroAndOddPlacesFallBack) {
    // Heading east, entered from the north: curve 6 in rotation 0, with its phase by sub-step.
    Fahrzeuglage kurve = lkw(10);
    kurve.richtung = OSTEN << 4 | NORDEN;
    const Fahrzeugbild& k = bild(60 + 3 * 6 + 1);
    EXPECT_EQ(platz(kurve).quelle_x, k.x);
    EXPECT_EQ(platz(kurve).breite, k.breite);
    for (int r = 1; r < 4; ++r) {
        const Fahrzeugsprite e = platz(kurve, 1, r);
        bool gerade = false;
        for (int i = 0; i < 12; ++i) gerade |= e.quelle_x == bild(i).x && e.breite == bild(i).breite && e.hoehe == bild(i).hoehe;
        EXPECT_TRUE(gerade) << "a straight truck record in rotation " << r;
    }
    // A side nibble that is no single direction counts as NORDEN; a kind without a sheet gets nothing.
    Fahrzeuglage schief = lkw(0);
    schief.richtung = SUEDEN << 4 | (NORDEN | OSTEN);
    EXPECT_EQ(platz(schief).links, platz(lkw(0)).links);
    Fahrzeuglage fremd = lkw(0);
    fremd.art = 7;
    EXPECT_FALSE(fahrzeug_platzieren(Felddurchlauf(sicht_1024(1), 0, 1024), spiel().felder, welt().vorgaben(), fremd));
    // A ramp whose rotated slope is no ramp keeps the straight motion.
    feld(12, 23).wegteil_setzen(12);
    feld(12, 23).teile_diff_setzen(0);
    EXPECT_EQ(platz(lkw(0)).links, platz([&] { feld(12, 23).wegteil_setzen(1); return lkw(0); }()).links);
    // On the map's last column in rotation 1 the reference corner (x, y + 1) is on the map; in rotation 2
    // (x + 1, y + 1) is not, and the field's own height places the sprite: 5 higher is 40 pixels up.
    Fahrzeuglage rand = lkw(0);
    rand.feld_x = 255;
    const int flach = platz(rand, 1, 2).oben;
    feld(255, 23).hoehe_setzen(5);
    EXPECT_EQ(platz(rand, 1, 2).oben, flach - 40);
}

}  // namespace
