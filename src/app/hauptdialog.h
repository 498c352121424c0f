#pragma once
// The control panel beside the map: one window behind `hauptdialog`, created and deleted by the map
// view. From top to bottom it shows the date and money lines, the category buttons that choose one of
// 25 pages (0..14 the game's, 15..24 the editor's), a bar of up to seven sub-buttons of the page, and
// the info area. It acts on a mouse press; its buttons and the keys share one path of commands, which
// it sends to itself. It owns every pop-up of a running game.
//
// Files: hauptdialog.cpp (pictures, hit test, drawing, pop-ups, date and money), kategorieseiten.cpp
// (the pages and their labels), panel_befehle.cpp (the sub-button commands), panel_skript.cpp (the
// harness's dump section).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "app/panel_geometrie.h"
#include "app/datum_geld_anzeige.h"
#include "app/infoblatt.h"
#include "app/popup_protokoll.h"
#include "frontend/popup_stadtwachstum.h"
#include "gfx/flaeche.h"
#include "platform/core/window.h"

class Fahrzeug;
class Gebaude_basis;


// Tools of the pages that have no map tool: the map view ignores the mouse while one is set.
inline constexpr int32_t ohne_werkzeug_news = -1;
inline constexpr int32_t ohne_werkzeug_drehung = -2;
inline constexpr int32_t ohne_werkzeug_ton = -4;
inline constexpr int32_t ohne_werkzeug_laden = -5;
inline constexpr int32_t ohne_werkzeug_firma = -6;
inline constexpr int32_t ohne_werkzeug_landschaft = -7;
inline constexpr int32_t ohne_werkzeug_bilanz = -8;
inline constexpr int32_t ohne_werkzeug_hilfe = -9;
inline constexpr int32_t ohne_werkzeug_spiel = -10;

// One row of a page's bar: its label index and the command it sends.
struct Leistenzeile {
    int text;
    uint32_t befehl;
};

class HAUPTDIALOG : public platform::Window {
public:
    static constexpr int breite = panel::fenster_breite;

    // Loads the pictures for the screen width and the kind of play, and "inf_ps.zbf"; a missing
    // picture brings the loader's Retry/Cancel box. Creates no window.
    HAUPTDIALOG();
    // Clears the bar, the info area and the marks, deletes the pop-ups, frees the pictures.
    ~HAUPTDIALOG() override;

    // The panel's window at the game area's left edge, 162 pixels wide and as high as the screen, over
    // the map view `ansicht`. True when it was created. The panel starts on the left.
    bool knoepfe_anordnen(platform::Window& ansicht);
    // The first page: 14 in a game (no command, the bar stays empty), 20 in the editor.
    int OnCreate() override;
    // The back buffer holds the finished picture: painting only copies it.
    void OnPaint() override;
    // The hit test: categories, sub-button rows, the overview legend; acts on the press.
    void OnLButtonDown(uint32_t flags, platform::Point punkt) override;
    void on_command(uint32_t id) override;
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;

    // --- drawing ---
    // The category block with the button of `seite` pressed; vorige_seite := seite.
    void kategorien_zeichnen();
    // Rows 0..unterleiste_anzahl-1 with their labels; rows beyond are neither drawn nor erased.
    void unterleiste_zeichnen();
    // The whole back buffer to the window (with the overview legend first while the tool is 85).
    void panel_zeigen();
    // A new career k (0, 2, 4): its level 0 with the briefing and market event waiting behind the name
    // pop-up, which is asked for.
    void karriere_starten(int32_t k);
    // The bar and the info area erased in the buffer, the map's marks and outlines cleared, the bar
    // emptied. Nothing reaches the window.
    void info_loeschen();
    // The date and money lines at the top of the panel; nothing in the editor.
    void datum_zeichnen();
    void geld_zeichnen();

    // Deletes the news pop-ups, the rival information, the balance sheet, the raw-material window, the
    // briefings, the scenario and goal pop-ups and the search; no flag changes.
    void popups_schliessen();
    // The yearly save to "autosave.lvl", its file written in the background. A failed write is
    // reported once and the game goes on: it never ends the program.
    void autosave();
    // Effects resumed and the next play-list track started.
    void musik_neu_starten();

    // --- pop-ups (popup_verwaltung.cpp, levelablauf.cpp) ---
    // The pointer of a kind.
    std::unique_ptr<Panel_popup>& popup(Popupart art);
    // A road or rail drag in progress ends without building.
    void wegzug_abbrechen();
    // The pop-up deleted and the part of the map it covered copied to the screen again.
    void popup_entfernen(std::unique_ptr<Panel_popup>& zeiger);
    // The first hidden pop-up of the order shown while no window is in front.
    void news_nachholen(Newsfolge folge);
    // The view at the chosen zoom, centred on its current field.
    void karte_zentrieren();
    // The default game page with the pointer tool, the info area cleared.
    void spielseite_herstellen();

