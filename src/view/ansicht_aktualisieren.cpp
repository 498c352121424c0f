// The view update: the one way every change of the map reaches the screen. The layer order on screen is
// terrain, bridges, objects, vehicles, outlines. When neither layer flag is set outside the overview,
// the back buffer is not recomposed and only copied again.
#include "gfx/fenster_kopie.h"
#include "land/landschaft.h"
#include "platform/platform.h"
#include "sites/markierung.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/spiel_feld.h"

namespace {

void redraw_bits_loeschen() {
    if (landschaft != nullptr) landschaft->feldchange_loeschen();
}

}  // namespace

void SPIEL_FELD::ansicht_aktualisieren() {
    Spieldaten& d = *spieldaten;
    platform::Canvas fenster = platform::platform().windows().canvas(id());
    fenster.use_palette(d.gelaende_grafik.palette);
    auto& puffer = d.sicht_puffer;
    Flaeche& hinten = puffer[puffer_hinten];
    if (nur_fahrzeuge != 0) {
        // After a scroll step the layers are current: only what moves is recomposed. The layer flags
        // stay for the next ordinary update.
        redraw_bits_loeschen();
        umrisse_aufbauen();
        for (const auto& f : fahrzeug_liste.fahrzeuge) f->sichtbar = d.feld_sichtbar(f->feld_x, f->feld_y);
        fahrzeuge_zeichnen(0);
        wing_kopieren(fenster, 0, 0, d.sicht_breite, d.sicht_hoehe, hinten.surface(), 0, 0);
        nur_fahrzeuge = 0;
        return;
    }
    // The overview keeps its own picture in the back buffer.
    if (zoom != 16) {
        if (d.landschaft_neu == 1) landschaft_zeichnen();
        if (d.objekte_neu == 1) objekte_zeichnen();
        if (d.landschaft_neu == 1 || d.objekte_neu == 1) {
            wing_kopieren(hinten.surface(), 0, 0, d.sicht_breite, d.sicht_hoehe, puffer[puffer_gelaende].surface(), 0, 0);
            for (int ebene : {puffer_bruecken, puffer_objekte})
                hinten.kopieren_flaeche(puffer[static_cast<size_t>(ebene)], 0, 0, 0, 0, d.sicht_breite, d.sicht_hoehe,
                                        0, 1);
            fahrzeuge_zeichnen(0);
        }
    }
    wing_kopieren(fenster, 0, 0, d.sicht_breite, d.sicht_hoehe, hinten.surface(), 0, 0);
    redraw_bits_loeschen();
    if (markierung != nullptr && markierung->geaendert == 1) umrisse_aufbauen();
    d.landschaft_neu = 0;
    d.objekte_neu = 0;
}

void SPIEL_FELD::komplett_neu_zeichnen() {
    Spieldaten& d = *spieldaten;
    if (landschaft != nullptr) landschaft->karte_loeschen();
    puffer_schwaerzen({puffer_gelaende, puffer_objekte});
    d.landschaft_neu = 1;
    d.objekte_neu = 1;
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    ansicht_aktualisieren();
}
