/*
 * Tests the start menu screen FS_START on an 800 x 600 screen. SetUp writes one-colour page and
 * button strip pictures and a block font into the install folder. Each test then opens the menu
 * with UM_HAUPTMENUE_OEFFNEN and checks screen pixels, the places of the ten buttons, the title
 * music, or the code each command reports to its owner with UM_HAUPTMENUE_GEWAEHLT. The logo test
 * seeds the game's random source so it can predict which of ten logo pictures is shown.
 */
#include "frontend/fs_hauptmenue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/fs_logo.h"
#include "gfx/dib_writer.h"
#include "platform/core/game_random.h"
#include "platform/core/track_player.h"

namespace {

// Distinct palette indices, so one pixel read tells the page and the upper and lower strip halves
// apart.
constexpr uint8_t seitenfarbe = 50;
constexpr uint8_t knopf_oben = 60;
constexpr uint8_t knopf_unten = 61;

// Writes a w x h picture in one colour, with the rows from unten_ab on in colour unten when
// unten_ab is 0 or more, and creates its folders first.
void bild_ablegen(const std::filesystem::path& pfad, int w, int h, uint8_t farbe, int unten_ab = -1,
                  uint8_t unten = 0) {
    platform::Surface bild(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bild.row(y)[x] = unten_ab >= 0 && y >= unten_ab ? unten : farbe;
    std::filesystem::create_directories(pfad.parent_path());
    const std::vector<uint8_t> bytes = gfx::encode_dib(bild);
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class StartmenueTest : public HauptfensterUmgebung {
protected:
    StartmenueTest() : HauptfensterUmgebung({800, 600}) {}

    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        bild_ablegen(basis / "install" / "scr_0.zbf", 640, 480, seitenfarbe);
        // The upper 32 rows and the lower 32 rows differ, matching the bild_unten.y of 32 checked
        // below.
        bild_ablegen(basis / "install" / "scb_0.zbf", 1600, 64, knopf_oben, 32, knopf_unten);
        // A font whose every glyph is a solid block.
        bild_ablegen(basis / "install" / "font_1.zbf", 16, 16 * 100, 1);
        spieldaten->schrift_1.laden("C:\\ZARNOVEK\\font_1.zbf");
    }

    // Dereferences the start screen, so call it only while the menu is open.
    FS_START& menue() { return *fenster->bildschirm_als<FS_START>(Bildschirm::start); }
    uint8_t pixel(int x, int y) { return layer.screen().surface().row(y)[x]; }
};

TEST_F(StartmenueTest, SeiteKnoepfeVersionUndTitelmusik) {
    senden(UM_HAUPTMENUE_OEFFNEN);
    abarbeiten();
    EXPECT_EQ(pixel(5, 5), 0);                      // black around the page
    EXPECT_EQ(pixel(80 + 20, 60 + 20), seitenfarbe);
    EXPECT_EQ(pixel(89, 523), 10);                  // "v1.02e" at (8, 462) of the page
    EXPECT_EQ(layer.tracks().state(), platform::TrackState::playing);
    // The title music plays with cd_titel 2.
    EXPECT_EQ(sound_verwaltung->cd_titel, 2);

    // Ten buttons of 160 x 32 at x 560, from y 83 to 488, in the table's order.
    const uint32_t ids[] = {ID_WEITERSPIELEN, ID_SPIEL_LADEN,    ID_NEUESSPIEL,  ID_NEUES_SCENARIO, ID_NEUE_MISSION,
                            ID_NEUE_KARRIERE, ID_EDITOR_STARTEN, ID_BESTENLISTE, ID_TUTORIAL,       ID_BEENDEN};
    for (int i = 0; i < 10; ++i) {
        const BUTTONS* k = menue().knopf(ids[i]);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(ws().window_rect(k->id()), platform::Rect::from_size(560, 83 + 45 * i, 160, 32));
        EXPECT_EQ(k->bild_unten.y, 32);
    }
    // Inside the first button its upper strip half shows.
    EXPECT_EQ(pixel(565, 88), knopf_oben);
}

TEST_F(StartmenueTest, KlickMeldetWahlUndLoeschtDasMenueInSeinerMeldung) {
    senden(UM_HAUPTMENUE_OEFFNEN);
    abarbeiten();
    const platform::WindowId erstes_fenster = fenster->bildschirm(Bildschirm::start)->id();
    // "Neue Karriere": the main window deletes the menu inside the menu's own report.
    device.script_click(clock.now_ms(), {565, 83 + 45 * 5 + 5});
    ws().pump_input(device);
    abarbeiten();
    EXPECT_FALSE(ws().alive(erstes_fenster));
}

TEST_F(StartmenueTest, NurBeendenSchwaerztNicht) {
    senden(UM_HAUPTMENUE_OEFFNEN);
    abarbeiten();
    ws().send(menue().id(), platform::msg::command, ID_BEENDEN);
    EXPECT_EQ(pixel(100, 80), seitenfarbe);
    platform::Message gemeldet;
    // Taking the report off the queue keeps the main window from acting on it, so the menu is
    // still there for the next command.
    ASSERT_TRUE(ws().take_queued(fenster->id(), UM_HAUPTMENUE_GEWAEHLT, gemeldet));
    EXPECT_EQ(gemeldet.l, FS_START::beenden);

    ws().send(menue().id(), platform::msg::command, ID_SPIEL_LADEN);
    // Any other choice blackens the page at once.
    EXPECT_EQ(pixel(100, 80), 0);
}

// Takes the menu's reports in place of the main window.
class Empfaenger : public platform::Window {
public:
    int32_t on_message(uint32_t code, uint32_t, int32_t l) override {
        if (code == UM_HAUPTMENUE_GEWAEHLT) codes.push_back(l);
        return 0;
    }
    std::vector<int32_t> codes;
};

TEST_F(StartmenueTest, JederKnopfMeldetSeinenCode) {
    Empfaenger empfaenger;
    // An overlay window, so it can own the menu and receive its reports.
    ws().create(empfaenger, platform::WindowKind::overlay, {}, {0, 0, 10, 10}, 0);
    std::filesystem::create_directories(basis / "user" / "save");
    // A last save exists while every command is tried.
    std::ofstream(basis / "user" / "save" / "lastsave.lvl") << "x";
    struct Fall {
        uint32_t id;
        int32_t code;
    };
    const Fall faelle[] = {{ID_WEITERSPIELEN, 5}, {ID_SPIEL_LADEN, 6},    {ID_NEUESSPIEL, 4},  {ID_NEUES_SCENARIO, 1},
                           {ID_NEUE_MISSION, 2},  {ID_NEUE_KARRIERE, 3},  {ID_EDITOR_STARTEN, 7},
                           {ID_BESTENLISTE, 8},   {ID_TUTORIAL, 10},      {ID_BEENDEN, 9},     {ID_LOAD_ABBRUCH, 15}};
    // Each case opens a fresh menu owned by the receiver and clears the codes first, so only that
    // command's report is compared.
    for (const Fall& f : faelle) {
        empfaenger.codes.clear();
        FS_START menue;
        menue.oeffnen(empfaenger);
        ws().send(menue.id(), platform::msg::command, f.id);
        abarbeiten();  // the quit choice is posted
        EXPECT_EQ(empfaenger.codes, (std::vector<int32_t>{f.code})) << "command " << f.id;
    }
}

TEST_F(StartmenueTest, TastenTunNichts) {
    senden(UM_HAUPTMENUE_OEFFNEN);
    abarbeiten();
    const platform::WindowId id = menue().id();
    // Neither Enter nor a letter closes the menu.
    ws().send(id, platform::msg::character, 13);
    ws().send(id, platform::msg::character, 'x');
    abarbeiten();
    EXPECT_TRUE(ws().alive(id));
}

TEST_F(StartmenueTest, LogoAusDerErstenVarianteSofortGemalt) {
    spieldaten->pfade[0][0] = "C:\\ZARNOVEK\\cd";
    for (int n = 10; n <= 19; ++n)
        bild_ablegen(basis / "install" / "cd" / ("logo" + std::to_string(n) + ".zbf"), 640, 480,
                     static_cast<uint8_t>(100 + n));
    // Seeded twice with 7, so the expected draw is the same one the menu gets: logo 10 + draw %
    // 10, painted in colour 100 + that number.
    platform::zufall_start(7);
    const int erwartet = 10 + platform::zufall() % 10;
    platform::zufall_start(7);

    senden(UM_LOGO_OEFFNEN);
    // Painted at once, without the message loop.
    EXPECT_EQ(pixel(80 + 320, 60 + 240), 100 + erwartet);
    EXPECT_EQ(pixel(2, 2), 0);
    EXPECT_TRUE(fenster->offen(Bildschirm::logo));

    // The start-up's order: the menu over the logo, then the logo goes.
    senden(UM_HAUPTMENUE_OEFFNEN);
    senden(UM_LOGO_SCHLIESSEN);
    EXPECT_FALSE(fenster->offen(Bildschirm::logo));
    // After processing, the menu page shows where the logo was.
    abarbeiten();
    EXPECT_EQ(pixel(80 + 20, 60 + 20), seitenfarbe);
}

}  // namespace
