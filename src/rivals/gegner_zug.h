#pragma once
// The rivals' turns as the main loop hands them out. One rival at a time holds the turn
// (Spieldaten::gegner_am_zug) and keeps it over many steps until it gives it back itself, so one
// rival builds a whole line before another starts.
#include <string>
#include <vector>

class Gegner;

// Whether a rival step may be considered now: not in the editor, the game running, no blocking pop-up,
// not paused. The main loop also waits more than 10 ms between considered steps and renews its stamp
// whenever this held.
bool gegner_schritt_moeglich();
// The slot whose rival gets the turn when none holds it: the smallest think countdown below 1 among
// slots 0, 1, 2, the lower slot on ties; -1 when none is below 1.
int gegner_zug_waehlen();
// One considered step: when no rival holds the turn, the pick above takes it; then the holder, if
// any, runs one step.
void gegner_schritt();
// At every tick: the countdown of every active rival falls by 1.
void gegner_takt();
// At the tick that starts a month: the take-over percent of every active rival falls by 2 while it is
// above 0.
void gegner_monatsanfang();

// Lines of the harness's state dump: the rival on turn, then per slot its state, profile, countdown,
// take-over figures and company name.
std::vector<std::string> gegner_dump_zeilen();
// The dump's second section: per slot the plan line below.
std::vector<std::string> gegner_planzeilen();
// "gegnerplan SLOT stadt C auftraege J linien L auftrag I pruef I vorgaenger I linie I schritt S
// stadt_index N": the chosen city, the job and line counts and the cursors as places in their lists
// (-1 none).
std::string gegner_planzeile(int slot, const Gegner& g);
