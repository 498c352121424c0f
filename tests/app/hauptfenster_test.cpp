#include <gtest/gtest.h>

#include "app/hauptfenster.h"
#include "app/hauptdialog.h"
#include "support/skriptpopup.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "hauptfenster_umgebung.h"
#include "app/hauptschleife.h"
#include "app/tastaturtabelle.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "platform/core/track_player.h"
#include "view/spiel_feld.h"
#include "frontend/seitenbilder.h"
#include "gfx/palette_entries.h"
#include "state/level_datei.h"

namespace {

using HauptfensterTest = HauptfensterUmgebung;

// The control panel of a running game: it notes the messages the main window sends it.
class Testpanel : public HAUPTDIALOG {
public:
    // Creates the panel as a visible 162×480 child of the main window and registers it as the
    // global hauptdialog, so that whatever the main window sends to the panel reaches this object
    // during the test.
    explicit Testpanel(const HAUPTFENSTER& besitzer) {
        platform::platform().windows().create(*this, platform::WindowKind::overlay, besitzer.id(),
                                              {0, 0, 162, 480}, platform::window_visible);
        hauptdialog = this;
    }
    // Only the code is kept and w and l are dropped, so tests can check which messages arrived and
    // in what order, but not their parameters.
    int32_t on_message(uint32_t code, uint32_t, int32_t) override {
        erhalten.push_back(code);
        return 0;
    }
    std::vector<uint32_t> erhalten;
};

// With the fixture's default 640×480 screen, the main window registers itself as the global
// hauptfenster when it is built, takes the whole screen at 0,0, and has its shortcut table loaded
// from the start.
TEST_F(HauptfensterTest, ErzeugungLegtBildschirmUndTastaturFest) {
    EXPECT_EQ(hauptfenster, fenster.get());
    EXPECT_EQ(spieldaten->bildschirm_breite, 640);
    EXPECT_EQ(spieldaten->bildschirm_hoehe, 480);
    EXPECT_EQ(spieldaten->fenster_x, 0);
    EXPECT_EQ(spieldaten->fenster_y, 0);
    EXPECT_EQ(ws().window_rect(fenster->id()), platform::Rect::from_size(0, 0, 640, 480));
    EXPECT_NE(fenster->tastenkuerzel(), nullptr);
}

// A news pop-up that waited hidden while a page was open is shown when the page closes; one at a time,
// the vehicle news before the product news.
TEST_F(HauptfensterTest, ClosingAPageShowsTheFirstNewsPopupThatWaited) {
    // Both pop-ups are created with flags 0 rather than window_visible, so they exist but stay
    // hidden, as news that waited behind an open page.
    Testpanel panel(*fenster);
    const auto verstecktes_popup = [this]() {
        auto popup = std::make_unique<Skriptpopup>();
        ws().create(*popup, platform::WindowKind::overlay, fenster->id(), {100, 100, 300, 200}, 0);
        return popup;
    };
    panel.neues_produkt = verstecktes_popup();
    panel.neues_fahrzeug = verstecktes_popup();
    seite_oeffnen(Bildschirm::statistik, "statistik");
    senden(UM_STATISTIK_SCHLIESSEN);
    EXPECT_TRUE(ws().visible(panel.neues_fahrzeug->id()));
    EXPECT_FALSE(ws().visible(panel.neues_produkt->id()));
    // The close clears fenster_offen, yet it reads 1 here, so showing the vehicle pop-up counts it
    // as an open window.
    EXPECT_EQ(spieldaten->fenster_offen, 1);
    // With a pop-up in front nothing more is shown.
    fenster->popups_zeigen();
    EXPECT_FALSE(ws().visible(panel.neues_produkt->id()));
    panel.neues_fahrzeug.reset();
    // The flag is cleared by hand together with deleting the vehicle pop-up, so the next call is
    // free to show the product pop-up.
    spieldaten->fenster_offen = 0;
    fenster->popups_zeigen();
    EXPECT_TRUE(ws().visible(panel.neues_produkt->id()));
}

TEST_F(HauptfensterTest, GemeinsamesOeffnenUndSchliessen) {
    Testpanel panel(*fenster);
    // Starting the title music first lets the test see the page pause the track and its close
    // resume it.
    sound_verwaltung->cd_titelmusik();
    ASSERT_EQ(layer.tracks().state(), platform::TrackState::playing);

    seite_oeffnen(Bildschirm::statistik, "statistik");
    EXPECT_TRUE(fenster->offen(Bildschirm::statistik));
    EXPECT_EQ(fenster->tastenkuerzel(), nullptr);
    EXPECT_EQ(spieldaten->fenster_offen, 1);
    EXPECT_EQ(panel.vollbild_offen, 1);
    EXPECT_EQ(layer.tracks().state(), platform::TrackState::paused);

    senden(UM_STATISTIK_SCHLIESSEN);
    EXPECT_FALSE(fenster->offen(Bildschirm::statistik));
    // The close message deletes the page object instead of merely hiding it, so the live count
    // drops back to zero.
    EXPECT_EQ(Testseite::lebende, 0);
    EXPECT_EQ(spieldaten->fenster_offen, 0);
    EXPECT_EQ(panel.vollbild_offen, 0);
    EXPECT_NE(fenster->tastenkuerzel(), nullptr);
    EXPECT_EQ(layer.tracks().state(), platform::TrackState::playing);
}

TEST_F(HauptfensterTest, SeiteWirdInIhremEigenenSchliessenGeloescht) {
    // The page's command handler sends the close message; the main window deletes the page inside it.
    Testseite& s = seite_oeffnen(Bildschirm::lagerhalle, "lager");
    // The reaction sends the close message synchronously from inside on_command, so the page is
    // deleted while its own handler is still running. This is why Testseite copies reaktion before
    // calling it.
    antwortet_mit(s, UM_LAGERHALLE_SCHLIESSEN);
    const platform::WindowId seite = s.id();
    // The command is posted rather than sent, so it reaches the page only when abarbeiten drains
    // the queue.
    ws().post(seite, platform::msg::command, ID_LAGER_OK);
    abarbeiten();
    EXPECT_FALSE(fenster->offen(Bildschirm::lagerhalle));
    EXPECT_FALSE(ws().alive(seite));
    // A single entry shows that closing the page did not send it a second command.
    EXPECT_EQ(protokoll, (std::vector<std::string>{"lager:40129"}));
}

TEST_F(HauptfensterTest, TastaturtabelleNurEinmalUndNurSolangeGeladen) {
    const platform::ShortcutTable* tabelle = fenster->tastenkuerzel();
    // Sending the load message while the table is already loaded must keep the same pointer, not
    // build a new table.
    senden(UM_TASTATUR_EIN);
    EXPECT_EQ(fenster->tastenkuerzel(), tabelle);  // loading again keeps the loaded table

    // A key becomes a command to the main window only while the table is loaded.
    platform::Message taste{fenster->id(), platform::msg::key_down, 'P', 0};
    // True means the key was turned into a command and consumed before normal dispatch.
    EXPECT_TRUE(fenster->PreTranslateMessage(taste));
    senden(UM_TASTATUR_AUS);
    EXPECT_EQ(fenster->tastenkuerzel(), nullptr);
    EXPECT_FALSE(fenster->PreTranslateMessage(taste));
}

// The table maps a key together with its exact modifier mask to a command id. Function keys count
// from 1, so function_key(3) with no modifiers gives ID_TASTE_F1 + 2, and with shift gives
// ID_TASTE_SHIFT_F1 + 2.
TEST(Tastaturtabelle, TastenUndUmschalttastenGebenIhreBefehle) {
    const platform::ShortcutTable t = tastaturtabelle();
    struct Fall {
        uint16_t taste;
        uint8_t umschalter;
        uint32_t befehl;
    };
    const Fall faelle[] = {
        {'P', 0, ID_TASTE_P},
        {'1', 0, ID_TASTE_1},
        {'1', platform::mod_shift, 40176},
        {'0', 0, ID_TASTE_0},
        {platform::function_key(3), 0, ID_TASTE_F1 + 2},
        {platform::function_key(3), platform::mod_shift, ID_TASTE_SHIFT_F1 + 2},
        {platform::function_key(10), platform::mod_shift, ID_TASTE_SHIFT_F10},
        {platform::key::space, 0, ID_TASTE_SPACE},
        {platform::key::left, 0, ID_TASTE_LEFT},
        {'X', platform::mod_alt, 40387},
        {'D', platform::mod_ctrl | platform::mod_alt, 40153},
        {platform::key::tab, platform::mod_ctrl | platform::mod_alt | platform::mod_shift, 40035},
    };
    // Streaming f.taste names the failing key in the output.
    for (const Fall& f : faelle) EXPECT_EQ(t.match(f.taste, f.umschalter), f.befehl) << f.taste;
    // Exact modifiers only.
    EXPECT_FALSE(t.match('P', platform::mod_ctrl).has_value());
    EXPECT_FALSE(t.match('Y', 0).has_value());
}

// The map view's window alone, without its panel and edge zones.
class Testkarte : public SPIEL_FELD {
public:
    // Returning 0 without building the panel and edge zones leaves only the bare window, which is
    // enough for PreTranslateMessage to recognise moves over the map.
    int OnCreate() override { return 0; }
};

TEST_F(HauptfensterTest, MausbewegungenUeberDerKarteWerdenAusgeduennt) {
    Testkarte karte;
    ws().create(karte, platform::WindowKind::overlay, fenster->id(), {162, 0, 640, 480}, platform::window_visible);
    // The main window can only tell that a move is over the map through this global.
    spiel_feld = &karte;
    clock.set(10000);
    // At 10000 ms the last processed move was at 9900 ms. That gap of 100 ms is under 250, so the
    // move is deferred: mausbewegung_offen becomes 1, the time becomes 10000 and the distance
    // becomes 100.
    mausbewegung_verarbeitet = 9900;  // 100 ms ago: within the 250 ms
    ws().post(karte.id(), platform::msg::mouse_move, 0, platform::point_param({30, 40}));
    platform::Message bewegung{karte.id(), platform::msg::mouse_move, 0, platform::point_param({10, 20})};
    // False means the message still goes on to dispatch, but carrying the later queued point in
    // place of its own.
    EXPECT_FALSE(fenster->PreTranslateMessage(bewegung));
    EXPECT_EQ(mausbewegung_offen, 1);
    EXPECT_EQ(mausbewegung_zeit, 10000u);
    EXPECT_EQ(mausbewegung_abstand, 100u);
    // The next queued move took the place of this one.
    EXPECT_EQ(platform::param_point(bewegung.l), (platform::Point{30, 40}));
    platform::Message rest;
    EXPECT_FALSE(ws().take_queued(karte.id(), platform::msg::mouse_move, rest));

    // Long enough after the last processed move: nothing is taken from the queue.
    mausbewegung_verarbeitet = 9000;
    ws().post(karte.id(), platform::msg::mouse_move, 0, platform::point_param({50, 60}));
    EXPECT_FALSE(fenster->PreTranslateMessage(bewegung));
    EXPECT_EQ(platform::param_point(bewegung.l), (platform::Point{30, 40}));
    EXPECT_TRUE(ws().take_queued(karte.id(), platform::msg::mouse_move, rest));
    // These globals outlive the test and the main window reads them, so they are reset for the
    // tests that follow.
    spiel_feld = nullptr;
    mausbewegung_offen = 0;
    mausbewegung_zeit = mausbewegung_verarbeitet = mausbewegung_abstand = 0;
}

TEST_F(HauptfensterTest, AlleSchliessenSendetJederSeiteIhrenAbbruchInReihenfolge) {
    struct Eintrag {
        Bildschirm seite;
        const char* name;
        uint32_t schliessen;
    };
    const Eintrag seiten[] = {
        {Bildschirm::statistik, "statistik", UM_STATISTIK_SCHLIESSEN},
        {Bildschirm::produktion, "produktion", UM_PRODUKTION_SCHLIESSEN},
        {Bildschirm::lagerhalle, "lager", UM_LAGERHALLE_SCHLIESSEN},
        {Bildschirm::gebaude_kauf, "gebaeude", UM_GEBAUDE_KAUF_SCHLIESSEN},
        {Bildschirm::kauf_lkw, "lkw", UM_FAHRZEUG_KAUF_LKW_SCHLIESSEN},
        {Bildschirm::kauf_flug, "flug", UM_FAHRZEUG_KAUF_FLUG_SCHLIESSEN},
        {Bildschirm::kauf_schiff, "schiff", UM_FAHRZEUG_KAUF_SCHIFF_SCHLIESSEN},
        {Bildschirm::kauf_zug, "zug", UM_FAHRZEUG_KAUF_SCHLIESSEN},
        {Bildschirm::produkt_hilfe, "hilfe", UM_PRODUKT_HILFE_SCHLIESSEN},
        {Bildschirm::fz_ueber, "fz", UM_FZ_UEBER_SCHLIESSEN},
        {Bildschirm::fa_ueber, "fa", UM_FA_UEBER_SCHLIESSEN},
        {Bildschirm::kh_ueber, "kh", UM_KH_UEBER_SCHLIESSEN},
        {Bildschirm::fahrplan, "fahrplan", UM_FAHRPLAN_SCHLIESSEN},
    };
    for (const Eintrag& e : seiten) {
        Testseite& s = seite_oeffnen(e.seite, e.name);
        // The shops answer cancel in w, the others in l.
        antwortet_mit(s, e.schliessen, 1, 0);
    }
    // The sales page under its statistics page: the statistics page forwards to the sales page.
    Testseite& verkauf = seite_oeffnen(Bildschirm::verkauf, "verkauf");
    // The sales page answers with its close message using w=0 and l=0, while its statistics page
    // uses w=0 and l=1.
    antwortet_mit(verkauf, UM_VERKAUF_SCHLIESSEN);
    Testseite& statistik = seite_oeffnen(Bildschirm::verkauf_statistik, "vstatistik");
    antwortet_mit(statistik, UM_VERKAUF_STATISTIK_SCHLIESSEN, 0, 1);

    // Each close message is sent from inside a page's command handler, and abarbeiten then handles
    // whatever those closes posted.
    senden(UM_ALLE_SCHLIESSEN);
    abarbeiten();

    // The order is fixed by the main window. Here it runs from the timetable back to statistics
    // and ends with the sales pair, the statistics page before the sales page it forwards to.
    EXPECT_EQ(protokoll, (std::vector<std::string>{
                             "fahrplan:40133", "kh:40112", "fa:40112", "fz:40112", "hilfe:40129", "zug:40141",
                             "schiff:40141", "flug:40141", "lkw:40141", "gebaeude:40128", "lager:40129",
                             "produktion:40113", "statistik:40112", "vstatistik:40123", "verkauf:40113"}));
    EXPECT_EQ(Testseite::lebende, 0);
    EXPECT_EQ(spieldaten->fenster_offen, 0);
    EXPECT_NE(fenster->tastenkuerzel(), nullptr);

    // The panel's full-screen flag goes in the end, even when a page stays open.
    Testpanel panel(*fenster);
    // This page has no reaction, so it ignores its cancel command and stays open.
    seite_oeffnen(Bildschirm::statistik, "statistik");
    senden(UM_ALLE_SCHLIESSEN);
    EXPECT_TRUE(fenster->offen(Bildschirm::statistik));
    EXPECT_EQ(panel.vollbild_offen, 0);
}

// Closing the rival choice clears both full-screen flags, but dialog_offen is raised, and the
// panel's only message asks it to open the start-decade pop-up.
TEST_F(HauptfensterTest, RivalenwahlFuehrtZumStartjahrDesPanels) {
    Testpanel panel(*fenster);
    seite_oeffnen(Bildschirm::select_gegner, "gegner");
    senden(UM_SELECT_GEGNER_SCHLIESSEN);
    EXPECT_FALSE(fenster->offen(Bildschirm::select_gegner));
    EXPECT_EQ(spieldaten->fenster_offen, 0);
    EXPECT_EQ(panel.vollbild_offen, 0);
    EXPECT_EQ(spieldaten->dialog_offen, 1);
    EXPECT_EQ(panel.erhalten, (std::vector<uint32_t>{UM_SPIELJAHR_OEFFNEN}));
    // Keys stay off for the start-decade pop-up.
    EXPECT_EQ(fenster->tastenkuerzel(), nullptr);
}

TEST_F(HauptfensterTest, VerkaufsseiteUndIhreStatistikWechselnSich) {
    Testseite& verkauf = seite_oeffnen(Bildschirm::verkauf, "verkauf");
    antwortet_mit(verkauf, UM_VERKAUF_SCHLIESSEN);
    Testseite& statistik = seite_oeffnen(Bildschirm::verkauf_statistik, "vstatistik");
    antwortet_mit(statistik, UM_VERKAUF_STATISTIK_SCHLIESSEN);
    // The statistics page now lies over a hidden sales page, as it would after being opened from
    // it.
    fenster->zeigen(Bildschirm::verkauf, false);

    // The statistics page's way back to the sales page, and over it again.
    senden(UM_VERKAUF_OEFFNEN);
    EXPECT_TRUE(ws().visible(verkauf.id()));
    EXPECT_FALSE(ws().visible(statistik.id()));
    senden(UM_VERKAUF_STATISTIK_OEFFNEN);
    EXPECT_FALSE(ws().visible(verkauf.id()));
    EXPECT_TRUE(ws().visible(statistik.id()));
    EXPECT_EQ(spieldaten->fenster_offen, 1);
    EXPECT_EQ(fenster->tastenkuerzel(), nullptr);

    // The statistics page's OK runs the sales page's own OK, which closes both.
    ws().send(statistik.id(), platform::msg::command, ID_PROD1_OK);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"vstatistik:40122", "verkauf:40112"}));
    EXPECT_EQ(Testseite::lebende, 0);
    EXPECT_EQ(spieldaten->fenster_offen, 0);
    EXPECT_NE(fenster->tastenkuerzel(), nullptr);
}

