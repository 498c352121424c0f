#pragma once
// The main window: the screen-sized window behind everything. It owns every full-screen page, opens
// and closes them on its custom messages (keyboard off and on, sound, Spieldaten::fenster_offen),
// starts and ends every kind of play, and holds the keyboard shortcut table.
//
// A page is deleted inside the close message it sends: a page's handler touches nothing of itself
// after sending. The control panel's handlers that send UM_SPIEL_SCHLIESSEN address what they send
// next through `hauptfenster`, since the panel is gone by then.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/shortcut_table.h"
#include "platform/core/window.h"

class Fahrzeug;
class SPIEL_FELD;

// The full-screen windows, one slot each: at most one instance per class.
enum class Bildschirm : uint8_t {
    produktion,         // FS_PRODUKTION
    bestenliste,        // FS_BESTENLISTE
    select_gegner,      // FS_SELECT_GEGNER
    verkauf_statistik,  // FS_VERKAUF_STATISTIK
    lagerhalle,         // FS_LAGERHALLE
    kauf_flug,          // FS_FAHRZEUG_KAUF_FLUG
    kauf_schiff,        // FS_FAHRZEUG_KAUF_SCHIFF
    kauf_zug,           // FS_FAHRZEUG_KAUF
    kauf_lkw,           // FS_FAHRZEUG_KAUF_LKW
    kh_ueber,           // FS_KH_UEBER
    fa_ueber,           // FS_FA_UEBER
    neue_welt,          // FS_NEUE_WELT
    start,              // FS_START
    produkt_hilfe,      // FS_PRODUKT_HILFE
    gebaude_kauf,       // FS_GEBAUDE_KAUF
    editorstart,        // FS_EDITORSTART
    spielstart,         // FS_SPIELSTART
    statistik,          // FS_STATISTIK
    karriere,           // FS_KARRIERE
    spielende,          // FS_SPIELENDE
    logo,               // FS_LOGO
    tutorial,           // FS_TUTORIAL
    verkauf,            // FS_VERKAUF
    fz_ueber,           // FS_FZ_UEBER
    fahrplan,           // FS_FAHRPLAN_NEU
    fortschritt,        // FS_GEN_FORTSCHRITT
    anzahl
};

// What the main window needs of the application around it. A service left empty is skipped.
struct Hauptfenster_dienste {
    // Stamps the main loop's two CD track clocks with the current time, so that the wait for the next
    // play-list track starts now.
    std::function<void()> titeluhren_stellen;
    // The rest of the program's end, called last in OnClose once the window is gone: the landscape, the
    // main window object (its destructor), the ini file, the game state, then the end with exit code 0.
    // Without it OnClose ends the program with exit code 0 itself.
    std::function<void()> programm_ende;
};

class HAUPTFENSTER : public platform::Window {
public:
    // Fixes the screen size in the game state and creates the window at (0, 0) over the whole logical
    // screen; the creation makes the default data, loads the high scores and the keyboard table.
    // Needs the platform and the game state. Becomes `hauptfenster`.
    HAUPTFENSTER();
    // Deletes the pages still open, frees the fonts and the tile, deletes the default data and writes
    // the high scores. Clears `hauptfenster`.
    ~HAUPTFENSTER() override;

    Hauptfenster_dienste dienste;

    int OnCreate() override;
    // Releases the confinement, drops the keyboard table, destroys the window, then the program ends.
    void OnClose() override;
    // Every queued message passes here before dispatch: shortcuts become commands to this window.
    // True when the message was translated (it is then not dispatched).
    bool PreTranslateMessage(platform::Message& nachricht);
    void on_command(uint32_t id) override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;

    // --- keyboard shortcuts (table 108) ---
    // Loads the table when it is not loaded.
    void tastatur_laden();
    void tastatur_entladen();
    const platform::ShortcutTable* tastenkuerzel() const { return tastenkuerzel_.get(); }

    // --- the pages ---
    platform::Window* bildschirm(Bildschirm b) const { return seiten_[index(b)].get(); }
    bool offen(Bildschirm b) const { return bildschirm(b) != nullptr; }
    template <class T>
    T* bildschirm_als(Bildschirm b) const {
        return static_cast<T*>(bildschirm(b));
    }

