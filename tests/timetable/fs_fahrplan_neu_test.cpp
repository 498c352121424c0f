/*
 * Drives the timetable page through the headless platform: each test opens FS_FAHRPLAN_NEU on a
 * vehicle, sends clicks, mouse moves and command ids through the window queue, then reads the
 * page's working copy (stops, load plan, hooks, pick table, scroll steps) and what OK or cancel
 * leaves in the vehicle. The truck cases share a world of two road pieces and three terminals in
 * which only stations the road joins to the truck's field can be chosen. The aircraft cases offer
 * every airfield but refuse the rival's. The last test checks fahrplan::stopfelder on its own,
 * without a page.
 */
#include "timetable/fs_fahrplan_neu.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "app/id_befehle.h"
#include "state/binary_stream.h"
#include "state/satz_bytes.h"
#include "state/vorgabedaten.h"
#include "timetable/fahrplan_umgebung.h"
#include "vehicles/flugzeug.h"

namespace {

// A road along y = 20 from x 30 to 60 with the player's truck terminals A (35, 21) and B (50, 21), both
// facing it, a terminal C (80, 40) off every road, and a road piece (100, 100)..(110, 100) of its own.
class Fahrplan_lkw : public Fahrplanseite {
protected:
    void SetUp() override {
        Fahrplanseite::SetUp();
        strasse(30, 20, 60, 20);
        strasse(100, 100, 110, 100);
        a = bauen(0, 35, 21);
        b = bauen(0, 50, 21);
        c = bauen(0, 80, 40);
        // bauen answers the building's number; C, built third, must be number 3, and later checks
        // compare pick-table entries and lookups against a, b and c.
        ASSERT_EQ(c, 3);
    }
    // The truck stands on A's field, and a new vehicle's one stop is its purchase field, so A is
    // stop 1 when the page opens.
    Lkw& lkw() { return fahrzeug_liste.neu<Lkw>(35, 21, 0); }
    // The page point inside the marker of the station with origin (x, y).
    platform::Point marke(int x, int y) { return kartenpunkt(2 * x + 1, 2 * y + 6); }
    // Stop rows lie 66 pixels apart from y 78, so row 0 is clicked at y 78 and row 4 at y 342.
    void zeile(int k) { klicken({400, 78 + 66 * k}); }
    int a = 0, b = 0, c = 0;
};

TEST_F(Fahrplan_lkw, OpeningHoldsTheVehicleStillAndClosingGivesItsRunFlagBack) {
    struct Fall {
        int32_t aktiv;
        uint32_t befehl;
        bool entfernt;  // the vehicle left the list while the page was open
    };
    // Both run flags with cancel, OK from a running truck, and both commands after the truck was
    // deleted under the open page.
    const Fall faelle[] = {{1, ID_FAHRPLAN_ABBRUCH, false}, {0, ID_FAHRPLAN_ABBRUCH, false}, {1, ID_FAHRPLAN_OK, false},
                           {1, ID_FAHRPLAN_ABBRUCH, true},  {1, ID_FAHRPLAN_OK, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.aktiv << " " << f.befehl << " " << f.entfernt);
        // Each case builds its own truck on A and deletes it at the end, so no case sees another's
        // vehicle.
        Lkw& v = lkw();
        v.aktiv = f.aktiv;
        oeffnen(v);
        // Opening clears the run flag whatever it held.
        EXPECT_EQ(v.aktiv, 0);
        // A save meanwhile (the year-end autosave) stores the run flag from before the page.
        MemoryFile datei;
        BinaryWriter aus(datei);
        v.speichern(aus);
        // The run flag sits at byte 24 of the record; the save must write the flag from before
        // opening, not the 0 the page holds.
        EXPECT_EQ(satz_bytes::i32(datei.bytes(), 24), f.aktiv);
        if (f.entfernt) {
            fahrzeug_liste.loeschen(v);
            // A repaint meanwhile reads nothing of the vehicle.
            plattform.windows().invalidate(seite()->id());
            abarbeiten();
        }
        // The close message makes Fahrplan_eltern drop the page, so seite() is null afterwards.
        befehl(f.befehl);
        EXPECT_EQ(seite(), nullptr);
        if (!f.entfernt) {
            // Either command gives back the flag held before opening; the truck is then deleted so
            // the next case again starts from one truck on A.
            EXPECT_EQ(v.aktiv, f.aktiv);
            fahrzeug_liste.loeschen(v);
        }
    }
}

TEST_F(Fahrplan_lkw, MinimapShowsWaysStationsAndTheNumberedStop) {
    Lkw& v = lkw();
    FS_FAHRPLAN_NEU& s = oeffnen(v);
    // Field (x, y) is drawn at pixel (2x, 2y): road (45, 20) at (90, 40), road piece (105, 100) at
    // (210, 200), B's marker corner at (100, 42), C's at (160, 80).
    EXPECT_EQ(karte(300, 300), 96) << "flat land above height 0";
    EXPECT_EQ(karte(2 * 45, 2 * 20), 10) << "the reached road";
    EXPECT_EQ(karte(2 * 105, 2 * 100), 11) << "a road out of reach";
    EXPECT_EQ(karte(100, 42), 195) << "B can be chosen";
    EXPECT_EQ(karte(160, 80), 139) << "C is out of reach";
    // A is stop 1: its square, and the number on it.
    int nummer = 0, marke = 0;
    // A's marker covers pixels 70..77 by 42..49; every one of the 64 must be either the number
    // colour 237 or the square colour 28, with at least one number pixel.
    for (int y = 42; y < 50; ++y)
        for (int x = 70; x < 78; ++x) (karte(x, y) == 237 ? nummer : marke) += karte(x, y) == 237 || karte(x, y) == 28;
    EXPECT_GT(nummer, 0);
    EXPECT_EQ(nummer + marke, 64);
    // The pick table's last index is 1, and entry 1 is B, with a rectangle 8 pixels wide and high
    // starting at its field doubled.
    ASSERT_EQ(s.auswahl_letzter, 1);
    EXPECT_EQ(s.auswahlliste[1].links, 100);
    EXPECT_EQ(s.auswahlliste[1].oben, 42);
    EXPECT_EQ(s.auswahlliste[1].rechts, 108);
    EXPECT_EQ(s.auswahlliste[1].unten, 50);
    EXPECT_EQ(s.auswahlliste[1].gebaeude, b);
    // The minimap window starts on the part of stop 1.
    EXPECT_EQ(s.karte_schritt_x, 0);
    EXPECT_EQ(s.karte_schritt_y, 0);
}

TEST_F(Fahrplan_lkw, ClicksOnChoosableStationsWriteTheSelectedStop) {
    Lkw& v = lkw();
    FS_FAHRPLAN_NEU& s = oeffnen(v);
    // Row 4 lies beyond the one used stop, so the selection falls on index 1, the first free stop.
    zeile(4);
    EXPECT_EQ(s.gewaehlter_halt, 1) << "a row past the used stops selects the first free one";
    klicken(marke(80, 40));
    // C is not joined to the road, so clicking it writes nothing into stop index 1.
    EXPECT_FALSE(FS_FAHRPLAN_NEU::halt_benutzt(1)) << "grey stations cannot be chosen";
    klicken(marke(50, 21));
    for (int i = 0; i < 4; ++i) {
        // A truck terminal's stop is its origin in all four fields, slot 4 stays 255 (empty), and
        // the stop count grows to 2.
        EXPECT_EQ(fahrplan::halt_x(1, i), 50);
        EXPECT_EQ(fahrplan::halt_y(1, i), 21);
    }
    EXPECT_EQ(fahrplan::halt_x(1, 4), 255);
    EXPECT_EQ(s.halteanzahl, 2);
    EXPECT_EQ(karte(100, 42) == 28 || karte(100, 42) == 237, true) << "B now carries stop marker 2";
    // A rival's station is offered but refused.
    zeile(0);
    liste().bei(b)->besitzer = 1;
    klicken(marke(50, 21));
    EXPECT_EQ(fahrplan::halt_x(0, 0), 35);
    // OK copies the page's two stops into the vehicle.
    befehl(ID_FAHRPLAN_OK);
    EXPECT_EQ(v.halteanzahl, 2);
    EXPECT_EQ(v.halte[1].x[0], 50);
}

TEST_F(Fahrplan_lkw, PickTableStaysBoundedAndOtherSearchesChangeNothing) {
    Lkw& v = lkw();
    FS_FAHRPLAN_NEU& s = oeffnen(v);
    zeile(1);
    // The marks alternate between all 0 and all 255 so the clicks meet both states; whatever they
    // hold, a click may keep at most two entries in the table.
    for (int n = 0; n < 2000; ++n) {
        // A rival's search writes the shared scratch marks between two clicks.
        spiel().wegmasken.fill(static_cast<uint8_t>(n % 2 == 0 ? 0 : 255));
        // karte_klick is called directly, without the window queue.
        s.karte_klick(marke(50, 21).x, marke(50, 21).y);
        ASSERT_LE(s.auswahl_letzter, 1);
    }
    // station_suchen maps a page point to a table index: B's marker gives the last entry, and C,
    // never entered, gives -1.
    EXPECT_EQ(s.station_suchen(marke(50, 21).x, marke(50, 21).y), s.auswahl_letzter);
    EXPECT_EQ(s.auswahlliste[static_cast<size_t>(s.auswahl_letzter)].gebaeude, b);
    EXPECT_EQ(s.station_suchen(marke(80, 40).x, marke(80, 40).y), -1);
}

TEST_F(Fahrplan_lkw, DeleteStopMovesTheLaterStopsUp) {
    // Stops A, B, A with hooks 0, 1, 0; row 1 then selects stop 2 (B).
    Fahrzeug& v = fahrzeug({{35, 21}, {50, 21}, {35, 21}}, 0);
    v.art = Fahrzeug::art_lkw;
    v.halt_haken = {0, 1, 0};
    FS_FAHRPLAN_NEU& s = oeffnen(v);
    ASSERT_EQ(s.halteanzahl, 3);
    zeile(1);
    befehl(ID_KNOTEN_LOESCHEN);
    // Deleting stop 2 pulls stop 3 up: stop 2 is A again, with hook 0, and its load orders now
    // fill ladeplan row 2 (entries 6..11, six per stop).
    EXPECT_EQ(s.halteanzahl, 2);
    EXPECT_EQ(fahrplan::halt_x(1, 0), 35);
    EXPECT_EQ(s.ladeplan[6], 2) << "stop 3's load orders moved into row 2";
    EXPECT_EQ(s.halt_haken[1], 0);
    zeile(1);
    befehl(ID_KNOTEN_LOESCHEN);
    EXPECT_EQ(s.halteanzahl, 1);
    // Deleting stop 2 of two leaves one stop and moves the selection onto it.
    EXPECT_EQ(s.gewaehlter_halt, 0) << "the new last stop";
    befehl(ID_KNOTEN_LOESCHEN);
    // With one stop left the delete command changes nothing.
    EXPECT_EQ(s.halteanzahl, 1) << "the last stop stays";
    befehl(ID_FAHRPLAN_OK);
    EXPECT_EQ(v.halteanzahl, 1);
    // OK writes one stop; the vehicle's second stop reads 255, empty.
    EXPECT_EQ(v.halte[1].x[0], 255);
}

TEST_F(Fahrplan_lkw, OkAfterAShiftClickHandsTheLoadOrdersToLikeTrucks) {
    // Trucks on A -> B with the load order of the edited one: like (same class 0), other class, other stops.
    auto lkw_mit = [this](int modell, int bx) -> Fahrzeug& {
        // Each truck runs from A to (bx, 21) with the given model; models 3 and 0 form the like
        // class, model 1 another, and bx 51 gives other stops.
        Fahrzeug& f = fahrzeug({{35, 21}, {bx, 21}}, 0);
        f.art = Fahrzeug::art_lkw;
        f.modell = modell;
        return f;
    };
    Fahrzeug& gleich = lkw_mit(3, 50);
    Fahrzeug& andere_klasse = lkw_mit(1, 50);
    Fahrzeug& andere_halte = lkw_mit(0, 51);
    Fahrzeug& v = lkw_mit(0, 50);
    // The shift flag is raised before the page opens and is still raised when OK arrives.
    spiel().umschalt_klick = 1;
    FS_FAHRPLAN_NEU& s = oeffnen(v);
    // The load plan holds six slots per stop: ladeplan[0] is stop 1 slot 0 and ladeplan[6] stop 2
    // slot 0, which OK writes to ladeauftraege[0][0] and [1][0].
    s.ladeplan[0] = 7;
    s.ladeplan[6] = 4;
    befehl(ID_FAHRPLAN_OK);
    EXPECT_EQ(v.ladeauftraege[0][0].produkt, 7);
    EXPECT_EQ(gleich.ladeauftraege[0][0].produkt, 7);
    EXPECT_EQ(gleich.ladeauftraege[1][0].produkt, 4);
    EXPECT_EQ(andere_klasse.ladeauftraege[0][0].produkt, 0);
    EXPECT_EQ(andere_halte.ladeauftraege[0][0].produkt, 0);
}

TEST_F(Fahrplan_lkw, CancelLeavesTheVehicleAsItWas) {
    Fahrzeug& v = fahrzeug({{35, 21}}, 0);
    v.art = Fahrzeug::art_lkw;
    const auto halte = v.halte;
    const auto auftraege = v.ladeauftraege;
    FS_FAHRPLAN_NEU& s = oeffnen(v);
    zeile(1);
    // Stop 2 set to B, hook 0 toggled and slot 0 set to 9, all in the page's copy only.
    klicken(marke(50, 21));
    s.haken_umschalten(0);
    s.ladeplan[0] = 9;
    befehl(ID_FAHRPLAN_ABBRUCH);
    // Cancel drops every change: stops, load orders and the first hook, which stays 10 as the
    // vehicle held it.
    EXPECT_EQ(v.halte, halte);
    EXPECT_EQ(v.ladeauftraege, auftraege);
    EXPECT_EQ(v.halt_haken[0], 10);
}

TEST_F(Fahrplan_lkw, TheLabelNamesTheStationInCapitalsBesideItsMarker) {
    liste().bei(b)->name_setzen("M\x1fhle");
    Lkw& v = lkw();
    FS_FAHRPLAN_NEU& s = oeffnen(v);
    const platform::Point p = marke(50, 21);
    // A mouse move over B's marker, pumped and dispatched, makes the page lay out B's label.
    geraet.script_move(uhr.now_ms(), p);
    plattform.windows().pump_input(geraet);
    abarbeiten();
    // Drawn as "MÜHLE": ü would have no width in the label's font.
    int breite = 0;
    // The expected width adds each byte's width from the label font table, indexed by byte minus
    // 26, then 4; the label starts at the marker's right edge 108 and at its top 42.
    for (unsigned char c : std::string("M\x1cHLE")) breite += vorgaben->breiten_schrift_2[c - 26];
    EXPECT_EQ(s.schild_links, 108);
    EXPECT_EQ(s.schild_rechts - s.schild_links, breite + 4);
    EXPECT_EQ(s.schild_oben, 42);
}

TEST_F(Fahrplan_lkw, ScrollingStopsAtTheEdges) {
    Fahrzeug& v = fahrzeug({}, 0);
    v.art = Fahrzeug::art_lkw;
    FS_FAHRPLAN_NEU& s = oeffnen(v);
    // Without stops there is nothing to start on, so both steps take 2.
    EXPECT_EQ(s.karte_schritt_x, 2) << "no stop: both steps start at 2";
    EXPECT_EQ(s.karte_schritt_y, 2);
    // Step 2 is the right edge, so one more step right stays at 2; three steps left stop at 0, and
    // one step up from 2 gives 1. Each step moves the view 128 pixels, as kartenpunkt subtracts.
    befehl(ID_KARTE_RECHTS);
    EXPECT_EQ(s.karte_schritt_x, 2);
    for (int i = 0; i < 3; ++i) befehl(ID_KARTE_LINKS);
    EXPECT_EQ(s.karte_schritt_x, 0);
    befehl(ID_KARTE_HOCH);
    EXPECT_EQ(s.karte_schritt_y, 1);
}

// Aircraft: every airfield can be chosen without a fill, a rival's too (but refused), and load slots.
class Fahrplan_flugzeug : public Fahrplanseite {
protected:
    void SetUp() override {
        Fahrplanseite::SetUp();
        // Products 0..19 of the 58 are available, the rest not; these yield the picker's three
        // categories.
        for (int p = 0; p < 58; ++p) spiel().produkte[static_cast<size_t>(p)].verfuegbar = p < 20 ? 1 : 0;
        eigen = bauen(32, 40, 40);
        fremd = bauen(32, 200, 200);
        liste().bei(fremd)->besitzer = 2;
    }
    int eigen = 0, fremd = 0;
};

TEST_F(Fahrplan_flugzeug, AllAirfieldsChoosableAndLoadSlotsFilledByTheButton) {
    Flugzeug& v = fahrzeug_liste.neu<Flugzeug>(40, 40, 22);
    FS_FAHRPLAN_NEU& s = oeffnen(v);
    EXPECT_EQ(s.modus, FS_FAHRPLAN_NEU::modus_flugzeug);
    EXPECT_EQ(s.auswahl_letzter, 1);
    // The rival's airfield at field (200, 200) shows at pixel (400, 400) in the choosable colour.
    EXPECT_EQ(karte(400, 400), 195) << "the rival's airfield";
    EXPECT_EQ(s.produkte->kategorien, 3) << "raw materials, toys, sports goods";
    // Slot 2 of stop 1 opens the picker on the slot's product; the right button fills slots 2..5.
    klicken({340 + 36 * 2 + 10, 100});
    EXPECT_EQ(s.gewaehlter_halt, FS_FAHRPLAN_NEU::picker_offen);
    EXPECT_TRUE(plattform.windows().visible(s.produkte->id()));
    const platform::Point picker{12 + 108 + 10, 55 + 42 + 10};  // first product of the category
    klicken(picker, platform::MouseButton::right);
    // The right click fills slots 2..5 with the first product, 0; slots 0 and 1 stay 255.
    EXPECT_EQ((std::vector<int>{s.ladeplan.begin(), s.ladeplan.begin() + 6}), (std::vector<int>{255, 255, 0, 0, 0, 0}));
    // Slot 4 at x 494, then the picker's no-product field, empties slot 4 alone.
    klicken({340 + 36 * 4 + 10, 100});
    klicken({12 + 50, 55 + 60});  // no product
    EXPECT_EQ((std::vector<int>{s.ladeplan.begin(), s.ladeplan.begin() + 6}), (std::vector<int>{255, 255, 0, 0, 255, 0}));
    EXPECT_TRUE(plattform.windows().visible(s.produkte->id())) << "the picker stays until a stop row is clicked";
    // Row 1 at y 144 closes the picker and selects stop index 1.
    klicken({400, 78 + 66});
    EXPECT_FALSE(plattform.windows().visible(s.produkte->id()));
    EXPECT_EQ(s.gewaehlter_halt, 1);
    befehl(ID_KARTE_RECHTS);
    befehl(ID_KARTE_RUNTER);
    // kartenpunkt takes the scrolled steps into account, and pixel (403, 403) lies inside the
    // rival's marker.
    klicken(kartenpunkt(403, 403));
    EXPECT_FALSE(FS_FAHRPLAN_NEU::halt_benutzt(1)) << "the rival's airfield is refused";
}

}  // namespace

