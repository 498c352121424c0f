#pragma once
#include <string>

// The harness's `kaufen lkw|zug|schiff|flugzeug X Y MODELL` in the running game: the pointer's click on
// the field, the model's row in the shop that opens, then "Kaufen". And `zeiger X Y`: the pointer's
// click on the building of a field alone, leaving open what it opens.
void fahrzeugkauf_skript_anmelden();
void fahrzeugkauf_skript_abmelden();

// The pointer tool's click on the building of field (x, y) and what it opens; an open timetable page is
// cancelled first, as a click on the map would. The fault, or "".
std::string zeiger_klick(int x, int y);
