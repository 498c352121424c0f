#pragma once
// The 3-D models of the 44 building codes and the 53 city houses. Each model stands on its footprint
// (fields along x and y from the origin field's top corner, heights in pixels) and is drawn by the scene
// in whatever rotation a sheet needs. Animated parts take the frame number; -1 is the still picture.
#include "iso.h"

namespace modelle {

// How a code's picture is laid out: the footprint it is drawn on and the rows above the diamond.
struct Masse {
    int b = 1, h = 1;
    int oben = 0;
};
Masse masse(int code);

// The top of the chimney whose smoke the frames of codes 13 and 37 show.
iso::Vec schornsteinspitze(int code);
// Draws building code 4..43 (not the truck terminals).
void gebaeude(iso::Szene& s, int code, int bild);
// A truck terminal facing north, east, south or west (codes 0..3): the ground under the vehicles
// (unten) or the building over them.
void lkw_terminal(iso::Szene& s, int richtung, bool unten);
// The track of a platform row, along x, for the track cells of the platform sheets.
void bahnsteiggleis(iso::Szene& s);

// City house type 1..53 of a landscape set 0..3; rows above its 1 x 1 diamond.
int haus_oben(int art);
void haus(iso::Szene& s, int art, int satz);

}  // namespace modelle
