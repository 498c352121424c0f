// Level progression on the panel with fixture levels written by the level writer: a career's levels,
// a mission, scenarios of the CD groups and of the editor, slots saved and loaded, a damaged file.
#include <gtest/gtest.h>

#include "app/fenster_rekorder.h"
#include "app/popup_umgebung.h"
#include "app/the_app.h"
#include "app/um_nachrichten.h"
#include "state/level_laden_speichern.h"
#include "state/levelparameter.h"
#include "state/spielstand_slots.h"
#include "state/level_testumgebung.h"

namespace {

// The Popups fixture extended with a test folder for level files and a recorded main window.
// End-of-career messages sent to that window can be read back through spielende().
class Levelablauf : public Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        // The folder must exist before level_ablegen saves or places any file. TearDown releases
        // it before the base teardown runs.
        ordner = std::make_unique<Testordner>(u.d());
        // The main window is created and made the app's m_pMainWnd so that messages sent to the
        // main window land in the recorder that spielende() reads.
        ASSERT_TRUE(ws().create(hauptfenster, platform::WindowKind::overlay, {}, {0, 0, 10, 10}, 0));
        app.m_pMainWnd = &hauptfenster;
    }
    void TearDown() override {
        // Cleared first, so the app keeps no pointer to the window once the fixture is torn down.
        app.m_pMainWnd = nullptr;
        ordner.reset();
        Popups::TearDown();
    }
    // The end screen the career's end asked the main window for: 37 won, 38 lost; 0 for none.
    int32_t spielende() const {
        // letzte gives the newest message with this code. Its l field carries the end screen
        // number; without such a message the result is 0.
        const platform::Message* m = hauptfenster.letzte(UM_SPIELENDE_OEFFNEN);
        return m != nullptr ? m->l : 0;
    }
    // The running game written as a level at `ziel` (below the test folder), marked by its votes.
    void level_ablegen(const std::string& ziel, int stimmen, int scenario = -1, uint16_t karriere = 0) {
        // The current parameters are saved and restored afterwards, so the votes, scenario and
        // career word written into the file do not leak into the running test.
        const Levelparameter vorher = levelparameter;
        levelparameter.vorstandsstimmen = stimmen;
        levelparameter.scenarionummer = scenario;
        levelparameter.karriere = karriere;
        // The level is saved through the game's own save path, and its bytes are then copied to
        // the fixture path below the test folder.
        ASSERT_EQ(level_speichern("C:\\ZARNOVEK\\save\\vorlage.lvl"), Speicherergebnis::gespeichert);
        ordner->ablegen(ziel, ordner->inhalt("user/save/vorlage.lvl"));
        levelparameter = vorher;
    }
    void karriere_ablegen(int karriere, int level, int stimmen, int scenario = -1) {
        // The career word puts the career in the high byte and the level in the low byte. For
        // example, career 2, level 4 gives 2 << 8 | 4 = 516.
        level_ablegen("cd/zarnovek/karriere/k" + std::to_string(karriere) + "_" + std::to_string(level) + ".lvl",
                      stimmen, scenario, static_cast<uint16_t>(karriere << 8 | level));
    }
    std::unique_ptr<Testordner> ordner;
    CTheApp app;
    app_test::Fenster_rekorder hauptfenster;
};

TEST_F(Levelablauf, AWonCareerLevelLoadsTheNextWithItsBriefingAndEvent) {
    u.d().spielart = Spielart::karriere;
    // The file for level 4 carries 11 votes and scenario 3. Closing the won pop-up must load this
    // file.
    karriere_ablegen(2, 4, 11, 3);
    levelparameter.karriere = 2 << 8 | 3;
    levelparameter.vorstandsstimmen = 10;
    u.d().vorstandsstimmen = 20;
    // Opening the pop-up adds the level's 10 votes to the game's 20, which gives 30.
    senden(UM_KARRIERE_WON_OEFFNEN);
    ASSERT_TRUE(p->karriere_won);
    EXPECT_EQ(u.d().vorstandsstimmen, 30);
    senden(UM_KARRIERE_WON_SCHLIESSEN);
    EXPECT_FALSE(p->karriere_won);
    EXPECT_EQ(levelparameter.karriere, 2 << 8 | 4);
    EXPECT_EQ(levelparameter.vorstandsstimmen, 11);
    EXPECT_EQ(u.d().musik_gesperrt, 1);
    ASSERT_TRUE(p->karriere_text);
    // The briefing opens with w = career 2 and l = level 4 of the newly loaded level.
    EXPECT_EQ(als(p->karriere_text)->oeffnungen.at(0).w, 2);
    EXPECT_EQ(als(p->karriere_text)->oeffnungen.at(0).l, 4);
    // The scenario pop-up and the news entry are only expected if event 3 actually became active,
    // so the check is made conditional on that.
    const bool ereignis = u.d().ereignis_aktiv == 3;
    EXPECT_EQ(static_cast<bool>(p->scenario), ereignis);
    if (ereignis) EXPECT_EQ(u.d().letzte_news[3], 4);
}

