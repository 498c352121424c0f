// The vehicle list's question which vehicle stands on a field.
#include "vehicles/fahrzeug_liste.h"

#include <gtest/gtest.h>

#include "state/test_spieldaten.h"

namespace {

class FahrzeugAufFeld : public MitSpieldaten {
protected:
    void TearDown() override {
        fahrzeug_liste.alle_loeschen();
        MitSpieldaten::TearDown();
    }
    // A vehicle at the front of the list on (x, y), last on (ax, ay).
    Fahrzeug& fahrzeug(int art, int x, int y, int ax, int ay) {
        auto f = std::make_unique<Fahrzeug>();
        f->art = art;
        f->feld_x = static_cast<uint8_t>(x);
        f->feld_y = static_cast<uint8_t>(y);
        f->alt_x = static_cast<uint8_t>(ax);
        f->alt_y = static_cast<uint8_t>(ay);
        return fahrzeug_liste.einfuegen(std::move(f));
    }
    void waggon(Fahrzeug& zug, int x, int y, int ax, int ay) {
        auto w = std::make_unique<Waggon>();
        w->feld_x = static_cast<uint8_t>(x);
        w->feld_y = static_cast<uint8_t>(y);
        w->alt_x = static_cast<uint8_t>(ax);
        w->alt_y = static_cast<uint8_t>(ay);
        zug.waggons[static_cast<size_t>(zug.waggon_anzahl++)] = std::move(w);
    }
    Fahrzeug* auf(int x, int y) {
        daten().felder[static_cast<size_t>(x * karten_groesse + y)].belegt_setzen(3);
        return fahrzeug_liste.fahrzeug_auf_feld(x, y);
    }
};

TEST_F(FahrzeugAufFeld, FirstVehicleOnItsFieldOrTheFieldItLeftOrItsWagons) {
    Fahrzeug& zug = fahrzeug(2, 10, 10, 10, 11);
    waggon(zug, 10, 12, 10, 13);
    Fahrzeug& schiff = fahrzeug(5, 30, 30, 30, 31);
    schiff.waggon_anzahl = 1;  // a ship's wagon slots are never looked at
    schiff.waggons[0] = std::make_unique<Waggon>();
    schiff.waggons[0]->feld_x = 40;
    Fahrzeug& lkw = fahrzeug(1, 20, 20, 21, 20);
    EXPECT_EQ(auf(10, 10), &zug);
    EXPECT_EQ(auf(10, 11), &zug);
    EXPECT_EQ(auf(10, 12), &zug);
    EXPECT_EQ(auf(10, 13), &zug);
    EXPECT_EQ(auf(21, 20), &lkw);
    EXPECT_EQ(auf(30, 31), &schiff);
    EXPECT_EQ(auf(40, 0), nullptr);
    EXPECT_EQ(auf(50, 50), nullptr);
    // The occupation bits decide first.
    daten().felder[static_cast<size_t>(10 * karten_groesse + 10)].belegt_setzen(0);
    EXPECT_EQ(fahrzeug_liste.fahrzeug_auf_feld(10, 10), nullptr);
    EXPECT_EQ(fahrzeug_liste.fahrzeug_auf_feld(-1, 10), nullptr);
}

TEST_F(FahrzeugAufFeld, ACityCarFoundFirstEndsTheSearchEmpty) {
    fahrzeug(2, 10, 10, 10, 11);
    fahrzeug(Fahrzeug::art_stadtauto, 10, 9, 10, 10);
    EXPECT_EQ(auf(10, 10), nullptr);
    EXPECT_NE(auf(10, 11), nullptr);
}

}  // namespace
