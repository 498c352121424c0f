#include "vehicles/lkw.h"

Lkw::Lkw(int x, int y, int modell_) : Fahrzeug(x, y, modell_, art_lkw) { wegart = 1; }

// The model stays as written; the screen rectangle keeps its saved value.
void Lkw::nach_dem_lesen() {
    gemeinsam_nach_dem_lesen();
    strassenmarken(false);
    entfernen = 0;
}
