/*
 * Shared paging and drawing of the overview pages. Painting draws the page, then its list, then
 * the entries the subclass draws. The arrow commands move the first visible entry by one and
 * redraw, and the numbered buttons go to the subclass's detail or map handler for that place.
 * Subclasses size the buffers with bereiche_anlegen, draw entries into puffer after puffer_leeren,
 * then call bereiche_zeigen.
 */
#include "screens/uebersicht_seite.h"

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "controls/listbox.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "screens/uebersicht_teile.h"

void Uebersicht_seite::OnPaint() {
    Vollbild_seite::OnPaint();
    liste().zeichnen(1);
    eintraege_zeichnen();
}

int32_t Uebersicht_seite::on_message(uint32_t code, uint32_t /*w*/, int32_t /*l*/) {
    if (code == UM_LISTE_GEWAEHLT) on_liste_gewaehlt();
    return 0;
}

void Uebersicht_seite::on_left() {
    // Stops at the first entry so erste never goes below 0.
    if (erste <= 0) return;
    --erste;
    eintraege_zeichnen();
}

void Uebersicht_seite::on_ri() {
    // Stops once the last entry is in view: with 5 listed and 3 visible, erste stops at 2 and
    // shows entries 2 to 4.
    if (erste + sichtbar >= gelistet()) return;
    ++erste;
    eintraege_zeichnen();
}

void Uebersicht_seite::bereiche_anlegen(platform::Rect feld, platform::Rect datum) {
    eintragsbereich = feld;
    datumsbereich = datum;
    puffer.erzeugen(knopfleiste, feld.width(), feld.height());
    // A zero-width date rectangle (the default) creates no date line, which bereiche_zeigen checks
    // with existiert.
    if (datum.width() > 0) datumszeile.erzeugen(knopfleiste, datum.width(), datum.height());
    erste = 0;
}

void Uebersicht_seite::puffer_leeren() { puffer.surface().copy(seite.surface(), eintragsbereich, {0, 0}); }

void Uebersicht_seite::bereiche_zeigen() {
    const bool datum = datumszeile.existiert();
    if (datum) uebersicht::datum_schreiben(datumszeile, seite, datumsbereich);
    // The date line buffer is refreshed even without a live window; only the copies onto the
    // window are skipped.
    if (window_system() == nullptr || !window_system()->alive(id())) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    wing_kopieren(c, seite_x + eintragsbereich.left, seite_y + eintragsbereich.top, eintragsbereich.width(),
                  eintragsbereich.height(), puffer.surface(), 0, 0);
    if (datum)
        wing_kopieren(c, seite_x + datumsbereich.left, seite_y + datumsbereich.top, datumsbereich.width(),
                      datumsbereich.height(), datumszeile.surface(), 0, 0);
    // The buttons come after the copies because the copied buffers cover them.
    knoepfe_zeichnen();
}

void Uebersicht_seite::on_command(uint32_t id) {
    switch (id) {
    case ID_PROD_OK: on_prod_ok(); break;
    case ID_LEFT: on_left(); break;
    case ID_RI: on_ri(); break;
    case ID_D1: on_d(0); break;
    case ID_D2: on_d(1); break;
    case ID_D3:
        // The third place acts only on pages showing at least three entries, so two-entry pages
        // ignore it.
        if (sichtbar > 2) on_d(2);
        break;
    case ID_S1: on_s(0); break;
    case ID_S2: on_s(1); break;
    case ID_S3:
        if (sichtbar > 2) on_s(2);
        break;
    default: break;
    }
}
