// The pop-ups whose answer changes the level or the game: mission and scenario choice, briefings,
// results, the next level, retiring, ending, loading and saving a slot.
#include <algorithm>

#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "app/popup_dienste.h"
#include "app/the_app.h"
#include "app/um_nachrichten.h"
#include "land/landschaft.h"
#include "platform/platform.h"
#include "simulation/marktereignisse.h"
#include "sound/sound_verwaltung.h"
#include "state/level_abschnitte.h"
#include "state/level_laden_speichern.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/spielstand_slots.h"
#include "view/spiel_feld.h"

namespace {

using P = Popupart;
using namespace popupdienst;

// The level number, the low byte of the career word, at or above which a career ends instead of
// loading another level. Careers start at level 0, so career word 0x0209 (level 9) goes to the
// end.
constexpr int letzter_level = 9;
// Board votes at or above this win the career; below it the end is lost. Checked after each won
// level and at the final end.
constexpr int stimmen_zum_sieg = 75;
// The two end codes passed as the third argument of UM_SPIELENDE_OEFFNEN: won or lost.
constexpr int32_t spielende_gewonnen = 37;
constexpr int32_t spielende_verloren = 38;
// Values for `seite`. editorseite is also added to ID_KATEGORIE_1 to give the editor category's
// command.
constexpr int ladeseite = 1;
constexpr int editorseite = 20;

// Does nothing while no landscape exists, so the close paths may call it at any time.
void karte_loeschen() {
    if (landschaft != nullptr) landschaft->karte_loeschen();
}
// Closing the running game deletes the panel: that message and whatever follows it go through the
// program's free function, never through the panel's members.
void an_hauptfenster_frei(uint32_t nachricht) { ::an_hauptfenster(nachricht); }

// The career word holds the career in its high byte and the level in its low byte: 0x0203 gives
// career 2, level 3. ++levelparameter.karriere therefore advances the level.
int karriere() { return levelparameter.karriere >> 8; }
int level() { return levelparameter.karriere & 0xff; }

// The map's six layers shown, as a mission or scenario starts.
void ebenen_zeigen(Spieldaten& d) {
    // All six layer flags set to 1.
    d.zeige_gitternetz = d.zeige_baeume = d.zeige_stadtgebaeude = 1;
    d.zeige_stadtnamen = d.zeige_gebaeudenamen = d.zeige_produktion = 1;
}

// A career level's file read; the career word is the one asked for, whatever the file holds.
void karriere_datei_laden() {
    // The word is saved before the file is read and restored after it, because reading the level
    // may overwrite it. The difficulty is derived only after the restore, so it follows the
    // requested career and level.
    const uint16_t wort = levelparameter.karriere;
    levelstart_laden(karriere_pfad(wort >> 8, wort & 0xff));
    levelparameter.karriere = wort;
    schwierigkeit_aus_karriere(*spieldaten);
}

}  // namespace

// Handles the answer `l` (the chosen button) of any level-related pop-up. Returns false for every
// other kind, so the caller can pass the answer on elsewhere.
bool HAUPTDIALOG::level_schliessen(const Popupzeile& z, int32_t l) {
    switch (z.art) {
    case P::select_mission: mission_waehlen(select_mission->antwort, l); return true;
    case P::select_scenario: scenario_waehlen(select_scenario->antwort, l); return true;
    case P::mission_text:
    case P::karriere_text: briefing_schliessen(z, l); return true;
    case P::mission_lost:
    case P::mission_won:
        // A finished single mission leads back to the main menu. The pop-up is removed and the map
        // cleared before the close message, while the panel still exists.
        maus(1);
        popup_entfernen(popup(z.art));
        karte_loeschen();
        an_hauptfenster_frei(UM_SPIEL_SCHLIESSEN);
        an_hauptfenster_frei(UM_HAUPTMENUE_OEFFNEN);
        return true;
    case P::karriere_won:
        maus(1);
        // Next level in the same career; the briefing and market event come from
        // karriere_level_laden.
        ++levelparameter.karriere;
        spieldaten->aufgabe_erneut = 0;
        spieldaten->fenster_offen = 0;
        popup_entfernen(karriere_won);
        karriere_level_laden();
        werkzeug_setzen(WERKZEUG_ZEIGER);
        ansicht_neu();
        return true;
    case P::karriere_lost: karriere_lost_schliessen(l); return true;
    case P::naechster_level:
    case P::zurueck:
    case P::ende: frage_schliessen(z, l); return true;
    case P::load: laden_schliessen(load->antwort, l); return true;
    case P::save: speichern_schliessen(save->antwort, l); return true;
    default: return false;
    }
}

