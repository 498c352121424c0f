// The main window's part of every game flow: the main menu and its choices, the start of a free game,
// careers, missions, scenarios and the tutorial, the end of a game with the high-score table, and
// closing the running game.
#include "app/spielablauf.h"

#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "cities/stadt_liste.h"
#include "frontend/fs_bestenliste.h"
#include "frontend/fs_hauptmenue.h"
#include "frontend/fs_karriere.h"
#include "frontend/fs_logo.h"
#include "frontend/fs_select_gegner.h"
#include "frontend/fs_spielende.h"
#include "frontend/fs_spielstart.h"
#include "frontend/fs_tutorial.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "platform/core/game_random.h"
#include "platform/platform.h"
#include "screens/fs_editorstart.h"
#include "state/katalog.h"
#include "state/level_laden_speichern.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "sound/sound_verwaltung.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

int32_t an_mich(const HAUPTFENSTER& fenster, uint32_t nachricht) {
    // Messages from this file to the main window go through here, addressed by its window id.
    return platform::platform().windows().send(fenster.id(), nachricht);
}

}  // namespace

int32_t HAUPTFENSTER::on_logo_oeffnen() {
    anlegen<FS_LOGO>(Bildschirm::logo).oeffnen(*this);
    return 0;
}

int32_t HAUPTFENSTER::on_logo_schliessen() {
    loeschen(Bildschirm::logo);
    return 0;
}

int32_t HAUPTFENSTER::on_hauptmenue_oeffnen() {
    // Pages cancelled while the program ends lead nowhere.
    if (programm_endet()) return 0;
    // The menu resets the year and the board votes, unloads the keyboard and pauses the sound.
    // While it shows, it marks no game, an open window and an ended game.
    spieldaten->jahr = 1960;
    spieldaten->vorstandsstimmen = 0;
    tastatur_entladen();
    ton_pausieren();
    spieldaten->kein_spiel = 1;
    spieldaten->fenster_offen = 1;
    spieldaten->spiel_beendet = 1;
    anlegen<FS_START>(Bildschirm::start).oeffnen(*this);
    return 0;
}

int32_t HAUPTFENSTER::on_hauptmenue_gewaehlt(int32_t code) {
    // The menu page is deleted and the window flag cleared before any choice is handled. Each
    // choice either starts at once or sends the next screen's open message to this window.
    loeschen(Bildschirm::start);
    spieldaten->fenster_offen = 0;
    switch (code) {
    case FS_START::scenario: scenario_starten(); break;
    case FS_START::mission: mission_starten(); break;
    case FS_START::karriere: an_mich(*this, UM_KARRIERE_OEFFNEN); break;
    case FS_START::neues_spiel: an_mich(*this, UM_SPIELSTART_OEFFNEN); break;
    case FS_START::weiterspielen:
        // Continuing also resets the reported result and the votes.
        spieldaten->ergebnis_gemeldet = 0;
        spieldaten->vorstandsstimmen = 0;
        weiterspielen_starten();
        break;
    case FS_START::laden: laden_starten(); break;
    case FS_START::editor: an_mich(*this, UM_EDITORSTART_OEFFNEN); break;
    case FS_START::bestenliste: an_mich(*this, UM_BESTENLISTE_OEFFNEN); break;
    // Ending sends the window its own close message.
    case FS_START::beenden: an_mich(*this, platform::msg::close); break;
    case FS_START::tutorial: an_mich(*this, UM_TUTORIAL_OEFFNEN); break;
    default: break;
    }
    return 0;
}

// The map view drawn whole, the clocks counting from now, the game running.
void HAUPTFENSTER::ansicht_starten() {
    // The clocks are set only after the drawing and the immediate update, so the time these take
    // does not count as elapsed game time. The game counts as running last.
    Spieldaten& d = *spieldaten;
    ansicht_erzeugen();
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    d.landschaft_neu = d.objekte_neu = 1;
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    platform::platform().windows().update_now(id());
    uhren_stellen();
    d.spiel_beendet = 0;
}

