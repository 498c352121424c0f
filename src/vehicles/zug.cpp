#include "vehicles/zug.h"

Zug::Zug(int x, int y, int modell_, int wegart_) : Fahrzeug(x, y, modell_, wegart_ - 2) { wegart = wegart_; }