// --- recurring sequences ---

void HAUPTDIALOG::karriere_level_laden() {
    // musik_gesperrt = 1 holds the music until the briefing closes; briefing_schliessen restarts
    // it there. The briefing is opened before the level's market event, so the event news follows
    // it.
    Spieldaten& d = *spieldaten;
    d.musik_gesperrt = 1;
    karriere_datei_laden();
    d.ergebnis_gemeldet = 0;
    d.fenster_offen = 0;
    an_mich(UM_KARRIERE_TEXT_OEFFNEN, static_cast<uint32_t>(karriere()), level());
    level_ereignis();
}

// Starts career k at level 0: k = 2 gives word 0x0200. Votes from an earlier career are cleared
// first.
void HAUPTDIALOG::karriere_starten(int32_t k) {
    Spieldaten& d = *spieldaten;
    d.vorstandsstimmen = 0;
    levelparameter.karriere = static_cast<uint16_t>(k << 8);
    karriere_datei_laden();
    d.ergebnis_gemeldet = 0;
    d.musik_gesperrt = 1;
    // The briefing and the market event wait hidden behind the name pop-up.
    d.fenster_offen = 1;
    an_mich(UM_KARRIERE_TEXT_OEFFNEN, static_cast<uint32_t>(k), 0);
    level_ereignis();
    // The name pop-up is opened after fenster_offen drops back to 0, so it is the one that shows.
    d.fenster_offen = 0;
    an_mich(UM_SPIELERNAME_OEFFNEN);
    d.ergebnis_gemeldet = 0;
}

// After the last level the career ends by its votes; otherwise the next level is loaded.
void HAUPTDIALOG::naechster_karriere_level() {
    if (level() >= letzter_level) {
        spielende_nach_stimmen();
        return;
    }
    ++levelparameter.karriere;
    karriere_level_laden();
}

void HAUPTDIALOG::level_ereignis() {
    Spieldaten& d = *spieldaten;
    const int nummer = levelparameter.scenarionummer;
    // Only a positive scenario number can start an event, and the scenario pop-up opens only when
    // the start reports one.
    if (nummer > 0 && level_ereignis_starten(d, nummer)) an_mich(UM_SCENARIO_OEFFNEN, static_cast<uint32_t>(nummer + 1));
}

void HAUPTDIALOG::spielseite_herstellen() {
    // The play page: pointer tool, empty info area, empty page and no previous page.
    werkzeug_setzen(WERKZEUG_ZEIGER);
    info_loeschen();
    seite = leere_spielseite;
    vorige_seite = 0;
    kategorien_zeichnen();
    panel_zeigen();
}

void HAUPTDIALOG::editorseite_herstellen() {
    seite = editorseite;
    kategorien_zeichnen();
    unterleiste_zeichnen();
    // The category command is sent straight to this panel, so the editor category is set up before
    // the keyboard is switched on.
    platform::platform().windows().send(id(), platform::msg::command, ID_KATEGORIE_1 + editorseite);
    an_hauptfenster(UM_TASTATUR_EIN);
}

void HAUPTDIALOG::spielende_nach_stimmen() {
    // For example, 80 votes gives the won end and 74 the lost one.
    an_hauptfenster(UM_SPIELENDE_OEFFNEN, 0,
                    spieldaten->vorstandsstimmen >= stimmen_zum_sieg ? spielende_gewonnen : spielende_verloren);
}

