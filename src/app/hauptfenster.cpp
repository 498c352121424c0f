/*
 * Runs the program's main window, which owns the page windows in seiten_, the map view in ansicht_
 * and the keyboard shortcut table, and turns the application's UM_ messages into opening and
 * closing those pages. The constructor publishes the global pointer, sizes the shared game data to
 * the screen and creates a full-screen overlay window whose filter sends every message through
 * PreTranslateMessage. OnCreate then builds the defaults, installs the read-level hooks and loads
 * the high-score list and the keys. Closing a page usually clears the open flags and returns to
 * the map with sound resumed and keys reloaded, unless an overview waits underneath. Program end
 * sends each open page its close command in a fixed order, deletes whatever is left, then asks the
 * main window itself to close.
 */
#include "app/hauptfenster.h"

#include <utility>

#include "app/fenster_anbindung.h"
#include "app/hauptdialog.h"
#include "app/hauptschleife.h"
#include "app/id_befehle.h"
#include "app/tastaturtabelle.h"
#include "app/um_nachrichten.h"
#include "platform/core/game_files.h"
#include "platform/platform.h"
#include "sound/sound_verwaltung.h"
#include "state/level_datei.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/ansicht_level.h"
#include "view/spiel_feld.h"

// Set by the constructor; the destructor clears it only while it still points to that same object.
HAUPTFENSTER* hauptfenster = nullptr;
// Reset to 0 whenever UM_FA_UEBER_SCHLIESSEN arrives, before the overview closes.
int fa_ueber_anforderung = 0;

namespace {

// The cancel or close command of each page, in the order in which the program's end closes them.
// 0: the page has no command and is deleted.
struct Schliessbefehl {
    Bildschirm seite;
    // Sent to the page's window as a msg::command parameter.
    uint32_t befehl;
};
// The progress, tutorial and logo pages come first and have no command. The sales and
// sales-statistics pages are not listed, because which of them gets a command depends on whether
// the statistics page is open.
constexpr Schliessbefehl programmende_reihenfolge[] = {
    {Bildschirm::fortschritt, 0},
    {Bildschirm::tutorial, 0},
    {Bildschirm::logo, 0},
    {Bildschirm::start, ID_LOAD_ABBRUCH},
    {Bildschirm::spielstart, ID_PROD_ABBRUCH},
    {Bildschirm::spielende, ID_LAGER_OK},
    {Bildschirm::select_gegner, ID_PROD1_OK},
    {Bildschirm::neue_welt, ID_PROD_ABBRUCH},
    {Bildschirm::karriere, ID_LOAD_ABBRUCH},
    {Bildschirm::editorstart, ID_PROD_ABBRUCH},
    {Bildschirm::bestenliste, ID_LAGER_OK},
    {Bildschirm::fahrplan, ID_FAHRPLAN_ABBRUCH},
    {Bildschirm::kh_ueber, ID_PROD_OK},
    {Bildschirm::fa_ueber, ID_PROD_OK},
    {Bildschirm::fz_ueber, ID_PROD_OK},
    {Bildschirm::produkt_hilfe, ID_LAGER_OK},
    {Bildschirm::kauf_zug, ID_FAHRZEUG_ABBRUCH},
    {Bildschirm::kauf_lkw, ID_FAHRZEUG_ABBRUCH},
    {Bildschirm::kauf_schiff, ID_FAHRZEUG_ABBRUCH},
    {Bildschirm::kauf_flug, ID_FAHRZEUG_ABBRUCH},
    {Bildschirm::gebaude_kauf, ID_GEBAUDE_ABBRIUCH},
    {Bildschirm::lagerhalle, ID_LAGER_OK},
    {Bildschirm::produktion, ID_PROD_ABBRUCH},
    {Bildschirm::statistik, ID_PROD_OK},
};

// The pages of a running game, in the order in which UM_ALLE_SCHLIESSEN cancels them.
constexpr Schliessbefehl spielseiten_reihenfolge[] = {
    {Bildschirm::fahrplan, ID_FAHRPLAN_ABBRUCH},
    {Bildschirm::kh_ueber, ID_PROD_OK},
    {Bildschirm::fa_ueber, ID_PROD_OK},
    {Bildschirm::fz_ueber, ID_PROD_OK},
    {Bildschirm::produkt_hilfe, ID_LAGER_OK},
    {Bildschirm::kauf_zug, ID_FAHRZEUG_ABBRUCH},
    {Bildschirm::kauf_schiff, ID_FAHRZEUG_ABBRUCH},
    {Bildschirm::kauf_flug, ID_FAHRZEUG_ABBRUCH},
    {Bildschirm::kauf_lkw, ID_FAHRZEUG_ABBRUCH},
    {Bildschirm::gebaude_kauf, ID_GEBAUDE_ABBRIUCH},
    {Bildschirm::lagerhalle, ID_LAGER_OK},
    {Bildschirm::produktion, ID_PROD_ABBRUCH},
    {Bildschirm::statistik, ID_PROD_OK},
};

// Shorthand for the platform's window system, used for every show, send and post below.
platform::WindowSystem& fenstersystem() { return platform::platform().windows(); }

}  // namespace

