#pragma once
// The game's own window messages: 1024 + n. Each value belongs to one receiving window class, except
// the list notifications, which go to whichever window owns the list. w and l are 0 unless noted.
// Unused n: 8, 9, 10, 25, 26, 33, 34, 36, 43, 44, 88.
// The messages the world sends are in state/spiel_nachrichten.h.
#include <cstdint>

#include "state/spiel_nachrichten.h"

// --- received by the main window HAUPTFENSTER ---
inline constexpr uint32_t UM_SPIEL_SCHLIESSEN = um_nachricht(5);                // close the running game
inline constexpr uint32_t UM_PRODUKTION_OEFFNEN = um_nachricht(6);              // open FS_PRODUKTION
inline constexpr uint32_t UM_PRODUKTION_SCHLIESSEN = um_nachricht(7);           // FS_PRODUKTION OK or cancel
inline constexpr uint32_t UM_VERKAUF_OEFFNEN = um_nachricht(14);                // open FS_VERKAUF, or show it again
inline constexpr uint32_t UM_VERKAUF_SCHLIESSEN = um_nachricht(15);             // FS_VERKAUF OK or cancel
inline constexpr uint32_t UM_VERKAUF_STATISTIK_OEFFNEN = um_nachricht(16);      // statistics over the sales page
inline constexpr uint32_t UM_VERKAUF_STATISTIK_SCHLIESSEN = um_nachricht(17);   // l: 0 OK, else cancel
inline constexpr uint32_t UM_GEBAUDE_KAUF_OEFFNEN = um_nachricht(21);           // open FS_GEBAUDE_KAUF
inline constexpr uint32_t UM_GEBAUDE_KAUF_SCHLIESSEN = um_nachricht(22);        // l: 0 chosen, 1 cancel (not read)
inline constexpr uint32_t UM_LAGERHALLE_OEFFNEN = um_nachricht(23);             // open FS_LAGERHALLE
inline constexpr uint32_t UM_LAGERHALLE_SCHLIESSEN = um_nachricht(24);          // FS_LAGERHALLE closes
inline constexpr uint32_t UM_FAHRPLAN_OEFFNEN = um_nachricht(27);               // open FS_FAHRPLAN_NEU, or show it again
inline constexpr uint32_t UM_FAHRPLAN_SCHLIESSEN = um_nachricht(28);            // timetable OK, cancel, scrap
inline constexpr uint32_t UM_FAHRZEUG_KAUF_LKW_OEFFNEN = um_nachricht(29);      // open the truck shop
inline constexpr uint32_t UM_FAHRZEUG_KAUF_OEFFNEN = um_nachricht(31);          // open the train shop
inline constexpr uint32_t UM_NEUE_WELT_OEFFNEN = um_nachricht(41);              // open FS_NEUE_WELT (editor)
inline constexpr uint32_t UM_NEUE_WELT = um_nachricht(42);                      // l: 0 generate, 1 cancel
inline constexpr uint32_t UM_HAUPTMENUE_OEFFNEN = um_nachricht(45);             // open the start menu FS_START
inline constexpr uint32_t UM_HAUPTMENUE_GEWAEHLT = um_nachricht(46);            // l: menu choice 1..10, 15 close only
inline constexpr uint32_t UM_EDITORSTART_OEFFNEN = um_nachricht(47);            // open FS_EDITORSTART
inline constexpr uint32_t UM_EDITOR_STARTEN = um_nachricht(48);                 // l: 0 start, 1 cancel
inline constexpr uint32_t UM_SPIELSTART_OEFFNEN = um_nachricht(49);             // open FS_SPIELSTART
inline constexpr uint32_t UM_SPIEL_STARTEN = um_nachricht(50);                  // l: 0 start, 1 cancel
inline constexpr uint32_t UM_STATISTIK_OEFFNEN = um_nachricht(56);              // open FS_STATISTIK
inline constexpr uint32_t UM_STATISTIK_SCHLIESSEN = um_nachricht(57);           // FS_STATISTIK closes
inline constexpr uint32_t UM_TASTATUR_EIN = um_nachricht(62);                   // load the shortcut table
inline constexpr uint32_t UM_TASTATUR_AUS = um_nachricht(63);                   // drop the shortcut table
inline constexpr uint32_t UM_KARRIERE_OEFFNEN = um_nachricht(64);               // open FS_KARRIERE
inline constexpr uint32_t UM_KARRIERE_STARTEN = um_nachricht(65);               // l: 0 start, 1 cancel
inline constexpr uint32_t UM_SPIELENDE_OEFFNEN = um_nachricht(72);              // l: 37 won, 38 lost
inline constexpr uint32_t UM_SPIELENDE_SCHLIESSEN = um_nachricht(73);           // high score, then main menu
inline constexpr uint32_t UM_ALLE_SCHLIESSEN = um_nachricht(89);                // every open screen gets its cancel
inline constexpr uint32_t UM_FORTSCHRITT_OEFFNEN = um_nachricht(100);           // open the generation progress
inline constexpr uint32_t UM_FORTSCHRITT_SCHLIESSEN = um_nachricht(101);        // close it
inline constexpr uint32_t UM_PRODUKT_HILFE_OEFFNEN = um_nachricht(102);         // open FS_PRODUKT_HILFE
inline constexpr uint32_t UM_PRODUKT_HILFE_SCHLIESSEN = um_nachricht(103);      // FS_PRODUKT_HILFE closes
inline constexpr uint32_t UM_KAUFLISTEN_AKTUALISIEREN = um_nachricht(106);      // money changed: recolour shop lists
inline constexpr uint32_t UM_SELECT_GEGNER_OEFFNEN = um_nachricht(107);         // open FS_SELECT_GEGNER
inline constexpr uint32_t UM_SELECT_GEGNER_SCHLIESSEN = um_nachricht(108);      // its OK: start-decade pop-up next
inline constexpr uint32_t UM_BESTENLISTE_OEFFNEN = um_nachricht(113);           // open FS_BESTENLISTE
inline constexpr uint32_t UM_BESTENLISTE_SCHLIESSEN = um_nachricht(114);        // close, main menu
inline constexpr uint32_t UM_PROGRAMM_BEENDEN = um_nachricht(115);              // close every screen, then the program
inline constexpr uint32_t UM_LOGO_OEFFNEN = um_nachricht(116);                  // open FS_LOGO (start-up)
inline constexpr uint32_t UM_LOGO_SCHLIESSEN = um_nachricht(117);               // delete it (start-up)
inline constexpr uint32_t UM_TUTORIAL_OEFFNEN = um_nachricht(118);              // open FS_TUTORIAL
inline constexpr uint32_t UM_TUTORIAL_SCHLIESSEN = um_nachricht(119);           // close, main menu
inline constexpr uint32_t UM_FAHRZEUG_KAUF_SCHIFF_OEFFNEN = um_nachricht(131);  // open the ship shop
inline constexpr uint32_t UM_FAHRZEUG_KAUF_FLUG_OEFFNEN = um_nachricht(133);    // open the aircraft shop
inline constexpr uint32_t UM_KH_UEBER_OEFFNEN = um_nachricht(135);              // open the shop overview
inline constexpr uint32_t UM_KH_UEBER_SCHLIESSEN = um_nachricht(136);           // l: 1 centre the map on the shop
inline constexpr uint32_t UM_FA_UEBER_OEFFNEN = um_nachricht(137);              // open the factory overview
inline constexpr uint32_t UM_FA_UEBER_SCHLIESSEN = um_nachricht(138);           // l: 1 centre the map
inline constexpr uint32_t UM_FZ_UEBER_OEFFNEN = um_nachricht(139);              // open the vehicle overview
inline constexpr uint32_t UM_FZ_UEBER_SCHLIESSEN = um_nachricht(140);           // l: 1 centre the map
inline constexpr uint32_t UM_KH_UEBER_AKTUALISIEREN = um_nachricht(141);        // shop overview re-reads the month