void HAUPTDIALOG::seite_aufraeumen() {
    // Three cases. In the load mode without a tool, the load page comes back with both bottom-bar
    // rows released. Without a view or below zoom 16, the empty play page comes back with the
    // pointer tool. At the overview zoom, the main window is sent the overview key's command.
    if (werkzeug() == ohne_werkzeug_laden) {
        unterleiste_gedrueckt[0] = unterleiste_gedrueckt[1] = 0;
        seite = ladeseite;
        unterleiste_zeichnen();
        kategorien_zeichnen();
        panel_zeigen();
    } else if (spiel_feld == nullptr || spiel_feld->zoom < 16) {
        info_loeschen();
        seite = leere_spielseite;
        kategorien_zeichnen();
        werkzeug_setzen(WERKZEUG_ZEIGER);
    } else {
        // The overview's page again.
        if (hauptfenster != nullptr) platform::platform().windows().send(hauptfenster->id(), platform::msg::command, ID_TASTE_4);
    }
}

// --- choices ---

void HAUPTDIALOG::mission_waehlen(Popup_antwort a, int32_t l) {
    Spieldaten& d = *spieldaten;
    d.dialog_offen = 0;
    d.ergebnis_gemeldet = 0;
    popup_entfernen(select_mission);
    // Answer 1 leaves the choice: the game closes and the main menu opens.
    if (l == 1) {
        karte_loeschen();
        an_hauptfenster_frei(UM_SPIEL_SCHLIESSEN);
        an_hauptfenster_frei(UM_HAUPTMENUE_OEFFNEN);
        return;
    }
    d.musik_gesperrt = 1;
    d.kein_spiel = 0;
    d.spielart = Spielart::mission;
    d.fenster_offen = 1;
    ebenen_zeigen(d);
    d.erweitert = 0;
    level_laden(mission_pfad(a.gruppe, a.nummer), Ladeart::mission);
    // The goal command reopens the briefing from this word, whatever the file held.
    levelparameter.karriere = static_cast<uint16_t>(a.gruppe * 256 + a.nummer);
    d.fenster_offen = 1;
    // All bookmarks cleared (-1).
    d.lesezeichen.fill(-1);
    // Created hidden behind the name pop-up, whose close brings it up before the event news.
    an_mich(UM_MISSION_TEXT_OEFFNEN, static_cast<uint32_t>(a.gruppe), a.nummer);
    level_ereignis();
    d.fenster_offen = 0;
    an_mich(UM_SPIELERNAME_OEFFNEN);
    d.ergebnis_gemeldet = 0;
    ansicht_neu();
}

void HAUPTDIALOG::scenario_waehlen(Popup_antwort a, int32_t l) {
    Spieldaten& d = *spieldaten;
    d.dialog_offen = 0;
    popup_entfernen(select_scenario);
    // These two are set before the cancel check, so they hold on both paths.
    d.gegner_am_zug = -1;
    d.fenster_offen = 1;
    if (l == 1) {
        karte_loeschen();
        an_hauptfenster_frei(UM_SPIEL_SCHLIESSEN);
        an_hauptfenster_frei(UM_HAUPTMENUE_OEFFNEN);
        return;
    }
    d.kein_spiel = 0;
    // Groups 4 and up are editor slots: a.nummer is the slot. Only built-in scenarios get their
    // layers shown and ereignis_aktiv reset here.
    if (a.gruppe >= 4) {
        // Made in the editor: its market-event state comes from its file.
        level_laden(slot_pfad(a.nummer, true), Ladeart::level);
    } else {
        ebenen_zeigen(d);
        level_laden(scenario_pfad(a.gruppe, a.nummer), Ladeart::level);
        d.ereignis_aktiv = -1;
    }
    d.lesezeichen.fill(-1);
    d.spielart = Spielart::frei;
    d.fenster_offen = 1;
    an_mich(UM_SPIELERNAME_OEFFNEN);
    ansicht_neu();
}

// --- briefings and results ---

