#pragma once
// The scripted harness's hold on the map view: the game commands `view` and `map` and the dump section
// "ansicht", registered while a view exists.
class SPIEL_FELD;

void ansicht_skript_anmelden(SPIEL_FELD& ansicht);
void ansicht_skript_abmelden();
