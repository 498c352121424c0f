/*
 * Gives list pop-ups their one list. liste_erzeugen builds the LISTBOX over the page and strip
 * surfaces, and each paint draws the page through Popup_fenster and the list after it.
 * UM_LISTE_GEWAEHLT goes to on_liste_gewaehlt; every other message goes to Panel_popup.
 */
#include "frontend/listen_popup.h"

#include "app/um_nachrichten.h"
#include "state/spieldaten.h"

namespace {

constexpr int balken_y = 80;

}  // namespace

void Listen_popup::liste_erzeugen(platform::Rect feld, bool waehlbar) {
    liste = std::make_unique<LISTBOX>();
    // Without a window the list object still exists but is never set up by erzeugen_dc.
    if (!id().valid()) return;
    liste->erzeugen_dc(0, feld, *this, listen_id, &seite.surface(), &knopfleiste.surface(),
                       &spieldaten->gelaende_grafik, feld.left, feld.top, waehlbar ? 1 : 0,
                       waehlbar ? UM_LISTE_GEWAEHLT : 0);
    liste->balken_y = balken_y;
}

void Listen_popup::liste_zeigen() {
    if (liste) liste->zeichnen(1);
}

void Listen_popup::OnPaint() {
    // The page is drawn first, so the list is drawn over it and not hidden by it.
    Popup_fenster::OnPaint();
    liste_zeigen();
}

int32_t Listen_popup::on_message(uint32_t code, uint32_t w, int32_t l) {
    if (code == UM_LISTE_GEWAEHLT) {
        on_liste_gewaehlt();
        return 0;
    }
    return Panel_popup::on_message(code, w, l);
}
