// A long run of road traffic: some hundreds of trucks between the terminals of a road grid with
// junctions, dead ends, two bridges over roads and a tunnel through a ridge, and a city's cars on its
// streets. At every step each road vehicle holds exactly its one mark; once every vehicle is deleted
// no lane bit, tunnel flag, deck mask, count or reservation is left.
#include <vector>

#include "cities/staedte_umgebung.h"
#include "land/karte.h"
#include "land/knoten.h"
#include "land/wegenetz.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/lkw_kauf.h"
#include "vehicles/stadtauto.h"
#include "vehicles/strassenspur.h"

namespace {

namespace ss = strassenspur;

// The fields the traffic can reach: the road grid with the tunnel road, and the city's area.
struct Bereich {
    int x1, y1, x2, y2;
};
constexpr Bereich bereiche[] = {{9, 18, 91, 71}, {76, 76, 104, 104}};

// A ridge at height 5 over columns 31..34 across rows 63..71: a road along y = 67 tunnels through it.
constexpr const char* gelaende = R"(alle hoehe 4
bereich 30 63 8 9
ebene hoehe
45555444
45555444
45555444
45555444
45555444
45555444
45555444
45555444
45555444
)";

class Strassenverkehr : public MitStaedten {
protected:
    void SetUp() override {
        MitStaedten::SetUp();
        vorlage(gelaende);
        spiel().opt_stadtverkehr = 1;
        spiel().geld[0] = 100'000'000;
        wegenetz->bauart_setzen(2);
    }
    void ziehen(int x1, int y1, int x2, int y2) {
        ASSERT_NE(wegenetz->strassenweg_suchen(x1, y1, x2, y2), 0) << x1 << " " << y1 << " " << x2 << " " << y2;
        wegenetz->strasse_bauen(x1, y1, x2, y2);
    }
    static bool strassenfahrzeug(const Fahrzeug& f) {
        return f.art == Fahrzeug::art_lkw || f.art == Fahrzeug::art_stadtauto;
    }

    // What the vehicles on a field hold, by the rule they release it with: the count on a junction
    // that counts, lanes summed (two on one lane show as a wrong value), the deck's lanes, the tunnel
    // lanes.
    struct Soll {
        int belegt = 0, deck = 0, tunnel = 0;
        int geprueft = -1;  // the step that last compared the field
    };
    std::vector<Soll> soll = std::vector<Soll>(static_cast<size_t>(karten_groesse * karten_groesse));
    std::vector<std::pair<int, int>> jetzt, vorher;

    void eintragen(const Fahrzeug& f) {
        const int x = f.feld_x, y = f.feld_y;
        const Feld& fd = feld(x, y);
        Soll& s = soll[feld_index(x, y)];
        const bool stadtauto = f.art == Fahrzeug::art_stadtauto;
        ASSERT_FALSE(f.im_tunnel == 1 && !fd.tunnel()) << x << " " << y;
        if (f.im_tunnel == 1 || fd.tportal()) s.tunnel += f.spur;
        if (f.im_tunnel == 1 || fd.tportal()) return;
        if (fd.knoten() && (stadtauto || ss::terminal_art(x, y) == 0))
            s.belegt = (s.belegt + 1) & 3;
        else if (fd.brueckenende() || !(f.auf_bruecke == 1 && fd.bridge()))
            s.belegt += f.spur;
        else
            s.deck += f.spur;
    }
    void feld_pruefen(int x, int y, int schritt) {
        Soll& s = soll[feld_index(x, y)];
        if (s.geprueft == schritt) return;
        s.geprueft = schritt;
        ASSERT_EQ(ss::belegt(x, y), s.belegt) << "step " << schritt << " field " << x << " " << y;
        if (feld(x, y).bridge()) ASSERT_EQ(ss::deck(x, y), s.deck) << "step " << schritt << " deck " << x << " " << y;
        const int tunnel = (ss::tunnelspur_belegt(x, y, 1) ? 1 : 0) + (ss::tunnelspur_belegt(x, y, 2) ? 2 : 0);
        ASSERT_EQ(tunnel, s.tunnel) << "step " << schritt << " tunnel " << x << " " << y;
    }
    // A mark changes only where a vehicle stands or stood a step before: those fields every step, the
    // whole area now and then, for anything written elsewhere.
    void marken_pruefen(int schritt, bool ganz) {
        jetzt.clear();
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            if (!strassenfahrzeug(*f) || !f->haelt_marke) continue;
            eintragen(*f);
            jetzt.emplace_back(f->feld_x, f->feld_y);
        }
        if (ganz) {
            for (const Bereich& b : bereiche)
                for (int x = b.x1; x <= b.x2; ++x)
                    for (int y = b.y1; y <= b.y2; ++y) feld_pruefen(x, y, schritt);
        } else {
            for (const auto* liste : {&jetzt, &vorher})
                for (const auto& [x, y] : *liste) feld_pruefen(x, y, schritt);
        }
        for (const auto& [x, y] : jetzt) soll[feld_index(x, y)] = Soll{0, 0, 0, schritt};
        std::swap(jetzt, vorher);
    }
};