// Publishes itself before binding the window services and creating its window.
HAUPTFENSTER::HAUPTFENSTER() {
    hauptfenster = this;
    fenster_dienste_anbinden();
    platform::Platform& p = platform::platform();
    p.cursor().release();
    // The logical screen is always one of the three layouts, at the screen's corner.
    const platform::ScreenSize groesse = p.screen().size();
    // spieldaten must already exist here; the screen size read now becomes the logical screen
    // size.
    spieldaten->bildschirm_breite = groesse.width;
    spieldaten->bildschirm_hoehe = groesse.height;
    spieldaten->fenster_x = 0;
    spieldaten->fenster_y = 0;
    p.windows().create(*this, platform::WindowKind::overlay, {},
                       platform::Rect::from_size(0, 0, groesse.width, groesse.height),
                       platform::window_visible | platform::window_bordered);
    // The filter captures this, so the destructor removes it before the object goes.
    p.windows().set_filter([this](platform::Message& nachricht) { return PreTranslateMessage(nachricht); });
}

// Teardown order: pages, map view, keys, message filter, then graphics and fonts, defaults, and
// finally the high-score save.
HAUPTFENSTER::~HAUPTFENSTER() {
    // Pages left open still see the game state while they go.
    for (auto& seite : seiten_) seite.reset();
    ansicht_loeschen();
    tastenkuerzel_.reset();
    // The filter is cleared only while a platform still exists.
    if (platform::has_platform()) platform::platform().windows().set_filter({});
    if (spieldaten != nullptr) {
        spieldaten->kachel.freigeben();
        spieldaten->schrift_1.freigeben();
        spieldaten->schrift_2.freigeben();
    }
    // Also nulled because the read-level hook checks vorgaben before using it.
    delete vorgaben;
    vorgaben = nullptr;
    // A failed save only reports the path; teardown goes on.
    if (spieldaten != nullptr && !spieldaten->bestenliste_speichern())
        platform::report_write_failure(spieldaten->bestenliste_pfad());
    if (hauptfenster == this) hauptfenster = nullptr;
}

// A read level brings its own rotation, colours, rivals and tree option: the sheets that depend on
// them follow it, then the map view shows the position and zoom it saved.
void HAUPTFENSTER::saetze_nach_dem_lesen() {
    Level_dienste dienste = level_dienste();
    // A hook already present is kept, so a repeated call changes nothing and the installed set is
    // not replaced.
    if (dienste.nach_dem_lesen) return;
    dienste.ansicht_lesen = ansicht_fuer_level;
    dienste.vor_dem_lesen = ansicht_vor_dem_lesen;
    dienste.nach_dem_lesen = [](const Levelansicht& ansicht, bool) {
        // Sheets and trees are reloaded only when defaults exist and the level brought terrain
        // graphics.
        if (vorgaben != nullptr && spieldaten != nullptr && spieldaten->gelaende_grafik.existiert()) {
            vorgaben->grafiksatz_nachladen();
            vorgaben->baeume_laden();
        }
        ansicht_nach_dem_lesen(ansicht);
        // The panel shows the read level's date and money at once, not at their next change.
        if (hauptdialog != nullptr) {
            hauptdialog->datum_zeichnen();
            hauptdialog->geld_zeichnen();
        }
    };
    // The whole service set is replaced by the moved copy.
    level_dienste_setzen(std::move(dienste));
}

