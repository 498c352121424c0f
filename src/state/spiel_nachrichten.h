#pragma once
// The game's window messages that the world sends through Fenster_dienste (the others: app/um_nachrichten.h):
// 1024 + n. w and l are 0 unless noted.
#include <cstdint>

#include "platform/core/message.h"

constexpr uint32_t um_nachricht(uint32_t n) { return platform::custom_message(n); }

// --- received by the main window HAUPTFENSTER ---
inline constexpr uint32_t UM_FAHRZEUG_KAUF_LKW_SCHLIESSEN = um_nachricht(30);   // w: 0 bought, 1 cancel
inline constexpr uint32_t UM_FAHRZEUG_KAUF_SCHLIESSEN = um_nachricht(32);       // w: 0 bought, 1 cancel
inline constexpr uint32_t UM_FAHRZEUG_KAUF_SCHIFF_SCHLIESSEN = um_nachricht(132);  // w: 0 bought, 1 cancel
inline constexpr uint32_t UM_FAHRZEUG_KAUF_FLUG_SCHLIESSEN = um_nachricht(134);  // w: 0 bought, 1 cancel
inline constexpr uint32_t UM_FA_UEBER_AKTUALISIEREN = um_nachricht(142);        // throttled factory overview redraw

// --- received by the control panel HAUPTDIALOG ---
inline constexpr uint32_t UM_INFO_ANZEIGEN = um_nachricht(38);                  // redraw the info panel
inline constexpr uint32_t UM_NEUES_PRODUKT_OEFFNEN = um_nachricht(39);          // w: product index
inline constexpr uint32_t UM_SCENARIO_OEFFNEN = um_nachricht(51);               // w: 0 event over, k > 0 event k - 1
inline constexpr uint32_t UM_BILANZ_OEFFNEN = um_nachricht(53);                 // balance sheet
inline constexpr uint32_t UM_NEUES_FAHRZEUG_OEFFNEN = um_nachricht(96);         // w: vehicle model index
inline constexpr uint32_t UM_NEUES_GEBAUDE_OEFFNEN = um_nachricht(98);          // w: building type code
inline constexpr uint32_t UM_GEGNER_LINIE_FERTIG = um_nachricht(109);           // w: rival 0..2 finished a line
