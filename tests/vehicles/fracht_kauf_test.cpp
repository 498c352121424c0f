// Buying ships at harbours and aircraft at airports as the pointer click and the shop's buy do: the
// refusals, the reservation taken back, the vehicle on the station with its booking.
#include <iterator>
#include <string>

#include "buildings/flughafen.h"
#include "buildings/hafen.h"
#include "vehicles/fahrzeug_kauf.h"
#include "vehicles/fahrzeug_umgebung.h"
#include "vehicles/flugzeug.h"
#include "vehicles/schiff.h"

namespace {

// Harbour 5 at (10,20) and airport 6 at (40,40), with 1,000,000 in cash.
class FrachtKauf : public MitFahrzeugen {
protected:
    Hafen* hafen = nullptr;
    Flughafen* flughafen = nullptr;
    void SetUp() override {
        MitFahrzeugen::SetUp();
        hafen = &station<Hafen>(5, 34, 10, 20);
        flughafen = &station<Flughafen>(6, 32, 40, 40);
        spiel().geld[0] = 1'000'000;
    }
    // Counts the vehicles by walking the list.
    static long anzahl() { return std::distance(fahrzeug_liste.fahrzeuge.begin(), fahrzeug_liste.fahrzeuge.end()); }
};

TEST_F(FrachtKauf, AShipIsBoughtAtAFreeHarbourAndHoldsIt) {
    // The click at (11,21) lies inside the harbour. The ship appears at (11,20), its first stop is
    // the harbour's origin, and 35,000 is taken from the cash.
    ASSERT_EQ(schiff_kaufen(11, 21, 19), "");
    ASSERT_EQ(anzahl(), 1);
    const auto& s = dynamic_cast<const Schiff&>(*fahrzeug_liste.fahrzeuge.front());
    EXPECT_EQ(std::pair(int{s.feld_x}, int{s.feld_y}), std::pair(11, 20));
    EXPECT_EQ(s.halte[0].x[0], 10);
    EXPECT_EQ(hafen->belegt, 1);
    EXPECT_EQ(spiel().geld[0], 1'000'000 - 35'000);
    EXPECT_EQ(spiel().kauf_wahl[3], 0);
    // The field clicked keeps no occupation mark.
    EXPECT_EQ(feld(11, 21).belegt(), 0);

    struct Fall {
        int x, y, modell;
        std::string grund;
    };
    spiel().geld[0] = 10'000;
    // Freeing the harbour leaves model, money and location as the only causes of refusal. No
    // refusal may leave a reservation behind.
    hafen->belegt = 0;
    const Fall faelle[] = {
        {11, 21, 22, "the shop sells models 19 to 21"},
        {11, 21, 21, "model 21 is not sold yet"},
        {11, 21, 19, "the money does not reach the price 35000"},
        {41, 41, 19, "no harbour"},
        {60, 60, 19, "no harbour"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(schiff_kaufen(f.x, f.y, f.modell), f.grund);
        EXPECT_EQ(hafen->belegt, 0) << f.grund;
    }
    // An occupied harbour refuses the buy, adds no ship and keeps the cash.
    hafen->belegt = 1;
    EXPECT_EQ(schiff_kaufen(11, 21, 19), "a ship lies at the harbour");
    EXPECT_EQ(anzahl(), 1);
    EXPECT_EQ(spiel().geld[0], 10'000);
}

TEST_F(FrachtKauf, AircraftTakeSpotOneThenTwoAndAThirdIsRefused) {
    const Flugzeug* erstes = nullptr;
    for (int platz : {1, 2}) {
        // Each buy at (42,43) takes the lowest free spot p and places the aircraft at (42, 41 +
        // p).
        ASSERT_EQ(flugzeug_kaufen(42, 43, 22), "");
        const auto& a = dynamic_cast<const Flugzeug&>(*fahrzeug_liste.fahrzeuge.front());
        if (platz == 1) erstes = &a;
        EXPECT_EQ(a.parkplatz, platz);
        EXPECT_EQ(std::pair(int{a.feld_x}, int{a.feld_y}), std::pair(42, 41 + platz));
        EXPECT_TRUE(a.platz_gehalten);
    }
    // Both spots are taken: 1 + 2 = 3.
    EXPECT_EQ(flughafen->belegung, 3);
    EXPECT_EQ(flugzeug_kaufen(40, 40, 22), "both spots of the airport are taken");
    EXPECT_EQ(anzahl(), 2);
    EXPECT_EQ(spiel().geld[0], 1'000'000 - 2 * 67'000);
    EXPECT_EQ(flughafen->belegung, 3);

    // Spot 1 free again: a refusal for money takes back the spot the shop held.
    fahrzeug_liste.loeschen(*erstes);
    // Deleting the first aircraft frees spot 1, leaving 2.
    EXPECT_EQ(flughafen->belegung, 2);
    spiel().geld[0] = 0;
    EXPECT_EQ(flugzeug_kaufen(40, 40, 22), "the money does not reach the price 67000");
    // The refused buy must release spot 1 again, so belegung stays 2.
    EXPECT_EQ(flughafen->belegung, 2);
    // (11,21) lies on the harbour, so no airport is found there.
    EXPECT_EQ(flugzeug_kaufen(11, 21, 22), "no airport");
    EXPECT_EQ(flugzeug_kaufen(40, 40, 19), "the shop sells models 22 to 24");
}

}  // namespace
