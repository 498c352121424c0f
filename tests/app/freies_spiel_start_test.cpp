// The free game's start on the generated data set: setup page, map view with the world, the panel's
// chain up to the running game; then the game closed and a second one started.
#include <gtest/gtest.h>

#include <cstring>

#include "app/hauptdialog.h"
#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "app/verzeichnistabelle.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "controls/kartenansicht_dienste.h"
#include "land/landschaft.h"
#include "state/sichtbarkeit.h"
#include "state/vorgabedaten.h"
#include "support/bildlader_boxen.h"
#include "view/spiel_feld.h"

namespace {

class Freies_spiel_start : public HauptfensterUmgebung {
protected:
    Freies_spiel_start() : HauptfensterUmgebung({800, 600}) {}

    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        platform::FileRoots wurzeln{ZARNOVEK_DATA_DIR, basis / "user", std::nullopt};
        wurzeln.cd_game_folder = ZARNOVEK_DATA_DIR;
        platform::install_game_files(std::make_unique<platform::GameFiles>(wurzeln));
        verzeichnistabelle_fuellen(*spieldaten, 'D', "C:\\ZARNOVEK");
        boxen.einrichten();
        land = std::make_unique<Landschaft>();
    }
    void TearDown() override {
        fenster.reset();
        land.reset();
        bildlader_dienste_setzen({});
        HauptfensterUmgebung::TearDown();
    }

    // The setup page's OK, then the rival choice's OK.
    void starten() {
        senden(UM_SPIELSTART_OEFFNEN);
        platform::Window* seite = fenster->bildschirm(Bildschirm::spielstart);
        ASSERT_NE(seite, nullptr);
        ws().send(seite->id(), platform::msg::command, ID_PROD_OK);
    }
    // The panel's pop-up of the kind answered with its OK.
    void popup_ok(Popupart art) {
        ASSERT_NE(hauptdialog, nullptr);
        const auto& popup = hauptdialog->popup(art);
        ASSERT_NE(popup, nullptr);
        ws().send(popup->id(), platform::msg::command, ID_LOAD_OK);
    }
    // The name as it is, the rival choice, the first decade.
    void gegner_bestaetigen() {
        popup_ok(Popupart::spielername);
        platform::Window* wahl = fenster->bildschirm(Bildschirm::select_gegner);
        ASSERT_NE(wahl, nullptr);
        ws().send(wahl->id(), platform::msg::command, ID_PROD1_OK);
        popup_ok(Popupart::spieljahr);
    }

    Bildlader_boxen boxen;
    std::unique_ptr<Landschaft> land;
};

TEST_F(Freies_spiel_start, TheStartOpensTheMapViewOnANewWorldAndTheGameRunsAfterTheRivalChoice) {
    Spieldaten& d = *spieldaten;
    d.jahr = 1977;
    starten();
    ASSERT_NE(spiel_feld, nullptr);
    EXPECT_TRUE(boxen.texte.empty());
    EXPECT_EQ(d.spielart, Spielart::frei);
    EXPECT_EQ(d.jahr, 1960);
    EXPECT_EQ(d.drehung, 0);
    EXPECT_EQ(spiel_feld->zoom, 1);
    EXPECT_EQ(spiel_feld->scroll_h, 0.0);
    EXPECT_EQ(spiel_feld->scroll_v, 107.0);
    EXPECT_EQ(d.erweitert, 1);
    EXPECT_EQ(d.lesezeichen[0], -1);
    // The world: water at height 0 and land that rises, every corner within one unit of its neighbours.
    int wasser = 0, hoch = 0;
    for (int x = 0; x < 255; ++x)
        for (int y = 0; y < 255; ++y) {
            const Feld& f = d.felder[static_cast<size_t>(x * 256 + y)];
            wasser += f.teile_art() == 0;
            hoch += f.hoehe() >= 6;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{1, -1}}) {
                if (!auf_der_karte(x + dx, y + dy)) continue;
                ASSERT_LE(std::abs(f.hoehe() - d.felder[static_cast<size_t>((x + dx) * 256 + y + dy)].hoehe()), 1);
            }
            ASSERT_EQ(f.teile_diff(), land->neigung(x, y));
        }
    EXPECT_GT(wasser, 1000);
    EXPECT_GT(hoch, 1000);
    // Shown: the view's middle is ground, the panel's strip is drawn.
    const platform::Surface& schirm = layer.screen().surface();
    EXPECT_NE(schirm.row(300)[480], 0);
    // The name is asked for by the panel; the game waits for it, the rival choice and the decade.
    EXPECT_NE(hauptdialog->spielername, nullptr);
    EXPECT_FALSE(fenster->offen(Bildschirm::select_gegner));
    EXPECT_EQ(d.spiel_beendet, 0);
    gegner_bestaetigen();
    EXPECT_FALSE(fenster->offen(Bildschirm::select_gegner));
    EXPECT_EQ(hauptdialog->spieljahr, nullptr);
    EXPECT_EQ(d.dialog_offen, 0);
    EXPECT_EQ(d.fenster_offen, 0);
    EXPECT_EQ(d.musik_gesperrt, 0);
    EXPECT_NE(fenster->tastenkuerzel(), nullptr);
    EXPECT_EQ(d.jahr, 1960);
    for (const auto& g : d.gegner) {
        EXPECT_GE(g->uebernahme_jahr, 1970);
        EXPECT_LE(g->uebernahme_jahr, 1980);
    }
}

TEST_F(Freies_spiel_start, ASecondGameAfterTheFirstClosedStartsInRotationZeroWithFreshPointers) {
    Spieldaten& d = *spieldaten;
    starten();
    gegner_bestaetigen();
    // The first game turned the view.
    d.drehung = 2;
    vorgaben->grafiksatz_nachladen();
    senden(UM_SPIEL_SCHLIESSEN);
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_EQ(hauptdialog, nullptr);
    EXPECT_EQ(stadt_liste, nullptr);
    EXPECT_EQ(gebaude_liste, nullptr);
    EXPECT_EQ(aktuelle_sicht, nullptr);
    EXPECT_EQ(kartenansicht(), nullptr);
    EXPECT_FALSE(d.gelaende_grafik.existiert());
    EXPECT_EQ(d.felder[128 * 256 + 128].hoehe(), 0);

    starten();
    ASSERT_NE(spiel_feld, nullptr);
    EXPECT_NE(stadt_liste, nullptr);
    EXPECT_NE(gebaude_liste, nullptr);
    EXPECT_EQ(aktuelle_sicht, spiel_feld);
    EXPECT_EQ(d.drehung, 0);
    // The rotation's sheets are rotation 0's again.
    Bild airport;
    airport.laden(d.pfad(12, "south\\g0_0.zbf"));
    const platform::Surface& geladen = d.gebaude_grafik[32].surface();
    ASSERT_EQ(geladen.width(), airport.surface().width());
    ASSERT_EQ(geladen.height(), airport.surface().height());
    for (int y = 0; y < geladen.height(); y += 3)
        ASSERT_EQ(std::memcmp(geladen.row(y), airport.surface().row(y), static_cast<size_t>(geladen.width())), 0);
    EXPECT_TRUE(boxen.texte.empty());
}

}  // namespace