int HAUPTFENSTER::OnCreate() {
    // Any earlier defaults are deleted first. The new ones are built from spieldaten before the
    // hooks that use them are installed.
    delete vorgaben;
    vorgaben = new Vorgabedaten(*spieldaten);
    saetze_nach_dem_lesen();
    spieldaten->bestenliste_laden();
    tastatur_laden();
    // The platform's taskbar state is stored as a plain integer in the game data.
    spieldaten->taskleiste = static_cast<int32_t>(platform::platform().settings().taskbar_state());
    return 0;
}

// Steps run in order: cursor, keys and view are released before the window is destroyed, and the
// end hook runs before end_program(0).
void HAUPTFENSTER::OnClose() {
    platform::Platform& p = platform::platform();
    p.cursor().release();
    tastatur_entladen();
    ansicht_loeschen();
    p.windows().destroy(id());
    // The end may delete this object: nothing of it is touched afterwards.
    if (dienste.programm_ende) {
        // The hook is copied to a local, so calling it does not read the member while the object
        // may be deleted.
        const auto ende = dienste.programm_ende;
        ende();
    }
    p.end_program(0);
}

bool HAUPTFENSTER::PreTranslateMessage(platform::Message& nachricht) {
    // Only mouse moves are looked at, and only while a map view exists.
    if (nachricht.code == platform::msg::mouse_move && spiel_feld != nullptr) {
        if (nachricht.to != spiel_feld->id()) {
            // A move aimed at any other window tells the map view the mouse has left it.
            spiel_feld->maus_verlassen();
        } else {
            // Bursts of moves over the map view are thinned; the main loop replays the last one.
            const uint32_t jetzt = platform::platform().clock().now_ms();
            mausbewegung_zeit = jetzt;
            mausbewegung_offen = 1;
            // The gap is measured from the last processed move. For example, with the last one
            // processed at 1000 ms and this one at 1005 ms the gap is 5, and if that is below
            // mausbewegung_wartezeit a queued move of the map view is taken into this message.
            mausbewegung_abstand = jetzt - mausbewegung_verarbeitet;
            if (mausbewegung_abstand < mausbewegung_wartezeit)
                fenstersystem().take_queued(spiel_feld->id(), platform::msg::mouse_move, nachricht);
        }
    }
    // Every message, moves included, then goes through the shortcut table; that result is the
    // filter's result.
    return platform::translate_shortcut(tastenkuerzel_.get(), fenstersystem(), id(), nachricht);
}

