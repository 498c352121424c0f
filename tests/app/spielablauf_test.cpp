/*
 * Tests the game flow that runs through the main window: opening the main menu resets the running
 * game's year, board votes and flags, each menu choice opens its page or its choice view, and a
 * cancel goes back to the menu. Missing page pictures whose error box is cancelled, and the menu's
 * quit choice, both end the program by throwing `platform::ProgramEnded` out of the message that
 * was sent. Continuing needs a writable last save, and a finished game enters its score into the
 * best list. The `Freies_spiel` fixture runs a free game on the driven clock through the
 * application's idle pass, then checks that setting up a new free game resets news, events, money,
 * statistics and catalogues.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/hauptschleife.h"
#include "app/id_befehle.h"
#include "app/spielablauf.h"
#include "app/the_app.h"
#include "app/um_nachrichten.h"
#include "frontend/fs_hauptmenue.h"
#include "frontend/fs_spielstart.h"
#include "frontend/seitenbilder.h"
#include "gfx/bild_laden.h"
#include "hauptfenster_umgebung.h"
#include "platform/core/game_random.h"
#include "platform/headless/driver.h"
#include "rivals/gegner.h"
#include "state/katalog.h"
#include "state/statistik.h"
#include "view/spiel_feld.h"
#include "zufall_saat.h"

namespace {

using SpielablaufTest = HauptfensterUmgebung;

// Only two levels are pinned here; the values between them are not checked.
TEST(Spielablauf, Startkapital) {
    EXPECT_EQ(startkapital(0), 100000);
    EXPECT_EQ(startkapital(4), 500000);
}

TEST_F(SpielablaufTest, HauptmenueOeffnen) {
    spieldaten->jahr = 1995;
    spieldaten->vorstandsstimmen = 40;
    spieldaten->kein_spiel = 0;
    spieldaten->spiel_beendet = 0;
    // Whatever game ran before, opening the menu sets the year back to 1960 and the votes to 0,
    // marks that no game runs and that it has ended, and removes the keyboard shortcuts.
    senden(UM_HAUPTMENUE_OEFFNEN);
    EXPECT_TRUE(fenster->offen(Bildschirm::start));
    EXPECT_EQ(spieldaten->jahr, 1960);
    EXPECT_EQ(spieldaten->vorstandsstimmen, 0);
    EXPECT_EQ(spieldaten->kein_spiel, 1);
    EXPECT_EQ(spieldaten->fenster_offen, 1);
    EXPECT_EQ(spieldaten->spiel_beendet, 1);
    EXPECT_EQ(fenster->tastenkuerzel(), nullptr);
}

TEST_F(SpielablaufTest, KarriereUndTutorialOeffnenIhreSeitenUndAbbruchFuehrtInsMenue) {
    spieldaten->schwierigkeit = 70;
    struct Fall {
        int32_t code;
        Bildschirm seite;
        uint32_t befehl;  // 0: the character Escape
    };
    // Code 3 opens the career page, which is closed by the cancel command; code 10 opens the
    // tutorial, which is closed by the character 27 (Escape). Each round starts from a freshly
    // opened menu.
    for (const Fall f : {Fall{3, Bildschirm::karriere, ID_LOAD_ABBRUCH}, Fall{10, Bildschirm::tutorial, 0}}) {
        senden(UM_HAUPTMENUE_OEFFNEN);
        senden(UM_HAUPTMENUE_GEWAEHLT, 0, f.code);
        ASSERT_TRUE(fenster->offen(f.seite)) << "code " << f.code;
        EXPECT_FALSE(fenster->offen(Bildschirm::start));
        const platform::WindowId seite = fenster->bildschirm(f.seite)->id();
        if (f.befehl != 0)
            platform::platform().windows().send(seite, platform::msg::command, f.befehl);
        else
            platform::platform().windows().send(seite, platform::msg::character, 27);
        EXPECT_FALSE(fenster->offen(f.seite)) << "code " << f.code;
        EXPECT_TRUE(fenster->offen(Bildschirm::start)) << "code " << f.code;
    }
    // The difficulty survives both round trips through a page and back to the menu.
    EXPECT_EQ(spieldaten->schwierigkeit, 70);
}

// The fixture has no pictures: each page's first picture brings the box, whose Cancel ends the program
// while the page is still opening; the end unwinds through the opening (the sanitizers watch).
TEST_F(SpielablaufTest, CancelOnAMissingPagePictureEndsTheProgramCleanly) {
    // Each of the four page codes loads a picture that the fixture does not have, so each one
    // brings up the error box.
    for (const int32_t code : {FS_START::karriere, FS_START::neues_spiel, FS_START::bestenliste, FS_START::tutorial}) {
        SCOPED_TRACE(code);
        fenster = std::make_unique<HAUPTFENSTER>();
        app.m_pMainWnd = fenster.get();
        ton->fenster = fenster->id();
        senden(UM_HAUPTMENUE_OEFFNEN);
        int boxen = 0;
        Bildlader_dienste d;
        // Returning false answers the box with Cancel; the loader then calls `programm_beenden`.
        d.fehlerbox = [&](const std::string&, const std::string&) {
            ++boxen;
            return false;
        };
        d.programm_beenden = [this] { senden(UM_PROGRAMM_BEENDEN); };
        bildlader_dienste_setzen(d);
        const platform::WindowId id = fenster->id();
        try {
            senden(UM_HAUPTMENUE_GEWAEHLT, 0, code);
            ADD_FAILURE() << "the program should have ended";
        } catch (const platform::ProgramEnded& ende) {
            EXPECT_EQ(ende.code(), 0);
        }
        // The default services are restored before the checks, so the installed lambda cannot
        // outlive the local `boxen` it captures by reference.
        bildlader_dienste_setzen({});
        EXPECT_EQ(boxen, 1);
        EXPECT_TRUE(fenster->programm_endet());
        EXPECT_FALSE(platform::platform().windows().alive(id));
    }
}

TEST_F(SpielablaufTest, MissionUndSzenarioOeffnenIhreWahlUeberDerLeerenKarte) {
    for (const int32_t code : {1, 2}) {
        senden(UM_HAUPTMENUE_OEFFNEN);
        senden(UM_HAUPTMENUE_GEWAEHLT, 0, code);
        ASSERT_NE(hauptdialog, nullptr) << "code " << code;
        EXPECT_EQ(spieldaten->spielart, Spielart::frei);
        auto& wahl = code == 1 ? hauptdialog->select_scenario : hauptdialog->select_mission;
        ASSERT_NE(wahl, nullptr) << "code " << code;
        // Cancel closes the view and returns to the menu.
        platform::platform().windows().send(wahl->id(), platform::msg::command, ID_LOAD_ABBRUCH);
        EXPECT_EQ(spiel_feld, nullptr);
        EXPECT_TRUE(fenster->offen(Bildschirm::start)) << "code " << code;
    }
}

TEST_F(SpielablaufTest, NurSchliessenLaesstKeinMenue) {
    senden(UM_HAUPTMENUE_OEFFNEN);
    // This choice closes the menu without opening anything else, so the open-window flag drops to
    // 0.
    senden(UM_HAUPTMENUE_GEWAEHLT, 0, FS_START::nur_schliessen);
    EXPECT_FALSE(fenster->offen(Bildschirm::start));
    EXPECT_EQ(spieldaten->fenster_offen, 0);
}

TEST_F(SpielablaufTest, BeendenSchliesstDasHauptfenster) {
    senden(UM_HAUPTMENUE_OEFFNEN);
    bool geendet = false;
    // The quit choice must call this service before it throws the program's end with code 0.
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
    // Set to 1 so that the test can see whether a successful continue clears it.
    spieldaten->ergebnis_gemeldet = 1;

    // Missing: the menu stays and nothing is reported.
    ws().send(menue, platform::msg::command, ID_WEITERSPIELEN);
    EXPECT_TRUE(ws().alive(menue));
    EXPECT_EQ(spieldaten->ergebnis_gemeldet, 1);

    // Read-only counts as missing.
    const auto pfad = basis / "user" / "save" / "lastsave.lvl";
    // A save file that exists but has only the owner's read permission.
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream(pfad) << "x";
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
    ws().send(menue, platform::msg::command, ID_WEITERSPIELEN);
    EXPECT_TRUE(ws().alive(menue));

    // Once the file is writable again, continuing closes the menu and clears the reported result.
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ws().send(menue, platform::msg::command, ID_WEITERSPIELEN);
    EXPECT_FALSE(ws().alive(menue));
    EXPECT_EQ(spieldaten->ergebnis_gemeldet, 0);
}

TEST_F(SpielablaufTest, SpielendeTraegtDieBestenlisteEin) {
    // The table holds 1000, 900, ..., 100 points. Entry 4 has 1000 - 400 = 600 points.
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
    // This call starts from the table as it is after the first insert, whose lowest score is 200.
    // A score of 50 is below it, so the end of the game opens the menu instead of the best list.
    fenster->spielende_abschliessen(50);
    for (int i = 0; i < bestenliste_plaetze; ++i)
        EXPECT_EQ(spieldaten->bestenliste[static_cast<size_t>(i)].punkte, vorher[static_cast<size_t>(i)].punkte);
    EXPECT_TRUE(fenster->offen(Bildschirm::start));
}

// The control panel as far as the loop's news reach it: its news pop-ups remember what they showed.
class Nachrichten_panel : public HAUPTDIALOG {
public:
    int32_t on_message(uint32_t code, uint32_t w, int32_t /*l*/) override {
        if (code == UM_NEUES_PRODUKT_OEFFNEN) spieldaten->letzte_news[0] = static_cast<int32_t>(w);
        if (code == UM_SCENARIO_OEFFNEN && w > 0) spieldaten->letzte_news[3] = static_cast<int32_t>(w);
        return 0;
    }
};

