// Outlines of the marked fields: their kinds by tool and mark, the corner table, the arrow's direction,
// the colour order, the limit of 1,000 a colour, drawing at once or by the vehicle pass; the stereo pan.
#include <gtest/gtest.h>

#include "app/zufall_saat.h"
#include "controls/kartenansicht_dienste.h"
#include "platform/core/game_random.h"
#include "simulation/umgebungsgeraeusche.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/objekt_umgebung.h"

namespace {

using objekt_test::Umgebung;

// Copies the singly linked outline list front to back, so the tests can index its nodes by
// position.
std::vector<Umriss> liste(const SPIEL_FELD& a) {
    std::vector<Umriss> l;
    for (const Umriss* u = a.umrisse; u != nullptr; u = u->naechster) l.push_back(*u);
    return l;
}

// The window's pixel at a view pixel.
uint8_t fenster(Umgebung& u, int x, int y) { return u.plattform.screen().surface().row(y + 1)[x + 163]; }

TEST(Umrisse, EachToolAndMarkGivesItsKindOfOutline) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    u.zeigen(1, 0, 3.0, 100.0);
    u.feld(128, 116).cursor_setzen(1);
    // The tile's corner in the view is the reference for every outline's start point.
    const Feldpunkt p = a.durchlauf().pixel(u.d().felder, 128, 116);
    struct Fall {
        int werkzeug, marke, richtung_marke;
        std::vector<int32_t> arten;
    };
    const Fall faelle[] = {
        {WERKZEUG_HEBEN_SENKEN, 1, 0, {umriss_ecke}},
        {WERKZEUG_HEBEN_SENKEN, 2, 0, {umriss_pinsel}},
        {WERKZEUG_HEBEN_SENKEN, 3, 0, {umriss_pinsel}},
        {WERKZEUG_GEBAEUDE, 1, 1, {umriss_pfeil, umriss_feld}},
        {WERKZEUG_GEBAEUDE, 1, 0, {umriss_feld}},
        {WERKZEUG_GEBAEUDE, 2, 1, {umriss_feld}},
        {WERKZEUG_STRASSE, 3, 1, {umriss_feld}},
    };
    for (const Fall& f : faelle) {
        a.werkzeug = f.werkzeug;
        u.feld(128, 116).cursor_setzen(f.marke);
        u.feld(128, 116).cursorricht_setzen(f.richtung_marke);
        // The list is rebuilt for the one marked field, so its length must match the case's kinds
        // exactly.
        a.umrisse_aufbauen();
        const std::vector<Umriss> l = liste(a);
        ASSERT_EQ(l.size(), f.arten.size());
        for (size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i].art, f.arten[i]);
            EXPECT_EQ(l[i].y1, p.py - 1);
            // Every outline starts one row above the tile; a corner outline also starts 28 pixels
            // to the right.
            EXPECT_EQ(l[i].x1, p.px + (f.arten[i] == umriss_ecke ? 28 : 0));
        }
        // A field outline on its own takes its group from the mark (mark 2 gives 1, mark 3 gives
        // 2); behind an arrow it is white.
        if (f.arten.back() == umriss_feld) EXPECT_EQ(l.back().gruppe, f.arten.size() == 2 ? umriss_weiss : f.marke - 1);
    }
}

TEST(Umrisse, AFlatFieldsOutlineIsItsDiamondAndTheOrderIsRedOverWhiteOverYellow) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    u.zeigen(1, 0, 3.0, 100.0);
    a.werkzeug = WERKZEUG_ZEIGER;
    a.umrisse_loeschen();
    // Yellow, red and white outlines of one box, and a lone yellow one beside it.
    a.umriss_anhaengen(100, 164, 100, 140, umriss_gelb, 0, 1, 1, umriss_feld);
    a.umriss_anhaengen(100, 164, 100, 140, umriss_rot, 0, 1, 1, umriss_feld);
    a.umriss_anhaengen(100, 164, 100, 140, umriss_weiss, 0, 1, 1, umriss_feld);
    a.umriss_anhaengen(200, 264, 100, 140, umriss_gelb, 0, 1, 1, umriss_feld);
    a.umrisse_zeichnen();
    // For the box 100..164 by 100..140, the diamond runs from the top at the middle x of 132 to
    // the right, the bottom, the left and back to the top.
    const platform::Point erwartet[] = {{132, 101}, {162, 116}, {132, 131}, {101, 116}, {132, 101}};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(a.umriss_punkte[i], erwartet[i]);
    const platform::Palette& pal = u.d().gelaende_grafik.palette;
    // The shared top point shows red, although red was added between yellow and white, so the draw
    // order goes by colour, not by list position.
    EXPECT_EQ(fenster(u, 132, 101), pal.nearest({255, 0, 0}));
    EXPECT_EQ(fenster(u, 232, 101), pal.nearest({255, 255, 8}));
}