TEST_F(HauptfensterTest, ProgrammendeSchliesstJedeSeiteInReihenfolgeUndEndetMitNull) {
    struct Eintrag {
        Bildschirm seite;
        const char* name;
    };
    const Eintrag seiten[] = {
        {Bildschirm::statistik, "statistik"},     {Bildschirm::produktion, "produktion"},
        {Bildschirm::lagerhalle, "lager"},        {Bildschirm::gebaude_kauf, "gebaeude"},
        {Bildschirm::kauf_flug, "flug"},          {Bildschirm::kauf_schiff, "schiff"},
        {Bildschirm::kauf_lkw, "lkw"},            {Bildschirm::kauf_zug, "zug"},
        {Bildschirm::produkt_hilfe, "hilfe"},     {Bildschirm::fz_ueber, "fz"},
        {Bildschirm::fa_ueber, "fa"},             {Bildschirm::kh_ueber, "kh"},
        {Bildschirm::fahrplan, "fahrplan"},       {Bildschirm::bestenliste, "bestenliste"},
        {Bildschirm::editorstart, "editorstart"}, {Bildschirm::karriere, "karriere"},
        {Bildschirm::neue_welt, "neue_welt"},     {Bildschirm::select_gegner, "gegner"},
        {Bildschirm::spielende, "spielende"},     {Bildschirm::spielstart, "spielstart"},
        {Bildschirm::start, "start"},             {Bildschirm::verkauf, "verkauf"},
    };
    // The pages ignore their commands here: the end deletes what did not close.
    for (const Eintrag& e : seiten) seite_oeffnen(e.seite, e.name);
    // Objects without a window are deleted without a command.
    fenster->anlegen<Testseite>(Bildschirm::logo);
    fenster->anlegen<Testseite>(Bildschirm::fortschritt);
    fenster->anlegen<Testseite>(Bildschirm::tutorial);

    // The program end throws platform::ProgramEnded with the exit code. Catching it lets the
    // expectations run, and code stays −1 if nothing was thrown.
    int code = -1;
    try {
        senden(UM_PROGRAMM_BEENDEN);
    } catch (const platform::ProgramEnded& ende) {
        code = ende.code();
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(protokoll, (std::vector<std::string>{
                             "start:40187", "spielstart:40113", "spielende:40129", "gegner:40122",
                             "neue_welt:40113", "karriere:40187", "editorstart:40113", "bestenliste:40129",
                             "fahrplan:40133", "kh:40112", "fa:40112", "fz:40112", "hilfe:40129", "zug:40141",
                             "lkw:40141", "schiff:40141", "flug:40141", "gebaeude:40128", "lager:40129",
                             "produktion:40113", "statistik:40112", "verkauf:40113"}));
    EXPECT_EQ(Testseite::lebende, 0);
    // The main window's own window is destroyed as well, while the object remains to report
    // programm_endet.
    EXPECT_FALSE(ws().alive(fenster->id()));
    EXPECT_TRUE(fenster->programm_endet());
}

TEST_F(HauptfensterTest, ProgrammendeOeffnetKeinHauptmenueMehr) {
    // A cancelled setup screen would lead back to the menu; while the program ends it leads nowhere.
    Testseite& s = seite_oeffnen(Bildschirm::spielstart, "spielstart");
    // The reaction asks for the main menu from inside the program end, which is the request that
    // must be refused.
    s.reaktion = [](uint32_t) { hauptfenster_senden(UM_HAUPTMENUE_OEFFNEN); };
    EXPECT_THROW(senden(UM_PROGRAMM_BEENDEN), platform::ProgramEnded);
    EXPECT_FALSE(fenster->offen(Bildschirm::start));
}

TEST_F(HauptfensterTest, FahrzeugkaufFuehrtZumFahrplan) {
    struct Fall {
        uint32_t w;
        bool fahrplan_darunter;
        bool fahrplan_folgt;
    };
    // With w=0 the timetable follows even with none underneath. With w=1 it follows only when a
    // timetable page already waited under the shop.
    for (const Fall f : {Fall{0, false, true}, Fall{1, true, true}, Fall{1, false, false}}) {
        protokoll.clear();
        if (f.fahrplan_darunter) {
            seite_oeffnen(Bildschirm::fahrplan, "fahrplan");
            fenster->zeigen(Bildschirm::fahrplan, false);  // the shop opens over it
        }
        seite_oeffnen(Bildschirm::kauf_lkw, "lkw");
        senden(UM_FAHRZEUG_KAUF_LKW_SCHLIESSEN, f.w);
        EXPECT_FALSE(fenster->offen(Bildschirm::kauf_lkw));
        platform::Message m;
        // Taking the posted message removes it from the queue, so it cannot leak into the next
        // case.
        const bool gepostet = ws().take_queued(fenster->id(), UM_FAHRPLAN_OEFFNEN, m);
        EXPECT_EQ(gepostet, f.fahrplan_folgt) << "w " << f.w;
        // With the timetable to follow, flags and keys stay as the shop set them.
        EXPECT_EQ(spieldaten->fenster_offen, f.fahrplan_folgt ? 1 : 0);
        EXPECT_EQ(fenster->tastenkuerzel() == nullptr, f.fahrplan_folgt);
        // The timetable that waited under the shop is shown again.
        if (gepostet) senden(m.code, m.w, m.l);
        if (f.fahrplan_darunter) {
            EXPECT_TRUE(ws().visible(fenster->bildschirm(Bildschirm::fahrplan)->id()));
        }
        // Deleting the timetable makes the next case start without one.
        fenster->loeschen(Bildschirm::fahrplan);
    }
}

TEST_F(HauptfensterTest, SpielSchliessenSetztEinstellungenZurueck) {
    const Landschaft karte;
    wegenetz->knoten_anlegen(10, 20);
    wegenetz->knoten_anlegen(11, 20);
    // Index 10 * 256 + 20 = 2580, the field the test marks with a way and leaves without a redraw
    // flag.
    spieldaten->felder[10 * 256 + 20].wegart_setzen(4);
    spieldaten->felder[10 * 256 + 20].feldchange_setzen(0);
    // The progress object is created without a window; the game's close must delete it.
    fenster->anlegen<Testseite>(Bildschirm::fortschritt);
    spieldaten->gen_berge = 4;
    spieldaten->gen_namen = 3;
    spieldaten->weg_art = 5;
    spieldaten->bau_typ = 7;
    spieldaten->kauf_wahl = {1, 2, 3, 4, 5};
    senden(UM_SPIEL_SCHLIESSEN);
    EXPECT_FALSE(fenster->offen(Bildschirm::fortschritt));
    // The map is left empty, every field to be redrawn.
    EXPECT_EQ(spieldaten->felder[10 * 256 + 20].wegart(), 0);
    EXPECT_EQ(spieldaten->felder[10 * 256 + 20].feldchange(), 1);
    // The next game starts with an empty junction table.
    for (int n = 1; n <= knoten_hoechstzahl; ++n) EXPECT_EQ(wegenetz->knoten_bei(n), nullptr);
    // The first junction after the reset gets number 1, so numbering starts over.
    EXPECT_EQ(wegenetz->knoten_anlegen(3, 3), 1);
    EXPECT_EQ(spieldaten->gen_berge, 2);
    EXPECT_EQ(spieldaten->gen_namen, 3);  // the city-name set stays
    EXPECT_EQ(spieldaten->weg_art, 2);
    EXPECT_EQ(spieldaten->bau_typ, -1);
    // Only the first three purchase choices are reset to 0; the last two keep 4 and 5.
    EXPECT_EQ(spieldaten->kauf_wahl, (std::array<int32_t, 5>{0, 0, 0, 4, 5}));
}

// None of these pages was opened. Their messages return 0, and afterwards no slot from 0 up to
// Bildschirm::anzahl holds a page.
TEST_F(HauptfensterTest, NichtVorhandeneSeitenNehmenIhreNachrichtenAn) {
    for (uint32_t n : {UM_PRODUKTION_OEFFNEN, UM_VERKAUF_OEFFNEN, UM_STATISTIK_OEFFNEN, UM_FAHRPLAN_OEFFNEN,
                       UM_KAUFLISTEN_AKTUALISIEREN, UM_KH_UEBER_AKTUALISIEREN, UM_FORTSCHRITT_SCHLIESSEN,
                       UM_STATISTIK_SCHLIESSEN})
        EXPECT_EQ(senden(n), 0);
    for (int b = 0; b < static_cast<int>(Bildschirm::anzahl); ++b)
        EXPECT_FALSE(fenster->offen(static_cast<Bildschirm>(b)));
}

}  // namespace

