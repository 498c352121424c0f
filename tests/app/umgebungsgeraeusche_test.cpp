/*
 * Tests the choice of ambient sound. A chance counts only when its draw is below 50, and only
 * every hundredth counted chance may sound. A second draw, taken modulo 101, then picks the kind:
 * 0..39 gives the landscape's season sound, 41..69 a building sound, 71..100 a city sound, and 40
 * and 70 give nothing. `saat_fuer` finds seeds whose draws have the wanted shape, so each test
 * fixes what the chooser gets. The fixture installs a view, a panning service and empty building
 * and city lists as globals in `SetUp`, and `TearDown` removes them again.
 */
#include "simulation/umgebungsgeraeusche.h"

#include <gtest/gtest.h>

#include <memory>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "controls/kartenansicht_dienste.h"
#include "state/sichtbarkeit.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "zufall_saat.h"

namespace app_test {
namespace {

// Pans a field by its x coordinate, so the chosen place shows in the result.
class Balance_nach_x : public Kartenansicht_dienste {
public:
    int stereo_balance(int feld_x, int /*feld_y*/) const override { return 10 * feld_x; }
};

class Umgebungsgeraeusche : public ::testing::Test {
protected:
    void SetUp() override {
        const Vorgabedaten vorgaben_fuer_spiel(spiel);
        sicht.zoom = 1;
        sicht.basis = 23;
        sicht.spalten = 21;
        sicht.zeilen = 5;
        sicht.scroll_h = 0;
        sicht.scroll_v = 17;  // centred on field (40, 40)
        aktuelle_sicht = &sicht;
        kartenansicht_anmelden(&balance);
        gebaude_liste = &gebaeude;
        stadt_liste = &staedte;
        // The counter starts at 99, so the first counted chance of a test is the hundredth.
        geraeusch_zaehler = gezaehlt_bis_zum_klang;
    }
    void TearDown() override {
        aktuelle_sicht = nullptr;
        kartenansicht_anmelden(nullptr);
        gebaude_liste = nullptr;
        stadt_liste = nullptr;
        geraeusch_zaehler = 0;
    }

    // The next counted chance is the 100th: it may sound.
    static constexpr int gezaehlt_bis_zum_klang = 99;

    // Seeds the generator so the chance passes and the kind draw gives a value in [von, bis].
    static void art_ziehen(int von, int bis) {
        // The predicate follows the chooser's order of draws: first the chance, then the kind.
        platform::zufall_start(saat_fuer([=](platform::GameRandom& r) {
            if (r.next() >= 50) return false;
            const int a = r.next() % 101;
            return a >= von && a <= bis;
        }));
    }

    bool sichtbar(int x, int y) const { return spiel.feld_sichtbar(x, y) == 1; }

    void gebaeude_setzen(int slot, int typ, int x, int y) {
        auto g = std::make_unique<Gebaude_basis>(x, y);
        g->typ = typ;
        gebaeude.gebaeude[static_cast<size_t>(slot)] = std::move(g);
    }
    Stadt& stadt(int slot, int einwohner, int x, int y) {
        auto s = std::make_unique<Stadt>();
        s->stadt_einw = einwohner;
        s->ursprung_x = x;
        s->ursprung_y = y;
        Stadt& ergebnis = *s;
        staedte.staedte[static_cast<size_t>(slot)] = std::move(s);
        return ergebnis;
    }

