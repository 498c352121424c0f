// The main window's part of every game flow: the main menu and its choices, the end of a game with the
// high-score table, and closing the running game. Starts that need the map view or a setup screen that
// the program does not have yet lead back to the main menu, as their cancel would.
#include "app/spielablauf.h"

#include "app/hauptfenster.h"
#include "app/um_nachrichten.h"
#include "frontend/fs_hauptmenue.h"
#include "frontend/fs_logo.h"
#include "platform/platform.h"
#include "state/spieldaten.h"

namespace {

int32_t an_mich(const HAUPTFENSTER& fenster, uint32_t nachricht) {
    return platform::platform().windows().send(fenster.id(), nachricht);
}

}  // namespace

int32_t HAUPTFENSTER::on_logo_oeffnen() {
    anlegen<FS_LOGO>(Bildschirm::logo).oeffnen(*this);
    return 0;
}

int32_t HAUPTFENSTER::on_logo_schliessen() {
    loeschen(Bildschirm::logo);
    return 0;
}

int32_t HAUPTFENSTER::on_hauptmenue_oeffnen() {
    // Pages cancelled while the program ends lead nowhere.
    if (programm_endet()) return 0;
    spieldaten->jahr = 1960;
    spieldaten->vorstandsstimmen = 0;
    tastatur_entladen();
    ton_pausieren();
    spieldaten->kein_spiel = 1;
    spieldaten->fenster_offen = 1;
    spieldaten->spiel_beendet = 1;
    anlegen<FS_START>(Bildschirm::start).oeffnen(*this);
    return 0;
}

int32_t HAUPTFENSTER::on_hauptmenue_gewaehlt(int32_t code) {
    loeschen(Bildschirm::start);
    spieldaten->fenster_offen = 0;
    switch (code) {
    case FS_START::scenario: scenario_starten(); break;
    case FS_START::mission: mission_starten(); break;
    case FS_START::karriere: an_mich(*this, UM_KARRIERE_OEFFNEN); break;
    case FS_START::neues_spiel: an_mich(*this, UM_SPIELSTART_OEFFNEN); break;
    case FS_START::weiterspielen:
        spieldaten->ergebnis_gemeldet = 0;
        spieldaten->vorstandsstimmen = 0;
        weiterspielen_starten();
        break;
    case FS_START::laden: laden_starten(); break;
    case FS_START::editor: an_mich(*this, UM_EDITORSTART_OEFFNEN); break;
    case FS_START::bestenliste: an_mich(*this, UM_BESTENLISTE_OEFFNEN); break;
    case FS_START::beenden: an_mich(*this, platform::msg::close); break;
    case FS_START::tutorial: an_mich(*this, UM_TUTORIAL_OEFFNEN); break;
    default: break;
    }
    return 0;
}

// These four run on the map view, which comes with a later part of the program.
void HAUPTFENSTER::scenario_starten() { an_mich(*this, UM_HAUPTMENUE_OEFFNEN); }
void HAUPTFENSTER::mission_starten() { an_mich(*this, UM_HAUPTMENUE_OEFFNEN); }
void HAUPTFENSTER::weiterspielen_starten() { an_mich(*this, UM_HAUPTMENUE_OEFFNEN); }
void HAUPTFENSTER::laden_starten() { an_mich(*this, UM_HAUPTMENUE_OEFFNEN); }

void HAUPTFENSTER::spielende_abschliessen(int32_t punkte) {
    an_mich(*this, UM_SPIEL_SCHLIESSEN);
    spieldaten->fenster_offen = 0;
    const int platz = bestenliste_eintragen(spieldaten->bestenliste, spieldaten->spielername_text(0), punkte);
    an_mich(*this, platz >= 0 ? UM_BESTENLISTE_OEFFNEN : UM_HAUPTMENUE_OEFFNEN);
    spieldaten->dialog_offen = 0;
}

int32_t HAUPTFENSTER::on_bestenliste_schliessen() {
    loeschen(Bildschirm::bestenliste);
    tastatur_laden();
    an_mich(*this, UM_HAUPTMENUE_OEFFNEN);
    return 0;
}

int32_t HAUPTFENSTER::on_tutorial_schliessen() {
    loeschen(Bildschirm::tutorial);
    an_mich(*this, UM_HAUPTMENUE_OEFFNEN);
    return 0;
}

int32_t HAUPTFENSTER::on_spiel_schliessen() {
    platform::platform().cursor().release();
    // The sprite sets, the map view with the control panel, the map fields and the junctions are
    // released here once they exist.
    loeschen(Bildschirm::fortschritt);
    spieldaten->levelparameter_zuruecksetzen();
    spieldaten->statistik_loeschen();
    spieldaten->stadt_groesse_wahl = 0;
    spieldaten->wald_art = 0;
    spieldaten->wald_dichte = 0;
    spieldaten->weg_art = 2;
    spieldaten->gen_berge = 2;
    spieldaten->gen_hoehe = 2;
    spieldaten->gen_wald = 2;
    spieldaten->gen_staedte = 2;
    spieldaten->gen_industrie = 2;
    spieldaten->gen_neu = {1, 1, 1, 1};
    spieldaten->bau_typ = -1;
    spieldaten->abriss_modus = 0;
    for (int i = 0; i < 3; ++i) spieldaten->kauf_wahl[static_cast<size_t>(i)] = 0;
    return 0;
}
