#pragma once
// Command ids of buttons and keys (the low word of a command message's w).
#include <cstdint>

// --- OK and cancel of the screens; the main window also sends them to close a screen from outside ---
inline constexpr uint32_t ID_PROD_OK = 40112;
inline constexpr uint32_t ID_PROD_ABBRUCH = 40113;
inline constexpr uint32_t ID_PROD1_OK = 40122;
inline constexpr uint32_t ID_PROD1_ABBRUCH = 40123;
inline constexpr uint32_t ID_GEBAUDE_ABBRIUCH = 40128;
inline constexpr uint32_t ID_LAGER_OK = 40129;
inline constexpr uint32_t ID_FAHRPLAN_ABBRUCH = 40133;
inline constexpr uint32_t ID_FAHRZEUG_ABBRUCH = 40141;
inline constexpr uint32_t ID_LOAD_OK = 40186;
inline constexpr uint32_t ID_LOAD_ABBRUCH = 40187;

// --- the start menu's buttons ---
inline constexpr uint32_t ID_WEITERSPIELEN = 40166;
inline constexpr uint32_t ID_NEUESSPIEL = 40167;
inline constexpr uint32_t ID_NEUE_KARRIERE = 40168;
inline constexpr uint32_t ID_SPIEL_LADEN = 40169;
inline constexpr uint32_t ID_EDITOR_STARTEN = 40170;
inline constexpr uint32_t ID_BESTENLISTE = 40171;
inline constexpr uint32_t ID_BEENDEN = 40172;
inline constexpr uint32_t ID_NEUES_SCENARIO = 40292;
inline constexpr uint32_t ID_NEUE_MISSION = 40293;
inline constexpr uint32_t ID_TUTORIAL = 40362;

// --- the main window's own commands ---
inline constexpr uint32_t ID_ANIMATIONEN = 40315;  // tile animations on and off (options pop-up)

// --- keyboard shortcuts of the main window ---
inline constexpr uint32_t ID_TASTE_1 = 40337;  // zoom 1:1 .. 1:16
inline constexpr uint32_t ID_TASTE_2 = 40338;
inline constexpr uint32_t ID_TASTE_3 = 40339;
inline constexpr uint32_t ID_TASTE_4 = 40340;
inline constexpr uint32_t ID_TASTE_5 = 40089;  // layers: grid, trees, city buildings, city names, building names, production
inline constexpr uint32_t ID_TASTE_6 = 40090;
inline constexpr uint32_t ID_TASTE_7 = 40091;
inline constexpr uint32_t ID_TASTE_8 = 40327;
inline constexpr uint32_t ID_TASTE_9 = 40328;
inline constexpr uint32_t ID_TASTE_0 = 40326;
inline constexpr uint32_t ID_TASTE_Q = 40322;  // end question
inline constexpr uint32_t ID_TASTE_L = 40323;  // load
inline constexpr uint32_t ID_TASTE_S = 40324;  // save
inline constexpr uint32_t ID_TASTE_O = 40325;  // options
inline constexpr uint32_t ID_TASTE_B = 40329;  // balance
inline constexpr uint32_t ID_TASTE_I = 40330;  // info
inline constexpr uint32_t ID_TASTE_G = 40331;  // buildings
inline constexpr uint32_t ID_TASTE_W = 40332;  // ways
inline constexpr uint32_t ID_TASTE_H = 40333;  // raise and lower
inline constexpr uint32_t ID_TASTE_R = 40334;  // demolish
inline constexpr uint32_t ID_TASTE_A = 40335;  // pointer
inline constexpr uint32_t ID_TASTE_N = 40336;  // building shop
inline constexpr uint32_t ID_TASTE_F = 40361;  // search
inline constexpr uint32_t ID_TASTE_P = 40365;  // pause
inline constexpr uint32_t ID_TASTE_Z = 40399;  // vehicle, shop, factory overview
inline constexpr uint32_t ID_TASTE_K = 40400;
inline constexpr uint32_t ID_TASTE_E = 40401;
inline constexpr uint32_t ID_TASTE_M = 40316;  // panel to the other side
inline constexpr uint32_t ID_TASTE_SPACE = 40195;  // turn the building being placed
inline constexpr uint32_t ID_TASTE_UP = 40196;
inline constexpr uint32_t ID_TASTE_RIGHT = 40197;
inline constexpr uint32_t ID_TASTE_DOWN = 40198;
inline constexpr uint32_t ID_TASTE_LEFT = 40199;
inline constexpr uint32_t ID_TASTE_F1 = 40341;        // F1..F10: 40341..40350, jump to a bookmark
inline constexpr uint32_t ID_TASTE_F10 = 40350;
inline constexpr uint32_t ID_TASTE_SHIFT_F1 = 40351;  // Shift+F1..F10: 40351..40360, store a bookmark
inline constexpr uint32_t ID_TASTE_SHIFT_F10 = 40360;
