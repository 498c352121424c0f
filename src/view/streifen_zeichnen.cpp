// The band a scroll step exposed: the terrain, bridge and object buffers repainted there for the new
// position. One sweep visits every field of the view, as the full layers do, so the pieces of fields
// beside or below the band that reach into it are painted too; every piece is clipped to the band, so
// nothing outside it changes. Redraw bits and layer flags are neither read nor changed: the next
// ordinary update repaints the object layer whole.
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/gelaendemaler.h"
#include "view/spiel_feld.h"

void SPIEL_FELD::streifen_zeichnen() {
    Spieldaten& d = *spieldaten;
    umrisse_loeschen();
    umrisse_aufbauen();
    zeichenknoten.leeren();
    const platform::Rect band{streifen_links, streifen_oben, streifen_rechts, streifen_unten};
    zeichenfenster = band;
    if (vorgaben == nullptr) return;
    const Felddurchlauf lauf = durchlauf();
    Gelaendemaler gelaende(d, d.sicht_puffer[puffer_gelaende], lauf.drehung(), lauf.zoom(), band);
    lauf.durchlaufen(d.felder, [&](const Feldpunkt& p) { gelaende.feld(p); });
    zeichenknoten.leeren();
    if (lauf.drehung() == 0) rotation0_animationen(lauf, band);
}
