// The main window's handlers of the factory pages: the production page over the factory overview or
// from the map, the overview itself and its throttled stock refresh, and the warehouse page.
#include "app/hauptfenster.h"
#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "screens/fs_fa_ueber.h"
#include "screens/fs_lagerhalle.h"
#include "screens/fs_produktion.h"
#include "view/spiel_feld.h"

// The building number comes from the factory overview's open entry when that page exists, else
// from the map view's selected field; only a factory opens the page. The overview is hidden, not
// deleted, so that the close can show it again.
int32_t HAUPTFENSTER::on_produktion_oeffnen() {
    if (offen(Bildschirm::produktion)) return 0;
    auto* uebersicht = bildschirm_als<FS_FA_UEBER>(Bildschirm::fa_ueber);
    const int nummer = uebersicht != nullptr ? uebersicht->offenes_gebaeude : gebaeude_am_feld();
    const Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(nummer) : nullptr;
    if (g == nullptr || !ist_fabrik(g->typ)) return 0;
    if (uebersicht != nullptr) zeigen(Bildschirm::fa_ueber, false);
    oeffnen_gemeinsam<FS_PRODUKTION>(Bildschirm::produktion).oeffnen(*this, nummer);
    return 0;
}

// The overview, if any, refreshes its entry before it is shown again; the `true` schedules the
// next play-list track when the way leads back to the map instead.
int32_t HAUPTFENSTER::on_produktion_schliessen() {
    loeschen(Bildschirm::produktion);
    if (auto* uebersicht = bildschirm_als<FS_FA_UEBER>(Bildschirm::fa_ueber)) uebersicht->eintrag_aktualisieren();
    zur_uebersicht_oder_karte(Bildschirm::fa_ueber, true);
    return 0;
}

// Unlike production, the warehouse page always takes the map view's selected field and opens only
// for a `code_lagerhalle` building.
int32_t HAUPTFENSTER::on_lagerhalle_oeffnen() {
    if (offen(Bildschirm::lagerhalle)) return 0;
    const int nummer = gebaeude_am_feld();
    const Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(nummer) : nullptr;
    if (g == nullptr || g->typ != code_lagerhalle) return 0;
    oeffnen_gemeinsam<FS_LAGERHALLE>(Bildschirm::lagerhalle).oeffnen(*this, nummer);
    return 0;
}

int32_t HAUPTFENSTER::on_fa_ueber_oeffnen() {
    if (offen(Bildschirm::fa_ueber) || spiel_feld == nullptr) return 0;
    oeffnen_gemeinsam<FS_FA_UEBER>(Bildschirm::fa_ueber).oeffnen(*spiel_feld, *this);
    return 0;
}

// Throttle: a first request only sets 1; the fast step turns 1 into 2 and sends this message
// again, which refreshes and resets to 0. Requests while 1 are dropped, so the stocks are
// refreshed at most once per animation interval.
int32_t HAUPTFENSTER::on_fa_ueber_aktualisieren() {
    auto* uebersicht = bildschirm_als<FS_FA_UEBER>(Bildschirm::fa_ueber);
    if (uebersicht == nullptr) return 0;
    if (fa_ueber_anforderung == 0) {
        fa_ueber_anforderung = 1;
    } else if (fa_ueber_anforderung == 2) {
        fa_ueber_anforderung = 0;
        uebersicht->bestaende_aktualisieren();
    }
    return 0;
}
