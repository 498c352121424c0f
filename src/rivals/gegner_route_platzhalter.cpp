// Stand-ins until the rail routes are built: every route set-up and slice gives the line up, and no
// track end is levelled.
#include "rivals/gegner.h"

void Gegner::route_vorbereiten(int /*route*/) { zustand = zustand_fehlschlag; }

void Gegner::route_suchen(int /*x*/, int /*y*/, int /*zx*/, int /*zy*/, int /*route*/) { zustand = zustand_fehlschlag; }

int Gegner::flaeche_pruefen(int /*x*/, int /*y*/, int /*rx*/, int /*ry*/) { return 0; }
