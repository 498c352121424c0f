#pragma once
// The map tools' tables: each tool's cursor, the info page's kind for a building clicked with the info
// tool, and what the pointer opens on a building of each picture group.
#include <cstdint>
#include <optional>

// Map tools (SPIEL_FELD::werkzeug); the control panel's open pages set -1 .. -10, which act on nothing.
inline constexpr int32_t WERKZEUG_HEBEN_SENKEN = 0;
inline constexpr int32_t WERKZEUG_ABREISSEN = 1;
inline constexpr int32_t WERKZEUG_SCHIENE = 3;
inline constexpr int32_t WERKZEUG_GEBAEUDE = 11;
inline constexpr int32_t WERKZEUG_STRASSE = 12;
inline constexpr int32_t WERKZEUG_WALD = 16;
inline constexpr int32_t WERKZEUG_FABRIKEN = 17;
inline constexpr int32_t WERKZEUG_STADT = 18;
inline constexpr int32_t WERKZEUG_INFO = 20;
inline constexpr int32_t WERKZEUG_RECHTECK = 25;
inline constexpr int32_t WERKZEUG_BAHNSTEIG = 28;
inline constexpr int32_t WERKZEUG_ZURUECK = 85;
inline constexpr int32_t WERKZEUG_ZEIGER = 99;

// The cursor resource of a tool (198..211), or 0 for the system arrow: tools without a cursor of their
// own, the panel's pages, and the pointer in the editor.
int werkzeug_cursor(int werkzeug, bool editor);

// Spieldaten::info_art for a building of code 0..43 clicked with the info tool; a mine's kind comes from
// its product (5, 6, 7: gold, silver, diamonds). None for the warehouse, a mine of another product and
// codes outside the catalogue.
std::optional<int> info_art_fuer(int code, int produkt);

// What a click of the pointer on a building opens, by the building's picture group.
enum class Zeigeraktion {
    nichts,
    abbau,        // the raw-material window, through the control panel
    produktion,   // the factory's production screen
    lagerhalle,   // the warehouse
    verkauf,      // the shop's sales
    schiffkauf,   // the ship shop, unless the harbour is busy
    flugkauf,     // the aircraft shop, unless the airport is full
};
Zeigeraktion zeiger_aktion(int gruppe);
