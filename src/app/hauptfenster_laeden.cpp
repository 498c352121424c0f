// The main window's handlers of the shop pages: the sales page and its statistics over it, the shop
// overview under them, and the product help.
#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "buildings/gebaeude_liste.h"
#include "buildings/laden.h"
#include "land/karte.h"
#include "screens/fs_kh_ueber.h"
#include "screens/fs_produkt_hilfe.h"
#include "screens/fs_verkauf.h"
#include "screens/fs_verkauf_statistik.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

int HAUPTFENSTER::gebaeude_am_feld() {
    if (spiel_feld == nullptr) return 0;
    const Feld* f = karte_feld(spiel_feld->feld_x, spiel_feld->feld_y);
    return f != nullptr && f->gebaude() ? f->geb_num() : 0;
}

int32_t HAUPTFENSTER::on_verkauf_oeffnen() {
    if (offen(Bildschirm::verkauf)) {
        // Back from the statistics page: the sales page shows again with its edits.
        tastatur_entladen();
        if (sound_verwaltung != nullptr) sound_verwaltung->stummschalten();
        zeigen(Bildschirm::verkauf_statistik, false);
        zeigen(Bildschirm::verkauf, true);
        return 0;
    }
    const auto* uebersicht = bildschirm_als<FS_KH_UEBER>(Bildschirm::kh_ueber);
    const int nummer = uebersicht != nullptr ? uebersicht->gebaeude : gebaeude_am_feld();
    const Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(nummer) : nullptr;
    if (g == nullptr || ladenart(g->typ) == nullptr) return 0;
    if (uebersicht != nullptr) zeigen(Bildschirm::kh_ueber, false);
    oeffnen_gemeinsam<FS_VERKAUF>(Bildschirm::verkauf).oeffnen(*this, nummer);
    return 0;
}

int32_t HAUPTFENSTER::on_verkauf_statistik_oeffnen() {
    if (!offen(Bildschirm::verkauf)) return 0;
    tastatur_entladen();
    zeigen(Bildschirm::verkauf, false);
    if (offen(Bildschirm::verkauf_statistik)) {
        // Shown again as it was left, with its own product and view.
        zeigen(Bildschirm::verkauf_statistik, true);
        return 0;
    }
    const auto& verkauf = *bildschirm_als<FS_VERKAUF>(Bildschirm::verkauf);
    // Installed without the pictures on disk: the CD is read for them.
    if (spieldaten->installation == 0 && sound_verwaltung != nullptr) sound_verwaltung->cd_pause();
    anlegen<FS_VERKAUF_STATISTIK>(Bildschirm::verkauf_statistik)
        .oeffnen(*this, verkauf.gebaeude.nummer(), verkauf.produkt);
    return 0;
}

int32_t HAUPTFENSTER::on_verkauf_schliessen() {
    loeschen(Bildschirm::verkauf_statistik);
    loeschen(Bildschirm::verkauf);
    if (auto* uebersicht = bildschirm_als<FS_KH_UEBER>(Bildschirm::kh_ueber)) uebersicht->eintrag_aktualisieren();
    zur_uebersicht_oder_karte(Bildschirm::kh_ueber, true);
    return 0;
}

int32_t HAUPTFENSTER::on_kh_ueber_oeffnen() {
    if (offen(Bildschirm::kh_ueber) || spiel_feld == nullptr) return 0;
    oeffnen_gemeinsam<FS_KH_UEBER>(Bildschirm::kh_ueber).oeffnen(*spiel_feld, *this);
    return 0;
}

int32_t HAUPTFENSTER::on_kh_ueber_aktualisieren() {
    // Also while hidden under a sales page.
    if (auto* uebersicht = bildschirm_als<FS_KH_UEBER>(Bildschirm::kh_ueber)) uebersicht->monat_aktualisieren();
    return 0;
}

int32_t HAUPTFENSTER::on_produkt_hilfe_oeffnen() {
    if (offen(Bildschirm::produkt_hilfe) || spiel_feld == nullptr) return 0;
    oeffnen_gemeinsam<FS_PRODUKT_HILFE>(Bildschirm::produkt_hilfe).oeffnen(*spiel_feld, *this);
    return 0;
}

int32_t HAUPTFENSTER::on_produkt_hilfe_schliessen() {
    schliessen_gemeinsam(Bildschirm::produkt_hilfe);
    if (hauptdialog != nullptr) hauptdialog->spielseite_herstellen();
    return 0;
}