    // Building blocks of the opening sequence, in their order; most pages take all of them
    // (oeffnen_gemeinsam), some leave steps out.
    void ton_pausieren();           // sound effects stopped, CD music paused
    void fenster_flaggen_setzen();  // Spieldaten::fenster_offen := 1 (and the panel's vollbild_offen)
    void fenster_flaggen_loeschen();  // both back to 0
    // Creates the page object in its slot; the caller then runs its open operation.
    template <class T>
    T& anlegen(Bildschirm b) {
        auto seite = std::make_unique<T>();
        T& ergebnis = *seite;
        seiten_[index(b)] = std::move(seite);
        return ergebnis;
    }
    template <class T>
    T& oeffnen_gemeinsam(Bildschirm b) {
        tastatur_entladen();
        ton_pausieren();
        fenster_flaggen_setzen();
        return anlegen<T>(b);
    }
    // Building blocks of the closing sequence: the page deleted, then the return to the map (flags
    // cleared, sound resumed or the next play-list track scheduled, keyboard on).
    void loeschen(Bildschirm b);
    void zur_karte_zurueck(bool naechsten_titel_planen = false);
    void schliessen_gemeinsam(Bildschirm b) {
        loeschen(b);
        zur_karte_zurueck();
    }
    // Shows or hides a page that stays open under another one.
    void zeigen(Bildschirm b, bool sichtbar);
    // Shows the overview a closed page came from, or returns to the map when there is none.
    void zur_uebersicht_oder_karte(Bildschirm uebersicht, bool naechsten_titel_planen);

    // --- the commands of a running game (hauptfenster_befehle.cpp) ---
    // Command 40315: the tile animations on or off.
    void on_animationen();
    // After a full-screen page closed: the first news pop-up that waited hidden is shown.
    void popups_zeigen();
    int32_t on_kauflisten_aktualisieren();
    // The building shop over the map view; its close, which shows the placement bar of an armed type.
    int32_t on_gebaude_kauf_oeffnen();
    int32_t on_gebaude_kauf_schliessen();
    int32_t on_statistik_oeffnen();
    // The shop pages (hauptfenster_laeden.cpp): the sales page of the overview's shop or of the map's
    // selected field, its statistics, the shop overview and the product help.
    int32_t on_kh_ueber_oeffnen();
    int32_t on_kh_ueber_aktualisieren();
    int32_t on_produkt_hilfe_oeffnen();
    int32_t on_produkt_hilfe_schliessen();
    // The factory pages (hauptfenster_fabriken.cpp): the production page of the overview's factory or
    // of the map's selected field, and the factory overview under it.
    int32_t on_produktion_oeffnen();
    int32_t on_fa_ueber_oeffnen();
    int32_t on_lagerhalle_oeffnen();
    // The building on the map view's selected field; 0 for none.
    static int gebaeude_am_feld();
    // The vehicle shops (fahrzeugkauf_fenster.cpp): opened over a hidden timetable or from a station of
    // the map.
    int32_t on_fahrzeug_kauf_oeffnen(Bildschirm laden);

