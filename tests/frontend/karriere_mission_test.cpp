// Careers, missions, scenarios and the tutorial: the briefing reader, the result texts, the level
// choices over fixture folders, the briefings' missing-file box, and the slide show on one-colour
// fixture slides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fenster_rekorder.h"
#include "app/id_befehle.h"
#include "app/popup_umgebung.h"
#include "app/the_app.h"
#include "app/um_nachrichten.h"
#include "frontend/fs_tutorial.h"
#include "frontend/popup_briefing.h"
#include "frontend/popup_ergebnis.h"
#include "frontend/popup_select.h"
#include "gfx/bild_laden.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "state/level_laden_speichern.h"
#include "state/levelparameter.h"
#include "state/level_testumgebung.h"

namespace {

// Each case pairs briefing text with the rows `briefing_zeilen` must return. A row holds at most
// 99 characters, and longer text spills onto the next row. A trailing line end adds no empty row,
// but an empty line between two line ends stays as an empty row. Empty text gives no rows at all.
TEST(BriefingText, RowsUmlautsAndLineEnds) {
    // These lengths sit at and across the row width. The 99 fits one row, 100 spills a single "b",
    // and 150 splits into 99 and 51 characters.
    const std::string z99(99, 'a'), z100(100, 'b'), z150(150, 'c');
    struct Fall {
        std::string inhalt;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"", {}},
        {"\xc4\xd6\xdc\xe4\xf6\xfc", {"\x1a\x1b\x1c\x1d\x1e\x1f"}},
        // ß and other bytes stay as they are; the font does not draw them.
        {"Stra\xdf" "e \xe9!\n", {"Stra\xdf" "e \xe9!"}},
        {"eins\r\nzwei\r\n\r\ndrei", {"eins", "zwei", "", "drei"}},
        {z99 + "\n" + "x", {z99, "x"}},
        {z100 + "\n", {z100.substr(0, 99), "b"}},
        {z150 + "\r\n", {z150.substr(0, 99), z150.substr(99)}},
    };
    // Streaming the input after the check names the failing case in the message.
    for (const Fall& f : faelle) EXPECT_EQ(briefing_zeilen(f.inhalt), f.zeilen) << f.inhalt;
}

