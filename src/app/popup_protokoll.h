#pragma once
// The pop-ups the control panel owns: their kinds, what opening and closing each one involves, the
// orders in which closing pop-ups bring up hidden news, and the one interface every pop-up class
// implements. The classes register with one factory; a kind without a class opens nothing, so no
// window the player cannot answer holds the game.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frontend/fenster_muster.h"
#include "platform/core/window.h"

class HAUPTDIALOG;

// In the order of the panel's pointers.
enum class Popupart : uint8_t {
    spieljahr, search, neues_gebaude, neues_fahrzeug, neues_produkt, neue_gegner_linie, gegner_info, scenario, load,
    save, naechster_level, zurueck, bilanz, spielziel, select_mission, select_scenario, ende, mission_lost,
    mission_won, karriere_lost, karriere_won, spielername, terminalname, stadtname, abbau, mission_text,
    karriere_text, optionen,
};
inline constexpr int popuparten = static_cast<int>(Popupart::optionen) + 1;

// What a pop-up leaves for its close handler to read before it deletes it.
struct Popup_antwort {
    int32_t wahl = 0;      // start decade 0..8; the player's colour 0..3
    int32_t slot = 0;      // load and save: 0..9, 10 the autosave
    int32_t gruppe = 0;    // mission and scenario choice: the tab
    int32_t nummer = 0;    // and the entry
    int32_t gewaehlt = 0;  // rival information: the rival shown (0..2), the one taken over on a close with 1
    std::string text;      // a typed name or save title, with the cursor mark after `laenge`
    int32_t laenge = 0;
};

class Panel_popup : public Popup_fenster {
public:
    // Loads its pictures and creates its window centred over the map view as a child of the panel,
    // shown or hidden, with its buttons; confines the mouse while shown. `w` and `l` as the open
    // message gave them (the briefings read both).
    virtual void oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) = 0;
    // Its figures redrawn (the balance sheet and the rival information follow the money).
    virtual void zeichnen() {}
    // What the harness's dump shows of it (rows, choice, typed text), one line each.
    virtual std::vector<std::string> skriptzeilen() const { return {}; }
    Popup_antwort antwort;

protected:
    // The window over the map view (the whole screen while none exists), owned by `besitzer`.
    bool ueber_karte_erzeugen(platform::Window& besitzer, bool sichtbar);
    // The end of every answer: cursor released, palettes realised, the close message to the owner,
    // which deletes this pop-up inside the send.
    void schliessen_melden(uint32_t nachricht, int32_t l);

    platform::WindowId besitzer_;
};

// Where the pop-up classes come from: the game's own (spiel_popup) unless a factory is set (tests plug
// in scripted ones; null returns to the game's). For a kind it does not make, nothing opens.
using Popup_fabrik = std::function<std::unique_ptr<Panel_popup>(Popupart)>;
void popup_fabrik_setzen(Popup_fabrik fabrik);
std::unique_ptr<Panel_popup> popup_erzeugen(Popupart art);
std::unique_ptr<Panel_popup> spiel_popup(Popupart art);

// How a kind opens.
enum class Oeffnen : uint8_t {
    frage,      // a question: the ticks wait (dialog_offen), created when none exists
    frage_neu,  // a question whose existing pop-up is replaced
    ersetzen,   // an existing one is deleted without its close handling
    behalten,   // an existing one stays and nothing more happens
    ergebnis,   // a result: the stage is cleared first, an existing one replaced
};

struct Popupzeile {
    Popupart art;
    uint32_t oeffnen_nachricht;
    uint32_t schliessen_nachricht;
    Oeffnen wie;
    bool verdeckbar;        // created hidden while a window is in front (news and briefings)
    int news_eintrag;       // entry of letzte_news := w; -1 none
    bool cd_pause;          // the question pauses the CD
    bool maus;              // the map view leaves its marks alone over the pop-up
    bool wegzug_abbrechen;  // a way drag in progress ends
    bool sichtbar_folgt;    // replacing a shown one clears fenster_offen so the new one is shown
};

// One row per kind, in kind order.
const std::array<Popupzeile, popuparten>& popuptabelle();
const Popupzeile* popupzeile_oeffnen(uint32_t nachricht);
const Popupzeile* popupzeile_schliessen(uint32_t nachricht);

// The six news pop-ups in the order news_nachholen walks them: the closing kind's own order.
enum class Newsfolge : uint8_t {
    scenario, neues_produkt, neues_fahrzeug, neues_gebaude, neue_gegner_linie, gegner_info, search, bilanz,
    spielziel, zweite,  // order 1 (goals) and order 2 (raw-material window, briefings, renaming)
    spielername, speichern,
};
std::span<const Popupart> newsfolge(Newsfolge f);
