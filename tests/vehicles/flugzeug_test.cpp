// Aircraft between airports on an open map: flight paths by the table of cases, the departure and
// landing runs with the airport's parking and runway words, the holding circuit, and the edge.
#include <vector>

#include "buildings/flughafen.h"
#include "vehicles/fahrzeug_umgebung.h"
#include "vehicles/feldmarken.h"
#include "vehicles/flugzeug.h"

namespace {

using Feldliste = std::vector<std::pair<int, int>>;

// Walks the pair list from kopf along naechstes and copies each (a, b) into a vector in list
// order. An empty list gives an empty vector, which the callers reject or simply iterate over.
Feldliste felder(const Paarliste& l) {
    Feldliste v;
    for (const Paarliste::Paar* p = l.kopf; p != nullptr; p = p->naechstes) v.emplace_back(p->a, p->b);
    return v;
}

// Each case checks five things: the path is not empty, it ends at T, it begins with the listed
// fields, each field lies one orthogonal step from the one before (starting from S), and every
// field is on the map. Case 1 (S equals T) skips the step check, because its only field is S
// itself.
TEST(Flugweg, EveryCaseIsContiguousStartsNextToSAndEndsAtT) {
    struct Fall {
        int sx, sy, tx, ty;
        Feldliste anfang;  // the first fields expected
    };
    // For example, from (50,50) to (51,60) the path must open (51,50), (52,50), (52,51): east
    // twice, then south. From (50,50) to (50,40) it opens straight north with (50,49), (50,48).
    const Fall faelle[] = {
        {50, 50, 50, 50, {{50, 50}}},
        {50, 50, 50, 40, {{50, 49}, {50, 48}}},
        {50, 50, 50, 60, {{51, 50}, {51, 51}}},
        {50, 50, 40, 50, {{49, 50}}},
        {50, 50, 60, 50, {{51, 50}}},
        {50, 50, 40, 40, {{49, 50}}},
        {50, 50, 60, 40, {{51, 50}}},
        {50, 50, 40, 60, {{49, 50}}},
        {50, 50, 49, 60, {{51, 50}, {51, 51}}},
        {50, 50, 60, 60, {{51, 50}, {51, 51}}},
        {50, 50, 51, 60, {{51, 50}, {52, 50}, {52, 51}}},
        {250, 3, 254, 255, {{251, 3}}},
        {255, 0, 255, 255, {{255, 1}}},  // the column east of S lies off the map
        {255, 0, 254, 255, {{255, 1}}},
    };
    for (const Fall& f : faelle) {
        Paarliste weg;
        Flugzeug::flugweg(f.sx, f.sy, f.tx, f.ty, weg);
        const Feldliste v = felder(weg);
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v.back(), std::pair(f.tx, f.ty)) << f.tx << "," << f.ty;
        // The prefix is cut to the shorter of the path and the expected list, so a path shorter
        // than the expected list is compared only as far as it reaches.
        EXPECT_EQ(Feldliste(v.begin(), v.begin() + static_cast<long>(std::min(v.size(), f.anfang.size()))), f.anfang)
            << f.tx << "," << f.ty;
        std::pair<int, int> vorher{f.sx, f.sy};
        for (const auto& p : v) {
            // The step test is the Manhattan distance to the previous field. It is skipped when S
            // equals T, since that path's only field is S itself.
            if (f.sx != f.tx || f.sy != f.ty) EXPECT_EQ(std::abs(p.first - vorher.first) + std::abs(p.second - vorher.second), 1);
            EXPECT_TRUE(auf_der_karte(p.first, p.second));
            vorher = p;
        }
    }
    // Off the map: S and T are held at the edge.
    Paarliste weg;
    // Here S (y -5) and T (y 270) both lie off the map. Only on-map fields are checked, not
    // contiguity or the end field.
    Flugzeug::flugweg(100, -5, 100, 270, weg);
    for (const auto& p : felder(weg)) EXPECT_TRUE(auf_der_karte(p.first, p.second));
}

class Flugzeuge : public MitFahrzeugen {
protected:
    // Airports are placed through station, so their whole footprint carries their building number
    // and code 32.
    Flughafen& flughafen(int nummer, int x, int y) { return station<Flughafen>(nummer, 32, x, y); }
    // Assigns the pairs in order to stops 0, 1, …; halt raises halteanzahl to the list's length.
    static void halte(Fahrzeug& f, std::initializer_list<std::pair<int, int>> h) {
        int i = 0;
        for (const auto& [x, y] : h) halt(f, i++, x, y);
    }
};