// The main window with the application's idle pass on the driven clock, the pictures of the setup
// and end pages, and a running free game.
class Freies_spiel : public HauptfensterUmgebung {
protected:
    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        const auto install = basis / "install";
        // Single-coloured pictures for the setup and end pages, plus a font strip, are written
        // into the install directory so that these pages can open.
        seitenbilder::ablegen(install / "scr_0a.zbf", seitenbilder::einfarbig(640, 480, 50));
        seitenbilder::ablegen(install / "scb_0a.zbf", seitenbilder::einfarbig(312, 80, 60));
        for (const char* name : {"scr_37.zbf", "scr_38.zbf"})
            seitenbilder::ablegen(install / name, seitenbilder::einfarbig(640, 480, 51));
        for (const char* name : {"scb_37.zbf", "scb_38.zbf"})
            seitenbilder::ablegen(install / name, seitenbilder::einfarbig(108, 80, 60));
        seitenbilder::ablegen(install / "font_1.zbf", seitenbilder::einfarbig(16, 16 * 100, 1));
        Spieldaten& d = *spieldaten;
        d.schrift_1.laden("C:\\ZARNOVEK\\font_1.zbf");
        // Every rival slot is filled but left inactive.
        for (int slot = 0; slot < gegner_anzahl; ++slot) {
            d.gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
            d.gegner[static_cast<size_t>(slot)]->zustand = Gegner::zustand_inaktiv;
        }
        ASSERT_TRUE(ws().create(panel, platform::WindowKind::overlay, {}, {0, 0, 10, 10}, 0));
        hauptdialog = &panel;
        app.m_pMainWnd = fenster.get();
        treiber.set_idle([this] { app.OnIdle(0); });
        // A free game under way, its clocks stamped now.
        d.spielart = Spielart::frei;
        d.kein_spiel = d.spiel_beendet = d.fenster_offen = d.dialog_offen = 0;
        d.opt_umgebung = 0;  // the generator's draws belong to the market events
        d.opt_autosave = 0;
        d.statistik_loeschen();
        d.geld_angezeigt = d.geld;
        const uint32_t jetzt = clock.now_ms();
        // All four game clocks count from the present moment, so the first `laufen` measures its
        // steps from the start of the test.
        d.uhr.takt.letzter = d.uhr.gegner.letzter = d.uhr.fahrzeuge.letzter = d.uhr.animation.letzter = jetzt;
    }
    void TearDown() override {
        hauptdialog = nullptr;
        spieldaten->statistik_loeschen();
        spieldaten->levelparameter_zuruecksetzen();
        HauptfensterUmgebung::TearDown();
    }
    void laufen(uint32_t ms) { ASSERT_TRUE(treiber.advance(ms)); }

    // This is one millisecond more than the default step length, so each `laufen(tick)` spans more
    // than one step length.
    static constexpr uint32_t tick = CTheApp::takt_vorgabe + 1;
    CTheApp app;
    // The fixture's own driver runs on the base fixture's layer and device, with the idle pass of
    // this fixture's `app`.
    platform::Driver treiber{layer, device};
    Nachrichten_panel panel;
};

