#pragma once
// What the panel's pop-up and level handlers read and set of the game and the map view, in one place.
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace popupdienst {

inline constexpr int leere_spielseite = 14;

inline bool editor() { return spieldaten->spielart == Spielart::editor; }
// The map view leaves its marks alone over a pop-up (0) or follows the mouse again (1).
inline void maus(int32_t wert) {
    if (spiel_feld != nullptr) spiel_feld->maus_bewegt = wert;
}
inline int32_t werkzeug() { return spiel_feld != nullptr ? spiel_feld->werkzeug : WERKZEUG_ZEIGER; }
// Landscape and objects redrawn.
inline void ansicht_neu() {
    spieldaten->landschaft_neu = spieldaten->objekte_neu = 1;
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
}

}  // namespace popupdienst