// Dispatch only: w carries the purchase result of the vehicle shops and the CD code, and l carries
// a choice or result flag for the handlers that take it.
int32_t HAUPTFENSTER::on_message(uint32_t code, uint32_t w, int32_t l) {
    switch (code) {
    case UM_SPIEL_SCHLIESSEN: return on_spiel_schliessen();
    case UM_PRODUKTION_OEFFNEN: return on_produktion_oeffnen();
    case UM_PRODUKTION_SCHLIESSEN: return on_produktion_schliessen();
    case UM_VERKAUF_OEFFNEN: return on_verkauf_oeffnen();
    case UM_VERKAUF_SCHLIESSEN: return on_verkauf_schliessen();
    case UM_VERKAUF_STATISTIK_OEFFNEN: return on_verkauf_statistik_oeffnen();
    case UM_VERKAUF_STATISTIK_SCHLIESSEN: return on_verkauf_statistik_schliessen(l);
    case UM_GEBAUDE_KAUF_OEFFNEN: return on_gebaude_kauf_oeffnen();
    case UM_GEBAUDE_KAUF_SCHLIESSEN: return on_gebaude_kauf_schliessen();
    case UM_LAGERHALLE_OEFFNEN: return on_lagerhalle_oeffnen();
    // The warehouse closes through the shared path and needs no handler of its own.
    case UM_LAGERHALLE_SCHLIESSEN: schliessen_gemeinsam(Bildschirm::lagerhalle); return 0;
    case UM_FAHRPLAN_OEFFNEN: return on_fahrplan_oeffnen();
    case UM_FAHRPLAN_SCHLIESSEN: return on_fahrplan_schliessen();
    case UM_FAHRZEUG_KAUF_LKW_OEFFNEN: return on_fahrzeug_kauf_oeffnen(Bildschirm::kauf_lkw);
    case UM_FAHRZEUG_KAUF_OEFFNEN: return on_fahrzeug_kauf_oeffnen(Bildschirm::kauf_zug);
    case UM_FAHRZEUG_KAUF_SCHIFF_OEFFNEN: return on_fahrzeug_kauf_oeffnen(Bildschirm::kauf_schiff);
    case UM_FAHRZEUG_KAUF_FLUG_OEFFNEN: return on_fahrzeug_kauf_oeffnen(Bildschirm::kauf_flug);
    case UM_FAHRZEUG_KAUF_LKW_SCHLIESSEN: return on_fahrzeug_kauf_schliessen(Bildschirm::kauf_lkw, w);
    case UM_FAHRZEUG_KAUF_SCHLIESSEN: return on_fahrzeug_kauf_schliessen(Bildschirm::kauf_zug, w);
    case UM_FAHRZEUG_KAUF_SCHIFF_SCHLIESSEN: return on_fahrzeug_kauf_schliessen(Bildschirm::kauf_schiff, w);
    case UM_FAHRZEUG_KAUF_FLUG_SCHLIESSEN: return on_fahrzeug_kauf_schliessen(Bildschirm::kauf_flug, w);
    case UM_HAUPTMENUE_OEFFNEN: return on_hauptmenue_oeffnen();
    case UM_HAUPTMENUE_GEWAEHLT: return on_hauptmenue_gewaehlt(l);
    // Setup screens and lists that come with later parts of the program: back to the menu, as their
    // cancel would lead.
    case UM_EDITORSTART_OEFFNEN: return on_editorstart_oeffnen();
    case UM_EDITOR_STARTEN: return on_editor_starten(l);
    case UM_KARRIERE_OEFFNEN: return on_karriere_oeffnen();
    case UM_KARRIERE_STARTEN: return on_karriere_starten(l);
    case UM_TUTORIAL_OEFFNEN: return on_tutorial_oeffnen();
    case UM_SPIELSTART_OEFFNEN: return on_spielstart_oeffnen();
    case UM_SPIEL_STARTEN: return on_spiel_starten(l);
    case UM_SELECT_GEGNER_OEFFNEN: return on_select_gegner_oeffnen();
    case UM_SPIELENDE_OEFFNEN: return on_spielende_oeffnen(l);
    case UM_SPIELENDE_SCHLIESSEN: return on_spielende_schliessen();
    case UM_BESTENLISTE_OEFFNEN: return on_bestenliste_oeffnen();
    case UM_STATISTIK_OEFFNEN: return on_statistik_oeffnen();
    // The statistics page likewise closes through the shared path.
    case UM_STATISTIK_SCHLIESSEN: schliessen_gemeinsam(Bildschirm::statistik); return 0;
    case UM_TASTATUR_EIN: return on_tastatur_ein();
    case UM_TASTATUR_AUS: return on_tastatur_aus();
    case UM_KAUFLISTEN_AKTUALISIEREN: return on_kauflisten_aktualisieren();
    case UM_ALLE_SCHLIESSEN: return on_alle_schliessen();
    case UM_FORTSCHRITT_OEFFNEN: return on_fortschritt_oeffnen();
    case UM_FORTSCHRITT_SCHLIESSEN: return on_fortschritt_schliessen();
    case UM_NEUE_WELT_OEFFNEN: return on_neue_welt_oeffnen();
    case UM_NEUE_WELT: return on_neue_welt_schliessen(l);
    case UM_FZ_UEBER_OEFFNEN: return on_fz_ueber_oeffnen();
    case UM_PRODUKT_HILFE_SCHLIESSEN: return on_produkt_hilfe_schliessen();
    case UM_SELECT_GEGNER_SCHLIESSEN: return on_select_gegner_schliessen();
    case UM_BESTENLISTE_SCHLIESSEN: return on_bestenliste_schliessen();
    case UM_PROGRAMM_BEENDEN: return on_programm_beenden();
    case UM_LOGO_OEFFNEN: return on_logo_oeffnen();
    case UM_LOGO_SCHLIESSEN: return on_logo_schliessen();
    case UM_TUTORIAL_SCHLIESSEN: return on_tutorial_schliessen();
    case UM_KH_UEBER_OEFFNEN: return on_kh_ueber_oeffnen();
    case UM_KH_UEBER_SCHLIESSEN: return on_uebersicht_schliessen(Bildschirm::kh_ueber, l);
    case UM_KH_UEBER_AKTUALISIEREN: return on_kh_ueber_aktualisieren();
    case UM_PRODUKT_HILFE_OEFFNEN: return on_produkt_hilfe_oeffnen();
    case UM_FA_UEBER_OEFFNEN: return on_fa_ueber_oeffnen();
    case UM_FA_UEBER_SCHLIESSEN:
        // Cleared before the overview closes, so the request does not outlive it.
        fa_ueber_anforderung = 0;
        return on_uebersicht_schliessen(Bildschirm::fa_ueber, l);
    case UM_FZ_UEBER_SCHLIESSEN: return on_uebersicht_schliessen(Bildschirm::fz_ueber, l);
    case UM_FA_UEBER_AKTUALISIEREN: return on_fa_ueber_aktualisieren();
    // The platform's music notification goes on with its code in w.
    case platform::msg::music_notify: return on_cd_titel_ende(w);
    // The open messages of the game's own screens are accepted; their screens join them later.
    default: return 0;
    }
}

