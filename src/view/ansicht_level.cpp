/*
 * Connects a level's save and read to the map view. With no view, the stored level position stands
 * in; a read first empties the view and its animations, then shows the read position and zoom.
 */
#include "view/ansicht_level.h"

#include "app/hauptdialog.h"
#include "state/level_datei.h"
#include "view/spiel_feld.h"

Levelansicht ansicht_fuer_level() {
    if (spiel_feld == nullptr) return levelansicht();
    return {spiel_feld->scroll_h, spiel_feld->scroll_v, spiel_feld->zoom};
}

void ansicht_vor_dem_lesen() {
    if (spiel_feld == nullptr) return;
    spiel_feld->komplett_neu_zeichnen();
    spiel_feld->animationen_loeschen();
}

void ansicht_nach_dem_lesen(const Levelansicht& gelesen) {
    if (spiel_feld == nullptr) return;
    SPIEL_FELD& a = *spiel_feld;
    a.scroll_h = gelesen.scroll_h;
    a.scroll_v = gelesen.scroll_v;
    a.zoom = gelesen.zoom;
    a.zoom_geaendert();
    // The overview draws its own picture; other zooms clamp the position and redraw through
    // `nach_sprung`.
    if (a.zoom == 16) {
        // A level read in the overview shows every legend row.
        if (hauptdialog != nullptr) hauptdialog->legende_an.fill(1);
        a.uebersicht_zeigen();
    } else
        a.nach_sprung();
}