    Spieldaten spiel;
    Sicht_geometrie sicht;
    Balance_nach_x balance;
    Gebaude_liste gebaeude;
    Stadt_liste staedte;
};

TEST_F(Umgebungsgeraeusche, OnlyEveryHundredthCountedChanceCanSound) {
    geraeusch_zaehler = 0;
    platform::zufall_start(1);
    int gezaehlt = 0;
    int klaenge = 0;
    for (int i = 0; i < 200'000; ++i) {
        platform::GameRandom vorschau = platform::game_random();
        // A copy of the generator looks ahead at the call's chance draw to count it, without
        // advancing the real generator.
        if (vorschau.next() < 50) ++gezaehlt;
        if (umgebungsgeraeusch_waehlen(spiel)) ++klaenge;
    }
    EXPECT_GT(gezaehlt, 200);
    // The counter is reset by every hundredth counted chance, so it ends at the remainder. Fewer
    // sounds than hundredths are possible, because a kind draw can give nothing.
    EXPECT_EQ(geraeusch_zaehler, gezaehlt % 100);
    EXPECT_LE(klaenge, gezaehlt / 100);
}

TEST_F(Umgebungsgeraeusche, TheSeasonSoundFollowsTheLandscapeSet) {
    // Landscape sets 1 to 4 give effects 31..33, 34..36, 37..39 and 40..42, all with pan 0, and
    // each sound resets the counter.
    for (int satz = 1; satz <= 4; ++satz) {
        spiel.landschaftstyp = satz;
        geraeusch_zaehler = gezaehlt_bis_zum_klang;
        art_ziehen(0, 39);
        const auto klang = umgebungsgeraeusch_waehlen(spiel);
        ASSERT_TRUE(klang);
        EXPECT_GE(klang->effekt, 28 + 3 * satz);
        EXPECT_LE(klang->effekt, 30 + 3 * satz);
        EXPECT_EQ(klang->pan, 0);
        EXPECT_EQ(geraeusch_zaehler, 0);
    }
}

TEST_F(Umgebungsgeraeusche, ABuildingSoundComesFromTheFirstVisibleBuildingOfTheKind) {
    ASSERT_TRUE(sichtbar(40, 40));
    ASSERT_FALSE(sichtbar(200, 10));
    // b = 0: the sawmill (type 11) with effect 22.
    platform::zufall_start(saat_fuer([](platform::GameRandom& r) {
        if (r.next() >= 50) return false;
        const int a = r.next() % 101;
        return a > 40 && a < 70 && r.next() % 3 == 0;
    }));
    // Slots are scanned in order. Slot 3 is out of sight and slot 5 is another type, so slot 7 at
    // (40, 40) is chosen ahead of slot 9, and it pans to 10 * 40 = 400.
    gebaeude_setzen(3, 11, 200, 10);  // out of sight
    gebaeude_setzen(5, 13, 41, 41);   // another kind
    gebaeude_setzen(7, 11, 40, 40);
    gebaeude_setzen(9, 11, 42, 42);
    const auto klang = umgebungsgeraeusch_waehlen(spiel);
    ASSERT_TRUE(klang);
    EXPECT_EQ(*klang, (Umgebungsklang{22, 400}));
}

TEST_F(Umgebungsgeraeusche, TheCitySoundFollowsTheSizeOfAVisibleCity) {
    // (inhabitants, possible effects): kinds 0 and 1 sound 17, 2 sounds 18, 3 and 4 sound 19..21.
    const struct {
        int einwohner;
        int von, bis;
    } faelle[] = {{399, 17, 17}, {401, 17, 17}, {1600, 17, 18}, {7000, 17, 21}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.einwohner);
        // The list is emptied so that each case has only its one city, in slot 2.
        staedte.staedte = {};
        stadt(2, fall.einwohner, 40, 40);
        for (int versuch = 0; versuch < 20; ++versuch) {
            geraeusch_zaehler = gezaehlt_bis_zum_klang;
            // The lower bound of the kind draw moves through 71..100 across the tries, so the
            // tries draw different city kinds.
            art_ziehen(71 + versuch % 30, 100);
            const auto klang = umgebungsgeraeusch_waehlen(spiel);
            ASSERT_TRUE(klang);
            EXPECT_GE(klang->effekt, fall.von);
            EXPECT_LE(klang->effekt, fall.bis);
            EXPECT_EQ(klang->pan, 400);
        }
    }
}

TEST_F(Umgebungsgeraeusche, ACityOfExactly400InhabitantsOrOutOfSightGivesNothing) {
    Stadt& genau = stadt(0, 400, 40, 40);
    Stadt& fern = stadt(1, 5000, 200, 10);
    fern.sichtbar = 1;
    art_ziehen(71, 100);
    EXPECT_FALSE(umgebungsgeraeusch_waehlen(spiel));
    EXPECT_EQ(genau.sichtbar, 1);
    EXPECT_EQ(fern.sichtbar, 0);
}

// The first city gives one candidate and the second gives four, so the scan ends before the third.
// The third city's visibility marker 7 is therefore left untouched.
TEST_F(Umgebungsgeraeusche, TheCityScanStopsAtFiveCandidates) {
    stadt(0, 100, 40, 40);              // kind 0
    stadt(1, 7000, 41, 40);             // kinds 1..4
    Stadt& danach = stadt(2, 100, 42, 40);
    danach.sichtbar = 7;
    art_ziehen(71, 100);
    EXPECT_TRUE(umgebungsgeraeusch_waehlen(spiel));
    EXPECT_EQ(danach.sichtbar, 7);
}

TEST_F(Umgebungsgeraeusche, TheBordersOfTheKindDrawPlayNothing) {
    stadt(0, 7000, 40, 40);
    gebaeude_setzen(1, 11, 40, 40);
    gebaeude_setzen(2, 13, 40, 40);
    gebaeude_setzen(3, 43, 40, 40);
    // Even with a city and three buildings in view, a kind draw of 40 or 70 falls between the
    // ranges.
    for (int a : {40, 70}) {
        geraeusch_zaehler = gezaehlt_bis_zum_klang;
        art_ziehen(a, a);
        EXPECT_FALSE(umgebungsgeraeusch_waehlen(spiel)) << a;
    }
}

}  // namespace
}  // namespace app_test
