#include "view/spiel_feld.h"

SPIEL_FELD* spiel_feld = nullptr;

// Drawing comes with the map-view subsystem.
void SPIEL_FELD::animationen_weiter() {}

void SPIEL_FELD::fahrzeuge_zeichnen(int /*nur_fahrzeuge*/) {}

void SPIEL_FELD::ansicht_aktualisieren() {}

void SPIEL_FELD::maus_verlassen() {}

void SPIEL_FELD::umrisse_loeschen() {}