TEST_F(Strassenverkehr, EveryVehicleHoldsOneMarkAndNoneIsLeftAfterThem) {
    // The grid: five roads along x, five along y, three dead ends; a bridge along x over the column at
    // x = 30 and one over the column at x = 70, with roads led to their ends; a road along y = 67
    // through the ridge's tunnel, joined to the grid at both ends.
    for (int y : {20, 30, 40, 50, 60}) ziehen(10, y, 90, y);
    for (int x : {10, 30, 50, 70, 90}) ziehen(x, 20, x, 60);
    ziehen(20, 30, 20, 36);
    ziehen(44, 40, 44, 46);
    ziehen(80, 50, 80, 56);
    ASSERT_EQ(wegenetz->bruecke_bauen_x(27, 25, 33, 25, 0), 1);
    ziehen(10, 25, 26, 25);
    ziehen(34, 25, 50, 25);
    ASSERT_EQ(wegenetz->bruecke_bauen_x(67, 45, 73, 45, 0), 1);
    ziehen(50, 45, 66, 45);
    ziehen(74, 45, 90, 45);
    wegenetz->tunnel_bauen(30, 67);
    ASSERT_TRUE(feld(30, 67).tportal() && feld(34, 67).tportal() && feld(32, 67).tunnel());
    ziehen(10, 60, 10, 67);
    ziehen(10, 67, 29, 67);
    ziehen(35, 67, 50, 67);
    ziehen(50, 60, 50, 67);
    // Truck terminals facing the roads: north of the first road and south of the last, on both sides
    // of the middle one and of the tunnel road.
    std::vector<std::pair<int, int>> terminals;
    const auto terminal = [&](int typ, int x, int y) {
        if (bauen(typ, x, y) > 0) terminals.emplace_back(x, y);
    };
    for (int x = 12; x <= 88; x += 4) {
        terminal(2, x, 19);
        terminal(0, x, 61);
        terminal(2, x, 39);
        terminal(0, x, 41);
    }
    for (int x : {14, 18, 22, 26, 38, 42, 46}) {
        terminal(2, x, 66);
        terminal(0, x, 68);
    }
    // On the roads led to the bridges, so that trucks cross the decks.
    for (int x : {14, 18, 22, 38, 42, 46}) {
        terminal(2, x, 24);
        terminal(0, x, 26);
        terminal(2, x + 40, 44);
        terminal(0, x + 40, 46);
    }
    ASSERT_GE(terminals.size(), 80u);
    // A city with its cars.
    ASSERT_GE(gruenden(90, 90, 3, 7), 0);
    Stadt& stadt = *staedte().stadt_nummer(1);
    for (int i = 0; i < 150; ++i) stadt.stadtauto_erzeugen();

    platform::zufall_start(11);
    int lkws = 0;
    constexpr int schritte = 100'000, kaufzeit = 10'000, lkw_ziel = 200;
    bool tunnel_befahren = false, deck_befahren = false;
    for (int schritt = 0; schritt < schritte; ++schritt) {
        // Trucks are bought as terminals come free, each with its own terminal and a random other.
        if (schritt < kaufzeit && schritt % 50 == 0)
            for (size_t i = 0; i < terminals.size() && lkws < lkw_ziel; ++i) {
                const auto [x, y] = terminals[i];
                if (!lkw_kaufen(x, y, 0).empty()) continue;
                ++lkws;
                const auto [zx, zy] = terminals[static_cast<size_t>(platform::zufall()) % terminals.size()];
                fahrplan_setzen(*fahrzeug_liste.fahrzeuge.front(), {Fahrplanhalt{x, y}, Fahrplanhalt{zx, zy}});
            }
        fahrzeug_liste.alle_takten();
        marken_pruefen(schritt, schritt % 256 == 0);
        if (HasFatalFailure()) return;
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            tunnel_befahren |= f->art == Fahrzeug::art_lkw && f->im_tunnel == 1;
            deck_befahren |= f->art == Fahrzeug::art_lkw && f->auf_bruecke == 1;
        }
    }
    EXPECT_EQ(lkws, lkw_ziel);
    EXPECT_TRUE(tunnel_befahren);
    EXPECT_TRUE(deck_befahren);
    int gefahren = 0;
    for (const auto& f : fahrzeug_liste.fahrzeuge) gefahren += f->art == Fahrzeug::art_lkw && f->fahrtkosten > 0;
    // Many trucks on few terminals jam the grid in places; some still come round their timetable.
    EXPECT_GT(gefahren, 0);

    fahrzeug_liste.alle_loeschen();
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) {
            ASSERT_EQ(ss::belegt(x, y), 0) << x << " " << y;
            ASSERT_FALSE(ss::tunnelspur_belegt(x, y, 1) || ss::tunnelspur_belegt(x, y, 2));
            if (feld(x, y).bridge()) ASSERT_EQ(ss::deck(x, y), 0) << x << " " << y;
        }
    for (int n = 1; n <= knoten_hoechstzahl; ++n)
        if (const Knoten* k = wegenetz->knoten[static_cast<size_t>(n)].get())
            for (uint8_t b : k->belegt) ASSERT_EQ(b, 0) << "junction " << n;
}

}  // namespace