TEST_F(Freies_spiel, ASecondFreeGameAfterAPlayedOneStartsClean) {
    Spieldaten& d = *spieldaten;
    // The first game: March 1990 brings the news of a car, April a market event; a loan books interest.
    constexpr int auto_1990 = 33;
    constexpr int ereignis = 18;  // cars cheaper, from 1990
    d.jahr = 1990;
    d.monat = 1;
    d.woche = 3;
    d.ereignis_pause = 0;
    statistik.kredit = 250'000;
    // One step moves the month from 1 to 2 and makes car 33 available.
    laufen(tick);
    ASSERT_EQ(d.monat, 2);
    EXPECT_EQ(d.produkte[auto_1990].verfuegbar, 1);
    // The seed makes the draws at the next month start that may start an event start event 18.
    platform::zufall_start(app_test::saat_fuer_ereignis(ereignis));
    laufen(4 * tick);
    ASSERT_EQ(d.ereignis_aktiv, ereignis);
    const Ereignis& e = d.ereignisse[ereignis];
    ASSERT_EQ(d.produkte[e.produkte[0]].preis, e.preise[0]);
    EXPECT_EQ(d.letzte_news, (std::array<int32_t, 5>{auto_1990, -1, -1, ereignis + 1, -1}));
    ASSERT_NE(statistik.bilanz[Bilanzzeile::zinsen][0].dieses_jahr, 0);

    // A fortune wins the game; the end screen takes the keyboard away.
    ASSERT_NE(fenster->tastenkuerzel(), nullptr);
    // This sum wins the game on the next idle pass. The win reports the result, gives board votes
    // and opens the end screen.
    d.geld[0] = 5'000'000'000;
    laufen(1);
    ASSERT_EQ(d.ergebnis_gemeldet, 1);
    ASSERT_NE(d.vorstandsstimmen, 0);
    EXPECT_TRUE(fenster->offen(Bildschirm::spielende));
    EXPECT_EQ(d.spiel_beendet, 1);
    EXPECT_EQ(d.fenster_offen, 1);
    EXPECT_EQ(fenster->tastenkuerzel(), nullptr);

    // Straight from there to the setup of a new free game, so that no reset of closing the game or of
    // the main menu stands in for one of the start's own.
    senden(UM_SPIELSTART_OEFFNEN);
    abarbeiten();
    auto* seite = fenster->bildschirm_als<FS_SPIELSTART>(Bildschirm::spielstart);
    ASSERT_NE(seite, nullptr);
    // The new game starts directly from the end screen, with no pass through the menu in between.
    ws().send(seite->id(), platform::msg::command, ID_PROD_OK);

    // The new game sets a pause of 11 before the next market event, where the first game had 0.
    EXPECT_EQ(d.ereignis_pause, 11);
    EXPECT_EQ(d.letzte_news, (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(d.ergebnis_gemeldet, 0);
    EXPECT_EQ(d.vorstandsstimmen, 0);
    EXPECT_EQ(d.geld[0], 300'000);
    EXPECT_EQ(statistik.kredit, 0);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::zinsen][0].dieses_jahr, 0);
    EXPECT_EQ(statistik.gewinn_monat[0][laufend - 1], 0);
    EXPECT_EQ(statistik.kasse_summe[0].dieses_jahr, 0);
    // The catalogues as built in: prices, availability and the events' counters.
    std::array<Produkt, produkt_anzahl> produkte;
    katalog::produkte_anlegen(produkte);
    for (size_t k = 0; k < produkte.size(); ++k) {
        EXPECT_EQ(d.produkte[k].preis, produkte[k].preis) << k;
        EXPECT_EQ(d.produkte[k].verfuegbar, produkte[k].verfuegbar) << k;
    }
    EXPECT_EQ(d.ereignisse[ereignis].anzahl, 0);
    EXPECT_EQ(d.ereignisse[ereignis].rest, 0);
}

}  // namespace