// --- received by the control panel HAUPTDIALOG; each pop-up reports with its close message ---
inline constexpr uint32_t UM_ABBAU_OEFFNEN = um_nachricht(11);                  // open FS_ABBAU
inline constexpr uint32_t UM_ABBAU_SCHLIESSEN = um_nachricht(12);               // its OK
inline constexpr uint32_t UM_NEUES_PRODUKT_SCHLIESSEN = um_nachricht(40);
inline constexpr uint32_t UM_SCENARIO_SCHLIESSEN = um_nachricht(52);
inline constexpr uint32_t UM_BILANZ_SCHLIESSEN = um_nachricht(54);
inline constexpr uint32_t UM_LOAD_OEFFNEN = um_nachricht(58);                   // load pop-up
inline constexpr uint32_t UM_LOAD_SCHLIESSEN = um_nachricht(59);                // l: 0 OK, 1 cancel
inline constexpr uint32_t UM_SAVE_OEFFNEN = um_nachricht(60);                   // save pop-up
inline constexpr uint32_t UM_SAVE_SCHLIESSEN = um_nachricht(61);                // l: 0 OK, 1 cancel
inline constexpr uint32_t UM_SELECT_MISSION_OEFFNEN = um_nachricht(66);
inline constexpr uint32_t UM_SELECT_MISSION_SCHLIESSEN = um_nachricht(67);      // l: 0 OK, 1 cancel
inline constexpr uint32_t UM_SELECT_SCENARIO_OEFFNEN = um_nachricht(68);
inline constexpr uint32_t UM_SELECT_SCENARIO_SCHLIESSEN = um_nachricht(69);     // l: 0 OK, 1 cancel
inline constexpr uint32_t UM_ENDE_OEFFNEN = um_nachricht(70);                   // end-of-game question
inline constexpr uint32_t UM_ENDE_SCHLIESSEN = um_nachricht(71);                // l: 0 yes, 1 no
inline constexpr uint32_t UM_MISSION_LOST_OEFFNEN = um_nachricht(74);
inline constexpr uint32_t UM_MISSION_LOST_SCHLIESSEN = um_nachricht(75);
inline constexpr uint32_t UM_MISSION_WON_OEFFNEN = um_nachricht(76);
inline constexpr uint32_t UM_MISSION_WON_SCHLIESSEN = um_nachricht(77);
inline constexpr uint32_t UM_KARRIERE_LOST_OEFFNEN = um_nachricht(78);
inline constexpr uint32_t UM_KARRIERE_LOST_SCHLIESSEN = um_nachricht(79);       // l: 0 "nochmal", 1 "weiter"
inline constexpr uint32_t UM_KARRIERE_WON_OEFFNEN = um_nachricht(80);
inline constexpr uint32_t UM_KARRIERE_WON_SCHLIESSEN = um_nachricht(81);
inline constexpr uint32_t UM_SPIELZIEL_OEFFNEN = um_nachricht(82);              // goal pop-up
inline constexpr uint32_t UM_SPIELZIEL_SCHLIESSEN = um_nachricht(83);
inline constexpr uint32_t UM_MISSION_TEXT_OEFFNEN = um_nachricht(84);           // w: mission group, l: level
inline constexpr uint32_t UM_MISSION_TEXT_SCHLIESSEN = um_nachricht(85);
inline constexpr uint32_t UM_KARRIERE_TEXT_OEFFNEN = um_nachricht(86);          // w: career number, l: level
inline constexpr uint32_t UM_KARRIERE_TEXT_SCHLIESSEN = um_nachricht(87);       // l: 0 continue, 1 restart the level
inline constexpr uint32_t UM_SPIELERNAME_OEFFNEN = um_nachricht(90);            // company name and colour
inline constexpr uint32_t UM_SPIELERNAME_SCHLIESSEN = um_nachricht(91);
inline constexpr uint32_t UM_TERMINALNAME_OEFFNEN = um_nachricht(92);
inline constexpr uint32_t UM_TERMINALNAME_SCHLIESSEN = um_nachricht(93);
inline constexpr uint32_t UM_STADTNAME_OEFFNEN = um_nachricht(94);
inline constexpr uint32_t UM_STADTNAME_SCHLIESSEN = um_nachricht(95);
inline constexpr uint32_t UM_NEUES_FAHRZEUG_SCHLIESSEN = um_nachricht(97);
inline constexpr uint32_t UM_NEUES_GEBAUDE_SCHLIESSEN = um_nachricht(99);
inline constexpr uint32_t UM_SEARCH_OEFFNEN = um_nachricht(104);                // search pop-up (posted)
inline constexpr uint32_t UM_SEARCH_SCHLIESSEN = um_nachricht(105);             // l: 0 found, 1 cancel
inline constexpr uint32_t UM_NEUE_GEGNER_LINIE_SCHLIESSEN = um_nachricht(110);  // l: 0 show the line, 1 close
inline constexpr uint32_t UM_GEGNER_INFO_OEFFNEN = um_nachricht(111);
inline constexpr uint32_t UM_GEGNER_INFO_SCHLIESSEN = um_nachricht(112);        // l: 0 close, 1 take the rival over
inline constexpr uint32_t UM_ZURUECK_OEFFNEN = um_nachricht(120);               // retire?
inline constexpr uint32_t UM_ZURUECK_SCHLIESSEN = um_nachricht(121);            // l: 0 yes, 1 no
inline constexpr uint32_t UM_SPIELJAHR_OEFFNEN = um_nachricht(124);             // start decade
inline constexpr uint32_t UM_SPIELJAHR_SCHLIESSEN = um_nachricht(125);          // the choice is read from the pop-up
inline constexpr uint32_t UM_OPTIONEN_OEFFNEN = um_nachricht(126);
inline constexpr uint32_t UM_OPTIONEN_SCHLIESSEN = um_nachricht(127);
inline constexpr uint32_t UM_NAECHSTER_LEVEL_OEFFNEN = um_nachricht(129);
inline constexpr uint32_t UM_NAECHSTER_LEVEL_SCHLIESSEN = um_nachricht(130);    // l: 0 yes, 1 no

