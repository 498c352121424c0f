// The map tools: what the info and pointer tools report for each kind of building (the pointer's
// messages observed by the view's owner), the right click on vehicles, the tunnel and bridge modes, the
// drag rules around a press or release lost to an edge zone, the building tool without a type, the
// back-from-overview click, the town tool's right click and the mouse-move throttle.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/hauptdialog.h"
#include "app/hauptschleife.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/kartenvorlage.h"
#include "land/wegenetz.h"
#include "platform/platform.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/werkzeug_umgebung.h"

namespace {

using ansicht_test::Umgebung;
using werkzeug_test::Kartenwerkzeuge;

class Werkzeuge : public werkzeug_test::Kartenwerkzeuge {};

TEST_F(Werkzeuge, TheInfoToolReportsTheWayTheBuildingTheHouseOrTheVehicle) {
    // A mine's kind comes from its product; the warehouse sets none of its own.
    struct Fall {
        int code, produkt, info_art;
    };
    struct Mine : Gebaude_basis {
        Mine() : Gebaude_basis(130, 120) {}
        int p = -1;
        int produkt() override { return p; }
    };
    const Fall faelle[] = {{10, 6, 2}, {10, 7, 3}, {12, -1, 4}, {11, -1, 6}, {16, -1, 9}, {38, -1, 31}, {25, -1, 29},
                           {26, -1, 28}, {41, -1, 34}, {2, -1, 16}, {8, -1, 17}, {35, -1, 18}, {32, -1, 19},
                           {43, -1, 15}, {20, -1, 0}};
    a().werkzeug = WERKZEUG_INFO;
    for (const Fall& f : faelle) {
        gebaeude(7, f.code, 130, 120);
        auto mine = std::make_unique<Mine>();
        mine->p = f.produkt;
        gebaude_liste->gebaeude[7] = std::move(mine);
        links(130, 120);
        EXPECT_EQ(u.d().info_art, f.info_art) << f.code;
        EXPECT_EQ(hauptdialog->gewaehltes_gebaeude, gebaude_liste->gebaeude[7].get()) << f.code;
    }
    u.feld(130, 120) = Feld{};
    u.feld(130, 120).teile_art_setzen(1);
    const struct {
        int wegart, stadtb, info_art;
    } felder[] = {{1, 0, 22}, {3, 0, 23}, {6, 0, 23}, {0, 5, 21}, {0, 0, 0}};
    for (const auto& f : felder) {
        u.feld(131, 121).wegart_setzen(f.wegart);
        u.feld(131, 121).stadtnum_setzen(f.stadtb > 0 ? 1 : 0);
        u.feld(131, 121).stadtb_setzen(f.stadtb);
        links(131, 121);
        EXPECT_EQ(u.d().info_art, f.info_art) << f.wegart << " " << f.stadtb;
        EXPECT_EQ(hauptdialog->info_x, 131);
    }
    // A vehicle under the cursor wins and is marked as shown; the next click releases it.
    Fahrzeug& v = fahrzeug(0, 3, mitte(131, 121));
    links(131, 121);
    EXPECT_EQ(u.d().info_art, 20);
    EXPECT_EQ(v.ausgewaehlt, 1);
    v.bild_rect = {};
    links(131, 121);
    EXPECT_EQ(v.ausgewaehlt, 0);
    EXPECT_EQ(hauptdialog->gewaehltes_fahrzeug, nullptr);
}

TEST_F(Werkzeuge, ThePointerOpensTheScreenOfTheBuildingGroupAtTheMainWindow) {
    struct Belegt : Gebaude_basis {
        Belegt() : Gebaude_basis(130, 120) {}
        int belegt = 0, n = 0;
        int ist_belegt(int, int) override { return belegt; }
        int anzahl() override { return n; }
    };
    struct Fall {
        int code;
        int belegt, anzahl;
        std::optional<uint32_t> nachricht;
    };
    const Fall faelle[] = {
        {15, 0, 0, UM_PRODUKTION_OEFFNEN},
        {39, 0, 0, UM_PRODUKTION_OEFFNEN},
        {20, 0, 0, UM_LAGERHALLE_OEFFNEN},
        {22, 0, 0, UM_VERKAUF_OEFFNEN},
        {40, 0, 0, UM_VERKAUF_OEFFNEN},
        {34, 0, 0, UM_FAHRZEUG_KAUF_SCHIFF_OEFFNEN},
        {34, 1, 0, std::nullopt},  // a ship in the harbour
        {32, 0, 2, UM_FAHRZEUG_KAUF_FLUG_OEFFNEN},
        {32, 0, 3, std::nullopt},  // the airport full
        {1, 0, 0, UM_FAHRZEUG_KAUF_LKW_OEFFNEN},
        {1, 1, 0, std::nullopt},  // a truck at the terminal
        {28, 0, 0, std::nullopt},  // amenity
        {11, 0, 0, std::nullopt},  // the sawmill's window opens through the panel
    };
    a().werkzeug = WERKZEUG_ZEIGER;
    for (const Fall& f : faelle) {
        gebaeude(9, f.code, 130, 120);
        auto g = std::make_unique<Belegt>();
        g->belegt = f.belegt, g->n = f.anzahl;
        gebaude_liste->gebaeude[9] = std::move(g);
        nachrichten().clear();
        links(130, 120);
        platform::platform().windows().dispatch_pending();
        const std::vector<uint32_t> erwartet = f.nachricht ? std::vector{*f.nachricht} : std::vector<uint32_t>{};
        EXPECT_EQ(nachrichten(), erwartet) << f.code;
    }
    // Another company's truck terminal opens nothing.
    gebaeude(9, 1, 130, 120, 2);
    nachrichten().clear();
    links(130, 120);
    platform::platform().windows().dispatch_pending();
    EXPECT_TRUE(nachrichten().empty());
}

TEST_F(Werkzeuge, ThePointerOnVehiclesOpensOnlyThePlayersTimetableAndTheRightClickStopsOnlyThem) {
    a().werkzeug = WERKZEUG_ZEIGER;
    Fahrzeug& fremd = fahrzeug(1, 3, mitte(130, 120));
    links(130, 120);
    rechts(130, 120);
    platform::platform().windows().dispatch_pending();
    EXPECT_TRUE(nachrichten().empty());
    EXPECT_EQ(fremd.aktiv, 1);
    fremd.bild_rect = {};

    Fahrzeug& lkw = fahrzeug(0, 3, mitte(130, 120));
    links(130, 120, platform::MK_SHIFT);
    platform::platform().windows().dispatch_pending();
    EXPECT_EQ(nachrichten(), std::vector<uint32_t>{UM_FAHRPLAN_OEFFNEN});
    EXPECT_EQ(u.d().umschalt_klick, 1);
    EXPECT_EQ((platform::Point{a().klick_x, a().klick_y}), mitte(130, 120));
    rechts(130, 120);
    EXPECT_EQ(lkw.aktiv, 0);
    rechts(130, 120);
    EXPECT_EQ(lkw.aktiv, 1);
    lkw.bild_rect = {};

    // An aircraft in the foreground keeps flying.
    Fahrzeug& flugzeug = fahrzeug(0, 23, mitte(130, 120));
    flugzeug.auf_bruecke = 1;
    rechts(130, 120);
    EXPECT_EQ(flugzeug.aktiv, 1);
    flugzeug.auf_bruecke = 0;
    rechts(130, 120);
    EXPECT_EQ(flugzeug.aktiv, 0);
}

TEST_F(Werkzeuge, TunnelAndBridgeModesEndAfterOneBuildAndTheBridgeModeStaysWithoutMoney) {
    a().werkzeug = WERKZEUG_STRASSE;
    a().tunnelmodus = 1;
    links(130, 120);
    EXPECT_EQ(a().tunnelmodus, 0);
    EXPECT_EQ(a().zug_start_x, -1);

    a().brueckenmodus = 1;
    u.d().geld[0] = 0;
    links(130, 120);
    EXPECT_EQ(a().zug_start_x, 130);
    loslassen(130, 124);
    EXPECT_EQ(a().brueckenmodus, 1);
    EXPECT_EQ(a().zug_start_x, -1);

    u.d().geld[0] = 1'000'000;
    links(130, 120);
    loslassen(130, 124);
    EXPECT_EQ(a().brueckenmodus, 0);
}

// A road drag over flat ground from (130, 120) to (130, 124), released with the preview in place.
int strassenfelder(Umgebung& u) {
    int n = 0;
    for (const Feld& f : u.d().felder) n += f.wegart() != 0 ? 1 : 0;
    return n;
}

TEST_F(Werkzeuge, ARoadBuildsOnlyFromADragBegunInTheView) {
    a().werkzeug = WERKZEUG_STRASSE;
    wegenetz->bauart_setzen(2);
    // A press in an edge zone, the release on the map: the view saw no press, a route of an earlier
    // preview is still planned.
    wegenetz->strassenweg_suchen(130, 120, 130, 124);
    ASSERT_NE(wegenetz->route, nullptr);
    loslassen(130, 124);
    EXPECT_EQ(strassenfelder(u), 0);
    EXPECT_EQ(wegenetz->route, nullptr);

    // A press in the view, its release in an edge zone, then a click: the open drag ends with its route.
    ueber(128, 120);
    links(128, 120);
    wegenetz->strassenweg_suchen(128, 120, 128, 125);
    ASSERT_NE(wegenetz->route, nullptr);
    a().werkzeug = WERKZEUG_ZEIGER;
    links(130, 120);
    EXPECT_EQ(wegenetz->route, nullptr);
    EXPECT_EQ(a().zug_start_x, -1);

    // The ordinary drag builds.
    a().werkzeug = WERKZEUG_STRASSE;
    ueber(130, 120);
    links(130, 120);
    ueber(130, 124, platform::MK_LBUTTON);
    ASSERT_EQ(a().feld_y, 124);
    loslassen(130, 124);
    EXPECT_EQ(strassenfelder(u), 5);
}

TEST_F(Werkzeuge, TheBuildingToolWithoutATypeBuildsNothing) {
    a().werkzeug = WERKZEUG_GEBAEUDE;
    u.d().bau_typ = -1;
    u.d().bau_drehung = 0;
    const auto geld = u.d().geld[0];
    links(130, 120);
    EXPECT_EQ(u.feld(130, 120).gebaude(), 0);
    EXPECT_EQ(u.d().geld[0], geld);
}

TEST_F(Werkzeuge, TheBackFromOverviewClickCentresTheFieldOrChangesNothing) {
    a().ansicht_1_16();
    a().werkzeug = WERKZEUG_ZURUECK;
    u.d().zoom_wahl = 16;
    links(130, 120);
    EXPECT_EQ(a().zoom, 16);
    u.d().zoom_wahl = 2;
    const platform::Point p{u.d().sicht_breite / 2, u.d().sicht_hoehe / 2};
    cursor(p);
    a().OnLButtonDown(0, p);
    ASSERT_GE(a().feld_x, 0);
    EXPECT_EQ(a().zoom, 2);
    EXPECT_DOUBLE_EQ(a().scroll_h, (a().feld_x - a().feld_y) * 0.5);
}

// In a paused game nothing redraws the map on its own: the click's own redraw must put the building
// into the picture the window is copied from.
TEST_F(Werkzeuge, APlacedBuildingIsInTheNextPictureOfAPausedGame) {
    vorgaben->grafiksatz_laden();
    u.d().pause = 1;
    a().werkzeug = WERKZEUG_GEBAEUDE;
    u.d().bau_typ = 10;  // a mine: it marks no layer of its own, unlike a truck terminal
    u.d().bau_drehung = 0;
    a().ansicht_aktualisieren();
    const platform::Point p = mitte(130, 120);
    const auto kachel = [&] {
        const platform::Surface& bild = u.puffer(SPIEL_FELD::puffer_hinten);
        std::vector<uint8_t> pixel;
        for (int y = p.y - 30; y < p.y + 10; ++y) pixel.insert(pixel.end(), bild.row(y) + p.x - 32, bild.row(y) + p.x + 32);
        return pixel;
    };
    const std::vector<uint8_t> vorher = kachel();
    links(130, 120);
    ASSERT_NE(u.feld(130, 120).gebaude(), 0);
    EXPECT_NE(kachel(), vorher);
}

// After the click the clicked field lies in the view's middle at 640 pixels, at every zoom; the larger
// views' rule (no zoom term) leaves it up to two rows above the middle.
TEST(ZurueckAusDerUebersicht, TheClickedFieldLandsInTheViewsMiddle) {
    struct Fall {
        int breite, zoom, versatz;  // the middle field minus the clicked one, in x and in y
    };
    const Fall faelle[] = {{640, 1, 0},  {640, 2, 0},  {640, 4, 0},   {800, 1, 0},  {800, 2, 0},
                           {800, 4, -1}, {1024, 1, -1}, {1024, 2, -1}, {1024, 4, -2}};
    for (const platform::ScreenSize groesse : platform::screen_sizes) {
        Umgebung u(groesse);
        u.hoehen([](int, int) { return 2; });
        for (const Fall& f : faelle) {
            if (f.breite != groesse.width) continue;
            SCOPED_TRACE(std::to_string(f.breite) + " zoom " + std::to_string(f.zoom));
            SPIEL_FELD& a = u.sicht();
            u.zeigen(1, 0, 3.0, 100.0);
            a.ansicht_1_16();
            a.werkzeug = WERKZEUG_ZURUECK;
            u.d().zoom_wahl = f.zoom;
            const platform::Point klick{u.d().sicht_breite / 2 + 37, u.d().sicht_hoehe / 2 - 21};
            a.OnLButtonDown(0, klick);
            ASSERT_EQ(a.zoom, f.zoom);
            const int x = a.feld_x, y = a.feld_y;
            ASSERT_GE(x, 0);
            a.maus_feld_0(0, u.d().sicht_breite / 2, u.d().sicht_hoehe / 2);
            EXPECT_EQ(a.feld_x - x, f.versatz);
            EXPECT_EQ(a.feld_y - y, f.versatz);
        }
    }
}

TEST_F(Werkzeuge, TheTownToolsRightClickRemovesTheCityUnderTheClickNotTheOneLastMovedOver) {
    a().werkzeug = WERKZEUG_STADT;
    ASSERT_EQ(vorlagenstadt_setzen({0, 108, 106, "West"}), "");
    ASSERT_EQ(vorlagenstadt_setzen({1, 121, 112, "Ost"}), "");
    u.feld(120, 119).stadtnum_setzen(1);
    u.feld(134, 125).stadtnum_setzen(2);
    // The last move rested on West; the click lands on Ost's forest, which keeps every city.
    u.feld(134, 125).wald_setzen(1);
    ueber(120, 119);
    rechts(134, 125);
    EXPECT_NE(stadt_liste->stadt_nummer(1), nullptr);
    EXPECT_NE(stadt_liste->stadt_nummer(2), nullptr);

    u.feld(134, 125).wald_setzen(0);
    ueber(120, 119);
    rechts(134, 125);
    EXPECT_NE(stadt_liste->stadt_nummer(1), nullptr);
    EXPECT_EQ(stadt_liste->stadt_nummer(2), nullptr);
    EXPECT_EQ(u.feld(134, 125).stadtnum(), 0);
}

TEST_F(Werkzeuge, ASecondOfMovementReachesTheHitTestAtMostFourTimesAndTheLastPositionAfterwards) {
    // The main window's filter and the idle loop's replay, as the main loop runs them every 10 ms.
    a().werkzeug = WERKZEUG_ABREISSEN;
    platform::DrivenClock& uhr = u.uhr;
    mausbewegung_verarbeitet = uhr.now_ms();
    int verarbeitet = 0;
    uint32_t zuletzt = mausbewegung_verarbeitet;
    const auto zaehlen = [&] {
        if (mausbewegung_verarbeitet != zuletzt) ++verarbeitet, zuletzt = mausbewegung_verarbeitet;
    };
    for (int t = 0; t < 1000; t += 10) {
        uhr.advance(10);
        const platform::Point p = mitte(120 + t / 100, 120);
        cursor(p);
        mausbewegung_offen = 1;
        a().OnMouseMove(0, p);
        zaehlen();
    }
    EXPECT_LE(verarbeitet, 4);
    const int ende_x = 120 + 990 / 100;
    // The mouse rests; the replay owed by the filter processes the last position within 250 ms.
    for (int t = 0; t <= 250 && a().feld_x != ende_x; t += 10) {
        uhr.advance(10);
        if (mausbewegung_offen == 1 && uhr.now_ms() - mausbewegung_verarbeitet > mausbewegung_wartezeit) {
            a().OnMouseMove(0, {});
            mausbewegung_offen = 0;
        }
    }
    EXPECT_EQ(a().feld_x, ende_x);
}

}  // namespace