// The task row and the difficulty and vote rows shift by one row between a won and a lost career
// text. A career's last task has no next-task row.
TEST(ErgebnisTexte, AmountsTasksAndTheNextTaskRow) {
    // Amounts get a dot every three digits and a trailing ",-", so 1'250'000 becomes
    // "1.250.000,-". A negative profit keeps its minus in front of the groups.
    const Ergebnis_werte w{.endkapital = 1'250'000, .gewinn = -34'567, .aufgabe = 3, .schwierigkeit = 70, .stimmen = 42};
    const auto verloren = ergebnis_zeilen(Popupart::mission_lost, w);
    ASSERT_EQ(verloren.size(), 10u);
    EXPECT_EQ(verloren[3], "1.250.000,- erwartet.");
    EXPECT_EQ(verloren[4], "Ihr Jahresgewinn betrug nur -34.567,-.");
    // A profit of 5 has no group separator. Fields left out of the designated initializer are
    // value-initialized.
    EXPECT_EQ(ergebnis_zeilen(Popupart::mission_lost, {.endkapital = 999, .gewinn = 5})[4], "Ihr Jahresgewinn betrug nur 5,-.");
    // The won mission text has 14 rows, four more than the lost one.
    EXPECT_EQ(ergebnis_zeilen(Popupart::mission_won, w).size(), 14u);
    EXPECT_EQ(ergebnis_zeilen(Popupart::mission_won, w)[0], "Hervorragend!");

    struct Fall {
        Popupart art;
        int aufgabe;
        size_t zeilen;
        std::string aufgabe_zeile, letzte;
    };
    // The task number counts from zero but is shown from one, so task 0 prints "1/10" and names
    // 2/10 as next. At task 9, the last of ten, there is one row less and the last row is empty.
    const Fall faelle[] = {
        {Popupart::karriere_lost, 0, 13, "Aufgabe 1/10: Nicht gel\x1est", "N\x1d" "chste Aufgabe: 2/10"},
        {Popupart::karriere_lost, 9, 12, "Aufgabe 10/10: Nicht gel\x1est", ""},
        {Popupart::karriere_won, 3, 14, "Aufgabe 4/10: gel\x1est", "N\x1d" "chste Aufgabe: 5/10"},
    };
    for (const Fall& f : faelle) {
        Ergebnis_werte v = w;
        v.aufgabe = f.aufgabe;
        const auto z = ergebnis_zeilen(f.art, v);
        ASSERT_EQ(z.size(), f.zeilen) << f.aufgabe;
        // The won text has the task row at index 9, the lost text at index 8. Difficulty and board
        // votes follow directly in both.
        const size_t i = f.art == Popupart::karriere_won ? 9 : 8;
        EXPECT_EQ(z[i], f.aufgabe_zeile);
        EXPECT_EQ(z[i + 1], "Schwierigkeit: 70%");
        EXPECT_EQ(z[i + 2], "Vorstandsstimmen: 42 von 100");
        EXPECT_EQ(z.back(), f.letzte);
    }
    // Row 3 of a won career embeds the vote count, here 42.
    EXPECT_EQ(ergebnis_zeilen(Popupart::karriere_won, w)[3], "haben Sie bereits 42 Vorstandsmitglieder von");
}

// The real pop-ups on the real panel, over fixture folders.
class LevelAuswahl : public Popups {
protected:
    // The fixture folder works on the same data as `u.d()`. The main window is a recording window,
    // so messages the pop-ups post to it can be counted later.
    void SetUp() override {
        Popups::SetUp();
        popup_fabrik_setzen(nullptr);
        ordner = std::make_unique<Testordner>(u.d());
        ASSERT_TRUE(ws().create(hauptfenster, platform::WindowKind::overlay, {}, {0, 0, 10, 10}, 0));
        app.m_pMainWnd = &hauptfenster;
    }
    // The loader services go back to their defaults before the test ends. Otherwise a box callback
    // that captured a test's locals by reference could run after those locals are gone.
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        bildlader_dienste_setzen({});
        ordner.reset();
        Popups::TearDown();
    }
    // Saves the current state under the save path, which the fixture shows as user/save. It then
    // copies that file's bytes to `ziel`, so a level file exists wherever a test needs one.
    void level_ablegen(const std::string& ziel) {
        ASSERT_EQ(level_speichern("C:\\ZARNOVEK\\save\\vorlage.lvl"), Speicherergebnis::gespeichert);
        ordner->ablegen(ziel, ordner->inhalt("user/save/vorlage.lvl"));
    }
    // Presses 2 pixels inside the top-left corner, which lands inside any rectangle at least 3
    // pixels wide and high.
    void klick(Panel_popup& p, platform::Rect r) {
        ws().send(p.id(), platform::msg::lbutton_down, 0, platform::point_param({r.left + 2, r.top + 2}));
    }
    std::unique_ptr<Testordner> ordner;
    CTheApp app;
    app_test::Fenster_rekorder hauptfenster;
};