// --- received by other windows ---
inline constexpr uint32_t UM_VERKAUF_LISTE_GEWAEHLT = um_nachricht(13);         // FS_VERKAUF: list selection
inline constexpr uint32_t UM_FAHRZEUG_LISTE_GEWAEHLT = um_nachricht(18);        // train, ship, aircraft shops
inline constexpr uint32_t UM_LISTE_GEWAEHLT = um_nachricht(19);                 // windows with one list
inline constexpr uint32_t UM_GEBAUDE_LISTE_GEWAEHLT = um_nachricht(20);         // FS_GEBAUDE_KAUF first list
inline constexpr uint32_t UM_PRODUKT_GEWAEHLT = um_nachricht(35);               // parent of POPUP_PRODUKTE (posted)
inline constexpr uint32_t UM_LKW_LISTE_GEWAEHLT = um_nachricht(37);             // truck shop model list
inline constexpr uint32_t UM_STATISTIK_LISTE_GEWAEHLT = um_nachricht(55);       // FS_STATISTIK second list
inline constexpr uint32_t UM_SAVE_FRAGE_OEFFNEN = um_nachricht(122);            // POPUP_SAVE: overwrite?
inline constexpr uint32_t UM_SAVE_FRAGE_SCHLIESSEN = um_nachricht(123);         // POPUP_SAVE: l 0 yes, 1 no
inline constexpr uint32_t UM_STADTWACHSTUM_SCHRITT = um_nachricht(128);         // POPUP_STADTWACHSTUM (no sender)