    // --- handlers, named after their messages ---
    int32_t on_spiel_schliessen();
    int32_t on_alle_schliessen();
    int32_t on_programm_beenden();
    int32_t on_tastatur_ein();
    int32_t on_tastatur_aus();
    int32_t on_logo_oeffnen();
    int32_t on_logo_schliessen();
    int32_t on_cd_titel_ende(uint32_t code);
    int32_t on_fa_ueber_aktualisieren();
    // The ways back to a page that waits hidden under another one: it is shown again.
    int32_t on_verkauf_oeffnen();
    int32_t on_verkauf_statistik_oeffnen();
    // The timetable page (hauptfenster_fahrplan.cpp): shown again when it exists, else opened for the
    // vehicle chosen in the vehicle overview, under the view's last click point, or the newest.
    int32_t on_fahrplan_oeffnen();
    void fahrplan_oeffnen(Fahrzeug& v);
    int32_t on_produktion_schliessen();
    int32_t on_verkauf_schliessen();
    int32_t on_verkauf_statistik_schliessen(int32_t l);
    int32_t on_fahrplan_schliessen();
    // The vehicle overview over the map view (hauptfenster_fahrplan.cpp); an open one stays.
    int32_t on_fz_ueber_oeffnen();
    int32_t on_fahrzeug_kauf_schliessen(Bildschirm laden, uint32_t w);
    int32_t on_uebersicht_schliessen(Bildschirm uebersicht, int32_t l);
    int32_t on_select_gegner_schliessen();
    // World generation (weltablauf.cpp): the progress page opened unless open, and closed; the editor's
    // new-world page and its close, which regenerates after OK.
    int32_t on_fortschritt_oeffnen();
    int32_t on_fortschritt_schliessen();
    int32_t on_neue_welt_oeffnen();
    int32_t on_neue_welt_schliessen(int32_t l);
    // Regenerates what Spieldaten::gen_neu asks for (everything, or cities, forest and industries each on
    // its own after removing the old ones) with the progress page, which it closes at the end; also the
    // control panel's regenerate command.
    void welt_neu_erzeugen();
    // Game flows (spielablauf.cpp).
    int32_t on_hauptmenue_oeffnen();
    int32_t on_hauptmenue_gewaehlt(int32_t code);
    // The end screen's close, after its points were read and it was deleted: the game closed, the
    // high-score table, then the high-score list or the main menu.
    void spielende_abschliessen(int32_t punkte);
    // The free game's setup, rival choice, end and high-score pages.
    int32_t on_spielstart_oeffnen();
    int32_t on_spiel_starten(int32_t l);
    int32_t on_select_gegner_oeffnen();
    int32_t on_spielende_oeffnen(int32_t l);
    int32_t on_spielende_schliessen();
    int32_t on_bestenliste_oeffnen();
    int32_t on_bestenliste_schliessen();
    int32_t on_tutorial_oeffnen();
    int32_t on_tutorial_schliessen();
    // A new career: the difficulty page, then level 0 of the chosen career with the name pop-up.
    int32_t on_karriere_oeffnen();
    int32_t on_karriere_starten(int32_t l);
    // An empty view with the mission or scenario choice over it.
    void scenario_starten();
    void mission_starten();
    void weiterspielen_starten();
    void laden_starten();
    // The editor's start options, then the editor on the map: money from the capital choice 0..4,
    // every layer on, no bookmarks; cancel leads back to the start menu.
    int32_t on_editorstart_oeffnen();
    int32_t on_editor_starten(int32_t l);
    void editor_starten(int32_t kapital_wahl);

    // The map view of a running game: the season's sprite sets loaded, the view made and published as
    // `spiel_feld`, then its window created over this one and painted. Deleted when the game closes and
    // when the program ends.
    void ansicht_erzeugen();
    void ansicht_loeschen();

    // True from UM_PROGRAMM_BEENDEN on: cancelled pages then lead back to no menu.
    bool programm_endet() const { return programm_endet_; }

private:
    static void saetze_nach_dem_lesen();
    // Every loop time stamp := now, so that the main loop counts from here.
    static void uhren_stellen();
    static constexpr size_t index(Bildschirm b) { return static_cast<size_t>(b); }
    // A shop's price check of its lists (the vehicle shops' come with them).
    void preise_pruefen(Bildschirm laden);
    // The view, then the mission or scenario choice (its open message) over it.
    void auswahl_starten(uint32_t oeffnen);
    // The new map view drawn whole, the clocks set, the game running.
    void ansicht_starten();

    std::array<std::unique_ptr<platform::Window>, static_cast<size_t>(Bildschirm::anzahl)> seiten_;
    std::unique_ptr<platform::ShortcutTable> tastenkuerzel_;
    std::unique_ptr<SPIEL_FELD> ansicht_;
    bool programm_endet_ = false;
};

// The main window; null before it is made and after it is deleted.
extern HAUPTFENSTER* hauptfenster;

// Redraw throttle of the factory overview: 0 idle, 1 asked, 2 due (the main loop's 125-ms step
// turns 1 into 2 and sends UM_FA_UEBER_AKTUALISIEREN again).
extern int fa_ueber_anforderung;
