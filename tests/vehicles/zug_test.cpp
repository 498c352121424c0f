// Trains: the purchase on a platform with its stops and reservations, the speed rule, the wagons'
// placement and the reversal of a whole train, unloading and loading by the load orders, the head-on
// test, and the turn at a terminal.
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "state/binary_stream.h"
#include "state/level_datei.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_zeilen.h"
#include "buildings/gebaeude_errichten.h"
#include "land/richtungen.h"
#include "vehicles/strassenspur.h"
#include "vehicles/zug_umgebung.h"

namespace {

using Feldpaar = std::pair<int, int>;
Feldpaar feld_von(const Fahrposition& p) { return {p.feld_x, p.feld_y}; }

class Zuege : public MitZuegen {
protected:
    // A line along y = 40 from x = 10 to 30 with a terminal whose platform is x = 10..13.
    int strecke_mit_terminal() {
        schiene(10, 40, 30, 40);
        return terminal(10, 40);
    }
    // A locomotive placed by hand, touching no field: heading `kurs`, sub-step `schritt`.
    Zug& lok(int x, int y, int kurs, int schritt = 15) {
        Zug& z = static_cast<Zug&>(fahrzeug_hinstellen(2, x, y));
        z.richtung = z.richtung_neu = z.richtung_alt = static_cast<uint8_t>((kurs << 4) | gegenrichtung(kurs));
        z.schritt = schritt;
        return z;
    }
};

TEST_F(Zuege, BoughtOnAPlatformItStandsAtTheFarEndWithStopZeroOnEveryPlatformAndTheEdgesHeld) {
    const int n = strecke_mit_terminal();
    terminal(27, 40);  // the line's far end, so every edge has a junction at both ends
    ASSERT_TRUE(bahnsteig_anlegen(n));
    Zug& z = fahrzeug_liste.neu<Zug>(10, 40, 10, 4);
    EXPECT_EQ(feld_von(z), Feldpaar(13, 40));
    EXPECT_EQ(z.richtung, OSTEN << 4 | WESTEN);
    EXPECT_EQ(z.schritt, 15);
    EXPECT_EQ(z.art, 2);
    const Haltepunkt& h = z.halte[0];
    EXPECT_EQ(std::tie(h.x[0], h.y[0], h.x[1], h.y[1], h.x[2]), std::make_tuple(10, 40, 10, 39, Haltepunkt::leer));
    // The platform's own edge and the one the train faces: both leave eastwards.
    EXPECT_EQ(knotenbelegt(knotennummer(10, 40), 1), 1);
    EXPECT_EQ(knotenbelegt(knotennummer(13, 40), 1), 1);
    EXPECT_EQ(reservierte_slots(), 4);  // two edges, each held on both ends
    EXPECT_EQ(feld(13, 40).belegt(), 1);
    // Scrapped, it leaves neither a mark nor a reservation.
    fahrzeug_liste.loeschen(z);
    EXPECT_EQ(reservierte_slots(), 0);
    EXPECT_EQ(feld(13, 40).belegt(), 0);
}

// The line ends in the open at x = 30: the edge the train faces has no junction at its far end.
TEST_F(Zuege, ScrappedOnALineIntoTheOpenItLeavesNoHoldUnlessAnotherTrainStandsThere) {
    const int n = strecke_mit_terminal();
    ASSERT_TRUE(bahnsteig_anlegen(n));
    // Another train's part on the stretch keeps it held.
    feld(22, 40).belegt_setzen(3);
    fahrzeug_liste.loeschen(fahrzeug_liste.neu<Zug>(10, 40, 10, 4));
    EXPECT_EQ(knotenbelegt(knotennummer(13, 40), 1), 1);
    EXPECT_EQ(reservierte_slots(), 1);
    feld(22, 40).belegt_setzen(0);
    Zug& z = fahrzeug_liste.neu<Zug>(10, 40, 10, 4);
    ASSERT_EQ(knotenbelegt(knotennummer(13, 40), 1), 1);
    fahrzeug_liste.loeschen(z);
    EXPECT_EQ(knotenbelegt(knotennummer(13, 40), 1), 0);
    EXPECT_EQ(reservierte_slots(), 0);
}

TEST_F(Zuege, TheKindFollowsTheLayer) {
    for (const auto& [wegart, art] : {std::pair{4, 2}, std::pair{5, 3}, std::pair{6, 4}})
        EXPECT_EQ(fahrzeug_liste.neu<Zug>(50, 50 + wegart, 15, wegart).art, art);
}

TEST_F(Zuege, SpeedDoublesAtCounts8_24_48And80UpToTheTopCode) {
    // Sub-steps per step after each of the first 60 speed calls, as runs of (value, calls).
    const auto laeufe = [this](int hoechst) {
        Zug& z = lok(60, 60, OSTEN);
        z.tempo_modell = hoechst;
        std::vector<std::pair<int, int>> r;
        for (int i = 0; i < 90; ++i) {
            z.tempo();
            if (r.empty() || r.back().first != z.schritte_je_takt) r.emplace_back(z.schritte_je_takt, 0);
            ++r.back().second;
        }
        return r;
    };
    EXPECT_EQ(laeufe(8), (std::vector<std::pair<int, int>>{{1, 7}, {2, 16}, {4, 24}, {8, 43}}));
    EXPECT_EQ(laeufe(3), (std::vector<std::pair<int, int>>{{1, 7}, {2, 16}, {3, 67}}));
}

TEST_F(Zuege, UphillTheModelsClimbCodeHoldsForTheStep) {
    Zug& z = lok(60, 60, NORDEN);
    z.modell = 10;
    z.tempo_modell = z.tempo_stufe = 8;
    feld(60, 60).wegteil_setzen(12);
    z.tempo();
    EXPECT_EQ(z.schritte_je_takt, std::max(strassenspur::tempo_code(10, 1), 1));
    feld(60, 60).tportal_setzen(1);
    z.tempo();
    EXPECT_EQ(z.schritte_je_takt, 8);
}

TEST_F(Zuege, WagonsStandInPairsStraightBehindSortedBySlot) {
    Zug& z = lok(10, 10, OSTEN);
    z.waggon_anhaengen(5, 1, 0);
    z.waggon_anhaengen(6, 4, 0);
    z.waggon_anhaengen(7, 3, 0);
    ASSERT_EQ(z.waggon_anzahl, 3);
    std::vector<std::tuple<int, int, int, int>> ist;  // slot, x, y, sub-step
    for (int i = 0; i < 3; ++i) {
        const Waggon& w = *z.waggons[static_cast<size_t>(i)];
        ist.emplace_back(w.auftrag(), w.feld_x, w.feld_y, w.schritt);
    }
    EXPECT_EQ(ist, (std::vector<std::tuple<int, int, int, int>>{{1, 9, 10, 16}, {3, 9, 10, 0}, {4, 8, 10, 16}}));
    // Six wagons ignore the track's shape; the fields are taken whole.
    for (int a : {0, 2, 5}) z.waggon_anhaengen(1, a, 0);
    std::vector<Feldpaar> felder;
    for (const auto& w : z.waggons) felder.push_back(feld_von(*w));
    EXPECT_EQ(felder, (std::vector<Feldpaar>{{9, 10}, {9, 10}, {8, 10}, {8, 10}, {7, 10}, {7, 10}}));
    EXPECT_EQ(feld(7, 10).belegt(), 3);
    // Detaching closes the gap and re-places the rest.
    z.waggon_abhaengen(0);
    EXPECT_EQ(z.waggon_anzahl, 5);
    EXPECT_EQ(z.waggons[0]->auftrag(), 1);
    EXPECT_EQ(feld(7, 10).belegt(), 3);
    EXPECT_EQ(feld_von(*z.waggons[4]), Feldpaar(7, 10));
    EXPECT_EQ(z.waggons[5], nullptr);
}

TEST_F(Zuege, WagonsPlacedAtTheMapsEdgeStayOnTheMap) {
    Zug& z = lok(1, 10, OSTEN);
    for (int a = 0; a < 4; ++a) z.waggon_anhaengen(1, a, 0);
    for (const auto& w : z.waggons)
        if (w) EXPECT_EQ(feld_von(*w), Feldpaar(0, 10));
}

TEST_F(Zuege, AReversedTrainTakesTheRecordsOfItsPartsFromTheOtherEnd) {
    struct Fall {
        int wagen;
        std::vector<Feldpaar> felder;  // the wagons' logical fields after the reversal
        std::vector<int> schritte;
        Feldpaar lok;
        int lok_schritt;
    };
    // Locomotive at (20, 10) heading east at sub-step 15, its wagons lined up behind (15 / 31).
    for (const Fall& f : {Fall{3, {{19, 10}, {20, 10}, {20, 10}}, {31, 15, 31}, {18, 10}, 31},
                          Fall{2, {{20, 10}, {20, 10}}, {15, 31}, {19, 10}, 15}}) {
        fahrzeug_liste.alle_loeschen();
        Zug& z = lok(20, 10, OSTEN);
        z.alt_x = 19;
        for (int a = 0; a < f.wagen; ++a) z.waggon_anhaengen(1, a, 0);
        z.waggons_aufreihen();
        z.umkehren(0);
        std::vector<Feldpaar> felder;
        std::vector<int> schritte;
        for (int i = 0; i < f.wagen; ++i) {
            felder.push_back(feld_von(*z.waggons[static_cast<size_t>(i)]));
            schritte.push_back(z.waggons[static_cast<size_t>(i)]->schritt);
        }
        EXPECT_EQ(felder, f.felder) << f.wagen;
        EXPECT_EQ(schritte, f.schritte) << f.wagen;
        EXPECT_EQ(feld_von(z), f.lok) << f.wagen;
        EXPECT_EQ(z.schritt, f.lok_schritt) << f.wagen;
        EXPECT_EQ(z.richtung >> 4, WESTEN) << f.wagen;
        EXPECT_EQ(z.umkehrungen, 1) << f.wagen;
        // Turned with gewendet set, nothing moves.
        z.gewendet = 1;
        z.umkehren(0);
        EXPECT_EQ(feld_von(z), f.lok) << f.wagen;
        EXPECT_EQ(z.umkehrungen, 1) << f.wagen;
    }
}

TEST_F(Zuege, ATrainWithoutWagonsTurnsInPlaceAndKeepsTheMarkItStandsOn) {
    Zug& z = lok(20, 10, OSTEN);
    feld(20, 10).belegt_setzen(3);
    z.route.vorne_einfuegen(4, 1);
    z.umkehren(0);
    EXPECT_EQ(z.richtung, WESTEN << 4 | OSTEN);
    EXPECT_TRUE(z.route.ist_leer());
    EXPECT_EQ(feld(20, 10).belegt(), 3);
}

TEST_F(Zuege, TheHeadOnTestTurnsABlockedTrainButNeverATruck) {
    strecke_mit_terminal();
    Zug& z = lok(20, 40, OSTEN);
    z.spur = 1;
    feld(21, 40).belegt_setzen(3);
    // A truck waiting on the field ahead, facing the train, blocked at sub-step 15.
    Fahrzeug& lkw = fahrzeug_hinstellen(Fahrzeug::art_lkw, 21, 40);
    lkw.richtung = WESTEN << 4 | OSTEN;
    lkw.schritt = 15;
    lkw.spur = 1;
    EXPECT_EQ(z.weg_frei(), 0);
    EXPECT_EQ(lkw.richtung, WESTEN << 4 | OSTEN);
    fahrzeug_liste.loeschen(lkw);
    Zug& gegen = lok(21, 40, WESTEN);
    gegen.spur = 1;
    EXPECT_EQ(z.weg_frei(), 1);
    EXPECT_EQ(gegen.richtung >> 4, OSTEN);
    EXPECT_EQ(gegen.umkehrungen, 1);
}

TEST_F(Zuege, TurningOffAPlatformDoesNothing) {
    strecke_mit_terminal();
    Zug& z = lok(20, 40, OSTEN);
    z.wenden();
    EXPECT_EQ(feld_von(z), Feldpaar(20, 40));
    EXPECT_EQ(z.richtung >> 4, OSTEN);
}

TEST_F(Zuege, TurningOnAPlatformJumpsToItsOtherEndFacingOut) {
    const int n = strecke_mit_terminal();
    Zug& z = fahrzeug_liste.neu<Zug>(10, 40, 10, 4);  // at (13, 40) facing east
    z.waggon_anhaengen(1, 0, 0);
    z.richtung = WESTEN << 4 | OSTEN;
    (void)n;
    z.wenden();
    EXPECT_EQ(feld_von(z), Feldpaar(10, 40));
    EXPECT_EQ(z.richtung, WESTEN << 4 | OSTEN);
    EXPECT_EQ(feld(13, 40).belegt(), 0);
    EXPECT_EQ(feld(10, 40).belegt(), 3);
    EXPECT_EQ(feld_von(*z.waggons[0]), Feldpaar(11, 40));
    EXPECT_EQ(z.waggons[0]->schritt, 15);
}

// Unloading and loading on one terminal that both stops name, so the train stands at each.
class ZugAmHalt : public Zuege {
protected:
    void SetUp() override {
        Zuege::SetUp();
        station = &bahnhof(strecke_mit_terminal());
        z = &fahrzeug_liste.neu<Zug>(10, 40, 10, 4);
        for (int s = 0; s < 3; ++s) {
            z->halte[static_cast<size_t>(s)].x[0] = 10;
            z->halte[static_cast<size_t>(s)].y[0] = 40;
        }
        z->halteanzahl = 3;
    }
    void auftrag(int halt, int slot, int produkt) {
        z->ladeauftraege[static_cast<size_t>(halt)][static_cast<size_t>(slot)].produkt = static_cast<uint8_t>(produkt);
    }
    // Loading at stop `halt`, unloading on arrival at it.
    int laden(int halt) {
        z->letzter_halt = halt;
        return z->beladen_am_halt();
    }
    void entladen(int halt) {
        z->aktueller_halt = halt;
        z->entladen_am_halt();
    }
    std::vector<std::tuple<int, int, int>> waggons() const {  // slot, product, load
        std::vector<std::tuple<int, int, int>> v;
        for (int i = 0; i < z->waggon_anzahl; ++i) {
            const Waggon& w = *z->waggons[static_cast<size_t>(i)];
            v.emplace_back(w.auftrag(), w.produkt, w.menge);
        }
        return v;
    }
    using Waggons = std::vector<std::tuple<int, int, int>>;
    using Lieferungen = std::vector<std::pair<int, int>>;

