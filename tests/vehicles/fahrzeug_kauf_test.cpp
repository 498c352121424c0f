// The purchase operation's parts the shops and the map lab share: the stations a shop sells at, the
// start field of a new train, and the model change of a replaced vehicle with its booking.
#include "vehicles/fahrzeug_kauf.h"

#include "buildings/hafen.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_umgebung.h"

namespace {

class FahrzeugKauf : public MitFahrzeugen {};

TEST_F(FahrzeugKauf, ANewTrainStartsOnTheClickedPlatformLineAtTheOriginEnd) {
    struct Fall {
        int ausrichtung;
        std::pair<int, int> start;
    };
    // Terminal origin (20, 30), platform clicked at (23, 32).
    const Fall faelle[] = {{6, {20, 32}}, {8, {20, 32}}, {7, {23, 30}}, {9, {23, 30}}, {0, {20, 30}}};
    for (const Fall& f : faelle) {
        const Testgebaeude& t = test(1, f.ausrichtung, 20, 30, 4, 4);
        EXPECT_EQ(zug_startfeld(t, 23, 32), f.start) << f.ausrichtung;
    }
}

TEST_F(FahrzeugKauf, OnlyRailTypesFourToSixHaveLocomotives) {
    struct Fall {
        int wegart, erstes, anzahl;
    };
    const Fall faelle[] = {{4, 10, 5}, {5, 15, 3}, {6, 18, 1}, {0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {255, 0, 0}};
    for (const Fall& f : faelle) {
        const Modellreihe r = lokreihe(f.wegart);
        EXPECT_EQ(std::pair(r.erstes, r.anzahl), std::pair(f.erstes, f.anzahl)) << f.wegart;
    }
}

TEST_F(FahrzeugKauf, ShopsSellOnlyAtThePlayersStationOfTheirKind) {
    test(1, 33, 10, 10, 3, 3);                      // harbour of the player
    test(2, 32, 20, 20, 5, 5);                      // airfield of the player
    test(3, 32, 30, 30, 5, 5, 1);                   // airfield of rival 1
    test(4, 0, 40, 40);                             // truck terminal
    EXPECT_NE(kaufstation(Kaufart::schiff, 11, 11), nullptr);
    EXPECT_EQ(kaufstation(Kaufart::flugzeug, 11, 11), nullptr);
    EXPECT_NE(kaufstation(Kaufart::flugzeug, 22, 24), nullptr);
    EXPECT_EQ(kaufstation(Kaufart::flugzeug, 31, 31), nullptr);
    EXPECT_NE(kaufstation(Kaufart::lkw, 40, 40), nullptr);
    EXPECT_EQ(kaufstation(Kaufart::zug, 40, 40), nullptr);
    EXPECT_EQ(kaufstation(Kaufart::lkw, 50, 50), nullptr);
    EXPECT_EQ(kaufstation(Kaufart::lkw, -1, 300), nullptr);
}

TEST_F(FahrzeugKauf, AReplacementPaysTheNewPriceAndMovesTheCompanysValueByTheDifference) {
    struct Fall {
        int art, alt, neu;
        int32_t tempo_modell;
        int64_t preis, wert;
    };
    const Fall faelle[] = {
        {Fahrzeug::art_lkw, 0, 6, 6, 4'400, 2'000},           // dearer
        {Fahrzeug::art_schiff, 20, 19, 1, 35'000, -17'000},   // cheaper: the value falls
        {2, 12, 10, 2, 12'500, 12'500 - 26'800},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.neu);
        statistik = {};
        spiel().geld[0] = 100'000;
        Fahrzeug v;
        v.art = f.art;
        v.modell = f.alt;
        fahrzeug_ersetzen(v, f.neu);
        EXPECT_EQ(v.modell, f.neu);
        EXPECT_EQ(v.tempo_modell, f.tempo_modell);
        EXPECT_EQ(v.aktiv, 0);
        EXPECT_EQ(geld(), 100'000 - f.preis);
        EXPECT_EQ(bilanz(Bilanzzeile::fahrzeuge), f.preis);
        EXPECT_EQ(statistik.ausgaben_monat[0][laufend], f.preis);
        EXPECT_EQ(firmenwert(), f.wert);
        EXPECT_EQ(statistik.fahrzeuge_monat[0][laufend], 0);
    }
}

}  // namespace
