#pragma once
// The map fields as the vehicles read and mark them; without a running game every read is 0 and every
// mark goes nowhere, and off the map nothing is touched.
#include "land/feld.h"

// The bit field of (x, y) is 1.
bool feldbit(int x, int y, int (Feld::*bit)() const);
// The bit field's value; 0 off the map or without a game.
int feldwert(int x, int y, int (Feld::*bit)() const);
void feldmarke_setzen(int x, int y, void (Feld::*setzen)(int), int wert);
inline void feld_belegen(int x, int y, int wert) { feldmarke_setzen(x, y, &Feld::belegt_setzen, wert); }
// A train or wagon marks its whole field unless it is in a tunnel, on a bridge, on a tunnel mouth or
// on a bridge end.
bool ganz_markierbar(int im_tunnel, int auf_bruecke, int x, int y);
