#pragma once
// The keys of a running game and the tile animations' switch, as the main window's command handler
// runs them. Each does nothing while no game runs (no panel or no map view).
#include <array>
#include <cstdint>

#include "platform/core/geometry.h"

struct Spieldaten;

// A command of table 108: a page key with its conditions, a layer key, Space and the arrows, a
// bookmark key, M; other ids do nothing.
void taste(uint32_t id);
// A key that chooses a panel page, with its conditions, then presses the page's row.
void seitentaste(uint32_t taste);
// Space and the arrows: the rotation of the building being placed, the preview computed again.
void bau_drehen(uint32_t taste);
// Bookmark k = 0..9: stored (Shift+F1..F10) or jumped to (F1..F10).
void lesezeichen_setzen(int k);
void lesezeichen_springen(int k);
// M: the panel, the map view and the edge zones to the other side.
void panel_seite_wechseln();
// Command 40315: the tile animations and the animated building sheets on or off.
void animationen_umschalten();

// Where M puts a window: the map view, the panel, or an edge zone by its slot in
// SPIEL_FELD::scrollleisten; in the order of the moves, for the side Spieldaten::panel_seite says.
inline constexpr int lage_ansicht = -1;
inline constexpr int lage_panel = -2;
struct Fensterlage {
    int rand;
    platform::Point ort;
};
std::array<Fensterlage, 10> panel_lagen(const Spieldaten& d);
