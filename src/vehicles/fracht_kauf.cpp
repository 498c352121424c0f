// Buying a ship at a harbour and an aircraft at an airport as the pointer click and the shop's buy do
// together. Both shops release the station just before the vehicle takes it.
#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "state/spiel_nachrichten.h"
#include "state/vorgabedaten.h"
#include "state/werkzeug_tabellen.h"
#include "vehicles/fahrzeug_kauf.h"

namespace {

constexpr int erstes_schiff = 19, erstes_flugzeug = 22, modelle = 3;
constexpr size_t wahl_schiff = 3, wahl_flugzeug = 4;

// The building on (x, y) when the pointer would open this shop there.
Gebaude_basis* station(int x, int y, Zeigeraktion aktion) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr || !f->gebaude() || gebaude_liste == nullptr) return nullptr;
    if (zeiger_aktion(Vorgabedaten::gebaude_gruppe(f->geb_typ())) != aktion) return nullptr;
    return gebaude_liste->bei(f->geb_num());
}

std::string modell_pruefen(int modell, int erstes) {
    if (modell >= erstes && modell < erstes + modelle) return {};
    return "the shop sells models " + std::to_string(erstes) + " to " + std::to_string(erstes + modelle - 1);
}

}  // namespace

std::string schiff_kaufen(int x, int y, int modell) {
    Gebaude_basis* hafen = station(x, y, Zeigeraktion::schiffkauf);
    if (hafen == nullptr) return "no harbour";
    if (hafen->ist_belegt(0, 0) > 0) return "a ship lies at the harbour";
    if (std::string fehler = modell_pruefen(modell, erstes_schiff); !fehler.empty()) return fehler;
    hafen->belegen(x, y);
    return verkaufen({.art = Kaufart::schiff, .station = hafen, .x = x, .y = y, .modell = modell, .wahl = wahl_schiff,
                      .wahl_wert = modell - erstes_schiff, .schliessen = UM_FAHRZEUG_KAUF_SCHIFF_SCHLIESSEN,
                      .platz_x = x, .platz_y = y});
}

std::string flugzeug_kaufen(int x, int y, int modell) {
    Gebaude_basis* flughafen = station(x, y, Zeigeraktion::flugkauf);
    if (flughafen == nullptr) return "no airport";
    if (flughafen->anzahl() > 2) return "both spots of the airport are taken";
    if (std::string fehler = modell_pruefen(modell, erstes_flugzeug); !fehler.empty()) return fehler;
    // The shop holds the first free spot while it is open.
    const int platz = flughafen->ist_belegt(1, 0) == 0 ? 1 : flughafen->ist_belegt(2, 0) == 0 ? 2 : 0;
    flughafen->belegen(platz, 0);
    return verkaufen({.art = Kaufart::flugzeug, .station = flughafen, .x = x, .y = y, .modell = modell,
                      .wahl = wahl_flugzeug, .wahl_wert = modell - erstes_flugzeug,
                      .schliessen = UM_FAHRZEUG_KAUF_FLUG_SCHLIESSEN, .platz_x = platz, .platz_y = 0});
}