void HAUPTFENSTER::scenario_starten() { auswahl_starten(UM_SELECT_SCENARIO_OEFFNEN); }
void HAUPTFENSTER::mission_starten() { auswahl_starten(UM_SELECT_MISSION_OEFFNEN); }

// The view stays empty until the choice loads a level; its cancel closes the view again.
void HAUPTFENSTER::auswahl_starten(uint32_t oeffnen) {
    // Scenarios and missions start as a free game with a window marked open. Only the scenario
    // choice sets every rival inactive. The panel then opens the choice.
    Spieldaten& d = *spieldaten;
    d.fenster_offen = 1;
    d.spielart = Spielart::frei;
    ansicht_starten();
    if (oeffnen == UM_SELECT_SCENARIO_OEFFNEN)
        for (auto& g : d.gegner)
            if (g) g->zustand = Gegner::zustand_inaktiv;
    tastatur_laden();
    if (hauptdialog != nullptr) platform::platform().windows().send(hauptdialog->id(), oeffnen);
}

int32_t HAUPTFENSTER::on_karriere_oeffnen() {
    tastatur_entladen();
    fenster_flaggen_setzen();
    anlegen<FS_KARRIERE>(Bildschirm::karriere).oeffnen(*this);
    return 0;
}

int32_t HAUPTFENSTER::on_karriere_starten(int32_t l) {
    // The career number is read before its page is deleted.
    const FS_KARRIERE* seite = bildschirm_als<FS_KARRIERE>(Bildschirm::karriere);
    if (seite == nullptr) return 0;
    const int32_t k = seite->karriere;
    loeschen(Bildschirm::karriere);
    // l = 1 returns to the menu. Otherwise a window counts as open while the panel starts the
    // career, and the flag is cleared afterwards.
    if (l == 1) {
        an_mich(*this, UM_HAUPTMENUE_OEFFNEN);
        return 0;
    }
    Spieldaten& d = *spieldaten;
    d.kein_spiel = 0;
    d.fenster_offen = 1;
    if (hauptdialog != nullptr) hauptdialog->vollbild_offen = 0;
    d.spielart = Spielart::karriere;
    ansicht_starten();
    tastatur_laden();
    if (hauptdialog != nullptr) hauptdialog->karriere_starten(k);
    d.fenster_offen = 0;
    return 0;
}

// A missing slide's Cancel ends the program inside the opening: the page joins the others only when
// the program goes on, so the end's sweep never deletes it halfway through.
int32_t HAUPTFENSTER::on_tutorial_oeffnen() {
    auto seite = std::make_unique<FS_TUTORIAL>();
    seite->oeffnen(*this);
    // When the program ends during the opening, the page is dropped together with the local
    // pointer on return.
    if (!programm_endet()) seiten_[index(Bildschirm::tutorial)] = std::move(seite);
    return 0;
}

// "Laden": an empty view with the load pop-up over it. No game runs yet (kein_spiel stays 1 from
// the menu), so the pop-up's cancel closes the view and returns to the menu.
void HAUPTFENSTER::laden_starten() {
    Spieldaten& d = *spieldaten;
    d.fenster_offen = 0;
    d.spielart = Spielart::frei;
    ansicht_starten();
    tastatur_laden();
    // The pointer tool is set directly on the field.
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    if (hauptdialog != nullptr) platform::platform().windows().send(hauptdialog->id(), UM_LOAD_OEFFNEN);
}

