#pragma once
// Fixture maps: a map written as text, one character per field and layer, for the map lab, the tests and
// the play harness. The form (tools/map/README.md has the whole of it):
//
//   # comment                      blank lines and lines starting with '#' are skipped
//   alle NAME WERT                 every field of the map gets the value
//   bereich X Y B H                the layers below describe the fields X .. X+B-1, Y .. Y+H-1
//   ebene NAME                     a layer: the next H lines of B characters each, north to south, west to
//                                  east; '.' is 0, then 0-9, a-z (10..35), A-Z (36..61)
//   feld X Y NAME=WERT ...         single fields, values decimal
//   stadt INDEX X Y [NAME]         the record of the city in slot INDEX (0..62, city number INDEX + 1)
//                                  whose 27 x 27 area starts at X Y, as a level file holds it: its
//                                  streets and houses are the map's; without NAME "Stadt: x-y"; after
//                                  the map is read, before the buildings, which register with it and
//                                  take station names after it
//   gebaeude CODE X Y [stadt N] [spuren S] [besitzer F] [produkt P] [name TEXT]
//                                  a building placed as the building click places it at field X Y,
//                                  with the site's city N (1..63), a rail terminal with S tracks, owned
//                                  by company F, making product P, named TEXT (the rest of the line);
//                                  after the map is read, in the order of the lines
//   monat M                        the month 0..11
//   jahr Y                         the year 1900..2100
//
// NAME is a bit field of the map field (land/feld_namen.h). The map starts cleared; afterwards every field
// whose slope shape (teile_diff) or ground (teile_art) no line gave gets them from its heights, the ground
// as the first variant of its band, so a fixture of heights alone is a terrain the game could have made.
// New kinds of lines are rows of the directive table in kartenvorlage.cpp; lines a fixture does not use
// never change what it reads.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "land/feld.h"

class Vorgabedaten;

// A building line of a fixture.
struct Vorlagengebaeude {
    int code = 0;
    int x = 0, y = 0;
    int stadt = -1;  // the site's city number, -1 none
    int spuren = 1;
    int besitzer = -1;  // company 0..3, -1 as the game builds it
    int produkt = -1;
    std::string name;
};

// A city line of a fixture.
struct Vorlagenstadt {
    int index = 0;
    int x = 0, y = 0;
    std::string name;
};

// What a fixture is read into. Without a target its lines are refused.
struct Vorlage {
    std::span<Feld, feld_anzahl> karte;
    const Vorgabedaten& vorgaben;
    // Place a building or a city: an error message, empty when it stands.
    std::function<std::string(const Vorlagengebaeude&)> gebaeude = nullptr;
    std::function<std::string(const Vorlagenstadt&)> stadt = nullptr;
    int32_t* monat = nullptr;
    int32_t* jahr = nullptr;
};

struct Vorlagenfehler {
    int zeile = 0;  // 1-based line of the fault
    std::string meldung;
};

// Reads the whole text into the fixture's targets; the first fault ends the reading (the map is then
// partly written).
std::optional<Vorlagenfehler> vorlage_lesen(std::string_view text, const Vorlage& ziel);
// The lines alone, on the map as it is: nothing cleared first, no shape or ground derived.
std::optional<Vorlagenfehler> vorlage_zeilen(std::string_view text, const Vorlage& ziel);

// The layer character of a value, '?' when no character stands for it; the map lab prints grids with it.
char vorlagen_zeichen(int wert);
