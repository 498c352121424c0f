// The free game's start on the generated data set: setup page, map view with the world, the panel's
// chain up to the running game; then the game closed and a second one started.
#include <gtest/gtest.h>

#include <cstring>

#include "app/freies_spiel_umgebung.h"
#include "app/hauptdialog.h"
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

using Freies_spiel_start = Freies_spiel_umgebung;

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
