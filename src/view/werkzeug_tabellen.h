#pragma once
// The map tools' tables: each tool's cursor, the info page's kind for a building clicked with the info
// tool, and what the pointer opens on a building of each picture group.
#include <optional>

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