TEST_F(Flugzeuge, SpotOneRollsToTheRunwayAndLeavesFromTheDeparturePoint) {
    Flughafen& a = flughafen(5, 40, 100);
    flughafen(6, 40, 30);
    Flugzeug& f = fahrzeug_liste.neu<Flugzeug>(40, 100, 22);
    halte(f, {{40, 100}, {40, 30}});
    // The buy puts the aircraft on spot 1, two fields east and south of the airport's origin, and
    // reserves that spot.
    EXPECT_EQ(std::pair(int{f.feld_x}, int{f.feld_y}), std::pair(42, 102));
    EXPECT_EQ(a.belegung, 1);
    // The spot, east to the runway, south to its end, a pause, then north past the airport.
    const Feldliste lauf{{42, 102}, {43, 102}, {44, 102}, {44, 103}, {44, 104}, {44, 103}, {44, 102},
                         {44, 101}, {44, 100}, {44, 99},  {44, 98},  {44, 97},  {44, 96},  {44, 95}};
    Feldliste gesehen;
    int hoechste = 0;
    // The loop runs until the aircraft reaches phase 1 or 20000 ticks pass. After every tick, the
    // airport's belegung and zustand must equal what flughafen_worte derives from the aircraft.
    // Fields are logged only in phase 0 while not loading, and a repeat of the last logged field
    // is skipped.
    for (int i = 0; i < 20000 && f.flugphase != 1; ++i) {
        fahrzeug_liste.alle_takten();
        ASSERT_EQ(std::pair(a.belegung, a.zustand), flughafen_worte(a)) << "step " << i;
        if (f.flugphase == 0 && f.am_laden == 0 && (gesehen.empty() || gesehen.back() != std::pair(int{f.feld_x}, int{f.feld_y})))
            gesehen.emplace_back(f.feld_x, f.feld_y);
        hoechste = std::max(hoechste, static_cast<int>(f.flughoehe));
    }
    ASSERT_EQ(f.flugphase, 1);
    // The loop exits as soon as phase 1 begins, before that field is logged, so it is added here.
    gesehen.emplace_back(f.feld_x, f.feld_y);
    EXPECT_EQ(gesehen, lauf);
    EXPECT_EQ(std::pair(a.belegung, a.zustand), std::pair(0, 0));
    // The highest altitude seen must stay at or under 136, and the aircraft must be airborne when
    // phase 1 starts.
    EXPECT_LE(hoechste, 136);
    EXPECT_GT(f.flughoehe, 0.0);
}

TEST_F(Flugzeuge, TwoLandAtOneAirportAndAThirdCirclesUntilASpotIsFree) {
    Flughafen& a = flughafen(5, 40, 100);
    Flughafen& b = flughafen(6, 40, 40);
    std::vector<Flugzeug*> alle;
    for (int i = 0; i < 2; ++i) {
        Flugzeug& f = fahrzeug_liste.neu<Flugzeug>(40, 100, 22);
        halte(f, {{40, 100}, {40, 40}});
        alle.push_back(&f);
    }
    EXPECT_EQ(alle[0]->parkplatz, 1);
    EXPECT_EQ(alle[1]->parkplatz, 2);
    // A third with both spots taken reserves nothing: the word stays 3.
    Flugzeug& dritter = fahrzeug_liste.neu<Flugzeug>(40, 100, 22);
    // Spots add up as in flughafen_worte (1 + 2 = 3), so a third aircraft adds nothing.
    EXPECT_EQ(a.belegung, 3);
    EXPECT_FALSE(dritter.platz_gehalten);
    halte(dritter, {{40, 100}, {40, 40}});
    // The first two stay at B (waiting value), so the third finds B busy.
    for (Flugzeug* f : alle) f->halt_wert[1] = 1;
    bool gekreist = false;
    int geparkt = 0;
    // Ends once the third has been seen in phase 3 (circling) and then reaches phase 4.
    for (int i = 0; i < 60000 && !(gekreist && dritter.flugphase == 4); ++i) {
        fahrzeug_liste.alle_takten();
        ASSERT_EQ(std::pair(a.belegung, a.zustand), flughafen_worte(a)) << "step " << i;
        ASSERT_EQ(std::pair(b.belegung, b.zustand), flughafen_worte(b)) << "step " << i;
        ASSERT_LE(b.belegung, 3);
        if (dritter.flugphase == 3) gekreist = true;
        geparkt = 0;
        // Counts aircraft on B's spots: with B at origin (40,40), spot p lies at (42, 41 + p).
        for (Flugzeug* f : alle) geparkt += f->feld_x == 42 && f->feld_y >= 42 && f->feld_y <= 43;
        // The halt_wert check makes the release happen only once.
        if (gekreist && geparkt == 2 && alle[0]->halt_wert[1] == 1) {
            // Let the first one leave: the third lands on its spot.
            alle[0]->halt_wert[1] = 0;
            alle[0]->am_halt_bleiben = 0;
        }
    }
    EXPECT_TRUE(gekreist);
    EXPECT_EQ(dritter.flugphase, 4);
    // The third aircraft takes the freed spot, so its field is again (42, 41 + parkplatz).
    EXPECT_EQ(std::pair(int{dritter.feld_x}, int{dritter.feld_y}), std::pair(42, 41 + dritter.parkplatz));
    // Deleting every vehicle must give up every spot and runway hold.
    fahrzeug_liste.alle_loeschen();
    EXPECT_EQ(std::pair(a.belegung, a.zustand), std::pair(0, 0));
    EXPECT_EQ(std::pair(b.belegung, b.zustand), std::pair(0, 0));
}