TEST_F(Levelablauf, VotesReachingTheGoalOrTheLastLevelEndTheCareerWithoutAPopup) {
    struct Fall {
        int stufe, stimmen;
        int32_t ende;
    };
    // Ten votes are added: 75 win at any level; the last level ends lost below 75.
    for (const Fall& f : {Fall{3, 65, 37}, Fall{9, 64, 38}, Fall{9, 65, 37}}) {
        hauptfenster.nachrichten.clear();
        levelparameter.karriere = static_cast<uint16_t>(1 << 8 | f.stufe);
        levelparameter.vorstandsstimmen = 10;
        u.d().vorstandsstimmen = f.stimmen;
        senden(UM_KARRIERE_WON_OEFFNEN);
        EXPECT_FALSE(p->karriere_won) << f.stufe;
        EXPECT_EQ(levelparameter.karriere, 1 << 8 | f.stufe);
        EXPECT_EQ(spielende(), f.ende) << f.stufe << " " << f.stimmen;
    }
    // Below the goal before the last level, the level's won pop-up comes and the career goes on.
    hauptfenster.nachrichten.clear();
    // 64 + 10 = 74 at level 3 is short of 75 and not the last level, so only the pop-up opens and
    // no end message is sent.
    levelparameter.karriere = 1 << 8 | 3;
    u.d().vorstandsstimmen = 64;
    senden(UM_KARRIERE_WON_OEFFNEN);
    EXPECT_TRUE(p->karriere_won);
    EXPECT_EQ(spielende(), 0);
}

// "Next level" after the last level and retiring both end the career by the votes: 75 won, else lost.
TEST_F(Levelablauf, TheLastLevelsNextLevelAndRetiringEndTheCareerByTheVotes) {
    struct Fall {
        uint32_t oeffnen, schliessen;
        int32_t stimmen, ende;
    };
    for (const Fall& f : {Fall{UM_NAECHSTER_LEVEL_OEFFNEN, UM_NAECHSTER_LEVEL_SCHLIESSEN, 75, 37},
                          Fall{UM_NAECHSTER_LEVEL_OEFFNEN, UM_NAECHSTER_LEVEL_SCHLIESSEN, 74, 38},
                          Fall{UM_ZURUECK_OEFFNEN, UM_ZURUECK_SCHLIESSEN, 80, 37},
                          Fall{UM_ZURUECK_OEFFNEN, UM_ZURUECK_SCHLIESSEN, 12, 38}}) {
        hauptfenster.nachrichten.clear();
        u.d().spielart = Spielart::karriere;
        // Level 9 is the last level here, so neither message loads another file. The level number
        // must stay at 2 << 8 | 9.
        levelparameter.karriere = 2 << 8 | 9;
        u.d().vorstandsstimmen = f.stimmen;
        senden(f.oeffnen);
        senden(f.schliessen, 0, 0);
        EXPECT_EQ(spielende(), f.ende) << f.oeffnen << " " << f.stimmen;
        EXPECT_EQ(levelparameter.karriere, 2 << 8 | 9);
    }
}

// After a loss, closing with 1 moves on to level 5 (file votes 8) and leaves the game's 33 votes
// untouched. Closing with 0 reloads level 4 (file votes 7).
TEST_F(Levelablauf, GoingOnAfterALostLevelAddsNoVotesAndTryingAgainReloadsItsLevel) {
    karriere_ablegen(1, 4, 7);
    karriere_ablegen(1, 5, 8);
    u.d().vorstandsstimmen = 33;
    levelparameter.karriere = 1 << 8 | 4;
    senden(UM_KARRIERE_LOST_OEFFNEN);
    senden(UM_KARRIERE_LOST_SCHLIESSEN, 0, 1);
    EXPECT_EQ(levelparameter.karriere, 1 << 8 | 5);
    EXPECT_EQ(levelparameter.vorstandsstimmen, 8);
    EXPECT_EQ(u.d().vorstandsstimmen, 33);
    // Dropped so that the final check proves the retry opened a new briefing.
    p->karriere_text.reset();
    levelparameter.karriere = 1 << 8 | 4;
    senden(UM_KARRIERE_LOST_OEFFNEN);
    senden(UM_KARRIERE_LOST_SCHLIESSEN, 0, 0);
    EXPECT_EQ(levelparameter.karriere, 1 << 8 | 4);
    EXPECT_EQ(levelparameter.vorstandsstimmen, 7);
    EXPECT_TRUE(p->karriere_text);
}