    // --- the pages and commands ---
    // Page 0..24 built as WM_COMMAND 40214 + p does it (kategorieseiten.cpp).
    void seite_aufbauen(int p);
    // A sub-button command (panel_befehle.cpp); unknown ids do nothing.
    void befehl_ausfuehren(uint32_t id);
    // Layer k (0 grid, 1 trees, 2 city buildings, 3 city names, 4 building names, 5 production)
    // switched in the map view; returns its new switch.
    static int32_t ebene_umschalten(int k);
    // The map tool while a layer page is open.
    static constexpr int32_t ohne_werkzeug_ebenen = -3;
    // The row of the current bar that sends `befehl`; -1 when the bar has none.
    int zeile_von(uint32_t befehl) const;
    // From outside (keys, screens): the page chosen as a click chooses it; a row pressed and its command.
    void seite_waehlen(int p);
    void zeile_druecken(int zeile, uint32_t befehl);
    // The tunnel or bridge row of the current bar released and the bar redrawn, after the map built
    // one; nothing when the bar has no such row.
    void tunnelknopf_loesen();
    void brueckenknopf_loesen();

    // --- cost and refusal lines, the overview legend (kostenanzeige.cpp) ---
    // The raise and lower costs of the field under the cursor (brush 1, not in the editor) and the
    // mouse hints.
    void kosten_zeigen();
    // The price of the way being dragged.
    void wegbaukosten_zeigen();
    // The demolition of the field under the cursor or the dragged rectangle; sets abriss_vorschau_kosten.
    void abrisskosten_zeigen();
    // Why the platform could not be added (bauhindernis); the strip only erased for 0.
    void aktion_unmoeglich_zeigen();
    // The overview legend into the buffer while the view is at 1:16, else the area cleared.
    void legende_zeichnen();

    // --- info area and build preview (info_anzeige.cpp) ---
    // UM_INFO_ANZEIGEN: the area for Spieldaten::info_art, rebuilt when the kind changed, else only
    // its values redrawn.
    int32_t on_info_anzeigen(uint32_t w, int32_t l);
    // The build preview of a shop, and of every other type.
    void gebaude_vorschau_info();
    void terminal_vorschau_info();
    // A building or vehicle leaves its list: the info area lets go of it if it shows it.
    void gebaeude_entfernt(const Gebaude_basis& gebaeude);
    void fahrzeug_entfernt(const Fahrzeug& fahrzeug);

    // The label of page p, index i ("" where the page has none).
    static std::string_view beschriftung(int p, int i);
    // The rival-information pop-up's take-over answer for rival 0..2: the company goes to the player,
    // the map is redrawn, and with no rival left active the company page loses its rival rows.
    void gegner_uebernommen(int slot);

    // --- fields ---
    // Brush size of the terrain tool: 1 (one corner) or 3..6 (a square of 2..5 corners a side).
    int32_t pinsel = 1;
    // What follows the end question: 0 main menu, 1 new free game, 2 new mission, 3 new scenario,
    // 4 after retiring or the next-level question; 255 nothing chosen (the game page was just built).
    uint8_t was_danach = 0;
    int32_t bauhindernis = 0;  // refusal reason of the info area, 0 none
    std::array<std::string_view, 12> monatsnamen{};
    Fahrzeug* gewaehltes_fahrzeug = nullptr;
    Gebaude_basis* gewaehltes_gebaeude = nullptr;
    int32_t letzte_info_art = 0;
    int32_t info_x = 0, info_y = 0;  // field of the object the info area shows
    // The overview's legend rows, 1 = shown: 0..3 the companies, 4 steelworks, 5 chemical works,
    // 6 sawmills, 7 mines, 8 factories, 9 warehouses, 10 shops, 11 asphalt roads, 12..14 rail,
    // monorail and superconductor lines.
    std::array<uint8_t, 20> legende_an = [] {
        std::array<uint8_t, 20> alle{};
        alle.fill(1);
        return alle;
    }();

    // The pop-ups, null while closed.
    std::unique_ptr<Panel_popup> spieljahr, search, neues_gebaude, neues_fahrzeug, neues_produkt, neue_gegner_linie,
        gegner_info, scenario, load, save, naechster_level, zurueck, bilanz, spielziel, select_mission, select_scenario, ende, mission_lost, mission_won,
        karriere_lost, karriere_won, spielername, terminalname, stadtname, abbau, mission_text, karriere_text,
        optionen;
    std::unique_ptr<POPUP_STADTWACHSTUM> stadtwachstum;

    // 0..24 the category buttons, 25..31 the sub-button rows.
    std::array<platform::Rect, 32> knopf_rechtecke{};
    int32_t seite = 15;
    int32_t vorige_seite = 15;
    std::array<int32_t, panel::zeilen> unterleiste_gedrueckt{};
    std::array<int32_t, panel::zeilen> unterleiste_text{};
    std::array<uint32_t, panel::zeilen> knopf_befehl{};
    int32_t unterleiste_anzahl = 0;

    Flaeche puffer;        // the back buffer the window shows
    Flaeche hintergrund;   // the clean panel picture
    Flaeche knopfbild;     // pressed category buttons and the sub-button rows
    Flaeche info_bild;     // "inf_ps.zbf": the product icons
    Flaeche legendenbild;  // the overview legend