TEST_F(Flugzeuge, AnAirportAtTheMapsEdgeKeepsEveryFieldOnTheMap) {
    Flughafen& oben = flughafen(5, 251, 0);
    Flughafen& unten = flughafen(6, 100, 251);
    Flugzeug& f = fahrzeug_liste.neu<Flugzeug>(251, 0, 23);
    halte(f, {{251, 0}, {100, 251}});
    bool gelandet = false;
    for (int i = 0; i < 60000 && !gelandet; ++i) {
        fahrzeug_liste.alle_takten();
        ASSERT_EQ(std::pair(oben.belegung, oben.zustand), flughafen_worte(oben)) << "step " << i;
        ASSERT_EQ(std::pair(unten.belegung, unten.zustand), flughafen_worte(unten)) << "step " << i;
        // The feld_y test keeps phase 4 at the start airport (y 0) from counting as the landing.
        gelandet = f.flugphase == 4 && f.feld_y > 200;
    }
    EXPECT_TRUE(gelandet);
    EXPECT_EQ(std::pair(int{f.feld_x}, int{f.feld_y}), std::pair(102, 253));
}

TEST_F(Flugzeuge, TheHoldingCircuitClosesOverTheApproachPointAlsoAtTheEdges) {
    for (const auto& [ox, oy] : {std::pair{100, 100}, {251, 100}, {100, 251}, {251, 251}}) {
        SCOPED_TRACE(testing::Message() << "airport at " << ox << "," << oy);
        // A belegung of 3 means both spots count as taken, so the approach never ends and the
        // aircraft stays on its circuit.
        flughafen(5, ox, oy).belegung = 3;  // both spots taken: it keeps circling
        // This aircraft is outside the vehicle list and is stepped directly with flugplatz_rollen.
        Flugzeug a;
        halt(a, 0, ox, oy);
        a.aktueller_halt = 0;
        a.flugphase = 3;
        a.phasenschritt = 0;
        // The start is clamped to 255. For the airport at (251,251) it is (255,255), not
        // (255,260).
        const std::pair start{std::min(ox + 4, 255), std::min(oy + 9, 255)};
        a.feld_x = static_cast<uint8_t>(start.first);
        a.feld_y = static_cast<uint8_t>(start.second);
        Feldliste kreis{start};
        std::vector<int> kurs;
        for (int i = 0; i < 20; ++i) {
            a.flugplatz_rollen();
            kreis.emplace_back(a.feld_x, a.feld_y);
            kurs.push_back(a.richtung_neu >> 4);
        }
        EXPECT_EQ(kreis.back(), start);
        EXPECT_EQ(a.phasenschritt, 0);
        EXPECT_EQ(a.flugphase, 3);
        for (size_t i = 1; i < kreis.size(); ++i) {
            const int dx = kreis[i].first - kreis[i - 1].first, dy = kreis[i].second - kreis[i - 1].second;
            ASSERT_EQ(std::abs(dx) + std::abs(dy), 1) << "step " << i - 1;
            // Each step faces the way the next one moves.
            if (i >= 2) EXPECT_EQ(kurs[i - 2], dx == 1 ? OSTEN : dx == -1 ? WESTEN : dy == 1 ? SUEDEN : NORDEN) << "step " << i - 2;
        }
    }
}

}  // namespace