// "Weiterspielen": the view, then "lastsave.lvl" read into it as a saved game; a load given up closes
// the game again and returns to the menu.
void HAUPTFENSTER::weiterspielen_starten() {
    Spieldaten& d = *spieldaten;
    d.fenster_offen = 0;
    d.spielart = Spielart::frei;
    // Unlike the other starts, the view is made without ansicht_starten's full redraw; the view is
    // refreshed only after a successful load. On failure the game is closed and the menu reopened.
    ansicht_erzeugen();
    uhren_stellen();
    d.spiel_beendet = 0;
    if (weiterspielen() != Ladeergebnis::geladen) {
        an_mich(*this, UM_SPIEL_SCHLIESSEN);
        an_mich(*this, UM_HAUPTMENUE_OEFFNEN);
        return;
    }
    d.landschaft_neu = d.objekte_neu = 1;
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    if (hauptdialog != nullptr) {
        hauptdialog->datum_zeichnen();
        hauptdialog->geld_zeichnen();
    }
    tastatur_laden();
    if (sound_verwaltung != nullptr) {
        sound_verwaltung->fortsetzen();
        // The CD counts as playing and goes on with its next title.
        sound_verwaltung->cd_spielt = 1;
        sound_verwaltung->cd_naechster_titel();
    }
    // A game saved in the overview shows the zoom page, as the key 4 chooses it.
    if (spiel_feld != nullptr && spiel_feld->zoom == 16)
        platform::platform().windows().send(id(), platform::msg::command, ID_TASTE_4);
}

int32_t HAUPTFENSTER::on_editorstart_oeffnen() {
    oeffnen_gemeinsam<FS_EDITORSTART>(Bildschirm::editorstart).oeffnen(*this);
    // kein_spiel is cleared only after the page has opened.
    spieldaten->kein_spiel = 0;
    return 0;
}

int32_t HAUPTFENSTER::on_editor_starten(int32_t l) {
    const auto* seite = bildschirm_als<FS_EDITORSTART>(Bildschirm::editorstart);
    // The capital choice is read before the page goes; without a page it is 0.
    const int32_t kapital_wahl = seite != nullptr ? seite->kapital_wahl : 0;
    loeschen(Bildschirm::editorstart);
    if (l == 1) {
        an_mich(*this, UM_HAUPTMENUE_OEFFNEN);
        return 0;
    }
    editor_starten(kapital_wahl);
    return 0;
}

