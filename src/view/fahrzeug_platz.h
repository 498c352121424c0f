#pragma once
// Where a vehicle's or a wagon's sprite lies in the view buffers and which piece of which sheet it
// shows: from the drawing field's cell, its height, slope, bridge and tunnel mouth, the way piece, the
// sub-step and the two heading nibbles, for every rotation, zoom and screen width.
#include <optional>
#include <span>

#include "land/feld.h"
#include "land/karte.h"

class Felddurchlauf;
class Vorgabedaten;
class Fahrzeug;
class Waggon;

struct Fahrzeuglage {
    int feld_x = 0, feld_y = 0;  // the drawing field
    int schritt = 0;             // 0..31
    int richtung = 0;            // high nibble the heading, low nibble the side entered
    int versteckt = 0;           // 2 on a bridge deck
    int art = 0;                 // vehicle kind 1..6, 8
    bool waggon = false;         // a wagon of a vehicle of kind `art`
    int besitzer = 0;
    int zeile = 0;               // the sprite row
    double flughoehe = 0.0;      // aircraft
};

struct Fahrzeugsprite {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    int gruppe = 0, besitzer = 0;  // the sheet group and the owner of its sheet
    int quelle_x = 0, quelle_y = 0, breite = 0, hoehe = 0;
};

// What the placement reads of a vehicle and of one of its wagons (the wagon's vehicle gives kind and owner).
Fahrzeuglage lage_von(const Fahrzeug& f);
Fahrzeuglage lage_von(const Waggon& w, const Fahrzeug& zug);

// The rectangle and sprite; none for a kind that has no sheet.
std::optional<Fahrzeugsprite> fahrzeug_platzieren(const Felddurchlauf& sicht, std::span<const Feld, feld_anzahl> karte,
                                                  const Vorgabedaten& v, const Fahrzeuglage& f);
