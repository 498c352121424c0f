// A vehicle replaced from its timetable page: the shop opened over the page changes the vehicle's model
// and the page follows it (a truck's load orders, a ship's holds).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/id_befehle.h"
#include "screens/fs_fahrzeug_kauf.h"
#include "timetable/fahrplan_umgebung.h"
#include "vehicles/schiff.h"

namespace {

class Fahrzeugtausch : public Fahrplanseite {
protected:
    void SetUp() override {
        Fahrplanseite::SetUp();
        spiel().jahr = 1998;  // every truck, ship and hold size on offer
        spiel().monat = 6;
        spiel().pfade[10] = spiel().pfade[9];  // ship pictures come with the extension
    }
    void TearDown() override {
        laden.reset();
        Fahrplanseite::TearDown();
    }

    // The page for the vehicle with ten stops, every load slot holding product 7 (the page clears the
    // orders of an empty stop when it redraws).
    FS_FAHRPLAN_NEU& seite_mit_ladeplan(Fahrzeug& v) {
        FS_FAHRPLAN_NEU& s = oeffnen(v);
        for (int k = 0; k < Fahrzeug::halte_anzahl; ++k) {
            fahrplan::halt_x(k, 0) = static_cast<uint8_t>(20 + k);
            fahrplan::halt_y(k, 0) = 20;
        }
        s.ladeplan.fill(7);
        return s;
    }
    // The shop of kind T for the page's vehicle, the page hidden under it as the main window does; the
    // model's row, "Kaufen".
    template <class T>
    void ersetzen(Fahrzeug& v, int modell) {
        plattform.windows().show(seite()->id(), false);
        laden = std::make_unique<T>();
        laden->oeffnen(eltern, {0, 0, v.wegart, &v});
        abarbeiten();
        const auto zeile = std::find(laden->gelistet.begin(), laden->gelistet.end(), modell) - laden->gelistet.begin();
        ASSERT_LT(zeile, static_cast<long>(laden->gelistet.size())) << modell;
        klicken({500, 74 + 17 * static_cast<int>(zeile) + 8});
        klicken({200, 394});
        ASSERT_EQ(v.modell, modell);
    }

    std::unique_ptr<Fahrzeugkauf_seite> laden;
};

TEST_F(Fahrzeugtausch, ATrucksLoadOrdersGoOnlyWithItsBodyClass) {
    struct Fall {
        int alt, neu;
        bool geleert;
    };
    // The body class is the model modulo 3: 4 carries timber, 0, 3 and 6 boxes.
    const Fall faelle[] = {{4, 3, true}, {4, 6, true}, {3, 6, false}, {6, 0, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.alt << " -> " << f.neu);
        Lkw& v = fahrzeug_liste.neu<Lkw>(20, 20, f.alt);
        FS_FAHRPLAN_NEU& s = seite_mit_ladeplan(v);
        ersetzen<FS_FAHRZEUG_KAUF_LKW>(v, f.neu);
        // The first slot of each stop is the truck's only one; the others stay as they were.
        for (size_t i = 0; i < s.ladeplan.size(); ++i)
            EXPECT_EQ(s.ladeplan[i], f.geleert && i % Fahrzeug::ladeauftraege_je_halt == 0 ? 255 : 7) << i;
        befehl(ID_FAHRPLAN_ABBRUCH);
        fahrzeug_liste.loeschen(v);
    }
}

TEST_F(Fahrzeugtausch, AShipsPageTakesTheHoldsOfItsNewModel) {
    struct Fall {
        int alt, neu, letzter_platz;
    };
    const Fall faelle[] = {{20, 19, 3}, {20, 21, 1}, {19, 20, 5}, {21, 21, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.alt << " -> " << f.neu);
        Schiff& v = fahrzeug_liste.neu<Schiff>(20, 20, f.alt);
        FS_FAHRPLAN_NEU& s = seite_mit_ladeplan(v);
        ersetzen<FS_FAHRZEUG_KAUF_SCHIFF>(v, f.neu);
        EXPECT_EQ(s.letzter_ladeplatz, f.letzter_platz);
        EXPECT_EQ(s.ladeplan[0], 7) << "a ship's orders stay";
        // A page opened afresh for the new model agrees.
        befehl(ID_FAHRPLAN_ABBRUCH);
        EXPECT_EQ(oeffnen(v).letzter_ladeplatz, f.letzter_platz);
        befehl(ID_FAHRPLAN_ABBRUCH);
        fahrzeug_liste.loeschen(v);
    }
}

}  // namespace