void HAUPTFENSTER::editor_starten(int32_t kapital_wahl) {
    Spieldaten& d = *spieldaten;
    if (hauptdialog != nullptr) hauptdialog->vollbild_offen = 0;
    d.fenster_offen = 0;
    d.bau_drehung = 0;
    d.spielart = Spielart::editor;
    ansicht_erzeugen();
    if (stadt_liste != nullptr) stadt_liste->namen_laden(d.gen_namen);
    d.jahr = 1960;
    d.monat = 0;
    // The money follows the capital choice: choice 2 gives (2 + 1) * 100000 = 300000, shown at
    // once, with no loan.
    d.geld[0] = d.geld_angezeigt[0] = (kapital_wahl + 1) * int64_t{100'000};
    statistik.kredit = 0;
    uhren_stellen();
    d.spiel_beendet = 0;
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    // Every map layer is switched on, and every bookmark is set to -1.
    for (int32_t* ebene : {&d.zeige_gitternetz, &d.zeige_baeume, &d.zeige_stadtgebaeude, &d.zeige_stadtnamen,
                           &d.zeige_gebaeudenamen, &d.zeige_produktion})
        *ebene = 1;
    d.lesezeichen.fill(-1);
    d.landschaft_neu = d.objekte_neu = 1;
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    tastatur_laden();
}

void HAUPTFENSTER::spielende_abschliessen(int32_t punkte) {
    // The game is closed before the score is entered. A place of 0 or more opens the high-score
    // table; a negative place opens the menu.
    an_mich(*this, UM_SPIEL_SCHLIESSEN);
    spieldaten->fenster_offen = 0;
    const int platz = bestenliste_eintragen(spieldaten->bestenliste, spieldaten->spielername_text(0), punkte);
    an_mich(*this, platz >= 0 ? UM_BESTENLISTE_OEFFNEN : UM_HAUPTMENUE_OEFFNEN);
    spieldaten->dialog_offen = 0;
}

int32_t HAUPTFENSTER::on_spielstart_oeffnen() {
    // Rivals go inactive and the game counts as ended while the start page shows; kein_spiel is
    // cleared after the page opens.
    tastatur_entladen();
    ton_pausieren();
    for (auto& g : spieldaten->gegner)
        if (g) g->zustand = Gegner::zustand_inaktiv;
    spieldaten->spiel_beendet = 1;
    fenster_flaggen_setzen();
    anlegen<FS_SPIELSTART>(Bildschirm::spielstart).oeffnen(*this);
    spieldaten->kein_spiel = 0;
    return 0;
}

int32_t HAUPTFENSTER::on_spiel_starten(int32_t l) {
    // Any nonzero l cancels back to the menu.
    if (l != 0) {
        loeschen(Bildschirm::spielstart);
        an_mich(*this, UM_HAUPTMENUE_OEFFNEN);
        return 0;
    }
    const FS_SPIELSTART* seite = bildschirm_als<FS_SPIELSTART>(Bildschirm::spielstart);
    if (seite == nullptr) return 0;
    // The capital choice is read before the page is deleted.
    const int32_t kapital_wahl = seite->kapital_wahl;
    Spieldaten& d = *spieldaten;
    d.levelparameter_zuruecksetzen();
    d.statistik_loeschen();
    if (vorgaben != nullptr) katalog::fuer_neues_spiel_anlegen(*vorgaben, d);
    d.geld[0] = startkapital(kapital_wahl);
    statistik.kredit = 0;
    d.geld_angezeigt[0] = d.geld[0];
    d.ereignis_pause = 11;
    d.gegner_am_zug = -1;
    d.letzte_news.fill(-1);
    d.ergebnis_gemeldet = 0;
    d.vorstandsstimmen = 0;
    loeschen(Bildschirm::spielstart);
    // The random generator is seeded from the wall clock's seconds, so games started in different
    // seconds get different worlds.
    platform::zufall_start(static_cast<uint32_t>(platform::platform().clock().wall_seconds()));
    // The music stays blocked until a scenario news closes or the start decade is chosen with no
    // decades skipped.
    d.musik_gesperrt = 1;
    if (hauptdialog != nullptr) hauptdialog->vollbild_offen = 0;
    d.spielart = Spielart::frei;
    d.fenster_offen = 0;
    ansicht_erzeugen();
    d.jahr = 1960;
    d.bau_drehung = 0;
    uhren_stellen();
    if (stadt_liste != nullptr) stadt_liste->namen_laden(d.gen_namen);
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();

    // The world is generated between the progress screen's open and close; the map and every city
    // are cleared first.
    an_mich(*this, UM_FORTSCHRITT_OEFFNEN);
    if (landschaft != nullptr) {
        landschaft->karte_loeschen();
        if (stadt_liste != nullptr) stadt_liste->alle_entfernen();
        landschaft->welt_generieren();
    }
    an_mich(*this, UM_FORTSCHRITT_SCHLIESSEN);
    // No city made a car while the world was generated: each now gets its cars at once.
    if (stadt_liste != nullptr) stadt_liste->stadtautos_anpassen();
    d.monat = 0;
    d.woche = 0;
    // Every rival slot gets a new rival, with the slot as both constructor arguments, starting
    // inactive.
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        d.gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
        d.gegner[static_cast<size_t>(slot)]->zustand = Gegner::zustand_inaktiv;
    }
    d.erweitert = 1;
    d.lesezeichen.fill(-1);

    SPIEL_FELD& ansicht = *spiel_feld;
    ansicht.scroll_h = 0.0;
    ansicht.scroll_v = 107.0;
    ansicht.scrollbereich_setzen();
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    SPIEL_FELD::puffer_schwaerzen({SPIEL_FELD::puffer_gelaende, SPIEL_FELD::puffer_hinten, SPIEL_FELD::puffer_objekte});
    ansicht.nur_fahrzeuge = 0;
    d.landschaft_neu = d.objekte_neu = 1;
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    if (sound_verwaltung != nullptr) sound_verwaltung->fortsetzen();
    ansicht.ansicht_aktualisieren();
    platform::platform().windows().update_now(id());
    tastatur_laden();
    // The panel asks for the company's name; then come the rival choice and the start decade.
    if (hauptdialog != nullptr) platform::platform().windows().send(hauptdialog->id(), UM_SPIELERNAME_OEFFNEN);
    d.spiel_beendet = 0;
    return 0;
}

