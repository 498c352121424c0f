#pragma once
// Command ids of buttons and keys (the low word of a command message's w).
#include <cstdint>

// --- OK and cancel of the screens; the main window also sends them to close a screen from outside ---
inline constexpr uint32_t ID_PROD_OK = 40112;
inline constexpr uint32_t ID_PROD_ABBRUCH = 40113;
inline constexpr uint32_t ID_PROD1_OK = 40122;
inline constexpr uint32_t ID_PROD1_ABBRUCH = 40123;
inline constexpr uint32_t ID_GEBAUDE_OK = 40127;
inline constexpr uint32_t ID_GEBAUDE_ABBRIUCH = 40128;
inline constexpr uint32_t ID_LAGER_OK = 40129;
// The production page's stock list.
inline constexpr uint32_t ID_LAGER_UP = 40110;
inline constexpr uint32_t ID_LAGER_DOWN = 40111;
inline constexpr uint32_t ID_FAHRPLAN_OK = 40132;
inline constexpr uint32_t ID_FAHRPLAN_ABBRUCH = 40133;
inline constexpr uint32_t ID_FAHRZEUG_OK = 40140;
inline constexpr uint32_t ID_FAHRZEUG_ABBRUCH = 40141;
// The balance sheet's loan steps.
inline constexpr uint32_t ID_KREDIT_AUFNEHMEN = 40411;
inline constexpr uint32_t ID_KREDIT_ZURUECKZAHLEN = 40412;
// The shop pages: price steps, the sales statistics and back, the overview's arrows and its per-shop
// buttons (sales page, map jump) under columns 1..3.
inline constexpr uint32_t ID_PREIS_UP = 40114;
inline constexpr uint32_t ID_PREIS_DOWN = 40115;
inline constexpr uint32_t ID_STATISTIK = 40116;
inline constexpr uint32_t ID_D1 = 40376;
inline constexpr uint32_t ID_D2 = 40377;
inline constexpr uint32_t ID_D3 = 40378;
inline constexpr uint32_t ID_S1 = 40379;
inline constexpr uint32_t ID_S2 = 40380;
inline constexpr uint32_t ID_S3 = 40381;
inline constexpr uint32_t ID_LEFT = 40382;
inline constexpr uint32_t ID_RI = 40383;
inline constexpr uint32_t ID_LOAD_OK = 40186;
inline constexpr uint32_t ID_LOAD_ABBRUCH = 40187;
// The search pop-up's paging and the city pre-run's cancel.
inline constexpr uint32_t ID_LISTE_UP = 40188;
inline constexpr uint32_t ID_LISTE_DOWN = 40189;
inline constexpr uint32_t ID_STADTWACHS_ABBRUCH = 40190;
// The career results: on to the next task, or the same task again.
inline constexpr uint32_t ID_WEITER = 40190;
inline constexpr uint32_t ID_NOCHMAL = 40191;
// The career page's three difficulties.
inline constexpr uint32_t ID_KARRIERE_SCHWER = 40282;
inline constexpr uint32_t ID_KARRIERE_MITTEL = 40283;
inline constexpr uint32_t ID_KARRIERE_LEICHT = 40284;
// The timetable page's buttons besides OK and cancel.
inline constexpr uint32_t ID_NEUES_FAHRZEUG = 40285;
inline constexpr uint32_t ID_VERSCHROTTEN = 40286;
inline constexpr uint32_t ID_KARTE_HOCH = 40287;
inline constexpr uint32_t ID_KARTE_RUNTER = 40288;
inline constexpr uint32_t ID_KARTE_RECHTS = 40289;
inline constexpr uint32_t ID_KARTE_LINKS = 40290;
inline constexpr uint32_t ID_KNOTEN_LOESCHEN = 40291;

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