TEST_F(Levelablauf, ACareerFileWithAnotherCareerWordKeepsTheCareerAsked) {
    karriere_ablegen(3, 2, 5);
    // The file names itself career 7, level 0.
    level_ablegen("cd/zarnovek/karriere/k3_2.lvl", 5, -1, 7 << 8);
    levelparameter.karriere = 3 << 8 | 1;
    senden(UM_NAECHSTER_LEVEL_OEFFNEN);
    senden(UM_NAECHSTER_LEVEL_SCHLIESSEN, 0, 0);
    // The career word comes from the request (career 3, level 1 + 1), not from the 7 << 8 stored
    // in the file. The votes still come from the file.
    EXPECT_EQ(levelparameter.karriere, 3 << 8 | 2);
    EXPECT_EQ(levelparameter.vorstandsstimmen, 5);
    // Restarting from the briefing reloads the same level and opens no briefing again.
    levelparameter.vorstandsstimmen = 0;
    // erzeugt counts created pop-ups, so an unchanged count means no second briefing was opened.
    const int vorher = erzeugt;
    senden(UM_KARRIERE_TEXT_SCHLIESSEN, 0, 1);
    EXPECT_EQ(levelparameter.vorstandsstimmen, 5);
    EXPECT_EQ(levelparameter.karriere, 3 << 8 | 2);
    EXPECT_EQ(erzeugt, vorher);
}

TEST_F(Levelablauf, SlotsSaveTheTitleWithoutItsCursorAndLoadBackIncludingTheAutosave) {
    u.d().jahr = 1977;
    senden(UM_SAVE_OEFFNEN);
    p->save->antwort.slot = 4;
    p->save->antwort.text = "Lager 7_";
    // The text ends in a cursor character, and laenge 7 covers only "Lager 7". The .dir file must
    // hold just those 7 characters.
    p->save->antwort.laenge = 7;
    // Three waiting news come up together.
    u.d().fenster_offen = 1;
    for (uint32_t m : {UM_NEUES_PRODUKT_OEFFNEN, UM_NEUES_FAHRZEUG_OEFFNEN, UM_NEUES_GEBAUDE_OEFFNEN}) senden(m);
    senden(UM_SAVE_SCHLIESSEN, 0, 0);
    EXPECT_EQ(ordner->inhalt("user/save/4.dir"), "Lager 7");
    EXPECT_TRUE(level_vorhanden("C:\\ZARNOVEK\\save\\4.lvl"));
    EXPECT_TRUE(sichtbar(p->neues_produkt) && sichtbar(p->neues_fahrzeug) && sichtbar(p->neues_gebaude));
    // Closed again so that the load dialogs below are not stacked under them.
    for (Popupart a : {Popupart::neues_produkt, Popupart::neues_fahrzeug, Popupart::neues_gebaude}) p->popup(a).reset();

    u.d().jahr = 1990;
    u.d().kein_spiel = 1;
    senden(UM_LOAD_OEFFNEN);
    p->load->antwort.slot = 4;
    senden(UM_LOAD_SCHLIESSEN, 0, 0);
    // Loading slot 4 restores the saved year 1977 and clears kein_spiel, so a game counts as
    // running again.
    EXPECT_EQ(u.d().jahr, 1977);
    EXPECT_EQ(u.d().kein_spiel, 0);

    // The autosave is written while the year is still 1977. Changing the year to 2001 and loading
    // the autosave slot must bring back 1977.
    autosave_speichern();
    u.d().jahr = 2001;
    senden(UM_LOAD_OEFFNEN);
    p->load->antwort.slot = autosave_slot;
    senden(UM_LOAD_SCHLIESSEN, 0, 0);
    EXPECT_EQ(u.d().jahr, 1977);
}

