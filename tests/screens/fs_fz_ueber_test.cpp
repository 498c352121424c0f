// The vehicle overview: its lists by kind and owner, the cap, removal, the arrows, the tab rows, the
// texts, and a page drawn with a stop off any building and a load order outside the catalogue.
#include "screens/fs_fz_ueber.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/id_befehle.h"
#include "timetable/fahrplan_umgebung.h"
#include "vehicles/schiff.h"
#include "vehicles/stadtauto.h"
#include "vehicles/zug.h"

namespace {

// Holds the opened page in seite_ so TearDown can destroy it before the timetable fixture tears
// down what the page uses.
class FzUeber : public Fahrplanseite {
protected:
    void TearDown() override {
        seite_.reset();
        Fahrplanseite::TearDown();
    }
    // A new truck of model 0 on field (35, 21), where the drawing test builds its stop.
    Lkw& lkw() { return fahrzeug_liste.neu<Lkw>(35, 21, 0); }
    FS_FZ_UEBER& geoeffnet() {
        seite_ = std::make_unique<FS_FZ_UEBER>();
        // The fixture's eltern is passed for both parent arguments and later receives the page's
        // messages.
        seite_->oeffnen(eltern, eltern);
        abarbeiten();
        return *seite_;
    }
    std::unique_ptr<FS_FZ_UEBER> seite_;
};

TEST_F(FzUeber, ListsByKindNewestFirstWithoutRivalTrainsAndCityCars) {
    Lkw& l1 = lkw();
    Zug& eigener = fahrzeug_liste.neu<Zug>(40, 40, 10, 4);
    Zug& fremder = fahrzeug_liste.neu<Zug>(42, 40, 10, 4);
    fremder.besitzer = 2;
    Schiff& s = fahrzeug_liste.neu<Schiff>(60, 60, 20);
    Flugzeug& a = fahrzeug_liste.neu<Flugzeug>(70, 70, 22);
    fahrzeug_liste.neu<Stadtauto>(50, 20, 1);
    Lkw& l2 = lkw();
    FS_FZ_UEBER u;
    u.listen_aufbauen();
    // The lists are indexed trucks, trains, aircraft, ships; the rival's train and the city car
    // are not counted, and the newest truck comes first.
    EXPECT_EQ(u.anzahl, (std::array<int32_t, 4>{2, 1, 1, 1}));
    EXPECT_EQ(u.listen[0][0], &l2);
    EXPECT_EQ(u.listen[0][1], &l1);
    EXPECT_EQ(u.listen[1][0], &eigener);
    EXPECT_EQ(u.listen[2][0], &a);
    EXPECT_EQ(u.listen[3][0], &s);
    // A rival's train leaving the game touches no list; the player's leave theirs, the rest moving up.
    u.erster = 1;
    u.gewaehlt = &l2;
    u.fahrzeug_entfernen(&fremder);
    EXPECT_EQ(u.anzahl[1], 1);
    u.fahrzeug_entfernen(&l2);
    EXPECT_EQ(u.anzahl[0], 1);
    EXPECT_EQ(u.listen[0][0], &l1);
    EXPECT_EQ(u.listen[0][1], nullptr);
    EXPECT_EQ(u.gewaehlt, nullptr);
    EXPECT_EQ(u.erster, 1);
    u.fahrzeug_entfernen(&eigener);
    EXPECT_EQ(u.anzahl[1], 0);
}

TEST_F(FzUeber, AListTakesNoMoreThan4096) {
    for (int i = 0; i < FS_FZ_UEBER::plaetze + 3; ++i) lkw();
    FS_FZ_UEBER u;
    u.listen_aufbauen();
    // Only plaetze trucks are listed and the three oldest are left out, so the last slot holds a
    // vehicle.
    EXPECT_EQ(u.anzahl[0], FS_FZ_UEBER::plaetze);
    EXPECT_NE(u.listen[0].back(), nullptr);
    // The oldest three stay out; removing a listed one frees the last slot.
    u.fahrzeug_entfernen(u.listen[0][0]);
    EXPECT_EQ(u.anzahl[0], FS_FZ_UEBER::plaetze - 1);
    EXPECT_EQ(u.listen[0].back(), nullptr);
}

TEST_F(FzUeber, ArrowsStopSoThatTheLastTwoShow) {
    struct Fall {
        int lkw;
        int rechts, links;  // clicks
        int erster;
    };
    // erster stops at the count minus 2, so 3 trucks stop at 1 and 5 at 3; one left arrow from 3
    // gives 2, and left arrows at 0 stay at 0. The second column holds a vehicle only when there
    // are at least two trucks.
    const Fall faelle[] = {{1, 1, 0, 0}, {2, 1, 0, 0}, {3, 1, 0, 1}, {3, 2, 0, 1}, {5, 9, 0, 3}, {5, 9, 1, 2}, {5, 0, 3, 0}};
    for (const Fall& f : faelle) {
        fahrzeug_liste.alle_loeschen();
        for (int i = 0; i < f.lkw; ++i) lkw();
        FS_FZ_UEBER u;
        u.listen_aufbauen();
        for (int i = 0; i < f.rechts; ++i) u.on_ri();
        for (int i = 0; i < f.links; ++i) u.on_left();
        EXPECT_EQ(u.erster, f.erster) << f.lkw << " " << f.rechts << " " << f.links;
        EXPECT_EQ(u.in_spalte(1) != nullptr, f.lkw > 1) << f.lkw;
    }
}

TEST(FzUeberTexte, PicturesByModelAndTheRunningCost) {
    const std::pair<int, int> bilder[] = {{0, 0}, {2, 0}, {3, 1}, {9, 3}, {10, 4}, {19, 13}, {24, 18}};
    // Several models share a picture: models 0 and 2 both give 0, and model 10 gives 4.
    for (const auto& [modell, bild] : bilder) EXPECT_EQ(FS_FZ_UEBER::bild_des_modells(modell), bild) << modell;
    EXPECT_EQ(FS_FZ_UEBER::kostentext(0), "Fahrtkosten: 0.-");
    EXPECT_EQ(FS_FZ_UEBER::kostentext(999), "Fahrtkosten: 999.-");
    // Thousands are grouped with a dot from 1,000 upward.
    EXPECT_EQ(FS_FZ_UEBER::kostentext(1000), "Fahrtkosten: 1.000.-");
    EXPECT_EQ(FS_FZ_UEBER::kostentext(12'045), "Fahrtkosten: 12.045.-");
    // Kind 1 maps to list 0 (trucks), kinds 2 to 4 to list 1, kind 5 to list 3 and kind 6 to list
    // 2; kinds 0 and 8 belong to no list.
    const std::pair<int, int> arten[] = {{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 3}, {6, 2}, {8, -1}, {0, -1}};
    for (const auto& [art, liste] : arten) EXPECT_EQ(FS_FZ_UEBER::liste_der_art(art), liste) << art;
}

TEST_F(FzUeber, TabsFollowTheStartYearsAndAShownKindWithoutTabFallsBackToTrucks) {
    // Types 32 and 33 are the airfield and the harbour; with the harbour dated 1970 only three
    // tabs show, and the remembered ship tab 3 falls back to tab 0.
    spiel().gebaeudetypen[32].jahr = 1959;
    spiel().gebaeudetypen[33].jahr = 1970;
    spiel().fz_reiter = 3;  // ships, but harbours come later
    FS_FZ_UEBER& u = geoeffnet();
    EXPECT_EQ(u.reiterliste->anzahl, 3);
    EXPECT_EQ(u.reiterliste->zeilentext(2), "Flugzeug");
    EXPECT_EQ(u.reiter, 0);
    spiel().gebaeudetypen[33].jahr = 1959;
    spiel().fz_reiter = 3;
    seite_.reset();
    FS_FZ_UEBER& v = geoeffnet();
    EXPECT_EQ(v.reiterliste->anzahl, 4);
    EXPECT_EQ(v.reiter, 3);
    EXPECT_EQ(v.reiterliste->auswahl, 3);
}

TEST_F(FzUeber, DrawsAStopOffAnyBuildingAndAProductOutsideTheCatalogueThenOpensTheTimetable) {
    const int a = bauen(0, 35, 21);
    ASSERT_GT(a, 0);
    Lkw& v = lkw();
    halt(v, 0, 35, 21);
    // The second stop is at (5, 5), with no building, and the load order names product 200;
    // drawing the page with both is what the repaint below exercises.
    halt(v, 1, 5, 5);  // no building there
    v.ladeauftraege[0][0].produkt = 200;
    v.fahrtkosten = 4'321;
    FS_FZ_UEBER& u = geoeffnet();
    ASSERT_TRUE(u.puffer.existiert());
    plattform.windows().invalidate(u.id());
    abarbeiten();
    // With a single truck the right column is empty, so its button selects nothing.
    plattform.windows().send(u.id(), platform::msg::command, ID_D2);  // no vehicle in the right column
    EXPECT_EQ(u.gewaehlt, nullptr);
    spiel().fahrplan_merken = 1;
    // The left column's button selects the truck, clears the remembered-timetable flag and asks
    // the parent to open the timetable.
    plattform.windows().send(u.id(), platform::msg::command, ID_D1);
    EXPECT_EQ(u.gewaehlt, &v);
    EXPECT_EQ(spiel().fahrplan_merken, 0);
    EXPECT_EQ(eltern.nachrichten.back(), UM_FAHRPLAN_OEFFNEN);
    spiel().fz_reiter = 2;
    // OK asks the parent to close the overview and writes the page's own tab 0 over the 2 set just
    // before.
    plattform.windows().send(u.id(), platform::msg::command, ID_PROD_OK);
    EXPECT_EQ(eltern.nachrichten.back(), UM_FZ_UEBER_SCHLIESSEN);
    EXPECT_EQ(spiel().fz_reiter, 0);
}

// The overviews share one command switch; the vehicle overview has no third column to answer for.
TEST_F(FzUeber, TheThirdColumnsCommandsDoNothing) {
    for (int i = 0; i < 3; ++i) lkw();
    FS_FZ_UEBER& u = geoeffnet();
    const size_t gemeldet = eltern.nachrichten.size();
    for (uint32_t befehl : {ID_D3, ID_S3}) plattform.windows().send(u.id(), platform::msg::command, befehl);
    EXPECT_EQ(u.gewaehlt, nullptr);
    EXPECT_EQ(eltern.nachrichten.size(), gemeldet);
}

}  // namespace
