#pragma once
// The harness's way to a timetable: the command fahrplan PLACE STOPS... (words as fahrplan_lesen reads
// them) runs through the page as the player would: the page opened for the vehicle (an open page of
// another vehicle cancelled first), each stop's row and station clicked, its load slots chosen in the
// picker, its checkbox set, then OK. Without a main window (the map lab) the stops are written
// directly. Answers the fault, or empty.
#include <string>
#include <vector>

std::string fahrplan_skriptbefehl(const std::vector<std::string>& worte);
// The harness's game command "fahrplan".
void fahrplan_skript_anmelden();
void fahrplan_skript_abmelden();
// A purchase of the harness starts as the shop would from the map: an open page is cancelled first.
void fahrplan_vor_kauf();