// Tab 0 holds only m0_2, so the list opens with one entry of file number 2. Tab 1 holds m1_0, m1_3
// and m1_7 with gaps; `dateinummer` lists them ascending with -1 after the last.
TEST_F(LevelAuswahl, ASparseMissionTabListsItsFilesAndOkLoadsTheChosenNumber) {
    // The list row keeps a trailing "\n" of the file's "\r\n", as the check on row 2 shows.
    for (const int n : {0, 3, 7}) ordner->ablegen("cd/zarnovek/mission/m1_" + std::to_string(n) + ".dir", "Titel " + std::to_string(n) + "\r\n");
    ordner->ablegen("cd/zarnovek/mission/m0_2.dir", "Erste");
    // The level is saved as a mission and the mode then reset to free. The check after loading can
    // then show that opening the mission set the mode.
    u.d().spielart = Spielart::mission;
    level_ablegen("cd/zarnovek/mission/m1_3.lvl");
    u.d().spielart = Spielart::frei;
    ordner->ablegen("cd/zarnovek/mission/m1_3.txt", "Ziel\n");
    senden(UM_SELECT_MISSION_OEFFNEN);
    auto* m = dynamic_cast<POPUP_SELECT_MISSION*>(p->select_mission.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->anzahl, 1);
    EXPECT_EQ(m->dateinummer[0], 2);
    klick(*m, m->reiter_feld(1));
    EXPECT_EQ(m->reiter, 1);
    EXPECT_EQ(m->anzahl, 3);
    EXPECT_EQ((std::array{m->dateinummer[0], m->dateinummer[1], m->dateinummer[2], m->dateinummer[3]}), (std::array{0, 3, 7, -1}));
    EXPECT_EQ(m->liste->zeilentext(2), "Titel 7\n");
    m->liste->waehlen(1);
    ws().send(m->id(), UM_LISTE_GEWAEHLT);
    EXPECT_EQ(m->zeile, 1);
    // Enter closes the select pop-up, loads m1_3.lvl and opens that mission's briefing.
    ws().send(m->id(), platform::msg::character, 13);  // Enter is OK
    EXPECT_EQ(p->select_mission, nullptr);
    EXPECT_EQ(u.d().spielart, Spielart::mission);
    // The goal command's word names the chosen mission, whatever the file held.
    EXPECT_EQ(levelparameter.karriere, 1 * 256 + 3);
    auto* text = dynamic_cast<POPUP_MISSION_TEXT*>(p->mission_text.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->gruppe, 1);
    EXPECT_EQ(text->stufe, 3);
    // The briefing goes through the briefing reader, so its line end is gone, unlike the list row
    // above.
    EXPECT_EQ(text->liste->zeilentext(0), "Ziel");
}

// With no mission files, OK closes the pop-up and posts one game-close and one main-menu message
// to the main window.
TEST_F(LevelAuswahl, AnEmptyMissionTabReportsNothingToChoose) {
    senden(UM_SELECT_MISSION_OEFFNEN);
    ASSERT_NE(p->select_mission, nullptr);
    ws().send(p->select_mission->id(), platform::msg::command, ID_LOAD_OK);
    EXPECT_EQ(p->select_mission, nullptr);
    EXPECT_EQ(hauptfenster.anzahl(UM_SPIEL_SCHLIESSEN), 1u);
    EXPECT_EQ(hauptfenster.anzahl(UM_HAUPTMENUE_OEFFNEN), 1u);
}

// Tab 0 lists the CD's s0_1, tab 3 is empty, and tab 4 lists the s_N.dir files of the user save
// folder. Unlike the empty mission tab, an empty row here keeps the pop-up open on OK.
TEST_F(LevelAuswahl, TheScenariosFifthTabHoldsTheEditorsSavesAndAnEmptyRowStays) {
    ordner->ablegen("user/save/s_2.dir", "Mein Szenario");
    ordner->ablegen("cd/zarnovek/scenario/s0_1.dir", "Insel");
    senden(UM_SELECT_SCENARIO_OEFFNEN);
    auto* s = dynamic_cast<POPUP_SELECT_SCENARIO*>(p->select_scenario.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->anzahl, 1);
    klick(*s, s->reiter_feld(3));
    EXPECT_EQ(s->anzahl, 0);
    ws().send(s->id(), platform::msg::command, ID_LOAD_OK);
    ASSERT_EQ(p->select_scenario.get(), s);  // nothing to load: the pop-up stays
    klick(*s, s->reiter_feld(4));
    EXPECT_EQ(s->reiter, 4);
    ASSERT_EQ(s->anzahl, 1);
    EXPECT_EQ(s->dateinummer[0], 2);
    EXPECT_EQ(s->liste->zeilentext(0), "Mein Szenario");
}

