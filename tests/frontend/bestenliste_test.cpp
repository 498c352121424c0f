/*
 * Tests the ten-entry high-score table. bestenliste_eintragen inserts a name and score and returns
 * the place or -1, and bestenliste_zeile formats an entry as "name (score)". A fixture writes
 * single-colour page images and a solid-block font, opens the high-score page through the main
 * window, and checks its rows, its OK button and how Enter leaves it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/fs_bestenliste.h"
#include "frontend/seitenbilder.h"
#include "gfx/palette_entries.h"
#include "state/bestenliste.h"

namespace {

// Ten entries with the scores given, named after their places.
Bestenliste liste_mit(const std::array<int32_t, 10>& punkte) {
    // Entries P0..P9 take the scores in order, so a name tells where an entry came from.
    Bestenliste liste;
    for (size_t i = 0; i < liste.size(); ++i) {
        liste[i].name_setzen("P" + std::to_string(i));
        liste[i].punkte = punkte[i];
    }
    return liste;
}

// A new 500 enters above the old 500, which moves to place 5. Every lower entry shifts down, and
// P9 with 50 falls out.
TEST(Bestenliste_eintragen, AnEqualScoreGoesAboveTheOldOneAndTheTenthDrops) {
    Bestenliste liste = liste_mit({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    EXPECT_EQ(bestenliste_eintragen(liste, "Neu", 500), 4);
    EXPECT_EQ(liste[4].name_text(), "Neu");
    EXPECT_EQ(liste[5].name_text(), "P4");
    EXPECT_EQ(liste[5].punkte, 500);
    EXPECT_EQ(liste[9].name_text(), "P8");  // the old tenth is gone
    EXPECT_EQ(liste[9].punkte, 100);
}

// A score equal to the tenth still enters at 9, and one equal to the first takes 0. A score below
// the tenth returns -1 and leaves every entry as it was.
TEST(Bestenliste_eintragen, TheEdgesOfTheTable) {
    Bestenliste liste = liste_mit({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    EXPECT_EQ(bestenliste_eintragen(liste, "Zehnter", 50), 9);  // equal to the tenth qualifies
    EXPECT_EQ(liste[9].name_text(), "Zehnter");
    EXPECT_EQ(bestenliste_eintragen(liste, "Erster", 900), 0);  // equal to the first leads
    EXPECT_EQ(liste[0].name_text(), "Erster");
    EXPECT_EQ(liste[1].name_text(), "P0");

    const Bestenliste vorher = liste;
    EXPECT_EQ(bestenliste_eintragen(liste, "Zu wenig", 99), -1);
    for (size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i].name_text(), vorher[i].name_text());
        EXPECT_EQ(liste[i].punkte, vorher[i].punkte);
    }
}

// After a reset every entry reads "Kein Eintrag" with 0, so a 0 score enters at place 0 while -3
// is refused.
TEST(Bestenliste_eintragen, AnEmptyTableTakesAnyScoreAboveItsZeros) {
    Bestenliste liste;
    bestenliste_zuruecksetzen(liste);
    EXPECT_EQ(bestenliste_eintragen(liste, "Spieler 1", 0), 0);
    EXPECT_EQ(liste[1].name_text(), "Kein Eintrag");
    EXPECT_EQ(bestenliste_eintragen(liste, "Schuldner", -3), -1);
}

// From 1000 up, only one dot goes before the last three digits, so the int32 maximum shows as
// 2147483.647. Negatives get no dot.
TEST(Bestenliste_zeile, PlainUpTo999ThenWithAThousandsDot) {
    Bestenliste_eintrag e;
    e.name_setzen("Kein Eintrag");
    EXPECT_EQ(bestenliste_zeile(e), "Kein Eintrag (0)");
    struct Fall {
        int32_t punkte;
        const char* text;
    };
    const Fall faelle[] = {{999, "A (999)"},     {1000, "A (1.000)"},        {12'345, "A (12.345)"},
                           {-5, "A (-5)"},       {-12'345, "A (-12345)"},    {2'147'483'647, "A (2147483.647)"}};
    e.name_setzen("A");
    for (const Fall& f : faelle) {
        e.punkte = f.punkte;
        EXPECT_EQ(bestenliste_zeile(e), f.text);
    }
}

class Bestenliste_seite : public HauptfensterUmgebung {
protected:
    static constexpr uint8_t seitenfarbe = 50;

    // Page, 108 x 80 button strip and font are written as files, and the font is loaded before the
    // page opens.
    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        seitenbilder::ablegen(basis / "install" / "scr_49.zbf", seitenbilder::einfarbig(640, 480, seitenfarbe));
        seitenbilder::ablegen(basis / "install" / "scb_49.zbf", seitenbilder::einfarbig(108, 80, 60));
        // A font whose every glyph is a solid block.
        seitenbilder::ablegen(basis / "install" / "font_1.zbf", seitenbilder::einfarbig(16, 16 * 100, 1));
        spieldaten->schrift_1.laden("C:\\ZARNOVEK\\font_1.zbf");
    }
    uint8_t pixel(int x, int y) { return layer.screen().surface().row(y)[x]; }
};

// The cursor confinement set before opening must be unchanged afterwards. Rows start at y 74, 34
// apart, with text from x 441, and 20 pixels below a row's top the page shows again. Enter
// (character 13) closes the page and opens the start screen.
TEST_F(Bestenliste_seite, TenRowsThirtyFourPixelsApartAndTheCursorLeftAsItWas) {
    const platform::Rect gefangen = platform::Rect::from_size(100, 100, 50, 50);
    layer.cursor().confine(gefangen);
    spieldaten->spiel_beendet = 0;
    senden(UM_BESTENLISTE_OEFFNEN);
    abarbeiten();
    ASSERT_TRUE(fenster->offen(Bildschirm::bestenliste));
    EXPECT_EQ(layer.cursor().confinement(), std::optional<platform::Rect>(gefangen));
    EXPECT_EQ(spieldaten->spiel_beendet, 1);
    EXPECT_EQ(spieldaten->fenster_offen, 1);
    for (int i = 0; i < 10; ++i) {
        const int y = 74 + 34 * i;
        EXPECT_EQ(pixel(441, y + 1), gfx::palette_index::text) << i;
        EXPECT_EQ(pixel(439, y + 1), seitenfarbe) << i;
        EXPECT_EQ(pixel(441, y + 20), seitenfarbe) << i;
    }
    EXPECT_EQ(pixel(441, 380 + 1), gfx::palette_index::text);
    const BUTTONS& ok = *fenster->bildschirm_als<FS_BESTENLISTE>(Bildschirm::bestenliste)->knopf(ID_LAGER_OK);
    EXPECT_EQ(ws().window_rect(ok.id()), platform::Rect::from_size(464, 431, 108, 40));
    EXPECT_EQ(ok.bild_oben, (platform::Point{0, 0}));
    EXPECT_EQ(ok.bild_unten, (platform::Point{0, 40}));

    ws().send(fenster->bildschirm(Bildschirm::bestenliste)->id(), platform::msg::character, 13);
    EXPECT_FALSE(fenster->offen(Bildschirm::bestenliste));
    EXPECT_TRUE(fenster->offen(Bildschirm::start));
}

}  // namespace