// --- the control panel: pages (40214 + page) and sub-buttons ---
inline constexpr uint32_t ID_KATEGORIE_1 = 40214;  // page 0; page p is ID_KATEGORIE_1 + p
inline constexpr uint32_t ID_KATEGORIE_25 = 40238;
inline constexpr uint32_t ID_SAVE = 40239;
inline constexpr uint32_t ID_MUSIK = 40240;
inline constexpr uint32_t ID_FAHRZEUG_FX = 40241;
inline constexpr uint32_t ID_UMGEBUNGS_FX = 40242;
inline constexpr uint32_t ID_STADTVERKEHR = 40243;
inline constexpr uint32_t ID_AUTOSAVE = 40244;
inline constexpr uint32_t ID_GITTERNETZ = 40245;  // .. 40250: trees, city buildings, city names, building
inline constexpr uint32_t ID_BAEUME = 40246;      // names, production
inline constexpr uint32_t ID_STADTGEBAEUDE = 40247;
inline constexpr uint32_t ID_STADTNAME = 40248;
inline constexpr uint32_t ID_GEBAEUDENAMEN = 40249;
inline constexpr uint32_t ID_PRODUKTION = 40250;
inline constexpr uint32_t ID_ROTATION_NORD = 40251;  // .. 40254 east, south, west
inline constexpr uint32_t ID_ROTATION_WEST = 40254;
inline constexpr uint32_t ID_STATISTIK_PANEL = 40255;
inline constexpr uint32_t ID_VORSTAND = 40256;
inline constexpr uint32_t ID_WOHNSITZ = 40257;
inline constexpr uint32_t ID_SPIELZIEL = 40258;
inline constexpr uint32_t ID_GEGNERINFO = 40259;
inline constexpr uint32_t ID_PRODUKTNEWS = 40260;  // .. 40264: vehicle, building, economy, rival news
inline constexpr uint32_t ID_GEGNERNEWS = 40264;
inline constexpr uint32_t ID_1_1_ANSICHT = 40265;
inline constexpr uint32_t ID_1_2_ANSICHT = 40266;
inline constexpr uint32_t ID_1_4_ANSICHT = 40267;
inline constexpr uint32_t ID_1_16_ANSICHT = 40268;
inline constexpr uint32_t ID_SUCHEN = 40269;
inline constexpr uint32_t ID_NEUES_GEBAEUDE = 40270;
inline constexpr uint32_t ID_SCHOTTERSTRASSE = 40271;
inline constexpr uint32_t ID_ASPHALTSSTRASSE = 40272;
inline constexpr uint32_t ID_SCHIENE = 40273;
inline constexpr uint32_t ID_MONORAIL = 40274;
inline constexpr uint32_t ID_SUPRALEITER = 40275;
inline constexpr uint32_t ID_TUNNEL = 40276;
inline constexpr uint32_t ID_BRUECKE = 40277;
inline constexpr uint32_t ID_NEUER_BAHNSTEIG = 40278;
inline constexpr uint32_t ID_ABREISSEN = 40279;
inline constexpr uint32_t ID_HEBEN_SENKEN = 40280;
inline constexpr uint32_t ID_RENAME = 40281;
inline constexpr uint32_t ID_E_LOAD = 40294;
inline constexpr uint32_t ID_E_SAVE = 40295;
inline constexpr uint32_t ID_E_GITTERNETZ = 40296;  // .. 40299: trees, city houses, city names
inline constexpr uint32_t ID_E_BAUM = 40297;
inline constexpr uint32_t ID_E_STADTHAUS = 40298;
inline constexpr uint32_t ID_E_STADTNAME = 40299;
inline constexpr uint32_t ID_E_1_1 = 40300;  // .. 40303
inline constexpr uint32_t ID_E_1_2 = 40301;
inline constexpr uint32_t ID_E_1_4 = 40302;
inline constexpr uint32_t ID_E_1_16 = 40303;
inline constexpr uint32_t ID_EINSTELLUNG = 40304;
inline constexpr uint32_t ID_NEU_GEN = 40305;
inline constexpr uint32_t ID_E_DORF = 40306;  // .. 40310: market town, small, medium, large town
inline constexpr uint32_t ID_GROSSSTADT = 40310;
inline constexpr uint32_t ID_E_ABREISSEN = 40311;
inline constexpr uint32_t ID_E_HEBEN_SENKEN = 40313;
inline constexpr uint32_t ID_BEENDEN_PANEL = 40318;  // .. 40321: was_danach 0..3
inline constexpr uint32_t ID_NEUES_SPIEL = 40319;
inline constexpr uint32_t ID_NEUE_MISSION_PANEL = 40320;
inline constexpr uint32_t ID_NEUES_SCEANRIO = 40321;
inline constexpr uint32_t ID_ZURUECKZIEHEN = 40364;
inline constexpr uint32_t ID_PAUSE = 40366;
inline constexpr uint32_t ID_TUNNEL_40368 = 40368;
inline constexpr uint32_t ID_BRUECKE_40369 = 40369;
inline constexpr uint32_t ID_BUNDESSTRASSE = 40370;
inline constexpr uint32_t ID_NAECHSTER_LEVEL = 40371;
inline constexpr uint32_t ID_KH_UEBER = 40384;
inline constexpr uint32_t ID_FA_UEBER = 40385;
inline constexpr uint32_t ID_FZ_UBER = 40386;
inline constexpr uint32_t ID_SILBERMINE = 40388;
inline constexpr uint32_t ID_GOLDMINE = 40389;
inline constexpr uint32_t ID_BRILLIANT = 40390;
inline constexpr uint32_t ID_SAEGEWERK = 40391;
inline constexpr uint32_t ID_CHEMIE = 40392;
inline constexpr uint32_t ID_STAHLWERK = 40393;
inline constexpr uint32_t ID_LOAD = 40394;
inline constexpr uint32_t ID_H3 = 40395;  // .. 40398: brushes of 2 x 2 .. 5 x 5
inline constexpr uint32_t ID_H6 = 40398;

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