TEST_F(LevelAuswahl, AMissingBriefingAsksAgainAndCancelEndsTheProgram) {
    int boxen = 0, beendet = 0;
    bool textbox = false;
    Bildlader_dienste d;
    // The box's return value chooses between asking again (true) and cancel (false). Here only the
    // first text box retries.
    d.fehlerbox = [&](const std::string& text, const std::string& titel) {
        // The fixture has no pictures: their boxes are cancelled and not counted.
        textbox = text.find("Textdatei") != std::string::npos;
        if (!textbox) return false;
        EXPECT_EQ(titel, "Der Zarnovek");
        if (boxen == 0)
            EXPECT_NE(text.find("Folgende Textdatei konnte nicht gefunden werden:\n D:\\zarnovek\\karriere\\k2_5.txt \n Pr\xfc"),
                  std::string::npos);
        // The file appears before the first Retry.
        if (++boxen == 1) ordner->ablegen("cd/zarnovek/karriere/k2_5.txt", "Da\n");
        return boxen == 1;
    };
    // An end counts only when the last box was a text box, so cancelled picture boxes are left
    // out.
    d.programm_beenden = [&] { beendet += textbox ? 1 : 0; };
    bildlader_dienste_setzen(d);
    // Group 2, stage 5 looks for k2_5.txt on the CD path. The first box places the file and
    // returns true, so the retry finds it and reads one row.
    senden(UM_KARRIERE_TEXT_OEFFNEN, 2, 5);
    auto* k = dynamic_cast<POPUP_KARRIERE_TEXT*>(p->karriere_text.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(boxen, 1);
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(k->liste->anzahl, 1);
    EXPECT_EQ(k->knopf(ID_PROD_ABBRUCH), nullptr);  // at level start: OK only

    // The mission text 0_9 never exists, so the second box returns false and the program-end
    // service runs once. The pop-up is still built, with no rows.
    p->karriere_text.reset();
    senden(UM_MISSION_TEXT_OEFFNEN, 0, 9);
    EXPECT_EQ(boxen, 2);
    EXPECT_EQ(beendet, 1);
    ASSERT_NE(p->mission_text, nullptr);
    EXPECT_EQ(dynamic_cast<POPUP_MISSION_TEXT*>(p->mission_text.get())->liste->anzahl, 0);
}

// With `aufgabe_erneut` set, the briefing gets the restart button that a plain level start lacks.
TEST_F(LevelAuswahl, TheCareerBriefingOffersARestartOnlyWhenAskedForAgain) {
    ordner->ablegen("cd/zarnovek/karriere/k0_0.txt", "Aufgabe\n");
    u.d().aufgabe_erneut = 1;
    senden(UM_KARRIERE_TEXT_OEFFNEN, 0, 0);
    ASSERT_NE(p->karriere_text, nullptr);
    EXPECT_NE(p->karriere_text->knopf(ID_PROD_ABBRUCH), nullptr);
}

// `karriere_starten(2)` sets the career word to 2 << 8 = 512, that is group 2, stage 0. Difficulty
// and votes come from the career, not from the preset 50 and 30. The briefing is built hidden
// while the name pop-up is open.
TEST_F(LevelAuswahl, ACareerStartsLevelZeroWithItsBriefingBehindTheNamePopup) {
    ordner->ablegen("cd/zarnovek/karriere/k2_0.txt", "Erste Aufgabe\n");
    u.d().spielart = Spielart::karriere;
    level_ablegen("cd/zarnovek/karriere/k2_0.lvl");
    u.d().schwierigkeit = 50;
    u.d().vorstandsstimmen = 30;
    p->karriere_starten(2);
    EXPECT_EQ(levelparameter.karriere, 2 << 8);
    EXPECT_EQ(u.d().schwierigkeit, 70);  // from the career word
    EXPECT_EQ(u.d().vorstandsstimmen, 0);
    EXPECT_EQ(u.d().musik_gesperrt, 1);
    ASSERT_NE(p->karriere_text, nullptr);
    EXPECT_FALSE(sichtbar(p->karriere_text));
    ASSERT_NE(p->spielername, nullptr);
    // The name's close brings the briefing up.
    ws().send(p->spielername->id(), platform::msg::command, ID_LOAD_OK);
    EXPECT_EQ(p->spielername, nullptr);
    EXPECT_TRUE(sichtbar(p->karriere_text));
}

// Word 4 means group 0, stage 4, so the briefing is k0_4.txt. The level was saved in 1975 and the
// year then moved to 1988. Reopened by the goal command, the briefing carries the restart button
// even though `aufgabe_erneut` was not set. Restart reloads k0_4.lvl, clears the flag and keeps
// the word.
TEST_F(LevelAuswahl, TheGoalCommandReopensTheBriefingWhoseRestartReloadsTheLevel) {
    ordner->ablegen("cd/zarnovek/karriere/k0_4.txt", "Aufgabe 5\n");
    u.d().spielart = Spielart::karriere;
    u.d().jahr = 1975;
    level_ablegen("cd/zarnovek/karriere/k0_4.lvl");
    levelparameter.karriere = 4;
    u.d().jahr = 1988;
    ws().send(p->id(), platform::msg::command, ID_SPIELZIEL);
    ASSERT_NE(p->karriere_text, nullptr);
    EXPECT_TRUE(sichtbar(p->karriere_text));
    EXPECT_EQ(dynamic_cast<POPUP_KARRIERE_TEXT*>(p->karriere_text.get())->stufe, 4);
    ASSERT_NE(p->karriere_text->knopf(ID_PROD_ABBRUCH), nullptr);
    ws().send(p->karriere_text->id(), platform::msg::command, ID_PROD_ABBRUCH);
    EXPECT_EQ(p->karriere_text, nullptr);
    EXPECT_EQ(u.d().aufgabe_erneut, 0);
    EXPECT_EQ(u.d().jahr, 1975);  // the level from its start
    EXPECT_EQ(levelparameter.karriere, 4);
}

// The word 4 << 8 | 3 is saved with the level. After continuing, the difficulty follows the saved
// word's group, giving 100 instead of the 50 set in between.
TEST_F(LevelAuswahl, ACareerSavedAndLoadedAgainShowsItsOwnDifficulty) {
    u.d().spielart = Spielart::karriere;
    levelparameter.karriere = 4 << 8 | 3;
    ASSERT_EQ(level_speichern("C:\\ZARNOVEK\\save\\lastsave.lvl"), Speicherergebnis::gespeichert);
    u.d().schwierigkeit = 50;
    ASSERT_EQ(weiterspielen(), Ladeergebnis::geladen);
    EXPECT_EQ(u.d().schwierigkeit, 100);
}

// --- the tutorial on slides of one colour each: slide n is colour n ---

class TutorialSchau : public ::testing::Test {
protected:
    // The show is destroyed before the folder and the environment it works on, the reverse of
    // creation.
    void TearDown() override {
        t.reset();
        ordner.reset();
        u.reset();
    }
    static platform::WindowSystem& ws() { return platform::platform().windows(); }
    // Builds the environment at the given screen size and points every column of path entry 0 at
    // D:\zarnovek. It then writes all slide files tut001.zbf onward before opening the show on a
    // recording owner.
    void oeffnen(int breite = 640, int hoehe = 480) {
        u = std::make_unique<kartenansicht_test::Umgebung>(platform::ScreenSize{breite, hoehe});
        ordner = std::make_unique<Testordner>(u->d());
        for (auto& spalte : u->d().pfade[0]) spalte = "D:\\zarnovek";
        for (int n = 1; n <= FS_TUTORIAL::folienzahl; ++n) {
            const FS_TUTORIAL::Folie& f = FS_TUTORIAL::folien[static_cast<size_t>(n - 1)];
            // Rows of whole words, as the picture format wants; the show copies w x h of it.
            platform::Surface s((f.w + 3) & ~3, f.h);
            s.colours = gfx::game_palette();
            // Every pixel of slide n, padding included, has palette index n, so a read pixel tells
            // which slide drew it.
            for (int y = 0; y < f.h; ++y) std::fill_n(s.row(y), s.width(), static_cast<uint8_t>(n));
            char name[64];
            std::snprintf(name, sizeof name, "cd/zarnovek/tutorial/tut%03d.zbf", n);
            ordner->ablegen(name, gfx::encode_dib(s));
        }
        ASSERT_TRUE(ws().create(besitzer, platform::WindowKind::overlay, {}, {0, 0, 10, 10}, 0));
        t = std::make_unique<FS_TUTORIAL>();
        t->oeffnen(besitzer);
    }
    void taste(uint32_t z = ' ') { ws().send(t->id(), platform::msg::character, z); }
    // Reads the show's composed picture, not the screen.
    uint8_t bei(int x, int y) const { return t->bild.surface().at(x, y); }

    std::unique_ptr<kartenansicht_test::Umgebung> u;
    std::unique_ptr<Testordner> ordner;
    app_test::Fenster_rekorder besitzer;
    std::unique_ptr<FS_TUTORIAL> t;
};

TEST_F(TutorialSchau, HaltingSlidesAreRemovedAndFullSlidesPassStraightOn) {
    oeffnen();
    EXPECT_EQ(t->folie, 1);  // slide 2 over slide 1
    EXPECT_EQ(bei(0, 0), 1);
    EXPECT_EQ(bei(267, 150), 2);
    taste();
    EXPECT_EQ(t->folie, 2);
    EXPECT_EQ(bei(400, 200), 1);  // slide 2's background back
    EXPECT_EQ(bei(15, 59), 3);
    while (t->folie < 16) taste();
    taste();  // 17 -> 18 (stays) -> 19 (halts) in one input
    EXPECT_EQ(t->folie, 18);
    EXPECT_EQ(bei(143, 123), 18);
    EXPECT_EQ(bei(637, 300), 19);  // slide 19 reaches past the edge: clipped
    taste();
    // The next key takes slide 19 away again, and the pixel shows slide 18 once more.
    EXPECT_EQ(bei(637, 300), 18);
    for (const int voll : {25, 56}) {
        while (t->folie < voll) taste();
        // After slides 25 and 56, the next slide covers both opposite corners of the 640 x 480
        // page.
        EXPECT_EQ(bei(0, 0), voll + 1);
        EXPECT_EQ(bei(637, 477), voll + 1);
    }
    while (t->folie < 72) taste();
    EXPECT_EQ(besitzer.anzahl(UM_TUTORIAL_SCHLIESSEN), 0u);
    ws().send(t->id(), platform::msg::lbutton_down, 0, 0);
    EXPECT_EQ(besitzer.anzahl(UM_TUTORIAL_SCHLIESSEN), 1u);
    taste('x');
    EXPECT_EQ(besitzer.anzahl(UM_TUTORIAL_SCHLIESSEN), 2u);
}

TEST_F(TutorialSchau, EscapeEndsAtAnySlideAndAClickAdvances) {
    // On a 1024 x 768 screen the page no longer starts at 0,0.
    oeffnen(1024, 768);
    EXPECT_EQ(t->seite_x, 193);
    EXPECT_EQ(t->seite_y, 145);
    ws().send(t->id(), platform::msg::lbutton_down, 0, 0);
    EXPECT_EQ(t->folie, 2);
    // Escape (27) posts a close without advancing the slide.
    taste(27);
    EXPECT_EQ(besitzer.anzahl(UM_TUTORIAL_SCHLIESSEN), 1u);
    EXPECT_EQ(t->folie, 2);
}

}  // namespace
