// The building list: building and its bookings, the full list, demolition by type with its pay rule,
// stops taken out of timetables and stretched over new tracks, the monthly and after-load walks.
#include <vector>

#include "buildings/terminal.h"
#include "gebaeude_umgebung.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"

namespace {

class GebaudeListe : public MitGebaeuden {};

TEST_F(GebaudeListe, TruckTerminalCostsItsPriceAndATenthToDemolish) {
    const int64_t start = geld();
    const int n = bauen(1, 40, 40);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(start - geld(), 4000);
    EXPECT_EQ(firmenwert(), 4000);
    EXPECT_EQ(gebaeudezahl(), 1);
    EXPECT_EQ(bilanz(Bilanzzeile::gebaeude), 4000);
    EXPECT_EQ(spiel().landschaft_neu, 1);

    // The field is marked occupied first so the checks below show that demolition clears the
    // occupation too.
    feld(40, 40).belegt_setzen(2);
    // The fee is a tenth of the price, 400 on 4000, booked to the demolition row while the company
    // value and the building count drop to 0.
    liste().abreissen(n);
    EXPECT_EQ(liste().bei(n), nullptr);
    EXPECT_EQ(start - geld(), 4400);
    EXPECT_EQ(firmenwert(), 0);
    EXPECT_EQ(gebaeudezahl(), 0);
    EXPECT_EQ(bilanz(Bilanzzeile::abriss), 400);
    // The field is bare: no building, way, junction or occupation; its neighbours are to be redrawn.
    const Feld& f = feld(40, 40);
    EXPECT_EQ(f.gebaude(), 0);
    EXPECT_EQ(f.wort8(), 0);
    EXPECT_EQ(f.wegart(), 0);
    EXPECT_EQ(f.wegteil(), 0);
    EXPECT_EQ(f.richtung(), 0);
    EXPECT_EQ(f.knoten(), 0);
    EXPECT_EQ(f.knotennummer(), 0);
    EXPECT_EQ(f.belegt(), 0);
    EXPECT_EQ(feld(39, 41).feldchange(), 1);
    EXPECT_EQ(feld(41, 39).feldchange(), 1);
    // A second demolition of the empty slot does nothing.
    liste().abreissen(n);
    EXPECT_EQ(start - geld(), 4400);
}

TEST_F(GebaudeListe, TruckTerminalWithoutAJunctionLeavesTheJunctionTableAlone) {
    const int n = bauen(2, 60, 60);
    // The terminal's junction is deleted and its number cleared on the field; the other junction
    // made afterwards must survive the demolition.
    wegenetz->knoten_loeschen(feld(60, 60).knotennummer());
    feld(60, 60).knotennummer_setzen(0);
    feld(60, 60).knoten_setzen(0);
    const int ander = wegenetz->knoten_anlegen(70, 70);
    liste().abreissen(n);
    EXPECT_NE(wegenetz->knoten_bei(ander), nullptr);
    EXPECT_EQ(liste().bei(n), nullptr);
}

TEST_F(GebaudeListe, FullListBuildsNothingAndBooksNothing) {
    // Every number from 1 to hoechste_nummer is taken by a bare base object, so bauen finds no
    // free slot.
    for (int i = 1; i <= Gebaude_liste::hoechste_nummer; ++i) liste().gebaeude[static_cast<size_t>(i)] = std::make_unique<Gebaude_basis>(0, 0);
    const int64_t vorher = geld();
    spiel().bau_typ = 0;
    spiel().bau_drehung = 0;
    EXPECT_EQ(liste().bauen(50, 50), 0);
    EXPECT_EQ(geld(), vorher);
    EXPECT_EQ(gebaeudezahl(), 0);
    EXPECT_EQ(firmenwert(), 0);
    // Nothing chosen to build: nothing built either.
    liste().gebaeude[5].reset();
    // bau_typ -1 means nothing chosen: even with slot 5 free, bauen gives 0.
    spiel().bau_typ = -1;
    EXPECT_EQ(liste().bauen(50, 50), 0);
    spiel().bau_typ = 0;
    EXPECT_EQ(liste().bauen(50, 50), 5) << "the lowest free number";
}

TEST_F(GebaudeListe, RailTerminalWithThreeTracksChargesTheListsPartAndTheNetworkTheRails) {
    // Straight rail along x where the three tracks will lie.
    for (int x = 100; x <= 103; ++x)
        for (int y = 101; y <= 103; ++y) {
            feld(x, y).wegart_setzen(Wegart::schiene);
            feld(x, y).wegteil_setzen(2);
            feld(x, y).gleisr_setzen(OSTEN | WESTEN);
        }
    // The rail laid above covers twelve fields, x 100 to 103 by y 101 to 103, under the three
    // tracks of the 4 by 4 footprint.
    const int64_t start = geld();
    const int n = bauen(8, 100, 100);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(start - geld(), 4000);
    // Each added track costs 2000: 4000 for the terminal, 8000 after two tracks.
    ASSERT_TRUE(bahnsteig_anlegen(n));
    ASSERT_TRUE(bahnsteig_anlegen(n));
    EXPECT_EQ(start - geld(), 8000);
    EXPECT_EQ(firmenwert(), 8000);
    EXPECT_EQ(gebaeudezahl(), 1);
    // Column 103 of every track row is numbered as part of the terminal.
    for (int y = 101; y <= 103; ++y) EXPECT_EQ(feld(103, y).geb_num(), n);

    liste().abreissen(n);
    // The list: 400 + 400, the company value 4000 + 4000 off; the network: twelve rail fields at 290.
    EXPECT_EQ(start - geld(), 8000 + 800 + 12 * 290);
    EXPECT_EQ(bilanz(Bilanzzeile::abriss), 800 + 12 * 290);
    EXPECT_EQ(gebaeudezahl(), 0);
    for (int x = 100; x <= 103; ++x)
        for (int y = 100; y <= 103; ++y) {
            EXPECT_EQ(feld(x, y).gebaude(), 0) << x << " " << y;
            EXPECT_EQ(feld(x, y).wegart(), 0) << x << " " << y;
        }
    EXPECT_EQ(feld(99, 104).feldchange(), 1) << "the ring round the footprint is redrawn";
}

TEST_F(GebaudeListe, ProducersGoWithoutBookingAmenitiesStay) {
    // Building 7 of code 11 fills a 3 by 3 square at 30,30 with no owner; building 8 of code 27
    // stands at 40,40.
    test(7, 11, 30, 30, 3, 3, besitzer_niemand);
    test(8, 27, 40, 40);
    const int64_t vorher = geld();
    // Producer 7 goes with its footprint at no cost, while abreissen keeps amenity 8 and its
    // field.
    liste().abreissen(7);
    EXPECT_EQ(liste().bei(7), nullptr);
    EXPECT_EQ(feld(32, 32).gebaude(), 0);
    EXPECT_EQ(geld(), vorher);
    EXPECT_EQ(firmenwert(), 0);
    EXPECT_EQ(gebaeudezahl(), 0);
    liste().abreissen(8);
    EXPECT_NE(liste().bei(8), nullptr);
    EXPECT_EQ(feld(40, 40).geb_num(), 8);
}

TEST_F(GebaudeListe, BuildingAFactoryCountsItAsAnOwnIndustryOfItsKind) {
    // Cars count in element 5, wood goods in element 0: a level's targets are met by building.
    bauen(14, 60, 60);
    bauen(15, 70, 70);
    bauen(15, 80, 80);
    bauen(23, 90, 90);
    // Two code 15 buildings count 2 in element 0, one code 14 counts 1 in element 5, and the code
    // 23 building counts nowhere.
    EXPECT_EQ(spiel().industrien, (std::array<int32_t, 6>{2, 0, 0, 0, 0, 1}));
}

TEST_F(GebaudeListe, FactoryDemolitionLowersTheOwnIndustriesAndPays) {
    test(3, 15, 30, 30, 4, 4);
    spiel().industrien[0] = 2;
    const int64_t vorher = geld();
    liste().abreissen(3);
    EXPECT_EQ(spiel().industrien[0], 1);
    // The fee 13600 is a tenth of the 136000 taken off a company value that test did not raise,
    // hence -136000.
    EXPECT_EQ(vorher - geld(), 13600);
    EXPECT_EQ(firmenwert(), -136000);
    EXPECT_EQ(feld(33, 33).gebaude(), 0);
}

TEST_F(GebaudeListe, RegenerateTakesEveryFootprintOffAmenitiesToo) {
    const int a = bauen(28, 20, 20);
    const int t = bauen(0, 30, 30);
    test(9, 12, 40, 40, 4, 4, besitzer_niemand);
    // Unlike abreissen, alle_abreissen also clears the amenity at 20,20.
    liste().alle_abreissen();
    for (int i = 1; i <= Gebaude_liste::hoechste_nummer; ++i) EXPECT_EQ(liste().bei(i), nullptr);
    EXPECT_EQ(feld(21, 21).gebaude(), 0) << a;
    EXPECT_EQ(feld(30, 30).gebaude(), 0) << t;
    EXPECT_EQ(feld(43, 43).gebaude(), 0);
}

// Stops are named by their first field; the later ones move up with their orders and per-stop values.
TEST_F(GebaudeListe, RemovedStationLeavesEveryTimetable) {
    constexpr std::pair<int, int> A{10, 10}, B{20, 20}, C{30, 30};
    Fahrzeug& abac = fahrzeug({A, B, A, C}, 2);
    Fahrzeug& ab = fahrzeug({A, B}, 1);
    Fahrzeug& bc = fahrzeug({B, C}, 1);
    liste().haltestelle_entfernen(A.first, A.second, 4, 0);

    // abac was heading for its stop 2, the second A; once both A entries go, it heads for stop 0,
    // now B.
    EXPECT_EQ(abac.halteanzahl, 2);
    EXPECT_EQ(abac.aktueller_halt, 0) << "it was heading for A";
    EXPECT_EQ(abac.halt_geaendert, 1);
    EXPECT_EQ(abac.halte[0].x[0], 20);
    EXPECT_EQ(abac.halte[1].x[0], 30);
    EXPECT_EQ(abac.halte[2].x[0], Haltepunkt::leer);
    // Load orders and per-stop values move up with their stops, and the freed slots at the end are
    // zeroed, as index 9 shows.
    EXPECT_EQ(abac.ladeauftraege[0][0].produkt, 1);
    EXPECT_EQ(abac.ladeauftraege[1][0].produkt, 3);
    EXPECT_EQ(abac.halt_wert[0], 2);
    EXPECT_EQ(abac.halt_wert[1], 4);
    EXPECT_EQ(abac.halt_haken[1], 40);
    EXPECT_EQ(abac.halt_wert[9], 0);
    EXPECT_EQ(abac.ladeauftraege[9][0].produkt, 0);

    EXPECT_EQ(ab.halteanzahl, 1);
    EXPECT_EQ(ab.aktueller_halt, 0);
    EXPECT_EQ(ab.halt_geaendert, 1);
    EXPECT_EQ(ab.halte[0].x[0], 20);
    EXPECT_EQ(ab.halt_wert[0], 2);

    // bc never calls at A, so it keeps its two stops, its current stop and an unset change flag.
    EXPECT_EQ(bc.halteanzahl, 2);
    EXPECT_EQ(bc.aktueller_halt, 1);
    EXPECT_EQ(bc.halt_geaendert, 0);
}

TEST_F(GebaudeListe, RemovedStationOnlyItsFirstFieldNamesAStop) {
    Fahrzeug& f = fahrzeug({{10, 10}, {20, 20}}, 0);
    // Stop 1's second field is set to A; only field 0 names a stop, so this stop stays and moves
    // up to 0.
    f.halte[1].x[1] = 10;
    f.halte[1].y[1] = 10;
    f.halte[0].x[4] = 77;
    liste().haltestelle_entfernen(10, 10, 5, 0);
    EXPECT_EQ(f.halteanzahl, 1);
    EXPECT_EQ(f.halte[0].x[0], 20);
    EXPECT_EQ(f.halte[0].x[4], 77) << "the fifth field is not moved";
}

TEST_F(GebaudeListe, RemovedStationForgetsTheRememberedTruckTimetable) {
    Fahrplan_gedaechtnis& m = spiel().fahrplan_gemerkt;
    m.feld_x = 5;
    m.feld_y = 6;
    m.halte.fill(Haltepunkt{});
    m.halte[3].x[2] = 44;  // stop 3, field 2
    m.halte[3].y[2] = 45;
    // The remembered timetable, by contrast, is dropped on a match in field 2 of stop 3: 44,46
    // misses it by one in y, 44,45 hits it and both coordinates fall to -1.
    liste().haltestelle_entfernen(44, 46, 4, 0);
    EXPECT_EQ(m.feld_x, 5);
    liste().haltestelle_entfernen(44, 45, 4, 0);
    EXPECT_EQ(m.feld_x, -1);
    EXPECT_EQ(m.feld_y, -1);
}

TEST_F(GebaudeListe, NewTrackStretchesTheStopsAtTheTerminal) {
    const int n = bauen(8, 60, 50);
    const auto& t = gebaeude<Terminal>(n);
    ASSERT_EQ(t.x, 60);
    ASSERT_EQ(t.y, 50);
    Fahrzeug& f = fahrzeug({{60, 51}, {5, 5}}, 0);
    // Three added tracks make four; the stop's first four fields become 60,51 to 60,54.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(bahnsteig_anlegen(n));
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(f.halte[0].x[j], 60);
        EXPECT_EQ(f.halte[0].y[j], 51 + j);
    }
    EXPECT_EQ(f.halte[1].x[1], 5) << "other stops unchanged";
    // terminal_verlaengert returns 4 for the stretched stop, and still 4 when given type 3, which
    // changes nothing.
    EXPECT_EQ(liste().terminal_verlaengert(60, 51, 8, n), 4);
    EXPECT_FALSE(bahnsteig_anlegen(n)) << "four tracks at most";
    EXPECT_EQ(liste().terminal_verlaengert(60, 51, 3, n), 4) << "another type changes nothing";
}

