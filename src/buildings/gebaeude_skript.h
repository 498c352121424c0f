#pragma once
// The buildings as the scripted harness and the map lab see them: the dump section "gebaeude", one
// line per building, and the commands that stand for what later parts of the game do to stations
// (a vehicle at a stop, the bulldozer), shared by both tools.
#include <string>
#include <vector>

class Gebaude_liste;

// While a building list exists, the harness dumps it.
void gebaeude_skript_anmelden();
void gebaeude_skript_abmelden();

// "gebaeude N code C besitzer B bei X Y", then "spuren S" for a rail terminal and the name of a
// station in quotes; first a line "gebaeude anzahl N". A producer, factory or warehouse adds a line
// "gebaeude N ware produkt P bestand p:z/n ... [foerder M ...]" with its stock as fractions.
std::vector<std::string> gebaeude_zeilen(const Gebaude_liste& liste);

// What a command printed, or why it could not run.
struct Befehlsergebnis {
    std::string fehler;  // empty: the command ran
    std::vector<std::string> zeilen;
};

// halt X Y entladen P N | halt X Y laden P N [FIRMA]: acts as a vehicle of FIRMA (default 0) at the
// station on field (X, Y): the catchment built, then the delivery and the station's turn, or the
// load; prints the station's answer.
Befehlsergebnis halt_befehl(const std::vector<std::string>& worte);
// abriss X1 Y1 [X2 Y2]: the bulldozer over the rectangle: the cost preview of the buildings on it,
// printed, and unless one refuses (-1), each building demolished as the release does.
Befehlsergebnis abriss_befehl(const std::vector<std::string>& worte);
// produkt X Y P: the map lab's stand-in for the production page's OK (the game's harness goes through
// the page): the player's factory on field (X, Y) makes the product of its range, the map redrawn.
Befehlsergebnis produkt_befehl(const std::vector<std::string>& worte);
