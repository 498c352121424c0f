#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "app/spielablauf.h"
#include "app/um_nachrichten.h"
#include "frontend/fs_hauptmenue.h"
#include "hauptfenster_umgebung.h"

namespace {

using SpielablaufTest = HauptfensterUmgebung;

TEST(Spielablauf, Startkapital) {
    EXPECT_EQ(startkapital(0), 100000);
    EXPECT_EQ(startkapital(4), 500000);
}

TEST_F(SpielablaufTest, HauptmenueOeffnen) {
    spieldaten->jahr = 1995;
    spieldaten->vorstandsstimmen = 40;
    spieldaten->kein_spiel = 0;
    spieldaten->spiel_beendet = 0;
    senden(UM_HAUPTMENUE_OEFFNEN);
    EXPECT_TRUE(fenster->offen(Bildschirm::start));
    EXPECT_EQ(spieldaten->jahr, 1960);
    EXPECT_EQ(spieldaten->vorstandsstimmen, 0);
    EXPECT_EQ(spieldaten->kein_spiel, 1);
    EXPECT_EQ(spieldaten->fenster_offen, 1);
    EXPECT_EQ(spieldaten->spiel_beendet, 1);
    EXPECT_EQ(fenster->tastenkuerzel(), nullptr);
}

TEST_F(SpielablaufTest, WahlenOhneIhreBildschirmeBleibenImMenue) {
    // Every start whose screens or map view come later leads back to a new menu.
    for (int32_t code : {1, 2, 3, 6, 7, 10}) {
        senden(UM_HAUPTMENUE_OEFFNEN);
        const platform::WindowId vorher = fenster->bildschirm(Bildschirm::start)->id();
        senden(UM_HAUPTMENUE_GEWAEHLT, 0, code);
        ASSERT_TRUE(fenster->offen(Bildschirm::start)) << "code " << code;
        EXPECT_NE(fenster->bildschirm(Bildschirm::start)->id(), vorher) << "code " << code;
        EXPECT_EQ(spieldaten->fenster_offen, 1);
    }
}

TEST_F(SpielablaufTest, NurSchliessenLaesstKeinMenue) {
    senden(UM_HAUPTMENUE_OEFFNEN);
    senden(UM_HAUPTMENUE_GEWAEHLT, 0, FS_START::nur_schliessen);
    EXPECT_FALSE(fenster->offen(Bildschirm::start));
    EXPECT_EQ(spieldaten->fenster_offen, 0);
}

TEST_F(SpielablaufTest, BeendenSchliesstDasHauptfenster) {
    senden(UM_HAUPTMENUE_OEFFNEN);
    bool geendet = false;
    fenster->dienste.programm_ende = [&geendet] { geendet = true; };
    try {
        senden(UM_HAUPTMENUE_GEWAEHLT, 0, FS_START::beenden);
        ADD_FAILURE() << "the program should have ended";
    } catch (const platform::ProgramEnded& ende) {
        EXPECT_EQ(ende.code(), 0);
    }
    EXPECT_TRUE(geendet);
    EXPECT_FALSE(fenster->offen(Bildschirm::start));
}

TEST_F(SpielablaufTest, WeiterspielenBrauchtEinenBeschreibbarenLetztenSpielstand) {
    senden(UM_HAUPTMENUE_OEFFNEN);
    const platform::WindowId menue = fenster->bildschirm(Bildschirm::start)->id();
    spieldaten->ergebnis_gemeldet = 1;

    // Missing: the menu stays and nothing is reported.
    ws().send(menue, platform::msg::command, ID_WEITERSPIELEN);
    EXPECT_TRUE(ws().alive(menue));
    EXPECT_EQ(spieldaten->ergebnis_gemeldet, 1);

    // Read-only counts as missing.
    const auto pfad = basis / "user" / "save" / "lastsave.lvl";
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream(pfad) << "x";
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
    ws().send(menue, platform::msg::command, ID_WEITERSPIELEN);
    EXPECT_TRUE(ws().alive(menue));

    std::filesystem::permissions(pfad, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ws().send(menue, platform::msg::command, ID_WEITERSPIELEN);
    EXPECT_FALSE(ws().alive(menue));
    EXPECT_EQ(spieldaten->ergebnis_gemeldet, 0);
}

TEST_F(SpielablaufTest, SpielendeTraegtDieBestenlisteEin) {
    for (int i = 0; i < bestenliste_plaetze; ++i) {
        spieldaten->bestenliste[static_cast<size_t>(i)].name_setzen("alt" + std::to_string(i));
        spieldaten->bestenliste[static_cast<size_t>(i)].punkte = 1000 - 100 * i;
    }
    spieldaten->spielername_setzen(0, "Neu AG");
    spieldaten->dialog_offen = 1;

    // Equal to the fifth entry: goes fifth, the old fifth becomes sixth.
    fenster->spielende_abschliessen(600);
    EXPECT_EQ(spieldaten->bestenliste[4].name_text(), "Neu AG");
    EXPECT_EQ(spieldaten->bestenliste[5].name_text(), "alt4");
    EXPECT_EQ(spieldaten->bestenliste[9].name_text(), "alt8");
    EXPECT_EQ(spieldaten->dialog_offen, 0);
    EXPECT_TRUE(fenster->offen(Bildschirm::bestenliste));

    // Below the tenth: the table stays, the menu opens.
    const Bestenliste vorher = spieldaten->bestenliste;
    fenster->spielende_abschliessen(50);
    for (int i = 0; i < bestenliste_plaetze; ++i)
        EXPECT_EQ(spieldaten->bestenliste[static_cast<size_t>(i)].punkte, vorher[static_cast<size_t>(i)].punkte);
    EXPECT_TRUE(fenster->offen(Bildschirm::start));
}

}  // namespace