    Testbahnhof* station = nullptr;
    Zug* z = nullptr;
};

TEST_F(ZugAmHalt, AWagonLoadedForALegIsUnloadedWhereTheOrderEnds) {
    auftrag(0, 2, 3);
    station->vorrat[3] = 5;
    EXPECT_EQ(laden(0), 1);
    EXPECT_EQ(waggons(), (Waggons{{2, 3, 1}}));
    EXPECT_EQ(station->vorrat[3], 4);
    entladen(1);
    EXPECT_EQ(waggons(), Waggons{});
    EXPECT_EQ(station->angenommen, (Lieferungen{{3, 1}}));
}

TEST_F(ZugAmHalt, TheSameOrderAtTheNextStopPassesTheWagonThrough) {
    auftrag(0, 2, 3);
    auftrag(1, 2, 3);
    station->vorrat[3] = 5;
    laden(0);
    entladen(1);
    EXPECT_EQ(laden(1), 1);
    EXPECT_EQ(waggons(), (Waggons{{2, 3, 1}}));
    EXPECT_EQ(station->vorrat[3], 4);  // not topped up
    EXPECT_TRUE(station->angenommen.empty());
    entladen(2);
    EXPECT_EQ(station->angenommen, (Lieferungen{{3, 1}}));
}

TEST_F(ZugAmHalt, WagonsOfOneProductAreHandedOverInOneCallAndEmptyOnesAddNothing) {
    auftrag(0, 0, 3);
    auftrag(0, 3, 3);
    auftrag(0, 1, 4);
    station->vorrat[3] = 2;
    laden(0);
    EXPECT_EQ(waggons(), (Waggons{{0, 3, 1}, {1, 4, 0}, {3, 3, 1}}));
    entladen(1);
    EXPECT_EQ(station->angenommen, (Lieferungen{{3, 2}}));
}

TEST_F(ZugAmHalt, TheWaitMarkHoldsTheTrainUntilEveryWagonIsFull) {
    auftrag(0, 0, 3);
    z->halt_haken[0] = 1;
    EXPECT_EQ(laden(0), 0);
    EXPECT_EQ(laden(0), 0);
    station->vorrat[3] = 1;
    EXPECT_EQ(laden(0), 1);
    // Without the mark it leaves at once, loaded or not; without wagons the mark asks for nothing.
    auftrag(0, 0, 255);
    z->halt_haken[0] = 0;
    auftrag(0, 1, 5);
    EXPECT_EQ(laden(0), 1);
    z->halt_haken[0] = 1;
    auftrag(0, 1, 255);
    EXPECT_EQ(laden(0), 1);
    EXPECT_EQ(z->waggon_anzahl, 0);
}

TEST_F(ZugAmHalt, AWagonNoOrderNamesIsUnloadedByTheSecondPass) {
    z->waggon_anhaengen(12, 4, 0);
    z->waggons[0]->menge = 1;
    entladen(1);
    EXPECT_EQ(waggons(), Waggons{});
    EXPECT_EQ(station->angenommen, (Lieferungen{{12, 1}}));
}

TEST_F(ZugAmHalt, ARivalsTrainIsNamedToTheStationOnlyWhileItUnloads) {
    struct Merker : Testbahnhof {
        using Testbahnhof::Testbahnhof;
        int ware_annehmen(int produkt, int menge, int teile) override {
            gesehen = liefernder_zug;
            return Testbahnhof::ware_annehmen(produkt, menge, teile);
        }
        Fahrzeug* gesehen = nullptr;
    };
    auto m = std::make_unique<Merker>(station->x, station->y);
    m->typ = station->typ;
    Merker& merker = *m;
    liste().gebaeude[static_cast<size_t>(feld(10, 40).geb_num())] = std::move(m);
    z->besitzer = 1;
    z->waggon_anhaengen(12, 4, 0);
    z->waggons[0]->menge = 1;
    entladen(1);
    EXPECT_EQ(merker.gesehen, z);
    EXPECT_EQ(liefernder_zug, nullptr);
}


// A line through a tunnel (mouths 30 and 34) straight onto a bridge over a road (ends 36 and 40),
// between terminals at 14 and 55 on row 22 of the way-building fixture.
class ZugSpielstand : public MitZuegen {
protected:
    void SetUp() override {
        MitZuegen::SetUp();
        std::ifstream ein(std::string(ZARNOVEK_TEST_MAPLAB) + "/wegebau.karte", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        vorlage(text);
        ASSERT_NE(wegenetz->strassenweg_suchen(38, 15, 38, 30), 0);
        wegenetz->strasse_bauen(38, 15, 38, 30);
        wegenetz->bauart_setzen(3);
        wegenetz->tunnel_bauen(30, 22);
        ASSERT_EQ(wegenetz->bruecke_bauen_x(36, 22, 40, 22, 0), 1);
        schiene(14, 22, 29, 22);
        schiene(34, 22, 36, 22);
        schiene(40, 22, 58, 22);
        terminal(14, 22);
        terminal(55, 22);
    }
    std::vector<uint8_t> spielstand() {
        MemoryFile datei;
        BinaryWriter aus(datei);
        EXPECT_TRUE(level_schreiben(aus, spiel()));
        return datei.bytes();
    }
};

TEST_F(ZugSpielstand, ATrainSavedAcrossATunnelMouthAndABridgeEndRoundTripsAndRunsOnAlike) {
    Zug& z = fahrzeug_liste.neu<Zug>(14, 22, 10, 4);
    Fahrplanhalt a{14, 22}, b{55, 22};
    a.produkte = {1, 2, 3, 4, 5, 6};
    fahrplan_setzen(z, {a, b});
    // Run until a wagon stands on the east tunnel mouth and another part on the bridge's west end.
    const auto auf = [](const Fahrposition& p, int x) { return p.feld_x == x && p.feld_y == 22; };
    int schritt = 0;
    for (; schritt < 2000; ++schritt) {
        fahrzeug_liste.alle_takten();
        bool mund = false, ende = auf(z, 36);
        for (int i = 0; i < z.waggon_anzahl; ++i) {
            mund |= auf(*z.waggons[static_cast<size_t>(i)], 34);
            ende |= auf(*z.waggons[static_cast<size_t>(i)], 36);
        }
        if (mund && ende && z.waggon_anzahl == 6) break;
    }
    ASSERT_LT(schritt, 2000);
    const std::vector<uint8_t> gespeichert = spielstand();
    // Running on from here, with the generator seeded as after a load.
    platform::zufall_start(5);
    for (int i = 0; i < 800; ++i) fahrzeug_liste.alle_takten();
    const std::vector<uint8_t> weiter = spielstand();
    const std::vector<std::string> zeilen = fahrzeug_zeilen();

    ASSERT_TRUE(level_einlesen(gespeichert, spiel(), Ladeart::spielstand, false));
    EXPECT_EQ(spielstand(), gespeichert);
    platform::zufall_start(5);
    for (int i = 0; i < 800; ++i) fahrzeug_liste.alle_takten();
    EXPECT_EQ(fahrzeug_zeilen(), zeilen);
    EXPECT_EQ(spielstand(), weiter);
}

}  // namespace
