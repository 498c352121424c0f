// Ships on an all-water map: the harbour reservation, the water search and its leg cache, sailing and
// mooring, a busy harbour; and the cargo holds shared with aircraft.
#include <vector>

#include "buildings/hafen.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/fahrzeug_umgebung.h"
#include "vehicles/schiff.h"

namespace {

// Fixture for the ship tests. It builds harbours, lists a route's fields and steps every vehicle
// while checking each harbour's occupied count against the ships actually lying there.
class Schiffe : public MitFahrzeugen {
protected:
    Hafen& hafen(int nummer, int code, int x, int y) { return station<Hafen>(nummer, code, x, y); }
    static std::vector<std::pair<int, int>> felder(const Paarliste& l) {
        std::vector<std::pair<int, int>> v;
        // Walks the list from kopf along naechstes and keeps the order, so two routes compare
        // equal only field for field. An empty list gives an empty vector.
        for (const Paarliste::Paar* p = l.kopf; p != nullptr; p = p->naechstes) v.emplace_back(p->a, p->b);
        return v;
    }
    // Steps every vehicle n times, the harbour flags checked against the ships lying at them.
    void takten(int n, const std::vector<Hafen*>& haefen) {
        // The checks run after each whole step, once every vehicle has moved, so a ship that is
        // casting off and a ship that is mooring in the same step are counted together.
        for (int i = 0; i < n; ++i) {
            fahrzeug_liste.alle_takten();
            for (Hafen* h : haefen) {
                int liegen = 0;
                for (const auto& f : fahrzeug_liste.fahrzeuge) {
                    const auto* s = dynamic_cast<const Schiff*>(f.get());
                    // The cargo holds are also checked at every step, not only the harbour flags.
                    ASSERT_TRUE(s->faecher_stimmig());
                    // A ship counts as lying at a harbour when its state is 0 or 4 and the
                    // building on its own field is that harbour. A ship waiting on the footprint
                    // in state 1 does not count.
                    if ((s->hafenzustand == 0 || s->hafenzustand == 4) && liste().bei(feld(s->feld_x, s->feld_y).geb_num()) == h) ++liegen;
                }
                ASSERT_LE(liegen, 1) << "two ships moored together, step " << i;
                // belegt must equal the number of ships lying there, so it is 0 or 1 here. A
                // missing release leaves it too high, and a missing reservation leaves it too low.
                ASSERT_EQ(h->belegt, liegen) << "step " << i;
            }
        }
    }
};

TEST_F(Schiffe, BoughtAtAHarbourItLiesOnTheWaterFieldFacingTheQuayAndHoldsTheHarbour) {
    struct Fall {
        int code, wx, wy, richtung;
    };
    // Each case pairs a harbour code with the water field and heading the ship should get. For
    // example, code 34 at origin (10, 20) gives the water field (11, 20), heading west toward the
    // quay. The upper four bits hold the heading and the lower four hold its opposite.
    for (const Fall& f : {Fall{33, 12, 21, NORDEN << 4 | SUEDEN}, Fall{34, 11, 20, WESTEN << 4 | OSTEN},
                          Fall{35, 10, 21, NORDEN << 4 | SUEDEN}, Fall{36, 11, 22, WESTEN << 4 | OSTEN}}) {
        Hafen& h = hafen(5, f.code, 10, 20);
        // The ship is asked for at (10, 21), yet it must end up on the code's water field, not on
        // the asked-for field.
        Schiff& s = fahrzeug_liste.neu<Schiff>(10, 21, 19);
        EXPECT_EQ(std::pair(int{s.feld_x}, int{s.feld_y}), std::pair(f.wx, f.wy)) << f.code;
        EXPECT_EQ(std::pair(int{s.bild_x}, int{s.bild_y}), std::pair(f.wx, f.wy)) << f.code;
        EXPECT_EQ(s.richtung, f.richtung) << f.code;
        EXPECT_EQ(h.belegt, 1) << f.code;
        // Deleting the ship must give the reservation back, so the next case starts from an empty
        // harbour.
        fahrzeug_liste.loeschen(s);
        EXPECT_EQ(h.belegt, 0) << f.code;
    }
}

TEST_F(Schiffe, AShipUnderWayOnAHarbourLeavesTheOtherShipsReservation) {
    Hafen& h = hafen(5, 34, 10, 20);
    Schiff& s = fahrzeug_liste.neu<Schiff>(10, 20, 19);
    ASSERT_EQ(h.belegt, 1);
    Schiff& wartend = fahrzeug_liste.neu<Schiff>(40, 40, 19);
    // The second ship is moved by hand onto the harbour's footprint and marked as under way (state
    // 1), so it has never reserved the harbour.
    wartend.feld_x = 11;
    wartend.feld_y = 21;
    wartend.hafenzustand = 1;
    fahrzeug_liste.loeschen(wartend);
    // Deleting a ship that is under way must not release the reservation held by the moored one.
    EXPECT_EQ(h.belegt, 1);
    fahrzeug_liste.loeschen(s);
    EXPECT_EQ(h.belegt, 0);
}

TEST_F(Schiffe, ALegIsSearchedOnceAndReusedByItsLengthUntilMarked) {
    // Harbour A at (10, 20) lies at (11, 20); B's water field 40 fields east.
    hafen(5, 34, 10, 20);
    hafen(6, 34, 50, 20);
    Schiff& s = fahrzeug_liste.neu<Schiff>(10, 20, 19);
    halt(s, 0, 10, 20);
    halt(s, 1, 50, 20);
    std::vector<std::pair<int, int>> erster;
    for (int abfahrt = 0; abfahrt < 12; ++abfahrt) {
        // Resetting the stop to 0 before each call makes every pass depart on the same leg, 0 to
        // 1, without sailing it.
        s.aktueller_halt = 0;
        s.naechster_halt();
        ASSERT_EQ(s.aktueller_halt, 1);
        const auto pfad = felder(s.route);
        // The route excludes the start (11, 20) and ends on B's water field (51, 20). That is 51 -
        // 12 + 1 = 40 fields, from (12, 20) to (51, 20).
        ASSERT_EQ(pfad.size(), 40u);
        EXPECT_EQ(pfad.back(), std::pair(51, 20));
        EXPECT_EQ(pfad.front(), std::pair(12, 20));
        if (abfahrt == 0) erster = pfad;
        EXPECT_EQ(pfad, erster);
        // Departure 0 searches. Departures 1 to 10 reuse the stored leg. Departure 11 searches
        // again, so the count reads 1 for the first eleven departures and 2 for the last.
        EXPECT_EQ(s.suchen, abfahrt < 11 ? 1 : 2) << abfahrt;
    }
    // After the search, the stop's second pair holds the water field (51, 20), not the harbour
    // origin (50, 20).
    EXPECT_EQ(s.halte[1].x[1], 51);
    EXPECT_EQ(s.halte[1].y[1], 20);
    // Marking leg 1 forces a fresh search on the next departure, even though the reuse count has
    // not run out.
    s.abschnitt_neu(1);
    s.aktueller_halt = 0;
    s.naechster_halt();
    EXPECT_EQ(s.suchen, 3);
}

TEST_F(Schiffe, TheSearchKeepsToWaterAndFindsNoPathToALake) {
    hafen(5, 34, 10, 20);
    hafen(6, 34, 30, 20);
    hafen(7, 34, 30, 40);
    // A wall of land from y 0 to 30 at x 20, and a ring of land round the lake harbour at (30, 40).
    for (int y = 0; y <= 30; ++y) feld(20, y).teile_art_setzen(1);
    // Only the ring's border is land, so the harbour's water field (31, 40) lies in water that the
    // sea cannot reach.
    for (int x = 27; x <= 35; ++x)
        for (int y = 37; y <= 45; ++y)
            if (x == 27 || x == 35 || y == 37 || y == 45) feld(x, y).teile_art_setzen(1);
    Schiff& s = fahrzeug_liste.neu<Schiff>(10, 20, 19);
    halt(s, 0, 10, 20);
    halt(s, 1, 30, 20);
    halt(s, 2, 30, 40);
    s.aktueller_halt = 0;
    s.naechster_halt();
    const auto pfad = felder(s.route);
    ASSERT_FALSE(pfad.empty());
    EXPECT_EQ(pfad.back(), std::pair(31, 20));
    // The walk starts from the ship's own water field, so the first route field is also checked
    // for being one orthogonal step away.
    std::pair<int, int> vorher{11, 20};
    for (const auto& p : pfad) {
        EXPECT_EQ(std::abs(p.first - vorher.first) + std::abs(p.second - vorher.second), 1);
        EXPECT_EQ(feld(p.first, p.second).teile_art(), 0) << p.first << "," << p.second;
        vorher = p;
    }
    // The ship is placed by hand on B's water field, so the next departure searches the leg to the
    // lake harbour.
    s.feld_x = 31;
    s.feld_y = 20;
    s.naechster_halt();
    EXPECT_EQ(s.aktueller_halt, 2);
    // With no way to the lake, the stop still moves on to 2, but the route stays empty.
    EXPECT_TRUE(s.route.ist_leer());
    EXPECT_EQ(s.abschnitt_rest[2], 1);
}

TEST_F(Schiffe, TwoShipsSailToOneHarbourAndTheSecondMooresAfterTheFirstLeft) {
    Hafen& a = hafen(5, 34, 10, 20);
    Hafen& b = hafen(6, 34, 40, 20);
    Hafen& c = hafen(7, 34, 10, 40);
    Schiff& erstes = fahrzeug_liste.neu<Schiff>(10, 20, 19);
    Schiff& zweites = fahrzeug_liste.neu<Schiff>(10, 40, 19);
    for (Schiff* s : {&erstes, &zweites}) {
        // Stop 0 is set to the harbour each ship was bought at, which the purchase stored in the
        // stop's first pair.
        halt(*s, 0, s->halte[0].x[0], s->halte[0].y[0]);
        halt(*s, 1, 40, 20);
    }
    // The first one stays at B (its waiting value) until the second has waited there a while.
    erstes.halt_wert[1] = 1;
    int gewartet = 0;
    // The loop stops after 6000 steps or once the second ship has spent 200 steps under way on B's
    // footprint.
    for (int i = 0; i < 6000 && gewartet < 200; ++i) {
        takten(1, {&a, &b, &c});
        // A fatal assertion inside takten only leaves that helper, so the test has to check for it
        // and return itself.
        if (HasFatalFailure()) return;
        if (zweites.hafenzustand == 1 && liste().bei(feld(zweites.feld_x, zweites.feld_y).geb_num()) == &b) ++gewartet;
    }
    ASSERT_EQ(gewartet, 200) << "the second ship waits on B's footprint";
    EXPECT_EQ(std::pair(int{erstes.feld_x}, int{erstes.feld_y}), std::pair(41, 20));
    // Clearing both the waiting value and the stay flag lets the first ship cast off, which frees
    // B for the waiting one.
    erstes.halt_wert[1] = 0;
    erstes.am_halt_bleiben = 0;
    bool gemacht = false;
    for (int i = 0; i < 6000 && !gemacht; ++i) {
        takten(1, {&a, &b, &c});
        if (HasFatalFailure()) return;
        // Success means the second ship is moored (state 4) on B's water field (41, 20).
        gemacht = zweites.feld_x == 41 && zweites.feld_y == 20 && zweites.hafenzustand == 4;
    }
    EXPECT_TRUE(gemacht) << "the second ship moors once the first has cast off";
}

TEST_F(Schiffe, ATimetableWrittenUnderWayStillLetsItMoorAtItsStop) {
    Hafen& a = hafen(5, 34, 10, 20);
    Hafen& b = hafen(6, 34, 30, 20);
    Schiff& s = fahrzeug_liste.neu<Schiff>(10, 20, 19);
    fahrplan_setzen(s, {Fahrplanhalt{10, 20}, Fahrplanhalt{30, 20}});
    // Steps until the ship is under way (state 1) toward B, so the timetable is rewritten mid-leg.
    for (int i = 0; i < 20000 && s.hafenzustand != 1; ++i) takten(1, {&a, &b});
    ASSERT_EQ(s.hafenzustand, 1);
    // The same stops written again: the stored water fields are the harbours' origins once more.
    fahrplan_setzen(s, {Fahrplanhalt{10, 20}, Fahrplanhalt{30, 20}});
    // After the rewrite, the stop holds the harbour origin (30, 20) again, yet the ship must still
    // moor at (31, 20).
    EXPECT_EQ(s.halte[1].x[1], 30);
    for (int i = 0; i < 20000 && s.hafenzustand != 4; ++i) {
        takten(1, {&a, &b});
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(s.hafenzustand, 4);
    EXPECT_EQ(std::pair(int{s.feld_x}, int{s.feld_y}), std::pair(31, 20));
    // The rewrite forces no second search: the count stays at the one search made when the ship
    // first left.
    EXPECT_EQ(s.suchen, 1);
}

TEST_F(Schiffe, LandRaisedUnderThePathMakesItSearchAgainWhereItIs) {
    Hafen& a = hafen(5, 34, 10, 20);
    Hafen& b = hafen(6, 34, 40, 20);
    Schiff& s = fahrzeug_liste.neu<Schiff>(10, 20, 19);
    fahrplan_setzen(s, {Fahrplanhalt{10, 20}, Fahrplanhalt{40, 20}});
    // Waits until the ship is under way and has passed x 14, which is well short of the wall about
    // to be raised at x 25.
    for (int i = 0; i < 20000 && !(s.hafenzustand == 1 && s.feld_x >= 14); ++i) takten(1, {&a, &b});
    ASSERT_EQ(s.hafenzustand, 1);
    // The search count is taken before the land is raised, so exactly one further search can be
    // told apart.
    const int suchen = s.suchen;
    // Land across the straight way ahead, with a gap to the south.
    for (int y = 10; y <= 25; ++y) feld(25, y).teile_art_setzen(1);
    bool gemacht = false;
    for (int i = 0; i < 20000 && !gemacht; ++i) {
        takten(1, {&a, &b});
        if (HasFatalFailure()) return;
        // Every step must leave the ship on water, including the step in which it first meets the
        // new land.
        ASSERT_EQ(feld(s.feld_x, s.feld_y).teile_art(), 0) << "on land at " << int{s.feld_x} << "," << int{s.feld_y};
        gemacht = s.hafenzustand == 4;
    }
    EXPECT_TRUE(gemacht);
    EXPECT_EQ(std::pair(int{s.feld_x}, int{s.feld_y}), std::pair(41, 20));
    EXPECT_EQ(s.suchen, suchen + 1) << "one search from where the land stood in the way";
    EXPECT_EQ(s.abschnitt_ungueltig[1], 1) << "the leg is searched anew at its next departure";
}

TEST_F(Schiffe, BothStopsAtOneHarbourKeepItThereWithoutLoadingAgain) {
    Hafen& a = hafen(5, 34, 10, 20);
    Schiff& s = fahrzeug_liste.neu<Schiff>(10, 20, 19);
    // Stop 0 orders product 5 in slot 0, and 255 marks a slot with no order. Both stops name
    // harbour A.
    fahrplan_setzen(s, {Fahrplanhalt{10, 20, {5, 255, 255, 255, 255, 255}}, Fahrplanhalt{10, 20}});
    takten(3000, {&a});
    EXPECT_EQ(std::pair(int{s.feld_x}, int{s.feld_y}), std::pair(11, 20));
    EXPECT_EQ(s.hafenzustand, 0);
    // After 3000 steps the ship lies moored at A (state 0) with its loading finished. No search is
    // made, because there is no leg to sail, and A stays held once.
    EXPECT_EQ(s.am_laden, 0) << "loading once, then only the stop moves on";
    EXPECT_EQ(s.suchen, 0);
    EXPECT_EQ(a.belegt, 1);
}

// ---- cargo holds

class Faecher : public Schiffe {
protected:
    Testgebaeude* station = nullptr;
    Schiff* s = nullptr;
    void SetUp() override {
        Schiffe::SetUp();
        // Two test buildings stand at the same origins as the harbours, and the ship is bought at
        // the first one.
        station = &test(5, 34, 10, 20, 3, 3);
        test(6, 34, 40, 20, 3, 3);
        s = &fahrzeug_liste.neu<Schiff>(10, 20, 19);
        halt(*s, 0, 10, 20);
        halt(*s, 1, 40, 20);
    }
    void auftrag(int halt, int slot, int produkt) {
        // Sets the product ordered for a slot at a stop. 255 stands for no order.
        s->ladeauftraege[static_cast<size_t>(halt)][static_cast<size_t>(slot)].produkt = static_cast<uint8_t>(produkt);
    }
    // Loading at stop `halt`: the vehicle stands there, bound for the next.
    int laden_bei(int halt) {
        // The next stop wraps round. With two stops, loading at stop 1 makes stop 0 the current
        // one.
        s->letzter_halt = halt;
        s->aktueller_halt = (halt + 1) % s->halteanzahl;
        return s->beladen_am_halt();
    }
};

TEST_F(Faecher, InsertKeepsSlotOrderAndRemoveClosesTheGap) {
    // The arguments are product then slot. Holds stay sorted by slot, so product 7 in slot 1 goes
    // before 9 in slot 3, and 4 in slot 5 comes last.
    s->waggon_anhaengen(9, 3, 0);
    // Setting the load while product 9 is the only hold shows that a load moves with its hold when
    // another is inserted in front of it.
    s->faecher.mengen[0] = 1;
    s->waggon_anhaengen(7, 1, 0);
    s->waggon_anhaengen(4, 5, 0);
    EXPECT_TRUE(s->faecher_stimmig());
    EXPECT_EQ(s->waggon_anzahl, 3);
    // The entry after the last hold reads -1.
    EXPECT_EQ(std::vector<int>(s->faecher.produkte.begin(), s->faecher.produkte.begin() + 4), (std::vector<int>{7, 9, 4, -1}));
    EXPECT_EQ(std::vector<int>(s->faecher.mengen.begin(), s->faecher.mengen.begin() + 3), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(s->finde_fach(9, 3), 1);
    // A hold is found only when both product and slot match: product 9 sits in slot 3, not slot 1.
    EXPECT_EQ(s->finde_fach(9, 1), -1);
    // Removing index 0 moves product 9 and its load of 1 down to index 0, and the freed end reads
    // -1 again.
    s->waggon_abhaengen(0);
    EXPECT_TRUE(s->faecher_stimmig());
    EXPECT_EQ(s->fach_produkt(0), 9);
    EXPECT_EQ(s->fach_menge(0), 1);
    EXPECT_EQ(s->fach_produkt(2), -1);
    s->waggon_abhaengen(7);  // outside the table: nothing
    EXPECT_EQ(s->waggon_anzahl, 2);
}

TEST_F(Faecher, AUnitLoadedAtOneStopIsDeliveredAtTheNextUnlessItOrdersTheSame) {
    struct Fall {
        const char* name;
        int produkt0, produkt1;  // slot 2's order at stop 0 and stop 1, 255 none
        int an_bord_nach_halt1;
    };
    for (const Fall& f : {Fall{"delivered", 5, 255, 0}, Fall{"same order loads nothing", 5, 5, 0}}) {
        for (auto& h : s->ladeauftraege) h = {};
        // Detaching from the back leaves the indices still to be removed unchanged.
        for (int i = s->waggon_anzahl - 1; i >= 0; --i) s->waggon_abhaengen(i);
        auftrag(0, 2, f.produkt0);
        auftrag(1, 2, f.produkt1);
        station->lagern(f.produkt0, 10, 1);
        s->feld_x = 11;
        s->feld_y = 20;
        laden_bei(0);
        // A unit is loaded only when the next stop orders a different product. With the same order
        // nothing is loaded, so nothing is delivered either.
        const bool geladen = f.produkt0 != f.produkt1;
        EXPECT_EQ(s->waggon_anzahl, geladen ? 1 : 0) << f.name;
        if (geladen) EXPECT_EQ(s->fach_menge(0), 1) << f.name;
        s->feld_x = 41;
        s->aktueller_halt = 1;
        s->entladen_am_halt();
        EXPECT_EQ(s->waggon_anzahl, f.an_bord_nach_halt1) << f.name;
        EXPECT_TRUE(s->faecher_stimmig()) << f.name;
    }
    // Only the first case delivers, so the destination holds one unit over both cases.
    auto& ziel = dynamic_cast<Testgebaeude&>(*liste().bei(6));
    EXPECT_EQ(ziel.lager(5).zaehler, 1) << "one unit delivered in all";
}

TEST_F(Faecher, WaitingFlagAndShortStationDecideWhetherLoadingIsDone) {
    auftrag(0, 0, 5);
    station->gibt_nichts = true;
    s->feld_x = 11;
    s->feld_y = 20;
    // The waiting flag keeps the ship at the stop (return 0) while the station gives nothing. The
    // hold is still added, but it stays empty.
    s->halt_haken[0] = 1;
    EXPECT_EQ(laden_bei(0), 0);
    EXPECT_EQ(s->waggon_anzahl, 1);
    EXPECT_EQ(s->fach_menge(0), 0);
    s->halt_haken[0] = 0;
    EXPECT_EQ(laden_bei(0), 1);
}

TEST_F(Faecher, AChangedOrderDeliversTheOldUnitAndAWrongStationMarksTheLegs) {
    // A unit of product 5 in slot 2 is on board, but stop 0's order for slot 2 is now 6.
    s->waggon_anhaengen(5, 2, 0);
    s->faecher.mengen[0] = 1;
    auftrag(0, 2, 6);  // the order was 5 when loaded
    s->feld_x = 41;
    s->feld_y = 20;
    s->aktueller_halt = 1;
    // The ship lies on building 6's field as stop 1, so the unit no longer matching the order is
    // delivered there.
    s->entladen_am_halt();
    EXPECT_EQ(s->waggon_anzahl, 0);
    EXPECT_EQ(dynamic_cast<Testgebaeude&>(*liste().bei(6)).lager(5).zaehler, 1);

    // Loading at stop 0 while lying at the other harbour: head for stop 0 again, legs 0 and 1 marked.
    s->abschnitt_ungueltig.fill(0);
    // Stop 0 is loaded while the ship lies at building 6. The call returns 1, turns the ship back
    // toward stop 0 and marks both legs to be searched again.
    EXPECT_EQ(laden_bei(0), 1);
    EXPECT_EQ(s->aktueller_halt, 0);
    EXPECT_EQ(s->abschnitt_ungueltig[0], 1);
    EXPECT_EQ(s->abschnitt_ungueltig[1], 1);
}

}  // namespace
