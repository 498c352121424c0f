#pragma once
// Process-wide values of the start-up and the main loop that the main window and the map view share.
// Times are unsigned milliseconds of the platform clock; all differences are unsigned.
// The game's time (the tick length, the guards, the tick) is the world's: simulation/spielzeit.h.
#include <cstdint>

#include "simulation/spielzeit.h"

// Letter of the drive standing for the CD; 'Z' when there is none.
extern char cd_laufwerk;

// The CD track clocks: the time of the current pass, the time the last play-list track ended (or a
// screen scheduled the next one), and their difference.
extern uint32_t titel_jetzt;
extern uint32_t titel_ende;
extern uint32_t titel_vergangen;
// Stamps both track clocks with the current time, so the wait for the next play-list track starts now.
void titeluhren_stellen();

// The deferred mouse move: the main window thins bursts of moves over the map view and flags the last
// one; the main loop replays it 250 ms after the view processed its previous move.
extern int32_t mausbewegung_offen;
extern uint32_t mausbewegung_zeit;          // time of the last move
extern uint32_t mausbewegung_verarbeitet;   // time of the last move the map view processed
extern uint32_t mausbewegung_abstand;       // their difference
inline constexpr uint32_t mausbewegung_wartezeit = 250;