void HAUPTDIALOG::briefing_schliessen(const Popupzeile& z, int32_t l) {
    Spieldaten& d = *spieldaten;
    const bool karriere_text_ = z.art == P::karriere_text;
    maus(1);
    popup_entfernen(popup(z.art));
    // Music restarts only if it was held, and for a career briefing only on answer 0. Answer 1
    // restarts it itself after reloading.
    if (d.musik_gesperrt == 1 && (!karriere_text_ || l == 0)) musik_neu_starten();
    d.musik_gesperrt = 0;
    if (karriere_text_) {
        d.aufgabe_erneut = 0;
        if (l == 1) {
            // The level from its start; no briefing and no market event again.
            d.musik_gesperrt = 1;
            if (sound_verwaltung != nullptr) sound_verwaltung->cd_pause();
            karriere_datei_laden();
            musik_neu_starten();
        }
    }
    d.fenster_offen = 0;
    // News held back while the briefing was up comes now.
    news_nachholen(Newsfolge::zweite);
    // In the company mode the bar keeps its page and only releases its rows; otherwise the panel
    // goes back to the empty play page.
    if (werkzeug() == ohne_werkzeug_firma) {
        zeilen_setzen(0, 3, -1);
        unterleiste_zeichnen();
    } else {
        werkzeug_setzen(WERKZEUG_ZEIGER);
        seite = vorige_seite = leere_spielseite;
        kategorien_zeichnen();
    }
    tastatur_wenn_frei();
}

bool HAUPTDIALOG::karriere_won_oeffnen() {
    Spieldaten& d = *spieldaten;
    // Adds the level's votes and decides whether the won pop-up opens at all. For example, 60 + 20
    // = 80 reaches the threshold and gives the won end, even before the last level. At the last
    // level, fewer than 75 gives the lost end. True means another level follows.
    d.vorstandsstimmen += levelparameter.vorstandsstimmen;
    if (d.vorstandsstimmen >= stimmen_zum_sieg) {
        an_hauptfenster(UM_SPIELENDE_OEFFNEN, 0, spielende_gewonnen);
        return false;
    }
    if (level() >= letzter_level) {
        an_hauptfenster(UM_SPIELENDE_OEFFNEN, 0, spielende_verloren);
        return false;
    }
    return true;
}

void HAUPTDIALOG::karriere_lost_schliessen(int32_t l) {
    Spieldaten& d = *spieldaten;
    maus(1);
    werkzeug_setzen(WERKZEUG_ZEIGER);
    // Answer 0 replays the level: the file is read again and its briefing reopened, with the
    // result flags cleared.
    if (l == 0) {
        karriere_datei_laden();
        an_mich(UM_KARRIERE_TEXT_OEFFNEN, static_cast<uint32_t>(karriere()), level());
        d.fenster_offen = 0;
        d.aufgabe_erneut = 0;
        d.ergebnis_gemeldet = 0;
    }
    popup_entfernen(karriere_lost);
    // Going on anyway adds no votes.
    if (l == 1) naechster_karriere_level();
    ansicht_neu();
}

// --- questions: next level, retire, end ---

void HAUPTDIALOG::frage_schliessen(const Popupzeile& z, int32_t l) {
    // Shared by the next-level, retire and end questions. Any answer other than 0 declines: the
    // game goes on, or in the editor the editor page comes back unless the question was about the
    // next level.
    Spieldaten& d = *spieldaten;
    d.dialog_offen = 0;
    maus(1);
    popup_entfernen(popup(z.art));
    d.fenster_offen = 0;
    werkzeug_setzen(WERKZEUG_ZEIGER);
    if (l != 0) {
        if (editor() && z.art != P::naechster_level) {
            editorseite_herstellen();
            return;
        }
        spielseite_herstellen();
        an_hauptfenster(UM_TASTATUR_EIN);
        // The end question resumes the CD track; the other questions resume the other sound.
        if (sound_verwaltung != nullptr) {
            if (z.art == P::ende)
                sound_verwaltung->cd_fortsetzen();
            else
                sound_verwaltung->fortsetzen();
        }
        return;
    }
    // Confirmed next level: the level advances, or the career ends at the last level, and the play
    // page returns.
    if (z.art == P::naechster_level) {
        naechster_karriere_level();
        spielseite_herstellen();
        an_hauptfenster(UM_TASTATUR_EIN);
        return;
    }
    // The editor does not save a last state and keeps its page.
    if (!editor()) letzten_stand_speichern();
    werkzeug_setzen(WERKZEUG_ZEIGER);
    info_loeschen();
    if (!editor()) {
        seite = leere_spielseite;
        vorige_seite = 0;
        kategorien_zeichnen();
        panel_zeigen();
    }
    // Retiring closes every window and ends the career on the votes gathered so far.
    if (z.art == P::zurueck) {
        an_hauptfenster(UM_ALLE_SCHLIESSEN);
        spielende_nach_stimmen();
        return;
    }
    // was_danach comes from the panel's end commands. Case 0 quits to the main menu, case 1 goes
    // to the start screen, and cases 2 and 3 open the mission or scenario choice. Retire and next
    // level set 4, but they have returned before this switch.
    switch (was_danach) {
    case 0:
        an_hauptfenster_frei(UM_SPIEL_SCHLIESSEN);
        karte_loeschen();
        an_hauptfenster_frei(UM_HAUPTMENUE_OEFFNEN);
        break;
    case 1:
        // fenster_offen stays 1 while the game closes; kein_spiel and spiel_beendet mark that no
        // game runs, before the start screen opens.
        d.fenster_offen = 1;
        an_hauptfenster_frei(UM_SPIEL_SCHLIESSEN);
        if (sound_verwaltung != nullptr) {
            sound_verwaltung->stummschalten();
            sound_verwaltung->cd_pause();
        }
        d.kein_spiel = 1;
        d.spiel_beendet = 1;
        d.fenster_offen = 0;
        an_hauptfenster_frei(UM_SPIELSTART_OEFFNEN);
        break;
    // The running game stays until the choice is answered.
    case 2: an_mich(UM_SELECT_MISSION_OEFFNEN); break;
    case 3: an_mich(UM_SELECT_SCENARIO_OEFFNEN); break;
    default: break;
    }
}

