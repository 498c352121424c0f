// The main window's part of the timetable page: opening it for the right vehicle, showing it again
// after a vehicle shop, and its close; and the vehicle overview it can be opened from.
#include "app/hauptfenster.h"
#include "platform/core/window_system.h"
#include "platform/platform.h"
#include "screens/fs_fz_ueber.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/spiel_feld.h"

int32_t HAUPTFENSTER::on_fahrplan_oeffnen() {
    // A page that exists (hidden under a vehicle shop) only comes forward.
    if (offen(Bildschirm::fahrplan)) {
        tastatur_entladen();
        ton_pausieren();
        zeigen(Bildschirm::fahrplan, true);
        return 0;
    }
    Fahrzeug* v = nullptr;
    if (fz_ueber_fenster != nullptr && fz_ueber_fenster->gewaehlt != nullptr) {
        v = fz_ueber_fenster->gewaehlt;
        zeigen(Bildschirm::fz_ueber, false);
    } else if (spiel_feld != nullptr) {
        v = fahrzeug_liste.fahrzeug_unter_maus(spiel_feld->klick_x, spiel_feld->klick_y);
    }
    if (v == nullptr && !fahrzeug_liste.leer()) v = fahrzeug_liste.fahrzeuge.front().get();
    if (v != nullptr) fahrplan_oeffnen(*v);
    return 0;
}

void HAUPTFENSTER::fahrplan_oeffnen(Fahrzeug& v) {
    FS_FAHRPLAN_NEU& seite = oeffnen_gemeinsam<FS_FAHRPLAN_NEU>(Bildschirm::fahrplan);
    fahrplan_fenster = &seite;
    seite.fahrzeug_setzen(*this, &v);
}

int32_t HAUPTFENSTER::on_fz_ueber_oeffnen() {
    if (offen(Bildschirm::fz_ueber) || spiel_feld == nullptr) return 0;
    oeffnen_gemeinsam<FS_FZ_UEBER>(Bildschirm::fz_ueber).oeffnen(*spiel_feld, *this);
    return 0;
}

int32_t HAUPTFENSTER::on_fahrplan_schliessen() {
    fahrplan_fenster = nullptr;
    loeschen(Bildschirm::fahrplan);
    zur_uebersicht_oder_karte(Bildschirm::fz_ueber, false);
    return 0;
}
