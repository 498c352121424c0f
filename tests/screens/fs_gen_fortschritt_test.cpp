// The generation progress page: opened once on UM_FORTSCHRITT_OEFFNEN, its marks, stage text and bar,
// the clamp of the bar, the total of 0, closing, and what the frames show while a stage runs.
#include "screens/fs_gen_fortschritt.h"

#include <set>

#include "app/um_nachrichten.h"
#include "land/generator_dienste.h"
#include "land/weltseiten_umgebung.h"

namespace {

// The page on 640 x 480 lies at (160, 140).
constexpr int px = 160, py = 140;
constexpr int balken_x = px + 52, balken_y = py + 77 + 8;

class Fortschritt_test : public WeltseitenUmgebung {
protected:
    void TearDown() override {
        generator_dienste_setzen({});
        WeltseitenUmgebung::TearDown();
    }
    FS_GEN_FORTSCHRITT* seite() { return fortschritt_fenster(); }
    void oeffnen() {
        senden(UM_FORTSCHRITT_OEFFNEN);
        ASSERT_NE(seite(), nullptr);
    }
    static int balken(const platform::Surface& s) {
        int n = 0;
        while (n < 220 && s.at(balken_x + n, balken_y) == FS_GEN_FORTSCHRITT::balken_farbe) ++n;
        return n;
    }
    int balken() { return balken(layer.screen().surface()); }
    std::vector<bool> marken() {
        std::vector<bool> m;
        for (const platform::Point p : {platform::Point{44, 111}, {44, 135}, {164, 111}, {164, 135}}) {
            const uint8_t f = pixel(px + p.x + 8, py + p.y + 8);
            EXPECT_TRUE(f == markenfarbe || f == offen_farbe);
            m.push_back(f == markenfarbe);
        }
        return m;
    }
    // The pixels of the stage text's line.
    std::vector<uint8_t> textzeile() {
        std::vector<uint8_t> z;
        for (int y = py + 52; y < py + 68; ++y)
            for (int x = px + 56; x < px + 260; ++x) z.push_back(pixel(x, y));
        return z;
    }
};

using V = std::vector<bool>;

}  // namespace

TEST_F(Fortschritt_test, OpensOnceCentredOverTheTileWithNothingDone) {
    spieldaten->fenster_offen = 0;
    oeffnen();
    EXPECT_EQ(pixel(5, 5), kachelfarbe);
    EXPECT_EQ(pixel(px + 5, py + 5), seitenfarbe);
    EXPECT_EQ(marken(), (V{false, false, false, false}));
    EXPECT_EQ(balken(), 0);
    EXPECT_EQ(spieldaten->fenster_offen, 0) << "no flags";
    // A second open keeps the page and its counters.
    FS_GEN_FORTSCHRITT* erste = seite();
    erste->anzahl = 7;
    senden(UM_FORTSCHRITT_OEFFNEN);
    EXPECT_EQ(seite(), erste);
    EXPECT_EQ(seite()->anzahl, 7);
    senden(UM_FORTSCHRITT_SCHLIESSEN);
    EXPECT_EQ(seite(), nullptr);
    EXPECT_EQ(pixel(px + 5, py + 5), 0) << "blackened";
    senden(UM_FORTSCHRITT_SCHLIESSEN);
}

TEST_F(Fortschritt_test, DrawsTheMarksTheStageTextAndTheBarHeldToItsLength) {
    oeffnen();
    FS_GEN_FORTSCHRITT& f = *seite();
    f.erledigt = {1, 0, 1, 0};
    f.gesamt = 40;
    f.anzahl = 10;
    f.fortschritt_zeichnen();
    EXPECT_EQ(marken(), (V{true, false, true, false}));
    EXPECT_EQ(balken(), 50);
    // Each stage has its own text in colour 10.
    std::set<std::vector<uint8_t>> texte;
    for (int stufe = 0; stufe < 4; ++stufe) {
        f.stufe = stufe;
        f.fortschritt_zeichnen();
        const std::vector<uint8_t> z = textzeile();
        EXPECT_NE(std::count(z.begin(), z.end(), FS_GEN_FORTSCHRITT::text_farbe), 0) << stufe;
        texte.insert(z);
    }
    EXPECT_EQ(texte.size(), 4u);
    // More steps than announced: the bar stops at 200.
    f.anzahl = 55;
    f.fortschritt_zeichnen();
    EXPECT_EQ(balken(), 200);
    // A total of 0 shows an empty bar and reads 1 afterwards.
    f.gesamt = 0;
    f.anzahl = 0;
    f.fortschritt_zeichnen();
    EXPECT_EQ(balken(), 0);
    EXPECT_EQ(f.gesamt, 1);
}

TEST_F(Fortschritt_test, TheFramesOfARunningStageShowItsTextAndAGrowingBar) {
    device.keep_frames(true);
    // Flat land; every founding takes 20 ms, so the frames drawn meanwhile reach the screen.
    for (Feld& feld : spieldaten->felder) feld.hoehe_setzen(2), feld.teile_art_setzen(1);
    Generator_dienste d;
    d.stadt_gruenden = [this](int x, int y) {
        clock.advance(20);
        for (size_t i = 0; i < staedte.staedte.size(); ++i)
            if (!staedte.staedte[i]) {
                staedte.staedte[i] = std::make_unique<Stadt>();
                staedte.staedte[i]->ursprung_x = x - 13;
                staedte.staedte[i]->ursprung_y = y - 13;
                staedte.staedte[i]->stadt_einw = 10'000;
                return static_cast<int>(i);
            }
        return -1;
    };
    generator_dienste_setzen(std::move(d));
    oeffnen();
    seite()->erledigt = {1, 0, 0, 0};
    const uint32_t beginn = clock.now_ms();
    spieldaten->gen_staedte = 0;
    land->staedte_generieren();
    ASSERT_EQ(seite()->anzahl, 24);
    EXPECT_EQ(seite()->gesamt, 24);
    std::vector<int> breiten;
    for (uint32_t t = beginn + 20; t <= clock.now_ms(); t += 20) {
        const auto* bild = device.frame_at(t);
        ASSERT_NE(bild, nullptr);
        breiten.push_back(balken(bild->pixels));
    }
    // One frame per city: the bar grows by 200 / 24 a city, the last one full but for the rest.
    ASSERT_EQ(breiten.size(), 24u);
    for (size_t i = 0; i < breiten.size(); ++i) EXPECT_EQ(breiten[i], static_cast<int>(i + 1) * 200 / 24) << i;
    // The stage's end marks the cities done.
    abarbeiten();
    clock.advance(20);
    ws().present_if_due();
    EXPECT_EQ(marken(), (V{true, true, false, false}));
    EXPECT_EQ(balken(), 200);
}
