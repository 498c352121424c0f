// The band a scroll step exposed: the terrain, bridge and object buffers repainted there for the new
// position. One sweep visits every field of the view, as the full layers do, so the pieces of fields
// beside or below the band that reach into it are painted too; every piece is clipped to the band, so
// nothing outside it changes. The plates are drawn whole: they lie over everything, where the moved
// picture already shows them. Redraw bits and layer flags are neither read nor changed: the next
// ordinary update repaints the object layer whole.
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/gelaendemaler.h"
#include "view/objektmaler.h"
#include "view/schilder.h"
#include "view/spiel_feld.h"

void SPIEL_FELD::streifen_zeichnen() {
    Spieldaten& d = *spieldaten;
    umrisse_loeschen();
    umrisse_aufbauen();
    zeichenknoten.leeren();
    zeichenknoten.ansicht_setzen(d.sicht_breite, d.sicht_hoehe);
    const platform::Rect band{streifen_links, streifen_oben, streifen_rechts, streifen_unten};
    zeichenfenster = band;
    if (vorgaben == nullptr) return;
    const Felddurchlauf lauf = durchlauf();
    Gelaendemaler gelaende(d, d.sicht_puffer[puffer_gelaende], lauf.drehung(), lauf.zoom(), band);
    // The airport's upper slices come from the terrain part alone.
    Objektmaler objekte(*this, lauf.drehung(), lauf.zoom(), band, false);
    lauf.durchlaufen(d.felder, [&](const Feldpunkt& p) {
        gelaende.feld(p);
        objekte.feld(p);
    });
    Schilder::zeichnen(zeichenknoten, lauf, d.sicht_puffer[puffer_objekte]);
    zeichenknoten.leeren();
    if (lauf.drehung() == 0) rotation0_animationen(lauf, band);
}