TEST(Umrisse, TheArrowTurnsWithTheViewAndAHarbourTurnsItsOwnWay) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    a.werkzeug = WERKZEUG_GEBAEUDE;
    u.feld(128, 116).cursor_setzen(1);
    u.feld(128, 116).cursorricht_setzen(1);
    struct Fall {
        int bau_typ, bau_drehung, drehung, richtung;
    };
    // Each case gives the building type, its turn, the view's rotation and the expected direction;
    // type 0 with turn 1 gives 1 at rotation 0 but 0 at rotation 3, while type 33 gives 0 for the
    // same turn and rotation.
    for (const Fall& f : {Fall{0, 1, 0, 1}, Fall{0, 1, 3, 0}, Fall{6, 2, 1, 3}, Fall{33, 0, 0, 1}, Fall{33, 2, 1, 0},
                          Fall{33, 1, 0, 0}, Fall{33, 3, 2, 0}}) {
        u.d().bau_typ = f.bau_typ;
        u.d().bau_drehung = f.bau_drehung;
        u.zeigen(1, f.drehung, 3.0, 100.0);
        a.umrisse_aufbauen();
        ASSERT_NE(a.umrisse, nullptr);
        EXPECT_EQ(a.umrisse->art, umriss_pfeil);
        EXPECT_EQ(a.umrisse->gruppe, f.richtung) << f.bau_typ << " " << f.bau_drehung << " " << f.drehung;
    }
}

TEST(Umrisse, AtMostAThousandOfAColourAreDrawnAndTheWalkStopsThere) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    u.zeigen(1, 0, 3.0, 100.0);
    a.umrisse_loeschen();
    // 1,001 white outlines, one past the limit.
    for (int i = 0; i < 1'001; ++i) a.umriss_anhaengen(10, 74, 10, 50, umriss_weiss, 0, 1, 1, umriss_feld);
    // Nodes after the thousandth are not drawn, whatever their kind.
    a.umriss_anhaengen(300, 300, 300, 300, 0, 0, 0, 0, umriss_ecke);
    // A marker in the point slot just after the thousandth five-point outline shows whether
    // drawing wrote past the limit.
    a.umriss_punkte[1000 * 5] = {-7, -7};
    a.umrisse_zeichnen();
    EXPECT_EQ(a.umriss_punkte[1000 * 5], (platform::Point{-7, -7}));
    // The corner node at 300,300 comes after the thousandth white node, so it must not be drawn
    // either.
    EXPECT_NE(fenster(u, 302, 302), u.d().gelaende_grafik.palette.nearest({255, 255, 255}));
}

TEST(Umrisse, WithVehiclesOnTheMapTheOutlinesWaitForTheVehiclePass) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    u.zeigen(1, 0, 3.0, 100.0);
    a.werkzeug = WERKZEUG_HEBEN_SENKEN;
    u.feld(128, 116).cursor_setzen(1);
    const Feldpunkt p = a.durchlauf().pixel(u.d().felder, 128, 116);
    const uint8_t weiss = u.d().gelaende_grafik.palette.nearest({255, 255, 255});
    // A single vehicle in the list holds the outlines back for the vehicle pass, so the corner
    // outline is not yet in the window.
    fahrzeug_liste.einfuegen(std::make_unique<Fahrzeug>());
    a.umrisse_aufbauen();
    EXPECT_NE(fenster(u, p.px + 30, p.py + 1), weiss);
    fahrzeug_liste.alle_loeschen();
    // With the list empty again, rebuilding draws the outlines at once.
    a.umrisse_aufbauen();
    EXPECT_EQ(fenster(u, p.px + 30, p.py + 1), weiss);
}