    // 1 while a full-screen page covers the game; the main window writes it as it opens and closes pages.
    int32_t vollbild_offen = 0;

private:
    // Opening and closing by the kind's row.
    int32_t popup_oeffnen(const Popupzeile& z, uint32_t w, int32_t l);
    void bilanz_oeffnen(std::unique_ptr<Panel_popup> neu);
    void buehne_raeumen(Popupart art);
    int32_t popup_schliessen(const Popupzeile& z, uint32_t w, int32_t l);
    // The common close: flags, the answer read, the pop-up removed, the news of `folge` (none for
    // nullopt); returns the answer.
    Popup_antwort schliessen_beginnen(const Popupzeile& z, std::optional<Newsfolge> folge);
    void tastatur_wenn_frei();
    void zur_spielseite_wenn_news();
    void news_schliessen(const Popupzeile& z, int32_t l);
    void gegner_info_schliessen(const Popupzeile& z, int32_t l);
    void search_schliessen(const Popupzeile& z, int32_t l);
    void spieljahr_schliessen(uint32_t w);
    void spielername_schliessen();
    void umbenennen_schliessen(const Popupzeile& z, bool terminal);
    // The level flows (levelablauf.cpp): false when the close is not one of them.
    bool level_schliessen(const Popupzeile& z, int32_t l);
    // The career-won pop-up's own opening; false when the career ends instead.
    bool karriere_won_oeffnen();
    // The answer comes as a copy: the pop-up is deleted before it is used.
    void mission_waehlen(Popup_antwort a, int32_t l);
    void scenario_waehlen(Popup_antwort a, int32_t l);
    void briefing_schliessen(const Popupzeile& z, int32_t l);
    void karriere_lost_schliessen(int32_t l);
    void frage_schliessen(const Popupzeile& z, int32_t l);
    void laden_schliessen(Popup_antwort a, int32_t l);
    void speichern_schliessen(Popup_antwort a, int32_t l);
    // The level of Levelparameter::karriere loaded with its briefing and market event.
    void karriere_level_laden();
    // The next career level, or at the last one the end by the board votes.
    void naechster_karriere_level();
    // The level's market event started through the guarded start, with its news.
    void level_ereignis();
    void editorseite_herstellen();
    // After a load: the load/save page's rows, or the empty game page, or the overview's page.
    void seite_aufraeumen();
    // The game ends with the won (37) or lost (38) screen by the board votes.
    void spielende_nach_stimmen();
    // The buffer, background and font the lines draw with; the info area's with the product icons and
    // the copy to the window.
    Anzeige_flaechen anzeige();
    Info_ziel info_ziel();
    // The buffer rectangle (x, y, w, h) to the window.
    void fenster_kopieren(int x, int y, int w, int h);
    // The page skeleton: bar and info area cleared, the tool set, the rows as given, all released.
    void seite_beginnen(int32_t werkzeug, std::span<const Leistenzeile> zeilen);
    // The bar drawn, then the whole panel shown.
    void leiste_zeigen();
    // Rows von..bis released, then row `zeile` pressed (none when -1).
    void zeilen_setzen(int von, int bis, int zeile);
    // The row of the first command the bar has, released and the bar redrawn.
    void zeile_loesen(uint32_t befehl, uint32_t sonst);
    // The bar and the info area (from y 136 down) erased in the buffer.
    void info_bereich_loeschen();
    // The way-kind rows of the way bar (2..4), 0 when the bar is not the way bar.
    int wegeleiste_arten() const;
    // Pages with a rule of their own (kategorieseiten.cpp).
    void spielseite();
    void firmenseite();
    void infoseite();
    void zoomseite(std::span<const Leistenzeile> zeilen);
    void gebaeudeseite();
    void wegeseite();
    void abrissseite(std::span<const Leistenzeile> zeilen);
    void ebenenseite(std::span<const Leistenzeile> zeilen);
    // A page that only opens a window: tool, empty bar, panel shown, then the message.
    void fensterseite(int32_t werkzeug, uint32_t nachricht, bool an_panel);
    // Commands with an algorithm of their own (panel_befehle.cpp).
    void drehen(int richtung);
    void zoom_waehlen(int zoom, int zeile);
    void uebersicht_waehlen(bool editor);
    void weg_art_waehlen(uint32_t befehl);
    void tunnel_bruecke(bool tunnel, bool editor);
    void bahnsteig();
    void pinsel_waehlen(int pinselgroesse);
    void abreissen_waehlen();
    void stadtverkehr();
    void news_wiederholen(int art);
    void umbenennen();
    void neu_generieren();
    void industrie_waehlen(uint32_t befehl);
    void an_mich(uint32_t nachricht, uint32_t w = 0, int32_t l = 0);
    void an_hauptfenster(uint32_t nachricht, uint32_t w = 0, int32_t l = 0);
    void werkzeug_setzen(int32_t werkzeug);

};

// Null while no map view exists.
extern HAUPTDIALOG* hauptdialog;

// The total of the last demolition cost line, -1 when something in the rectangle may not be
// demolished. The panel's cost lines compute it; until they come it stays 0.
extern int32_t abriss_vorschau_kosten;
