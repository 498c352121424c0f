// A long run of road traffic: trucks between the terminals of a road grid with junctions, dead ends
// and a bridge over a road, and a city's cars on its streets. At every step each road vehicle holds
// exactly its one mark; once every vehicle is deleted no mark, count or reservation is left.
#include <map>

#include "cities/staedte_umgebung.h"
#include "land/knoten.h"
#include "land/wegenetz.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/lkw_kauf.h"
#include "vehicles/stadtauto.h"
#include "vehicles/strassenspur.h"

namespace {

namespace ss = strassenspur;

// The fields the traffic can reach: the road grid and the city's area.
struct Bereich {
    int x1, y1, x2, y2;
};
constexpr Bereich bereiche[] = {{9, 18, 51, 47}, {76, 76, 104, 104}};

class Strassenverkehr : public MitStaedten {
protected:
    void SetUp() override {
        MitStaedten::SetUp();
        vorlage("alle hoehe 4");
        spiel().opt_stadtverkehr = 1;
        spiel().geld[0] = 100'000'000;
    }
    void ziehen(int x1, int y1, int x2, int y2) {
        ASSERT_NE(wegenetz->strassenweg_suchen(x1, y1, x2, y2), 0) << x1 << " " << y1 << " " << x2 << " " << y2;
        wegenetz->strasse_bauen(x1, y1, x2, y2);
    }
    static bool strassenfahrzeug(const Fahrzeug& f) {
        return f.art == Fahrzeug::art_lkw || f.art == Fahrzeug::art_stadtauto;
    }

    // Where the vehicles stand: per field, the lanes of those on plain fields and the number of those
    // on junctions (a truck on its terminal holds a lane).
    struct Erwartet {
        int spuren = 0, anzahl = 0;
    };
    void marken_pruefen(int schritt) {
        std::map<std::pair<int, int>, Erwartet> felder;
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            if (!strassenfahrzeug(*f) || !f->haelt_marke) continue;
            ASSERT_EQ(f->im_tunnel, 0);
            Erwartet& e = felder[{f->feld_x, f->feld_y}];
            e.spuren |= f->spur;
            ++e.anzahl;
        }
        for (const Bereich& b : bereiche)
        for (int x = b.x1; x <= b.x2; ++x)
            for (int y = b.y1; y <= b.y2; ++y) {
                const auto it = felder.find({x, y});
                const Erwartet e = it == felder.end() ? Erwartet{} : it->second;
                const Feld& fd = feld(x, y);
                const bool zaehlt = fd.knoten() && !(ss::terminal_art(x, y) == 1);
                const int soll = zaehlt ? e.anzahl & 3 : e.spuren;
                ASSERT_EQ(ss::belegt(x, y), soll) << "step " << schritt << " field " << x << " " << y;
                ASSERT_FALSE(ss::tunnelspur_belegt(x, y, 1) || ss::tunnelspur_belegt(x, y, 2));
            }
    }
};

TEST_F(Strassenverkehr, EveryVehicleHoldsOneMarkAndNoneIsLeftAfterThem) {
    // The grid: three roads along x, three along y, two dead ends, and a bridge along x over the middle
    // column with roads led to its ends.
    for (int y : {20, 30, 40}) ziehen(10, y, 50, y);
    for (int x : {10, 30, 50}) ziehen(x, 20, x, 40);
    ziehen(20, 30, 20, 36);
    ziehen(44, 40, 44, 46);
    ASSERT_EQ(wegenetz->bruecke_bauen_x(27, 25, 33, 25, 0), 1);
    ziehen(10, 25, 26, 25);
    ziehen(34, 25, 50, 25);
    // Truck terminals north of the first road and south of the last, all facing the road.
    std::vector<std::pair<int, int>> terminals;
    for (int x = 12; x <= 48; x += 4) {
        if (bauen(2, x, 19) > 0) terminals.emplace_back(x, 19);
        if (bauen(0, x, 41) > 0) terminals.emplace_back(x, 41);
    }
    ASSERT_GE(terminals.size(), 16u);
    // A city with its cars.
    ASSERT_GE(gruenden(90, 90, 3, 7), 0);
    Stadt& stadt = *staedte().stadt_nummer(1);
    for (int i = 0; i < 120; ++i) stadt.stadtauto_erzeugen();

    platform::zufall_start(11);
    int lkws = 0;
    constexpr int schritte = 20'000, kaufzeit = 4'000, lkw_ziel = 60;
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
        marken_pruefen(schritt);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(lkws, lkw_ziel);
    int gefahren = 0;
    for (const auto& f : fahrzeug_liste.fahrzeuge) gefahren += f->art == Fahrzeug::art_lkw && f->fahrtkosten > 0;
    // Sixty trucks on twenty terminals jam the grid in places; some still come round their timetable.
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
