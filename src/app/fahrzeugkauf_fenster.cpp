// The main window's part in buying vehicles: which shop opens over what, and where its close leads.
#include "app/hauptfenster.h"
#include "app/um_nachrichten.h"
#include "land/karte.h"
#include "platform/platform.h"
#include "screens/fs_fahrzeug_kauf.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug.h"
#include "view/spiel_feld.h"

namespace {

// The vehicle an open timetable page edits.
Fahrzeug* fahrplan_fahrzeug() { return fahrplan_fenster != nullptr ? fahrplan_fenster->fahrzeug : nullptr; }

}  // namespace

int32_t HAUPTFENSTER::on_fahrzeug_kauf_oeffnen(Bildschirm laden) {
    if (offen(laden) || spiel_feld == nullptr) return 0;
    Fahrzeug* ersetzt = offen(Bildschirm::fahrplan) ? fahrplan_fahrzeug() : nullptr;
    int wegart = 0;
    if (laden == Bildschirm::kauf_zug) {
        const Feld* feld = karte_feld(spiel_feld->feld_x, spiel_feld->feld_y);
        wegart = ersetzt != nullptr ? ersetzt->wegart : feld != nullptr ? feld->wegart() : 0;
        // A damaged train record or field names no rail kind: no locomotives to offer, no shop.
        if (lokreihe(wegart).anzahl == 0) return 0;
    }
    zeigen(Bildschirm::fahrplan, false);
    Fahrzeugkauf_seite* seite = nullptr;
    switch (laden) {
    case Bildschirm::kauf_lkw: seite = &oeffnen_gemeinsam<FS_FAHRZEUG_KAUF_LKW>(laden); break;
    case Bildschirm::kauf_zug: seite = &oeffnen_gemeinsam<FS_FAHRZEUG_KAUF>(laden); break;
    case Bildschirm::kauf_schiff: seite = &oeffnen_gemeinsam<FS_FAHRZEUG_KAUF_SCHIFF>(laden); break;
    case Bildschirm::kauf_flug: seite = &oeffnen_gemeinsam<FS_FAHRZEUG_KAUF_FLUG>(laden); break;
    default: return 0;
    }
    seite->oeffnen(*this, {spiel_feld->feld_x, spiel_feld->feld_y, wegart, ersetzt});
    return 0;
}