TEST(Umrisse, InTheOverviewTheOutlinesFollowTheOverviewsOwnSweep) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    a.ansicht_1_16();
    a.werkzeug = WERKZEUG_STRASSE;
    u.feld(140, 90).cursor_setzen(2);
    a.umrisse_aufbauen();
    ASSERT_NE(a.umrisse, nullptr);
    Sicht_geometrie g = a;
    // The overview's own sweep, at rotation 0 and width 1024, gives the field's place; the outline
    // must start there, one row above.
    const Feldpunkt p = Felddurchlauf(g, 0, 1024).pixel(u.d().felder, 140, 90);
    EXPECT_EQ(a.umrisse->x1, p.px);
    EXPECT_EQ(a.umrisse->y1, p.py - 1);
}

TEST(Stereo, ThePanIsZeroOnTheMiddleColumnSymmetricAndReachesTheEffects) {
    for (const platform::ScreenSize groesse : {platform::ScreenSize{1024, 768}, platform::ScreenSize{640, 480}}) {
        Umgebung u(groesse);
        SPIEL_FELD& a = u.sicht();
        for (const int zoom : {1, 4}) {
            u.zeigen(zoom, 0, 3.0, 100.0);
            // The view's origin field lies on the middle column, where the pan is zero.
            const int x = static_cast<int>(a.ursprung_a()), y = static_cast<int>(a.ursprung_c());
            EXPECT_EQ(a.stereo_balance(x, y), 0);
            // Moving both coordinates by the same amount keeps the pan at zero.
            EXPECT_EQ(a.stereo_balance(x + 5, y + 5), 0);
            EXPECT_EQ(a.stereo_balance(x + 3, y), -a.stereo_balance(x, y + 3));
            EXPECT_GT(a.stereo_balance(x + 3, y), 0);
            // One step along x gives 2000 / (zoom * (spalten - zeilen)); for example, at zoom 4
            // with a difference of 10 that is 50.
            EXPECT_EQ(a.stereo_balance(x + 1, y), 2000 / (zoom * (a.spalten - a.zeilen)));
            // The sound manager and the ambient sounds ask through the view's services.
            ASSERT_NE(kartenansicht(), nullptr);
            EXPECT_EQ(kartenansicht()->stereo_balance(x + 7, y), a.stereo_balance(x + 7, y));
        }
    }
}

TEST(Stereo, ACitySoundComesFromWhereTheCityStands) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    u.zeigen(1, 0, 3.0, 100.0);
    // Four fields along x from the origin, off the middle column, so the pan cannot be zero.
    const int x = static_cast<int>(a.ursprung_a()) + 4, y = static_cast<int>(a.ursprung_c());
    // An empty message means the city was placed.
    ASSERT_EQ(vorlagenstadt_setzen({0, x, y, "Neustadt"}), "");
    stadt_liste->staedte[0]->stadt_einw = 1000;
    // The 100th counted chance, drawn for a city sound.
    geraeusch_zaehler = 99;
    // The seed makes the first draw below 50 and the second, taken modulo 101, above 70, so the
    // 100th count picks a city sound.
    platform::zufall_start(app_test::saat_fuer([](platform::GameRandom& r) { return r.next() < 50 && r.next() % 101 > 70; }));
    const auto klang = umgebungsgeraeusch_waehlen(u.d());
    // Reset so later tests start counting from zero.
    geraeusch_zaehler = 0;
    ASSERT_TRUE(klang);
    EXPECT_GE(klang->effekt, 17);
    EXPECT_LE(klang->effekt, 21);
    EXPECT_NE(klang->pan, 0);
    EXPECT_EQ(klang->pan, a.stereo_balance(x, y));
}

}  // namespace