// --- keyboard ---

void HAUPTFENSTER::tastatur_laden() {
    // The table is built only when none is loaded, so repeated loads keep the existing one.
    if (!tastenkuerzel_) tastenkuerzel_ = std::make_unique<platform::ShortcutTable>(tastaturtabelle());
}

// Dropping the table turns shortcuts off until tastatur_laden runs again.
void HAUPTFENSTER::tastatur_entladen() { tastenkuerzel_.reset(); }

int32_t HAUPTFENSTER::on_tastatur_ein() {
    tastatur_laden();
    return 0;
}

int32_t HAUPTFENSTER::on_tastatur_aus() {
    tastatur_entladen();
    return 0;
}

// --- opening and closing ---

void HAUPTFENSTER::ton_pausieren() {
    // Without a sound manager nothing is paused; otherwise effects are muted and the CD is paused.
    if (sound_verwaltung == nullptr) return;
    sound_verwaltung->stummschalten();
    sound_verwaltung->cd_pause();
}

// The open state is mirrored in three places: the game data, the control panel and the map view.
// Panel and view are skipped when absent.
void HAUPTFENSTER::fenster_flaggen_setzen() {
    spieldaten->fenster_offen = 1;
    if (hauptdialog != nullptr) hauptdialog->vollbild_offen = 1;
    if (spiel_feld != nullptr) spiel_feld->bildschirm_geoeffnet();
}

// Counterpart of fenster_flaggen_setzen, clearing the same three places.
void HAUPTFENSTER::fenster_flaggen_loeschen() {
    spieldaten->fenster_offen = 0;
    if (hauptdialog != nullptr) hauptdialog->vollbild_offen = 0;
    if (spiel_feld != nullptr) spiel_feld->bildschirm_geschlossen();
}

