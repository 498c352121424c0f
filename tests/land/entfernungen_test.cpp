// Shortest distances over the junction graph, the open list's order and the reservation of edges.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "entfernungen_referenz.h"
#include "land/feld.h"
#include "land/wegenetz.h"

namespace {

// The network lives on the heap and is made anew for each test.
class Entfernungen : public ::testing::Test {
protected:
    Wegenetz& netz() { return *netz_; }
    // Gives each listed number an empty junction record; numbers left out have none, so knoten_bei
    // returns null for them.
    void anlegen(std::initializer_list<int> nummern) {
        for (int n : nummern) netz().knoten[static_cast<size_t>(n)] = std::make_unique<Knoten>();
    }
    // An edge from a's slot sa to b's slot sb.
    void kante(int a, int sa, int b, int sb, int laenge) { netz().knoten_verbinden(a, sa, b, sb, laenge, 0); }
    const Knotenzustand& z(int n) { return netz().zustand[static_cast<size_t>(n)]; }
    void erwarten(int n, int entfernung, int vorgaenger, int slot) {
        EXPECT_EQ(z(n).entfernung, entfernung) << "junction " << n;
        EXPECT_EQ(z(n).vorgaenger, vorgaenger) << "junction " << n;
        EXPECT_EQ(z(n).vorgaenger_slot, slot) << "junction " << n;
    }

private:
    std::unique_ptr<Wegenetz> netz_ = std::make_unique<Wegenetz>();
};

TEST_F(Entfernungen, StartIsSettledAtZeroAndUnconnectedJunctionsStayUnreached) {
    anlegen({5, 6, 7, 9});
    kante(5, 1, 6, 3, 4);
    kante(6, 2, 7, 0, 3);
    netz().entfernungen_berechnen(5);
    // The start has no predecessor, so vorgaenger is 0 and the slot is -1. Junction 7 is at 4 + 3,
    // reached through 6's slot 2.
    erwarten(5, 0, 0, -1);
    erwarten(6, 4, 5, 1);
    erwarten(7, 7, 6, 2);
    erwarten(9, unerreicht, 0, -1);
    erwarten(4095, unerreicht, 0, -1);
}

TEST_F(Entfernungen, StartOfZeroOrWithoutEdgesReachesNothing) {
    anlegen({1, 2});
    kante(1, 0, 2, 2, 1);
    netz().entfernungen_berechnen(1);
    // Each search clears all state first, so the search from 0, which starts nothing, leaves even
    // 1 and 2 unreached.
    netz().entfernungen_berechnen(0);
    erwarten(1, unerreicht, 0, -1);
    erwarten(2, unerreicht, 0, -1);
    netz().entfernungen_berechnen_ohne(-4, 1);
    erwarten(2, unerreicht, 0, -1);
    anlegen({3});
    netz().entfernungen_berechnen(3);
    erwarten(3, 0, 0, -1);
    erwarten(1, unerreicht, 0, -1);
    netz().entfernungen_berechnen(700);  // a number without a record settles alone
    erwarten(700, 0, 0, -1);
}

TEST_F(Entfernungen, OfTwoEqualPathsTheOneSettledLaterWins) {
    // 1 reaches 2 and 3 at distance 2 each (2 first, by slot order); both reach 4 at 5.
    anlegen({1, 2, 3, 4});
    kante(1, 0, 2, 2, 2);
    kante(1, 1, 3, 3, 2);
    kante(2, 1, 4, 0, 3);
    kante(3, 0, 4, 3, 3);
    netz().entfernungen_berechnen(1);
    // Trace: 2 is popped first and offers 4 the key 5. Then 3 offers an equal 5, which keeps 4's
    // place but overwrites its predecessor with 3 and slot 0.
    erwarten(4, 5, 3, 0);
}

TEST_F(Entfernungen, ALoweredKeyOvertakesEntriesAheadOfIt) {
    // From 1: 2 at 1, 3 at 5, 4 at 6 first; through 2 the key of 4 falls to 3, below 3's.
    anlegen({1, 2, 3, 4, 5});
    kante(1, 0, 2, 2, 1);
    kante(1, 1, 3, 3, 5);
    kante(1, 2, 4, 0, 6);
    kante(2, 1, 4, 3, 2);
    kante(4, 1, 5, 3, 1);  // 5 hangs off 4
    kante(3, 1, 5, 0, 1);  // and off 3
    netz().entfernungen_berechnen(1);
    // 4 is popped at 3, before 3 at key 5, and offers 5 the key 4 through its slot 1.
    erwarten(4, 3, 2, 1);
    erwarten(5, 4, 4, 1);
    // 5 is settled before 3 and offers 3 the same distance: the later path wins.
    erwarten(3, 5, 5, 0);
}

TEST_F(Entfernungen, ExcludedStartLeavesOnlyOverFreeEdgesAndIsNeverEntered) {
    // 1 reaches 2 over a reserved edge of length 1 or the long way round through 3.
    anlegen({1, 2, 3});
    kante(1, 1, 2, 3, 1);
    kante(1, 2, 3, 0, 10);
    kante(2, 2, 3, 1, 1);
    // Slot 1 of junction 1 is the short edge to 2, so the excluded start must take the edge of
    // length 10 to 3.
    netz().kante_belegen(1, OSTEN);
    netz().entfernungen_berechnen_ohne(1, 1);
    erwarten(3, 10, 1, 2);
    erwarten(2, 11, 3, 1);
    netz().entfernungen_berechnen(1);
    erwarten(2, 1, 1, 1);
    // Another excluded junction: never entered, so nothing behind it either.
    netz().entfernungen_berechnen_ohne(2, 1);
    erwarten(1, unerreicht, 0, -1);
    erwarten(3, 1, 2, 2);
}

TEST_F(Entfernungen, AnEdgeToItselfIsNeverFollowedAndADanglingTargetSettlesAlone) {
    anlegen({1, 2});
    kante(1, 0, 1, 2, 1);
    netz().knoten_bei(1)->ziel[1] = 900;  // one-sided, no record at 900
    netz().knoten_bei(1)->laenge[1] = 4;
    netz().knoten_bei(1)->rueckslot[1] = 0;
    netz().entfernungen_berechnen(1);
    erwarten(1, 0, 0, -1);
    // 900 has no record, so it is settled with nothing to offer onward.
    erwarten(900, 4, 1, 1);
}

TEST_F(Entfernungen, OpenListSettlesByKeyThenByTimeOfInsertionOrLowering) {
    netz().offen_einfuegen(10, 5);
    netz().offen_einfuegen(11, 3);
    netz().offen_einfuegen(12, 5);
    netz().offen_einfuegen(13, 7);
    EXPECT_EQ(netz().offen_aktualisieren(13, 5), 1);  // lowered: behind 10 and 12
    EXPECT_EQ(netz().offen_aktualisieren(10, 5), 1);  // equal: stays where it is
    EXPECT_EQ(netz().offen_aktualisieren(11, 4), 0);  // its key is smaller
    EXPECT_EQ(netz().offen_aktualisieren(14, 5), 1);  // new
    std::vector<int> reihenfolge;
    // offen_entnehmen returns knoten 0 once the list is empty, which ends the loop.
    for (Suchknoten s = netz().offen_entnehmen(); s.knoten != 0; s = netz().offen_entnehmen())
        reihenfolge.push_back(s.knoten);
    // 11 has key 3; 10, 12, 13 and 14 all end at 5, in the order they were inserted or lowered.
    EXPECT_EQ(reihenfolge, (std::vector<int>{11, 10, 12, 13, 14}));
}

TEST_F(Entfernungen, ReservingMarksBothEndsAndReleasingClearsThem) {
    anlegen({1, 2});
    kante(1, 2, 2, 1, 3);
    netz().kante_belegen(1, SUEDEN);
    EXPECT_EQ(netz().knoten_bei(1)->belegt[2], 1);
    EXPECT_EQ(netz().knoten_bei(2)->belegt[1], 1);
    // Released from the other end, through junction 2's slot 1, the same edge is cleared at both
    // ends.
    netz().kante_freigeben(2, OSTEN);
    EXPECT_EQ(netz().knoten_bei(1)->belegt[2], 0);
    EXPECT_EQ(netz().knoten_bei(2)->belegt[1], 0);
    // A slot without an edge, and junctions 0 and 55, which have no record, change nothing.
    netz().kante_belegen(1, 3);
    netz().kante_belegen(0, SUEDEN);
    netz().kante_belegen(55, SUEDEN);
    EXPECT_EQ(netz().knoten_bei(1)->belegt, (std::array<uint8_t, 4>{}));
    // A target without a record: only the near end.
    netz().knoten_bei(1)->ziel[0] = 600;
    netz().knoten_bei(1)->rueckslot[0] = 2;
    netz().kante_belegen(1, NORDEN);
    EXPECT_EQ(netz().knoten_bei(1)->belegt[0], 1);
}

// ---------------------------------------------------------------- against the sorted list

// A random graph on some numbers: two-sided edges, self-loops, parallel edges, few distinct lengths
// (many ties), reservations, one-sided edges and targets without a record.
void zufallsgraph(Wegenetz& netz, std::mt19937& zufall, std::vector<int>& nummern) {
    netz.knoten_freigeben();
    nummern.clear();
    const int anzahl = std::uniform_int_distribution<int>(1, 120)(zufall);
    std::uniform_int_distribution<int> nummer(1, knoten_hoechstzahl);
    for (int i = 0; i < anzahl; ++i) {
        // Numbers 1 to 3 are always tried first, and the rest are drawn from the whole range. A
        // number that already has a record is not added again, so nummern stays distinct.
        const int n = i < 3 ? i + 1 : nummer(zufall);  // the lowest numbers are often in use
        if (netz.knoten_bei(n) == nullptr) {
            netz.knoten[static_cast<size_t>(n)] = std::make_unique<Knoten>();
            nummern.push_back(n);
        }
    }
    std::uniform_int_distribution<int> wahl(0, 99);
    std::uniform_int_distribution<int> slot(0, 3);
    std::uniform_int_distribution<int> laenge(1, 4);
    // welche draws an index into nummern, which needs nummern to hold at least one number.
    std::uniform_int_distribution<size_t> welche(0, nummern.size() - 1);
    for (int a : nummern)
        for (int s = 0; s < knoten_slots; ++s) {
            // For each slot, a draw below 55 makes a real connection and 55 to 64 writes a
            // one-sided edge straight into the slot. Any other draw leaves the slot as it is.
            const int w = wahl(zufall);
            Knoten& ka = *netz.knoten_bei(a);
            if (w < 55) {
                // One draw in ten connects a junction to itself, giving self-loops.
                const int b = wahl(zufall) < 10 ? a : nummern[welche(zufall)];
                netz.neu_verbinden = 1;
                // The last argument is 1 for about a fifth of the connections, whereas the kante
                // helper always passes 0.
                netz.knoten_verbinden(a, s, b, slot(zufall), laenge(zufall), wahl(zufall) < 20 ? 1 : 0);
                netz.neu_verbinden = 0;
            } else if (w < 65) {
                // Half the one-sided targets are any number in range and may have no record.
                ka.ziel[static_cast<size_t>(s)] = wahl(zufall) < 50 ? nummern[welche(zufall)] : nummer(zufall);
                ka.laenge[static_cast<size_t>(s)] = laenge(zufall);
                ka.belegt[static_cast<size_t>(s)] = static_cast<uint8_t>(wahl(zufall) < 30 ? 1 : 0);
                ka.rueckslot[static_cast<size_t>(s)] = static_cast<uint8_t>(slot(zufall));
            }
        }
}

TEST(EntfernungenReferenz, OpenListAndSortedListGiveTheSameResultOnRandomGraphs) {
    auto netz = std::make_unique<Wegenetz>();
    // The reference reads the same network, so each graph built into netz is seen by both
    // searches.
    Referenzsuche referenz(*netz);
    // A fixed seed makes every run draw the same graphs and starts.
    std::mt19937 zufall(16);
    std::vector<int> nummern;
    // Compares every junction's distance, predecessor and slot. It reports only the first mismatch
    // and returns false so the test stops there.
    const auto vergleichen = [&](const char* wie, int a, int b) {
        for (int n = 1; n <= knoten_hoechstzahl; ++n) {
            const Knotenzustand& ist = netz->zustand[static_cast<size_t>(n)];
            const Knotenzustand& soll = referenz.zustand[static_cast<size_t>(n)];
            if (ist.entfernung == soll.entfernung && ist.vorgaenger == soll.vorgaenger &&
                ist.vorgaenger_slot == soll.vorgaenger_slot)
                continue;
            ADD_FAILURE() << wie << " from " << a << " without " << b << ": junction " << n << " has "
                          << ist.entfernung << "/" << ist.vorgaenger << "/" << ist.vorgaenger_slot << ", the list gives "
                          << soll.entfernung << "/" << soll.vorgaenger << "/" << soll.vorgaenger_slot;
            return false;
        }
        return true;
    };
    for (int graph = 0; graph < 300; ++graph) {
        zufallsgraph(*netz, zufall, nummern);
        std::uniform_int_distribution<size_t> welche(0, nummern.size() - 1);
        for (int lauf = 0; lauf < 3; ++lauf) {
            const int a = nummern[welche(zufall)];
            // The first of the three runs excludes the start itself, which tests the reserved-edge
            // rule. The others exclude a random junction, which may again be the start.
            const int b = lauf == 0 ? a : nummern[welche(zufall)];
            netz->entfernungen_berechnen(a);
            referenz.entfernungen_berechnen(a);
            // Returning on the first difference keeps one broken graph from flooding the output.
            if (!vergleichen("search", a, 0)) return;
            netz->entfernungen_berechnen_ohne(a, b);
            referenz.entfernungen_berechnen_ohne(a, b);
            if (!vergleichen("search", a, b)) return;
        }
    }
}

}  // namespace