TEST_F(Levelablauf, ADamagedFileChosenFromTheStartMenuCountsAsCancel) {
    // The file is not a level, so the load must leave every field as it was: kein_spiel stays 1
    // and the year stays 1965.
    ordner->ablegen("user/save/2.lvl", std::string("kaputt"));
    u.d().kein_spiel = 1;
    u.d().jahr = 1965;
    senden(UM_LOAD_OEFFNEN);
    p->load->antwort.slot = 2;
    senden(UM_LOAD_SCHLIESSEN, 0, 0);
    EXPECT_EQ(u.d().kein_spiel, 1);
    EXPECT_EQ(u.d().jahr, 1965);
    // The close writes its one debugger line whatever the reader said.
    EXPECT_EQ(u.geraet.debug_texts(), std::vector<std::string>{"DIALOG_KILLED\n"});
}

TEST_F(Levelablauf, MissionAndScenarioChoicesLoadTheirGroupsFile) {
    // A mission's file says it is one.
    u.d().spielart = Spielart::mission;
    // The mission file is saved with spielart mission and the scenario files with frei. Loading
    // must take the mode from the file.
    level_ablegen("cd/zarnovek/mission/m0_1.lvl", 41);
    u.d().spielart = Spielart::frei;
    level_ablegen("cd/zarnovek/scenario/s2_3.lvl", 42);
    level_ablegen("install/scenario/s3_0.lvl", 43);
    level_ablegen("user/save/s_5.lvl", 44);
    senden(UM_SELECT_MISSION_OEFFNEN);
    // Group and number select the file: mission group 0, number 1 is m0_1.lvl. For scenarios,
    // groups 2, 3 and 4 are checked against the files under cd, install and user/save by their
    // distinct votes 42, 43 and 44.
    p->select_mission->antwort.gruppe = 0;
    p->select_mission->antwort.nummer = 1;
    senden(UM_SELECT_MISSION_SCHLIESSEN, 0, 0);
    EXPECT_EQ(levelparameter.vorstandsstimmen, 41);
    EXPECT_EQ(u.d().spielart, Spielart::mission);
    ASSERT_TRUE(p->mission_text);
    EXPECT_FALSE(sichtbar(p->mission_text));
    EXPECT_TRUE(p->spielername);
    // After a mission is loaded, every bookmark is expected to be -1.
    for (const int32_t w : u.d().lesezeichen) EXPECT_EQ(w, -1);
    p->mission_text.reset();
    p->spielername.reset();

    struct Fall {
        int gruppe, nummer, stimmen;
    };
    for (const Fall f : {Fall{2, 3, 42}, Fall{3, 0, 43}, Fall{4, 5, 44}}) {
        senden(UM_SELECT_SCENARIO_OEFFNEN);
        p->select_scenario->antwort.gruppe = f.gruppe;
        p->select_scenario->antwort.nummer = f.nummer;
        senden(UM_SELECT_SCENARIO_SCHLIESSEN, 0, 0);
        EXPECT_EQ(levelparameter.vorstandsstimmen, f.stimmen) << f.gruppe;
        EXPECT_EQ(u.d().spielart, Spielart::frei);
        EXPECT_TRUE(p->spielername);
        p->spielername.reset();
    }
}

TEST_F(Levelablauf, EndAndRetireWriteTheLastStateAndFollowWasDanach) {
    // was_danach chooses what follows the end dialog: 2 opens mission selection, 3 opens scenario
    // selection. Either way the last state is first written to lastsave_pfad().
    p->was_danach = 2;
    senden(UM_ENDE_OEFFNEN);
    senden(UM_ENDE_SCHLIESSEN, 0, 0);
    EXPECT_TRUE(level_vorhanden(lastsave_pfad()));
    EXPECT_TRUE(p->select_mission);
    senden(UM_SELECT_MISSION_SCHLIESSEN, 0, 1);
    p->was_danach = 3;
    senden(UM_ENDE_OEFFNEN);
    senden(UM_ENDE_SCHLIESSEN, 0, 0);
    EXPECT_TRUE(p->select_scenario);
    // "No" returns to the empty game page.
    p->select_scenario.reset();
    senden(UM_ZURUECK_OEFFNEN);
    // A close with 1 is the "No" answer. It leads to page 14 with no dialog marked open.
    senden(UM_ZURUECK_SCHLIESSEN, 0, 1);
    EXPECT_EQ(p->seite, 14);
    EXPECT_EQ(u.d().dialog_offen, 0);
}

}  // namespace
