// Tile animations: the cadence of the looping kinds, the one-shot runs started at random in the warm
// months, removing the record nearest the front, the water colours, the view's answer to palettes, and
// the frames that reach the terrain buffer.
#include <gtest/gtest.h>

#include "platform/core/game_random.h"
#include "view/ansicht_level.h"
#include "view/ansicht_umgebung.h"

namespace {

using ansicht_test::Umgebung;

std::vector<int> bilder(SPIEL_FELD& a, int schritte) {
    std::vector<int> b;
    for (int i = 0; i < schritte; ++i) {
        a.animationen_weiter();
        b.push_back(a.animationen->bild);
    }
    return b;
}

TEST(Animationen, LoopingKindsStepByTheirTakte) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    a.animation_neu(128, 116, 2);  // takte 2, 8 frames
    EXPECT_EQ(a.animationen->bild, 0);
    EXPECT_EQ(bilder(a, 6), (std::vector<int>{0, 1, 1, 2, 2, 3}));
    a.animationen_loeschen();
    a.animation_neu(128, 116, 9);  // takte 8, 2 frames: a new picture once a second at 125 ms a step
    const std::vector<int> b = bilder(a, 24);
    for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i], static_cast<int>((i + 1) / 8 % 2)) << i;
    EXPECT_EQ(a.animationen->letztes_bild, b[22]);
    a.animation_neu(9, 9, 3);  // takte 1, 16 frames
    EXPECT_EQ(bilder(a, 17).back(), 1);
}

TEST(Animationen, OneShotKindsRestUntilTheRandomStartAndRunNinePasses) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    Spieldaten& d = u.d();
    d.monat = 5;
    for (int art = 11; art <= 14; ++art) a.animation_neu(100 + art, 100, art);
    // At rest: frame 16, untouched.
    for (int i = 0; i < 143; ++i) a.animationen_weiter();
    for (Feld_animation* r = a.animationen; r != nullptr; r = r->naechste) EXPECT_EQ(r->bild, 16);
    EXPECT_EQ(a.animationstakt, 143);
    // The 144th step starts every record of one kind drawn from the generator.
    platform::zufall_start(31);
    platform::GameRandom kopie;
    kopie.seed(31);
    const int art = 11 + kopie.next() % 4;
    a.animationen_weiter();
    EXPECT_EQ(a.animationstakt, 0);
    for (Feld_animation* r = a.animationen; r != nullptr; r = r->naechste) {
        EXPECT_EQ(r->bild, r->art == art ? 1 : 16);
        if (r->art == art) EXPECT_EQ(r->zaehler, 9);
    }
    Feld_animation* lauf = a.animationen;
    while (lauf->art != art) lauf = lauf->naechste;
    // It leaves rest at frame 1, passes the last frame nine times and rests at 16: 142 steps.
    int schritte = 0;
    while (lauf->bild != 16 && schritte < 1000) a.animationen_weiter(), ++schritte;
    EXPECT_EQ(schritte, 142);
}

TEST(Animationen, InTheColdMonthsTheRandomStartOnlyResetsItsCounter) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    for (int art = 11; art <= 14; ++art) a.animation_neu(100 + art, 100, art);
    for (const int monat : {0, 1, 10, 11}) {
        u.d().monat = monat;
        a.animationstakt = 143;
        a.animationen_weiter();
        EXPECT_EQ(a.animationstakt, 0);
        for (Feld_animation* r = a.animationen; r != nullptr; r = r->naechste) EXPECT_EQ(r->bild, 16) << monat;
    }
}

TEST(Animationen, RemovingTakesTheRecordNearestTheFrontAndALevelReadClearsThemAll) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    a.animation_neu(10, 10, 2);
    a.animation_neu(10, 10, 5);
    a.animation_neu(11, 10, 7);
    a.animation_entfernen(10, 10);
    ASSERT_NE(a.animationen, nullptr);
    EXPECT_EQ(a.animationen->art, 7);
    EXPECT_EQ(a.animationen->naechste->art, 2);
    a.animation_entfernen(50, 50);
    EXPECT_NE(a.animationen->naechste, nullptr);
    // Visible as the view sees the field; a kind past the table adds nothing.
    a.animation_neu(999, 10, 2);
    a.animation_neu(10, 10, 15);
    EXPECT_EQ(a.animationen->art, 7);
    EXPECT_TRUE(a.animationen_vorhanden());
    ansicht_vor_dem_lesen();
    EXPECT_FALSE(a.animationen_vorhanden());
}

TEST(Animationen, RotationZeroFramesReachTheTerrainBufferAtEveryLayerPass) {
    Umgebung u;
    Spieldaten& d = u.d();
    vorgaben->grafiksatz_laden();
    u.hoehen([](int, int) { return 3; });
    SPIEL_FELD& a = u.sicht();
    a.animation_neu(128, 116, 3);
    const Animations_art& k = animationsarten[3];
    for (const int bild : {0, 5}) {
        a.animationen->bild = static_cast<uint8_t>(bild);
        u.zeigen(2, 0, 3.0, 100.0);
        const Feldpunkt p = a.durchlauf().pixel(d.felder, 128, 116);
        Flaeche erwartet;
        erwartet.erzeugen(d.gelaende_grafik, d.sicht_breite, d.sicht_hoehe);
        erwartet.surface().copy(u.puffer(SPIEL_FELD::puffer_gelaende), platform::Rect::from_size(0, 0, d.sicht_breite, d.sicht_hoehe), {0, 0});
        erwartet.kopieren_flaeche(d.animationen[3], p.px + k.dx / 2, p.py + k.dy / 2, bild * k.breite, 0, k.breite, k.hoehe, 0, 2);
        int anders = 0;
        for (int y = 0; y < d.sicht_hoehe; ++y)
            for (int x = 0; x < d.sicht_breite; ++x) anders += erwartet.surface().row(y)[x] != u.puffer(SPIEL_FELD::puffer_gelaende).row(y)[x];
        EXPECT_EQ(anders, 0) << bild;
        EXPECT_EQ(a.animationen->sichtbar, 1);
    }
}

TEST(Palette, TheWaterCyclesThroughThreePhasesAndTheViewAnswersOtherWindowsPalettes) {
    Umgebung u;
    SPIEL_FELD& a = u.sicht();
    platform::Palette& p = u.d().gelaende_grafik.palette;
    const platform::Palette erst = p;
    a.wasser_animieren();
    EXPECT_EQ(p[238], (platform::Rgb{20, 79, 126}));
    EXPECT_EQ(p[239], (platform::Rgb{40, 104, 150}));
    EXPECT_EQ(p[240], (platform::Rgb{55, 122, 171}));
    EXPECT_EQ(p[241], (platform::Rgb{33, 96, 141}));
    a.wasser_animieren();
    EXPECT_EQ(p[238], (platform::Rgb{33, 96, 141}));
    a.wasser_animieren();
    EXPECT_EQ(p, erst);
    // Its own palette message changes nothing; another window's makes the terrain palette shown again.
    platform::Palette fremd;
    fremd[5] = {1, 2, 3};
    platform::Screen& bildschirm = u.plattform.screen();
    bildschirm.show_palette(fremd);
    a.OnPaletteChanged(a.id());
    EXPECT_EQ(bildschirm.palette(), fremd);
    a.OnPaletteChanged(u.eltern.id());
    EXPECT_EQ(bildschirm.palette(), p);
}

}  // namespace