// Resetting the slot deletes the page object and with it its window.
void HAUPTFENSTER::loeschen(Bildschirm b) { seiten_[index(b)].reset(); }

// The flags are cleared and pop-ups shown first, then sound resumes. With planning, the next title
// is scheduled and the title clocks are set; otherwise the paused CD continues. Keys come back
// last.
void HAUPTFENSTER::zur_karte_zurueck(bool naechsten_titel_planen) {
    fenster_flaggen_loeschen();
    popups_zeigen();
    if (sound_verwaltung != nullptr) {
        sound_verwaltung->fortsetzen();
        if (naechsten_titel_planen) {
            sound_verwaltung->naechsten_titel_planen();
            if (dienste.titeluhren_stellen) dienste.titeluhren_stellen();
        } else {
            sound_verwaltung->cd_fortsetzen();
        }
    }
    tastatur_laden();
}

void HAUPTFENSTER::zeigen(Bildschirm b, bool sichtbar) {
    // A page that is not open is ignored.
    if (platform::Window* seite = bildschirm(b)) fenstersystem().show(seite->id(), sichtbar);
}

void HAUPTFENSTER::zur_uebersicht_oder_karte(Bildschirm uebersicht, bool naechsten_titel_planen) {
    // An overview waiting underneath comes back as it was: flags, sound and keys stay.
    if (offen(uebersicht)) {
        zeigen(uebersicht, true);
        return;
    }
    zur_karte_zurueck(naechsten_titel_planen);
}

int32_t HAUPTFENSTER::on_verkauf_statistik_schliessen(int32_t l) {
    // The sales page underneath runs its own OK or cancel, which closes both pages.
    if (platform::Window* verkauf = bildschirm(Bildschirm::verkauf))
        fenstersystem().send(verkauf->id(), platform::msg::command, l == 0 ? ID_PROD_OK : ID_PROD_ABBRUCH);
    loeschen(Bildschirm::verkauf_statistik);
    return 0;
}

// Example: a purchase (w 0) with no timetable open and a non-empty list opens the front vehicle's
// timetable. A purchase with an empty list, or any result while a timetable is open, posts
// UM_FAHRPLAN_OEFFNEN. A cancel with no timetable returns to the map.
int32_t HAUPTFENSTER::on_fahrzeug_kauf_schliessen(Bildschirm laden, uint32_t w) {
    loeschen(laden);
    // A purchase opens the new (newest) vehicle's timetable; a cancel shows a hidden timetable again.
    if (w == 0 && !offen(Bildschirm::fahrplan) && !fahrzeug_liste.leer()) {
        fahrplan_oeffnen(*fahrzeug_liste.fahrzeuge.front());
        return 0;
    }
    if (w == 0 || offen(Bildschirm::fahrplan)) {
        fenstersystem().post(id(), UM_FAHRPLAN_OEFFNEN);
        return 0;
    }
    zur_karte_zurueck();
    return 0;
}

int32_t HAUPTFENSTER::on_uebersicht_schliessen(Bildschirm uebersicht, int32_t l) {
    schliessen_gemeinsam(uebersicht);
    // The map jump: the view centred on the building the overview put into the selected field.
    if (l == 1 && hauptdialog != nullptr && spiel_feld != nullptr) {
        // Zoom 16 is stored as choice 1; any other zoom, for example 4, is stored unchanged.
        spieldaten->zoom_wahl = spiel_feld->zoom == 16 ? 1 : spiel_feld->zoom;
        hauptdialog->karte_zentrieren();
    }
    return 0;
}

int32_t HAUPTFENSTER::on_select_gegner_schliessen() {
    loeschen(Bildschirm::select_gegner);
    fenster_flaggen_loeschen();
    // The start-decade pop-up of the control panel follows; keyboard and sound stay off for it.
    if (hauptdialog != nullptr) {
        hauptdialog->geld_zeichnen();
        hauptdialog->datum_zeichnen();
    }
    // The panel's pop-up counts as an open dialog; the map flags were already cleared.
    spieldaten->dialog_offen = 1;
    if (hauptdialog != nullptr) fenstersystem().send(hauptdialog->id(), UM_SPIELJAHR_OEFFNEN);
    return 0;
}