TEST_F(GebaudeListe, MonthlyWalkRunsTheProducersInAscendingNumberAfterLoadEveryBuildingComputesItsOutput) {
    std::vector<int> reihenfolge;
    for (auto [nummer, code] : {std::pair{9, 13}, std::pair{2, 10}, std::pair{5, 15}, std::pair{4, 12}}) {
        // Numbers 9, 2, 5, 4 with codes 13, 10, 15, 12 are placed out of order; the log must show
        // codes 10, 12, 13, the producers by ascending number 2, 4, 9, while the code 15 building
        // at 5 is not run.
        Testgebaeude& t = test(nummer, code, 20 * nummer, 20, 1, 1, besitzer_niemand);
        t.protokoll = &reihenfolge;
    }
    liste().rohstoffe_takt();
    EXPECT_EQ(reihenfolge, (std::vector<int>{10, 12, 13}));
    // After a load every building, the code 15 one too, computes its output once.
    liste().nach_laden();
    for (int nummer : {9, 2, 5, 4}) EXPECT_EQ(dynamic_cast<Testgebaeude&>(*liste().bei(nummer)).berechnet, 1);
}

TEST_F(GebaudeListe, PassMarksAreClearedEverywhere) {
    // Marks at a low and a high number show that the clearing walks the whole list.
    test(1, 20, 10, 10).gezaehlt = 1;
    test(600, 21, 12, 10).gezaehlt = 1;
    liste().zaehlmarken_loeschen();
    EXPECT_EQ(liste().bei(1)->gezaehlt, 0);
    EXPECT_EQ(liste().bei(600)->gezaehlt, 0);
}

}  // namespace
