/*
 * Describes each pop-up kind in one table row: its open and close messages, how it opens, and its
 * flags. It also gives, for each closing kind, the order in which hidden news pop-ups are brought
 * up. Pop-ups come from one factory, which the harness can replace. Panel_popup's helpers place a
 * pop-up's window over the map view, record its owner, and send the close message as the last
 * step. Lookups by message walk the table and return the first matching row.
 */
#include "app/popup_protokoll.h"

#include "app/um_nachrichten.h"
#include "platform/core/canvas.h"
#include "platform/core/window_system.h"
#include "platform/platform.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

// A function-local static, so the factory exists on first use. While it is empty, popup_erzeugen
// falls back to spiel_popup.
Popup_fabrik& fabrik() {
    static Popup_fabrik f;
    return f;
}

using enum Popupart;
using enum Oeffnen;

// kind, open, close, how, hidden behind a window, news entry, CD pause, mouse flag, drag abandoned,
// a shown one replaced by a shown one.
constexpr std::array<Popupzeile, popuparten> tabelle{{
    {spieljahr, UM_SPIELJAHR_OEFFNEN, UM_SPIELJAHR_SCHLIESSEN, behalten, false, -1, false, true, false, false},
    {search, UM_SEARCH_OEFFNEN, UM_SEARCH_SCHLIESSEN, ersetzen, false, -1, false, false, false, true},
    {neues_gebaude, UM_NEUES_GEBAUDE_OEFFNEN, UM_NEUES_GEBAUDE_SCHLIESSEN, ersetzen, true, 2, false, true, true, true},
    {neues_fahrzeug, UM_NEUES_FAHRZEUG_OEFFNEN, UM_NEUES_FAHRZEUG_SCHLIESSEN, ersetzen, true, 1, false, true, true, true},
    {neues_produkt, UM_NEUES_PRODUKT_OEFFNEN, UM_NEUES_PRODUKT_SCHLIESSEN, ersetzen, true, 0, false, true, true, true},
    {neue_gegner_linie, UM_GEGNER_LINIE_FERTIG, UM_NEUE_GEGNER_LINIE_SCHLIESSEN, ersetzen, true, 4, false, true, true, true},
    {gegner_info, UM_GEGNER_INFO_OEFFNEN, UM_GEGNER_INFO_SCHLIESSEN, ersetzen, false, -1, false, true, false, true},
    {scenario, UM_SCENARIO_OEFFNEN, UM_SCENARIO_SCHLIESSEN, ersetzen, true, 3, false, true, true, true},
    {load, UM_LOAD_OEFFNEN, UM_LOAD_SCHLIESSEN, frage, false, -1, true, true, false, false},
    {save, UM_SAVE_OEFFNEN, UM_SAVE_SCHLIESSEN, frage, false, -1, true, true, false, false},
    {naechster_level, UM_NAECHSTER_LEVEL_OEFFNEN, UM_NAECHSTER_LEVEL_SCHLIESSEN, frage, false, -1, true, true, false, false},
    {zurueck, UM_ZURUECK_OEFFNEN, UM_ZURUECK_SCHLIESSEN, frage, false, -1, true, true, false, false},
    // The balance sheet opens its own way; hidden only behind a full-screen window.
    {bilanz, UM_BILANZ_OEFFNEN, UM_BILANZ_SCHLIESSEN, behalten, false, -1, false, true, true, false},
    {spielziel, UM_SPIELZIEL_OEFFNEN, UM_SPIELZIEL_SCHLIESSEN, behalten, false, -1, false, true, false, false},
    {select_mission, UM_SELECT_MISSION_OEFFNEN, UM_SELECT_MISSION_SCHLIESSEN, frage_neu, false, -1, true, true, false, false},
    {select_scenario, UM_SELECT_SCENARIO_OEFFNEN, UM_SELECT_SCENARIO_SCHLIESSEN, frage, false, -1, true, true, false, false},
    {ende, UM_ENDE_OEFFNEN, UM_ENDE_SCHLIESSEN, frage, false, -1, true, true, false, false},
    {mission_lost, UM_MISSION_LOST_OEFFNEN, UM_MISSION_LOST_SCHLIESSEN, ergebnis, false, -1, false, true, true, false},
    {mission_won, UM_MISSION_WON_OEFFNEN, UM_MISSION_WON_SCHLIESSEN, ergebnis, false, -1, false, true, false, true},
    {karriere_lost, UM_KARRIERE_LOST_OEFFNEN, UM_KARRIERE_LOST_SCHLIESSEN, ergebnis, false, -1, false, true, true, false},
    {karriere_won, UM_KARRIERE_WON_OEFFNEN, UM_KARRIERE_WON_SCHLIESSEN, ergebnis, false, -1, false, true, true, false},
    {spielername, UM_SPIELERNAME_OEFFNEN, UM_SPIELERNAME_SCHLIESSEN, frage, false, -1, false, true, false, false},
    {terminalname, UM_TERMINALNAME_OEFFNEN, UM_TERMINALNAME_SCHLIESSEN, frage, false, -1, false, true, false, false},
    {stadtname, UM_STADTNAME_OEFFNEN, UM_STADTNAME_SCHLIESSEN, frage, false, -1, false, true, false, false},
    {abbau, UM_ABBAU_OEFFNEN, UM_ABBAU_SCHLIESSEN, behalten, false, -1, false, true, false, false},
    {mission_text, UM_MISSION_TEXT_OEFFNEN, UM_MISSION_TEXT_SCHLIESSEN, ersetzen, true, -1, false, true, false, true},
    // A second career briefing request brings the open one up again with the new career and level.
    {karriere_text, UM_KARRIERE_TEXT_OEFFNEN, UM_KARRIERE_TEXT_SCHLIESSEN, behalten, true, -1, false, true, false, false},
    {optionen, UM_OPTIONEN_OEFFNEN, UM_OPTIONEN_SCHLIESSEN, behalten, false, -1, false, true, false, false},
}};