int32_t HAUPTFENSTER::on_fortschritt_schliessen() {
    // The progress page gets its OK first and is then deleted; without a progress page nothing
    // happens.
    if (platform::Window* fortschritt = bildschirm(Bildschirm::fortschritt)) {
        fenstersystem().send(fortschritt->id(), platform::msg::command, ID_PROD_OK);
        loeschen(Bildschirm::fortschritt);
    }
    return 0;
}

// Game pages are closed by their own commands, so each runs its normal close path. Only the
// panel's full-screen flag is cleared here.
int32_t HAUPTFENSTER::on_alle_schliessen() {
    for (const Schliessbefehl& s : spielseiten_reihenfolge) {
        if (platform::Window* seite = bildschirm(s.seite))
            fenstersystem().send(seite->id(), platform::msg::command, s.befehl);
    }
    // The statistics cancel also closes the sales page beneath it, so the sales page gets its own
    // cancel only when statistics is not open.
    if (platform::Window* seite = bildschirm(Bildschirm::verkauf_statistik))
        fenstersystem().send(seite->id(), platform::msg::command, ID_PROD1_ABBRUCH);
    else if (platform::Window* verkauf = bildschirm(Bildschirm::verkauf))
        fenstersystem().send(verkauf->id(), platform::msg::command, ID_PROD_ABBRUCH);
    if (hauptdialog != nullptr) hauptdialog->vollbild_offen = 0;
    return 0;
}

int32_t HAUPTFENSTER::on_programm_beenden() {
    // Recorded before any page closes, while their close paths still run.
    programm_endet_ = true;
    auto schliessen = [this](Bildschirm b, uint32_t befehl) {
        platform::Window* seite = bildschirm(b);
        if (seite == nullptr) return;
        // No command is sent to a window that is already gone.
        if (befehl != 0 && fenstersystem().alive(seite->id())) {
            fenstersystem().send(seite->id(), platform::msg::command, befehl);
        }
        // A page without a window, or one that did not close on its command, goes all the same.
        if (bildschirm(b) == seite) loeschen(b);
    };
    for (const Schliessbefehl& s : programmende_reihenfolge) schliessen(s.seite, s.befehl);
    if (offen(Bildschirm::verkauf_statistik))
        schliessen(Bildschirm::verkauf_statistik, ID_PROD1_ABBRUCH);
    else
        schliessen(Bildschirm::verkauf, ID_PROD_ABBRUCH);
    // With every page gone, the main window is asked to close itself.
    fenstersystem().send(id(), platform::msg::close);
    return 0;
}

int32_t HAUPTFENSTER::on_cd_titel_ende(uint32_t code) {
    // The title clocks are set only when the sound manager accepts the reported track end.
    if (sound_verwaltung != nullptr && sound_verwaltung->titelende_gemeldet(code) && dienste.titeluhren_stellen)
        dienste.titeluhren_stellen();
    return 0;
}

void HAUPTFENSTER::ansicht_erzeugen() {
    // Any previous view goes first; the graphic set is loaded before the new view is built.
    ansicht_loeschen();
    if (vorgaben != nullptr) vorgaben->grafiksatz_laden();
    ansicht_ = std::make_unique<SPIEL_FELD>();
    // Published before its window exists: the panel it creates reaches it through the pointer.
    spiel_feld = ansicht_.get();
    ansicht_->erzeugen(*this);
    fenstersystem().show(ansicht_->id(), true);
    // The view is shown and painted at once rather than at its next redraw.
    fenstersystem().update_now(ansicht_->id());
}

void HAUPTFENSTER::ansicht_loeschen() {
    // The global pointer is cleared together with its owner, so it never points to a deleted view.
    ansicht_.reset();
    spiel_feld = nullptr;
}