namespace {

// The game's sprite set around a game: a read level reloads what follows the rotation and the trees, the
// game's end frees everything.
TEST_F(HauptfensterTest, AReadLevelReloadsTheSpriteSetAndTheGameEndFreesIt) {
    // A 4×2 surface in the game palette is written as each sprite file into the install folder,
    // which is where the game folder C:\ZARNOVEK of the directory rows resolves to.
    platform::Surface klein(4, 2);
    klein.colours = gfx::game_palette();
    for (const char* datei : {"spring/tilesg.zbf", "spring/baum.zbf", "spring/g1_5.zbf"})
        seitenbilder::ablegen(basis / "install" / datei, klein);
    Spieldaten& d = *spieldaten;
    // Without a loaded set a read level loads nothing.
    ASSERT_TRUE(level_dienste().nach_dem_lesen);
    level_dienste().nach_dem_lesen({}, false);
    EXPECT_FALSE(d.gebaude_grafik[10].existiert());

    // With the terrain set loaded and rotation 1, the read level loads the building sprites of
    // that rotation and the trees, and sets objekte_neu to 1 to ask for a redraw.
    d.gelaende_grafik.laden("C:\\ZARNOVEK\\spring\\tilesg.zbf");
    d.drehung = 1;
    d.objekte_neu = 0;
    level_dienste().nach_dem_lesen({}, false);
    EXPECT_TRUE(d.gebaude_grafik[10].existiert());  // the mine in rotation 1
    EXPECT_TRUE(d.baeume.existiert());
    EXPECT_EQ(d.objekte_neu, 1);

    // The close frees the terrain, building and tree sprites. abarbeiten handles anything the
    // close posted before the checks.
    senden(UM_SPIEL_SCHLIESSEN);
    abarbeiten();
    EXPECT_FALSE(d.gelaende_grafik.existiert());
    EXPECT_FALSE(d.gebaude_grafik[10].existiert());
    EXPECT_FALSE(d.baeume.existiert());
}

}  // namespace