// Row i is the order for the Newsfolge value i. Rows shorter than seven are padded with
// value-initialised entries, and laengen keeps those out of every span. Example: closing a
// new-product pop-up (row 1) walks scenario, bilanz, neues_gebaude, neue_gegner_linie.
constexpr Popupart folgen[][7] = {
    {neues_fahrzeug, neues_gebaude, neues_produkt, neue_gegner_linie, bilanz},
    {scenario, bilanz, neues_gebaude, neue_gegner_linie},
    {scenario, bilanz, neues_produkt, neues_gebaude, neue_gegner_linie},
    {scenario, bilanz, neues_produkt, neues_fahrzeug, neue_gegner_linie},
    {scenario, bilanz, neues_produkt, neues_gebaude, neues_fahrzeug},
    {scenario, bilanz, neues_produkt, neues_gebaude, neues_fahrzeug, neue_gegner_linie},
    {scenario, bilanz, neues_produkt, neues_fahrzeug, neue_gegner_linie},
    {neues_fahrzeug, neues_produkt, scenario, neues_gebaude, neue_gegner_linie},
    {neues_fahrzeug, neues_gebaude, neues_produkt, scenario, bilanz, neue_gegner_linie},
    {neues_fahrzeug, neues_produkt, scenario, bilanz, neues_gebaude, neue_gegner_linie},
    {mission_text, karriere_text, neues_fahrzeug, neues_produkt, scenario, bilanz, neues_gebaude},
    {neues_fahrzeug, neues_produkt, scenario, bilanz, neues_gebaude, neue_gegner_linie},
};
// laengen[i] counts the real entries of folgen row i and must change together with it. Row 10 uses
// all seven columns.
constexpr size_t laengen[] = {5, 4, 5, 5, 5, 6, 5, 5, 6, 6, 7, 6};

// Checked at compile time: row i describes kind i, so the table can be indexed by a kind's value.
static_assert([] {
    for (size_t i = 0; i < tabelle.size(); ++i)
        if (static_cast<size_t>(tabelle[i].art) != i) return false;
    return true;
}());

}  // namespace

// Records the owner for schliessen_melden. The area is the map view's rectangle while that window
// exists and is valid; otherwise it is the whole screen from the origin. sichtbar is passed to
// fenster_erzeugen inverted.
bool Panel_popup::ueber_karte_erzeugen(platform::Window& besitzer, bool sichtbar) {
    besitzer_ = besitzer.id();
    platform::WindowSystem& ws = platform::platform().windows();
    const platform::Rect karte = spiel_feld != nullptr && spiel_feld->id().valid()
                                     ? ws.window_rect(spiel_feld->id())
                                     : platform::Rect{0, 0, spieldaten->bildschirm_breite, spieldaten->bildschirm_hoehe};
    return fenster_erzeugen(besitzer, karte, !sichtbar);
}

// The close message comes last because the owner deletes this pop-up inside the send, so no member
// may be touched after melden.
void Panel_popup::schliessen_melden(uint32_t nachricht, int32_t l) {
    cursor_freigeben();
    // The palette is set only when a window system exists.
    if (window_system() != nullptr) {
        platform::Canvas c = window_system()->canvas(id());
        c.use_palette(spieldaten->gelaende_grafik.palette);
    }
    melden(besitzer_, nachricht, 0, l);
}

void popup_fabrik_setzen(Popup_fabrik f) { fabrik() = std::move(f); }

// With a factory set, its result is returned as it is, so a null result means nothing opens for
// that kind.
std::unique_ptr<Panel_popup> popup_erzeugen(Popupart art) { return fabrik() ? fabrik()(art) : spiel_popup(art); }

const std::array<Popupzeile, popuparten>& popuptabelle() { return tabelle; }

// The first row whose open message matches; any other message gives nullptr.
const Popupzeile* popupzeile_oeffnen(uint32_t nachricht) {
    for (const Popupzeile& z : tabelle)
        if (z.oeffnen_nachricht == nachricht) return &z;
    return nullptr;
}

// The same search as popupzeile_oeffnen, but by the close message.
const Popupzeile* popupzeile_schliessen(uint32_t nachricht) {
    for (const Popupzeile& z : tabelle)
        if (z.schliessen_nachricht == nachricht) return &z;
    return nullptr;
}

// There is no range check: f must be one of the twelve Newsfolge values, which match the twelve
// rows. Newsfolge::zweite (9) gives a span of six: neues_fahrzeug, neues_produkt, scenario,
// bilanz, neues_gebaude, neue_gegner_linie.
std::span<const Popupart> newsfolge(Newsfolge f) {
    const auto i = static_cast<size_t>(f);
    return {folgen[i], laengen[i]};
}
