// The game's own pop-up classes by kind; kinds without a class yet open nothing.
#include "app/popup_protokoll.h"
#include "frontend/popup_bilanz.h"
#include "frontend/popup_briefing.h"
#include "frontend/popup_ergebnis.h"
#include "frontend/popup_fragen.h"
#include "frontend/popup_gegner_info.h"
#include "frontend/popup_laden_speichern.h"
#include "frontend/popup_namen.h"
#include "frontend/popup_neue_gegner_linie.h"
#include "frontend/popup_neues_fahrzeug.h"
#include "frontend/popup_neues_gebaeude.h"
#include "frontend/popup_neues_produkt.h"
#include "frontend/popup_optionen.h"
#include "frontend/popup_scenario.h"
#include "frontend/popup_search.h"
#include "frontend/popup_select.h"
#include "frontend/popup_spieljahr.h"
#include "frontend/popup_spielziel.h"
#include "screens/fs_abbau.h"

// Each call builds a new object of the class for that kind, and the caller owns it. The object is
// returned as a Panel_popup, so every class listed must derive from it. A kind with no case here
// gets nullptr, so a caller must check the result before opening it.
std::unique_ptr<Panel_popup> spiel_popup(Popupart art) {
    switch (art) {
    // Loading and saving are two kinds with separate classes, so each is opened by its own kind.
    case Popupart::load: return std::make_unique<POPUP_LOAD>();
    case Popupart::save: return std::make_unique<POPUP_SAVE>();
    case Popupart::zurueck: return std::make_unique<POPUP_ZURUECK>();
    case Popupart::naechster_level: return std::make_unique<POPUP_NAECHSTER_LEVEL>();
    case Popupart::ende: return std::make_unique<POPUP_ENDE>();
    case Popupart::spieljahr: return std::make_unique<POPUP_SPIELJAHR>();
    case Popupart::optionen: return std::make_unique<POPUP_OPTIONEN>();
    case Popupart::bilanz: return std::make_unique<POPUP_BILANZ>();
    case Popupart::spielziel: return std::make_unique<POPUP_SPIELZIEL>();
    case Popupart::scenario: return std::make_unique<POPUP_SCENARIO>();
    case Popupart::spielername: return std::make_unique<POPUP_SPIELERNAME>();
    // The three name kinds are three separate classes even though they share the text-input rules.
    case Popupart::terminalname: return std::make_unique<POPUP_TERMINALNAME>();
    case Popupart::stadtname: return std::make_unique<POPUP_STADTNAME>();
    case Popupart::search: return std::make_unique<POPUP_SEARCH>();
    case Popupart::gegner_info: return std::make_unique<POPUP_GEGNER_INFO>();
    case Popupart::neue_gegner_linie: return std::make_unique<POPUP_NEUE_GEGNER_LINIE>();
    case Popupart::neues_produkt: return std::make_unique<POPUP_NEUES_PRODUKT>();
    case Popupart::neues_fahrzeug: return std::make_unique<POPUP_NEUES_FAHRZEUG>();
    case Popupart::neues_gebaude: return std::make_unique<POPUP_NEUES_GEBAUDE>();
    case Popupart::select_mission: return std::make_unique<POPUP_SELECT_MISSION>();
    case Popupart::select_scenario: return std::make_unique<POPUP_SELECT_SCENARIO>();
    case Popupart::mission_text: return std::make_unique<POPUP_MISSION_TEXT>();
    case Popupart::karriere_text: return std::make_unique<POPUP_KARRIERE_TEXT>();
    case Popupart::mission_lost: return std::make_unique<POPUP_MISSION_LOST>();
    case Popupart::mission_won: return std::make_unique<POPUP_MISSION_WON>();
    case Popupart::karriere_lost: return std::make_unique<POPUP_KARRIERE_LOST>();
    case Popupart::karriere_won: return std::make_unique<POPUP_KARRIERE_WON>();
    // This is the only kind whose class comes from the screens headers rather than a POPUP_ class.
    // It is still handed out like the others.
    case Popupart::abbau: return std::make_unique<FS_ABBAU>();
    // Any kind not listed above lands here, whether or not it is a declared Popupart value.
    default: return nullptr;
    }
}
