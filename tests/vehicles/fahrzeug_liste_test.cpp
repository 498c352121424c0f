// The vehicle list's question which vehicle stands on a field.
#include "vehicles/fahrzeug_liste.h"

#include <gtest/gtest.h>

#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "state/test_spieldaten.h"
#include "vehicles/lkw.h"
#include "vehicles/stadtauto.h"

namespace {

class FahrzeugAufFeld : public MitSpieldaten {
protected:
    // fahrzeug_liste is one shared object, so TearDown empties it; otherwise vehicles of one test
    // would answer the next test's field lookups.
    void TearDown() override {
        fahrzeug_liste.alle_loeschen();
        MitSpieldaten::TearDown();
    }
    // A vehicle at the front of the list on (x, y), last on (ax, ay).
    Fahrzeug& fahrzeug(int art, int x, int y, int ax, int ay) {
        auto f = std::make_unique<Fahrzeug>();
        f->art = art;
        // Fields are uint8_t, so coordinates above 255 would wrap.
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
        // Wagons fill slots from waggon_anzahl up, which each call raises by one.
        zug.waggons[static_cast<size_t>(zug.waggon_anzahl++)] = std::move(w);
    }
    Fahrzeug* auf(int x, int y) {
        // Index x * karten_groesse + y; occupation 3 is set first because the lookup checks those
        // bits before any vehicle.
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
    // The train answers for its field (10, 10), the field it left (10, 11) and its wagon's two
    // fields (10, 12) and (10, 13); the truck answers at the field it left, (21, 20).
    EXPECT_EQ(auf(10, 10), &zug);
    EXPECT_EQ(auf(10, 11), &zug);
    EXPECT_EQ(auf(10, 12), &zug);
    EXPECT_EQ(auf(10, 13), &zug);
    EXPECT_EQ(auf(21, 20), &lkw);
    // The ship is found at the field it left, but its wagon at (40, 0) is not; (50, 50) holds no
    // vehicle though its bits are set.
    EXPECT_EQ(auf(30, 31), &schiff);
    EXPECT_EQ(auf(40, 0), nullptr);
    EXPECT_EQ(auf(50, 50), nullptr);
    // The occupation bits decide first.
    daten().felder[static_cast<size_t>(10 * karten_groesse + 10)].belegt_setzen(0);
    // With the bits cleared the train on (10, 10) is no longer found; x -1 gives none.
    EXPECT_EQ(fahrzeug_liste.fahrzeug_auf_feld(10, 10), nullptr);
    EXPECT_EQ(fahrzeug_liste.fahrzeug_auf_feld(-1, 10), nullptr);
}

TEST_F(FahrzeugAufFeld, ACityCarFoundFirstEndsTheSearchEmpty) {
    fahrzeug(2, 10, 10, 10, 11);
    fahrzeug(Fahrzeug::art_stadtauto, 10, 9, 10, 10);
    // The city car, inserted last, stands first in the list and covers (10, 10) as the field it
    // left, so the search there ends with none though the train stands there; at (10, 11) only the
    // train is found.
    EXPECT_EQ(auf(10, 10), nullptr);
    EXPECT_NE(auf(10, 11), nullptr);
}

class FahrzeugListe : public MitSpieldaten {
protected:
    void SetUp() override {
        MitSpieldaten::SetUp();
        // The counter is reset at both ends so numbering starts as in an empty game.
        fahrzeug_zaehler = 0;
    }
    void TearDown() override {
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
        stadt_liste = nullptr;
        MitSpieldaten::TearDown();
    }
    Lkw& lkw(int x = 5, int y = 5) { return fahrzeug_liste.neu<Lkw>(x, y, 0); }
};

// A vehicle's step that counts its turn and may ask for removal.
class Schrittfahrzeug : public Fahrzeug {
public:
    Schrittfahrzeug(std::vector<int>& protokoll, int kennung, bool weg) : protokoll_(protokoll), kennung_(kennung), weg_(weg) {}
    // Each call logs the vehicle's id, and raises entfernen when asked to.
    int takt() override {
        protokoll_.push_back(kennung_);
        if (weg_) entfernen = 1;
        return 1;
    }

private:
    std::vector<int>& protokoll_;
    int kennung_;
    bool weg_;
};

TEST_F(FahrzeugListe, NumbersAreTheSmallestFreeOnesAndCityCarsTakeNone) {
    // Trucks 1..4; deleting 3 leaves the counter at 4, a city car takes -1, the next truck fills
    // the gap with 3, and the one after takes 5 and raises the counter to 5.
    EXPECT_EQ(lkw().nummer, 1);  // an empty game: counter 0
    lkw();
    Lkw& drei = lkw();
    lkw();
    fahrzeug_liste.loeschen(drei);
    EXPECT_EQ(fahrzeug_zaehler, 4);
    fahrzeug_liste.neu<Stadtauto>(9, 9, 1);
    EXPECT_EQ(fahrzeug_liste.fahrzeuge.front()->nummer, -1);
    EXPECT_EQ(lkw().nummer, 3);
    EXPECT_EQ(lkw().nummer, 5);
    EXPECT_EQ(fahrzeug_zaehler, 5);
    EXPECT_EQ(fahrzeug_liste.finde_nummer(3)->nummer, 3);
    EXPECT_EQ(fahrzeug_liste.finde_nummer(6), nullptr);
}

// Many numbers at once, as a load links the rivals' trains: each answered as finde_nummer answers it
// (the first vehicle of the number wins, a city car first gives none), a negative one with none.
TEST_F(FahrzeugListe, ManyNumbersAreFoundInOneWalkAsOneByOne) {
    // Numbers 4, 2 and 9 occur twice, and 7 on a truck and on the city car inserted after it.
    for (const int nummer : {4, 2, 7, 2, 9, 4}) lkw().nummer = nummer;
    fahrzeug_liste.neu<Stadtauto>(9, 9, 1).nummer = 7;
    lkw().nummer = 9;
    const std::vector<int32_t> nummern{-1, 0, 2, 4, 7, 9, 11, 4, 2};
    const std::vector<Fahrzeug*> gefunden = fahrzeug_liste.finde_nummern(nummern);
    ASSERT_EQ(gefunden.size(), nummern.size());
    for (size_t i = 0; i < nummern.size(); ++i)
        EXPECT_EQ(gefunden[i], nummern[i] < 0 ? nullptr : fahrzeug_liste.finde_nummer(nummern[i])) << nummern[i];
    // Index 4 asks for 7; index 5 asks for 9, held by two trucks.
    EXPECT_EQ(gefunden[4], nullptr) << "the city car carrying 7 comes first";
    EXPECT_NE(gefunden[5], nullptr);
}

TEST_F(FahrzeugListe, ANewVehicleHasOneStopAtItsPurchaseFieldAndMarksIt) {
    Lkw& l = lkw(12, 34);
    // Also checked: no load order anywhere down to stop 10 slot 6, step 15, plan field x, run flag
    // 1, no sprite rect (-1), and the field marked occupied with 1.
    EXPECT_EQ(l.halteanzahl, 1);
    EXPECT_EQ(l.halte[0].x[0], 12);
    EXPECT_EQ(l.halte[0].y[0], 34);
    EXPECT_EQ(l.halte[1].x[0], Haltepunkt::leer);
    EXPECT_EQ(l.ladeauftraege[9][5].produkt, Ladeauftrag::kein_produkt);
    EXPECT_EQ(l.schritt, 15);
    EXPECT_EQ(l.plan_x, 12);
    EXPECT_EQ(l.aktiv, 1);
    EXPECT_EQ(l.bild_rect.links, -1);
    EXPECT_EQ(daten().felder[12 * karten_groesse + 34].belegt(), 1);
}

TEST_F(FahrzeugListe, TheVehicleAheadInALaneAnswersItsSpeedModel) {
    Lkw& l = lkw(7, 7);
    l.spur = 1;
    l.tempo_modell = 4;
    // The answer is the speed model of the vehicle in that lane on that field, and 1000 when the
    // lane or the field holds none.
    EXPECT_EQ(fahrzeug_liste.fahrzeug_vor_auf_feld(7, 7, 1), 4);
    EXPECT_EQ(fahrzeug_liste.fahrzeug_vor_auf_feld(7, 7, 2), 1000);
    EXPECT_EQ(fahrzeug_liste.fahrzeug_vor_auf_feld(7, 8, 1), 1000);
}

TEST_F(FahrzeugListe, TheMouseFindsTheLowestSpriteTheOlderOnEqualBottomsNeverAHiddenOne) {
    Lkw& alt = lkw();
    alt.bild_rect = {0, 20, 0, 20};
    Lkw& neu = lkw();
    neu.bild_rect = {0, 20, 5, 20};
    // Both rects reach the same bottom 20, so the older truck wins; raising the new one's bottom
    // to 21 makes it the lowest and the answer.
    EXPECT_EQ(fahrzeug_liste.fahrzeug_unter_maus(10, 10), &alt);
    neu.bild_rect.unten = 21;
    EXPECT_EQ(fahrzeug_liste.fahrzeug_unter_maus(10, 10), &neu);
    neu.versteckt = 1;
    neu.waggons[0] = std::make_unique<Waggon>(5, 5, 0, 0);
    neu.waggons[0]->bild_rect = {0, 50, 0, 50};
    neu.waggon_anzahl = 1;
    // Hiding the new truck takes it and its wagon, whose rect covers (40, 40), out of the search.
    EXPECT_EQ(fahrzeug_liste.fahrzeug_unter_maus(10, 10), &alt);
    EXPECT_EQ(fahrzeug_liste.fahrzeug_unter_maus(40, 40), nullptr);
}

TEST_F(FahrzeugListe, ARemovedVehicleGoesBeforeTheNextStepsAndLowersItsCitysCars) {
    Stadt_liste staedte;
    stadt_liste = &staedte;
    staedte.staedte[1] = std::make_unique<Stadt>();
    staedte.staedte[1]->stadtautos = 3;
    std::vector<int> protokoll;
    fahrzeug_liste.einfuegen(std::make_unique<Schrittfahrzeug>(protokoll, 3, false));
    auto auto_ = std::make_unique<Schrittfahrzeug>(protokoll, 2, true);
    auto_->art = Fahrzeug::art_stadtauto;
    auto_->besitzer = 2;
    auto_->sichtbar = 1;
    fahrzeug_liste.einfuegen(std::move(auto_));
    // Each insert goes to the front, so the list runs 1, 2, 3 and the log shows that order.
    fahrzeug_liste.einfuegen(std::make_unique<Schrittfahrzeug>(protokoll, 1, true));  // the head
    // Both removing vehicles, the head and the city car, are gone after one pass while vehicle 3
    // still gets its turn; the city car lowers city 1's car count from 3 to 2, and both redraw
    // flags end at 1.
    EXPECT_TRUE(fahrzeug_liste.alle_takten());
    EXPECT_EQ(protokoll, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(std::distance(fahrzeug_liste.fahrzeuge.begin(), fahrzeug_liste.fahrzeuge.end()), 1);
    EXPECT_EQ(staedte.staedte[1]->stadtautos, 2);
    EXPECT_EQ(daten().objekte_neu, 1);
    EXPECT_EQ(daten().landschaft_neu, 1);
}

TEST_F(FahrzeugListe, ThePreviousStopStaysInTheTimetable) {
    struct Fall {
        int anzahl, halt, vorher;
    };
    // With 3 stops, stop 0 gives 2 and stop 2 gives 1; with no stops the stop comes back (0, 4)
    // but -1 gives 0; 10 and 12 stops both give 9 for stop 0, so at most ten stops count.
    for (const Fall& c : {Fall{3, 0, 2}, Fall{3, 2, 1}, Fall{1, 0, 0}, Fall{0, 0, 0}, Fall{0, 4, 4}, Fall{0, -1, 0},
                          Fall{10, 0, 9}, Fall{12, 0, 9}}) {
        Fahrzeug f;
        f.halteanzahl = c.anzahl;
        EXPECT_EQ(f.vorheriger_halt(c.halt), c.vorher) << c.anzahl << " stops, stop " << c.halt;
    }
}

}  // namespace
