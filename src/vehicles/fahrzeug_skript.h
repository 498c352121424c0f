#pragma once
// The vehicles as the scripted harness sees them: the dump section "fahrzeuge" (the map lab's lines
// and the counter) and the game command "besitzer". Its "fahrplan" goes through the timetable page
// (timetable/fahrplan_skript.h).
void fahrzeug_skript_anmelden();
void fahrzeug_skript_abmelden();