void HAUPTFENSTER::uhren_stellen() {
    // All four clock groups count from now, so the next tick measures from here.
    Uhr& uhr = spieldaten->uhr;
    const uint32_t jetzt = platform::platform().clock().now_ms();
    for (Uhr::Gruppe* g : {&uhr.fahrzeuge, &uhr.animation, &uhr.takt, &uhr.gegner}) g->letzter = jetzt;
}

int32_t HAUPTFENSTER::on_select_gegner_oeffnen() {
    oeffnen_gemeinsam<FS_SELECT_GEGNER>(Bildschirm::select_gegner).oeffnen(*this);
    return 0;
}

int32_t HAUPTFENSTER::on_spielende_oeffnen(int32_t l) {
    // The game counts as ended, and the panel's pop-ups are closed before the end page opens with
    // l.
    tastatur_entladen();
    ton_pausieren();
    spieldaten->spiel_beendet = 1;
    fenster_flaggen_setzen();
    if (hauptdialog != nullptr) hauptdialog->popups_schliessen();
    anlegen<FS_SPIELENDE>(Bildschirm::spielende).oeffnen(*this, l);
    return 0;
}

int32_t HAUPTFENSTER::on_spielende_schliessen() {
    const FS_SPIELENDE* seite = bildschirm_als<FS_SPIELENDE>(Bildschirm::spielende);
    if (seite == nullptr) return 0;
    // The points are read before the page is deleted.
    const int32_t punkte = seite->punkte;
    loeschen(Bildschirm::spielende);
    spielende_abschliessen(punkte);
    return 0;
}

int32_t HAUPTFENSTER::on_bestenliste_oeffnen() {
    tastatur_entladen();
    ton_pausieren();
    spieldaten->spiel_beendet = 1;
    fenster_flaggen_setzen();
    anlegen<FS_BESTENLISTE>(Bildschirm::bestenliste).oeffnen(*this);
    return 0;
}

int32_t HAUPTFENSTER::on_bestenliste_schliessen() {
    loeschen(Bildschirm::bestenliste);
    tastatur_laden();
    an_mich(*this, UM_HAUPTMENUE_OEFFNEN);
    return 0;
}

int32_t HAUPTFENSTER::on_tutorial_schliessen() {
    loeschen(Bildschirm::tutorial);
    an_mich(*this, UM_HAUPTMENUE_OEFFNEN);
    return 0;
}

int32_t HAUPTFENSTER::on_spiel_schliessen() {
    // Releases the cursor, the graphics set, the view, the map, the route nodes and the progress
    // screen. Then the level parameters, the statistics and the generator choices go back to their
    // starting values; no building type is chosen and demolition mode is off.
    platform::platform().cursor().release();
    if (vorgaben != nullptr) vorgaben->grafiksatz_freigeben();
    ansicht_loeschen();
    if (landschaft != nullptr) landschaft->karte_loeschen();
    if (wegenetz != nullptr) wegenetz->knoten_freigeben();
    loeschen(Bildschirm::fortschritt);
    spieldaten->levelparameter_zuruecksetzen();
    spieldaten->statistik_loeschen();
    spieldaten->stadt_groesse_wahl = 0;
    spieldaten->wald_art = 0;
    spieldaten->wald_dichte = 0;
    spieldaten->weg_art = 2;
    spieldaten->gen_berge = 2;
    spieldaten->gen_hoehe = 2;
    spieldaten->gen_wald = 2;
    spieldaten->gen_staedte = 2;
    spieldaten->gen_industrie = 2;
    spieldaten->gen_neu = {1, 1, 1, 1};
    spieldaten->bau_typ = -1;
    spieldaten->abriss_modus = 0;
    for (int i = 0; i < 3; ++i) spieldaten->kauf_wahl[static_cast<size_t>(i)] = 0;
    return 0;
}
