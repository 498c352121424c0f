#pragma once
// The level and save file: one format for saved games, the automatic and last saves, editor levels
// and the prepared career, mission and scenario levels. Writing goes section by section through the
// section table; a load first checks the whole file and only then replaces the running game, so a
// damaged file never costs the game that runs.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/message_box.h"
#include "state/level_abschnitte.h"

class BinaryWriter;
struct Spieldaten;

// What a load and a save need of the map view, the control panel and the message boxes. The program
// installs these; a service left empty is skipped, and without a map view the view's position is
// kept in levelansicht().
struct Level_dienste {
    // The map view's scroll position and zoom, for saving.
    std::function<Levelansicht()> ansicht_lesen;
    // Before reading: window updates locked, the whole view marked for redrawing, the tile
    // animations deleted.
    std::function<void()> vor_dem_lesen;
    // After reading: the loaded position and zoom set, the rotation- and colour-dependent sprite
    // sheets and the trees reloaded, window updates unlocked, the scroll range set, money and date
    // redrawn, slopes recomputed, everything redrawn (the overview with every legend switch on at
    // zoom 16). A level start also clears the view's vehicles-only flag first.
    std::function<void(const Levelansicht& ansicht, bool levelstart)> nach_dem_lesen;
    // A message box titled "Der Zarnovek"; without it the platform's box is used.
    std::function<platform::BoxResult(std::string_view text, platform::BoxButtons knoepfe)> meldung;
};

void level_dienste_setzen(Level_dienste dienste);
const Level_dienste& level_dienste();

// The view position of the last load, written by the next save when no map view answers.
Levelansicht& levelansicht();

// Writes the whole file. The running editor's level is first made ready to be played (year 1960,
// empty statistics, fresh rivals and events, kind 2 with the extended set), and stays so.
// False when a write came up short.
bool level_schreiben(BinaryWriter& aus, Spieldaten& spiel);
// A mission level: the same sections without 30 to 33, which a mission load never reads. The game
// itself writes none (its saves keep every section); the level builder does.
bool missionslevel_schreiben(BinaryWriter& aus, Spieldaten& spiel);

struct Levelpruefung {
    bool lesbar = false;
    int abschnitt = 0;  // the first section that was cut or out of range; 0 when none was
    std::string grund;  // why the file is not readable, for the tools and the log
    // Where each section read begins (index = section number), -1 for sections not reached.
    std::array<int64_t, abschnitt_anzahl + 1> beginn{};
};

// Walks a whole file without changing anything. A file that ends before the end of the statistics or
// inside a later section, or holds a value out of its range, is not readable; after the statistics a
// file may end between two sections. Nor is a file one of whose trains has no clear owner, but at a
// career level's start, which reads no rival records and gives every train to the player.
Levelpruefung level_pruefen(std::span<const uint8_t> datei, Ladeart art, bool levelstart);

// Checks the file and, when it is readable, replaces the running game by it; false, with nothing
// changed, for a damaged file. levelstart: the start of a career level, which reads the file up to
// the market events.
bool level_einlesen(std::span<const uint8_t> datei, Spieldaten& spiel, Ladeart art, bool levelstart);

// The tool and generator settings as a closed game leaves them.
void werkzeuge_zuruecksetzen(Spieldaten& spiel);