// --- slots ---

void HAUPTDIALOG::laden_schliessen(Popup_antwort a, int32_t l) {
    Spieldaten& d = *spieldaten;
    d.dialog_offen = 0;
    maus(1);
    popup_entfernen(load);
    platform::platform().debug_text("DIALOG_KILLED\n");
    d.ergebnis_gemeldet = 0;
    d.fenster_offen = 0;
    // The page is tidied once for the closed pop-up and again after a successful load, whose state
    // may change the tool.
    seite_aufraeumen();
    // A file the reader refused counts as the cancel answer: nothing was loaded.
    if (l == 0 && spielstand_laden(std::clamp(a.slot, 0, autosave_slot)) == Ladeergebnis::geladen) {
        an_hauptfenster(UM_TASTATUR_EIN);
        d.kein_spiel = 0;
        ansicht_neu();
        if (!editor()) musik_neu_starten();
        seite_aufraeumen();
        return;
    }
    // Nothing loaded. Without a running game the main menu opens; otherwise only the keyboard
    // returns.
    if (d.kein_spiel == 1) {
        an_hauptfenster_frei(UM_SPIEL_SCHLIESSEN);
        an_hauptfenster_frei(UM_HAUPTMENUE_OEFFNEN);
    } else {
        an_hauptfenster(UM_TASTATUR_EIN);
    }
}

void HAUPTDIALOG::speichern_schliessen(Popup_antwort a, int32_t l) {
    Spieldaten& d = *spieldaten;
    d.dialog_offen = 0;
    an_hauptfenster(UM_TASTATUR_EIN);
    maus(1);
    // The title length is clamped to the text: length 40 on a 12-character text keeps 12, and a
    // negative length keeps nothing.
    const auto laenge = static_cast<size_t>(std::clamp<int32_t>(a.laenge, 0, static_cast<int32_t>(a.text.size())));
    const std::string titel = a.text.substr(0, laenge);
    popup_entfernen(save);
    d.fenster_offen = 0;
    // Every waiting news comes up at once.
    for (const Popupart art : newsfolge(Newsfolge::speichern)) {
        Panel_popup* p = popup(art).get();
        if (p == nullptr) continue;
        platform::platform().windows().show(p->id(), true);
        platform::platform().windows().invalidate(p->id());
        // fenster_offen ends up 1 only if at least one news pop-up was shown.
        d.fenster_offen = 1;
    }
    if (l == 0)
        spielstand_speichern(std::clamp(a.slot, 0, spielstand_slots - 1), titel);
    else
        an_hauptfenster(UM_TASTATUR_EIN);
    // Releases the second row of the bottom bar.
    unterleiste_gedrueckt[1] = 0;
    unterleiste_zeichnen();
    if (!editor() && sound_verwaltung != nullptr) sound_verwaltung->cd_fortsetzen();
}