namespace {

// A rail terminal with a number of platforms, for the stop-field rule.
class Bahnhof : public Testgebaeude {
public:
    using Testgebaeude::Testgebaeude;
    // stopfelder asks anzahl for the platform count.
    int anzahl() override { return gleise; }
    int gleise = 1;
};

TEST_F(Fahrplan_lkw, StopFieldsFollowTheStationKindAndPlatforms) {
    struct Fall {
        int code, gleise;
        std::array<int, 4> x, y;
    };
    constexpr int l = 255;
    // The field word is code * 1024 + 9, the code above building number 9 (code 6 gives 6153).
    // Code 6 with 3 platforms runs from (50, 79) toward smaller y; code 7 from (51, 80) toward
    // larger x; code 8 with 1 gives (50, 81) alone; code 9 with 4 fills all four toward smaller x;
    // codes 0 and 34 repeat the origin four times; code 14 gives no field.
    const Fall faelle[] = {
        {6, 3, {50, 50, 50, l}, {79, 78, 77, l}}, {7, 2, {51, 52, l, l}, {80, 80, l, l}},
        {8, 1, {50, l, l, l}, {81, l, l, l}},     {9, 4, {49, 48, 47, 46}, {80, 80, 80, 80}},
        {0, 0, {50, 50, 50, 50}, {80, 80, 80, 80}}, {34, 0, {50, 50, 50, 50}, {80, 80, 80, 80}},
        {14, 0, {l, l, l, l}, {l, l, l, l}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        // A fresh building takes slot 9 in each case with its platform count, and the field is
        // marked as a building.
        auto neu = std::make_unique<Bahnhof>(50, 80);
        Bahnhof& b = *neu;
        b.gleise = f.gleise;
        liste().gebaeude[9] = std::move(neu);
        feld(50, 80).wort8_setzen(f.code * 1024 + 9);
        feld(50, 80).gebaude_setzen(1);
        const Haltepunkt h = fahrplan::stopfelder(b);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(h.x[i], f.x[i]);
            EXPECT_EQ(h.y[i], f.y[i]);
        }
        // The fifth field stays empty in every case.
        EXPECT_EQ(h.x[4], l);
    }
}

}  // namespace
